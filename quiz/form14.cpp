#include "quiz/form14.h"

#include "quiz/quiz_points.h"

namespace tarvolo::Form14 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// TODO Check15: Click: see Algorithms
void wrongAnswerClick(WindowRegistry&, ControlRef) {}

constexpr ControlLayout controls[] = {
    {.ref = Check15, .kind = CheckBox, .caption = "Writting Text", .left = 4200, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 18, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check14, .kind = CheckBox, .caption = "Create Prog.", .left = 2880, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 17, .visible = false, .onClick = rightAnswerClick},
    {.ref = Check13, .kind = CheckBox, .caption = "Internt conn.", .left = 1560, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 16, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check12, .kind = CheckBox, .caption = "Image", .left = 4200, .top = 1320, .width = 1335, .height = 255,
     .tabIndex = 15, .visible = false, .onClick = rightAnswerClick},
    {.ref = Check11, .kind = CheckBox, .caption = "PictureBox", .left = 2880, .top = 1320, .width = 1335, .height = 255,
     .tabIndex = 14, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check10, .kind = CheckBox, .caption = "Text", .left = 1560, .top = 1320, .width = 1335, .height = 255,
     .tabIndex = 13, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check9, .kind = CheckBox, .caption = "Menu Bar", .left = 4200, .top = 1320, .width = 1335, .height = 255,
     .tabIndex = 12, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check8, .kind = CheckBox, .caption = "ToolBox", .left = 2880, .top = 1320, .width = 1335, .height = 255,
     .tabIndex = 11, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check7, .kind = CheckBox, .caption = "Properties bar", .left = 1560, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 10, .visible = false, .onClick = rightAnswerClick},
    {.ref = Check6, .kind = CheckBox, .caption = "Writting Code", .left = 4200, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 9, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check5, .kind = CheckBox, .caption = "Place icons", .left = 2880, .top = 1320, .width = 1335, .height = 255,
     .tabIndex = 8, .visible = false, .onClick = wrongAnswerClick},
    {.ref = Check4, .kind = CheckBox, .caption = "Create a form", .left = 1560, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 7, .visible = false, .onClick = rightAnswerClick},
    {.ref = Check3, .kind = CheckBox, .caption = "Creating forms", .left = 4200, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 4, .onClick = wrongAnswerClick},
    {.ref = Check2, .kind = CheckBox, .caption = "Writting Code", .left = 2880, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 3, .onClick = rightAnswerClick},
    {.ref = Check1, .kind = CheckBox, .caption = "Placing Icons", .left = 1560, .top = 1320, .width = 1335,
     .height = 255, .tabIndex = 2, .onClick = wrongAnswerClick},
    {.ref = Label4, .kind = Label, .caption = "0/5", .left = 6600, .top = 480, .width = 330, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true},
    {.ref = Label3, .kind = Label, .caption = "Points", .left = 6480, .top = 120, .width = 855, .height = 255,
     .font = {9.75, true}, .transparent = true},
    {.ref = Label2, .kind = Label, .caption = "Which is the hardest thing in Microsoft Visual Basic 5.0", .left = 720,
     .top = 720, .width = 4755, .height = 615, .font = {9.75}, .transparent = true, .autoSize = true},
    {.ref = Image1, .kind = Image, .left = 120, .top = 480, .width = 480, .height = 480, .picture = QuestionBubbleIcon},
    {.ref = Label1, .kind = Label, .caption = "Quiestion 1 ", .left = 120, .top = 120, .width = 1230, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true},
};
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "QuiZ", .left = 4365, .top = 4890, .width = 7560, .height = 2250,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = QuestionBubbleIcon, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form14
