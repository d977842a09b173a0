#pragma once
// Form13, the quiz prompt: "Yes" opens the quiz window, "No" returns to the lesson menu.

#include "shell/window_model.h"

namespace tarvolo::Form13 {

inline constexpr WindowId window = WindowId::Form13;
inline constexpr ControlRef Command2{window, 0, "Command2"};  // "No"
inline constexpr ControlRef Command1{window, 1, "Command1"};  // "Yes"
inline constexpr ControlRef Image3{window, 2, "Image3"};
inline constexpr ControlRef Image2{window, 3, "Image2"};
inline constexpr ControlRef Image1{window, 4, "Image1"};
inline constexpr ControlRef Label1{window, 5, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form13
