#include "bench/course_road.h"

#include <array>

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

namespace tarvolo::bench {

namespace {
constexpr RoadStep road[] = {
    {Form2::Command1},   // About
    {Form3::Command1},   // OK, back to the welcome window
    {Form2::Command2},   // Continue, to the lesson menu
    // Lesson 1: Insert, Form, the Test Program's OK, Next.
    {Form4::Check1},
    {Form5::Label6},
    {Form5::Label8},
    {Form6::Command1},
    {Form5::Command1},
    // Lesson 2: Icon, "...", OK, Next.
    {Form7::Label5},
    {Form7::Command3},
    {Form6::Command2},
    {Form7::Command2},
    // Lesson 3: Picture, "...", OK, Next.
    {Form8::Label7},
    {Form8::Command3},
    {Form6::Command3},
    {Form8::Command2},
    // Lesson 4: Test, the Test Program's button, the New Form's OK, IF, Using IF, Next.
    {Form9::Command4},
    {Form6::Command4},
    {Form11::Command1},
    {Form9::Command5},
    {Form9::Command6},
    {Form9::Command2},
    // Lesson 5: the four steps (three buttons, a typed name) and the final button.
    {Form10::Command1},
    {Form10::Command2},
    {Form10::Command5},
    {Form10::Text1},
    {Form10::Text1, "Tarvolo"},
    {Form10::Command6},
    // The learner's program: Hi, Bye, then QuiZ to the quiz prompt.
    {Form12::Command1},
    {Form12::Command2},
    {Form12::Command3},
    // The quiz, every answer right, and back to the lesson menu.
    {Form13::Command1},
    {Form14::Check2},
    {Form14::Check4},
    {Form14::Check7},
    {Form14::Check12},
    {Form14::Check14},
    {Form15::Command1},
};
}  // namespace

std::span<const RoadStep> courseRoad() { return road; }

std::string stepName(const RoadStep& step) {
    std::string name = std::string(windowName(step.control.window)) + "." + std::string(step.control.name);
    if (!step.typed.empty())
        name += " typed \"" + std::string(step.typed) + "\"";
    return name;
}

std::string blockedReason(const WindowRegistry& r, const RoadStep& step) {
    const WindowState* w = r.find(step.control.window);
    if (!w || !w->visible)
        return std::string(windowName(step.control.window)) + " is not on screen";
    const ControlState* s = r.find(step.control);
    if (!s || !s->visible)
        return "the control is hidden";
    if (!s->enabled)
        return "the control is disabled";
    return {};
}

std::string roadEndProblem(const WindowRegistry& r) {
    std::string problems;
    auto add = [&](const std::string& text) {
        if (!problems.empty())
            problems += "; ";
        problems += text;
    };
    const std::vector<WindowId> onScreen = r.visibleWindows();
    if (onScreen.size() != 1 || onScreen.front() != Form4::window) {
        std::string names;
        for (WindowId id : onScreen) {
            if (!names.empty())
                names += "+";
            names += windowName(id);
        }
        add("on screen: " + (names.empty() ? std::string("none") : names));
    }
    for (ControlRef mark : {Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5}) {
        const ControlState* s = r.find(mark);
        if (!s || s->value != CheckValue::Grayed || s->enabled)
            add(std::string(mark.name) + " not marked done");
    }
    const ControlState* points = r.find(Form14::Label4);
    if (!points || points->caption != "5/5")
        add("points " + (points ? points->caption : std::string("missing")));
    return problems;
}

}  // namespace tarvolo::bench
