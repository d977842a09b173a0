// Tarvolo: start-up. The entry point only shows the welcome window; it reads no command line,
// settings, files or environment of its own (Qt's standard options aside).

#include <QApplication>

#include "app/start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto program = tarvolo::startProgram(app);
    return QApplication::exec();
}
