#pragma once
// Checks that only a real X server with a window manager can answer, hooked into a learner's walk:
// each window's client area at its layout position (Qt's geometry and the X server's own), the
// window manager's active window and the keyboard focus, the task-bar hint, the modal box (active,
// transient for its window, and real X clicks on the window beneath it doing nothing), the push
// buttons' pointer, and every other click of the walk sent through the X server (xdotool) instead
// of QTest. Needs xwininfo, xprop and xdotool on the PATH.

#include <optional>
#include <set>
#include <string>

#include "shell/window_model.h"

class QMessageBox;
class QPoint;
class QWidget;

namespace tarvolo::walk {

class Learner;

class X11Checks {
public:
    explicit X11Checks(Learner& learner);
    std::string summary() const;

private:
    void afterStep();
    void duringBox(QMessageBox& box);
    bool clickThroughX(QWidget* window, QPoint at);
    void checkPlace(WindowId id);
    void checkPointer(WindowId id);

    Learner& m_learner;
    std::set<WindowId> m_pointed;
    std::optional<WindowId> m_last;
    int m_windowsPlaced = 0, m_activations = 0, m_boxes = 0, m_blockedClicks = 0, m_xClicks = 0,
        m_pointers = 0, m_clickCount = 0, m_boxesBefore = 0, m_mapChecks = 0;
};

}  // namespace tarvolo::walk
