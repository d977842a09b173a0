#include "lessons/form10.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "lessons/form12.h"
#include "lessons/lesson_marks.h"

namespace tarvolo::Form10 {

namespace {
using enum ControlKind;
using enum Picture;
// Says only that the pointer is a custom one. Each button in the table pairs it with mouseIcon,
// which names the picture to use.
constexpr auto Hand = MousePointer::Custom;

// Step 1, "Create Form": disabling it marks lesson 5 done; the step 2 column appears.
void createFormClick(WindowRegistry& r, ControlRef) {
    // With real widgets the rest of the handler runs after the message box has been answered, so
    // the new column appears only once OK is clicked.
    r.showMessage("Form created");
    // No handler here enables the button again, so the learner can take this step only once per
    // window.
    r.setEnabled(Command1, false);
    // Label5 and Image3 sit left of Line2 (x 2040), so they complete the step 1 column. The other
    // controls revealed here form step 2, closed on the right by Line4 at x 4200.
    r.setVisible(Label5, true);
    r.setVisible(Image3, true);
    r.setVisible(Label6, true);
    r.setVisible(Label7, true);
    r.setVisible(Command2, true);
    r.setVisible(Line4, true);
}

// Step 2, "Place icon": the icon is part of Form12's own layout, so only the step 3 column appears.
void placeIconClick(WindowRegistry& r, ControlRef) {
    r.showMessage("Icon Created");
    r.setEnabled(Command2, false);
    // Image4 and Label8 lie left of Line4 (lefts 3600 and 2280 against 4200), so they finish the
    // step 2 column with its arrow and its closing remark. The rest belongs to step 3.
    r.setVisible(Image4, true);
    r.setVisible(Label9, true);
    r.setVisible(Label10, true);
    r.setVisible(Image5, true);
    r.setVisible(Image6, true);
    r.setVisible(Image7, true);
    r.setVisible(Command3, true);
    r.setVisible(Command4, true);
    r.setVisible(Command5, true);
    r.setVisible(Label8, true);
    r.setVisible(Line5, true);
}

// A button of the learner's program and the caption it gets.
struct ProgramButton {
    // The reference carries its window as well as its name, which lets a handler of this window
    // write to a control of Form12.
    ControlRef button;
    std::string_view caption;
};
// These arrays need static storage because the table below keeps spans over them. A span takes its
// length from its array, so adding a row is enough to have another button prepared.
constexpr ProgramButton oneButton[] = {{Form12::Command1, "QuiZ"}};
constexpr ProgramButton twoButtons[] = {{Form12::Command1, "Hi"}, {Form12::Command2, "QuiZ"}};
constexpr ProgramButton threeButtons[] = {
    {Form12::Command1, "Hi"}, {Form12::Command2, "Bye"}, {Form12::Command3, "QuiZ"}};

// The three choices of step 3; the last button each one shows is the one that leads to the quiz.
struct ButtonChoice {
    // The button on this form that makes the choice; it is the search key for the clicked control.
    ControlRef member;
    std::string_view message;
    std::span<const ProgramButton> buttons;  // made visible, then captioned, in this order
    std::string_view label;                  // Form12.Label1
};
// For example, a click on Command4 finds the second row: the message is "2 buttons created",
// Form12.Command1 becomes "Hi", Form12.Command2 becomes "QuiZ", and Form12.Command3 is left as it
// was.
constexpr std::array<ButtonChoice, 3> buttonChoices{{
    {Command3, "1 button created", oneButton, "Your program with an icon and 1 button"},
    {Command4, "2 buttons created", twoButtons, "Your program with an icon and 2 buttons"},
    {Command5, "3 buttons created", threeButtons, "Your program with an icon and 3 buttons"},
}};

// Step 3, "1 button", "2 buttons" or "3 buttons": prepares Form12, which stays hidden, and opens
// step 4. All three choices are disabled, so the first choice is the only one.
void chooseButtonsClick(WindowRegistry& r, ControlRef self) {
    // One handler serves three buttons, so the row is found by comparing the clicked control with
    // each row's member.
    const auto choice = std::ranges::find(buttonChoices, self, &ButtonChoice::member);
    // A control without a row changes nothing; the iterator must not be dereferenced past this
    // check if the search failed.
    if (choice == buttonChoices.end())
        return;
    r.showMessage(choice->message);
    r.setVisible(Label11, true);
    r.setVisible(Label12, true);
    r.setVisible(Label13, true);
    // The name field is hidden until this point, so the learner can type a name only after a
    // button choice has been made.
    r.setVisible(Text1, true);
    r.setVisible(Command6, true);
    r.setVisible(Line6, true);
    r.setVisible(Line5, true);
    r.setVisible(Label14, true);
    // A control's visibility is separate from its window's: these buttons are marked visible while
    // Form12 itself stays off screen.
    for (const ProgramButton& b : choice->buttons)
        r.setVisible(b.button, true);  // the first write creates Form12, hidden
    r.setCaption(Form12::Label1, choice->label);
    // Nothing here hides a button of Form12 again. If "3 buttons" could be followed by "1 button",
    // Form12.Command2 and Form12.Command3 would stay visible beside a first button now captioned
    // "QuiZ".
    r.setEnabled(Command3, false);
    r.setEnabled(Command4, false);
    r.setEnabled(Command5, false);
    // Form12.Command1 has no fixed caption: it gets "QuiZ" for one button but "Hi" for two or
    // three.
    for (const ProgramButton& b : choice->buttons)
        r.setCaption(b.button, b.caption);
}

// Step 4, every edit of the program name: the whole text, unchanged, becomes Form12's title and
// the final button's caption.
void programNameChange(WindowRegistry& r, ControlRef) {
    // Text1 starts with a single space and nothing is trimmed, so typing Tarvolo after it gives
    // the title " Tarvolo". Clearing the field clears both captions.
    r.setCaption(Form12::window, r.text(Text1));
    r.setCaption(Command6, r.text(Text1));
    r.setVisible(Command6, true);
}

constexpr ControlLayout controls[] = {
    {.ref = Command6, .kind = CommandButton, .left = 6720, .top = 4560, .width = 1095, .height = 495, .tabIndex = 19,
     .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = finalButtonClick},
    {.ref = Text1, .kind = TextBox, .caption = " ", .left = 6240, .top = 3360, .width = 1695, .height = 285,
     .tabIndex = 18, .visible = false, .onClick = programNameChange},
    {.ref = Command5, .kind = CommandButton, .caption = "3 buttons", .left = 4320, .top = 4560, .width = 975,
     .height = 375, .tabIndex = 14, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = chooseButtonsClick},
    {.ref = Command4, .kind = CommandButton, .caption = "2 buttons", .left = 4320, .top = 3960, .width = 975,
     .height = 375, .tabIndex = 13, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = chooseButtonsClick},
    {.ref = Command3, .kind = CommandButton, .caption = "1 button", .left = 4320, .top = 3360, .width = 975,
     .height = 375, .tabIndex = 12, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = chooseButtonsClick},
    {.ref = Command2, .kind = CommandButton, .caption = "Place icon", .left = 2640, .top = 3480, .width = 975,
     .height = 495, .tabIndex = 8, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor,
     .onClick = placeIconClick},
    {.ref = Command1, .kind = CommandButton, .caption = "Create Form", .left = 480, .top = 3480, .width = 975,
     .height = 495, .tabIndex = 4, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = createFormClick},
    {.ref = Label14, .kind = Label, .caption = "Start here!", .left = 6720, .top = 4200, .width = 900, .height = 240,
     .font = {9.75}, .transparent = true, .autoSize = true, .visible = false},
    {.ref = Line6, .kind = Line, .x1 = 6120, .y1 = 4080, .x2 = 8400, .y2 = 4080, .visible = false},
    {.ref = Label13, .kind = Label, .caption = "Enter program name:", .left = 6240, .top = 3120, .width = 2055,
     .height = 255, .font = {9.75}, .transparent = true, .visible = false},
    {.ref = Label12, .kind = Label, .caption = "Your form is almost ready. Now you must enter a name.", .left = 6240,
     .top = 2160, .width = 1695, .height = 735, .font = {9.75}, .transparent = true, .visible = false},
    {.ref = Label11, .kind = Label, .caption = "Step 4", .left = 6720, .top = 1800, .width = 675, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true, .visible = false},
    {.ref = Image7, .kind = Image, .left = 5400, .top = 4560, .width = 480, .height = 480, .visible = false,
     .picture = PurpleLeftArrowIcon},
    {.ref = Image6, .kind = Image, .left = 5400, .top = 3960, .width = 480, .height = 480, .visible = false,
     .picture = PurpleLeftArrowIcon},
    {.ref = Image5, .kind = Image, .left = 5400, .top = 3360, .width = 480, .height = 480, .visible = false,
     .picture = PurpleLeftArrowIcon},
    {.ref = Label10, .kind = Label, .caption = "Now how many buttons do you want in your form? ", .left = 4320,
     .top = 2160, .width = 1695, .height = 975, .font = {9.75}, .transparent = true, .visible = false},
    {.ref = Line5, .kind = Line, .x1 = 6120, .y1 = 1680, .x2 = 6120, .y2 = 5160, .visible = false},
    {.ref = Label9, .kind = Label, .caption = "Step 3 ", .left = 4800, .top = 1800, .width = 735, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true, .visible = false},
    {.ref = Image4, .kind = Image, .left = 3600, .top = 4680, .width = 480, .height = 480, .visible = false,
     .picture = PurpleRightArrowIcon},
    {.ref = Image3, .kind = Image, .left = 1560, .top = 4560, .width = 480, .height = 480, .visible = false,
     .picture = PurpleRightArrowIcon},
    {.ref = Label8, .kind = Label, .caption = "Very good. An icon is placed on your form. Go to the next step.",
     .left = 2280, .top = 4080, .width = 1815, .height = 1095, .font = {9.75}, .transparent = true, .visible = false},
    {.ref = Label7, .kind = Label,
     .caption = "Now after you have created a form you must place an icon to it. Just click below to place an icon.",
     .left = 2280, .top = 2160, .width = 1935, .height = 1335, .font = {9.75}, .transparent = true, .visible = false},
    {.ref = Line4, .kind = Line, .x1 = 4200, .y1 = 1680, .x2 = 4200, .y2 = 5160, .visible = false},
    {.ref = Label6, .kind = Label, .caption = "Step 2", .left = 2760, .top = 1800, .width = 675, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true, .visible = false},
    {.ref = Label5, .kind = Label, .caption = "Now that you have created a form you  can go to step 2. ", .left = 120,
     .top = 4080, .width = 2055, .height = 855, .font = {9.75}, .transparent = true, .visible = false},
    {.ref = Label4, .kind = Label,
     .caption = "OK, the first thing you have to do is to create a new form. You already know how to do this.",
     .left = 120, .top = 2160, .width = 1815, .height = 1215, .font = {9.75}, .transparent = true},
    {.ref = Line3, .kind = Line, .x1 = 0, .y1 = 1680, .x2 = 8400, .y2 = 1680},
    {.ref = Line2, .kind = Line, .x1 = 2040, .y1 = 1680, .x2 = 2040, .y2 = 5160},
    {.ref = Label3, .kind = Label, .caption = "Step 1 ", .left = 720, .top = 1800, .width = 735, .height = 240,
     .font = {9.75, true}, .transparent = true, .autoSize = true},
    {.ref = Label2, .kind = Label,
     .caption = "So you're ready to create your own application.  Just follow the steps and you'll be able to create "
                "programs.  After you have finished all steps you will see your application.", .left = 120, .top = 1080,
     .width = 7695, .height = 495, .font = {9.75}, .transparent = true},
    {.ref = Line1, .kind = Line, .x1 = -120, .y1 = 960, .x2 = 8400, .y2 = 960},
    {.ref = Image2, .kind = Image, .left = 6720, .top = 240, .width = 480, .height = 480, .picture = DiscIcon},
    {.ref = Image1, .kind = Image, .left = 0, .top = 240, .width = 480, .height = 480, .picture = PointingHandIcon},
    {.ref = Label1, .kind = Label, .caption = " Lesson 5 : Creating your own Application ", .left = 480, .top = 360,
     .width = 5925, .height = 360, .font = {13.5, true}, .transparent = true, .autoSize = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    // Static, so the returned reference stays valid after the call and every call yields the same
    // object; constexpr means it is built at compile time.
    static constexpr WindowLayout form{
        .id = window, .caption = "Lesson 5", .left = 4215, .top = 3540, .width = 8355, .height = 5130,
        .borderStyle = BorderStyle::FixedSingle, .maxButton = false, .minButton = false, .picture = SkyBackground,
        .icon = HandCursor, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form10
