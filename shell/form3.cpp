#include "shell/form3.h"

#include "shell/form2.h"

namespace tarvolo::Form3 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// "OK": Hide Form3, Show the welcome window again.
void okClick(WindowRegistry& r, ControlRef) {
    r.hide(Form3::window);
    // A Form2 that already exists is shown again with its state kept; it is not rebuilt.
    r.show(Form2::window);
}

constexpr ControlLayout controls[] = {
    {.ref = Command1, .kind = CommandButton, .caption = "OK", .left = 5280, .top = 1440, .width = 615, .height = 375,
     .tabIndex = 1, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = okClick},
    {.ref = Image2, .kind = Image, .left = 5040, .top = 240, .width = 480, .height = 480, .picture = WindowIcon},
    {.ref = Label1, .kind = Label, .caption = credits, .left = 840, .top = 360, .width = 4095, .height = 1095,
     .font = {9.75}, .transparent = true},
    {.ref = Image1, .kind = Image, .left = 240, .top = 120, .width = 480, .height = 480, .picture = InfoBubbleIcon},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "About", .left = 4785, .top = 4215, .width = 6000, .height = 1890,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false,
        .picture = SkyBackground, .icon = InfoBubbleIcon, .mouseIcon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form3
