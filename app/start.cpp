#include "app/start.h"

#include <QApplication>

#include "platform/qt/look.h"

namespace tarvolo {

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Tarvolo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvolo.Tarvolo"));
    // Closing a window is the model's business, never Qt's own quit rule.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::applyLook(app);
}

std::unique_ptr<Program> startProgram(QApplication& app) {
    setUpApplication(app);
    auto program = std::make_unique<Program>();
    startCourse(program->registry);
    return program;
}

}  // namespace tarvolo
