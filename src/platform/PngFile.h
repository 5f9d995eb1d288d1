// RGB565 images to and from PNG files (frame capture, golden images, asset previews).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// pitch is in bytes. Returns false (and logs the path) when the file cannot be written.
bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitch);

// Reads any PNG, converted to RGB565 rows without padding. False when it cannot be read.
bool ReadPngRgb565(const std::string& path, std::vector<uint16_t>& pixels, int& width, int& height);
