// The toolkit's floor: a bare Qt Widgets window of the welcome window's client size and border
// flags, with nothing in it. Prints the time from launch to the end of its first paint, then
// (with --memory) its peak resident memory, and exits. With --text the window holds one label
// of the welcome text and one push button, in the default font: the floor of any window that
// shows words.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bench/bench_util.h"
#include "bench/paint_watch.h"

int main(int argc, char** argv) {
    const double atMain = tarvolo::bench::msSinceLaunch();
    bool memory = false, text = false;
    for (int i = 1; i < argc; ++i) {
        memory = memory || std::strcmp(argv[i], "--memory") == 0;
        text = text || std::strcmp(argv[i], "--text") == 0;
    }
    QApplication app(argc, argv);
    const double atApplication = tarvolo::bench::msSinceLaunch();
    double atShown = 0;
    tarvolo::bench::PaintWatch watch(app);

    // The welcome window's client area, 7500 x 3330 twips, at the screen's resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    const auto px = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };

    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Tarvolo Ver 1.1"));
    window.setGeometry(px(4020), px(3735), px(7500), px(3330));
    window.setFixedSize(px(7500), px(3330));
    if (text) {
        auto* label = new QLabel(QStringLiteral("Welcome to Tarvolo. With this program you will learn in a few days "
                                                "Microsoft Visual Basic 5.0. At the end you will be able to create "
                                                "your own applications."),
                                 &window);
        label->setWordWrap(true);
        label->setGeometry(px(720), px(360), px(4215), px(1215));
        auto* button = new QPushButton(QStringLiteral("Continue"), &window);
        button->setGeometry(px(6360), px(2040), px(855), px(375));
    }

    watch.onPainted = [&](QWidget*) {
        tarvolo::bench::firstPaintReached();
        std::printf("startup_ms %.3f\n", tarvolo::bench::msSinceLaunch());
        // As the course's: to main, the application object, (no look), the window shown.
        std::printf("phases_ms %.3f %.3f %.3f %.3f\n", atMain, atApplication, atApplication, atShown);
        if (memory)
            std::printf("hwm_kb %ld\nanon_kb %ld\nfile_kb %ld\nshmem_kb %ld\n", tarvolo::bench::statusKb("VmHWM"),
                        tarvolo::bench::statusKb("RssAnon"), tarvolo::bench::statusKb("RssFile"),
                        tarvolo::bench::statusKb("RssShmem"));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    window.show();
    atShown = tarvolo::bench::msSinceLaunch();
    return QApplication::exec();
}
