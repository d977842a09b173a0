// Tarvolo: start-up. The entry point only shows the welcome window; it reads no command line,
// settings, files or environment of its own (Qt's standard options aside).

#include <QApplication>

#include "platform/qt/look.h"
#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvolo.Tarvolo"));
    // Closing a window is the model's business, never Qt's own quit rule.
    QApplication::setQuitOnLastWindowClosed(false);
    tarvolo::qt::applyLook(app);

    tarvolo::qt::QtToolkit toolkit;
    tarvolo::WindowRegistry registry(tarvolo::courseLayouts(), toolkit);
    toolkit.attach(registry);
    tarvolo::startCourse(registry);
    return QApplication::exec();
}
