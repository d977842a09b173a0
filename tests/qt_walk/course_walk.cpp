/*
 * Plays a fixed list of steps on the course's windows through a Learner, which clicks, types and
 * checks. The list is built once; run begins each step, plays it and then has the learner check.
 * The steps share no variables, but each counts on the windows, marks and focus the one before
 * left behind, so they work only in order from the first. The expect helpers compare the
 * registry's record of windows and controls with what a step wants. backToMenu needs no list: it
 * presses a button of whichever window is on screen until Form4 is reached.
 */
#include "tests/qt_walk/course_walk.h"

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
#include "shell/course.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"

namespace tarvolo::walk {

namespace {

// Reads that create nothing; a control of a window not created yet reads as a default state.
const ControlState& state(Learner& l, ControlRef c) {
    // Static because a reference to it is returned and has to outlive the call.
    static const ControlState none{};
    const ControlState* s = l.registry().find(c);
    // The missing window is reported here and the default state handed back, so callers need no
    // null check of their own.
    if (!s)
        l.fail(std::string(windowName(c.window)) + " does not exist yet");
    return s ? *s : none;
}

// Reports nothing itself. The placeholder makes the comparison in expectTitle fail and appears in
// its message.
std::string title(Learner& l, WindowId id) {
    const WindowState* w = l.registry().find(id);
    return w ? w->caption : std::string("(not created)");
}

// Value and enabled must both match; the message names the wanted state, not the one found. In
// this walk an open lesson is Checked and enabled, a finished one Grayed and disabled.
void expectMark(Learner& l, ControlRef mark, CheckValue value, bool enabled) {
    const ControlState& s = state(l, mark);
    l.expect(s.value == value && s.enabled == enabled,
             std::string("Form4.") + std::string(mark.name) + " is " +
                 (value == CheckValue::Grayed ? "Grayed" : value == CheckValue::Checked ? "Checked" : "Unchecked") +
                 (enabled ? " and enabled" : " and disabled"));
}

// Either list may be empty, and a control in neither is not looked at. Hidden controls need their
// window created too, since state reports a missing one.
void expectShown(Learner& l, std::initializer_list<ControlRef> visible, std::initializer_list<ControlRef> hidden) {
    for (ControlRef c : visible)
        l.expect(state(l, c).visible, std::string(c.name) + " is visible");
    for (ControlRef c : hidden)
        l.expect(!state(l, c).visible, std::string(c.name) + " is hidden");
}

void expectCaption(Learner& l, ControlRef c, std::string_view text) {
    const std::string now = state(l, c).caption;
    l.expect(now == text, std::string(c.name) + " reads \"" + now + "\", not \"" + std::string(text) + "\"");
}

// Reads the registry, so it also works for a window that is not on screen, such as Form12 while
// the name is typed on Form10.
void expectTitle(Learner& l, WindowId id, std::string_view text) {
    const std::string now = title(l, id);
    l.expect(now == text,
             std::string(windowName(id)) + " is titled \"" + now + "\", not \"" + std::string(text) + "\"");
}

std::vector<Step> makeWholeCourse() {
    std::vector<Step> s;
    // The step functions capture nothing, so one list can be played again with another learner.
    auto add = [&s](std::string name, std::function<void(Learner&)> run) { s.push_back({std::move(name), run}); };

    // Welcome and About.
    add("start", [](Learner& l) {
        // There is no window to click yet, so this step opens the course through the registry.
        startCourse(l.registry());
        l.expectOnScreen(WindowId::Form2);
        l.expectFocus(Form2::Command1);
    });
    add("About", [](Learner& l) {
        l.click(Form2::Command1);
        l.expectOnScreen(WindowId::Form3);
        l.expectFocus(Form3::Command1);
    });
    add("About OK by Space", [](Learner& l) {
        // Space presses whatever has the focus, so this relies on the focus the About step has
        // just checked.
        l.key(Qt::Key_Space);
        l.expectOnScreen(WindowId::Form2);
    });
    add("Tab to Continue", [](Learner& l) {
        // Where the focus stands when a window comes back is the toolkit's choice; Tab walks the two.
        for (int i = 0; i < 2 && l.focusControl() != Form2::Command2; ++i)
            l.key(Qt::Key_Tab);
        // At most two Tabs are sent, and none if the focus is already there. If neither lands on
        // Command2, this line is what fails.
        l.expectFocus(Form2::Command2);
    });
    add("Continue by Enter", [](Learner& l) {
        // Enter goes to the focused button, which the Tab step has made Continue.
        l.key(Qt::Key_Return);
        l.expectOnScreen(WindowId::Form4);
        l.expectFocus(Form4::Check1);
    });

    // Lesson 1: Insert, Form, OK.
    add("mark 1", [](Learner& l) {
        l.click(Form4::Check1);
        l.expectOnScreen(WindowId::Form5);
        expectTitle(l, WindowId::Form5, "Lesson 1");
        expectMark(l, Form4::Check1, CheckValue::Checked, true);
    });
    add("lesson 1 Next too early", [](Learner& l) {
        // The answer is set before the click because the box comes up during it.
        l.answerNextWith(Answer::Esc);
        l.click(Form5::Command1);
        l.expectBoxes({"You haven't finish this lesson yet."});
        l.expectOnScreen(WindowId::Form5);
        // A refused Next clears the mark although the lesson stays open. The mark turns Grayed
        // only after the full lesson.
        expectMark(l, Form4::Check1, CheckValue::Unchecked, true);
    });
    add("Insert", [](Learner& l) {
        l.click(Form5::Label6);
        // Clicking Insert brings out the next thing to click. The lessons go on like this, each
        // action revealing the control for the following one.
        expectShown(l, {Form5::Label8, Form5::Label7}, {Form5::Image2});
        expectCaption(l, Form5::Label5, "Now click on the form button to create a form.");
    });
    add("Form", [](Learner& l) {
        l.click(Form5::Label8);
        l.expectOnScreen(WindowId::Form6);
        // Form6 serves lessons 1 to 4, each with its own button: Command1, 2, 3 and 4 in turn. The
        // hidden list makes sure that no other lesson's button is showing.
        expectShown(l, {Form6::Command1, Form6::Image1}, {Form6::Command2, Form6::Command3, Form6::Command4});
        expectCaption(l, Form6::Label1, "Bravo you have a created a form. Click ok to continue.");
        l.expectFocus(Form6::Command1);
    });
    add("lesson 1 OK", [](Learner& l) {
        l.click(Form6::Command1);
        l.expectOnScreen(WindowId::Form5);
        // Both are spent once the form is made, so the learner cannot repeat them in this lesson.
        l.expect(!state(l, Form5::Label6).enabled && !state(l, Form5::Label8).enabled, "Insert and Form disabled");
    });
    add("lesson 1 Next", [](Learner& l) {
        l.click(Form5::Command1);
        // The empty list is the point: the same button that raised a box before the work was done
        // now raises none.
        l.expectBoxes({});
        l.expectOnScreen(WindowId::Form7);
        // Form7 is on screen by now; the mark on Form4 is read from the registry, not from what is
        // shown.
        expectMark(l, Form4::Check1, CheckValue::Grayed, false);
    });

    // Lesson 2: Icon, "...", OK.
    add("Icon", [](Learner& l) {
        l.click(Form7::Label5);
        expectShown(l, {Form7::Command3}, {Form7::Image2});
        expectCaption(l, Form7::Label8, "Now click on the 3 dots to select an icon");
    });
    add("Icon ...", [](Learner& l) {
        l.click(Form7::Command3);
        l.expectOnScreen(WindowId::Form6);
        // The same window as in lesson 1, now with this lesson's button and picture, while lesson
        // 1's button must be gone.
        expectShown(l, {Form6::Command2, Form6::Image2}, {Form6::Command1, Form6::Command3});
        expectCaption(l, Form6::Label1, "You have created an icon. You are doing good.");
    });
    add("lesson 2 OK", [](Learner& l) {
        l.click(Form6::Command2);
        l.expectOnScreen(WindowId::Form7);
        expectCaption(l, Form7::Label8, "Congratulations again. You have learnt how to place icons on your form.");
        l.expect(!state(l, Form7::Label5).enabled && !state(l, Form7::Command3).enabled, "Icon and ... disabled");
    });
    add("lesson 2 Next", [](Learner& l) {
        l.click(Form7::Command2);
        l.expectOnScreen(WindowId::Form8);
        // Check2 was never clicked. Coming through Next alone has to finish the mark, and the same
        // holds for lessons 3 to 5.
        expectMark(l, Form4::Check2, CheckValue::Grayed, false);
    });

    // Lesson 3: Picture, "...", OK.
    add("Picture", [](Learner& l) {
        l.click(Form8::Label7);
        expectShown(l, {Form8::Command3}, {Form8::Image4});
    });
    add("Picture ...", [](Learner& l) {
        l.click(Form8::Command3);
        l.expectOnScreen(WindowId::Form6);
        // Image2 from lesson 2 is expected again, now joined by Image3 and Image4.
        expectShown(l, {Form6::Command3, Form6::Image2, Form6::Image3, Form6::Image4}, {Form6::Command1, Form6::Command2});
        expectCaption(l, Form6::Label1, "You have created a happy face in your Test Program. 2 lessons left.");
    });
    add("lesson 3 OK", [](Learner& l) {
        l.click(Form6::Command3);
        l.expectOnScreen(WindowId::Form8);
        l.expect(!state(l, Form8::Label7).enabled && !state(l, Form8::Command3).enabled, "Picture and ... disabled");
    });
    add("lesson 3 Next", [](Learner& l) {
        l.click(Form8::Command2);
        l.expectOnScreen(WindowId::Form9);
        expectTitle(l, WindowId::Form9, "Lesson 4");
        expectMark(l, Form4::Check3, CheckValue::Grayed, false);
        l.expectFocus(Form9::Command1);
    });

    // Lesson 4: Test, Command Button, OK, IF, Using IF.
    add("IF too early", [](Learner& l) {
        // Takes the lesson out of order on purpose. The box has to leave everything as it was:
        // Test and IF still showing, the two later buttons still hidden.
        l.answerNextWith(Answer::CloseBox);
        l.click(Form9::Command5);
        l.expectBoxes({"You should learn first the command button."});
        l.expectOnScreen(WindowId::Form9);
        expectShown(l, {Form9::Command4, Form9::Command5}, {Form9::Command6, Form9::Command7});
    });
    add("Test", [](Learner& l) {
        l.click(Form9::Command4);
        l.expectOnScreen(WindowId::Form6);
        // In lesson 4 the shared window shows no picture at all, so those of the earlier lessons
        // must be cleared.
        expectShown(l, {Form6::Command4, Form6::Label1},
                    {Form6::Command1, Form6::Command2, Form6::Command3, Form6::Image1, Form6::Image2, Form6::Image3,
                     Form6::Image4});
        expectCaption(l, Form6::Label1, "Now click on the command button to change forms.");
    });
    add("Command Button", [](Learner& l) {
        // Unlike the OK buttons of the earlier lessons, this one leads to another window, Form11,
        // before the lesson comes back.
        l.click(Form6::Command4);
        l.expectOnScreen(WindowId::Form11);
        l.expectFocus(Form11::Command1);
    });
    add("New Form OK by Enter", [](Learner& l) {
        l.key(Qt::Key_Return);
        l.expectOnScreen(WindowId::Form9);
        l.expect(!state(l, Form9::Command4).enabled, "Test disabled");
    });
    add("IF", [](Learner& l) {
        // The same click as in "IF too early". After the command button part it raises no box and
        // swaps Command4 and Command5 for Command6 and Command7.
        l.click(Form9::Command5);
        l.expectBoxes({});
        expectShown(l, {Form9::Command6, Form9::Command7, Form9::Label9}, {Form9::Command4, Form9::Command5});
        expectCaption(l, Form9::Label4, "Command IF");
    });
    add("Using IF", [](Learner& l) {
        l.click(Form9::Command6);
        expectShown(l, {Form9::Image4}, {});
        l.expect(!state(l, Form9::Command6).enabled, "Using IF disabled");
    });
    add("lesson 4 Next", [](Learner& l) {
        l.click(Form9::Command2);
        l.expectOnScreen(WindowId::Form10);
        expectMark(l, Form4::Check4, CheckValue::Grayed, false);
        l.expectFocus(Form10::Command1);
    });

    // Lesson 5: Create Form, Place icon, 3 buttons, the name, the final button.
    add("Create Form", [](Learner& l) {
        l.click(Form10::Command1);
        l.expectBoxes({"Form created"});
        // Only the next button appears; Command3 has to wait until the icon is placed.
        expectShown(l, {Form10::Command2, Form10::Label5}, {Form10::Command3});
    });
    add("Place icon", [](Learner& l) {
        // Boxes are dismissed in different ways along the road, here by Enter, elsewhere by Esc or
        // the close box, and the course should go on the same way after each.
        l.answerNextWith(Answer::Enter);
        l.click(Form10::Command2);
        l.expectBoxes({"Icon Created"});
        expectShown(l, {Form10::Command3, Form10::Command4, Form10::Command5}, {Form10::Text1});
    });
    add("3 buttons", [](Learner& l) {
        l.click(Form10::Command5);
        l.expectBoxes({"3 buttons created"});
        expectShown(l, {Form10::Text1, Form10::Command6}, {});
        // Form12 is created at this point but comes on screen only with the final button. The
        // visibility checked next is therefore each control's own setting.
        l.expect(l.registry().find(WindowId::Form12) != nullptr, "Form12 exists");
        expectShown(l, {Form12::Command1, Form12::Command2, Form12::Command3}, {});
        expectCaption(l, Form12::Label1, "Your program with an icon and 3 buttons");
    });
    add("into the name field", [](Learner& l) {
        l.click(Form10::Text1);
        l.expectFocus(Form10::Text1);
    });
    add("type the name", [](Learner& l) {
        // End puts the caret behind the text already there, so the typing adds to it. The expected
        // result starts with a space, which is what the field held before.
        l.key(Qt::Key_End);
        l.type(QStringLiteral("My & Prig"));
        // Two Backspaces turn " My & Prig" into " My & Pr", and "og" completes " My & Prog". This
        // shows that deleting is followed as well as typing.
        l.key(Qt::Key_Backspace);
        l.key(Qt::Key_Backspace);
        l.type(QStringLiteral("og"));
        expectCaption(l, Form10::Text1, " My & Prog");
        // Qt takes '&' in a button caption as a shortcut marker. The name must still arrive
        // unchanged on the button and in the window title.
        expectCaption(l, Form10::Command6, " My & Prog");
        expectTitle(l, WindowId::Form12, " My & Prog");
    });
    add("final button", [](Learner& l) {
        l.click(Form10::Command6);
        l.expectOnScreen(WindowId::Form12);
        // The final button does what Next did in the earlier lessons and finishes the mark.
        expectMark(l, Form4::Check5, CheckValue::Grayed, false);
        l.expectFocus(Form12::Command1);
    });

    // The learner's own program window.
    add("Hi", [](Learner& l) {
        l.click(Form12::Command1);
        l.expectBoxes({"Hi i am your program!"});
        l.expectOnScreen(WindowId::Form12);
    });
    add("Bye by Tab and Space", [](Learner& l) {
        // Moves from Command1, which had the focus when the window opened and was the button just
        // clicked.
        l.key(Qt::Key_Tab);
        l.expectFocus(Form12::Command2);
        l.answerNextWith(Answer::Esc);
        l.key(Qt::Key_Space);
        l.expectBoxes({"No don't leave...!"});
        // Despite its caption, the button raises a box and leaves the window open.
        l.expectOnScreen(WindowId::Form12);
    });
    add("QuiZ", [](Learner& l) {
        l.click(Form12::Command3);
        l.expectOnScreen(WindowId::Form13);
        l.expectFocus(Form13::Command1);
    });
    add("Yes by Enter", [](Learner& l) {
        l.key(Qt::Key_Return);
        l.expectOnScreen(WindowId::Form14);
        l.expectFocus(Form14::Check1);
        expectCaption(l, Form14::Label4, "0/5");
    });

    // The five questions: right, wrong, right, wrong, right.
    add("question 1 right", [](Learner& l) {
        // One click answers and moves on: the score rises, the heading changes and the first
        // question's boxes give way to the next set.
        l.click(Form14::Check2);
        l.expectBoxes({"Correct!"});
        expectCaption(l, Form14::Label4, "1/5");
        expectCaption(l, Form14::Label1, "Question 2");
        expectShown(l, {Form14::Check4, Form14::Check5, Form14::Check6}, {Form14::Check1, Form14::Check2});
    });
    add("question 2 wrong", [](Learner& l) {
        l.click(Form14::Check6);
        l.expectBoxes({"Incorrrect!"});
        // A wrong answer leaves the score alone but still leads to the next question; there is no
        // second try.
        expectCaption(l, Form14::Label4, "1/5");
        expectCaption(l, Form14::Label1, "Question 3");
    });
    add("question 3 right", [](Learner& l) {
        l.click(Form14::Check7);
        l.expectBoxes({"Correct!"});
        expectCaption(l, Form14::Label4, "2/5");
    });
    add("question 4 wrong", [](Learner& l) {
        l.answerNextWith(Answer::CloseBox);
        l.click(Form14::Check10);
        l.expectBoxes({"Incorrect1"});
        expectCaption(l, Form14::Label4, "2/5");
        expectCaption(l, Form14::Label1, "Question 5");
    });
    add("question 5 right", [](Learner& l) {
        l.click(Form14::Check14);
        l.expectBoxes({"Correct!"});
        l.expectOnScreen(WindowId::Form15);
        // Read from Form14 after Form15 has come up. Questions 1, 3 and 5 were right, hence 3/5.
        expectCaption(l, Form14::Label4, "3/5");
        l.expectFocus(Form15::Command1);
    });
    add("closing OK", [](Learner& l) {
        l.click(Form15::Command1);
        l.expectOnScreen(WindowId::Form4);
        // The quiz must leave the finished lessons as they were, so all five marks are read again
        // on the menu.
        for (ControlRef mark : {Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5})
            expectMark(l, mark, CheckValue::Grayed, false);
    });
    add("Quit", [](Learner& l) {
        l.click(Form4::Command2);
        // The registry and the widgets each keep their own record of the end, so both are asked.
        // No step can follow this one.
        l.expect(l.registry().ended(), "the program has ended");
        l.expect(l.toolkit().ended(), "the widgets know the program has ended");
    });
    return s;
}

}  // namespace

const std::vector<Step>& wholeCourse() {
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference.
    static const std::vector<Step> steps = makeWholeCourse();
    return steps;
}

// The result tells only whether the cut was found, not whether the expectations held; those
// failures stay with the learner.
bool run(Learner& learner, const std::vector<Step>& steps, std::string_view through) {
    for (const Step& step : steps) {
        learner.begin(step.name);
        step.run(learner);
        learner.check();
        // Compared after the step has run and been checked, so the named step is included. A
        // misspelt name plays the whole list, Quit too, before false comes back.
        if (!through.empty() && step.name == through)
            return true;
    }
    return through.empty();
}

void backToMenu(Learner& learner) {
    struct Way {
        WindowId window;
        ControlRef button;
    };
    // Windows whose own button leads towards the menu. Form12 is handled separately below, and a
    // window in neither place ends in a failure.
    const Way ways[] = {
        {WindowId::Form5, Form5::Command2}, {WindowId::Form7, Form7::Command1},   {WindowId::Form8, Form8::Command1},
        {WindowId::Form9, Form9::Command1}, {WindowId::Form13, Form13::Command2}, {WindowId::Form15, Form15::Command1},
    };
    // Each pass presses one button. The longest way is Form12, Form13, Form4, two presses, so the
    // limit matters only if the windows lead round in a circle.
    for (int guard = 0; guard < 8; ++guard) {
        const auto id = learner.onScreen();
        // With no window on screen there is nothing to press, and that is not reported as a
        // failure.
        if (!id || *id == WindowId::Form4)
            return;
        learner.begin("back to the menu from " + std::string(windowName(*id)));
        bool pressed = false;
        for (const Way& way : ways)
            if (way.window == *id) {
                learner.click(way.button);
                pressed = true;
            }
        if (*id == WindowId::Form12) {
            // The button captioned "QuiZ" leads on to the quiz prompt, whose "No" leads home.
            for (ControlRef b : {Form12::Command1, Form12::Command2, Form12::Command3})
                if (const ControlState* s = learner.registry().find(b); s && s->visible && s->caption == "QuiZ") {
                    // The button is found by its caption among the visible ones. Stopping after
                    // the first keeps it to one press, as the click takes the learner to another
                    // window; the next pass deals with Form13.
                    learner.click(b);
                    pressed = true;
                    break;
                }
        }
        learner.check();
        // Without this the loop would look at the same window until the limit and give a less
        // telling message.
        if (!pressed) {
            learner.fail("no way back to the menu from " + std::string(windowName(*id)));
            return;
        }
    }
    learner.fail("the way back to the menu did not end there");
}

}  // namespace tarvolo::walk
