/*
 * Opens a pack, finds entries by the hash of their name and decodes them into the caller's memory.
 * The three ways to open differ only in where the stream comes from and meet in Load, whose checks
 * of the header and directory the later offset arithmetic relies on. Find hands out a record
 * pointer, and ReadEntry takes it, positions the stream and passes on to Decode. The stream has
 * one cursor, so nothing may move it between reading an entry's size word and reading its data. A
 * failed open leaves an empty pack without a stream.
 */
#include "app/CResourcePack.h"

#include "app/ByteOrder.h"
#include "app/CFileStream.h"
#include "app/CMemoryStream.h"
#include "app/DataPath.h"
#include "app/Log.h"

#include <cstdarg>
#include <cstdio>
#include <lzma.h>
#include <memory>
#include <zlib.h>

namespace
{
// CheckEntry settles an unchecked entry once. A good entry can still turn bad when its data fails
// to decode, and Find then returns null for it.
enum EntryState : uint8_t
{
    ENTRY_UNCHECKED,
    ENTRY_GOOD,
    ENTRY_BAD
};

// The properties byte is (pb * 5 + lp) * 9 + lc with lc 0..8 and lp and pb 0..4, so 224 is its
// highest valid value.
constexpr int kLzmaPropertiesLimit = 9 * 5 * 5;
// The decoder library takes literal context and position bits of at most 4 together.
constexpr uint32_t kLzmaLiteralBitsLimit = 4;

// Decodes a raw LZMA1 stream (properties byte first, checked by the caller) into exactly
// uSize bytes.
bool DecodeLzma(const uint8_t* src, uint32_t uLength, uint8_t* dst, uint32_t uSize)
{
    // Example: byte 93 gives lc 93 % 9 = 3, lp (93 / 9) % 5 = 0 and pb 93 / 45 = 2.
    lzma_options_lzma options{};
    options.lc = src[0] % 9;
    options.lp = (src[0] / 9) % 5;
    options.pb = src[0] / 45;
    // A match cannot reach back further than the output already made, so a dictionary of the
    // output's size is enough, raised to the library's minimum for small entries.
    options.dict_size = uSize > LZMA_DICT_SIZE_MIN ? uSize : LZMA_DICT_SIZE_MIN;
    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&strm, filters) != LZMA_OK)
        return false;
    strm.next_in = src + 1;
    strm.avail_in = uLength - 1;
    strm.next_out = dst;
    strm.avail_out = uSize;
    lzma_ret ret = LZMA_OK;
    while (ret == LZMA_OK && strm.avail_out > 0)
    {
        const size_t before = strm.avail_in + strm.avail_out;
        ret = lzma_code(&strm, LZMA_RUN);
        if (ret == LZMA_OK && strm.avail_in + strm.avail_out == before)
            break; // input exhausted
    }
    // The stream may finish with or without an end marker, so the number of bytes produced
    // decides. Input that ran out early leaves it short of uSize.
    const bool bOk = (ret == LZMA_OK || ret == LZMA_STREAM_END) && strm.total_out == uSize;
    lzma_end(&strm);
    return bOk;
}
} // namespace

CResourcePack::~CResourcePack()
{
    delete m_pStream;
}

bool CResourcePack::Open(const char* name)
{
    delete m_pStream;
    CFileStream* file = new CFileStream;
    m_pStream = file;
    m_name = DataFilePath(name);
    // Stays false when the file cannot be opened, which keeps a missing pack distinct from one
    // that opened and failed Load.
    m_bRefused = false;
    if (!file->Open(name, kFileModeRead))
    {
        Fail("cannot open");
        return false;
    }
    m_bRefused = !Load();
    return !m_bRefused;
}

bool CResourcePack::OpenPath(const char* path)
{
    delete m_pStream;
    CFileStream* file = new CFileStream;
    m_pStream = file;
    m_name = path;
    if (!file->OpenPath(path, kFileModeRead))
    {
        Fail("cannot open");
        return false;
    }
    return Load();
}

bool CResourcePack::OpenMemory(const void* data, int32_t size, const char* name)
{
    delete m_pStream;
    m_pStream = new CMemoryStream(data, size);
    m_name = name;
    return Load();
}

// The log line needs m_name, so callers set it first. With a count of 0, Find and IndexOf reject
// everything before they touch the cleared directory.
void CResourcePack::Fail(const char* reason)
{
    LogError("%s: %s; every resource is read from the data folder", m_name.c_str(), reason);
    delete m_pStream;
    m_pStream = nullptr;
    m_nEntryCount = 0;
    m_aDirectory.clear();
    m_aEntryState.clear();
}

