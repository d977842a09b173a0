#include "shell/form2.h"

#include "shell/form3.h"
#include "shell/form4.h"

namespace tarvolo::Form2 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// "About": Hide Form2, Show Form3.
void aboutClick(WindowRegistry& r, ControlRef) {
    // Each window is shown by its own call, so without this hide both windows would stay on
    // screen.
    r.hide(Form2::window);
    r.show(Form3::window);
}

// "Continue": Hide Form2, Show the lesson menu.
void continueClick(WindowRegistry& r, ControlRef) {
    r.hide(Form2::window);
    // On the first visit this also creates Form4 from its layout before making it visible.
    r.show(Form4::window);
}

constexpr ControlLayout controls[] = {
    {.ref = Command2, .kind = CommandButton, .caption = "Continue", .left = 6360, .top = 2040, .width = 855, .height = 375,
     .tabIndex = 2, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = continueClick},
    {.ref = Command1, .kind = CommandButton, .caption = "About", .left = 6360, .top = 120, .width = 855, .height = 375,
     .tabIndex = 1, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = aboutClick},
    {.ref = Image3, .kind = Image, .left = 6840, .top = 2520, .width = 480, .height = 480, .picture = NoBugsIcon},
    {.ref = Label3, .kind = Label, .caption = "Ver 1.1", .left = 6720, .top = 3000, .width = 630, .height = 195,
     .font = {8.25, true}, .transparent = true, .autoSize = true},
    {.ref = Label2, .kind = Label,
     .caption = "This program includes 5 lessons. The last lesson will learn you how to create a small application. "
                "To start click on the \"Continue\" button. Thank you for using Tarvolo.",
     .left = 720, .top = 2040, .width = 3975, .height = 1215, .font = {9.75}, .transparent = true},
    {.ref = Image2, .kind = Image, .left = 120, .top = 1920, .width = 480, .height = 480, .picture = StackedWindowsIcon},
    {.ref = Label1, .kind = Label,
     .caption = "Welcome to Tarvolo. With this program you will learn in a few days Microsoft Visual Basic 5.0. "
                "At the end you will be able to create your own applications.",
     .left = 720, .top = 360, .width = 4215, .height = 1215, .font = {9.75}, .transparent = true},
    {.ref = Image1, .kind = Image, .left = 120, .top = 240, .width = 480, .height = 480, .picture = PointingHandIcon},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    // Static because the registry keeps a pointer to this layout, and the layout in turn only
    // refers to the controls array.
    static constexpr WindowLayout form{
        .id = window, .caption = "Tarvolo Ver 1.1", .left = 4020, .top = 3735, .width = 7500, .height = 3330,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false,
        .picture = SkyBackground, .icon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form2
