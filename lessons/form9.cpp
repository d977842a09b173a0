#include "lessons/form9.h"

#include <array>
#include <string_view>

#include "lessons/form6.h"
#include "lessons/lesson_marks.h"

namespace tarvolo::Form9 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// The controls that Load makes visible, in order: the command-button part without Image3. All of
// them are visible in the layout already, so a new window shows exactly its layout.
constexpr std::array<ControlRef, 12> shownOnLoad{
    Label4, Command3, Image2, Label5, Label6, Label7, Text1, Text2, Command4, Label8, Command5, Line2};

void load(WindowRegistry& r) {
    for (ControlRef c : shownOnLoad)
        r.setVisible(c, true);
}

// "Test": sets the Test Program window up with its text and the one "Command Button " button,
// then leaves the lesson for it. The first write creates Form6 if need be.
void testClick(WindowRegistry& r, ControlRef) {
    r.setVisible(Form6::Command4, true);
    r.setVisible(Form6::Command1, false);
    r.setVisible(Form6::Command2, false);
    r.setVisible(Form6::Command3, false);
    r.setVisible(Form6::Image1, false);
    r.setVisible(Form6::Image2, false);
    r.setVisible(Form6::Image3, false);
    r.setVisible(Form6::Image4, false);
    r.setCaption(Form6::Label1, "Now click on the command button to change forms.");
    r.hide(window);
    r.show(Form6::window);
}

// One write of the switch between the right side's two parts. A row with headings writes the
// caption of the part switched to; every other row writes Visible.
struct PartSwitchRow {
    ControlRef control;
    bool visibleInIfPart = false;
    std::string_view ifHeading = {};
    std::string_view commandButtonHeading = {};
};

// In the order "IF" writes them; the way back (Command7) runs the same rows in the same order with
// every Visible reversed. The way back's heading ends in a space, unlike the layout's.
constexpr PartSwitchRow partSwitch[] = {
    {Image5, true},
    {Label11, true},
    {Command7, true},
    {Line4, true},
    {Command6, true},
    {Label10, true},
    {.control = Label4, .ifHeading = "Command IF", .commandButtonHeading = "Command Button "},
    {Command3, false},
    {Image2, false},
    {Label5, false},
    {Label6, false},
    {Label7, false},
    {Text1, false},
    {Text2, false},
    {Command4, false},
    {Label8, false},
    {Command5, false},
    {Line2, false},
    {Image3, false},
    {Label9, true},
    {Line3, true},
};

// Touches neither Image4 nor any Enabled flag.
void switchPart(WindowRegistry& r, bool toIfPart) {
    for (const PartSwitchRow& row : partSwitch) {
        if (!row.ifHeading.empty())
            r.setCaption(row.control, toIfPart ? row.ifHeading : row.commandButtonHeading);
        else
            r.setVisible(row.control, row.visibleInIfPart == toIfPart);
    }
}

// "IF": refused while "Test" is still enabled, that is until the Test Program road is done.
void ifClick(WindowRegistry& r, ControlRef) {
    if (r.enabled(Command4)) {
        r.showMessage("You should learn first the command button.");
        return;
    }
    switchPart(r, true);
}

// Command7 "Command Button ": back to the command-button part, hiding the IF part's picture first.
void commandButtonPartClick(WindowRegistry& r, ControlRef) {
    r.setVisible(Image4, false);
    switchPart(r, false);
}

// "Using IF": shows the picture once; its disabled state is what finishes the lesson.
void usingIfClick(WindowRegistry& r, ControlRef) {
    r.setEnabled(Command6, false);
    r.setVisible(Image4, true);
}

