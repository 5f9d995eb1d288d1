/*
 * Converts between RGB565 frames and 8-bit RGB PNG files through libpng's simplified interface.
 * Both directions go through a tightly packed buffer of three bytes a pixel, and both report
 * failure on stderr and return false.
 */
#include "platform/PngFile.h"

#include <cstdio>
#include <cstring>
#include <png.h>

bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height,
                    int pitch)
{
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
    {
        // The pitch is in bytes and may exceed width x 2, so rows are stepped through a byte
        // pointer.
        const uint16_t* row = reinterpret_cast<const uint16_t*>(
            reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitch);
        for (int x = 0; x < width; ++x)
        {
            const uint16_t c = row[x];
            uint8_t* out = &rgb[(size_t(y) * width + x) * 3];
            // Scaling by 255 / 31 maps 31 to a full 255; 16 becomes 4080 / 31 = 131, rounded down.
            out[0] = uint8_t(((c >> 11) & 31) * 255 / 31);
            out[1] = uint8_t(((c >> 5) & 63) * 255 / 63);
            out[2] = uint8_t((c & 31) * 255 / 31);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr))
    {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

bool ReadPngRgb565(const std::string& path, std::vector<uint16_t>& pixels, int& width, int& height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
    {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), image.message);
        return false;
    }
    // The format is set before the buffer is sized, because PNG_IMAGE_SIZE depends on it; libpng
    // converts other PNG types to it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    {
        std::fprintf(stderr, "cannot decode %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    // The outputs are written only after decoding succeeds, so a failed read leaves them as they
    // were.
    width = int(image.width);
    height = int(image.height);
    pixels.resize(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        const uint8_t* in = &rgb[i * 3];
        // Adding 127 rounds to the nearest step, which undoes the rounding down in WritePngRgb565:
        // 131 x 31 + 127 = 4188, and 4188 / 255 gives 16 again, where plain division would give
        // 15.
        pixels[i] = uint16_t(((in[0] * 31 + 127) / 255) << 11 | ((in[1] * 63 + 127) / 255) << 5 |
                             ((in[2] * 31 + 127) / 255));
    }
    return true;
}
