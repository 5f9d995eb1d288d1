/*
 * Encodes a pack entry either as a zlib stream or as raw LZMA1 behind a properties byte. Both
 * functions size the output generously, encode, then trim it to the length written; after a false
 * return the output must not be used.
 */
#include "databuild/PackCompress.h"

#include <lzma.h>
#include <zlib.h>

bool CompressZlib(const Bytes& in, Bytes& out)
{
    uLongf length = compressBound(uLong(in.size()));
    out.resize(length);
    if (compress2(out.data(), &length, in.data(), uLong(in.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    out.resize(length);
    return true;
}

bool CompressLzma(const Bytes& in, Bytes& out)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6))
        return false;
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    out.assign(1 + in.size() + in.size() / 2 + 4096, 0);
    out[0] = uint8_t((options.pb * 5 + options.lp) * 9 + options.lc);
    // Encoding starts behind the properties byte, and the encoder advances this position.
    size_t pos = 1;
    if (lzma_raw_buffer_encode(filters, nullptr, in.data(), in.size(), out.data(), &pos,
                               out.size()) != LZMA_OK)
        return false;
    out.resize(pos);
    return true;
}
