/*
 * Models the course in plain state fields and predicts what an action does: the window on screen,
 * the focus, the state of the controls and the messages. apply takes an action, click tests it
 * against the current state, and dispatch then changes the fields, with helpers such as show and
 * leaveLesson. facts turns the fields back into expected control states, and the focus rules read
 * those same facts, so a wrong fact can also misplace the focus. message works only while apply
 * runs, because it writes to that call's list.
 */
#include "tests/random_learner/reference.h"

#include <algorithm>
#include <span>

#include "lessons/form10.h"
#include "lessons/form11.h"
#include "lessons/form12.h"
#include "lessons/form5.h"
#include "lessons/form6.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "lessons/form9.h"
#include "quiz/form13.h"
#include "quiz/form14.h"
#include "quiz/form15.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"

namespace tarvolo::testing::random_learner {

namespace {

using K = ControlKind;

// The controls that can take the focus, window by window, in tab order.
struct Focusable {
    ControlRef ref;
    // Only the order of these numbers counts, so gaps are harmless. The tables must be in
    // ascending order, because step takes the first entry that fits.
    int tab;
    ControlKind kind;
};

constexpr Focusable form2Tabs[] = {{Form2::Command1, 1, K::CommandButton}, {Form2::Command2, 2, K::CommandButton}};
constexpr Focusable form3Tabs[] = {{Form3::Command1, 1, K::CommandButton}};
constexpr Focusable form4Tabs[] = {{Form4::Check1, 0, K::CheckBox},       {Form4::Check2, 2, K::CheckBox},
                                   {Form4::Check3, 3, K::CheckBox},       {Form4::Check4, 4, K::CheckBox},
                                   {Form4::Check5, 5, K::CheckBox},       {Form4::Command1, 7, K::CommandButton},
                                   {Form4::Command2, 8, K::CommandButton}};
constexpr Focusable form5Tabs[] = {{Form5::Command1, 3, K::CommandButton}, {Form5::Command2, 4, K::CommandButton}};
// facts pairs entry i with m_testButton[i], so the four buttons must keep this order.
constexpr Focusable form6Tabs[] = {{Form6::Command1, 1, K::CommandButton},
                                   {Form6::Command2, 2, K::CommandButton},
                                   {Form6::Command3, 3, K::CommandButton},
                                   {Form6::Command4, 4, K::CommandButton}};
constexpr Focusable form7Tabs[] = {{Form7::Command1, 2, K::CommandButton},
                                   {Form7::Command2, 3, K::CommandButton},
                                   {Form7::Command3, 10, K::CommandButton}};
constexpr Focusable form8Tabs[] = {{Form8::Command1, 2, K::CommandButton},
                                   {Form8::Command2, 3, K::CommandButton},
                                   {Form8::Command3, 10, K::CommandButton}};
constexpr Focusable form9Tabs[] = {{Form9::Command1, 3, K::CommandButton},  {Form9::Command2, 4, K::CommandButton},
                                   {Form9::Command3, 6, K::CommandButton},  {Form9::Text1, 10, K::TextBox},
                                   {Form9::Text2, 11, K::TextBox},          {Form9::Command4, 12, K::CommandButton},
                                   {Form9::Command5, 14, K::CommandButton}, {Form9::Command6, 17, K::CommandButton},
                                   {Form9::Command7, 18, K::CommandButton}};
constexpr Focusable form10Tabs[] = {{Form10::Command1, 4, K::CommandButton},  {Form10::Command2, 8, K::CommandButton},
                                    {Form10::Command3, 12, K::CommandButton}, {Form10::Command4, 13, K::CommandButton},
                                    {Form10::Command5, 14, K::CommandButton}, {Form10::Text1, 18, K::TextBox},
                                    {Form10::Command6, 19, K::CommandButton}};
constexpr Focusable form11Tabs[] = {{Form11::Command1, 1, K::CommandButton}};
// Entry i is button i + 1 of the learner's program, both in facts and in dispatch; reordering the
// table would swap captions and actions.
constexpr Focusable form12Tabs[] = {{Form12::Command1, 0, K::CommandButton},
                                    {Form12::Command2, 1, K::CommandButton},
                                    {Form12::Command3, 2, K::CommandButton}};
constexpr Focusable form13Tabs[] = {{Form13::Command1, 1, K::CommandButton}, {Form13::Command2, 2, K::CommandButton}};
constexpr Focusable form14Tabs[] = {
    {Form14::Check1, 2, K::CheckBox},   {Form14::Check2, 3, K::CheckBox},   {Form14::Check3, 4, K::CheckBox},
    {Form14::Check4, 7, K::CheckBox},   {Form14::Check5, 8, K::CheckBox},   {Form14::Check6, 9, K::CheckBox},
    {Form14::Check7, 10, K::CheckBox},  {Form14::Check8, 11, K::CheckBox},  {Form14::Check9, 12, K::CheckBox},
    {Form14::Check10, 13, K::CheckBox}, {Form14::Check11, 14, K::CheckBox}, {Form14::Check12, 15, K::CheckBox},
    {Form14::Check13, 16, K::CheckBox}, {Form14::Check14, 17, K::CheckBox}, {Form14::Check15, 18, K::CheckBox}};
constexpr Focusable form15Tabs[] = {{Form15::Command1, 1, K::CommandButton}};

std::span<const Focusable> tabOrder(WindowId w) {
    switch (w) {
    case WindowId::Form2: return form2Tabs;
    case WindowId::Form3: return form3Tabs;
    case WindowId::Form4: return form4Tabs;
    case WindowId::Form5: return form5Tabs;
    case WindowId::Form6: return form6Tabs;
    case WindowId::Form7: return form7Tabs;
    case WindowId::Form8: return form8Tabs;
    case WindowId::Form9: return form9Tabs;
    case WindowId::Form10: return form10Tabs;
    case WindowId::Form11: return form11Tabs;
    case WindowId::Form12: return form12Tabs;
    case WindowId::Form13: return form13Tabs;
    case WindowId::Form14: return form14Tabs;
    case WindowId::Form15: return form15Tabs;
    }
    return {};
}

// Null means that the control never takes the focus, as with a label or an image. The pointer
// leads into the constant tables above, so it stays valid.
const Focusable* focusable(ControlRef c) {
    for (const Focusable& f : tabOrder(c.window))
        if (f.ref == c)
            return &f;
    return nullptr;
}

// Lesson n's window, the window its "Next" shows and the one its "Back" shows.
constexpr std::array<WindowId, 5> lessonWindow{WindowId::Form5, WindowId::Form7, WindowId::Form8, WindowId::Form9,
                                               WindowId::Form10};
constexpr std::array<std::string_view, 5> plainCaption{"Lesson 1", "Lesson 2", "Lesson 3", "Lesson 4", "Lesson 5"};
constexpr std::array<std::string_view, 5> stepCaption{"Lesson 1 Step-by-Step Mode", "Lesson 2 Step-by-Step Mode",
                                                      "Lesson 3 Step-by-Step Mode", "Lesson 4 Step-by-Step Mode",
                                                      "Lesson 5 Step-by-Step Mode"};
// There are entries for lessons 1 to 4 only. next and back index with lesson - 1, so they must not
// be called for lesson 5, which is left by its own final button.
constexpr std::array<WindowId, 4> nextWindow{WindowId::Form7, WindowId::Form8, WindowId::Form9, WindowId::Form10};
constexpr std::array<WindowId, 4> backWindow{WindowId::Form4, WindowId::Form5, WindowId::Form7, WindowId::Form8};
// Mark i belongs to lesson i + 1, and the same index serves m_marks, m_lessonCaption and the
// caption tables.
constexpr std::array<ControlRef, 5> marks{Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5};

// Lesson 4: the controls of the command-button part and of the IF part (Image4 aside).
constexpr ControlRef buttonPart[] = {Form9::Command3, Form9::Image2,   Form9::Label5, Form9::Label6,
                                     Form9::Label7,   Form9::Text1,    Form9::Text2,  Form9::Command4,
                                     Form9::Label8,   Form9::Command5, Form9::Line2,  Form9::Image3};
constexpr ControlRef ifPart[] = {Form9::Label9, Form9::Line3,   Form9::Label10, Form9::Command6,
                                 Form9::Line4,  Form9::Label11, Form9::Image5,  Form9::Command7};

// Lesson 5: what each step makes visible on entry.
constexpr ControlRef step2Shows[] = {Form10::Label5, Form10::Image3,   Form10::Label6,
                                     Form10::Label7, Form10::Command2, Form10::Line4};
constexpr ControlRef step3Shows[] = {Form10::Image4,   Form10::Label9, Form10::Label10,  Form10::Image5,
                                     Form10::Image6,   Form10::Image7, Form10::Command3, Form10::Command4,
                                     Form10::Command5, Form10::Label8, Form10::Line5};
constexpr ControlRef step4Shows[] = {Form10::Label11,  Form10::Label12, Form10::Label13, Form10::Text1,
                                     Form10::Command6, Form10::Line6,   Form10::Label14};

// The quiz: box n (1 to 15) is answers[n - 1], question (n + 2) / 3.
constexpr std::array<ControlRef, 15> answerBoxes{Form14::Check1,  Form14::Check2,  Form14::Check3,  Form14::Check4,
                                                 Form14::Check5,  Form14::Check6,  Form14::Check7,  Form14::Check8,
                                                 Form14::Check9,  Form14::Check10, Form14::Check11, Form14::Check12,
                                                 Form14::Check13, Form14::Check14, Form14::Check15};
// These are the expected captions as they stand, spelling and trailing blank included; tidying one
// up here changes what is expected of the window.
constexpr std::array<std::string_view, 5> numberText{"Quiestion 1 ", "Question 2", "Question 3", "Question 4",
                                                     "Question 5"};
constexpr std::array<std::string_view, 5> questionText{
    "Which is the hardest thing in Microsoft Visual Basic 5.0",
    "What is the first thing you have to do when you create a application?", "From where a user can place an icon?",
    "Which button does a user press to place a picture?", "What can you make with Microsoft Visual Basic 5.0?"};
// Each group of three holds one true, at boxes 2, 4, 7, 12 and 14. Box 12, for instance, belongs
// to question (12 + 2) / 3 = 4.
constexpr std::array<bool, 15> rightAnswer{false, true,  false, true, false, false, true, false,
                                           false, false, false, true, false, true,  false};
// Indexed by m_points, which therefore has to stay between 0 and 5.
constexpr std::array<std::string_view, 6> pointsText{"0/5", "1/5", "2/5", "3/5", "4/5", "5/5"};

// Boxes 6 and 10 have wordings of their own, which must stay different from the common one.
std::string_view wrongMessage(int box) {
    if (box == 6)
        return "Incorrrect!";
    if (box == 10)
        return "Incorrect1";
    return "Incorrect!";
}

// Lets each rule in facts be one short call. Fact is filled by position, so caption and colour
// pass neutral values for the members that come before theirs.
struct Facts {
    FactList& out;
    void visible(ControlRef c, bool v) { out.add({Fact::Kind::Visible, c, v}); }
    void enabled(ControlRef c, bool v) { out.add({Fact::Kind::Enabled, c, v}); }
    void caption(ControlRef c, std::string_view t) {
        out.add({Fact::Kind::Caption, c, false, CheckValue::Unchecked, {}, t});
    }
    void colour(ControlRef c, Rgb rgb) { out.add({Fact::Kind::ForeColor, c, false, CheckValue::Unchecked, rgb}); }
    void value(ControlRef c, CheckValue v) { out.add({Fact::Kind::Value, c, false, v}); }
    // A control that stays as its layout has it: visible and enabled.
    void plain(ControlRef c) {
        visible(c, true);
        enabled(c, true);
    }
};

}  // namespace

std::string describe(const Action& a) {
    auto name = [](ControlRef c) { return std::string(windowName(c.window)) + "." + std::string(c.name); };
    switch (a.kind) {
    case Action::Kind::Click: return "click " + name(a.control);
    case Action::Kind::Key:
        switch (a.key) {
        case Key::Tab: return "key Tab";
        case Key::ShiftTab: return "key Shift+Tab";
        case Key::Space: return "key Space";
        case Key::Enter: return "key Enter";
        case Key::Esc: return "key Esc";
        }
        return "key ?";
    case Action::Kind::Close: return "close " + std::string(windowName(a.window));
    case Action::Kind::Edit: {
        // Long names are cut at a character boundary, with their length in bytes.
        std::string_view t = a.text;
        std::string shown;
        // A text of 80 bytes is printed whole, one of 81 is cut. The cut starts at byte 40 and
        // moves on past UTF-8 continuation bytes: if a two-byte character begins at byte 39, the
        // end becomes 41.
        const bool cut = t.size() > 80;
        if (cut) {
            std::size_t end = 40;
            while (end < t.size() && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80)
                ++end;
            t = t.substr(0, end);
        }
        for (char ch : t) {
            // Quotes and backslashes inside the text get a backslash, so the closing quote can be
            // told from one that was typed.
            if (ch == '"' || ch == '\\')
                shown += '\\';
            shown += ch;
        }
        return "edit " + name(a.control) + " \"" + shown +
               (cut ? "...\" (" + std::to_string(a.text.size()) + " bytes)" : "\"");
    }
    }
    return "?";
}

// The course starts with Form2 on screen. Both its buttons are usable, so show puts the focus on
// Command1, which has the lower tab number.
Reference::Reference() {
    show(WindowId::Form2);
}

std::string_view Reference::windowCaption(WindowId w) const {
    switch (w) {
    case WindowId::Form2: return "Tarvolo Ver 1.1";
    case WindowId::Form3: return "About";
    case WindowId::Form4: return "Tarvolo Ver 1.1";
    case WindowId::Form5: return m_lessonCaption[0];
    case WindowId::Form6: return "Test Program";
    case WindowId::Form7: return m_lessonCaption[1];
    case WindowId::Form8: return m_lessonCaption[2];
    case WindowId::Form9: return m_lessonCaption[3];
    case WindowId::Form10: return m_lessonCaption[4];
    case WindowId::Form11: return "New Form";
    // The view points into m_name and does not survive the next change of the name. Until the
    // first accepted edit the caption is empty, whatever m_name holds.
    case WindowId::Form12: return m_named ? std::string_view(m_name) : std::string_view();
    case WindowId::Form13: return "Quiz";
    case WindowId::Form14: return "QuiZ";
    case WindowId::Form15: return "Congratulations!";
    }
    return {};
}

// Writes the expected state of a window's controls from the fields alone. flag takes a missing
// fact as true, so a focusable control that can be hidden or disabled needs its fact here, or
// canFocus would count it as usable.
void Reference::facts(WindowId w, FactList& out) const {
    Facts f{out};
    switch (w) {
    case WindowId::Form2:
    case WindowId::Form3:
    case WindowId::Form11:
    case WindowId::Form13:
    case WindowId::Form15:
        for (const Focusable& c : tabOrder(w))
            f.plain(c.ref);
        break;
    case WindowId::Form4:
        for (std::size_t i = 0; i < marks.size(); ++i) {
            f.visible(marks[i], true);
            f.enabled(marks[i], m_marks[i].enabled);
            f.value(marks[i], m_marks[i].value);
        }
        f.plain(Form4::Command1);
        f.plain(Form4::Command2);
        break;
    case WindowId::Form5: {
        // True from the first click on Label6 onwards, Finished and Done included: what that click
        // revealed stays visible, and Done only disables it.
        const bool open = m_lesson1 != Task::NotStarted;
        f.plain(Form5::Command1);
        f.plain(Form5::Command2);
        f.visible(Form5::Label6, true);
        f.enabled(Form5::Label6, m_lesson1 != Task::Done);
        f.colour(Form5::Label6, open ? Red : Black);
        f.visible(Form5::Label8, open);
        f.enabled(Form5::Label8, m_lesson1 != Task::Done);
        // The colour has a flag of its own because a click on Label6 can set m_lesson1 back to
        // Chosen, while nothing in dispatch clears m_formItemClicked.
        f.colour(Form5::Label8, m_formItemClicked ? Blue : Black);
        f.visible(Form5::Label7, open);
        f.visible(Form5::Image2, !open);
        f.caption(Form5::Label5, m_lesson1Hint);
        break;
    }
    case WindowId::Form6:
        f.caption(Form6::Label1, m_testText);
        f.visible(Form6::Image1, m_testImage[0]);
        f.visible(Form6::Image2, m_testImage[1]);
        f.visible(Form6::Image3, m_testImage[2]);
        f.visible(Form6::Image4, m_testImage[3]);
        for (int i = 0; i < 4; ++i) {
            const ControlRef button = form6Tabs[i].ref;
            f.visible(button, m_testButton[static_cast<std::size_t>(i)]);
            f.enabled(button, true);
        }
        break;
    case WindowId::Form7: {
        const bool chosen = m_lesson2 != Task::NotStarted;
        f.plain(Form7::Command1);
        f.plain(Form7::Command2);
        f.visible(Form7::Label5, true);
        f.enabled(Form7::Label5, m_lesson2 != Task::Done);
        f.colour(Form7::Label5, chosen ? Red : Black);
        f.visible(Form7::Command3, chosen);
        f.enabled(Form7::Command3, m_lesson2 != Task::Done);
        f.visible(Form7::Image2, !chosen);
        f.caption(Form7::Label8, m_lesson2Hint);
        break;
    }
    case WindowId::Form8: {
        const bool chosen = m_lesson3 != Task::NotStarted;
        f.plain(Form8::Command1);
        f.plain(Form8::Command2);
        f.visible(Form8::Label7, true);
        f.enabled(Form8::Label7, m_lesson3 != Task::Done);
        f.colour(Form8::Label7, chosen ? Blue : Black);
        f.caption(Form8::Label7, "Picture");
        f.visible(Form8::Command3, chosen);
        f.enabled(Form8::Command3, m_lesson3 != Task::Done);
        f.visible(Form8::Image4, !chosen);
        break;
    }
    case WindowId::Form9: {
        // m_lesson4 holds both the visible part and the progress. States 1, 2 and 5 show the
        // command-button part; 3, 4 and 6 show the IF part. State 1 is before the trip to Form11,
        // 2 and 3 come after it, and 4 to 6 follow the click on Command6, which is why next takes
        // 4 and above as finished.
        const bool buttons = m_lesson4 == 1 || m_lesson4 == 2 || m_lesson4 == 5;
        f.plain(Form9::Command1);
        f.plain(Form9::Command2);
        for (ControlRef c : buttonPart)
            f.visible(c, buttons);
        for (ControlRef c : ifPart)
            f.visible(c, !buttons);
        f.visible(Form9::Image4, m_lesson4 == 4);
        // m_switchedBack is not reset in dispatch, so after the first Command7 click the caption
        // of the button part keeps its trailing blank.
        f.caption(Form9::Label4, !buttons ? "Command IF" : m_switchedBack ? "Command Button " : "Command Button");
        f.enabled(Form9::Command3, true);
        f.enabled(Form9::Text1, true);
        f.enabled(Form9::Text2, true);
        f.enabled(Form9::Command4, m_lesson4 == 1);
        f.enabled(Form9::Command5, true);
        f.enabled(Form9::Command6, m_lesson4 <= 3);
        f.enabled(Form9::Command7, true);
        break;
    }
    case WindowId::Form10:
        f.visible(Form10::Command1, true);
        // The steps add up. At step 3 the controls of steps 2 and 3 are visible, Command1 and
        // Command2 are disabled, Command3 to Command5 can be clicked, and the name box is still
        // hidden.
        for (ControlRef c : step2Shows)
            f.visible(c, m_lesson5Step >= 2);
        for (ControlRef c : step3Shows)
            f.visible(c, m_lesson5Step >= 3);
        for (ControlRef c : step4Shows)
            f.visible(c, m_lesson5Step >= 4);
        f.enabled(Form10::Command1, m_lesson5Step == 1);
        f.enabled(Form10::Command2, m_lesson5Step <= 2);
        f.enabled(Form10::Command3, m_lesson5Step <= 3);
        f.enabled(Form10::Command4, m_lesson5Step <= 3);
        f.enabled(Form10::Command5, m_lesson5Step <= 3);
        f.enabled(Form10::Text1, true);
        f.enabled(Form10::Command6, true);
        f.caption(Form10::Text1, m_name);
        f.caption(Form10::Command6, m_named ? std::string_view(m_name) : std::string_view());
        break;
    case WindowId::Form12:
        for (int i = 0; i < 3; ++i) {
            const ControlRef button = form12Tabs[i].ref;
            // With m_buttons at 2, entries 0 and 1 are visible and entry 2 is not; at 0, before
            // the choice, none is.
            f.visible(button, m_buttons > i);
            f.enabled(button, true);
            f.caption(button, form12Caption(i + 1));
        }
        f.caption(Form12::Label1, m_buttons == 1   ? "Your program with an icon and 1 button"
                                  : m_buttons == 2 ? "Your program with an icon and 2 buttons"
                                  : m_buttons == 3 ? "Your program with an icon and 3 buttons"
                                                   : " ");
        break;
    case WindowId::Form14:
        for (std::size_t i = 0; i < answerBoxes.size(); ++i) {
            // Integer division picks the three boxes of the current question: Check6 has i = 5,
            // and 5 / 3 + 1 = 2.
            f.visible(answerBoxes[i], static_cast<int>(i) / 3 + 1 == m_question);
            f.enabled(answerBoxes[i], true);
            f.value(answerBoxes[i], m_answers[i]);
        }
        f.caption(Form14::Label1, numberText[static_cast<std::size_t>(m_question - 1)]);
        f.caption(Form14::Label2, questionText[static_cast<std::size_t>(m_question - 1)]);
        f.caption(Form14::Label4, pointsText[static_cast<std::size_t>(m_points)]);
        break;
    }
}

// Button n (1 to 3) of the learner's program: its layout caption until the step-3 choice writes it.
std::string_view Reference::form12Caption(int button) const {
    static constexpr std::string_view layoutCaption[] = {"Hi", "Bye", "QuiZ"};
    // The row is the number of buttons chosen, and the last visible button of each row reads
    // "QuiZ": with two buttons, the first says "Hi" and the second "QuiZ". dispatch compares this
    // text to decide what opens the quiz.
    static constexpr std::string_view written[3][3] = {
        {"QuiZ", "Bye", "QuiZ"}, {"Hi", "QuiZ", "QuiZ"}, {"Hi", "Bye", "QuiZ"}};
    const auto b = static_cast<std::size_t>(button - 1);
    return m_buttons == 0 ? layoutCaption[b] : written[static_cast<std::size_t>(m_buttons - 1)][b];
}

FactList Reference::windowFacts(WindowId w) const {
    FactList all;
    facts(w, all);
    return all;
}

// A control's Visible or Enabled among a window's facts; a control that no handler touches keeps
// its layout's state, and every layout control starts enabled.
bool Reference::flag(const FactList& all, ControlRef c, Fact::Kind kind) {
    for (const Fact& f : all)
        if (f.kind == kind && f.control == c)
            return f.flag;
    return true;
}

// Three conditions must hold: the control is in its window's tab table, visible and enabled.
bool Reference::canFocus(const FactList& all, ControlRef c) {
    return focusable(c) && flag(all, c, Fact::Kind::Visible) && flag(all, c, Fact::Kind::Enabled);
}

// The next (or previous) control in tab order after `from` that can take the focus, wrapping round;
// from nothing, the first (or last).
std::optional<ControlRef> Reference::step(WindowId w, std::optional<ControlRef> from, bool forward) const {
    // The facts are worked out afresh, so the order holds only what is usable now. On Form10 at
    // step 3 that is tabs 12, 13 and 14: forward from 14 nothing is greater and the search wraps
    // to 12; backward from 12 nothing is smaller and it wraps to 14.
    const FactList all = windowFacts(w);
    std::vector<Focusable> order;
    for (const Focusable& f : tabOrder(w))
        if (canFocus(all, f.ref))
            order.push_back(f);
    if (order.empty())
        return std::nullopt;
    if (!forward)
        std::ranges::reverse(order);
    if (!from)
        return order.front().ref;
    // The place is found by tab number, so `from` may itself be unusable by now: from Form10's
    // Command1 at tab 4, just disabled at step 2, the next is Command2 at 8. It must be in a tab
    // table, though, since the pointer is not tested; m_focus only receives such controls here.
    const int at = focusable(*from)->tab;
    for (const Focusable& f : order)
        if (forward ? f.tab > at : f.tab < at)
            return f.ref;
    return order.front().ref;
}

std::optional<ControlRef> Reference::focus() const {
    if (!m_screen || m_ended)
        return std::nullopt;
    const auto stored = m_focus[index(*m_screen)];
    if (stored && canFocus(windowFacts(*m_screen), *stored))
        return stored;
    // A focus control that was hidden or disabled hands the focus on.
    return step(*m_screen, stored, true);
}

// Carries out one action and returns the messages it raised, in order. Once the course has ended,
// an action changes nothing and the list is empty.
std::vector<ExpectedMessage> Reference::apply(const Action& a) {
    std::vector<ExpectedMessage> messages;
    m_messages = &messages;
    if (!m_ended && m_screen) {
        switch (a.kind) {
        case Action::Kind::Click: click(a.control, true); break;
        case Action::Kind::Key: {
            const WindowId w = *m_screen;
            // Tab moves on from the effective focus, not from the stored one, which may be hidden.
            // Space presses buttons and check boxes, Enter only command buttons, and Esc has no
            // effect. A key press does not set m_focus through click, hence the false.
            const auto f = focus();
            if (a.key == Key::Tab || a.key == Key::ShiftTab)
                m_focus[index(w)] = step(w, f, a.key == Key::Tab);
            else if (a.key == Key::Space && f && focusable(*f)->kind != ControlKind::TextBox)
                click(*f, false);
            else if (a.key == Key::Enter && f && focusable(*f)->kind == ControlKind::CommandButton)
                click(*f, false);
            break;
        }
        case Action::Kind::Edit:
            if (a.control.window == *m_screen) {
                // Editing moves the focus even when the text itself is of no interest, as with the
                // two text boxes of Form9.
                if (canFocus(windowFacts(a.control.window), a.control))
                    m_focus[index(a.control.window)] = a.control;
                // Only a text that differs from the present one counts as naming the program;
                // typing the same text again leaves m_named as it was.
                if (a.control == Form10::Text1 && m_lesson5Step == 4 && a.text != m_name) {
                    m_name = a.text;
                    m_named = true;
                }
            }
            break;
        case Action::Kind::Close:
            // The window need not be the one on screen: closing one that has been created ends the
            // whole course.
            if (created(a.window))
                m_ended = true;
            break;
        }
    }
    m_messages = nullptr;
    return messages;
}

void Reference::message(std::string_view text) {
    // Copies the whole state at the moment the message appears, so anything a handler writes
    // afterwards is not in the copy. On Form10, "Form created" is recorded with m_lesson5Step
    // still 1, and only then does it become 2. Moving a write across a message call in dispatch
    // changes the expected state.
    m_messages->push_back({std::string(text), std::make_shared<const Reference>(*this)});
}

void Reference::create(WindowId w) {
    // Creating a window again does nothing, so m_windowsCreated counts different windows and not
    // calls.
    if (!m_created[index(w)]) {
        m_created[index(w)] = true;
        ++m_windowsCreated;
    }
}

// Show: the window becomes the one on screen; on its first showing the focus goes to the first
// control in tab order that can take it, as things stand at that moment.
void Reference::show(WindowId w) {
    create(w);
    m_screen = w;
    // Later shows keep the focus the window had. A window that was only created has not been
    // shown, so its first focus is still to be chosen.
    if (!m_shownOnce[index(w)]) {
        m_shownOnce[index(w)] = true;
        m_focus[index(w)] = step(w, std::nullopt, true);
    }
}

void Reference::click(ControlRef c, bool takesFocus) {
    if (c.window != *m_screen)
        return;
    // Taken once, before anything changes, so the focus test and the click test see the same
    // state. A label fails canFocus but can pass the second test: it is clicked without taking the
    // focus.
    const FactList all = windowFacts(c.window);
    if (takesFocus && canFocus(all, c))
        m_focus[index(c.window)] = c;
    if (!flag(all, c, Fact::Kind::Visible) || !flag(all, c, Fact::Kind::Enabled))
        return;
    // An enabled check box changes its Value before its Click runs.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (c == marks[i])
            m_marks[i].value = m_marks[i].value == CheckValue::Checked ? CheckValue::Unchecked : CheckValue::Checked;
    for (std::size_t i = 0; i < answerBoxes.size(); ++i)
        if (c == answerBoxes[i])
            m_answers[i] = m_answers[i] == CheckValue::Checked ? CheckValue::Unchecked : CheckValue::Checked;
    dispatch(c);
}

// Opening a lesson from its mark always gives the plain caption, even after step-by-step mode has
// set the long one. Lessons count from 1, the arrays from 0.
void Reference::openLesson(int lesson) {
    const auto n = static_cast<std::size_t>(lesson - 1);
    m_lessonCaption[n] = plainCaption[n];
    show(lessonWindow[n]);
}

// Back, Next and the final button leave a mark Unchecked and enabled for an unfinished lesson and
// Grayed and disabled for a finished one; when that changes the mark's Value, the lesson's caption
// goes back to its plain form.
void Reference::leaveLesson(int lesson, bool finished) {
    const auto n = static_cast<std::size_t>(lesson - 1);
    // Must be read before the mark is overwritten. Opened by its mark, a lesson has it Checked, so
    // leaving changes the value and resets the caption. Opened step by step with the mark
    // Unchecked, an unfinished lesson leaves it as it was and keeps "Step-by-Step Mode".
    const CheckValue before = m_marks[n].value;
    const CheckValue after = finished ? CheckValue::Grayed : CheckValue::Unchecked;
    m_marks[n] = {after, !finished};
    if (before != after)
        m_lessonCaption[n] = plainCaption[n];
}

void Reference::next(int lesson) {
    // Task::Finished is not enough for lessons 1 to 3: Done is set only by the button on Form6
    // that leads back to the lesson.
    const bool finished = lesson == 1   ? m_lesson1 == Task::Done
                          : lesson == 2 ? m_lesson2 == Task::Done
                          : lesson == 3 ? m_lesson3 == Task::Done
                                        : m_lesson4 >= 4;
    if (!finished) {
        // The message comes before the mark is written, so its copy of the state still has the old
        // mark. The window on screen stays.
        message("You haven't finish this lesson yet.");
        leaveLesson(lesson, false);
        return;
    }
    show(nextWindow[static_cast<std::size_t>(lesson - 1)]);
    leaveLesson(lesson, true);
}

void Reference::back(int lesson) {
    // The limit for lesson 4 is lower than in next. With m_lesson4 at 2, Back grays and disables
    // the mark, while Next says that the lesson is unfinished and leaves the mark Unchecked.
    const bool finished = lesson == 1   ? m_lesson1 == Task::Done
                          : lesson == 2 ? m_lesson2 == Task::Done
                          : lesson == 3 ? m_lesson3 == Task::Done
                                        : m_lesson4 >= 2;
    leaveLesson(lesson, finished);
    show(backWindow[static_cast<std::size_t>(lesson - 1)]);
}

// The Test Program window's set-up table; lessons 1 to 3 show it before their writes, lesson 4 after.
void Reference::setUpTestProgram(int lesson) {
    // An entry assigned to itself is left alone on purpose of the table, so the result depends on
    // earlier set-ups. Only lesson 4 writes the fourth button; after it, the set-up for lesson 1
    // gives buttons 1 and 4 visible.
    switch (lesson) {
    case 1:
        m_testText = "Bravo you have a created a form. Click ok to continue.";
        m_testImage = {m_testImage[0], false, false, false};
        m_testButton = {true, false, false, m_testButton[3]};
        break;
    case 2:
        m_testText = "You have created an icon. You are doing good.";
        m_testImage = {m_testImage[0], true, false, false};
        m_testButton = {false, true, false, m_testButton[3]};
        break;
    case 3:
        m_testText = "You have created a happy face in your Test Program. 2 lessons left.";
        m_testImage = {m_testImage[0], m_testImage[1], true, true};
        m_testButton = {false, false, true, m_testButton[3]};
        break;
    case 4:
        m_testText = "Now click on the command button to change forms.";
        m_testImage = {false, false, false, false};
        m_testButton = {false, false, false, true};
        break;
    }
}

// Runs the effect of a click that has already passed the tests in click, which it does not repeat.
// The order within a branch matters: a message copies the state as it is, and a first show picks
// the focus from it.
void Reference::dispatch(ControlRef c) {
    switch (c.window) {
    case WindowId::Form2:
        if (c == Form2::Command1)
            show(WindowId::Form3);
        else if (c == Form2::Command2)
            show(WindowId::Form4);
        break;
    case WindowId::Form3:
        if (c == Form3::Command1)
            show(WindowId::Form2);
        break;
    case WindowId::Form4:
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (c == marks[i])
                openLesson(static_cast<int>(i) + 1);
        if (c == Form4::Command1) {
            // Step-by-step: Form9 first (its Load), then the other four lesson windows.
            create(WindowId::Form9);
            // The numbers are indexes into lessonWindow, so 3 is Form9 again; its second create
            // has no effect. The marks are not touched here, which lets leaveLesson keep the long
            // captions.
            for (std::size_t n : {3u, 0u, 1u, 2u, 4u}) {
                create(lessonWindow[n]);
                m_lessonCaption[n] = stepCaption[n];
            }
            show(WindowId::Form5);
        } else if (c == Form4::Command2) {
            m_ended = true;
        }
        break;
    case WindowId::Form5:
        if (c == Form5::Command1) {
            next(1);
        } else if (c == Form5::Command2) {
            back(1);
        } else if (c == Form5::Label6) {
            m_lesson1 = Task::Chosen;
            m_lesson1Hint = "Now click on the form button to create a form.";
        } else if (c == Form5::Label8) {
            m_formItemClicked = true;
            m_lesson1 = Task::Finished;
            m_lesson1Hint = "Congratulations you have finished this lesson";
            // The show comes first, so on Form6's first showing the focus is chosen from the
            // buttons as they were before the set-up. If that button is then hidden, focus() hands
            // the focus on.
            show(WindowId::Form6);
            setUpTestProgram(1);
        }
        break;
    case WindowId::Form6:
        if (c == Form6::Command1) {
            show(WindowId::Form5);
            m_lesson1 = Task::Done;
        } else if (c == Form6::Command2) {
            show(WindowId::Form7);
            m_lesson2Hint = "Congratulations again. You have learnt how to place icons on your form.";
            m_lesson2 = Task::Done;
        } else if (c == Form6::Command3) {
            show(WindowId::Form8);
            m_lesson3 = Task::Done;
        } else if (c == Form6::Command4) {
            show(WindowId::Form11);
        }
        break;
    case WindowId::Form7:
        if (c == Form7::Command1) {
            back(2);
        } else if (c == Form7::Command2) {
            next(2);
        } else if (c == Form7::Label5) {
            m_lesson2 = Task::Chosen;
            m_lesson2Hint = "Now click on the 3 dots to select an icon";
        } else if (c == Form7::Command3) {
            m_lesson2 = Task::Finished;
            show(WindowId::Form6);
            setUpTestProgram(2);
        }
        break;
    case WindowId::Form8:
        if (c == Form8::Command1) {
            back(3);
        } else if (c == Form8::Command2) {
            next(3);
        } else if (c == Form8::Label7) {
            m_lesson3 = Task::Chosen;
        } else if (c == Form8::Command3) {
            m_lesson3 = Task::Finished;
            show(WindowId::Form6);
            setUpTestProgram(3);
        }
        break;
    case WindowId::Form9:
        if (c == Form9::Command1) {
            back(4);
        } else if (c == Form9::Command2) {
            next(4);
        } else if (c == Form9::Command4) {
            create(WindowId::Form6);
            // Here the set-up precedes the show. If this is Form6's first showing, the focus goes
            // straight to Command4, the only button visible by then.
            setUpTestProgram(4);
            show(WindowId::Form6);
        } else if (c == Form9::Command5) {
            // Command5 is hidden in states 3, 4 and 6, so a click arrives in 1, 2 or 5: 1 gives
            // the message, 2 becomes 3 and 5 becomes 6.
            if (m_lesson4 == 1)
                message("You should learn first the command button.");
            else
                m_lesson4 = m_lesson4 == 2 ? 3 : 6;
        } else if (c == Form9::Command7) {
            // The way back from the IF part: 3 returns to 2, while 4 and 6 go to 5, so the
            // progress made by Command6 is kept.
            m_lesson4 = m_lesson4 == 3 ? 2 : 5;
            m_switchedBack = true;
        } else if (c == Form9::Command6) {
            m_lesson4 = 4;
        }
        break;
    case WindowId::Form10:
        if (c == Form10::Command1) {
            message("Form created");
            m_lesson5Step = 2;
        } else if (c == Form10::Command2) {
            message("Icon Created");
            m_lesson5Step = 3;
        } else if (c == Form10::Command3 || c == Form10::Command4 || c == Form10::Command5) {
            // Set before the message, so the state copied with it already has the new number of
            // buttons, while m_lesson5Step is still 3.
            m_buttons = c == Form10::Command3 ? 1 : c == Form10::Command4 ? 2 : 3;
            message(m_buttons == 1 ? "1 button created" : m_buttons == 2 ? "2 buttons created" : "3 buttons created");
            m_lesson5Step = 4;
            // Form12 is only created here; it comes on screen, and gets its first focus, when
            // Command6 is clicked.
            create(WindowId::Form12);
        } else if (c == Form10::Command6) {
            // Command6 is visible only at step 4, so a click that gets here leaves the mark Grayed
            // and disabled.
            leaveLesson(5, m_lesson5Step >= 2);
            show(WindowId::Form12);
        }
        break;
    case WindowId::Form11:
        if (c == Form11::Command1) {
            show(WindowId::Form9);
            // Only state 1 moves on. Form6 keeps its fourth button after lesson 4, so Form11 can
            // be reached again, and a later state such as 5 must not fall back to 2.
            if (m_lesson4 == 1)
                m_lesson4 = 2;
        }
        break;
    case WindowId::Form12:
        for (int i = 0; i < 3; ++i) {
            if (c != form12Tabs[i].ref)
                continue;
            // The caption decides, not the position. With one button the first opens the quiz;
            // with three it says "Hi" and gives a message. Button 3 reads "QuiZ" in every row, so
            // it has no message of its own.
            if (form12Caption(i + 1) == "QuiZ")
                show(WindowId::Form13);
            else if (i == 0)
                message("Hi i am your program!");
            else if (i == 1)
                message("No don't leave...!");
        }
        break;
    case WindowId::Form13:
        if (c == Form13::Command1)
            show(WindowId::Form14);
        else if (c == Form13::Command2)
            show(WindowId::Form4);
        break;
    case WindowId::Form14:
        for (std::size_t i = 0; i < answerBoxes.size(); ++i) {
            if (c != answerBoxes[i])
                continue;
            const int box = static_cast<int>(i) + 1;
            const int question = (box + 2) / 3;
            // The box clicked decides, not its new Value, so a click that unchecks the right box
            // counts as right too.
            if (rightAnswer[i]) {
                message("Correct!");
                // The points rule of each question: question 1 writes one point, question 2 makes
                // one point two and anything else one, questions 3 to 5 add one below their limit.
                if (question == 1)
                    m_points = 1;
                else if (question == 2)
                    m_points = m_points == 1 ? 2 : 1;
                else if (m_points <= question - 1)
                    ++m_points;
            } else {
                message(wrongMessage(box));
            }
            // m_question stays at 5 after the last question, so a later visit to Form14 shows
            // question 5 again.
            if (question < 5)
                m_question = question + 1;
            else
                show(WindowId::Form15);
        }
        break;
    case WindowId::Form15:
        if (c == Form15::Command1)
            show(WindowId::Form4);
        break;
    }
}

}  // namespace tarvolo::testing::random_learner
