// A stream over a file of the data folder. Typed reads past the end of the file
// return 0.
#pragma once
#include "app/CFile.h"
#include "app/CTypedStream.h"

class CFileStream : public CTypedStream<CFileStream>
{
public:
    CFileStream() = default;
    ~CFileStream() override;

    // mode: kFileMode* flags (CFile.h).
    bool Open(const char* name, uint32_t mode);
    // Opens a path as given (tools and tests).
    bool OpenPath(const char* path, uint32_t mode);
    bool IsOpen() const { return m_file.IsOpen(); }

    int32_t GetSize() override;
    int32_t Tell() override;
    bool Seek(int32_t offset) override;
    bool Skip(int32_t delta) override;
    bool IsReadMode() override;
    int32_t Read(void* dst, int32_t count) override;
    int32_t Write(const void* src, int32_t count) override;
    void Close() override;

private:
    friend class CTypedStream<CFileStream>;

    // Reads width bytes into b; false (b zeroed) when fewer were there.
    bool ReadTyped(uint8_t* b, int32_t width);

    CFile m_file;
    uint32_t m_uMode = 0;
};
