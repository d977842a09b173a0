/*
 * Turns palette images and RGBA pixels into complete ICO, BMP, GIF and PNG files held in memory.
 * The encoders append to a byte buffer from front to back and never return to patch it, so sizes
 * and offsets are worked out, or the parts encoded, before the header that states them. The small
 * put functions fix the byte order: little-endian for the Windows formats, GIF and the deflate
 * block lengths, big-endian for PNG fields and checksums. A palette of the wrong size or a pixel
 * index outside it ends in std::runtime_error. No state is kept between calls.
 */
#include "formats.h"

#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace tarvolo::assets {
namespace {

// Appends the low 16 bits, low byte first, so 0x1234 goes out as 34 12. Higher bits of v are
// dropped without an error.
void put16(Bytes& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void put32BigEndian(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

void putRgbQuads(Bytes& out, const Palette& palette)
{
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

void putInfoHeader(Bytes& out, int width, int height, int bitCount, std::uint32_t imageSize,
                   std::uint32_t coloursUsed)
{
    // The fields below add up to these 40 bytes, so none can be added or dropped on its own. A
    // positive height tells readers that the rows run bottom-up.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);         // planes
    put16(out, static_cast<unsigned>(bitCount));
    put32(out, 0);         // BI_RGB, uncompressed
    put32(out, imageSize);
    put32(out, 0);         // no resolution stored
    put32(out, 0);
    put32(out, coloursUsed);
    put32(out, coloursUsed);
}

// Rounds up to whole 32-bit units: 16 pixels at 1 bit give (16 + 31) / 32 * 4 = 4 bytes, of which
// 2 carry pixels.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;  // rows are padded to 32 bits
}

// transparentPixel is negative and fails here, so a caller that allows it has to replace it first,
// as encodeIconImage does.
void checkIndex(int index, std::size_t paletteSize)
{
    if (index < 0 || static_cast<std::size_t>(index) >= paletteSize)
        throw std::runtime_error("pixel index " + std::to_string(index) + " outside the palette");
}

}  // namespace

Bytes encodeIconImage(const IndexedImage& image, const Palette& palette16)
{
    if (palette16.size() != 16)
        throw std::runtime_error("an icon palette has 16 colours");
    const int colourRow = rowBytes(image.width, 4);
    const int maskRow = rowBytes(image.width, 1);
    const auto colourSize = static_cast<std::uint32_t>(colourRow * image.height);
    const auto maskSize = static_cast<std::uint32_t>(maskRow * image.height);

    Bytes out;
    // The doubled height counts colour rows and mask rows together, and 0 colours used means the
    // full 16 that 4 bits allow. A 32x32 image gives 16 * 32 + 4 * 32 = 640 bytes of rows.
    putInfoHeader(out, image.width, image.height * 2, 4, colourSize + maskSize, 0);
    putRgbQuads(out, palette16);
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(colourRow), 0);
        for (int x = 0; x < image.width; ++x) {
            int index = image.at(x, y);
            if (index == transparentPixel)
                index = 0;
            checkIndex(index, palette16.size());
            // Two pixels share a byte, the left one in the high half: indices 3 and 10 give 0x3A.
            // The row starts zeroed, so OR is enough and the padding stays 0.
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < image.width; ++x) {
            // The leftmost of eight pixels is the top bit, so x = 10 sets 0x20 in byte 1.
            if (image.at(x, y) == transparentPixel)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

Bytes encodeIco(const std::vector<IndexedImage>& images, const Palette& palette16)
{
    // The directory stands before the image data but states each image's length, so the images are
    // encoded first.
    std::vector<Bytes> encoded;
    for (const IndexedImage& image : images)
        encoded.push_back(encodeIconImage(image, palette16));

    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // type: icon
    put16(out, static_cast<unsigned>(images.size()));
    // Data starts after the 6-byte header and one 16-byte entry per image. For a 32x32 image of
    // 744 bytes followed by a 16x16 one, the offsets are 38 and 38 + 744 = 782.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // One byte holds a side of up to 255; 256 wraps to 0, which is how ICO writes 256.
        out.push_back(static_cast<std::uint8_t>(images[i].width));
        out.push_back(static_cast<std::uint8_t>(images[i].height));
        out.push_back(16);  // colours
        out.push_back(0);   // reserved
        put16(out, 1);      // planes
        put16(out, 4);      // bits per pixel
        put32(out, static_cast<std::uint32_t>(encoded[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(encoded[i].size());
    }
    for (const Bytes& e : encoded)
        out.insert(out.end(), e.begin(), e.end());
    return out;
}

Bytes encodeBmp8(const IndexedImage& image, const Palette& palette)
{
    if (palette.empty() || palette.size() > 256)
        throw std::runtime_error("an 8-bit bitmap has 1 to 256 colours");
    const int row = rowBytes(image.width, 8);
    // Two headers and four bytes per colour come before the pixels: 14 + 40 + 4 * 256 = 1078 for a
    // full palette.
    const auto pixelOffset = static_cast<std::uint32_t>(14 + 40 + 4 * palette.size());
    const auto imageSize = static_cast<std::uint32_t>(row * image.height);

    Bytes out;
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageSize);
    put32(out, 0);  // reserved
    put32(out, pixelOffset);
    putInfoHeader(out, image.width, image.height, 8, imageSize, static_cast<std::uint32_t>(palette.size()));
    putRgbQuads(out, palette);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            checkIndex(image.at(x, y), palette.size());
            out.push_back(static_cast<std::uint8_t>(image.at(x, y)));
        }
        // Fills the row up to the length used in imageSize: a width of 5 takes 8 bytes, so 3 zeros
        // follow.
        out.insert(out.end(), static_cast<std::size_t>(row - image.width), 0);
    }
    return out;
}

namespace {

// Variable-length LZW codes packed least significant bit first, as GIF wants them.
class BitPacker {
public:
    // Adds the code above the bits still waiting, then writes out whole bytes. Putting 4, 6 and 5
    // at 3 bits each makes 0x174 in 9 bits: 0x74 goes out and one bit, 1, waits. The code must fit
    // in the given bits, or it would spill into the next one.
    void put(unsigned code, int bits)
    {
        m_acc |= static_cast<std::uint32_t>(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(m_acc & 0xFF));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    // Writes the last partial byte with zeros in its unused high bits, then hands the buffer over
    // by move.
    Bytes finish()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<std::uint8_t>(m_acc & 0xFF));
        m_acc = 0;
        m_count = 0;
        return std::move(m_bytes);
    }

private:
    Bytes m_bytes;
    // Fewer than 8 bits wait here between calls, so adding a 12-bit code needs at most 19 of the
    // 32.
    std::uint32_t m_acc = 0;
    int m_count = 0;
};

// prefix is the code of the longest run matched so far. While the table knows prefix plus the next
// index, the run grows and nothing is written; otherwise the code goes out, the longer run is
// stored under the next free code, and a new run starts at that index. With minCodeSize 2, the
// input 1, 1, 1 gives clear 4, then 1, 6 and end 5. indices must not be empty, and its values must
// lie below clearCode.
Bytes lzwEncode(const std::vector<int>& indices, int minCodeSize)
{
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    constexpr unsigned maxCode = 4095;

    BitPacker packer;
    std::map<std::pair<unsigned, int>, unsigned> table;  // (prefix code, next index) -> code
    unsigned nextCode = endCode + 1;
    int codeSize = minCodeSize + 1;
    packer.put(clearCode, codeSize);

    unsigned prefix = static_cast<unsigned>(indices.front());
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        const auto found = table.find({prefix, k});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        packer.put(prefix, codeSize);
        if (nextCode <= maxCode) {
            // The width test uses the code just stored: at 3 bits, storing 7 changes nothing,
            // while storing 8 widens the following codes to 4 bits.
            table[{prefix, k}] = nextCode;
            // The decoder widens its codes once the table reaches the next power of two.
            if (nextCode == (1u << codeSize) && codeSize < 12)
                ++codeSize;
            ++nextCode;
        } else {
            // Codes stop at 12 bits, so the table is full after 4095. The clear code goes out at
            // the current width, and only then do table and width return to their starting state,
            // as they do in the decoder once it reads the code.
            packer.put(clearCode, codeSize);
            table.clear();
            nextCode = endCode + 1;
            codeSize = minCodeSize + 1;
        }
        prefix = static_cast<unsigned>(k);
    }
    packer.put(prefix, codeSize);
    packer.put(endCode, codeSize);
    return packer.finish();
}

}  // namespace

