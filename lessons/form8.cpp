#include "lessons/form8.h"

#include "lessons/form6.h"
#include "lessons/lesson_marks.h"

namespace tarvolo::Form8 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// The property Picture turns blue and brings up its "..." button in place of the pencil.
void pictureClick(WindowRegistry& r, ControlRef) {
    // Neither handler sets Black again, so the entry is still blue when the learner returns from
    // Form6.
    r.setForeColor(Label7, Blue);
    r.setVisible(Image4, false);
    // Command3 ends at 6720 + 375 = 7095, flush with Label8 at 6000 + 1095, so it appears inside
    // the Picture row. It starts hidden and is the one control that leads to dotsClick.
    r.setVisible(Command3, true);
}

// "..." finishes the task: the Test Program window shows the happy face with lesson 3's OK as its
// only OK button. Image1, Image2 (lesson 2's icon) and Command4 keep whatever an earlier set-up left.
void dotsClick(WindowRegistry& r, ControlRef) {
    r.hide(window);
    r.show(Form6::window);
    r.setCaption(Form6::Label1, "You have created a happy face in your Test Program. 2 lessons left.");
    // These two belong together: Image4 is a right arrow from 1440 to 1920 and Image3 the smiley
    // from 2040, at the same top, so the arrow points at the face. Both need the Form6 prefix, as
    // this window has an Image4 and an Image3 of its own.
    r.setVisible(Form6::Image4, true);
    r.setVisible(Form6::Image3, true);
    // Form6 picks the lesson by the button clicked, so another OK left visible in the same spot
    // could send the learner back to the wrong lesson.
    r.setVisible(Form6::Command1, false);
    r.setVisible(Form6::Command2, false);
    r.setVisible(Form6::Command3, true);
}

constexpr ControlLayout controls[] = {
    {.ref = Command3, .kind = CommandButton, .caption = "...", .left = 6720, .top = 3000, .width = 375, .height = 255,
     .tabIndex = 10, .font = {8.25, true}, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = dotsClick},
    {.ref = Command2, .kind = CommandButton, .caption = "Next", .left = 3600, .top = 3240, .width = 975, .height = 375,
     .tabIndex = 3, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonNext},
    {.ref = Command1, .kind = CommandButton, .caption = "Back", .left = 240, .top = 3240, .width = 855, .height = 375,
     .tabIndex = 2, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = lessonBack},
    {.ref = Image4, .kind = Image, .left = 5400, .top = 3240, .width = 480, .height = 480, .picture = PencilIcon},
    {.ref = Line2, .kind = Line, .x1 = 5880, .y1 = 3000, .x2 = 5880, .y2 = 3240},
    {.ref = Label8, .kind = Label, .caption = "  (None)", .left = 6000, .top = 3000, .width = 1095, .height = 255,
     .backColor = White},
    {.ref = Label7, .kind = Label, .caption = "Picture", .left = 5040, .top = 3000, .width = 975, .height = 255,
     .backColor = White, .foreColor = Black, .onClick = pictureClick},
    {.ref = Label6, .kind = Label,
     .caption = "Use the image button to place pictures. After that  click on the picture bar on the properties "
                "window and click on the 3 dots. Choose the picture you want to place.", .left = 4920, .top = 1560,
     .width = 2775, .height = 975, .transparent = true},
    {.ref = Label5, .kind = Label, .caption = "This is a picture.", .left = 6240, .top = 1080, .width = 1335,
     .height = 255, .transparent = true},
    {.ref = Image3, .kind = Image, .left = 5640, .top = 960, .width = 480, .height = 480, .picture = LeftArrowIcon},
    {.ref = Image2, .kind = Image, .left = 5040, .top = 960, .width = 480, .height = 480, .picture = IslandPicture},
    {.ref = Label4, .kind = Label, .caption = "Use the toolbox to place pictures.", .left = 4920, .top = 480,
     .width = 2415, .height = 255, .transparent = true},
    {.ref = Label3, .kind = Label, .caption = "Pictures", .left = 4920, .top = 120, .width = 990, .height = 300,
     .font = {12, true}, .transparent = true, .autoSize = true},
    {.ref = Line1, .kind = Line, .x1 = 4800, .y1 = 3720, .x2 = 4800, .y2 = 0},
    {.ref = Image1, .kind = Image, .left = 120, .top = 0, .width = 480, .height = 480, .picture = PointingHandIcon},
    {.ref = Label2, .kind = Label,
     .caption = "To place graphics on your form is not very easy. You must know which type of graphics Microsoft "
                "Visual Basic 5.0 accepts.. These are : .BMP , .GIF , .JPG, .TTF. Microsoft Visual Basic 5.0 denies "
                "all other files. Now see with picures how you can place a picture.", .left = 240, .top = 480,
     .width = 4095, .height = 1455, .font = {9.75}, .transparent = true},
    {.ref = Label1, .kind = Label, .caption = "Lesson 3 : Placing Graphics", .left = 600, .top = 120, .width = 4095,
     .height = 735, .font = {13.5, true}, .transparent = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

// Each call returns the same object, built at compile time, and its controls table also lasts for
// the whole run.
const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "Lesson 3 ", .left = 4425, .top = 4035, .width = 7830, .height = 3765,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form8
