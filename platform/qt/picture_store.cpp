#include "platform/qt/picture_store.h"

#include <QImageReader>

namespace tarvolo::qt {

QString resourcePath(Picture p) {
    const std::string_view file = pictureFile(p);
    return QStringLiteral(":/assets/") + QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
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

void PictureStore::showAtMost(Picture p, QSize area) {
    m_shownArea[static_cast<std::size_t>(p)] = area;
    auto& cached = m_loaded[static_cast<std::size_t>(p)];
    // Read already (say by a benchmark ahead of the first window): cut the copy in the store.
    if (cached && area.isValid() && area.boundedTo(cached->pixmap.size()) != cached->pixmap.size()) {
        cached->pixmap = cached->pixmap.copy(QRect(QPoint(0, 0), area.boundedTo(cached->pixmap.size())));
        cached->icon = QIcon(cached->pixmap);
    }
}

const QCursor& PictureStore::handCursor() {
    if (!m_hand)
        m_hand = QCursor(pixmap(Picture::HandCursor), 0, 0);
    return *m_hand;
}

}  // namespace tarvolo::qt