constexpr ControlLayout controls[] = {
    {.ref = Command7, .kind = CommandButton, .caption = "Command Button ", .left = 6720, .top = 4080, .width = 1095,
     .height = 495, .tabIndex = 18, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = commandButtonPartClick},
    {.ref = Command6, .kind = CommandButton, .caption = "Using IF", .left = 6960, .top = 2880, .width = 855,
     .height = 375, .tabIndex = 17, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = usingIfClick},
    {.ref = Command5, .kind = CommandButton, .caption = "IF", .left = 7200, .top = 4080, .width = 615, .height = 495,
     .tabIndex = 14, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = ifClick},
    {.ref = Command4, .kind = CommandButton, .caption = "Test", .left = 6000, .top = 3480, .width = 855, .height = 375,
     .tabIndex = 12, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = testClick},
    {.ref = Text2, .kind = TextBox, .caption = "Form2.show", .left = 5040, .top = 3000, .width = 975, .height = 285,
     .tabIndex = 11, .locked = true},
    {.ref = Text1, .kind = TextBox, .caption = "form1.hide", .left = 5040, .top = 2760, .width = 975, .height = 285,
     .tabIndex = 10, .locked = true},
    {.ref = Command3, .kind = CommandButton, .caption = "Command Button ", .left = 5040, .top = 1200, .width = 1095,
     .height = 495, .tabIndex = 6, .mousePointer = Hand, .mouseIcon = HandCursor},
    {.ref = Command2, .kind = CommandButton, .caption = "Next", .left = 3840, .top = 4200, .width = 975, .height = 375,
     .tabIndex = 4, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonNext},
    {.ref = Command1, .kind = CommandButton, .caption = "Back", .left = 120, .top = 4200, .width = 975, .height = 375,
     .tabIndex = 3, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonBack},
    {.ref = Image7, .kind = Image, .left = 1920, .top = 2520, .width = 480, .height = 480, .picture = PagesIcon},
    {.ref = Image6, .kind = Image, .left = 2400, .top = 2880, .width = 480, .height = 480, .picture = PenIcon},
    {.ref = Image5, .kind = Image, .left = 6240, .top = 4080, .width = 480, .height = 480, .visible = false,
     .picture = RightArrowIcon},
    {.ref = Label11, .kind = Label, .caption = "Learn about command button", .left = 5040, .top = 3720, .width = 2175,
     .height = 255, .transparent = true, .visible = false},
    {.ref = Line4, .kind = Line, .x1 = 4920, .y1 = 3480, .x2 = 7920, .y2 = 3480, .visible = false},
    {.ref = Image4, .kind = Image, .left = 5160, .top = 2880, .width = 480, .height = 480, .visible = false,
     .picture = UmbrellaIcon},
    {.ref = Label10, .kind = Label,
     .caption = "Now you'll see the use of \"IF\". If the user clicks the command button a picture appears.",
     .left = 5040, .top = 2040, .width = 2775, .height = 735, .transparent = true, .visible = false},
    {.ref = Line3, .kind = Line, .x1 = 4920, .y1 = 1920, .x2 = 7920, .y2 = 1920, .visible = false},
    {.ref = Label9, .kind = Label,
     .caption = "Command if the most useful command in Microsoft Visual Basic 5.0. It's easy too. See below for more "
                "details.", .left = 5040, .top = 1080, .width = 2775, .height = 615, .transparent = true,
     .visible = false},
    {.ref = Image3, .kind = Image, .left = 6720, .top = 4080, .width = 480, .height = 480, .picture = RightArrowIcon},
    {.ref = Label8, .kind = Label, .caption = "Learn about \"IF\".", .left = 5040, .top = 4080, .width = 1815,
     .height = 255, .transparent = true},
    {.ref = Line2, .kind = Line, .x1 = 4920, .y1 = 3960, .x2 = 7920, .y2 = 3960},
    {.ref = Label7, .kind = Label, .caption = "Below you see the code that makes a command button work.", .left = 5040,
     .top = 2280, .width = 2655, .height = 375, .transparent = true},
    {.ref = Label6, .kind = Label, .caption = "Writing Code", .left = 5040, .top = 1920, .width = 2055, .height = 255,
     .font = {9.75, true}, .transparent = true},
    {.ref = Label5, .kind = Label, .caption = "This is a command button ", .left = 6840, .top = 1200, .width = 975,
     .height = 615, .transparent = true},
    {.ref = Image2, .kind = Image, .left = 6240, .top = 1200, .width = 480, .height = 480, .picture = LeftArrowIcon},
    {.ref = Label4, .kind = Label, .caption = "Command Button", .left = 5040, .top = 600, .width = 1755, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true},
    {.ref = Label3, .kind = Label, .caption = "Pictures", .left = 5040, .top = 120, .width = 2055, .height = 375,
     .font = {12, true}, .transparent = true},
    {.ref = Label2, .kind = Label,
     .caption = "To wiite a code is the hardest part of Microsoft Visual Basic 5.0.. The fist thing you have to know "
                "is how a command button can change a form when a user clicks on it. You will learn also the command "
                "\"IF\". After that you will be ready to create your own application ", .left = 120, .top = 720,
     .width = 4455, .height = 1455, .font = {9.75}, .transparent = true},
    {.ref = Line1, .kind = Line, .x1 = 4920, .y1 = 4680, .x2 = 4920, .y2 = 0},
    {.ref = Image1, .kind = Image, .left = 120, .top = 120, .width = 480, .height = 480, .picture = PointingHandIcon},
    {.ref = Label1, .kind = Label, .caption = "Lesson 4 : Writting Code", .left = 600, .top = 240, .width = 3435,
     .height = 360, .font = {13.5, true}, .transparent = true, .autoSize = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Lesson 4", .left = 4335, .top = 3480, .width = 7950, .height = 4695,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = HandCursor, .controls = controls, .onLoad = load};
    return form;
}

}  // namespace tarvolo::Form9
