#include "shell/form4.h"

#include <array>

namespace tarvolo::Form4 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// Each lesson mark opens its lesson window under the lesson's plain caption.
struct LessonMarkRow {
    ControlRef mark;
    WindowId lesson;
    std::string_view caption;
};
constexpr std::array<LessonMarkRow, 5> lessonMarks{{
    {Check1, WindowId::Form5, "Lesson 1"},
    {Check2, WindowId::Form7, "Lesson 2"},
    {Check3, WindowId::Form8, "Lesson 3"},
    {Check4, WindowId::Form9, "Lesson 4"},
    {Check5, WindowId::Form10, "Lesson 5"},
}};

// OpenLesson: the Click of every lesson mark, run by a learner's click and, nested, by every
// program write that changes the mark's Value. It never looks at the mark itself.
void openLesson(WindowRegistry& r, ControlRef self) {
    const LessonMarkRow& row = rowOf(lessonMarks, &LessonMarkRow::mark, self);
    r.setCaption(row.lesson, row.caption);
    r.hide(Form4::window);
    r.show(row.lesson);
}

// "Step-by-Step mode": every lesson caption in its step-by-step form, then lesson 1. The first
// write may create Form9, which runs its Load before the caption is written.
void stepByStepClick(WindowRegistry& r, ControlRef) {
    r.setCaption(WindowId::Form9, "Lesson 4 Step-by-Step Mode");
    r.setCaption(WindowId::Form5, "Lesson 1 Step-by-Step Mode");
    r.setCaption(WindowId::Form7, "Lesson 2 Step-by-Step Mode");
    r.setCaption(WindowId::Form8, "Lesson 3 Step-by-Step Mode");
    r.setCaption(WindowId::Form10, "Lesson 5 Step-by-Step Mode");
    r.hide(Form4::window);
    r.show(WindowId::Form5);
}

// "Quit" ends the program at once, with every window.
void quitClick(WindowRegistry& r, ControlRef) { r.endProgram(); }

constexpr ControlLayout mark(ControlRef ref, std::string_view caption, int top, int tabIndex,
                             MousePointer pointer = MousePointer::Default) {
    return {.ref = ref, .kind = CheckBox, .caption = caption, .left = 5400, .top = top, .width = 3135, .height = 255,
            .tabIndex = tabIndex, .font = {9.75}, .backColor = LightGrey, .foreColor = Black,
            .mousePointer = pointer, .mouseIcon = PencilIcon, .onClick = openLesson};
}

constexpr ControlLayout controls[] = {
    {.ref = Command2, .kind = CommandButton, .caption = "Quit", .left = 7920, .top = 2160, .width = 855, .height = 375,
     .tabIndex = 8, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = quitClick},
    {.ref = Command1, .kind = CommandButton, .caption = "Step-by-Step mode", .left = 1080, .top = 1800, .width = 1335,
     .height = 495, .tabIndex = 7, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = stepByStepClick},
    mark(Check5, "Creating a small application", 1680, 5),
    mark(Check4, "Writing Code", 1440, 4),
    mark(Check3, "Placing Graphics", 1200, 3),
    mark(Check2, "Placing Icons", 960, 2),
    mark(Check1, "Creating Forms", 720, 0, MousePointer::Arrow),
    {.ref = Image1, .kind = Image, .left = 3480, .top = 1320, .width = 480, .height = 480, .picture = PencilIcon},
    {.ref = Label2, .kind = Label,
     .caption = "So you're ready to learn. Well i am ready too. As you can see there are 5 lessons for you. Just check "
                "with your mouse which lesson you want to learn. You can also use the step-by-step learning mode. ",
     .left = 120, .top = 240, .width = 3855, .height = 1335, .font = {9.75}, .transparent = true},
    {.ref = Label1, .kind = Label, .caption = "Lessons : ", .left = 5400, .top = 120, .width = 1245, .height = 300,
     .font = {12, true}, .transparent = true, .autoSize = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Tarvolo Ver 1.1", .left = 3705, .top = 4005, .width = 8880, .height = 2565,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false,
        .picture = SkyBackground, .icon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form4
