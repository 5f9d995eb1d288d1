// File helpers of the texture users: existence tests and the kit colour tables.
#pragma once
#include <cstdint>

// True when a stream with data can be made for the path.
bool FileExists(const char* szPath);
// Copies the first palette (256 RGB565 entries) of a paletted ".gtx" to pDestination + 4
// bytes; a missing or bad file is logged and leaves the destination unchanged.
bool LoadGtxPalette(void* pDestination, const char* szPath);
// Writes the 11 colours 0xAARRGGBB as RGB565 from pDestination + 4 bytes on.
void ConvertColours(void* pDestination, const uint32_t* pColours);
