#pragma once
// The course's pictures, each read once from the compiled-in resources and shared by every
// window that names it.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <array>
#include <optional>

#include "shell/pictures.h"

namespace tarvolo::qt {

class PictureStore {
public:
    // The picture at its own size: the bitmap (as far as showAtMost allows), an icon's 32x32
    // image, the GIF's one image.
    const QPixmap& pixmap(Picture p) { return load(p).pixmap; }
    // Keeps only the top-left part of the given size of the picture: a background that no window
    // showing it can show beyond (it is drawn from the client area's top-left corner).
    void showAtMost(Picture p, QSize area);
    // All the picture's images (an icon's 32x32 and 16x16), for title bars.
    const QIcon& icon(Picture p) { return load(p).icon; }
    // The push buttons' pointer: HandCursor's 32x32 image, hot spot at the stick's tip (top left).
    const QCursor& handCursor();
    // How many picture files have been read so far.
    int filesRead() const { return m_filesRead; }

private:
    struct Loaded {
        QPixmap pixmap;
        QIcon icon;
    };
    const Loaded& load(Picture p);

    std::array<std::optional<Loaded>, pictureCount + 1> m_loaded;
    std::array<QSize, pictureCount + 1> m_shownArea;  // invalid: the whole picture
    std::optional<QCursor> m_hand;
    int m_filesRead = 0;
};

QString resourcePath(Picture p);

}  // namespace tarvolo::qt
