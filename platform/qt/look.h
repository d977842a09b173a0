#pragma once
// The program's look: the classic style and palette for every window and message box, and the
// stored font face drawn by a metric-close free one.

#include <QFont>

#include "shell/window_model.h"

class QApplication;

namespace tarvolo::qt {

// Sets the look once, before any window is built: the classic style with a C0C0C0 button face,
// and the stored face "MS Sans Serif" mapped to a metric-close free one.
void applyLook(QApplication& app);

// A control's stored font as drawn.
QFont controlFont(Font f);

}  // namespace tarvolo::qt
