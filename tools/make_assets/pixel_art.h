#pragma once
// Reading the text files that hold the hand-drawn pictures.
//
// A file is a sequence of lines; blank lines and lines starting with '#' are ignored.
//   palette                 starts a list of colours, one a line: "<index> <RRGGBB> <letter> <name...>"
//   transparent <index>     names the palette index that is see-through (GIF only)
//   image <W>x<H>           is followed by H rows of W letters, one letter a pixel
// A letter is any printable character other than '#' and space.

#include "image.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvolo::assets {

struct Legend {
    Palette colours;               // by index
    std::map<char, int> indexOf;   // letter -> palette index
};

struct ArtFile {
    std::filesystem::path path;
    std::optional<Legend> legend;
    std::optional<int> transparentIndex;
    struct Grid {
        int width = 0;
        int height = 0;
        int line = 0;  // line number of the "image" header, for messages
        std::vector<std::string> rows;
    };
    std::vector<Grid> grids;
};

// Throws std::runtime_error naming the file and line on any malformed input.
ArtFile readArtFile(const std::filesystem::path& path);

// Turns a grid into palette indices through the legend. With maskChar set, that letter becomes
// transparentPixel (and must not be in the legend); any letter the legend does not know is an error.
IndexedImage toIndexed(const ArtFile& file, const ArtFile::Grid& grid, const Legend& legend,
                       std::optional<char> maskChar);

}  // namespace tarvolo::assets
