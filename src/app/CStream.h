// Abstract byte stream: every data file is read through this interface.
#pragma once
#include <cstdint>

// Lets loaders read and write raw bytes and numbers without knowing what holds the data, since
// each concrete stream must supply every operation.
class CStream
{
public:
    // Virtual so that a concrete stream can be deleted through a CStream pointer.
    virtual ~CStream() = default;
    virtual int32_t GetSize() = 0;
    virtual int32_t Tell() = 0;
    virtual bool Seek(int32_t offset) = 0;
    virtual bool Skip(int32_t delta) = 0;
    virtual bool IsReadMode() = 0;
    virtual int32_t Read(void* dst, int32_t count) = 0;
    virtual int32_t ReadS8() = 0;
    virtual int32_t ReadU8() = 0;
    virtual int32_t ReadS16() = 0;
    virtual int32_t ReadU16() = 0;
    virtual int32_t ReadS32() = 0;
    // The return type is signed, so a stored value of 0x80000000 or more arrives negative until
    // cast to uint32_t.
    virtual int32_t ReadU32() = 0;
    virtual int32_t ReadS16BE() = 0;
    virtual int32_t ReadU16BE() = 0;
    virtual int32_t ReadS32BE() = 0;
    virtual int32_t ReadU32BE() = 0;
    virtual int32_t Write(const void* src, int32_t count) = 0;
    virtual int32_t WriteU8(uint32_t v) = 0;
    virtual int32_t WriteU16(uint32_t v) = 0;
    virtual int32_t WriteU32(uint32_t v) = 0;
    virtual int32_t WriteU16BE(uint32_t v) = 0;
    virtual int32_t WriteU32BE(uint32_t v) = 0;
    virtual void Close() = 0;
};
