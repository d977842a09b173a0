#include "lessons/form5.h"

#include "lessons/form6.h"
#include "lessons/lesson_marks.h"

namespace tarvolo::Form5 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// The menu entry Insert opens the simulated Insert menu in place of the pencil.
void insertClick(WindowRegistry& r, ControlRef) {
    r.setVisible(Label8, true);
    r.setVisible(Label7, true);
    // The pencil has to go because it overlaps the menu item: it spans 6360 to 6840 across from
    // top 720, and Label8 spans 6000 to 6735 from the same top.
    r.setVisible(Image2, false);
    r.setForeColor(Label6, Red);
    r.setCaption(Label5, "Now click on the form button to create a form.");
}

// The menu item Form finishes the task: the Test Program window shows the new form with lesson 1's
// OK as its only OK button. Image1 and Command4 keep whatever an earlier set-up left.
void formItemClick(WindowRegistry& r, ControlRef) {
    r.setForeColor(Label8, Blue);
    // Written before the swap, so the learner finds this text on coming back; Form6's OK handler
    // sets no hint for this lesson.
    r.setCaption(Label5, "Congratulations you have finished this lesson");
    r.hide(window);
    r.show(Form6::window);
    r.setCaption(Form6::Label1, "Bravo you have a created a form. Click ok to continue.");
    // Form6 is shared by several lessons, so each picture is switched off by name. After lesson 2
    // and then lesson 3, all three would otherwise still show.
    r.setVisible(Form6::Image4, false);
    r.setVisible(Form6::Image3, false);
    r.setVisible(Form6::Image2, false);
    r.setVisible(Form6::Command1, true);
    // The three OK buttons share one spot on Form6 (left 3600, top 960), so the other two must be
    // hidden when Command1 is shown.
    r.setVisible(Form6::Command2, false);
    r.setVisible(Form6::Command3, false);
}

constexpr ControlLayout controls[] = {
    {.ref = Command2, .kind = CommandButton, .caption = "Back", .left = 120, .top = 2160, .width = 975, .height = 375,
     .tabIndex = 4, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonBack},
    {.ref = Command1, .kind = CommandButton, .caption = "Next", .left = 3360, .top = 2160, .width = 975, .height = 375,
     .tabIndex = 3, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonNext},
    {.ref = Label8, .kind = Label, .caption = "Form", .left = 6000, .top = 720, .width = 735, .height = 255,
     .foreColor = Black, .visible = false, .onClick = formItemClick},
    {.ref = Label7, .kind = Label, .caption = "Mdi Form  Module Class Module", .left = 6000, .top = 960, .width = 735,
     .height = 855, .visible = false},
    {.ref = Label6, .kind = Label, .caption = "    Insert       ", .left = 5880, .top = 480, .width = 885,
     .height = 195, .backColor = LightGrey, .foreColor = Black, .autoSize = true, .onClick = insertClick},
    {.ref = Label5, .kind = Label, .caption = "Click the insert button", .left = 5280, .top = 1800, .width = 1815,
     .height = 495, .transparent = true},
    {.ref = Image2, .kind = Image, .left = 6360, .top = 720, .width = 480, .height = 480, .picture = PencilIcon},
    {.ref = Label4, .kind = Label, .caption = "File   Edit   View  ", .left = 4680, .top = 480, .width = 1215,
     .height = 195, .autoSize = true},
    {.ref = Label3, .kind = Label, .caption = "Pictures", .left = 4680, .top = 120, .width = 1815, .height = 375,
     .font = {12, true}, .transparent = true},
    {.ref = Line1, .kind = Line, .x1 = 4560, .y1 = 0, .x2 = 4560, .y2 = 3360},
    {.ref = Label2, .kind = Label,
     .caption = "To create a form in Microsoft Visual Basic 5.0 is the easiest part. You only have to press from the "
                "menu bar \"insert\". After that press \"form\". You can see this with pictures.", .left = 120,
     .top = 720, .width = 4455, .height = 975, .font = {9.75}, .transparent = true},
    {.ref = Image1, .kind = Image, .left = 240, .top = 120, .width = 480, .height = 480, .picture = PointingHandIcon},
    {.ref = Label1, .kind = Label, .caption = "Lesson 1 : Creating Forms", .left = 720, .top = 240, .width = 3690,
     .height = 360, .font = {13.5, true}, .transparent = true, .autoSize = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Lesson 1", .left = 4440, .top = 4050, .width = 7860, .height = 2595,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .showInTaskbar = false,
        .picture = SkyBackground, .icon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form5
