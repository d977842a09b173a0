#pragma once
// Palette images as the asset generator handles them: a grid of colour indices plus the colours they stand for.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvolo::assets {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// A pixel index of -1 is transparent (an icon's masked pixel, or a GIF's transparent colour).
inline constexpr int transparentPixel = -1;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // row by row from the top, width * height entries

    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

using Palette = std::vector<Rgb>;
using Bytes = std::vector<std::uint8_t>;

}  // namespace tarvolo::assets
