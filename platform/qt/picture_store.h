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
    // image, the GIF's one image. It is drawn at a whole number of screen pixels to each of its
    // pixels (pictureRatio).
    const QPixmap& pixmap(Picture p) { return load(p).pixmap; }
    // Keeps only the top-left part of the picture that covers `area` (logical pixels): a
    // background that no window showing it can show beyond (it is drawn from the client area's
    // top-left corner).
    void showAtMost(Picture p, QSize area);
    // All the picture's images (an icon's 32x32 and 16x16), for title bars.
    const QIcon& icon(Picture p) { return load(p).icon; }
    // The pointer made from the picture's image (an icon's 32x32), hot spot at its top-left
    // corner, where HandCursor's stick points: icons store no hot spot.
    const QCursor& cursor(Picture p);
    // How many picture files have been read so far.
    int filesRead() const { return m_filesRead; }

private:
    struct Loaded {
        QPixmap pixmap;
        QIcon icon;
    };
    const Loaded& load(Picture p);

    std::array<std::optional<Loaded>, pictureCount + 1> m_loaded;
    std::array<std::optional<QCursor>, pictureCount + 1> m_cursors;
    std::array<QSize, pictureCount + 1> m_shownArea;  // in the picture's pixels; invalid: the whole picture
    int m_filesRead = 0;
};

QString resourcePath(Picture p);

// The pixel ratio that draws a picture at the largest whole scale not above the screen's: each
// picture pixel one screen pixel at 1.25 or 1.5, two at 2; the layout itself scales as the screen.
qreal pictureRatio(qreal screenRatio);

}  // namespace tarvolo::qt
