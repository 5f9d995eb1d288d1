// The resource pack reader: name hashes, lookups in any case and slash, and packs
// damaged as a whole or in one entry, which must fall back to the data folder with
// one log line.
#include "TempDataFolder.h"
#include "app/ByteOrder.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <lzma.h>
#include <zlib.h>

namespace
{
using Bytes = std::vector<uint8_t>;

// Takes the characters without a terminating zero, so sizes in the packs equal the text length.
Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// Gives an entry's data as it stands in the pack after the size word, which the Pack constructor
// writes. Stored data is passed through as it is.
Bytes Encode(int32_t type, const Bytes& in)
{
    if (type == kPackStored)
        return in;
    // Twice the input plus 1024 bytes leaves room for tiny or incompressible input, which can grow
    // when it is encoded.
    Bytes out(in.size() * 2 + 1024);
    if (type == kPackZlib)
    {
        // In and out: the capacity going in, the bytes written coming out.
        uLongf length = out.size();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only
        // in void functions.
        EXPECT_EQ(compress2(out.data(), &length, in.data(), in.size(), 9), Z_OK);
        out.resize(length);
        return out;
    }
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    // The raw encoder writes no header, so the properties byte is put in by hand. It is lc + 9 *
    // lp + 45 * pb, and the preset's 3, 0 and 2 give 3 + 0 + 90 = 93. The stream itself starts at
    // byte 1.
    out[0] = 93;
    size_t pos = 1;
    EXPECT_EQ(lzma_raw_buffer_encode(filters, nullptr, in.data(), in.size(), out.data(), &pos,
                                     out.size()),
              LZMA_OK);
    out.resize(pos);
    return out;
}

// A pack laid out as the file format says, entries in hash order.
struct Pack
{
    // Layout: entry count and compression type, 4 bytes each; then count + 1 directory records of
    // hash and offset; then for each entry its unpacked size in 4 bytes, followed by its data.
    // Numbers are little-endian.
    Bytes bytes;
    std::vector<std::string> names; // in directory order

    Pack(int32_t type, std::vector<std::pair<std::string, Bytes>> entries)
    {
        // The reader refuses a directory whose hashes are not in order. The sort also settles
        // which entry is first and last, which the damage rows rely on.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) {
                      return HashResourceName(a.first.c_str()) < HashResourceName(b.first.c_str());
                  });
        const size_t count = entries.size();
        // The extra record holds no entry, just the offset where the last one ends. Three entries
        // give a directory of 8 + 8 * 4 = 40 bytes, and the first entry starts there.
        bytes.assign(8 + 8 * (count + 1), 0);
        StoreU32LE(&bytes[0], uint32_t(count));
        StoreU32LE(&bytes[4], uint32_t(type));
        for (size_t i = 0; i < count; ++i)
        {
            names.push_back(entries[i].first);
            StoreU32LE(&bytes[8 + 8 * i], HashResourceName(entries[i].first.c_str()));
            // Taken before anything is appended, so the current size is exactly where this entry
            // begins.
            StoreU32LE(&bytes[12 + 8 * i], uint32_t(bytes.size()));
            const Bytes data = Encode(type, entries[i].second);
            bytes.resize(bytes.size() + 4);
            // The size before encoding, not the length in the file. For compressed entries the two
            // differ, and the reader checks the decoded data against this one.
            StoreU32LE(&bytes[bytes.size() - 4], uint32_t(entries[i].second.size()));
            bytes.insert(bytes.end(), data.begin(), data.end());
        }
        // An entry's length is the next record's offset minus its own, so the last entry needs
        // this end mark.
        StoreU32LE(&bytes[12 + 8 * count], uint32_t(bytes.size()));
    }

    // Valid up to and including the count: record Last() + 1 is the end mark.
    size_t OffsetField(size_t record) const { return 12 + 8 * record; }
    uint32_t OffsetOf(size_t record) const { return LoadU32LE(&bytes[OffsetField(record)]); }
    void Put(size_t at, uint32_t v) { StoreU32LE(&bytes[at], v); }
    // Needs at least one entry; with none the unsigned subtraction would wrap.
    size_t Last() const { return names.size() - 1; }
};

// Opens a pack from a temporary data folder and makes m_list the current list, so that a
// CMemoryStream built from a bare name looks in the pack first and then in the folder. Tests
// compare contents to see which of the two answered.
class ResourcePack : public ::testing::Test
{
protected:
    ResourcePack() { CResourcePackList::SetCurrent(&m_list); }
    // Runs before the members are destroyed, so the current list is not left pointing at a dead
    // m_list.
    ~ResourcePack() override { CResourcePackList::SetCurrent(nullptr); }

