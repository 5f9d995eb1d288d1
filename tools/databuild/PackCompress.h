// Entry encoders of the pack writer.
#pragma once
#include "databuild/DataSet.h"

// A zlib stream (header, deflate data, Adler-32) at the best compression level.
bool CompressZlib(const Bytes& in, Bytes& out);
// One LZMA properties byte (lc 3, lp 0, pb 2: 93), then a raw LZMA1 stream.
bool CompressLzma(const Bytes& in, Bytes& out);
