// Writes what the course shows into a folder of PNG files, so that two builds can be compared
// pixel for pixel (for instance with ImageMagick's `compare -metric AE`): every window as first
// shown, each picture as the store gives it (every size of its icon), and the push buttons'
// pointer. Usage: bench_grab_windows FOLDER (best on QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "app/start.h"

using namespace tarvolo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_grab_windows FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    setUpApplication(app);
    Program program;
    qt::QtToolkit& toolkit = program.toolkit;
    WindowRegistry& registry = program.registry;

    int failures = 0;
    const auto save = [&](const QImage& image, const QString& name) {
        if (!image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
            ++failures;
        }
    };
    for (int i = 0; i < windowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        registry.show(id);
        QApplication::processEvents();
        QWidget* window = toolkit.window(id);
        save(window->grab().toImage(), QString::fromUtf8(windowName(id)));
        registry.hide(id);
        QApplication::processEvents();
    }
    for (int p = 1; p <= pictureCount; ++p) {
        const auto picture = static_cast<Picture>(p);
        const std::string_view file = pictureFile(picture);
        const QString name = QString::fromUtf8(file).section(QLatin1Char('.'), 0, 0);
        save(toolkit.pictures().pixmap(picture).toImage(), QStringLiteral("picture-") + name);
        for (const QSize& size : toolkit.pictures().icon(picture).availableSizes())
            save(toolkit.pictures().icon(picture).pixmap(size).toImage(),
                 QStringLiteral("icon-%1-%2x%3").arg(name).arg(size.width()).arg(size.height()));
    }
    save(toolkit.pictures().cursor(Picture::HandCursor).pixmap().toImage(), QStringLiteral("cursor-hand"));
    std::printf("hand_hotspot %d %d\n", toolkit.pictures().cursor(Picture::HandCursor).hotSpot().x(),
                toolkit.pictures().cursor(Picture::HandCursor).hotSpot().y());
    return failures == 0 ? 0 : 1;
}
