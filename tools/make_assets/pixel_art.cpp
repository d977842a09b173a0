/*
 * Reads palette images written as text and turns their letter grids into colour indices.
 * readArtFile goes through the file line by line and keeps a current section, which decides
 * whether a line is a pixel row, a palette entry or a keyword. It checks the layout but not the
 * letters in the rows; toIndexed looks those up later in a legend the caller picks, so a grid can
 * use the palette of another file.
 */
#include "pixel_art.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvolo::assets {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int line, const std::string& what)
{
    throw std::runtime_error(path.string() + ":" + std::to_string(line) + ": " + what);
}

// Taking off the carriage return as well gives rows the same width whether the file has Windows or
// Unix line ends.
std::string trimRight(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.pop_back();
    return s;
}

bool isIgnored(const std::string& line)
{
    return line.empty() || line.front() == '#';
}

int parseHexByte(const std::string& hex, std::size_t at)
{
    return std::stoi(hex.substr(at, 2), nullptr, 16);
}

}  // namespace

ArtFile readArtFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());

    ArtFile file;
    file.path = path;
    enum class Section { None, Palette, Image } section = Section::None;
    // Points into file.grids, where push_back may move the elements, so it is set again after each
    // new image.
    ArtFile::Grid* grid = nullptr;

    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trimRight(raw);

        // Rows are handled before keywords, so a row that happens to spell a keyword is still
        // taken as pixels. Blank lines and comments between rows do not count towards the height.
        if (section == Section::Image) {
            if (isIgnored(line))
                continue;
            if (static_cast<int>(line.size()) != grid->width)
                fail(path, lineNo, "row has " + std::to_string(line.size()) + " pixels, expected "
                                       + std::to_string(grid->width));
            grid->rows.push_back(line);
            // The last row closes the image, and the next line that is not ignored must start with
            // a keyword.
            if (static_cast<int>(grid->rows.size()) == grid->height)
                section = Section::None;
            continue;
        }
        if (isIgnored(line))
            continue;

        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "palette") {
            if (file.legend)
                fail(path, lineNo, "second palette");
            file.legend.emplace();
            section = Section::Palette;
        } else if (keyword == "transparent") {
            int index = -1;
            // Only the sign is checked, as the palette may follow later in the file; encodeGif
            // checks the index against the palette size.
            if (!(words >> index) || index < 0)
                fail(path, lineNo, "expected: transparent <index>");
            file.transparentIndex = index;
            // This also ends the palette section, so further entries after it are refused.
            section = Section::None;
        } else if (keyword == "image") {
            std::string size;
            words >> size;
            const auto x = size.find('x');
            if (x == std::string::npos)
                fail(path, lineNo, "expected: image <W>x<H>");
            // A size of 32x16 splits at the x into 32 and 16. The line number is stored for
            // toIndexed, which names it in its errors.
            file.grids.push_back({std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)), lineNo, {}});
            grid = &file.grids.back();
            if (grid->width <= 0 || grid->height <= 0)
                fail(path, lineNo, "empty image");
            section = Section::Image;
        } else if (section == Section::Palette) {
            int index = std::stoi(keyword);
            std::string hex;
            std::string letter;
            // Text after the letter, such as the colour's name, is not read.
            if (!(words >> hex >> letter) || hex.size() != 6 || letter.size() != 1)
                fail(path, lineNo, "expected: <index> <RRGGBB> <letter> <name>");
            const char c = letter.front();
            // A row starting with this letter would be skipped as a comment.
            if (c == '#')
                fail(path, lineNo, "'#' cannot be a letter");
            Legend& legend = *file.legend;
            // The written index has to equal the number of entries so far, which keeps it the same
            // as the position in colours.
            if (index != static_cast<int>(legend.colours.size()))
                fail(path, lineNo, "palette entries must be listed in index order");
            if (legend.indexOf.count(c) != 0)
                fail(path, lineNo, std::string("letter '") + c + "' used twice");
            legend.colours.push_back({static_cast<std::uint8_t>(parseHexByte(hex, 0)),
                                      static_cast<std::uint8_t>(parseHexByte(hex, 2)),
                                      static_cast<std::uint8_t>(parseHexByte(hex, 4))});
            legend.indexOf[c] = index;
        } else {
            fail(path, lineNo, "unexpected line: " + line);
        }
    }
    // The section is still open only when the file ran out before the image had all its rows.
    if (section == Section::Image)
        fail(path, lineNo, "image ends early");
    return file;
}

// Relies on readArtFile having checked the grid, so the result holds width * height entries.
// Without a maskChar every letter must be in the legend, and no transparentPixel is produced.
IndexedImage toIndexed(const ArtFile& file, const ArtFile::Grid& grid, const Legend& legend,
                       std::optional<char> maskChar)
{
    IndexedImage image{grid.width, grid.height, {}};
    image.pixels.reserve(static_cast<std::size_t>(grid.width * grid.height));
    for (int y = 0; y < grid.height; ++y) {
        for (const char c : grid.rows[static_cast<std::size_t>(y)]) {
            // The mask letter is tested before the legend and would win over an entry with the
            // same letter.
            if (maskChar && c == *maskChar) {
                image.pixels.push_back(transparentPixel);
                continue;
            }
            const auto it = legend.indexOf.find(c);
            // Rows do not keep their own line numbers, so the message gives the image's keyword
            // line and the row counted from 1.
            if (it == legend.indexOf.end())
                fail(file.path, grid.line,
                     "row " + std::to_string(y + 1) + ": unknown letter '" + std::string(1, c) + "'");
            image.pixels.push_back(it->second);
        }
    }
    return image;
}

}  // namespace tarvolo::assets