Bytes encodeGif(const IndexedImage& image, const Palette& palette, int transparentIndex)
{
    // Finds the smallest power of two, from 2 up, that holds the palette; anything but an exact
    // match is refused. The header stores tableBits - 1, so 16 colours are written as 3.
    int tableBits = 1;
    while ((1u << tableBits) < palette.size())
        ++tableBits;
    if ((1u << tableBits) != palette.size() || tableBits > 8)
        throw std::runtime_error("a GIF colour table has 2, 4, ... 256 entries");
    checkIndex(transparentIndex, palette.size());

    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, static_cast<unsigned>(image.width));
    put16(out, static_cast<unsigned>(image.height));
    // Global colour table present, 8 bits per primary, not sorted, its size.
    out.push_back(static_cast<std::uint8_t>(0x80 | 0x70 | (tableBits - 1)));
    out.push_back(static_cast<std::uint8_t>(transparentIndex));  // background colour
    out.push_back(0);                                            // no aspect ratio
    for (const Rgb& c : palette) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }

    // Graphic control extension: no disposal, no user input, transparent colour given, no delay.
    out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00});
    out.push_back(static_cast<std::uint8_t>(transparentIndex));
    out.push_back(0);

    // Image descriptor at 0,0 over the whole screen, no local colour table, interlaced.
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<unsigned>(image.width));
    put16(out, static_cast<unsigned>(image.height));
    out.push_back(0x40);

    // Interlaced row order: every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    std::vector<int> ordered;
    ordered.reserve(image.pixels.size());
    // The pairs are first row and step. Ten rows go out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9, which has
    // to agree with the interlace flag 0x40 in the descriptor.
    constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [start, step] : passes) {
        for (int y = start; y < image.height; y += step) {
            for (int x = 0; x < image.width; ++x) {
                checkIndex(image.at(x, y), palette.size());
                ordered.push_back(image.at(x, y));
            }
        }
    }

    // GIF asks for at least 2 here even with two colours, since a 1-bit start would leave no room
    // for the clear and end codes at the first width.
    const int minCodeSize = tableBits < 2 ? 2 : tableBits;
    out.push_back(static_cast<std::uint8_t>(minCodeSize));
    const Bytes data = lzwEncode(ordered, minCodeSize);
    // Image data travels in blocks of at most 255 bytes, each behind its length: 600 bytes become
    // 255, 255 and 90. A length of 0 is the end mark written afterwards.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    out.push_back(0);     // end of image data
    out.push_back(0x3B);  // trailer
    return out;
}

