// File and memory streams: the typed reads, reads past the end, file open modes and
// memory streams over names found in neither the pack nor the folder.
#include "TempDataFolder.h"
#include "app/CFile.h"
#include "app/CFileStream.h"
#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using Bytes = std::vector<uint8_t>;

// One table can hold signed and unsigned reads alike because each of them returns int32_t and
// takes no argument, so a single member pointer type fits them all.
struct TypedRead
{
    const char* szName;
    int32_t (CStream::*read)();
    Bytes bytes;
    int32_t nExpected;
};

// The bytes differ within a row where order matters, so a swapped order shows. FF FE read
// big-endian and FE FF read little-endian are both 0xFFFE: -2 when signed, 65534 when unsigned.
const TypedRead kTypedReads[] = {
    {"S16BE", &CStream::ReadS16BE, {0xFF, 0xFE}, -2},
    {"U16BE", &CStream::ReadU16BE, {0xFF, 0xFE}, 65534},
    {"S16", &CStream::ReadS16, {0xFE, 0xFF}, -2},
    {"U16", &CStream::ReadU16, {0xFE, 0xFF}, 65534},
    {"S8", &CStream::ReadS8, {0x80}, -128},
    {"U8", &CStream::ReadU8, {0x80}, 128},
    {"S32", &CStream::ReadS32, {0x01, 0x02, 0x03, 0x84}, int32_t(0x84030201u)},
    {"U32", &CStream::ReadU32, {0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFF},
    {"S32BE", &CStream::ReadS32BE, {0x84, 0x03, 0x02, 0x01}, int32_t(0x84030201u)},
    {"U32BE", &CStream::ReadU32BE, {0x12, 0x34, 0x56, 0x78}, 0x12345678},
    // One byte short of the width: the read gives 0.
    {"S16 short", &CStream::ReadS16, {0xFF}, 0},
    {"U32 short", &CStream::ReadU32, {0xFF, 0xFF, 0xFF}, 0},
    {"S32BE short", &CStream::ReadS32BE, {}, 0},
};

// The three ways to get a read stream: from a pointer and length, from a name looked up by
// CMemoryStream, and from a file opened by CFileStream. The Streams tests hold them all to the
// same results, apart from one zero-fill check.
enum class Kind
{
    MEMORY,
    MEMORY_FROM_FOLDER,
    DISK_FILE
};

class Streams : public ::testing::TestWithParam<Kind>
{
protected:
    // With no current pack, a name can only be found in the folder, so the bytes that Over writes
    // are the ones read back.
    Streams() { CResourcePackList::SetCurrent(nullptr); }

    // A read stream over bytes, of the kind under test.
    std::unique_ptr<CStream> Over(const Bytes& bytes)
    {
        if (GetParam() == Kind::MEMORY)
            return std::make_unique<CMemoryStream>(bytes.data(), int32_t(bytes.size()));
        // Both remaining kinds open by name, so the file has to exist first. The name is the same
        // on every call, and each new call replaces the earlier bytes.
        m_folder.Write("bytes.bin", bytes);
        if (GetParam() == Kind::MEMORY_FROM_FOLDER)
            return std::make_unique<CMemoryStream>("bytes.bin");
        auto file = std::make_unique<CFileStream>();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(file->Open("bytes.bin", kFileModeRead));
        return file;
    }

    // A fixture member outlives the streams, which are locals of the test bodies, so the folder is
    // still there while a file is open.
    TempDataFolder m_folder;
};

TEST_P(Streams, TypedReadsAssembleTheirBytes)
{
    for (const TypedRead& row : kTypedReads)
    {
        // A new stream for each row, so every read starts at offset 0.
        auto stream = Over(row.bytes);
        EXPECT_EQ((stream.get()->*row.read)(), row.nExpected) << row.szName;
    }
}

TEST_P(Streams, TypedReadsAdvanceByTheirWidth)
{
    // Each byte is its offset plus one, so a value shows where its read began: the U16 at offset 1
    // takes 2 and 3 and gives 0x0302, low byte first.
    auto stream = Over({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(stream->ReadU8(), 1);
    EXPECT_EQ(stream->ReadU16(), 0x0302);
    EXPECT_EQ(stream->ReadU32BE(), 0x04050607);
    EXPECT_EQ(stream->Tell(), 7);
    // Skip is relative and Seek absolute: 7 + 2 lands on offset 9, where 0A 0B lie, and Seek(1)
    // goes back to the byte 2.
    EXPECT_TRUE(stream->Skip(2));
    EXPECT_EQ(stream->ReadU16BE(), 0x0A0B);
    EXPECT_TRUE(stream->Seek(1));
    EXPECT_EQ(stream->ReadS8(), 2);
    EXPECT_EQ(stream->GetSize(), 12);
}

TEST_P(Streams, ReadAtTheEndIsShortAndTypedReadsGiveZero)
{
    auto stream = Over({1, 2, 3});
    // The 0xEE filler shows which bytes were written. The sixth lies beyond the five asked for and
    // must survive in every kind.
    uint8_t dst[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(stream->Seek(1));
    // Two bytes are left after offset 1, so a request for five returns 2 and not an error.
    EXPECT_EQ(stream->Read(dst, 5), 2);
    EXPECT_EQ(dst[0], 2);
    EXPECT_EQ(dst[1], 3);
    if (GetParam() != Kind::DISK_FILE) // memory streams zero-fill what was not there
    {
        EXPECT_EQ(Bytes(dst + 2, dst + 5), Bytes(3, 0));
    }
    EXPECT_EQ(dst[5], 0xEE);
    // At the end a typed read gives 0, which a caller cannot tell from a stored zero; only the
    // count returned by Read shows the difference.
    EXPECT_EQ(stream->ReadU8(), 0);
    EXPECT_EQ(stream->ReadS32(), 0);
    EXPECT_EQ(stream->ReadU16BE(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Streams,
                         ::testing::Values(Kind::MEMORY, Kind::MEMORY_FROM_FOLDER, Kind::DISK_FILE),
                         [](const auto& info)
                         {
                             // GoogleTest appends these to the test names, so they must be unique
                             // and free of spaces and punctuation.
                             switch (info.param)
                             {
                             case Kind::MEMORY:
                                 return "Memory";
                             case Kind::MEMORY_FROM_FOLDER:
                                 return "MemoryFromFolder";
                             default:
                                 return "File";
                             }
                         });

class FileModes : public ::testing::Test
{
protected:
    TempDataFolder m_folder;
};

TEST_F(FileModes, WriteAndCreateTruncateAppendAppends)
{
    struct Row
    {
        uint32_t uMode;
        Bytes expected;
        bool bReadMode;
    };
    const Row rows[] = {
        {kFileModeWrite, {9, 8}, false},
        {kFileModeCreate, {9, 8}, false},
        {kFileModeWrite | kFileModeCreate, {9, 8}, false},
        {kFileModeAppend, {1, 2, 3, 9, 8}, false},
    };
    for (const Row& row : rows)
    {
        // Every row starts again from 1 2 3, so the bytes left at the end tell truncating from
        // appending.
        m_folder.Write("f.bin", {1, 2, 3});
        CFileStream stream;
        ASSERT_TRUE(stream.Open("f.bin", row.uMode)) << row.uMode;
        EXPECT_EQ(stream.IsReadMode(), row.bReadMode) << row.uMode;
        // Big-endian, so 09 goes out before 08. The result is the number of bytes written.
        EXPECT_EQ(stream.WriteU16BE(0x0908), 2);
        // Closed before the folder reads the file back, so no written byte is still held by the
        // stream.
        stream.Close();
        EXPECT_EQ(m_folder.Read("f.bin"), row.expected) << row.uMode;
    }
}

TEST_F(FileModes, ReadModeReadsAndCannotWrite)
{
    m_folder.Write("f.bin", {1, 2, 3});
    CFileStream stream;
    ASSERT_TRUE(stream.Open("f.bin", kFileModeRead));
    EXPECT_TRUE(stream.IsReadMode());
    // The refused write returns 0 and leaves the position alone: the next read still gets the
    // first byte.
    EXPECT_EQ(stream.Write("x", 1), 0);
    EXPECT_EQ(stream.ReadU8(), 1);
    stream.Close();
    EXPECT_EQ(m_folder.Read("f.bin"), Bytes({1, 2, 3}));
}

TEST_F(FileModes, TypedWritesUseTheirByteOrder)
{
    CFileStream stream;
    ASSERT_TRUE(stream.Open("w.bin", kFileModeCreate));
    // Only the low byte of 0x1FF is stored, as 0xFF. The values after it are picked so that the
    // file then counts from 1 to 13 if each write uses its own byte order.
    EXPECT_EQ(stream.WriteU8(0x1FF), 1);
    EXPECT_EQ(stream.WriteU16(0x0201), 2);
    EXPECT_EQ(stream.WriteU32(0x06050403), 4);
    EXPECT_EQ(stream.WriteU16BE(0x0708), 2);
    EXPECT_EQ(stream.WriteU32BE(0x090A0B0C), 4);
    EXPECT_EQ(stream.Write("\x0D", 1), 1);
    stream.Close();
    EXPECT_EQ(m_folder.Read("w.bin"), Bytes({0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(FileModes, MissingFileAndClosedFileFail)
{
    CFile file;
    EXPECT_FALSE(file.Open("missing.bin", kFileModeRead));
    // After a failed Open the object can still be called: the size is -1, a read gives 0 without
    // using its null destination, and a seek fails.
    EXPECT_EQ(file.GetSize(), -1);
    EXPECT_EQ(file.Read(nullptr, 4), 0);
    EXPECT_FALSE(file.Seek(0, kFileSeekStart));
    m_folder.Write("f.bin", {1, 2, 3});
    ASSERT_TRUE(file.Open("f.bin", kFileModeRead));
    EXPECT_FALSE(file.Seek(0, 2)); // only the start and the current position are origins
    EXPECT_EQ(file.GetSize(), 3);
    EXPECT_TRUE(file.Close());
}

TEST_F(FileModes, NamesMayUseBackslashes)
{
    // Written with a slash and opened with a backslash, so Open has to treat the two as the same
    // separator.
    m_folder.Write("text/a.lang", {7});
    CFileStream stream;
    ASSERT_TRUE(stream.Open("text\\a.lang", kFileModeRead));
    EXPECT_EQ(stream.ReadU8(), 7);
}

TEST(MemoryStream, NameInNeitherPackNorFolderGivesAnEmptyStream)
{
    TempDataFolder folder;
    CResourcePackList::SetCurrent(nullptr);
    CMemoryStream stream("nowhere.bin");
    // A constructor returns nothing, so IsEmpty is how a caller learns that the name was not
    // found.
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_EQ(stream.GetSize(), 0);
    uint8_t dst[4] = {1, 1, 1, 1};
    EXPECT_EQ(stream.Read(dst, 4), 0);
    // The destination is zeroed although Read reports 0 bytes, so a caller that ignores the count
    // sees zeros and not its old contents.
    EXPECT_EQ(Bytes(dst, dst + 4), Bytes(4, 0));
    EXPECT_EQ(stream.ReadU32(), 0);
}

TEST(MemoryStream, SeeksAnywhereAndNeverTouchesMemoryOutsideItsData)
{
    const Bytes bytes = {1, 2, 3, 4};
    CMemoryStream stream(bytes.data(), int32_t(bytes.size()));
    EXPECT_FALSE(stream.IsReadMode());
    // Offset 4 is the first one past the data. Seek takes any offset and Tell gives it back
    // unclamped; the reads and writes do the range check. At -1 even a two-byte read that would
    // reach byte 0 gives nothing.
    for (int32_t offset : {-100, -1, 4, 5, 1 << 30})
    {
        EXPECT_TRUE(stream.Seek(offset));
        EXPECT_EQ(stream.Tell(), offset);
        uint8_t dst[2] = {9, 9};
        EXPECT_EQ(stream.Read(dst, 2), 0) << offset;
        EXPECT_EQ(dst[0] | dst[1], 0) << offset;
        EXPECT_EQ(stream.ReadS16(), 0) << offset;
        EXPECT_EQ(stream.WriteU32(0xFFFFFFFF), 0) << offset;
    }
    // This lands on offset 3 only if the failed reads and the failed write left the position at 1
    // << 30.
    EXPECT_TRUE(stream.Skip(-(1 << 30) + 3)); // back to the last byte
    // The low byte BB goes first and fits at offset 3; AA would fall past the end and is dropped,
    // hence the count of 1.
    EXPECT_EQ(stream.WriteU16(0xAABB), 1);    // writes stop at the end
    EXPECT_TRUE(stream.Seek(0));
    EXPECT_EQ(stream.ReadU32BE(), 0x010203BB);
}
} // namespace