    bool Open(const Bytes& pack)
    {
        m_folder.Write("res.pak", pack);
        const bool bOpened = m_pack.Open("res.pak");
        m_list.Add(&m_pack); // a pack that failed to open must act as an empty one
        return bOpened;
    }

    // A missing resource and an empty one both come back as no bytes. Tests that must tell them
    // apart use Find or FindResource.
    Bytes Read(const char* name)
    {
        CMemoryStream stream(name);
        return Bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetSize());
    }

    // Destroyed in reverse order: the list before the pack it points to, and the folder last,
    // after the pack opened from it.
    TempDataFolder m_folder;
    CResourcePack m_pack;
    CResourcePackList m_list;
};

// Each step is hash * 31 + character, so "abc" gives 97 * 961 + 98 * 31 + 99 = 96354. "A/B" is
// hashed as "a\b", with 92 for the backslash, and gives 96167. Bytes above 127 count as signed, so
// 0xE9 adds -23. Characters after the first 127 are ignored, so long names that differ only beyond
// that point share a hash.
TEST(ResourceName, HashesLowerCaseWithBackslashesAndSignedBytes)
{
    EXPECT_EQ(HashResourceName("abc"), 96354u);
    EXPECT_EQ(HashResourceName("A/B"), 96167u);
    EXPECT_EQ(HashResourceName("a\\b"), 96167u);
    EXPECT_EQ(HashResourceName(""), 0u);
    EXPECT_EQ(HashResourceName("\xE9"), uint32_t(-23));
    const std::string longName(200, 'x');
    EXPECT_EQ(HashResourceName(longName.c_str()),
              HashResourceName(longName.substr(0, 127).c_str()));
}

TEST_F(ResourcePack, FindsNamesInAnyCaseAndSlashAndPrefersThePack)
{
    ASSERT_TRUE(Open(Pack(kPackStored, {{"Flag/flag.bin", Text("flags")},
                                        {"text\\ce240x320_en.lang", Text("english")},
                                        {"a.bin", Text("packed a")}})
                         .bytes));
    // The same name in both places with different text, so the read below shows that the pack
    // wins.
    m_folder.Write("a.bin", Text("folder a"));
    m_folder.Write("folder.bin", Text("folder only"));
    EXPECT_EQ(Read("FLAG\\FLAG.BIN"), Text("flags"));
    EXPECT_EQ(Read("flag/Flag.bin"), Text("flags"));
    EXPECT_EQ(Read("TEXT/CE240X320_EN.LANG"), Text("english"));
    EXPECT_EQ(Read("a.bin"), Text("packed a"));
    EXPECT_EQ(Read("folder.bin"), Text("folder only"));
    EXPECT_TRUE(CMemoryStream("missing.bin").IsEmpty());
    EXPECT_EQ(m_pack.Find("flag\\flag.bin"), m_pack.Find("FLAG/FLAG.BIN"));
    EXPECT_EQ(m_pack.Find("missing.bin"), nullptr);
}

TEST_F(ResourcePack, FindResourceReportsRecordPackAndSize)
{
    ASSERT_TRUE(Open(Pack(kPackZlib, {{"a", Bytes(1000, 7)}, {"empty", {}}}).bytes));
    const ResourceDirEntry* pRecord = nullptr;
    CResourcePack* pPack = nullptr;
    // Starts at a value none of the lookups should leave behind, so an output that was not written
    // would show.
    uint32_t uSize = 1;
    ASSERT_TRUE(FindResource(&m_list, "A", &pRecord, &pPack, &uSize));
    EXPECT_EQ(pPack, &m_pack);
    EXPECT_EQ(pRecord, m_pack.Find("a"));
    // The unpacked size from the size word, not the length of the zlib data.
    EXPECT_EQ(uSize, 1000u);
    // Size 0 with a true result is an empty resource that exists. Callers must go by the return
    // value, not by the size.
    EXPECT_TRUE(FindResource(&m_list, "empty", &pRecord, &pPack, &uSize));
    EXPECT_EQ(uSize, 0u);
    // A failed lookup also resets the outputs, so results of an earlier hit cannot be used by
    // mistake.
    EXPECT_FALSE(FindResource(&m_list, "b", &pRecord, &pPack, &uSize));
    EXPECT_EQ(pRecord, nullptr);
    EXPECT_EQ(pPack, nullptr);
    EXPECT_EQ(uSize, 0u);
    EXPECT_FALSE(FindResource(nullptr, "a", &pRecord, &pPack, &uSize));
}

