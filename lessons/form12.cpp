#include "lessons/form12.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "quiz/form13.h"

namespace tarvolo::Form12 {

namespace {
using enum ControlKind;
using enum Picture;
constexpr auto Hand = MousePointer::Custom;

// What each button does when its caption is not "QuiZ": a message, or nothing.
struct ButtonAction {
    ControlRef button;
    // Empty means that the click does nothing, as for Command3 once its caption is no longer
    // "QuiZ".
    std::optional<std::string_view> message;
};
constexpr std::array<ButtonAction, 3> otherActions{{
    {Command1, "Hi i am your program!"},
    {Command2, "No don't leave...!"},
    {Command3, std::nullopt},
}};

// Every button is judged by its own caption, not by its place: the one reading exactly "QuiZ"
// opens the quiz prompt.
void programButtonClick(WindowRegistry& r, ControlRef self) {
    // Upper and lower case count: "Quiz" fails the test and goes on to the message table. Command1
    // captioned "QuiZ" opens the quiz without its greeting, because the return comes first.
    if (r.caption(self) == "QuiZ") {
        r.hide(Form12::window);
        r.show(Form13::window);
        return;
    }
    // Compares self with the button field of each row. A button without a row gives end(), which
    // must be ruled out before action is dereferenced.
    const auto action = std::ranges::find(otherActions, self, &ButtonAction::button);
    if (action != otherActions.end() && action->message)
        r.showMessage(*action->message);
}

constexpr ControlLayout controls[] = {
    {.ref = Command3, .kind = CommandButton, .caption = "QuiZ", .left = 4920, .top = 2400, .width = 975, .height = 495,
     .tabIndex = 2, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = programButtonClick},
    {.ref = Command2, .kind = CommandButton, .caption = "Bye", .left = 120, .top = 2400, .width = 975, .height = 495,
     .tabIndex = 1, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = programButtonClick},
    {.ref = Command1, .kind = CommandButton, .caption = "Hi", .left = 2520, .top = 2400, .width = 975, .height = 495,
     .tabIndex = 0, .visible = false, .mousePointer = Hand, .mouseIcon = HandCursor, .onClick = programButtonClick},
    {.ref = Label2, .kind = Label, .caption = "Your icon", .left = 720, .top = 360, .width = 675, .height = 195,
     .transparent = true, .autoSize = true},
    {.ref = Image1, .kind = Image, .left = 240, .top = 120, .width = 480, .height = 480, .picture = OutlineArrowIcon},
    {.ref = Label1, .kind = Label, .caption = " ", .left = 960, .top = 1080, .width = 4095, .height = 255,
     .transparent = true},
};
static_assert(rowsInPlace(window, controls), "a row of this table is out of place or misnamed");
}  // namespace

const WindowLayout& layout() {
    static constexpr WindowLayout form{
        .id = window, .left = 5160, .top = 4125, .width = 6075, .height = 3105, .borderStyle = BorderStyle::FixedSingle,
        .maxButton = false, .minButton = false, .picture = SkyBackground, .icon = SmileyIcon, .controls = controls};
    return form;
}

}  // namespace tarvolo::Form12
