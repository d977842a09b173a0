// The course started as the program starts it (app/main.cpp), timed from launch to the end of the
// welcome window's first paint. With --all-windows it goes on to create and show every other
// window once, each until painted, and prints the peak resident memory and the picture files read.
// With --breakdown it first does, one by one and timed, the costly parts of building the welcome
// window (the font database, the fonts it uses, its pictures), so that the rest is what is left.

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/start.h"
#include "bench/bench_util.h"
#include "bench/paint_watch.h"
#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"

using namespace tarvolo;

namespace {

// The welcome window's fonts and pictures, as its layout names them, loaded ahead and timed by
// group: the font database, the font engines, the background bitmap, the other pictures (with the
// image plugins that read them).
void breakDownWelcomeWindow(const WindowLayout& layout, qt::PictureStore& pictures) {
    double t = bench::nowMs();
    auto lap = [&t](const char* what) {
        const double now = bench::nowMs();
        std::printf("part_ms %s %.3f\n", what, now - t);
        t = now;
    };
    (void)QFontDatabase::families();
    lap("font_database");
    const QString face = QFont::substitute(QString::fromUtf8(fontFace));
    std::vector<Font> fonts;
    for (const ControlLayout& c : layout.controls)
        if (c.kind != ControlKind::Image && c.kind != ControlKind::Line && std::ranges::find(fonts, c.font) == fonts.end())
            fonts.push_back(c.font);
    for (Font f : fonts) {
        QFont font(face);
        font.setPointSizeF(f.points);
        font.setBold(f.bold);
        (void)QFontMetrics(font).height();
    }
    lap("fonts");
    if (layout.picture != Picture::None)
        (void)pictures.pixmap(layout.picture);
    lap("background");
    if (layout.icon != Picture::None)
        (void)pictures.icon(layout.icon);
    for (const ControlLayout& c : layout.controls) {
        if (c.kind == ControlKind::Image)
            (void)pictures.pixmap(c.picture);
        if (c.mousePointer == MousePointer::Custom && c.mouseIcon != Picture::None)
            (void)pictures.cursor(c.mouseIcon);
    }
    lap("pictures");
}

}  // namespace

int main(int argc, char** argv) {
    const double atMain = bench::msSinceLaunch();
    const bool allWindows = argc > 1 && std::strcmp(argv[1], "--all-windows") == 0;
    const bool breakdown = argc > 1 && std::strcmp(argv[1], "--breakdown") == 0;
    QApplication app(argc, argv);
    const double atApplication = bench::msSinceLaunch();
    bench::PaintWatch watch(app);
    setUpApplication(app);
    const double atLook = bench::msSinceLaunch();
    double atBuild = 0, atShown = 0;

    Program program;
    qt::QtToolkit& toolkit = program.toolkit;
    WindowRegistry& registry = program.registry;

    // The welcome window first, as the course starts; then every other one in turn.
    std::array<WindowId, windowCount> order{};
    for (int i = 0; i < windowCount; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<WindowId>(i);
    std::size_t current = 0;

    watch.onPainted = [&](QWidget* window) {
        if (window != toolkit.window(order[current]))
            return;
        if (current == 0) {
            bench::firstPaintReached();
            std::printf("startup_ms %.3f\n", bench::msSinceLaunch());
            // Where the time went: to main (loading, static set-up), the application object,
            // the look, building and showing the welcome window, its first paint.
            std::printf("phases_ms %.3f %.3f %.3f %.3f\n", atMain, atApplication, atLook, atShown);
            if (breakdown)
                std::printf("part_ms build %.3f\npart_ms paint %.3f\n", atShown - atBuild,
                            bench::msSinceLaunch() - atShown);
            if (!allWindows) {
                std::fflush(stdout);
                QCoreApplication::exit(0);
                return;
            }
            std::printf("welcome_hwm_kb %ld\n", bench::statusKb("VmHWM"));
        }
        if (++current == order.size()) {
            std::printf("hwm_kb %ld\nanon_kb %ld\nfile_kb %ld\nshmem_kb %ld\nfiles_read %d\n", bench::statusKb("VmHWM"),
                        bench::statusKb("RssAnon"), bench::statusKb("RssFile"), bench::statusKb("RssShmem"),
                        toolkit.pictures().filesRead());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        registry.show(order[current]);
        registry.hide(order[current - 1]);
    };

    if (breakdown)
        breakDownWelcomeWindow(courseLayouts().layout(WindowId::Form2), toolkit.pictures());
    atBuild = bench::msSinceLaunch();
    startCourse(registry);
    atShown = bench::msSinceLaunch();
    return QApplication::exec();
}
