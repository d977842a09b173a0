#pragma once
// A learner at the real widgets. Mouse clicks and keys go in through the window-system layer
// (QTest on the QWindow), so Qt's own hit-testing, focus and modality decide where they land;
// every message box is answered the way a person closes one; and after each step the learner
// checks that the widgets show what the model holds and that the course's rules still stand.

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/qt_toolkit.h"
#include "shell/window_model.h"

class QMessageBox;
class QWidget;

namespace tarvolo::walk {

// How a message box is closed.
enum class Answer { OkButton, Enter, Esc, CloseBox };
std::string_view answerName(Answer a);

struct BoxSeen {
    std::string text;
    Answer how;
};

class Learner final : public QObject {
public:
    Learner(qt::QtToolkit& toolkit, WindowRegistry& registry);
    ~Learner() override;

    // A left click on a control at a point where Qt's hit-testing finds it (its middle when
    // nothing lies over that). Records a failure and clicks nothing when no such point exists.
    void click(ControlRef c);
    // A left click at a point of a window's client area; whatever lies there takes it.
    void clickAt(WindowId id, QPoint at);
    // A key to the window on screen; Qt hands it to that window's focus widget.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Typing, one key per character, into the focus widget of the window on screen.
    void type(const QString& text);

    // What a click at `at` hits: the control, or nothing (the window itself).
    std::optional<ControlRef> hit(WindowId id, QPoint at) const;
    // The control that has the keys in the window on screen.
    std::optional<ControlRef> focusControl() const;
    // The one course window on screen, if exactly one is.
    std::optional<WindowId> onScreen() const;

    // How the next box is answered; later boxes use `answerPolicy`, or OK by default.
    void answerNextWith(Answer a) { m_next = a; }
    std::function<Answer(std::string_view text)> answerPolicy;
    // Runs while a box is open, just before it is answered.
    std::function<void(QMessageBox& box)> whileBoxOpen;
    // Delivers a click another way (a real X server's input, say); returns false to leave it to QTest.
    std::function<bool(QWidget* window, QPoint at)> clickThrough;
    // Runs after each check, for the checks of a particular platform.
    std::function<void(Learner&)> afterCheck;

    // A step of the walk begins: its name goes with every failure until the next one.
    void begin(std::string_view step);
    // Every check of the model against the widgets and of the course's rules, after a step.
    void check();
    // An expectation of a scripted step.
    void expect(bool ok, std::string_view what);
    void expectOnScreen(WindowId id);
    void expectFocus(ControlRef c);
    // The texts of the boxes answered since the last call, in order.
    void expectBoxes(const std::vector<std::string>& texts);
    void fail(std::string_view what);

    const std::vector<std::string>& failures() const { return m_failures; }
    std::string report() const;
    const std::vector<BoxSeen>& boxes() const { return m_boxes; }
    int steps() const { return m_steps; }
    int clicks() const { return m_clicks; }
    int keys() const { return m_keys; }
    // Program windows that have been on screen.
    const std::set<WindowId>& windowsSeen() const { return m_seen; }
    const std::string& stepName() const { return m_step; }

    qt::QtToolkit& toolkit() { return m_toolkit; }
    WindowRegistry& registry() { return m_registry; }
    QWidget* window(WindowId id) const { return m_toolkit.window(id); }
    QWidget* widget(ControlRef c) const { return m_toolkit.widget(c); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QMessageBox* box);
    void checkAgreement();
    void checkCourseRules();

    qt::QtToolkit& m_toolkit;
    WindowRegistry& m_registry;
    std::string m_step = "start";
    std::optional<Answer> m_next;
    std::vector<std::string> m_failures;
    std::vector<BoxSeen> m_boxes;
    std::size_t m_boxesExpected = 0;
    std::set<std::pair<int, int>> m_disabledSeen;  // (window, index) of controls once disabled
    std::set<WindowId> m_seen;
    int m_points = 0;
    int m_steps = 0, m_clicks = 0, m_keys = 0;
};

// Drops the offscreen platform's notes that it cannot raise a window or pass on size hints, which
// come at every show and every box; every other message goes on as before.
void quietOffscreenNotes();

// A text as a push button or check box shows it: "&&" is one "&", a lone "&" marks an access key
// and is not drawn.
QString shownButtonText(const QString& text);
// A title as the title bar shows it: "[*][*]" is "[*]", a lone "[*]" is the unmodified marker.
QString shownTitle(const QString& title);
// The window's client area and a control's rectangle in pixels, from the layout.
QRect layoutRect(const WindowLayout& w);

// Snapshot of the whole model, for "nothing changed" checks and for comparing two runs.
std::string describeModel(const WindowRegistry& r);
// The first difference between two models, or nothing when they agree.
std::optional<std::string> compareModels(const WindowRegistry& a, const WindowRegistry& b);

}  // namespace tarvolo::walk
