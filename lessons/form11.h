#pragma once
// The New Form window of lesson 4, opened from the Test Program window; its OK returns to the
// lesson with "Test" done.

#include "shell/window_model.h"

namespace tarvolo::Form11 {

inline constexpr WindowId window = WindowId::Form11;
inline constexpr ControlRef Command1{window, 0, "Command1"};
inline constexpr ControlRef Image1{window, 1, "Image1"};
inline constexpr ControlRef Label1{window, 2, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form11
