// Packs written by another tool from the documented layout (tests/app/make_pack.py,
// Python's zlib and lzma) read back byte-exact through `paktool extract` and through
// the game's memory streams, whatever the case and slash of the name; and packs that
// `paktool build` makes from a folder.
#include "TempDataFolder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace
{
using Bytes = std::vector<uint8_t>;

// The tool is looked for beside the data folder; the tests assert that it exists before they run
// it.
const std::filesystem::path kPaktool =
    std::filesystem::path(STK_DATA_DIR).parent_path() / "paktool";
const std::string kScript = std::string(STK_TEST_SOURCE_DIR) + "/app/make_pack.py";

// Single quotes keep the shell from reading the backslashes and spaces in names and paths. The
// text itself must not contain a single quote.
std::string Quote(const std::string& s)
{
    return "'" + s + "'";
}

// Returns the exit code of the command, or -1 when it did not exit normally, so a crash is not
// taken for an ordinary failure code.
int RunCommand(const std::string& command)
{
    // The redirection comes after the caller's own " > log", so error messages land in the same
    // log, where the tests look for them.
    const int status = std::system((command + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Entry
{
    std::string name;   // as packed
    std::string lookup; // the same name in another case and slash
    Bytes bytes;
};

// Gives the same entries on each call, because x restarts at 7. One entry is empty, to cover a
// record without data.
std::vector<Entry> Entries()
{
    std::vector<Entry> entries = {
        {"Flag/flag.bin", "FLAG\\FLAG.BIN", Bytes(3000)},
        {"text\\ce240x320_en.lang", "Text/CE240X320_EN.LANG", Bytes(65536)},
        {"Models/Player1.smesh", "models\\player1.SMESH", Bytes(200000)},
        {"empty.bin", "EMPTY.BIN", {}},
    };
    uint32_t x = 7;
    for (Entry& e : entries)
        for (size_t i = 0; i < e.bytes.size(); ++i)
        {
            x = x * 1664525u + 1013904223u;
            // Of each 100 bytes the first 30 are pseudo-random and the rest repeat "goal!", so the
            // data compresses, but not to almost nothing. The index i % 5 does not reach the
            // string's closing zero.
            e.bytes[i] = i % 100 < 30 ? uint8_t(x >> 24) : uint8_t("goal!"[i % 5]);
        }
    return entries;
}

struct Variant
{
    const char* szCase;
    const char* szOptions;
};

class ForeignPack : public ::testing::TestWithParam<Variant>
{
protected:
    // CMemoryStream takes no pack argument, so it depends on this current list.
    ForeignPack() { CResourcePackList::SetCurrent(&m_list); }
    // Runs before the members are destroyed, so the current list does not point at a dead object.
    ~ForeignPack() override { CResourcePackList::SetCurrent(nullptr); }

    // Path("") ends in a slash: the first parent_path strips it and the second steps from Data up
    // to the temporary folder.
    std::filesystem::path Root() const { return m_folder.Path("").parent_path().parent_path(); }

    // Writes res.pak in the data folder with make_pack.py.
    void MakePack(const std::vector<Entry>& entries, const char* szOptions)
    {
        std::string command = "python3 " + Quote(kScript) + " " + szOptions + " " +
                              Quote(m_folder.Path("res.pak").string());
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const std::string input = (Root() / ("input" + std::to_string(i))).string();
            // The unnamed stream is closed at the end of the statement, so the bytes are on disk
            // before the script reads them.
            std::ofstream(input, std::ios::binary)
                .write(reinterpret_cast<const char*>(entries[i].bytes.data()),
                       std::streamsize(entries[i].bytes.size()));
            command += " " + Quote(entries[i].name) + " " + Quote(input);
        }
        ASSERT_EQ(RunCommand(command), 0) << command;
    }

    Bytes ReadFile(const std::filesystem::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Declared first and so destroyed last: the folder is removed only after the pack and the list
    // are gone.
    TempDataFolder m_folder;
    CResourcePack m_pack;
    CResourcePackList m_list;
};

TEST_P(ForeignPack, PaktoolExtractGivesTheBytesBack)
{
    ASSERT_TRUE(std::filesystem::exists(kPaktool)) << "build the paktool target: " << kPaktool;
    const std::vector<Entry> entries = Entries();
    MakePack(entries, GetParam().szOptions);
    const std::string pak = Quote(m_folder.Path("res.pak").string());
    for (const Entry& e : entries)
        for (const std::string& name : {e.name, e.lookup})
        {
            const std::filesystem::path out = Root() / "extracted";
            // Removes the last output, so that a run that writes nothing cannot pass on the file
            // left by the name before.
            std::filesystem::remove(out);
            const std::string command = Quote(kPaktool.string()) + " extract " + pak + " " +
                                        Quote(name) + " " + Quote(out.string());
            ASSERT_EQ(RunCommand(command), 0) << command;
            EXPECT_EQ(ReadFile(out), e.bytes) << name;
        }
    EXPECT_NE(RunCommand(Quote(kPaktool.string()) + " extract " + pak + " missing.bin " +
                         Quote((Root() / "x").string())),
              0);
}

TEST_P(ForeignPack, MemoryStreamsReadTheBytesFromThePack)
{
    const std::vector<Entry> entries = Entries();
    MakePack(entries, GetParam().szOptions);
    ASSERT_TRUE(m_pack.Open("res.pak"));
    // The data folder holds no loose files under these names, so the streams can get the bytes
    // only from the pack.
    m_list.Add(&m_pack);
    for (const Entry& e : entries)
        for (const std::string& name : {e.name, e.lookup})
        {
            CMemoryStream stream(name.c_str());
            EXPECT_EQ(Bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetSize()), e.bytes)
                << name;
        }
}

using ForeignPackList = ForeignPack;

// The last case moves the LZMA settings away from the usual lc 3, lp 0, pb 2, so a reader that
// assumed those would fail.
const Variant kVariants[] = {
    {"Stored", "--type 0"},
    {"Zlib", "--type 1"},
    {"Lzma", "--type 2"},
    {"LzmaLc0Lp2Pb1", "--type 2 --lc 0 --lp 2 --pb 1"},
};

// GoogleTest puts szCase into the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Types, ForeignPack, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.szCase); });

TEST(ForeignPackDamage, PaktoolNamesATruncatedPack)
{
    ASSERT_TRUE(std::filesystem::exists(kPaktool)) << "build the paktool target: " << kPaktool;
    TempDataFolder folder;
    // The count in the first four bytes says 3, but the file ends after ten bytes, long before
    // three records could fit.
    folder.Write("cut.pak", {3, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    const std::string pak = folder.Path("cut.pak").string();
    const std::string log = (folder.Path("").parent_path() / "log").string();
    EXPECT_EQ(RunCommand(Quote(kPaktool.string()) + " extract " + Quote(pak) + " a " +
                         Quote(pak + ".out") + " > " + Quote(log)),
              1);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find(pak), std::string::npos) << text;
}

// A TEST_F gets no parameter, so GetParam cannot be used here and the type is written out.
TEST_F(ForeignPackList, PaktoolListMarksDamagedEntriesAndFails)
{
    ASSERT_TRUE(std::filesystem::exists(kPaktool)) << "build the paktool target: " << kPaktool;
    const std::vector<Entry> entries = Entries();
    MakePack(entries, "--type 1");
    const std::string pak = m_folder.Path("res.pak").string();
    const std::string log = (Root() / "log").string();
    const std::string list = Quote(kPaktool.string()) + " list " + Quote(pak) + " > " + Quote(log);
    EXPECT_EQ(RunCommand(list), 0);

    // Opens the log anew each time, because each list run overwrites it.
    const auto readLog = [&log]
    {
        std::ifstream in(log);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // Damage the data of the last entry.
    {
        // Opening for both reading and writing keeps the old contents, and the block closes the
        // file before paktool reads it. The write covers the bytes from 60 to 11 before the end,
        // so the length stays the same and only the contents are wrong.
        std::fstream file(pak, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-60, std::ios::end);
        file.write(std::string(50, '\x55').data(), 50);
    }
    EXPECT_EQ(RunCommand(list), 1);
    std::string text = readLog();
    EXPECT_NE(text.find("  bad"), std::string::npos) << text;
    // The other three entries must still be counted as good.
    EXPECT_NE(text.find(pak + ": 1 of 4 entries are bad"), std::string::npos) << text;

    // A pack cut short is refused as a whole, once.
    std::filesystem::resize_file(pak, std::filesystem::file_size(pak) - 100);
    EXPECT_EQ(RunCommand(list), 1);
    text = readLog();
    // One newline means one message for the pack, not one for each entry.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(pak + ": truncated"), std::string::npos) << text;
}

TEST(PaktoolBuild, PacksAFolderWithItsSubfolders)
{
    ASSERT_TRUE(std::filesystem::exists(kPaktool)) << "build the paktool target: " << kPaktool;
    TempDataFolder folder;
    const std::vector<Entry> entries = Entries();
    // Lies beside Data and not in it, so the game's code does not find the source files there.
    const std::filesystem::path source = folder.Path("").parent_path().parent_path() / "source";
    for (const Entry& e : entries)
    {
        // Here a backslash is an ordinary character in a file name, so the
        // "text\ce240x320_en.lang" entry lies directly in the source folder, while the names with
        // a slash get a subfolder.
        std::filesystem::create_directories((source / e.name).parent_path());
        std::ofstream(source / e.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(e.bytes.data()), std::streamsize(e.bytes.size()));
    }
    for (const char* szType : {"", " --type 0", " --type 2"})
    {
        const std::string command = Quote(kPaktool.string()) + " build " + Quote(source.string()) +
                                    " " + Quote(folder.Path("res.pak").string()) + szType;
        ASSERT_EQ(RunCommand(command), 0) << command;
        // Lives for one round only, so the pack is closed before the next build writes res.pak
        // again.
        CResourcePack pack;
        ASSERT_TRUE(pack.Open("res.pak"));
        // Character 8 of " --type 2" is the digit. Without the option the build must choose zlib.
        EXPECT_EQ(pack.GetCompressionType(), szType[0] ? szType[8] - '0' : kPackZlib);
        EXPECT_EQ(pack.GetEntryCount(), int32_t(entries.size()));
        for (const Entry& e : entries)
        {
            // Looks up by the other case and slash, so the stored hash must not depend on how the
            // source file was spelled.
            const ResourceDirEntry* pRecord = pack.Find(e.lookup.c_str());
            ASSERT_NE(pRecord, nullptr) << e.lookup;
            Bytes bytes(pack.GetUncompressedSize(pRecord));
            EXPECT_TRUE(pack.ReadEntry(pRecord, bytes.data(), uint32_t(bytes.size())));
            EXPECT_EQ(bytes, e.bytes) << e.lookup << szType;
        }
    }
    // A type that does not exist gives exit code 2, distinct from the 1 expected above for damaged
    // packs.
    EXPECT_EQ(RunCommand(Quote(kPaktool.string()) + " build " + Quote(source.string()) + " " +
                         Quote(folder.Path("x.pak").string()) + " --type 3"),
              2);
}
} // namespace
