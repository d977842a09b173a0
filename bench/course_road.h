#pragma once
// The learner's whole road through the course, as the benchmarks replay it: the welcome and About
// windows, the five lessons in order with every task done, the learner's own program window and
// the quiz, back to the lesson menu. Plain course code, so the headless walk needs no Qt.

#include <span>
#include <string>
#include <string_view>

#include "shell/window_model.h"

namespace tarvolo::bench {

struct RoadStep {
    ControlRef control;
    std::string_view typed = {};  // non-empty: type these characters into the field, one Change each
};

// Every step, in order.
std::span<const RoadStep> courseRoad();

// "Form5.Label6" (a field step adds " typed \"...\"").
std::string stepName(const RoadStep& step);

// Why the control of a step cannot take the learner's input now, or empty when it can. A step that
// cannot is a road that no longer matches the course, and is reported rather than replayed blind.
std::string blockedReason(const WindowRegistry& r, const RoadStep& step);

// Empty when the walk ended where the whole road ends (the lesson menu on screen, every lesson
// marked done, full points), else what differs.
std::string roadEndProblem(const WindowRegistry& r);

}  // namespace tarvolo::bench