bool CResourcePack::Load()
{
    const int32_t fileSize = m_pStream->GetSize();
    if (fileSize < kPackHeaderSize)
    {
        Fail("too short for a pack header");
        return false;
    }
    m_uFileSize = uint32_t(fileSize);
    const int32_t count = m_pStream->ReadS32();
    m_nCompression = m_pStream->ReadS32();
    if (count < 0 || count > kPackMaxEntries)
    {
        char reason[64];
        std::snprintf(reason, sizeof(reason), "bad entry count %d", count);
        Fail(reason);
        return false;
    }
    if (m_nCompression < kPackStored || m_nCompression > kPackLzma)
    {
        char reason[64];
        std::snprintf(reason, sizeof(reason), "unknown compression type %d", m_nCompression);
        Fail(reason);
        return false;
    }
    // One record follows the last entry, and its offset marks where that entry ends: 10 entries
    // need 11 records.
    const int64_t dirBytes = int64_t(count + 1) * kPackDirRecordSize;
    if (fileSize - m_pStream->Tell() < dirBytes)
    {
        Fail("directory runs past the end of the file");
        return false;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(dirBytes));
    if (m_pStream->Read(raw.data(), int32_t(dirBytes)) != int32_t(dirBytes))
    {
        Fail("cannot read the directory");
        return false;
    }
    m_aDirectory.resize(size_t(count) + 1);
    // The offsets rise from the end of the directory, each entry holding at least its
    // size word, and none lies past the end of the file.
    uint32_t uMinOffset = uint32_t(kPackHeaderSize + dirBytes);
    for (int32_t i = 0; i <= count; ++i)
    {
        m_aDirectory[i].uHash = LoadU32LE(&raw[size_t(i) * 8]);
        m_aDirectory[i].uOffset = LoadU32LE(&raw[size_t(i) * 8 + 4]);
        // Find's binary search needs this order. Equal hashes pass, and the closing record's hash
        // is not compared.
        if (i > 0 && i < count && m_aDirectory[i].uHash < m_aDirectory[i - 1].uHash)
        {
            Fail("directory is not sorted by name hash");
            return false;
        }
        const uint32_t offset = m_aDirectory[i].uOffset;
        char reason[112];
        if (offset > m_uFileSize)
            std::snprintf(reason, sizeof(reason),
                          "truncated: record %d points to byte %u of a file of %u bytes", i, offset,
                          m_uFileSize);
        else if (offset < uMinOffset)
            std::snprintf(
                reason, sizeof(reason),
                "entry offsets do not rise from the end of the directory (record %d at %u)", i,
                offset);
        else
        {
            // Leaves room for the size word, so the length computed in CheckEntry cannot wrap
            // below 0. After a record at 100 the next must be at 104 or later.
            uMinOffset = offset + 4;
            continue;
        }
        Fail(reason);
        return false;
    }
    m_nEntryCount = count;
    m_aEntryState.assign(size_t(count), ENTRY_UNCHECKED);
    m_nLastIndex = -1;
    return true;
}

void CResourcePack::MarkBad(int32_t index, const char* fmt, ...)
{
    // Set before logging and kept, so later checks of this entry fail without another line.
    m_aEntryState[index] = ENTRY_BAD;
    char reason[160];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(reason, sizeof(reason), fmt, args);
    va_end(args);
    if (index == m_nLastIndex)
        LogError("%s: entry \"%s\" is corrupt (%s)", m_name.c_str(), m_lastName.c_str(), reason);
    else
        LogError("%s: entry %d (hash 0x%08X) is corrupt (%s)", m_name.c_str(), index,
                 m_aDirectory[index].uHash, reason);
}

bool CResourcePack::CheckEntry(int32_t index)
{
    if (m_aEntryState[index] != ENTRY_UNCHECKED)
        return m_aEntryState[index] == ENTRY_GOOD;
    // Open checked that the entry lies in the file and holds its size word.
    const uint32_t offset = m_aDirectory[index].uOffset;
    // The closing record makes index + 1 valid for the last entry too. Offsets 100 and 150 give
    // 150 - 100 - 4 = 46 stored bytes.
    const uint32_t uLength = m_aDirectory[index + 1].uOffset - offset - 4;
    if (uLength > kPackMaxEntrySize)
    {
        MarkBad(index, "stored length %u above the limit", uLength);
        return false;
    }
    if (!m_pStream->Seek(int32_t(offset)))
    {
        MarkBad(index, "cannot seek");
        return false;
    }
    const uint32_t uSize = uint32_t(m_pStream->ReadU32());
    if (uSize > kPackMaxEntrySize)
    {
        MarkBad(index, "size %u above the limit", uSize);
        return false;
    }
    // Decode reads uLength bytes straight into a destination that was checked only against uSize,
    // so the two must agree.
    if (m_nCompression == kPackStored && uSize != uLength)
    {
        MarkBad(index, "size %u differs from the stored length %u", uSize, uLength);
        return false;
    }
    m_aEntryState[index] = ENTRY_GOOD;
    return true;
}

