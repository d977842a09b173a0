#include "quiz/form15.h"

#include "shell/form4.h"

namespace tarvolo::Form15 {

namespace {
using enum ControlKind;
using enum Picture;
// The row that uses this pointer also names HandCursor as its mouseIcon.
constexpr auto Hand = MousePointer::Custom;

// "OK": back to the lesson menu; the quiz window stays hidden as the last answer left it.
void okClick(WindowRegistry& r, ControlRef) {
    r.hide(Form15::window);
    r.show(Form4::window);
}

constexpr ControlLayout controls[] = {
    {.ref = Command1, .kind = CommandButton, .caption = "OK", .left = 3480, .top = 1200, .width = 495, .height = 375,
     .tabIndex = 1, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = okClick},
    {.ref = Image1, .kind = Image, .left = 120, .top = 120, .width = 480, .height = 480, .picture = InfoBubbleIcon},
    {.ref = Label1, .kind = Label,
     .caption = "Thank you for using our program. Just wait for the next version. 5 more lessons.", .left = 720,
     .top = 360, .width = 2895, .height = 735, .font = {9.75}, .transparent = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

// Each call returns the same constant object, so callers may keep the reference.
const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Congratulations!", .left = 5970, .top = 5355, .width = 4035, .height = 1635,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = InfoBubbleIcon, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form15