TEST_F(ResourcePack, StoredEntryOfLengthFourIsAnEmptyResource)
{
    Pack pack(kPackStored, {{"empty", {}}, {"x", Text("x")}});
    ASSERT_TRUE(Open(pack.bytes));
    const ResourceDirEntry* pRecord = m_pack.Find("empty");
    ASSERT_NE(pRecord, nullptr);
    // The length counts the size word, so an empty stored entry has 4 and not 0.
    EXPECT_EQ(m_pack.GetEntryLength(pRecord), 4u);
    EXPECT_TRUE(CMemoryStream("empty").IsEmpty());
    EXPECT_EQ(Read("x"), Text("x"));
}

TEST_F(ResourcePack, LzmaEntryWithoutAnEndMarkerDecodes)
{
    Bytes payload(20000);
    // Mixes changing bytes with a short repeating pattern, so the encoder has both literals and
    // matches to write.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = uint8_t(i % 251 < 40 ? i * 13 : i % 7);
    // The encoder is told the size, so that it writes no end marker.
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    options.ext_flags = 0;
    options.ext_size_low = uint32_t(payload.size());
    options.ext_size_high = 0;
    // This filter takes the size from the ext fields, and with ext_flags at 0 no end marker is
    // allowed. The reader must therefore stop at the size in the pack.
    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    Bytes bare(payload.size() + 1024);
    bare[0] = 93;
    size_t pos = 1;
    ASSERT_EQ(lzma_raw_buffer_encode(filters, nullptr, payload.data(), payload.size(), bare.data(),
                                     &pos, bare.size()),
              LZMA_OK);
    bare.resize(pos);

    Pack pack(kPackLzma, {{"bare", {}}});
    const uint32_t offset = pack.OffsetOf(0);
    // Keeps the size word of the empty placeholder entry and drops its encoded data. With one
    // entry the directory is 24 bytes, so the entry starts at 24 and the hand-made stream at 28.
    pack.bytes.resize(offset + 4);
    pack.Put(offset, uint32_t(payload.size()));
    pack.bytes.insert(pack.bytes.end(), bare.begin(), bare.end());
    // The end mark has to follow the new data, or the reader would take the entry at its old
    // length.
    pack.Put(pack.OffsetField(1), uint32_t(pack.bytes.size()));
    ASSERT_TRUE(Open(pack.bytes));
    EXPECT_EQ(Read("bare"), payload);
}

TEST_F(ResourcePack, ReadEntryRefusesADestinationThatIsTooSmall)
{
    ASSERT_TRUE(Open(Pack(kPackStored, {{"a", Text("abcd")}}).bytes));
    uint8_t dst[4] = {};
    EXPECT_FALSE(m_pack.ReadEntry(m_pack.Find("a"), dst, 3));
    // The refusal must come before any byte is copied. A destination of exactly the entry's size
    // is accepted.
    EXPECT_EQ(dst[0], 0);
    EXPECT_TRUE(m_pack.ReadEntry(m_pack.Find("a"), dst, 4));
    EXPECT_EQ(Bytes(dst, dst + 4), Text("abcd"));
}

