// Reading the front end's pictures by name (the pack first, then the data folder).
#pragma once
#include <memory>

class CPalettedImage;

// A paletted picture, with the colour key 0xF81F when bKeyed; a missing or bad file gives
// an empty picture (logged by the reader).
std::unique_ptr<CPalettedImage> LoadPalettedPicture(const char* szName, bool bKeyed);
