/*
 * Reads the file's fields in order, with every byte going through ReadBytes or Skip. Both compare
 * with the bytes left before they move, so m_pos cannot pass m_size. A failure sets m_bFailed,
 * which makes later reads return false without logging, so callers can chain reads and test once.
 */
#include "graphics/model/CM3DReader.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include <cstdio>
#include <cstring>

// Data and name are kept as pointers and must outlive the reader. Null data counts as size zero,
// so the first read fails.
CM3DReader::CM3DReader(const uint8_t* pData, size_t size, const char* szName)
    : m_pData(pData), m_size(pData ? size : 0), m_szName(szName ? szName : "")
{
}

bool CM3DReader::Fail(const char* szReason)
{
    if (!m_bFailed)
        LogError("%s: bad M3DF file: %s", m_szName, szReason);
    m_bFailed = true;
    return false;
}

bool CM3DReader::FailMissing()
{
    if (!m_bFailed)
        LogMissingResource("%s: bad M3DF file: missing or empty", m_szName);
    m_bFailed = true;
    return false;
}

bool CM3DReader::Require(int64_t count, int64_t size, const char* szWhat)
{
    if (m_bFailed)
        return false;
    // Dividing avoids an overflowing product: with 100 bytes left and 64-byte records, 100 / 64
    // allows one record and refuses two. The cursor does not move.
    if (count < 0 || size < 0 || (size > 0 && count > int64_t(Remaining()) / size))
    {
        char reason[96];
        std::snprintf(reason, sizeof reason, "%s (%lld) beyond the data", szWhat,
                      static_cast<long long>(count));
        return Fail(reason);
    }
    return true;
}

bool CM3DReader::Skip(size_t n)
{
    if (m_bFailed)
        return false;
    if (n > Remaining())
        return Fail("truncated");
    m_pos += n;
    return true;
}

bool CM3DReader::ReadBytes(void* pDst, size_t n)
{
    if (m_bFailed)
        return false;
    if (n > Remaining())
        return Fail("truncated");
    std::memcpy(pDst, m_pData + m_pos, n);
    m_pos += n;
    return true;
}

bool CM3DReader::ReadS32(int32_t& v)
{
    uint8_t b[4];
    if (!ReadBytes(b, 4))
        return false;
    // Low byte first: 2C 01 00 00 gives 300. Unsigned shifts keep the top byte out of a signed
    // int's sign bit.
    v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool CM3DReader::ReadS16(int16_t& v)
{
    uint8_t b[2];
    if (!ReadBytes(b, 2))
        return false;
    v = int16_t(uint16_t(b[0] | b[1] << 8));
    return true;
}

bool CM3DReader::ReadName(char* pDst)
{
    if (!ReadBytes(pDst, kM3DNameSize))
        return false;
    if (!std::memchr(pDst, 0, kM3DNameSize))
    {
        // Leaves an empty string in the buffer instead of an unterminated one.
        pDst[0] = 0;
        return Fail("name without its terminating NUL");
    }
    return true;
}

// Twelve words in the order X, Y, Z, T; a failure part way leaves the earlier ones written.
bool CM3DReader::ReadMatrix(Mat34& m)
{
    Vec3* axes[4] = {&m.X, &m.Y, &m.Z, &m.T};
    for (Vec3* v : axes)
    {
        if (!ReadS32(v->x) || !ReadS32(v->y) || !ReadS32(v->z))
            return false;
    }
    return true;
}

bool CM3DReader::ReadFileHeader(M3DFileHeader& header)
{
    // Fields after a failed read then hold zero.
    std::memset(&header, 0, sizeof header);
    if (!ReadBytes(header.szMagic, 4) || !ReadS32(header.nVersion) || !ReadS32(header.nWord) ||
        !ReadS32(header.vVector.x) || !ReadS32(header.vVector.y) || !ReadS32(header.vVector.z) ||
        !ReadS32(header.nFrameCount))
        return false;
    if (!CheckM3DHeader(header))
        return Fail("not an M3DF file of version 2 or below");
    return true;
}

bool CM3DReader::ReadMeshHeader(M3DMeshHeader& header)
{
    std::memset(&header, 0, sizeof header);
    if (!ReadName(header.szName) || !ReadS32(header.nSubmeshCount) || !ReadS32(header.nWord) ||
        !ReadS32(header.nVertexCount) || !ReadS32(header.nIndexCount) ||
        !ReadS32(header.nBoneCount) || !ReadS32(header.nVertexFormat) || !Skip(4))
        return false;
    // The limits fit CM3DMesh: its arrays hold kM3DMaxSubmeshes entries, and 16-bit indices reach
    // vertex 65535. The bone count is not checked here; ReadSkin holds it against the bytes left.
    if (header.nSubmeshCount < 0 || header.nSubmeshCount > kM3DMaxSubmeshes)
        return Fail("submesh count outside 0..8");
    if (header.nVertexCount < 0 || header.nVertexCount > 0x10000)
        return Fail("vertex count outside 0..65536");
    if (M3DVertexRecordSize(header.nVertexFormat) == 0)
        return Fail("unsupported vertex format");
    return true;
}
