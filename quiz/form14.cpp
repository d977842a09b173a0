#include "quiz/form14.h"

#include <array>

#include "quiz/form15.h"
#include "quiz/quiz_points.h"

namespace tarvolo::Form14 {

namespace {
using enum ControlKind;
using enum Picture;

// The five questions. The boxes stand left, middle, right, which is also lowest number first.
struct Question {
    std::string_view number;  // Label1
    std::string_view text;    // Label2
    // The boxes shown together while this question is current, and hidden together once it is
    // answered.
    std::array<ControlRef, 3> boxes;
};
// Question k is entry k - 1. The texts of question 1 stand in the layout as well, because
// advanceQuestion writes only those of questions 2 to 5; a change to them has to be made there to
// be seen.
constexpr std::array<Question, 5> questions{{
    {"Quiestion 1 ", "Which is the hardest thing in Microsoft Visual Basic 5.0", {Check1, Check2, Check3}},
    {"Question 2", "What is the first thing you have to do when you create a application?", {Check4, Check5, Check6}},
    {"Question 3", "From where a user can place an icon?", {Check7, Check8, Check9}},
    {"Question 4", "Which button does a user press to place a picture?", {Check10, Check11, Check12}},
    {"Question 5", "What can you make with Microsoft Visual Basic 5.0?", {Check13, Check14, Check15}},
}};

// The ten wrong answers: each box's message and the question it belongs to.
struct WrongAnswer {
    ControlRef box;
    std::string_view message;
    // Counted from 1, as advanceQuestion expects, not an index into `questions`.
    int question;
};
// These ten boxes and the five in the right-answer table of quiz_points.cpp make up all fifteen. A
// box's row here must agree with the onClick of its layout row: a box wired to wrongAnswerClick
// but absent from this table would do nothing when clicked.
constexpr std::array<WrongAnswer, 10> wrongAnswers{{
    {Check1, "Incorrect!", 1},
    {Check3, "Incorrect!", 1},
    {Check5, "Incorrect!", 2},
    {Check6, "Incorrrect!", 2},
    {Check8, "Incorrect!", 3},
    {Check9, "Incorrect!", 3},
    {Check10, "Incorrect1", 4},
    {Check11, "Incorrect!", 4},
    {Check13, "Incorrect!", 5},
    {Check15, "Incorrect!", 5},
}};

// The Click of every wrong answer: its message, then the next question. The points stay.
void wrongAnswerClick(WindowRegistry& r, ControlRef self) {
    const WrongAnswer& answer = rowOf(wrongAnswers, &WrongAnswer::box, self);
    r.showMessage(answer.message);
    advanceQuestion(r, answer.question);
}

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
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

// Expects k from 1 to 5; a k below 1 would index outside the table. With k = 4 it hides the boxes
// of entry 3 and shows those of entry 4, which is question 5. With k = 5 there is no next entry,
// so the windows change instead.
void advanceQuestion(WindowRegistry& r, int k) {
    if (k < 5) {
        const Question& answered = questions[static_cast<std::size_t>(k - 1)];
        const Question& next = questions[static_cast<std::size_t>(k)];
        r.setCaption(Label1, next.number);
        r.setCaption(Label2, next.text);
        // The old trio goes first because the new one takes the same places.
        for (ControlRef box : answered.boxes)
            r.setVisible(box, false);
        for (ControlRef box : next.boxes)
            r.setVisible(box, true);
    } else {
        // The window keeps question 5 on it for a later pass.
        r.hide(Form14::window);
        r.show(Form15::window);
    }
}

// The layout describes only the opening state. Later captions and visibility are written through
// the registry, and this constant never changes.
const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .caption = "QuiZ", .left = 4365, .top = 4890, .width = 7560, .height = 2250,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = QuestionBubbleIcon, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form14
