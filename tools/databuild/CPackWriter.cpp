/*
 * Collects named entries and lays them out as one pack in memory or on disk. Add files each entry
 * under its name's hash, and Build walks that map, encoding the data and filling in the directory
 * as it goes. Build changes no member, so it can be repeated, or called again after more entries
 * are added.
 */
#include "databuild/CPackWriter.h"

#include "app/ByteOrder.h"
#include "app/Log.h"
#include "app/ResourceDir.h"
#include "databuild/PackCompress.h"

CPackWriter::CPackWriter(int32_t compression) : m_nCompression(compression) {}

bool CPackWriter::Add(const std::string& name, Bytes bytes)
{
    const uint32_t hash = HashResourceName(name.c_str());
    // Adding the same name twice is refused here too, since its hash is already taken.
    const auto it = m_entries.find(hash);
    if (it != m_entries.end())
    {
        LogError("databuild: pack names \"%s\" and \"%s\" have the same hash 0x%08X",
                 it->second.name.c_str(), name.c_str(), hash);
        return false;
    }
    m_entries[hash] = Entry{name, std::move(bytes)};
    return true;
}

bool CPackWriter::Build(Bytes& out) const
{
    if (m_nCompression < kPackStored || m_nCompression > kPackLzma)
    {
        LogError("databuild: unknown pack compression type %d", m_nCompression);
        return false;
    }
    const size_t count = m_entries.size();
    // Header and directory are reserved as zeros first; the entries are appended behind them and
    // each record is filled in once its offset is known.
    out.assign(kPackHeaderSize + (count + 1) * kPackDirRecordSize, 0);
    StoreU32LE(&out[0], uint32_t(count));
    StoreU32LE(&out[4], uint32_t(m_nCompression));
    size_t record = 0;
    // The map iterates in ascending hash order, which gives the directory its sorted order.
    for (const auto& [hash, entry] : m_entries)
    {
        if (entry.bytes.size() > kPackMaxEntrySize)
        {
            LogError("databuild: pack entry \"%s\" is larger than %u bytes", entry.name.c_str(),
                     kPackMaxEntrySize);
            return false;
        }
        Bytes encoded;
        const Bytes* pData = &entry.bytes;
        if (m_nCompression != kPackStored)
        {
            const bool bOk = m_nCompression == kPackZlib ? CompressZlib(entry.bytes, encoded)
                                                         : CompressLzma(entry.bytes, encoded);
            if (!bOk)
            {
                LogError("databuild: cannot compress pack entry \"%s\"", entry.name.c_str());
                return false;
            }
            pData = &encoded;
        }
        StoreU32LE(&out[kPackHeaderSize + record * kPackDirRecordSize], hash);
        // Taken before the entry is appended, so it is the entry's start counted from the
        // beginning of the pack.
        StoreU32LE(&out[kPackHeaderSize + record * kPackDirRecordSize + 4], uint32_t(out.size()));
        uint8_t size[4];
        StoreU32LE(size, uint32_t(entry.bytes.size()));
        out.insert(out.end(), size, size + 4);
        out.insert(out.end(), pData->begin(), pData->end());
        // Checked after each entry, so the next offset always fits a signed 32-bit value.
        if (out.size() > INT32_MAX)
        {
            LogError("databuild: pack is larger than 2 GiB");
            return false;
        }
        ++record;
    }
    // The end record's hash is never searched; the largest keeps the directory sorted.
    StoreU32LE(&out[kPackHeaderSize + count * kPackDirRecordSize], 0xFFFFFFFFu);
    // The end record points at the end of the pack, so the last entry's length can be worked out
    // like the others: offsets 100 and 150 mean 4 size bytes and 46 encoded bytes.
    StoreU32LE(&out[kPackHeaderSize + count * kPackDirRecordSize + 4], uint32_t(out.size()));
    return true;
}

bool CPackWriter::WriteFile(const std::string& path) const
{
    Bytes pack;
    // When Build fails, nothing is written.
    return Build(pack) && WriteFileAtomic(path, pack);
}
