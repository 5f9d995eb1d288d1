// Packs from the data builder read back through the game's pack reader: every
// compression type, the directory layout, duplicate hashes and the pack build step.
#include "app/ByteOrder.h"
#include "app/CResourcePack.h"
#include "app/TempDataFolder.h"
#include "databuild/CPackWriter.h"
#include "databuild/DataSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
// Test data that depends only on size and seed, so a test can call it again to get the expected
// bytes. The pattern repeats every 192 bytes: 64 of noise, then 128 of text. The noise is the
// generator's top byte, because its low bits repeat in short cycles.
Bytes Pattern(size_t size, uint32_t seed)
{
    Bytes b(size);
    uint32_t x = seed;
    for (size_t i = 0; i < size; ++i)
    {
        x = x * 1103515245u + 12345u;
        // Runs of repeated text with some noise: compressible but not trivial.
        b[i] = (i / 64) % 3 == 0 ? uint8_t(x >> 24) : uint8_t("football"[i % 8]);
    }
    return b;
}

// A missing entry yields two marker bytes, not an empty result, which would otherwise pass as a
// correct read of empty.bin.
Bytes ReadBack(CResourcePack& pack, const char* name)
{
    const ResourceDirEntry* pRecord = pack.Find(name);
    if (!pRecord)
        return Bytes{0xDE, 0xAD};
    Bytes out(pack.GetUncompressedSize(pRecord));
    EXPECT_TRUE(pack.ReadEntry(pRecord, out.data(), uint32_t(out.size()))) << name;
    return out;
}

// The parameter is the compression type, so each test runs once for each type listed in the
// instantiation.
class PackRoundTrip : public ::testing::TestWithParam<int32_t>
{
protected:
    TempDataFolder m_folder;
};

TEST_P(PackRoundTrip, EveryEntryReadsBackByteExact)
{
    // Sizes run from nothing over a single byte to a megabyte, to cover empty input and large
    // entries in each type.
    const std::vector<std::pair<std::string, Bytes>> entries = {
        {"empty.bin", {}},
        {"one.bin", {42}},
        {"Flag/flag.bin", Pattern(5000, 1)},
        {"text/ce240x320_en.lang", Pattern(65536, 2)},
        {"big.mesh", Pattern(1 << 20, 3)},
    };
    CPackWriter writer(GetParam());
    for (const auto& [name, bytes] : entries)
        ASSERT_TRUE(writer.Add(name, bytes));
    ASSERT_TRUE(writer.WriteFile(m_folder.Path("res.pak").string()));

    CResourcePack pack;
    ASSERT_TRUE(pack.Open("res.pak"));
    EXPECT_EQ(pack.GetCompressionType(), GetParam());
    ASSERT_EQ(pack.GetEntryCount(), int32_t(entries.size()));
    for (const auto& [name, bytes] : entries)
        EXPECT_EQ(ReadBack(pack, name.c_str()), bytes) << name;
    // Lookup ignores case and treats both slashes alike, so names spelled differently from the
    // ones added must find the same entries.
    EXPECT_EQ(ReadBack(pack, "FLAG\\FLAG.BIN"), entries[2].second);
    EXPECT_EQ(ReadBack(pack, "Text\\CE240X320_EN.lang"), entries[3].second);
}

// The compression type itself is the index here, so the names must stay in the order of the type
// values.
std::string TypeName(const ::testing::TestParamInfo<int32_t>& info)
{
    static const char* const names[] = {"Stored", "Zlib", "Lzma"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Types, PackRoundTrip, ::testing::Values(kPackStored, kPackZlib, kPackLzma),
                         TypeName);

TEST(PackWriter, LaysEntriesOutInHashOrderAfterTheDirectory)
{
    CPackWriter writer(kPackStored);
    // Names of different lengths, each used as its entry's size: 4, 5, 7 and 1 bytes. A wrong
    // offset therefore cannot go unnoticed because of equal sizes.
    const char* names[] = {"zeta", "alpha", "Mid/dle", "b"};
    for (const char* name : names)
        ASSERT_TRUE(writer.Add(name, Bytes(std::strlen(name), uint8_t(name[0]))));
    Bytes pack;
    ASSERT_TRUE(writer.Build(pack));

    // An 8-byte header and five 8-byte directory records, one per entry and one to close the
    // directory: 48 bytes before the first data.
    ASSERT_GE(pack.size(), 8u + 8 * 5);
    EXPECT_EQ(LoadU32LE(&pack[0]), 4u);
    EXPECT_EQ(LoadU32LE(&pack[4]), uint32_t(kPackStored));
    std::vector<uint32_t> hashes;
    for (const char* name : names)
        hashes.push_back(HashResourceName(name));
    std::sort(hashes.begin(), hashes.end());
    uint32_t expectedOffset = 8 + 8 * 5;
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(LoadU32LE(&pack[8 + 8 * i]), hashes[i]);
        const uint32_t offset = LoadU32LE(&pack[12 + 8 * i]);
        EXPECT_EQ(offset, expectedOffset);
        // Each entry is a 4-byte length followed by its data. Stepping by the length works because
        // the entries are stored; compressed data would take a different number of bytes.
        expectedOffset = offset + 4 + LoadU32LE(&pack[offset]);
    }
    // The closing record holds the end of the pack as its offset, so the last entry's extent can
    // be found like the others. Here that is 48 + 4 * 4 + 17 = 81.
    EXPECT_EQ(LoadU32LE(&pack[12 + 8 * 4]), uint32_t(pack.size()));
    EXPECT_EQ(expectedOffset, uint32_t(pack.size()));
}

