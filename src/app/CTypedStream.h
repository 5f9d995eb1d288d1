// The typed reads and writes of a concrete stream, built on two calls of Derived:
// ReadTyped(b, width) fills b with width bytes (zeroed when fewer were left) and
// Write(b, width) stores them. Numbers are little-endian unless the name ends in BE.
#pragma once
#include "app/ByteOrder.h"
#include "app/CStream.h"

template <class Derived> class CTypedStream : public CStream
{
public:
    int32_t ReadS8() override { return int8_t(ReadAs<1>(LoadU8)); }
    int32_t ReadU8() override { return int32_t(ReadAs<1>(LoadU8)); }
    int32_t ReadS16() override { return int16_t(ReadAs<2>(LoadU16LE)); }
    int32_t ReadU16() override { return int32_t(ReadAs<2>(LoadU16LE)); }
    int32_t ReadS32() override { return int32_t(ReadAs<4>(LoadU32LE)); }
    int32_t ReadU32() override { return int32_t(ReadAs<4>(LoadU32LE)); }
    int32_t ReadS16BE() override { return int16_t(ReadAs<2>(LoadU16BE)); }
    int32_t ReadU16BE() override { return int32_t(ReadAs<2>(LoadU16BE)); }
    int32_t ReadS32BE() override { return int32_t(ReadAs<4>(LoadU32BE)); }
    int32_t ReadU32BE() override { return int32_t(ReadAs<4>(LoadU32BE)); }
    int32_t WriteU8(uint32_t v) override { return WriteAs<1>(StoreU8, v); }
    int32_t WriteU16(uint32_t v) override { return WriteAs<2>(StoreU16LE, v); }
    int32_t WriteU32(uint32_t v) override { return WriteAs<4>(StoreU32LE, v); }
    int32_t WriteU16BE(uint32_t v) override { return WriteAs<2>(StoreU16BE, v); }
    int32_t WriteU32BE(uint32_t v) override { return WriteAs<4>(StoreU32BE, v); }

private:
    static uint32_t LoadU8(const uint8_t* p) { return p[0]; }
    static void StoreU8(uint8_t* p, uint32_t v) { p[0] = uint8_t(v); }

    template <int32_t Width> uint32_t ReadAs(uint32_t (*load)(const uint8_t*))
    {
        uint8_t b[Width];
        static_cast<Derived*>(this)->ReadTyped(b, Width);
        return load(b);
    }

    template <int32_t Width> int32_t WriteAs(void (*store)(uint8_t*, uint32_t), uint32_t v)
    {
        uint8_t b[Width];
        store(b, v);
        return static_cast<Derived*>(this)->Derived::Write(b, Width);
    }
};
