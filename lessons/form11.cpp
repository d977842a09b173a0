#include "lessons/form11.h"

#include "lessons/form9.h"

namespace tarvolo::Form11 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// "OK": back to lesson 4, whose "Test" is then done for good.
void okClick(WindowRegistry& r, ControlRef) {
    r.hide(window);
    r.show(Form9::window);
    r.setEnabled(Form9::Command4, false);
}

constexpr ControlLayout controls[] = {
    {.ref = Command1, .kind = CommandButton, .caption = "OK", .left = 3600, .top = 1080, .width = 495, .height = 375,
     .tabIndex = 1, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = okClick},
    {.ref = Image1, .kind = Image, .left = 120, .top = 240, .width = 480, .height = 480, .picture = InfoCircleIcon},
    {.ref = Label1, .kind = Label,
     .caption = "You have made it. You have learnt how to change forms with the command button.", .left = 840,
     .top = 120, .width = 2175, .height = 975, .font = {9.75}},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

// The static object lives for the whole run, so the reference stays valid after the return.
const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "New Form", .left = 6090, .top = 5340, .width = 4140, .height = 1515,
        .controls = controls};
    return form;
}

}  // namespace tarvolo::Form11
