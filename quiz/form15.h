#pragma once
// Form15, the closing window that follows the last question of the quiz; its "OK" returns to the
// lesson menu.

#include "shell/window_model.h"

namespace tarvolo::Form15 {

inline constexpr WindowId window = WindowId::Form15;
inline constexpr ControlRef Command1{window, 0, "Command1"};  // "OK"
inline constexpr ControlRef Image1{window, 1, "Image1"};
inline constexpr ControlRef Label1{window, 2, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form15
