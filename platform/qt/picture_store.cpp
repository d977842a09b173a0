#include "platform/qt/picture_store.h"

#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace tarvolo::qt {

qreal pictureRatio(qreal screenRatio) {
    // A little slack, so that a ratio computed as 1.9999 still counts as 2.
    const qreal whole = std::max<qreal>(1.0, std::floor(screenRatio + 1e-6));
    return screenRatio / whole;
}

QString resourcePath(Picture p) {
    const std::string_view file = pictureFile(p);
    return QStringLiteral(":/assets/") + QString::fromUtf8(file);
}

const PictureStore::Loaded& PictureStore::load(Picture p) {
    auto& cached = m_loaded[static_cast<std::size_t>(p)];
    if (!cached) {
        Loaded loaded;
        if (p != Picture::None) {
            // Named by its format, and with no guessing: otherwise the reader loads every image
            // plugin (JPEG's among them) to ask whether it reads the named format. So only the
            // plugin of that format is asked, and the bitmap goes straight to the built-in reader.
            const QString path = resourcePath(p);
            QImageReader reader(path, path.section(QLatin1Char('.'), -1).toLatin1());
            reader.setAutoDetectImageFormat(false);
            ++m_filesRead;
            // An icon file holds its 32x32 image first, then the 16x16 one.
            const QSize area = m_shownArea[static_cast<std::size_t>(p)];
            for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
                if (i > 0 && !reader.jumpToNextImage())
                    break;
                if (area.isValid())
                    reader.setClipRect(QRect(QPoint(0, 0), area.boundedTo(reader.size())));
                QPixmap image = QPixmap::fromImage(reader.read());
                loaded.icon.addPixmap(image);
                if (i == 0) {
                    image.setDevicePixelRatio(pictureRatio(qApp->devicePixelRatio()));
                    loaded.pixmap = image;
                }
            }
        }
        cached = std::move(loaded);
    }
    return *cached;
}

void PictureStore::showAtMost(Picture p, QSize area) {
    // The picture's pixels that cover the area at the ratio it is drawn at.
    const qreal ratio = pictureRatio(qApp->devicePixelRatio());
    area = QSize(static_cast<int>(std::ceil(area.width() * ratio)),
                 static_cast<int>(std::ceil(area.height() * ratio)));
    m_shownArea[static_cast<std::size_t>(p)] = area;
    auto& cached = m_loaded[static_cast<std::size_t>(p)];
    // Read already (say by a benchmark ahead of the first window): cut the copy in the store.
    if (cached && area.boundedTo(cached->pixmap.size()) != cached->pixmap.size()) {
        cached->pixmap = cached->pixmap.copy(QRect(QPoint(0, 0), area.boundedTo(cached->pixmap.size())));
        cached->pixmap.setDevicePixelRatio(ratio);
        cached->icon = QIcon(cached->pixmap);
    }
}

const QCursor& PictureStore::cursor(Picture p) {
    auto& cached = m_cursors[static_cast<std::size_t>(p)];
    if (!cached)
        cached = QCursor(pixmap(p), 0, 0);
    return *cached;
}

}  // namespace tarvolo::qt
