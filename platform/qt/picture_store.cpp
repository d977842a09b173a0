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
            // Named by its format, so that no other image reader is asked first.
            const QString path = resourcePath(p);
            QImageReader reader(path, path.section(QLatin1Char('.'), -1).toLatin1());
            ++m_filesRead;
            // An icon file holds its 32x32 image first, then the 16x16 one.
            for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
                if (i > 0 && !reader.jumpToNextImage())
                    break;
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

const QCursor& PictureStore::cursor(Picture p) {
    auto& cached = m_cursors[static_cast<std::size_t>(p)];
    if (!cached)
        cached = QCursor(pixmap(p), 0, 0);
    return *cached;
}

}  // namespace tarvolo::qt
