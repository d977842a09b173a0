#include "lessons/form6.h"

namespace tarvolo::Form6 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// TODO Command4: Click: see Algorithms
void commandButtonClick(WindowRegistry&, ControlRef) {}

// TODO Command3: Click: see Algorithms
void okClick(WindowRegistry&, ControlRef) {}

constexpr ControlLayout controls[] = {
    {.ref = Command4, .kind = CommandButton, .caption = "Command Button ", .left = 1440, .top = 960, .width = 1095,
     .height = 495, .tabIndex = 4, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = commandButtonClick},
    {.ref = Command3, .kind = CommandButton, .caption = "OK", .left = 3600, .top = 960, .width = 495, .height = 375,
     .tabIndex = 3, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = okClick},
    {.ref = Command2, .kind = CommandButton, .caption = "OK", .left = 3600, .top = 960, .width = 495, .height = 375,
     .tabIndex = 2, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = okClick},
    {.ref = Command1, .kind = CommandButton, .caption = "OK", .left = 3600, .top = 960, .width = 495, .height = 375,
     .tabIndex = 1, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = okClick},
    {.ref = Image4, .kind = Image, .left = 1440, .top = 960, .width = 480, .height = 480, .visible = false,
     .picture = RightArrowIcon},
    {.ref = Image3, .kind = Image, .left = 2040, .top = 960, .width = 480, .height = 480, .visible = false,
     .picture = SmileyIcon},
    {.ref = Image2, .kind = Image, .left = 120, .top = 840, .width = 480, .height = 480, .visible = false,
     .picture = UpArrowIcon},
    {.ref = Image1, .kind = Image, .left = 120, .top = 360, .width = 480, .height = 480, .picture = ExclamationIcon},
    {.ref = Label1, .kind = Label, .caption = "Bravo you have created a form.  Click ok to continue.", .left = 720,
     .top = 120, .width = 3135, .height = 735, .font = {9.75}},
};
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Test Program", .left = 5895, .top = 4650, .width = 4140, .height = 1470,
        .controls = controls};
    return form;
}

}  // namespace tarvolo::Form6
