#pragma once

#include <cstdint>
#include <span>

namespace orvenna {

// One of the window's pictures as Qt draws it: premultiplied ARGB, a 32-bit word a pixel,
// line after line. The pixels are decoded from the PNG files when the program is built.
struct PicturePixels {
    const char* name;
    int width;
    int height;
    const std::uint32_t* argb;
};

// Every picture the window shows: glyphs, the about panel's pictures and the window's icon.
std::span<const PicturePixels> WindowPictures();

} // namespace orvenna
