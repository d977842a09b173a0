#include "platform/qt/picture_store.h"

#include <QImageReader>

namespace tarvolo::qt {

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
                const QPixmap image = QPixmap::fromImage(reader.read());
                if (i == 0)
                    loaded.pixmap = image;
                loaded.icon.addPixmap(image);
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