TEST_F(ResourcePack, DirectoryExactlyFillingTheFileIsAccepted)
{
    Bytes header(8 + 8 * 1, 0);
    // No entries, so record 0 is the end mark and points at byte 16, the size of the file. One
    // byte less and the directory no longer fits.
    StoreU32LE(&header[12], 16);
    EXPECT_TRUE(Open(header));
    EXPECT_EQ(m_pack.GetEntryCount(), 0);
    header.pop_back();
    CResourcePack shorter;
    m_folder.Write("short.pak", header);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(shorter.Open("short.pak"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("short.pak"), std::string::npos);

    // An entry needs room for its size word after the directory.
    Bytes noRoom(8 + 8 * 2, 0);
    StoreU32LE(&noRoom[0], 1);
    StoreU32LE(&noRoom[12], 24);
    // The entry claims bytes 24 to 28, but the file ends at 24, right after the directory.
    StoreU32LE(&noRoom[20], 28);
    CResourcePack cut;
    m_folder.Write("cut.pak", noRoom);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(cut.Open("cut.pak"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cut.pak: truncated"), std::string::npos);
}

TEST_F(ResourcePack, PackInMemoryReadsAsOnDisk)
{
    const Pack pack(kPackZlib, {{"a.bin", Text("first")}, {"Dir/b.bin", Text("second entry")}});
    CResourcePack memory;
    // No file of this name exists; it is what the log line uses to name the pack.
    ASSERT_TRUE(memory.OpenMemory(pack.bytes.data(), int32_t(pack.bytes.size()), "memory.pak"));
    CResourcePackList list;
    list.Add(&memory);
    // Replaces the fixture's list, so the reads below can only be answered by the pack in memory.
    CResourcePackList::SetCurrent(&list);
    EXPECT_EQ(Read("DIR\\B.BIN"), Text("second entry"));
    EXPECT_EQ(Read("a.bin"), Text("first"));

    Bytes cut = pack.bytes;
    cut.pop_back();
    CResourcePack truncated;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(truncated.OpenMemory(cut.data(), int32_t(cut.size()), "memory.pak"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("memory.pak: truncated"),
              std::string::npos);
}

TEST_F(ResourcePack, TruncatedPackIsNamedOnceAtOpen)
{
    std::vector<std::pair<std::string, Bytes>> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back({"entry" + std::to_string(i) + ".bin", Bytes(400, uint8_t(i))});
    Pack pack(kPackZlib, entries);
    // Half the file is gone, so the pack is refused as a whole, and even entries that lie before
    // the cut come from the folder.
    pack.bytes.resize(pack.bytes.size() / 2);
    for (const std::string& name : pack.names)
        m_folder.Write(name, Text("folder copy"));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Open(pack.bytes));
    for (const std::string& name : pack.names)
        EXPECT_EQ(Read(name.c_str()), Text("folder copy")) << name;
    const std::string log = testing::internal::GetCapturedStderr();
    // Twelve reads follow the failed open, and still the log has one line: the failure is reported
    // at open and not again for each name.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(m_folder.Path("res.pak").string() + ": truncated"), std::string::npos)
        << log;
}

// A damaged pack, the name whose read must fall back to the folder, and whether the
// log line names the entry (a bad entry) or only the pack (a bad pack).
struct Damage
{
    // Also becomes the test's name, with underscores for spaces, so it must be unique and hold
    // just letters, digits and spaces.
    const char* szCase;
    int32_t nType;
    // Changes the finished pack in place. Entry damage goes to the last entry, which leaves the
    // first one to prove that the rest still reads.
    std::function<void(Pack&)> damage;
    bool bWholePack;
    const char* szReason = ""; // a part of the log line
};

class DamagedPack : public ResourcePack, public ::testing::WithParamInterface<Damage>
{
};

// Payloads are 500 bytes, so sizes 499 and 501 miss by one. An entry's size word is at +0, its
// data at +4, and for LZMA +4 is the properties byte with the stream from +5. Properties 225 is
// one above the highest valid value, 8 + 9 * 4 + 45 * 4 = 224. The lc 4, lp 1 row is a valid byte,
// 103, but liblzma takes lc + lp up to 4.
const Damage kDamages[] = {
    {"file cut inside the last entry", kPackStored, [](Pack& p) { p.bytes.pop_back(); }, true,
     "truncated"},
    {"offset past the end", kPackZlib, [](Pack& p) { p.Put(p.OffsetField(p.Last()), 0x7FFFFFF0); },
     true, "truncated"},
    {"offset inside the directory", kPackStored, [](Pack& p) { p.Put(p.OffsetField(p.Last()), 8); },
     true, "do not rise"},
    {"offsets out of order", kPackZlib,
     [](Pack& p) { p.Put(p.OffsetField(p.Last() + 1), p.OffsetOf(p.Last()) - 10); }, true,
     "do not rise"},
    {"entry shorter than its size word", kPackZlib,
     [](Pack& p) { p.Put(p.OffsetField(p.Last() + 1), p.OffsetOf(p.Last()) + 3); }, true,
     "do not rise"},
    {"size above the limit", kPackZlib, [](Pack& p) { p.Put(p.OffsetOf(p.Last()), 0x7FFFFFFF); },
     false},
    {"stored size differs from its length", kPackStored,
     [](Pack& p) { p.Put(p.OffsetOf(p.Last()), 1000); }, false},
    {"bad zlib data", kPackZlib, [](Pack& p) { p.bytes[p.OffsetOf(p.Last()) + 8] ^= 0x55; }, false},
    {"zlib data shorter than its size", kPackZlib,
     [](Pack& p) { p.Put(p.OffsetOf(p.Last()), 501); }, false},
    {"zlib data longer than its size", kPackZlib, [](Pack& p) { p.Put(p.OffsetOf(p.Last()), 499); },
     false},
    {"bad LZMA data", kPackLzma,
     [](Pack& p) { std::fill(p.bytes.begin() + p.OffsetOf(p.Last()) + 5, p.bytes.end(), 0xFF); },
     false},
    {"bad LZMA properties", kPackLzma, [](Pack& p) { p.bytes[p.OffsetOf(p.Last()) + 4] = 225; },
     false, "properties byte 225"},
    {"LZMA literal bits above the decoder limit", kPackLzma,
     [](Pack& p) { p.bytes[p.OffsetOf(p.Last()) + 4] = 4 + 9 * 1 + 45 * 2; }, false,
     "lc 4 + lp 1 above 4"},
    {"LZMA data cut short", kPackLzma,
     [](Pack& p)
     {
         p.bytes.resize(p.bytes.size() - 20);
         // Moves the end mark with the cut. Otherwise the pack would fail at open as truncated,
         // and the decoder would not be reached.
         p.Put(p.OffsetField(p.Last() + 1), uint32_t(p.bytes.size()));
     },
     false},
    {"LZMA data shorter than its size", kPackLzma,
     [](Pack& p) { p.Put(p.OffsetOf(p.Last()), 501); }, false},
    {"negative count", kPackStored, [](Pack& p) { p.Put(0, 0xFFFFFFFF); }, true},
    {"huge count", kPackStored, [](Pack& p) { p.Put(0, 0x7FFFFFFF); }, true},
    {"count beyond the file", kPackStored, [](Pack& p) { p.Put(0, 1000); }, true},
    {"truncated directory", kPackZlib, [](Pack& p) { p.bytes.resize(8 + 8 * 3 + 4); }, true},
    {"truncated header", kPackZlib, [](Pack& p) { p.bytes.resize(5); }, true},
    {"empty file", kPackZlib, [](Pack& p) { p.bytes.clear(); }, true},
    {"unknown compression type", kPackStored, [](Pack& p) { p.Put(4, 3); }, true},
    {"directory not sorted", kPackStored,
     [](Pack& p)
     {
         // Swaps the hashes of records 0 and 1 and leaves their offsets alone, so the order of the
         // hashes is the one thing wrong.
         const uint32_t first = LoadU32LE(&p.bytes[8]);
         p.Put(8, LoadU32LE(&p.bytes[16]));
         p.Put(16, first);
     },
     true, "not sorted"},
};

TEST_P(DamagedPack, FallsBackToTheFolderWithOneLogLine)
{
    const Damage& row = GetParam();
    Bytes payload(500);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = uint8_t(i * i / 7);
    Pack pack(row.nType, {{"one.bin", payload}, {"two.bin", payload}, {"three.bin", payload}});
    // Names are in directory order, so these are the last and the first entry by hash, whatever
    // order they are listed in above.
    const std::string target = pack.names[pack.Last()];
    const std::string intact = pack.names[0];
    row.damage(pack);
    m_folder.Write(target, Text("folder copy"));
    // Gives the intact entry a folder copy too, so that reading the payload proves it came from
    // the pack.
    m_folder.Write(intact, Text("folder copy"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(Open(pack.bytes), !row.bWholePack);
    EXPECT_EQ(Read(target.c_str()), Text("folder copy"));
    // The second read must give the same result without a second log line.
    EXPECT_EQ(Read(target.c_str()), Text("folder copy"));
    // A bad entry costs just that entry, while a bad pack sends this name to the folder as well.
    EXPECT_EQ(Read(intact.c_str()), row.bWholePack ? Text("folder copy") : payload);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(m_folder.Path("res.pak").string()), std::string::npos) << log;
    EXPECT_NE(log.find(row.szReason), std::string::npos) << log;
    if (!row.bWholePack)
    {
        // For a bad entry the line must also quote the resource name, so that the damaged entry
        // can be found.
        EXPECT_NE(log.find("\"" + target + "\""), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPack, ::testing::ValuesIn(kDamages),
                         [](const auto& info)
                         {
                             std::string name = info.param.szCase;
                             // GoogleTest does not accept spaces in parameter names.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
} // namespace