TEST(PackWriter, LzmaEntriesStartWithTheirPropertiesByte)
{
    CPackWriter writer(kPackLzma);
    ASSERT_TRUE(writer.Add("a", Pattern(1000, 4)));
    Bytes pack;
    ASSERT_TRUE(writer.Build(pack));
    const uint32_t offset = LoadU32LE(&pack[12]);
    // The length in front of the data is the uncompressed size, also for compressed entries.
    EXPECT_EQ(LoadU32LE(&pack[offset]), 1000u);
    // The byte packs the three settings as (pb * 5 + lp) * 9 + lc, here (2 * 5 + 0) * 9 + 3 = 93.
    EXPECT_EQ(pack[offset + 4], 93); // lc 3, lp 0, pb 2
}

TEST(PackWriter, RejectsNamesWithTheSameHashNamingBoth)
{
    struct Row
    {
        const char* szFirst;
        const char* szSecond;
    };
    const Row rows[] = {
        {"Flag/flag.bin", "FLAG\\FLAG.BIN"}, // same name in another case and slash
        {"a~", "b_"},                        // a true collision: 97 * 31 + 126 == 98 * 31 + 95
    };
    for (const Row& row : rows)
    {
        // Checks the premise first: if the hash function changed, the rows would no longer collide
        // and the rejection below would prove nothing.
        ASSERT_EQ(HashResourceName(row.szFirst), HashResourceName(row.szSecond));
        CPackWriter writer(kPackZlib);
        ASSERT_TRUE(writer.Add(row.szFirst, {1}));
        // Capturing starts after the first name is accepted, so the log holds only what the
        // rejection prints.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writer.Add(row.szSecond, {2}));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(row.szFirst), std::string::npos) << log;
        EXPECT_NE(log.find(row.szSecond), std::string::npos) << log;
    }
}

TEST(PackWriter, UnknownCompressionTypeFailsTheBuild)
{
    // 3 lies just past the known types. The writer accepts it, and entries too, and only Build
    // reports the failure.
    CPackWriter writer(3);
    ASSERT_TRUE(writer.Add("a", {1}));
    Bytes pack;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writer.Build(pack));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(PackStep, PacksEveryFileThatIsNotFolderOnly)
{
    TempDataFolder folder;
    CDataSet data(folder.Path("").string());
    ASSERT_TRUE(data.AddFile("db_team.bin", Pattern(3000, 5)));
    ASSERT_TRUE(data.AddFile("text/ce240x320_fr.lang", Pattern(700, 6)));
    // The final true marks the file as folder only: it belongs to the data set but must stay out
    // of the pack.
    ASSERT_TRUE(data.AddFile("sfx_pass.wav", Pattern(100, 7), true));
    const auto& steps = BuildSteps();
    const auto step =
        std::find_if(steps.begin(), steps.end(),
                     [](const BuildStep& s) { return std::strcmp(s.szName, "pack") == 0; });
    // Must come before step is dereferenced, since an unknown name gives the end iterator.
    ASSERT_NE(step, steps.end());
    // The step packs what the data set holds when it runs, so its order has to stay behind the
    // steps that add files.
    EXPECT_EQ(step->nOrder, 900);
    ASSERT_TRUE(step->fn(data));

    CResourcePack pack;
    ASSERT_TRUE(pack.Open("res.pak"));
    EXPECT_EQ(pack.GetEntryCount(), 2);
    EXPECT_EQ(ReadBack(pack, "db_team.bin"), Pattern(3000, 5));
    EXPECT_EQ(ReadBack(pack, "text\\ce240x320_fr.lang"), Pattern(700, 6));
    EXPECT_EQ(pack.Find("sfx_pass.wav"), nullptr);
}
} // namespace
