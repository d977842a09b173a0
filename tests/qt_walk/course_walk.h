#pragma once
// The whole course as a learner takes it, step by step on the real widgets: welcome and About,
// the menu, lessons 1 to 5 in order with Next, the learner's own program window, the quiz and the
// closing window, back on the menu, then Quit. Each step acts, states what it expects, and is
// followed by the learner's full check.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/qt_walk/learner.h"

namespace tarvolo::walk {

struct Step {
    std::string name;  // unique: a road can be cut after any step
    std::function<void(Learner&)> run;
};

// The road from start-up to Quit.
const std::vector<Step>& wholeCourse();
// Runs the steps in order, each begun, run and checked; through the step named `through` only,
// when given. Returns false when no step has that name.
bool run(Learner& learner, const std::vector<Step>& steps, std::string_view through = {});
// From any window the course leaves on screen, the way back to the lesson menu by the windows'
// own buttons (Back, the QuiZ button and "No", the closing "OK"), each press checked.
void backToMenu(Learner& learner);

}  // namespace tarvolo::walk