// Accepts only pointers to real entries, not the closing record, so callers may read pRecord[1].
int32_t CResourcePack::IndexOf(const ResourceDirEntry* pRecord) const
{
    if (!pRecord || m_nEntryCount == 0 || pRecord < m_aDirectory.data() ||
        pRecord >= m_aDirectory.data() + m_nEntryCount)
        return -1;
    return int32_t(pRecord - m_aDirectory.data());
}

const ResourceDirEntry* CResourcePack::Find(const char* name)
{
    if (m_nEntryCount == 0)
        return nullptr;
    const uint32_t hash = HashResourceName(name);
    int32_t low = 0;
    int32_t high = m_nEntryCount - 1;
    int32_t mid = m_nEntryCount / 2;
    // With hashes 10, 20, 30, 40, a search for 40 starts at index 2, sets low to 3 and matches
    // there. A search for 5 goes from index 2 to 0, sets high to -1 and stops, as mid stays 0.
    while (m_aDirectory[mid].uHash != hash)
    {
        if (low >= high)
            return nullptr;
        if (hash > m_aDirectory[mid].uHash)
            low = mid + 1;
        else
            high = mid - 1;
        mid = (low + high) / 2;
    }
    // Must precede CheckEntry: the directory holds only hashes, and MarkBad takes the readable
    // name from here.
    m_nLastIndex = mid;
    m_lastName = name;
    return CheckEntry(mid) ? &m_aDirectory[mid] : nullptr;
}

uint32_t CResourcePack::GetUncompressedSize(const ResourceDirEntry* pRecord)
{
    if (IndexOf(pRecord) < 0 || !m_pStream || !m_pStream->Seek(int32_t(pRecord->uOffset)))
        return 0;
    return uint32_t(m_pStream->ReadU32());
}

uint32_t CResourcePack::GetEntryLength(const ResourceDirEntry* pRecord) const
{
    if (IndexOf(pRecord) < 0)
        return 0;
    return pRecord[1].uOffset - pRecord->uOffset;
}

bool CResourcePack::ReadEntry(const ResourceDirEntry* pRecord, void* dst, uint32_t dstSize)
{
    const int32_t index = IndexOf(pRecord);
    if (index < 0 || !CheckEntry(index))
        return false;
    const uint32_t uLength = GetEntryLength(pRecord) - 4;
    // Besides giving the size, this call leaves the cursor just behind the size word, where Decode
    // starts reading. CheckEntry may have returned early without moving it.
    const uint32_t uSize = GetUncompressedSize(pRecord);
    if (dstSize < uSize)
        return false;
    return Decode(index, static_cast<uint8_t*>(dst), uSize, uLength);
}

bool CResourcePack::Decode(int32_t index, uint8_t* dst, uint32_t uSize, uint32_t uLength)
{
    if (m_nCompression == kPackStored)
    {
        if (m_pStream->Read(dst, int32_t(uLength)) == int32_t(uLength))
            return true;
        MarkBad(index, "cannot read its data");
        return false;
    }
    // An empty entry succeeds whatever its stored bytes are, without calling a decoder.
    if (uSize == 0)
        return true;
    std::unique_ptr<uint8_t[]> src(new uint8_t[uLength ? uLength : 1]);
    if (m_pStream->Read(src.get(), int32_t(uLength)) != int32_t(uLength))
    {
        MarkBad(index, "cannot read its data");
        return false;
    }
    if (m_nCompression == kPackZlib)
    {
        uLongf outLength = uSize;
        const int ret = uncompress(dst, &outLength, src.get(), uLength);
        // outLength goes in as the room in dst and comes back as the bytes written, so data that
        // decodes cleanly but too short is caught here.
        if (ret != Z_OK || outLength != uSize)
        {
            MarkBad(index, "zlib data does not decode to %u bytes", uSize);
            return false;
        }
        return true;
    }
    const uint8_t properties = uLength > 0 ? src[0] : 0;
    if (uLength == 0 || properties >= kLzmaPropertiesLimit)
    {
        MarkBad(index, "bad LZMA properties byte %u", properties);
        return false;
    }
    const uint32_t lc = properties % 9, lp = (properties / 9) % 5;
    // Checked apart from the decoder so that the log gives the cause. Byte 44 is below the limit
    // of 225 but means lc 8 and lp 4, together 12.
    if (lc + lp > kLzmaLiteralBitsLimit)
    {
        MarkBad(index, "LZMA properties lc %u + lp %u above %u, which the decoder refuses", lc, lp,
                kLzmaLiteralBitsLimit);
        return false;
    }
    if (!DecodeLzma(src.get(), uLength, dst, uSize))
    {
        MarkBad(index, "LZMA data does not decode to %u bytes", uSize);
        return false;
    }
    return true;
}
