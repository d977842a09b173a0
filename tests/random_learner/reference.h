#pragma once
// A deliberately small second model of the course, for the random-learner test: which window is on
// screen, each lesson's state as its state table names it, the marks, the quiz, and the focus. It
// knows nothing of the handlers' code; each learner action moves it by the course's tables, and it
// says what the program must show afterwards (and while each message box is open).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shell/window_model.h"
#include "platform/headless/headless_toolkit.h"

namespace tarvolo::testing::random_learner {

using Key = HeadlessToolkit::Key;

// One thing the learner does.
struct Action {
    enum class Kind : std::uint8_t { Click, Key, Edit, Close };
    Kind kind = Kind::Click;
    ControlRef control{};  // Click, Edit
    Key key = Key::Tab;    // Key
    WindowId window{};     // Close
    std::string text;      // Edit: the field's whole new text

    static Action click(ControlRef c) { return {Kind::Click, c, Key::Tab, c.window, {}}; }
    static Action press(Key k) { return {Kind::Key, {}, k, {}, {}}; }
    static Action edit(ControlRef c, std::string t) { return {Kind::Edit, c, Key::Tab, c.window, std::move(t)}; }
    static Action close(WindowId w) { return {Kind::Close, {}, Key::Tab, w, {}}; }
};

// "click Form5.Label6", "key Tab", "edit Form10.Text1 \"...\"", "close Form4".
std::string describe(const Action& a);

// One property that the reference expects of one control.
struct Fact {
    enum class Kind : std::uint8_t { Visible, Enabled, Caption, ForeColor, Value };
    Kind kind;
    ControlRef control;
    bool flag = false;
    CheckValue value = CheckValue::Unchecked;
    Rgb colour = {};
    std::string_view text = {};
};

// The facts of one window, in a fixed buffer that is not built element by element: the comparison
// and the focus rules make several of these after every action.
class FactList {
public:
    FactList() {}
    FactList(const FactList& other) : m_size(0) {
        for (const Fact& f : other)
            add(f);
    }
    FactList& operator=(const FactList&) = delete;
    void add(const Fact& f) { std::construct_at(&m_items[m_size++], f); }
    void clear() { m_size = 0; }
    const Fact* begin() const { return m_items; }
    const Fact* end() const { return m_items + m_size; }

private:
    static_assert(std::is_trivially_destructible_v<Fact>);
    union {
        Fact m_items[64];  // room for the largest window: the quiz has 48 facts
    };
    std::size_t m_size = 0;
};

// Lessons 1 to 3 share one shape of state table.
enum class Task : std::uint8_t { NotStarted, Chosen, Finished, Done };

struct Mark {
    CheckValue value = CheckValue::Unchecked;
    bool enabled = true;
};

class Reference;

struct ExpectedMessage {
    std::string text;
    std::shared_ptr<const Reference> during;  // what the windows show while the box is open
};

class Reference {
public:
    Reference();  // the course right after start-up: the welcome window alone

    // Moves the reference by one learner action and gives the message boxes it must open, in order.
    std::vector<ExpectedMessage> apply(const Action& a);

    bool ended() const { return m_ended; }
    bool created(WindowId w) const { return m_created[index(w)]; }
    int windowsCreated() const { return m_windowsCreated; }
    std::optional<WindowId> onScreen() const { return m_screen; }
    std::string_view windowCaption(WindowId w) const;
    // The handler-written properties (and every focusable control's Visible and Enabled) of a window.
    void facts(WindowId w, FactList& out) const;
    // The control that takes the keys on the window on screen.
    std::optional<ControlRef> focus() const;

    // What the coverage figures count.
    Task lessonTask(int lesson) const { return lesson == 1 ? m_lesson1 : lesson == 2 ? m_lesson2 : m_lesson3; }
    int lesson4State() const { return m_lesson4; }
    int lesson5Step() const { return m_lesson5Step; }
    int quizPoints() const { return m_points; }
    std::string_view lessonCaption(int lesson) const { return m_lessonCaption[static_cast<std::size_t>(lesson - 1)]; }
    Mark mark(int lesson) const { return m_marks[static_cast<std::size_t>(lesson - 1)]; }
    bool formItemClicked() const { return m_formItemClicked; }
    const std::array<bool, 4>& testButtons() const { return m_testButton; }
    const std::string& name() const { return m_name; }

private:
    static std::size_t index(WindowId w) { return static_cast<std::size_t>(windowIndex(w)); }

    void click(ControlRef c, bool takesFocus);
    void dispatch(ControlRef c);
    void message(std::string_view text);
    void create(WindowId w);
    void show(WindowId w);
    void openLesson(int lesson);
    void leaveLesson(int lesson, bool finished);
    void next(int lesson);
    void back(int lesson);
    void setUpTestProgram(int lesson);
    FactList windowFacts(WindowId w) const;
    static bool flag(const FactList& all, ControlRef c, Fact::Kind kind);
    static bool canFocus(const FactList& all, ControlRef c);
    std::optional<ControlRef> step(WindowId w, std::optional<ControlRef> from, bool forward) const;
    std::string_view form12Caption(int button) const;

    bool m_ended = false;
    std::array<bool, windowCount> m_created{};
    std::array<bool, windowCount> m_shownOnce{};
    std::array<std::optional<ControlRef>, windowCount> m_focus{};
    std::optional<WindowId> m_screen;
    int m_windowsCreated = 0;

    std::array<std::string_view, 5> m_lessonCaption{"Lesson 1", "Lesson 2", "Lesson 3 ", "Lesson 4", "Lesson 5"};
    std::array<Mark, 5> m_marks{};

    Task m_lesson1 = Task::NotStarted;
    bool m_formItemClicked = false;  // Form5.Label8 turns blue at its first click
    std::string_view m_lesson1Hint = "Click the insert button";
    Task m_lesson2 = Task::NotStarted;
    std::string_view m_lesson2Hint = "Click on the icon menu";
    Task m_lesson3 = Task::NotStarted;

    // The Test Program window: [0] is Image1 / Command1.
    std::string_view m_testText = "Bravo you have created a form.  Click ok to continue.";
    std::array<bool, 4> m_testImage{true, false, false, false};
    std::array<bool, 4> m_testButton{true, false, false, false};

    int m_lesson4 = 1;            // the six states of lesson 4
    bool m_switchedBack = false;  // Form9.Label4 reads "Command Button " after a switch back

    int m_lesson5Step = 1;
    int m_buttons = 0;         // the step-3 choice: 1, 2 or 3 buttons
    std::string m_name = " ";  // Form10.Text1
    bool m_named = false;      // an edit has changed the name at least once

    int m_question = 1;
    int m_points = 0;
    std::array<CheckValue, 15> m_answers{};

    std::vector<ExpectedMessage>* m_messages = nullptr;
};

}  // namespace tarvolo::testing::random_learner
