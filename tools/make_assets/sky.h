#pragma once
// The window background: a light blue sky with soft white clouds, computed rather than drawn.

#include "image.h"

namespace tarvolo::assets {

struct Sky {
    IndexedImage image;  // 640 x 480, indices into palette
    Palette palette;     // 65 colours, mid sky blue (73ADD6) to white
};

// Integer arithmetic only, so every compiler and machine writes the same bytes.
Sky makeSky();

}  // namespace tarvolo::assets
