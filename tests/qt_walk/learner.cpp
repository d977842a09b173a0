#include "tests/qt_walk/learner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <sstream>

#include "platform/qt/widgets.h"
#include "shell/form4.h"
#include "lessons/form10.h"
#include "lessons/form12.h"
#include "quiz/form14.h"

namespace tarvolo::walk {

namespace {
// Once the list is full, fail() drops further entries, so a report holds the earliest failures,
// which are nearest to the cause. A full list is still non-empty, so callers that test for
// emptiness are unaffected.
constexpr std::size_t maxFailures = 40;

// Relies on the WindowId values running from 0 to windowCount - 1 without gaps. The ascending
// order matters too: check() compares a list built in this order with the registry's own list.
std::vector<WindowId> allWindows() {
    std::vector<WindowId> ids;
    for (int i = 0; i < windowCount; ++i)
        ids.push_back(static_cast<WindowId>(i));
    return ids;
}

std::string name(ControlRef c) { return std::string(windowName(c.window)) + "." + std::string(c.name); }

QString q(const std::string& s) { return QString::fromStdString(s); }


// Unchecked leaves the switch and shares the last return, so a value outside the enum also reads
// "Unchecked".
const char* valueName(CheckValue v) {
    switch (v) {
    case CheckValue::Checked: return "Checked";
    case CheckValue::Grayed: return "Grayed";
    case CheckValue::Unchecked: break;
    }
    return "Unchecked";
}

// The points "k/5" as k, or -1 for any other text.
int pointsOf(const std::string& caption) {
    // The length is tested first, so an empty caption is never indexed. "3/5" gives 3, while
    // "6/5", "10/5" and "" give -1.
    if (caption.size() == 3 && caption[0] >= '0' && caption[0] <= '5' && caption.substr(1) == "/5")
        return caption[0] - '0';
    return -1;
}
}  // namespace

namespace {
// Kept at namespace scope because a Qt message handler is a plain function and can carry no state
// of its own.
QtMessageHandler previousHandler = nullptr;

// Both texts are compared whole and only for warnings, so a longer message that merely contains
// one of them is still passed on.
void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()") ||
                                 message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
}  // namespace

// Call this once. A second call would store dropOffscreenNotes as its own predecessor, and the
// next message passed on would recurse without end.
void quietOffscreenNotes() { previousHandler = qInstallMessageHandler(dropOffscreenNotes); }

std::string_view answerName(Answer a) {
    switch (a) {
    case Answer::OkButton: return "OK button";
    case Answer::Enter: return "Enter";
    case Answer::Esc: return "Esc";
    case Answer::CloseBox: return "close box";
    }
    return "?";
}

// Reads from left to right and takes pairs first: "&&&x" gives "&" for the first two characters,
// drops the third as a lone marker and keeps the x, so the result is "&x". A single "&" at the
// very end is dropped as well.
QString shownButtonText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// The six-character form must be tried before the three-character one, or an escaped pair would
// vanish as two markers. "[*][*][*]a" becomes "[*]a": the first six characters give "[*]" and the
// next three are dropped. Near the end mid() returns a shorter string, which simply fails to
// match.
QString shownTitle(const QString& title) {
    QString shown;
    for (qsizetype i = 0; i < title.size();) {
        if (title.mid(i, 6) == QLatin1String("[*][*]")) {
            shown += QLatin1String("[*]");
            i += 6;
        } else if (title.mid(i, 3) == QLatin1String("[*]")) {
            i += 3;
        } else {
            shown += title[i++];
        }
    }
    return shown;
}

// Each of the four measures is converted on its own, the same way checkAgreement() converts the
// controls' rectangles, so results from both can be compared exactly.
QRect layoutRect(const WindowLayout& w) {
    using qt::QtToolkit;
    return {QtToolkit::pixels(w.left), QtToolkit::pixels(w.top), QtToolkit::pixels(w.width),
            QtToolkit::pixels(w.height)};
}

// Windows the registry has not created are left out. A window's line starts with its name and its
// controls' lines start with two spaces; compareModels() depends on that indentation to tell them
// apart.
std::string describeModel(const WindowRegistry& r) {
    std::ostringstream out;
    for (WindowId id : allWindows()) {
        const WindowState* w = r.find(id);
        if (!w)
            continue;
        out << windowName(id) << (w->visible ? " shown" : " hidden") << " \"" << w->caption << "\"\n";
        const auto& layout = r.layoutOf(id);
        // States and layout entries are parallel: index i means the same control in both.
        for (std::size_t i = 0; i < w->controls.size(); ++i) {
            const ControlState& s = w->controls[i];
            out << "  " << layout.controls[i].ref.name << " \"" << s.caption << "\"" << (s.visible ? "" : " hidden")
                << (s.enabled ? "" : " disabled") << ' ' << valueName(s.value);
            if (s.foreColor)
                out << " fore " << int(s.foreColor->r) << ',' << int(s.foreColor->g) << ',' << int(s.foreColor->b);
            out << '\n';
        }
    }
    return out.str();
}

// Compares the two descriptions line by line and stops at the first difference. A description that
// ends early counts as "(nothing)" against the other's next line.
std::optional<std::string> compareModels(const WindowRegistry& a, const WindowRegistry& b) {
    std::istringstream left(describeModel(a)), right(describeModel(b));
    std::string l, r, window;
    while (true) {
        const bool moreL = bool(std::getline(left, l)), moreR = bool(std::getline(right, r));
        if (!moreL && !moreR)
            return std::nullopt;
        // An unindented line opens a new window, so its first word is remembered to say where a
        // later control line differs. The name is taken from the left model.
        if (moreL && !l.starts_with(' '))
            window = l.substr(0, l.find(' '));
        if (l != r)
            return "in " + window + ": \"" + (moreL ? l : "(nothing)") + "\" against \"" + (moreR ? r : "(nothing)") +
                   "\"";
    }
}

// A filter on the application object sees events for all widgets, so a box is caught wherever it
// is created. The toolkit and registry are held by reference and must outlive the learner.
Learner::Learner(qt::QtToolkit& toolkit, WindowRegistry& registry) : m_toolkit(toolkit), m_registry(registry) {
    qApp->installEventFilter(this);
}

// Removes the filter before the members are destroyed, so no event can reach a half-destroyed
// learner. The application object must still exist at this point.
Learner::~Learner() { qApp->removeEventFilter(this); }

// The Show event arrives while the box is still being shown, too early to click on it. A zero
// timer puts the answer off until the event loop runs again, which for a modal box is its own
// loop.
bool Learner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // The box may be deleted before the timer fires. The guarded pointer then reads null,
            // and the copied text still allows the failure to name the box.
            QPointer<QMessageBox> guard(box);
            const std::string text = box->text().toStdString();
            // Passing this as the timer's context cancels the call if the learner is destroyed
            // first.
            QTimer::singleShot(0, this, [this, guard, text] {
                if (guard && guard->isVisible())
                    answer(guard);
                else
                    fail("the box \"" + text + "\" went away before the learner could answer it");
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

// Chooses the answer, records the box, checks how it looks, runs the hook and only then closes it.
// The checks come before the hook so that whatever the hook does cannot affect them.
void Learner::answer(QMessageBox* box) {
    const std::string text = box->text().toStdString();
    Answer how = Answer::OkButton;
    // The one-time answer takes precedence over the policy and is cleared at once, so it cannot
    // leak into the next box.
    if (m_next) {
        how = *m_next;
        m_next.reset();
    } else if (answerPolicy) {
        how = answerPolicy(text);
    }
    m_boxes.push_back({text, how});

    expect(box->windowTitle() == QLatin1String("Tarvolo"), "the box is captioned \"Tarvolo\"");
    expect(box->buttons().size() == 1 && shownButtonText(box->buttons().front()->text()) == QLatin1String("OK"),
           "the box has one OK button");
    expect(box->icon() == QMessageBox::NoIcon, "the box has no icon");
    expect(QApplication::activeModalWidget() == box, "the box is the modal widget");
    expect(m_registry.messageOpen(), "the model knows a box is open");
    // Counted here rather than through onScreen(), which returns nothing both for no window and
    // for several.
    int shown = 0;
    for (WindowId id : allWindows())
        shown += window(id) && window(id)->isVisible() ? 1 : 0;
    expect(shown == 1, "one course window on screen beneath the box \"" + text + "\"");

    if (whileBoxOpen)
        whileBoxOpen(*box);

    QPointer<QMessageBox> guard(box);
    switch (how) {
    case Answer::OkButton: {
        // The button's centre is mapped into the box's coordinates because the click goes to the
        // box's window, where Qt works out which widget lies under it.
        QAbstractButton* ok = box->buttons().front();
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, ok->mapTo(box, ok->rect().center()));
        break;
    }
    case Answer::Enter: QTest::keyClick(box->windowHandle(), Qt::Key_Return); break;
    case Answer::Esc: QTest::keyClick(box->windowHandle(), Qt::Key_Escape); break;
    // Asks the native window to close, the route a title bar's close box takes, instead of calling
    // the dialog directly.
    case Answer::CloseBox: box->windowHandle()->close(); break;
    }
    // A box that did not close would hold the handler for ever: note it and close it.
    QTimer::singleShot(2000, this, [this, guard, how] {
        // A box that closed in time is hidden or deleted by now and passes silently. Otherwise
        // done(0) ends its loop, so the walk can go on and report the failure.
        if (guard && guard->isVisible()) {
            fail("the box \"" + guard->text().toStdString() + "\" did not close by " + std::string(answerName(how)));
            guard->done(0);
        }
    });
}

// childAt() gives the innermost widget, which may be an inner part of a control, so the search
// climbs through the parents until one is a control's own widget. Starting innermost means a
// control lying within another one wins. Reaching the window itself means no control was hit.
std::optional<ControlRef> Learner::hit(WindowId id, QPoint at) const {
    QWidget* top = window(id);
    if (!top)
        return std::nullopt;
    const WindowLayout& layout = m_registry.layoutOf(id);
    for (QWidget* w = top->childAt(at); w && w != top; w = w->parentWidget())
        for (const ControlLayout& c : layout.controls)
            if (widget(c.ref) == w)
                return c.ref;
    return std::nullopt;
}

std::optional<ControlRef> Learner::focusControl() const {
    const auto id = onScreen();
    if (!id)
        return std::nullopt;
    // Uses the window's own focus widget, not the application's, so there is an answer even while
    // the window is not active.
    QWidget* f = window(*id)->focusWidget();
    for (const ControlLayout& c : m_registry.layoutOf(*id).controls)
        if (f && widget(c.ref) == f)
            return c.ref;
    return std::nullopt;
}

std::optional<WindowId> Learner::onScreen() const {
    std::optional<WindowId> found;
    for (WindowId id : allWindows()) {
        if (window(id) && window(id)->isVisible()) {
            // A second visible window makes the answer ambiguous, so the result is the same as for
            // none.
            if (found)
                return std::nullopt;
            found = id;
        }
    }
    return found;
}

// Whether the control is enabled is not tested: a click on a disabled one is still sent, and Qt
// decides what becomes of it.
void Learner::click(ControlRef c) {
    QWidget* top = window(c.window);
    QWidget* w = widget(c);
    if (!top || !w || !top->isVisible() || !w->isVisibleTo(top)) {
        fail("cannot click " + name(c) + ": it is not on screen");
        return;
    }
    const QPoint centre = w->mapTo(top, w->rect().center());
    if (hit(c.window, centre) == c) {
        clickAt(c.window, centre);
        return;
    }
    // The middle is covered by something else, so try a grid of every second pixel, row by row,
    // and use the first point that hits the control. A control 10 wide and 6 high is tried at x =
    // 1, 3, 5, 7, 9 and y = 1, 3, 5, at most 15 points.
    for (int y = 1; y < w->height(); y += 2)
        for (int x = 1; x < w->width(); x += 2)
            if (const QPoint p = w->mapTo(top, QPoint(x, y)); hit(c.window, p) == c) {
                clickAt(c.window, p);
                return;
            }
    fail("cannot click " + name(c) + ": something lies over all of it");
}

void Learner::clickAt(WindowId id, QPoint at) {
    QWidget* top = window(id);
    // A widget has no window handle until its native window is created, and QTest needs one to
    // send the click to.
    if (!top || !top->isVisible() || !top->windowHandle()) {
        fail("cannot click " + std::string(windowName(id)) + ": it is not on screen");
        return;
    }
    // Counted before the hook is asked, so the total includes clicks delivered either way.
    ++m_clicks;
    if (clickThrough && clickThrough(top, at))
        return;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void Learner::key(int key, Qt::KeyboardModifiers modifiers) {
    const auto id = onScreen();
    if (!id) {
        fail("no window on screen to take a key");
        return;
    }
    ++m_keys;
    // QTest lets go of the key only while the window still exists: a press may hide it.
    QTest::keyClick(window(*id)->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

void Learner::type(const QString& text) {
    const auto id = onScreen();
    if (!id) {
        fail("no window on screen to type into");
        return;
    }
    // The window is chosen once, before the first character, so the whole text goes there even if
    // a key brings up another window. Characters must be in Latin-1: toLatin1() turns others into
    // 0.
    for (QChar ch : text) {
        ++m_keys;
        QTest::keyClick(window(*id)->windowHandle(), ch.toLatin1());
    }
}

void Learner::begin(std::string_view step) {
    m_step = std::string(step);
    // The number counts calls to begin(), so the first step is 1 and a failure recorded before it
    // belongs to step 0, "start".
    ++m_steps;
}

void Learner::check() {
    // As a person would, look at the screen first: let the window system's queued events (the
    // activation of the window just shown) arrive before checking and acting on.
    QCoreApplication::processEvents();
    // A second pass picks up events that were queued while the first was handling its own.
    QCoreApplication::processEvents();
    if (QWidget* modal = QApplication::activeModalWidget())
        fail("a modal widget is still open: " + modal->objectName().toStdString());
    // A visible box that is not modal would escape the test above, so top-level widgets are
    // searched as well.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(t) && t->isVisible())
            fail("a message box is still on screen");

    std::vector<WindowId> shown;
    for (WindowId id : allWindows())
        if (window(id) && window(id)->isVisible())
            shown.push_back(id);
    if (m_registry.ended()) {
        expect(shown.empty(), "no window is left on screen once the program has ended");
    } else {
        std::string names;
        for (WindowId id : shown)
            names += std::string(windowName(id)) + " ";
        expect(shown.size() == 1, "exactly one course window on screen, not: " + (names.empty() ? "none" : names));
        // Compares order as well as content: both lists must name the windows in ascending order.
        expect(shown == m_registry.visibleWindows(), "the model shows the same windows as the screen");
        if (shown.size() == 1)
            m_seen.insert(shown.front());
    }
    checkAgreement();
    checkCourseRules();
    if (afterCheck)
        afterCheck(*this);
}

void Learner::checkAgreement() {
    using qt::QtToolkit;
    for (WindowId id : allWindows()) {
        const WindowState* ws = m_registry.find(id);
        QWidget* top = window(id);
        const std::string wname(windowName(id));
        if (!ws) {
            expect(!top, wname + " has widgets but the model never created it");
            continue;
        }
        if (!top) {
            fail(wname + " exists in the model but has no widgets");
            continue;
        }
        // Once the program has ended every window is gone, whatever the model last held.
        expect(top->isVisible() == (ws->visible && !m_registry.ended()), wname + " visible on screen as in the model");
        QString title = top->windowHandle() ? top->windowHandle()->title() : shownTitle(top->windowTitle());
        if (title == QChar(0x200B))
            title.clear();  // an empty title is kept blank with a zero-width space
        expect(title == q(ws->caption),
               wname + " title \"" + title.toStdString() + "\" is the model's \"" + ws->caption + "\"");
        const WindowLayout& layout = m_registry.layoutOf(id);
        for (std::size_t i = 0; i < layout.controls.size(); ++i) {
            const ControlLayout& c = layout.controls[i];
            const ControlState& s = ws->controls[i];
            QWidget* w = widget(c.ref);
            const std::string cname = name(c.ref);
            if (!w) {
                fail(cname + " has no widget");
                continue;
            }
            expect(w->isVisibleTo(top) == s.visible, cname + " visible as in the model");
            if (c.kind != ControlKind::Image && c.kind != ControlKind::Line)
                expect(w->isEnabled() == s.enabled, cname + " enabled as in the model");
            const QRect rect(QtToolkit::pixels(c.left), QtToolkit::pixels(c.top), QtToolkit::pixels(c.width),
                             QtToolkit::pixels(c.height));
            switch (c.kind) {
            case ControlKind::CommandButton:
            case ControlKind::CheckBox: {
                auto* button = qobject_cast<QAbstractButton*>(w);
                if (!button) {
                    fail(cname + " is no button");
                    break;
                }
                expect(shownButtonText(button->text()) == q(s.caption),
                       cname + " shows \"" + shownButtonText(button->text()).toStdString() + "\", the model \"" +
                           s.caption + "\"");
                expect(QKeySequence::mnemonic(button->text()).isEmpty(), cname + " has no access key");
                expect(w->geometry() == rect, cname + " keeps its layout rectangle");
                if (auto* box = qobject_cast<QCheckBox*>(w))
                    expect(box->checkState() == qt::checkState(s.value),
                           cname + " shows the model's value " + valueName(s.value));
                break;
            }
            case ControlKind::Label: {
                auto* label = qobject_cast<QLabel*>(w);
                if (!label) {
                    fail(cname + " is no label");
                    break;
                }
                expect(label->text() == q(s.caption), cname + " shows \"" + label->text().toStdString() +
                                                          "\", the model \"" + s.caption + "\"");
                if (c.autoSize) {
                    expect(w->pos() == rect.topLeft(), cname + " keeps its place");
                    expect(w->size() == w->sizeHint(), cname + " is the size of its caption");
                } else {
                    expect(w->geometry() == rect, cname + " keeps its layout rectangle");
                }
                break;
            }
            case ControlKind::TextBox: {
                auto* field = qobject_cast<QLineEdit*>(w);
                if (!field) {
                    fail(cname + " is no text field");
                    break;
                }
                expect(field->text() == q(s.caption), cname + " holds \"" + field->text().toStdString() +
                                                          "\", the model \"" + s.caption + "\"");
                auto* lockable = dynamic_cast<qt::TextFieldWidget*>(w);
                expect(lockable && lockable->locked() == c.locked, cname + " is locked as its layout says");
                expect(w->geometry() == rect, cname + " keeps its layout rectangle");
                break;
            }
            case ControlKind::Image: expect(w->pos() == rect.topLeft(), cname + " keeps its place"); break;
            case ControlKind::Line: break;
            }
            if (s.foreColor && (c.kind == ControlKind::Label || c.kind == ControlKind::CheckBox)) {
                const QColor fore(s.foreColor->r, s.foreColor->g, s.foreColor->b);
                expect(w->palette().color(QPalette::Active, QPalette::WindowText) == fore,
                       cname + " text colour is the model's");
            }
        }
    }
}

// Checks rules that span several steps, using m_disabledSeen and m_points as memory between calls.
// A change that is undone again before the next check() goes unnoticed. A control whose window
// does not exist yet is skipped.
void Learner::checkCourseRules() {
    const ControlRef marks[] = {Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5};
    for (ControlRef mark : marks)
        if (const ControlState* s = m_registry.find(mark))
            expect(!(s->value == CheckValue::Grayed && s->enabled), name(mark) + " is never Grayed and enabled");

    // Only the lesson marks are ever enabled again; every other control, once disabled, stays so.
    for (WindowId id : allWindows()) {
        const WindowState* ws = m_registry.find(id);
        if (!ws)
            continue;
        for (std::size_t i = 0; i < ws->controls.size(); ++i) {
            // The position in the layout identifies the control. The key is never removed from the
            // set, so a control that was wrongly enabled again fails at each later check while it
            // stays enabled.
            const auto key = std::pair(windowIndex(id), int(i));
            if (!ws->controls[i].enabled)
                m_disabledSeen.insert(key);
            else if (id != WindowId::Form4 && m_disabledSeen.contains(key))
                fail(name(m_registry.layoutOf(id).controls[i].ref) + " was enabled again");
        }
    }

    if (const ControlState* points = m_registry.find(Form14::Label4)) {
        // With m_points at 2, "3/5" passes and raises it to 3, while "1/5" fails and leaves it at
        // 2. An unreadable text gives -1, which fails both expectations and leaves the highest
        // value as it was.
        const int now = pointsOf(points->caption);
        expect(now >= 0, "the points read \"" + points->caption + "\", not k/5");
        expect(now >= m_points, "the points never go down: \"" + points->caption + "\"");
        m_points = std::max(m_points, now);
    }

    const WindowState* program = m_registry.find(WindowId::Form12);
    const ControlState* finalButton = m_registry.find(Form10::Command6);
    // This pointer hides the function name() for the rest of the method, so a control's name
    // cannot be built that way below.
    const ControlState* name = m_registry.find(Form10::Text1);
    if (program && finalButton && name) {
        expect(program->caption == finalButton->caption,
               "Form12's title \"" + program->caption + "\" is the final button's caption \"" + finalButton->caption +
                   "\"");
        // Until the first edit the field holds its layout's single space and both captions are empty.
        expect(program->caption == name->caption || (name->caption == " " && program->caption.empty()),
               "Form12's title \"" + program->caption + "\" is the typed name \"" + name->caption + "\"");
    }
}

void Learner::expect(bool ok, std::string_view what) {
    if (!ok)
        fail(what);
}

void Learner::expectOnScreen(WindowId id) {
    const auto shown = onScreen();
    // An empty result never equals an id, so both no window and several windows fail here, and
    // both are described as "no single window".
    expect(shown == id, "expected " + std::string(windowName(id)) + " on screen, found " +
                            (shown ? std::string(windowName(*shown)) : std::string("no single window")));
}

void Learner::expectFocus(ControlRef c) {
    QWidget* top = window(c.window);
    QWidget* f = top ? top->focusWidget() : nullptr;
    expect(f && f == widget(c), name(c) + " has the focus, not " +
                                    (f ? f->objectName().toStdString() : std::string("nothing")));
    // The application has a focus widget in this window only while the window is active, so the
    // stricter test waits for that; the window's own focus widget is tested either way.
    if (top && QApplication::activeWindow() == top)
        expect(QApplication::focusWidget() == widget(c), name(c) + " has the application's focus");
}

// m_boxesExpected is the index of the first box not yet compared. With 3 boxes recorded and the
// index at 1, the second and third are compared. An empty list asserts that no box was answered
// since the last call.
void Learner::expectBoxes(const std::vector<std::string>& texts) {
    std::vector<std::string> seen;
    for (std::size_t i = m_boxesExpected; i < m_boxes.size(); ++i)
        seen.push_back(m_boxes[i].text);
    // Moved on before the comparison, so a mismatch is reported once and does not spoil the next
    // call.
    m_boxesExpected = m_boxes.size();
    if (seen != texts) {
        std::string got;
        for (const auto& t : seen)
            got += "\"" + t + "\" ";
        std::string want;
        for (const auto& t : texts)
            want += "\"" + t + "\" ";
        fail("boxes seen: " + (got.empty() ? "none " : got) + "expected: " + (want.empty() ? "none" : want));
    }
}

void Learner::fail(std::string_view what) {
    // An entry reads like "step 3 (Quit): the program did not end", with the number and name taken
    // from the latest begin().
    if (m_failures.size() < maxFailures)
        m_failures.push_back("step " + std::to_string(m_steps) + " (" + m_step + "): " + std::string(what));
}

// Gives one failure per line, oldest first, and an empty string when there are none.
std::string Learner::report() const {
    std::string out;
    for (const auto& f : m_failures)
        out += f + "\n";
    return out;
}

}  // namespace tarvolo::walk
