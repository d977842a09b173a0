#pragma once
// The program's start-up, as the entry point runs it and the test drivers repeat it: the
// application's names and quit rule, the look and fonts, the Qt toolkit with the course's
// registry on it, and the welcome window on screen.

#include <memory>

#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"

class QApplication;

namespace tarvolo {

// The course on the real widgets: the Qt toolkit and the one registry of windows it shows.
struct Program {
    qt::QtToolkit toolkit;
    WindowRegistry registry{courseLayouts(), toolkit};

    Program() { toolkit.attach(registry); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

// Everything the application needs before its first window: its name and desktop entry, no quit
// when a window closes (closing is the model's business), the look and the fonts.
void setUpApplication(QApplication& app);

// The whole start-up: setUpApplication, then the course with its welcome window shown. The
// event loop is the caller's.
std::unique_ptr<Program> startProgram(QApplication& app);

}  // namespace tarvolo
