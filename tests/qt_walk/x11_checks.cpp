/*
 * Checks a learner's walk against a real X server by running xwininfo, xprop and xdotool as child
 * processes and comparing their text output with Qt's view and the layouts. The constructor hands
 * three callbacks to the learner, so control comes in from the walk after a step, while a message
 * box is open, and for a click. The callbacks share counters and the last window seen; a box
 * counted by one of them tells the next after-step check that the activation must have come back.
 * Results go to the learner's expect, and the counters end in the summary line.
 */
#include "tests/qt_walk/x11_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include "tests/qt_walk/learner.h"

namespace tarvolo::walk {

namespace {

QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A program that cannot start, or that runs for more than five seconds, gives an empty string.
    // windowIdIn and field read that as 0 and -100000, which match no real window.
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// winId() creates the native window if there is none yet, so a caller that must not cause that
// tests WA_WState_Created first, as afterStep does.
QString hexId(const QWidget* w) { return QStringLiteral("0x%1").arg(quint64(w->winId()), 0, 16); }

// The first window id after '#' in xprop's answer, e.g. "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x400007".
quint64 windowIdIn(const QString& xprop) {
    // The '#' must stand before the number, so an answer without a window id gives 0. For 0x400007
    // the capture is 400007, read in base 16 as 4194311.
    const auto m = QRegularExpression(QStringLiteral("#\\s*0x([0-9a-fA-F]+)")).match(xprop);
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

quint64 activeWindow() { return windowIdIn(tool(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"})); }

// Waits until the window manager names `w` its active window.
bool becomesActive(const QWidget* w) {
    QElapsedTimer t;
    t.start();
    // The window manager is another process and its property can lag behind the show, so the
    // question is repeated. qWait keeps Qt's events running meanwhile, which a plain sleep would
    // not.
    while (t.elapsed() < 3000) {
        if (activeWindow() == quint64(w->winId()))
            return true;
        QTest::qWait(20);
    }
    return false;
}

// xwininfo's "Absolute upper-left X:" and the like, as numbers.
int field(const QString& info, const char* name) {
    // The minus sign is allowed because a window can stand left of or above the screen's origin.
    // Matching is case sensitive, so "Width" does not pick up xwininfo's "Border width" line.
    const auto m = QRegularExpression(QRegularExpression::escape(QLatin1String(name)) + QStringLiteral(":\\s*(-?\\d+)"))
                       .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -100000;
}

// The window manager's frame around a client window: its ancestor that is a child of the root.
quint64 frameOf(const QWidget* w) {
    quint64 id = w->winId();
    // Climbs one parent at a time until the parent is the root. Without a frame the client window
    // itself is the answer at once; eight levels bound the climb, and an answer lacking either
    // line ends it at the id reached.
    for (int depth = 0; depth < 8; ++depth) {
        const QString tree = tool(QStringLiteral("xwininfo"), {"-tree", "-id", QStringLiteral("0x%1").arg(id, 0, 16)});
        const auto root = QRegularExpression(QStringLiteral("Root window id: 0x([0-9a-f]+)")).match(tree);
        const auto parent = QRegularExpression(QStringLiteral("Parent window id: 0x([0-9a-f]+)")).match(tree);
        if (!root.hasMatch() || !parent.hasMatch() || parent.captured(1) == root.captured(1))
            return id;
        id = parent.captured(1).toULongLong(nullptr, 16);
    }
    return id;
}

std::string str(QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

X11Checks::X11Checks(Learner& learner) : m_learner(learner) {
    // The callbacks capture this, so the object must stay alive and at the same address for as
    // long as the learner may call them.
    m_learner.afterCheck = [this](Learner&) { afterStep(); };
    m_learner.whileBoxOpen = [this](QMessageBox& box) { duringBox(box); };
    m_learner.clickThrough = [this](QWidget* window, QPoint at) { return clickThroughX(window, at); };
}

void X11Checks::afterStep() {
    Learner& l = m_learner;
    if (l.registry().ended())
        return;
    const auto id = l.onScreen();
    if (!id)
        return;
    QWidget* top = l.window(*id);
    const std::string name(windowName(*id));
    // The counts differ only when duringBox ran since they were last made equal. If the step also
    // changed the window, the branch for a new window makes the activation checks instead.
    if (id == m_last && m_boxes != m_boxesBefore) {
        // A box closed over this window: the window manager hands the activation back to it.
        ++m_activations;
        l.expect(becomesActive(top), name + " is the active window again once the box has closed");
        l.expect(QTest::qWaitForWindowActive(top, 3000), name + " is Qt's active window again after the box");
    }
    // Brought level even when the window changed; otherwise the next step on that window would
    // look as if a box had just closed over it.
    m_boxesBefore = m_boxes;
    if (id != m_last) {
        // A newly shown window: the window manager makes it active, and the keys go to its focus.
        ++m_activations;
        l.expect(QTest::qWaitForWindowActive(top, 3000), name + " becomes Qt's active window");
        l.expect(becomesActive(top), name + " becomes the window manager's active window");
        // QApplication::focusWidget() names a widget only while its window is active, so the two
        // waits for activation have to come first.
        l.expect(QApplication::focusWidget() == top->focusWidget(),
                 name + "'s focus widget has the application's focus");
        // Every show may build a new native window: each must stand where the layout says.
        checkPlace(*id);
        // The place is checked at each new show, but the pointer only the first time a window
        // appears.
        if (!m_pointed.contains(*id)) {
            m_pointed.insert(*id);
            checkPointer(*id);
        }
    }
    m_last = id;

    // On the X server too, the window on screen is the only one mapped: a window that a handler hid,
    // even one shown and hidden again within the handler, is unmapped.
    for (int i = 0; i < windowCount; ++i) {
        QWidget* w = l.window(static_cast<WindowId>(i));
        // A window without a native counterpart has no id to ask about, and hexId would create
        // one. It is left out of m_mapChecks too.
        if (!w || !w->testAttribute(Qt::WA_WState_Created))
            continue;
        const QString info = tool(QStringLiteral("xwininfo"), {"-id", hexId(w)});
        const bool viewable = info.contains(QLatin1String("IsViewable"));
        ++m_mapChecks;
        l.expect(viewable == (w == top), std::string(windowName(static_cast<WindowId>(i))) +
                                              (viewable ? " is mapped" : " is not mapped") + " on the X server");
    }
}

void X11Checks::checkPlace(WindowId id) {
    Learner& l = m_learner;
    QWidget* top = l.window(id);
    const std::string name(windowName(id));
    const QRect expected = layoutRect(l.registry().layoutOf(id));
    ++m_windowsPlaced;
    // geometry() leaves out the window manager's frame, so it can be compared with the client area
    // in the layout. The next checks ask for the same rectangle through mapToGlobal and from the
    // server.
    l.expect(top->geometry() == expected,
             name + " client area " + str(top->geometry()) + " is its layout's " + str(expected));
    l.expect(top->mapToGlobal(QPoint(0, 0)) == expected.topLeft(), name + " client area starts at its layout's corner");
    const QString info = tool(QStringLiteral("xwininfo"), {"-id", hexId(top)});
    const QRect x(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
                  field(info, "Height"));
    l.expect(x == expected, name + " on the X server at " + str(x) + ", its layout says " + str(expected));
    l.expect(info.contains(QLatin1String("IsViewable")), name + " is mapped and viewable");

    const QString state = tool(QStringLiteral("xprop"), {"-id", hexId(top), "_NET_WM_STATE"});
    const bool skips = state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"));
    // The hint is a negative one: it must be present exactly when showInTaskbar is false.
    l.expect(skips == !l.registry().layoutOf(id).showInTaskbar,
             name + (skips ? " has" : " has no") + " task-bar entry against its layout");
}

void X11Checks::checkPointer(WindowId id) {
    Learner& l = m_learner;
    QWidget* top = l.window(id);
    const std::string name(windowName(id));
    for (const ControlLayout& c : l.registry().layoutOf(id).controls) {
        QWidget* button = l.widget(c.ref);
        // The first visible command button in layout order is the one tested; a window without one
        // gets no pointer check.
        if (c.kind != ControlKind::CommandButton || !button->isVisibleTo(top))
            continue;
        const std::string bname = name + "." + std::string(c.ref.name);
        const QCursor cursor = button->cursor();
        l.expect(cursor.shape() == Qt::BitmapCursor, bname + " has the hand picture as its pointer");
        l.expect(cursor.hotSpot() == QPoint(0, 0), bname + "'s pointer has its hot spot at 0,0");
        l.expect(!cursor.pixmap().isNull(), bname + "'s pointer has a picture");
        // Move the real pointer over it: the X server finds our window there, and Qt the button.
        const QPoint at = button->mapToGlobal(button->rect().center());
        QCursor::setPos(at);
        QElapsedTimer t;
        t.start();
        // underMouse() turns true only after the server's enter event has passed through the event
        // loop, hence the polling with qWait.
        while (t.elapsed() < 2000 && !button->underMouse())
            QTest::qWait(10);
        ++m_pointers;
        l.expect(button->underMouse(), "the pointer moved onto " + bname);
        const QString where = tool(QStringLiteral("xdotool"), {"getmouselocation", "--shell"});
        // The newline in the pattern ends the number, so an expected X=41 does not match a
        // reported X=412.
        l.expect(where.contains(QStringLiteral("X=%1\n").arg(at.x())) && where.contains(QStringLiteral("Y=%1\n").arg(at.y())),
                 "the X pointer stands where Qt put it over " + bname);
        // The server reports the root's child under the pointer, which is the frame and not the
        // client window. xdotool prints the id in decimal, unlike xwininfo.
        l.expect(where.contains(QStringLiteral("WINDOW=%1\n").arg(frameOf(top))),
                 "the X server finds " + name + " (" + std::to_string(quint64(top->winId())) +
                     ") under the pointer over " + bname + ": " + where.simplified().toStdString());
        return;  // one button a window
    }
}

void X11Checks::duringBox(QMessageBox& box) {
    Learner& l = m_learner;
    ++m_boxes;
    const auto below = l.onScreen();
    l.expect(QTest::qWaitForWindowActive(&box, 3000), "the box becomes Qt's active window");
    l.expect(becomesActive(&box), "the box becomes the window manager's active window");
    if (!below)
        return;
    QWidget* top = l.window(*below);
    const QString transient = tool(QStringLiteral("xprop"), {"-id", hexId(&box), "WM_TRANSIENT_FOR"});
    l.expect(windowIdIn(transient) == quint64(top->winId()),
             "the box is transient for " + std::string(windowName(*below)));

    // A real click on the window beneath, where the box does not cover it: nothing happens.
    for (const ControlLayout& c : l.registry().layoutOf(*below).controls) {
        QWidget* w = l.widget(c.ref);
        // Only a visible, enabled button or check box will do, because a click on anything else
        // could leave the model unchanged even without the box.
        if (c.kind != ControlKind::CommandButton && c.kind != ControlKind::CheckBox)
            continue;
        if (!w->isVisibleTo(top) || !w->isEnabled())
            continue;
        const QPoint at = w->mapToGlobal(w->rect().center());
        // A click at a spot covered by the box would go to the box and might answer it.
        if (box.frameGeometry().contains(at))
            continue;
        const std::string before = describeModel(l.registry());
        tool(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                         "click", "1"});
        // xdotool can return before Qt has handled the click. The wait gives a click that got
        // through time to reach its handler before the models are compared.
        QTest::qWait(100);
        ++m_blockedClicks;
        l.expect(describeModel(l.registry()) == before,
                 "a click on " + std::string(windowName(*below)) + "." + std::string(c.ref.name) +
                     " beneath the box changes nothing");
        l.expect(box.isVisible(), "the box is still open after a click beneath it");
        l.expect(becomesActive(&box), "the box stays the active window");
        break;
    }
}

// Returns false when the learner has to make the click itself and true when it has been sent here:
// clicks 1, 3 and 5 are left alone, 2, 4 and 6 go through xdotool.
bool X11Checks::clickThroughX(QWidget* window, QPoint at) {
    // Every other click goes through the X server: pointer to the spot, button 1 down and up.
    if (++m_clickCount % 2 != 0)
        return false;
    // The click may hide the window, which gives its native window back: hold it by a guard.
    QPointer<QWindow> handle = window->windowHandle();
    bool released = false;
    struct ReleaseSpy : QObject {
        QWindow* target;
        bool* released;
        // Notes the release and returns false, so that the event still travels on to the button.
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == target && e->type() == QEvent::MouseButtonRelease)
                *released = true;
            return false;
        }
    } spy;
    spy.target = handle;
    spy.released = &released;
    handle->installEventFilter(&spy);
    const QPoint global = window->mapToGlobal(at);
    tool(QStringLiteral("xdotool"),
         {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    QElapsedTimer t;
    t.start();
    while (!released && t.elapsed() < 3000)
        QTest::qWait(5);
    if (handle)
        handle->removeEventFilter(&spy);
    ++m_xClicks;
    // The widget must outlive the click, since its name and geometry are read here whether the
    // check passes or not; only its native handle is guarded.
    m_learner.expect(released, "a click through the X server at " + std::to_string(global.x()) + "," +
                                   std::to_string(global.y()) + " reached " + window->objectName().toStdString() +
                                   " at " + str(window->geometry()));
    return true;
}

std::string X11Checks::summary() const {
    return "x11: " + std::to_string(m_windowsPlaced) + " shows placed, " + std::to_string(m_mapChecks) +
           " map states, " + std::to_string(m_activations) +
           " activations, " + std::to_string(m_pointers) + " pointers, " + std::to_string(m_boxes) + " boxes, " +
           std::to_string(m_blockedClicks) + " clicks blocked beneath a box, " + std::to_string(m_xClicks) +
           " clicks through the X server";
}

}  // namespace tarvolo::walk
