#include "lessons/form7.h"

#include "lessons/form6.h"
#include "lessons/lesson_marks.h"

namespace tarvolo::Form7 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// The property Icon turns red and brings up its "..." button in place of the pencil.
void iconClick(WindowRegistry& r, ControlRef) {
    r.setForeColor(Label5, Red);
    r.setCaption(Label8, "Now click on the 3 dots to select an icon");
    // Command3 sits at the right end of the Icon row: 6480 + 375 gives 6855, the same right edge
    // as Label7 at 5760 + 1095. It starts hidden, so this line has to run before dotsClick can be
    // reached.
    r.setVisible(Command3, true);
    r.setVisible(Image2, false);
}

// "..." finishes the task: the Test Program window shows the placed icon with lesson 2's OK as its
// only OK button. Image1 and Command4 keep whatever an earlier set-up left.
void dotsClick(WindowRegistry& r, ControlRef) {
    r.hide(window);
    r.show(Form6::window);
    // The Form6 prefix matters. Without it, Image2 and Command1 would mean this window's pencil
    // and Back button, and the code would still compile.
    r.setVisible(Form6::Image2, true);
    r.setCaption(Form6::Label1, "You have created an icon. You are doing good.");
    // One OK button is left visible, and it fixes the way back: Command2 leads to Form7, while
    // Command1 would lead to Form5.
    r.setVisible(Form6::Command1, false);
    r.setVisible(Form6::Command2, true);
    r.setVisible(Form6::Command3, false);
    // Needed when lesson 3 came first: it turns these two pictures on, and the happy face would
    // otherwise stay beside this lesson's text.
    r.setVisible(Form6::Image4, false);
    r.setVisible(Form6::Image3, false);
}

constexpr ControlLayout controls[] = {
    {.ref = Command3, .kind = CommandButton, .caption = "...", .left = 6480, .top = 1320, .width = 375, .height = 255,
     .tabIndex = 10, .font = {8.25, true}, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = dotsClick},
    {.ref = Command2, .kind = CommandButton, .caption = "Next", .left = 3120, .top = 2160, .width = 975, .height = 375,
     .tabIndex = 3, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonNext},
    {.ref = Command1, .kind = CommandButton, .caption = "Back", .left = 120, .top = 2160, .width = 975, .height = 375,
     .tabIndex = 2, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonBack},
    {.ref = Label8, .kind = Label, .caption = "Click on the icon menu", .left = 5280, .top = 1680, .width = 2295,
     .height = 615, .transparent = true},
    {.ref = Image2, .kind = Image, .left = 4680, .top = 1560, .width = 480, .height = 480, .picture = PencilIcon},
    {.ref = Line2, .kind = Line, .x1 = 5760, .y1 = 480, .x2 = 5760, .y2 = 1560},
    {.ref = Label7, .kind = Label, .caption = "   (Icon)", .left = 5760, .top = 1320, .width = 1095, .height = 255,
     .backColor = White},
    {.ref = Label6, .kind = Label, .caption = "True             HFF0              3000             0", .left = 5880,
     .top = 480, .width = 975, .height = 855, .backColor = White},
    {.ref = Label5, .kind = Label, .caption = "Icon", .left = 4440, .top = 1320, .width = 1335, .height = 255,
     .backColor = White, .foreColor = Black, .onClick = iconClick},
    {.ref = Label4, .kind = Label, .caption = "Font Transparent ForeColor          Height               Help ContextID",
     .left = 4440, .top = 480, .width = 1455, .height = 855, .backColor = White, .foreColor = Black},
    {.ref = Label3, .kind = Label, .caption = "Pictures", .left = 4440, .top = 120, .width = 990, .height = 300,
     .font = {12, true}, .transparent = true, .autoSize = true},
    {.ref = Line1, .kind = Line, .x1 = 4320, .y1 = 2640, .x2 = 4320, .y2 = 0},
    {.ref = Label2, .kind = Label,
     .caption = "Now that you have learnt how to create forms let's learn how to place icons in those forms. You "
                "only have to press from the properties bar the icon button and after that click on the 3 little "
                "dots. Then choose your icon.", .left = 120, .top = 720, .width = 4215, .height = 1335, .font = {9.75},
     .transparent = true},
    {.ref = Image1, .kind = Image, .left = 120, .top = 120, .width = 480, .height = 480, .picture = PointingHandIcon},
    {.ref = Label1, .kind = Label, .caption = "Lesson 2 : Placing Icons", .left = 600, .top = 240, .width = 3420,
     .height = 360, .font = {13.5, true}, .transparent = true, .autoSize = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Lesson 2", .left = 4455, .top = 4050, .width = 7830, .height = 2580,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form7
