#include "lessons/form6.h"

#include <array>
#include <optional>
#include <string_view>

#include "lessons/form11.h"
#include "lessons/form5.h"
#include "lessons/form7.h"
#include "lessons/form8.h"

namespace tarvolo::Form6 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// The three OK buttons: each returns to its own lesson and disables the lesson's two task
// controls, among them the done control that Back and Next read. Only lesson 2 writes a hint.
struct OkRow {
    ControlRef button;
    WindowId lesson;
    // Tested before hintText is used, so a row without a hint needs no text.
    std::optional<ControlRef> hint;
    std::string_view hintText;
    // The control that starts the task and the one that ends it, so that neither step can be
    // repeated after OK.
    std::array<ControlRef, 2> disabled;  // in this order
};
constexpr std::array<OkRow, 3> okButtons{{
    {Command1, Form5::window, std::nullopt, {}, {Form5::Label8, Form5::Label6}},
    {Command2, Form7::window, Form7::Label8,
     "Congratulations again. You have learnt how to place icons on your form.", {Form7::Label5, Form7::Command3}},
    {Command3, Form8::window, std::nullopt, {}, {Form8::Label7, Form8::Command3}},
}};

// Nothing else on Form6 changes: the buttons' Visible flags stay until the next set-up.
void okClick(WindowRegistry& r, ControlRef self) {
    const OkRow& row = rowOf(okButtons, &OkRow::button, self);
    r.hide(window);
    r.show(row.lesson);
    if (row.hint)
        r.setCaption(*row.hint, row.hintText);
    r.setEnabled(row.disabled[0], false);
    r.setEnabled(row.disabled[1], false);
}

// "Command Button ": on to lesson 4's New Form window.
void commandButtonClick(WindowRegistry& r, ControlRef) {
    r.hide(window);
    r.show(Form11::window);
}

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
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

// Holds the starting state only: handlers change the registry, not this constant object.
const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Test Program", .left = 5895, .top = 4650, .width = 4140, .height = 1470,
        .controls = controls};
    return form;
}

}  // namespace tarvolo::Form6
