#include "quiz/form13.h"

#include "quiz/form14.h"
#include "shell/form4.h"

namespace tarvolo::Form13 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// "No": back to the lesson menu; the quiz window stays as it is.
void noClick(WindowRegistry& r, ControlRef) {
    r.hide(Form13::window);
    r.show(Form4::window);
}

// "Yes": the quiz window as the quiz last left it (created at question 1 on the first show).
void yesClick(WindowRegistry& r, ControlRef) {
    r.hide(Form13::window);
    r.show(Form14::window);
}

constexpr ControlLayout controls[] = {
    {.ref = Command2, .kind = CommandButton, .caption = "No", .left = 4560, .top = 960, .width = 975, .height = 495,
     .tabIndex = 2, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = noClick},
    {.ref = Command1, .kind = CommandButton, .caption = "Yes", .left = 960, .top = 960, .width = 975, .height = 495,
     .tabIndex = 1, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = yesClick},
    {.ref = Image3, .kind = Image, .left = 3240, .top = 960, .width = 480, .height = 480, .picture = RightArrowIcon},
    {.ref = Image2, .kind = Image, .left = 120, .top = 120, .width = 480, .height = 480, .picture = QuestionBubbleIcon},
    {.ref = Image1, .kind = Image, .left = 2760, .top = 960, .width = 480, .height = 480, .picture = LeftArrowIcon},
    {.ref = Label1, .kind = Label,
     .caption = "You have completely finished all the lessons. Are you ready for the quiz?", .left = 720, .top = 120,
     .width = 5535, .height = 615, .font = {9.75}, .transparent = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    // Static, so the returned reference stays valid after the call.
    static constexpr WindowLayout form{
        .id = window, .caption = "Quiz", .left = 4920, .top = 4290, .width = 6630, .height = 1590,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = TickIcon, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form13
