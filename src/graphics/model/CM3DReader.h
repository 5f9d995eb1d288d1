// A bounded little-endian cursor over the bytes of one "M3DF" file. Every read checks
// the remaining length; the first failure is logged with the file's name and every read
// after it fails too.
#pragma once
#include "graphics/model/M3DFormat.h"
#include <cstddef>
#include <cstdint>

class CM3DReader
{
public:
    CM3DReader(const uint8_t* pData, size_t size, const char* szName);

    const char* GetName() const { return m_szName; }
    size_t Remaining() const { return m_size - m_pos; }

    // Logs "<file>: <reason>" once and returns false.
    bool Fail(const char* szReason);
    // Fails for a file that is missing or empty (logged unless the pack did not open).
    bool FailMissing();
    // True when count records of size bytes are left; fails otherwise (also for count < 0).
    bool Require(int64_t count, int64_t size, const char* szWhat);

    bool Skip(size_t n);
    bool ReadBytes(void* pDst, size_t n);
    bool ReadS32(int32_t& v);
    bool ReadS16(int16_t& v);
    // A 64-byte name field that must hold its terminating NUL.
    bool ReadName(char* pDst);
    bool ReadMatrix(Mat34& m);
    bool ReadFileHeader(M3DFileHeader& header);
    bool ReadMeshHeader(M3DMeshHeader& header);

private:
    const uint8_t* m_pData;
    size_t m_size;
    size_t m_pos = 0;
    const char* m_szName;
    bool m_bFailed = false;
};
