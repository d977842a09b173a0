#include "sky.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tarvolo::assets {
namespace {

constexpr int width = 640;
constexpr int height = 480;
constexpr int paletteSize = 65;

// Fixed point: 1.0 is one << 16.
using Fixed = std::int64_t;
constexpr Fixed one = 1 << 16;

constexpr Fixed fromPercent(int percent) { return one * percent / 100; }

Fixed clamp01(Fixed v) { return std::clamp<Fixed>(v, 0, one); }

// 3t^2 - 2t^3 on [0, 1]
Fixed smooth(Fixed t)
{
    t = clamp01(t);
    return t * t / one * (3 * one - 2 * t) / one;
}

Fixed smoothstep(Fixed edge0, Fixed edge1, Fixed v)
{
    return smooth((v - edge0) * one / (edge1 - edge0));
}

std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u;
    h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
    h ^= seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x85EBCA6Bu;
    h ^= h >> 16;
    return h;
}

// Smoothly interpolated random values on a grid of cellX by cellY pixels; 0 to one.
Fixed valueNoise(int x, int y, int cellX, int cellY, std::uint32_t seed)
{
    const int gx = x / cellX;
    const int gy = y / cellY;
    const Fixed fx = smooth(Fixed{x % cellX} * one / cellX);
    const Fixed fy = smooth(Fixed{y % cellY} * one / cellY);
    auto corner = [&](int dx, int dy) { return Fixed{hash(gx + dx, gy + dy, seed) & 0xFFFF}; };
    const Fixed top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx / one;
    const Fixed bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx / one;
    return top + (bottom - top) * fy / one;
}

// Several octaves of value noise, wide cells first; 0 to one.
Fixed turbulence(int x, int y, std::uint32_t seed)
{
    struct Octave { int cellX, cellY, weight; };
    constexpr std::array<Octave, 5> octaves{{{96, 64, 16}, {48, 32, 8}, {24, 16, 4}, {12, 8, 2}, {6, 4, 1}}};
    Fixed sum = 0;
    int total = 0;
    for (std::size_t i = 0; i < octaves.size(); ++i) {
        const Octave& o = octaves[i];
        sum += valueNoise(x, y, o.cellX, o.cellY, seed + static_cast<std::uint32_t>(i)) * o.weight;
        total += o.weight;
    }
    return sum / total;
}

// One rounded lump of a cloud.
struct Puff { int cx, cy, rx, ry; std::size_t cloud; };

// A cloud: a flat-bottomed row of puffs, tallest in the middle, of sizes drawn from the seed.
struct Cloud { int cx, cy, width, height; std::uint32_t seed; };

// The clouds. Most lie in the top-left 600 x 350, the part that the windows show; the smallest
// windows show only the top-left 400 x 130 or so.
constexpr std::array clouds{
    Cloud{96, 60, 200, 52, 1},   Cloud{446, 48, 170, 44, 2},  Cloud{262, 190, 230, 56, 3},
    Cloud{566, 236, 160, 46, 4}, Cloud{72, 318, 170, 46, 5},  Cloud{410, 352, 190, 44, 6},
    Cloud{230, 452, 210, 50, 7}, Cloud{596, 452, 150, 44, 8}, Cloud{604, 120, 110, 30, 9},
};

std::vector<Puff> makePuffs()
{
    std::vector<Puff> puffs;
    for (std::size_t n = 0; n < clouds.size(); ++n) {
        const Cloud& c = clouds[n];
        const int count = std::max(3, c.width / 26);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t h = hash(i, 0, c.seed);
            // Height follows an arch across the cloud, with a random part on top.
            const int across = (2 * i + 1) * 1000 / count - 1000;  // -1000 .. 1000
            const int arch = 1000 - across * across / 1000;          // 0 .. 1000
            const int ry = c.height * (300 + arch * 50 / 100 + static_cast<int>(h % 250)) / 1000;
            const int rx = ry * 6 / 5 + static_cast<int>((h >> 8) % 7);
            const int cx = c.cx + across * c.width / 2000 + static_cast<int>((h >> 16) % 11) - 5;
            puffs.push_back({cx, c.cy - ry / 2, rx, ry, n});
        }
        // A long, low puff along the bottom.
        puffs.push_back({c.cx, c.cy, c.width * 55 / 100, c.height * 22 / 100, n});
    }
    return puffs;
}

struct Depth {
    Fixed depth = 0;               // one at a puff's centre, 0 on and beyond every rim
    const Cloud* cloud = nullptr;  // the cloud of the deepest puff
};

// How deep inside the puffs a pixel lies, and in which cloud.
Depth puffDepth(const std::vector<Puff>& puffs, int x, int y)
{
    Depth deepest;
    for (const Puff& p : puffs) {
        const Fixed dx = x - p.cx;
        const Fixed dy = y - p.cy;
        if (dx > p.rx || -dx > p.rx || dy > p.ry || -dy > p.ry)
            continue;
        const Fixed q = dx * dx * one / (Fixed{p.rx} * p.rx) + dy * dy * one / (Fixed{p.ry} * p.ry);
        if (one - q > deepest.depth)
            deepest = {one - q, &clouds[p.cloud]};
    }
    return deepest;
}

// A 4x4 ordered dither, so that the 65 shades blend into each other without bands.
constexpr std::array<std::array<int, 4>, 4> bayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

}  // namespace

Sky makeSky()
{
    Sky sky;
    constexpr Rgb blue{0x73, 0xAD, 0xD6};
    constexpr Rgb white{0xFF, 0xFF, 0xFF};
    for (int i = 0; i < paletteSize; ++i) {
        auto mix = [i](int a, int b) {
            return static_cast<std::uint8_t>((a * (paletteSize - 1 - i) + b * i + (paletteSize - 1) / 2)
                                             / (paletteSize - 1));
        };
        sky.palette.push_back({mix(blue.r, white.r), mix(blue.g, white.g), mix(blue.b, white.b)});
    }

    const std::vector<Puff> puffs = makePuffs();
    sky.image = {width, height, {}};
    sky.image.pixels.reserve(width * height);
    for (int y = 0; y < height; ++y) {
        // The open sky lightens from the top towards the horizon.
        const Fixed base = fromPercent(3) + fromPercent(36) * y / (height - 1);
        for (int x = 0; x < width; ++x) {
            const auto [depth, cloud] = puffDepth(puffs, x, y);
            // Noise frays the rims of the puffs into soft, uneven edges and leaves faint wisps
            // in the open sky.
            const Fixed fray = turbulence(x, y, 11) - one / 2;
            const Fixed cover = smoothstep(fromPercent(2), fromPercent(80), depth + fray * 3 / 2);
            // Inside, a little texture and a bluish underside keep the clouds from looking flat.
            const Fixed texture = fromPercent(76) + turbulence(x + 1000, y, 23) * 24 / 100;
            Fixed underside = one;
            if (cloud != nullptr) {
                const Fixed lower = smoothstep(Fixed{cloud->cy - cloud->height / 2} * one,
                                               Fixed{cloud->cy + cloud->height / 4} * one, Fixed{y} * one);
                underside -= lower * 28 / 100;
            }
            const Fixed brightness = texture * underside / one;
            const Fixed whiteness = base + (brightness - base) * cover / one;

            const Fixed level = clamp01(whiteness) * (paletteSize - 1) + bayer[y % 4][x % 4] * one / 16;
            sky.image.pixels.push_back(static_cast<int>(std::min<Fixed>(level / one, paletteSize - 1)));
        }
    }
    return sky;
}

}  // namespace tarvolo::assets
