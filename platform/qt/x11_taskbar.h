#pragma once
// Keeps a window out of the task bar: on X11 the _NET_WM_STATE_SKIP_TASKBAR hint, set on the
// unmapped window before each show (a window manager drops the state when a window is hidden).
// Does nothing on other platforms.

class QWidget;

namespace tarvolo::qt {

void skipTaskbar(QWidget* window);

}  // namespace tarvolo::qt