namespace {

// Bitwise CRC-32 over the bytes from the given position to the end. The subtraction in the inner
// loop yields all ones when the low bit is set and 0 otherwise, so the polynomial is applied
// without a branch.
std::uint32_t crc32(const Bytes& data, std::size_t from)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the body alone, while the CRC covers type and body, hence crcFrom is taken
// after the length is written. type must have at least four characters.
void putChunk(Bytes& out, const char* type, const Bytes& body)
{
    put32BigEndian(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t crcFrom = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32BigEndian(out, crc32(out, crcFrom));
}

}  // namespace

Bytes encodePng(int width, int height, const Bytes& rgba)
{
    if (rgba.size() != static_cast<std::size_t>(width * height * 4))
        throw std::runtime_error("PNG pixel data has the wrong size");

    Bytes raw;  // each row behind a filter byte 0 (none)
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y * width * 4);
        raw.insert(raw.end(), row, row + width * 4);
    }

    Bytes zlib{0x78, 0x01};  // deflate, 32K window, no dictionary
    for (std::size_t at = 0;;) {
        // A stored block holds at most 65535 bytes. A 128x128 image has 128 * 513 = 65664 raw
        // bytes and takes two blocks, of 65535 and 129.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        zlib.push_back(last ? 1 : 0);  // stored block
        put16(zlib, static_cast<unsigned>(n));
        // A stored block repeats its length with all bits inverted, and readers reject the block
        // if the two disagree.
        put16(zlib, static_cast<unsigned>(~n & 0xFFFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (last)
            break;
    }
    // Adler-32 of the uncompressed data, filter bytes included, as zlib requires at its end. Both
    // sums stay below 65521, so b fits in the upper 16 bits.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32BigEndian(zlib, (b << 16) | a);

    Bytes header;
    put32BigEndian(header, static_cast<std::uint32_t>(width));
    put32BigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, not interlaced

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", zlib);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace tarvolo::assets
