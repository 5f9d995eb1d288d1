// A named resource held whole in memory: from the resource pack when the pack has the
// name, else read whole from the data folder. A name found in neither gives an empty
// stream (IsEmpty()); the caller reports it as missing.
//
// Reads never pass the end of the data: a short Read copies what is there and
// zero-fills the rest of the destination, a typed read past the end returns 0, and
// writes stop at the end. Seek and Skip accept any position and return true.
#pragma once
#include "app/CTypedStream.h"

class CMemoryStream : public CTypedStream<CMemoryStream>
{
public:
    explicit CMemoryStream(const char* name);
    // A stream over a copy of the given bytes (tests, fuzzers, generated data).
    CMemoryStream(const void* data, int32_t size);
    CMemoryStream(const CMemoryStream&) = delete;
    CMemoryStream& operator=(const CMemoryStream&) = delete;
    ~CMemoryStream() override;

    bool IsEmpty() const { return m_nSize == 0; }
    const uint8_t* GetBuffer() const { return m_pBuffer; }

    int32_t GetSize() override;
    int32_t Tell() override;
    bool Seek(int32_t offset) override;
    bool Skip(int32_t delta) override;
    bool IsReadMode() override;
    int32_t Read(void* dst, int32_t count) override;
    int32_t Write(const void* src, int32_t count) override;
    void Close() override;

private:
    friend class CTypedStream<CMemoryStream>;

    bool LoadFromPack(const char* name);
    void LoadFromFolder(const char* name);
    // Bytes left from the cursor to the end (0 when the cursor is outside the data).
    int32_t Remaining() const;
    // Reads width bytes into b; false (b zeroed) when fewer were there.
    bool ReadTyped(uint8_t* b, int32_t width);

    uint8_t* m_pBuffer = nullptr;
    int64_t m_nPos = 0; // cursor offset; may lie outside the data after Seek or Skip
    int32_t m_nSize = 0;
    bool m_bOwnsBuffer = false;
};
