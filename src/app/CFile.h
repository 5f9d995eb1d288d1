// Thin handle on a C run-time file. Every operation on a closed file fails
// harmlessly (0, -1 or false).
#pragma once
#include <cstdint>
#include <cstdio>

// Open mode flags. Write or create truncate ("wb"), else append appends ("ab"),
// else the file is read ("rb").
constexpr uint32_t kFileModeRead = 1;
constexpr uint32_t kFileModeWrite = 2;
constexpr uint32_t kFileModeCreate = 4;
constexpr uint32_t kFileModeAppend = 8;

// Seek origins.
constexpr int kFileSeekStart = 0;
constexpr int kFileSeekCurrent = 1;

class CFile
{
public:
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens name in the data folder (DataFilePath); closes any file open before.
    bool Open(const char* name, uint32_t mode);
    // Opens a path as given (tools and tests).
    bool OpenPath(const char* path, uint32_t mode);

    int32_t Read(void* dst, int32_t count);        // bytes read
    int32_t Write(const void* src, int32_t count); // bytes written
    int32_t Tell();                                // -1 when closed or failing
    int32_t GetSize();                             // -1 when closed or failing
    bool Seek(int32_t offset, int origin);         // origin kFileSeekStart or kFileSeekCurrent
    // False when the file was not open or flushing its buffered writes failed. Written
    // files reach the disk before Close returns, so a rename after it is safe.
    bool Close();
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    FILE* m_pFile = nullptr;
    bool m_bWriting = false;
};
