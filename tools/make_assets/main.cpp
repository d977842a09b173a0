// tarvolo_make_assets: writes every picture file of the course from its text source.
//
//   tarvolo_make_assets <art-dir> <output-root>
//
// <art-dir> holds palette16.txt and one <Name>.txt grid file per icon and GIF (assets/src in the
// source tree). Under <output-root> it writes, creating folders as needed:
//   assets/<Name>.ico, assets/SkyBackground.bmp, assets/NoBugsIcon.gif   the course's pictures
//   data/icons/hicolor/<N>x<N>/apps/org.tarvolo.Tarvolo.png               the desktop icon
//   platform/windows/app_icon_images.rc                                  the program file's icon images
// Run it with the source tree as <output-root> after changing a source; the build's tests check
// that the committed files are exactly what it writes.

#include "formats.h"
#include "pixel_art.h"
#include "sky.h"

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using namespace tarvolo::assets;

namespace {

constexpr std::array<std::string_view, 22> iconNames{
    "HandCursor",     "StackedWindowsIcon", "InfoCircleIcon",      "RightArrowIcon",       "SmileyIcon",
    "UpArrowIcon",    "ExclamationIcon",    "QuestionBubbleIcon",  "InfoBubbleIcon",       "OutlineArrowIcon",
    "WindowIcon",     "PencilIcon",         "PointingHandIcon",    "TickIcon",             "LeftArrowIcon",
    "IslandPicture",  "PurpleLeftArrowIcon", "PurpleRightArrowIcon", "DiscIcon",           "PagesIcon",
    "PenIcon",        "UmbrellaIcon",
};

constexpr std::string_view appIconName = "StackedWindowsIcon";
constexpr std::string_view desktopIconId = "org.tarvolo.Tarvolo";
constexpr char iconMask = '.';   // the letter of a masked, see-through icon pixel
constexpr int appIconFirstId = 30001;  // resource ids of the program file's 32x32 and 16x16 icon images

void writeFile(const fs::path& path, const void* data, std::size_t size)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const fs::path& path, const Bytes& bytes) { writeFile(path, bytes.data(), bytes.size()); }
void writeFile(const fs::path& path, const std::string& text) { writeFile(path, text.data(), text.size()); }

// The two images of an icon: 32x32 first, then 16x16.
std::vector<IndexedImage> readIcon(const fs::path& artDir, std::string_view name, const Legend& palette16)
{
    const ArtFile art = readArtFile(artDir / (std::string(name) + ".txt"));
    if (art.legend || art.transparentIndex)
        throw std::runtime_error(art.path.string() + ": icons use the shared palette and the mask");
    if (art.grids.size() != 2 || art.grids[0].width != 32 || art.grids[0].height != 32
        || art.grids[1].width != 16 || art.grids[1].height != 16)
        throw std::runtime_error(art.path.string() + ": expected a 32x32 image, then a 16x16 one");
    return {toIndexed(art, art.grids[0], palette16, iconMask), toIndexed(art, art.grids[1], palette16, iconMask)};
}

Bytes toRgba(const IndexedImage& image, const Palette& palette, int scale)
{
    Bytes rgba;
    for (int y = 0; y < image.height * scale; ++y) {
        for (int x = 0; x < image.width * scale; ++x) {
            const int index = image.at(x / scale, y / scale);
            const Rgb c = index == transparentPixel ? Rgb{} : palette[static_cast<std::size_t>(index)];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(index == transparentPixel ? 0 : 255)});
        }
    }
    return rgba;
}

// Resource script lines declaring one icon image (resource type 3) as raw 16-bit words.
std::string rcIconImage(int id, const IndexedImage& image, const Bytes& bytes)
{
    std::ostringstream rc;
    rc << "// " << image.width << "x" << image.height << ", 16 colours, " << bytes.size() << " bytes\n";
    rc << id << " 3\nBEGIN\n";
    constexpr std::size_t wordsPerLine = 12;
    const std::size_t words = (bytes.size() + 1) / 2;
    for (std::size_t w = 0; w < words; ++w) {
        const unsigned lo = bytes[2 * w];
        const unsigned hi = 2 * w + 1 < bytes.size() ? bytes[2 * w + 1] : 0;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%04X", lo | hi << 8);
        rc << (w % wordsPerLine == 0 ? "    " : " ") << hex;
        const bool last = w + 1 == words;
        rc << (last ? "" : ",") << (last || w % wordsPerLine == wordsPerLine - 1 ? "\n" : "");
    }
    rc << "END\n";
    return rc.str();
}

void run(const fs::path& artDir, const fs::path& outRoot)
{
    const ArtFile paletteFile = readArtFile(artDir / "palette16.txt");
    if (!paletteFile.legend || paletteFile.legend->colours.size() != 16 || !paletteFile.grids.empty()
        || paletteFile.legend->indexOf.count(iconMask) != 0)
        throw std::runtime_error(paletteFile.path.string() + ": expected a palette of 16 colours without '"
                                 + std::string(1, iconMask) + "', and nothing else");
    const Legend& palette16 = *paletteFile.legend;

    for (const std::string_view name : iconNames) {
        const auto images = readIcon(artDir, name, palette16);
        writeFile(outRoot / "assets" / (std::string(name) + ".ico"), encodeIco(images, palette16.colours));
    }

    const Sky sky = makeSky();
    writeFile(outRoot / "assets" / "SkyBackground.bmp", encodeBmp8(sky.image, sky.palette));

    const ArtFile bug = readArtFile(artDir / "NoBugsIcon.txt");
    if (!bug.legend || !bug.transparentIndex || bug.grids.size() != 1)
        throw std::runtime_error(bug.path.string() + ": expected a palette, a transparent index and one image");
    writeFile(outRoot / "assets" / "NoBugsIcon.gif",
              encodeGif(toIndexed(bug, bug.grids[0], *bug.legend, std::nullopt), bug.legend->colours,
                        *bug.transparentIndex));

    // The desktop icon: both drawn sizes as they are, and the 32x32 doubled and quadrupled.
    const auto appIcon = readIcon(artDir, appIconName, palette16);
    struct DesktopSize { const IndexedImage& image; int scale; };
    for (const DesktopSize& s : {DesktopSize{appIcon[1], 1}, DesktopSize{appIcon[0], 1}, DesktopSize{appIcon[0], 2},
                                 DesktopSize{appIcon[0], 4}}) {
        const int size = s.image.width * s.scale;
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        writeFile(outRoot / "data" / "icons" / "hicolor" / dir / "apps" / (std::string(desktopIconId) + ".png"),
                  encodePng(size, size, toRgba(s.image, palette16.colours, s.scale)));
    }

    std::string rc = "// Written by tarvolo_make_assets from assets/src/" + std::string(appIconName)
                     + ".txt: the two images of the\n// application icon, which tarvolo.rc groups as icon 1.\n\n";
    for (std::size_t i = 0; i < appIcon.size(); ++i) {
        if (i != 0)
            rc += "\n";
        rc += rcIconImage(appIconFirstId + static_cast<int>(i), appIcon[i],
                          encodeIconImage(appIcon[i], palette16.colours));
    }
    writeFile(outRoot / "platform" / "windows" / "app_icon_images.rc", rc);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <art-dir> <output-root>\n", argv[0]);
        return 2;
    }
    try {
        run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvolo_make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
