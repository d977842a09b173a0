#pragma once
// Encoders for the file formats the course's pictures and the desktop icon are stored in.

#include "image.h"

#include <vector>

namespace tarvolo::assets {

// One icon image as Windows stores it: BITMAPINFOHEADER with the height doubled, a 16-colour
// palette, the 4-bit colour rows and the 1-bit AND mask, both bottom-up. A transparent pixel
// gets mask bit 1 and colour index 0, so it is see-through, never inverting.
Bytes encodeIconImage(const IndexedImage& image, const Palette& palette16);

// An ICO file holding the given images in order, each encoded as by encodeIconImage.
Bytes encodeIco(const std::vector<IndexedImage>& images, const Palette& palette16);

// An uncompressed 8-bit Windows bitmap, rows bottom-up, with exactly the given palette
// (which also fills "colours used" and "colours important").
Bytes encodeBmp8(const IndexedImage& image, const Palette& palette);

// A GIF89a of a single interlaced image over the whole logical screen, with a global colour
// table of 2^n entries and a graphic control extension naming transparentIndex (no delay, no
// disposal). The image may not contain transparentPixel; it carries the index itself.
Bytes encodeGif(const IndexedImage& image, const Palette& palette, int transparentIndex);

// An 8-bit RGBA PNG; rgba holds width * height * 4 bytes. The image data uses stored
// (uncompressed) deflate blocks, which every PNG reader accepts.
Bytes encodePng(int width, int height, const Bytes& rgba);

}  // namespace tarvolo::assets
