// UTF-8 decoding for the data builder's text sources.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Decodes the character at byte i of s into cp; returns its length in bytes, or 0 when the
// sequence is malformed, overlong, truncated or beyond U+10FFFF.
size_t DecodeUtf8(const std::string& s, size_t i, uint32_t& cp);
