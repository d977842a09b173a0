#pragma once
// Form2, the welcome window: the first window of every run.

#include "shell/window_model.h"

namespace tarvolo::Form2 {

inline constexpr WindowId window = WindowId::Form2;
inline constexpr ControlRef Command2{window, 0, "Command2"};  // "Continue"
inline constexpr ControlRef Command1{window, 1, "Command1"};  // "About"
inline constexpr ControlRef Image3{window, 2, "Image3"};
inline constexpr ControlRef Label3{window, 3, "Label3"};
inline constexpr ControlRef Label2{window, 4, "Label2"};
inline constexpr ControlRef Image2{window, 5, "Image2"};
inline constexpr ControlRef Label1{window, 6, "Label1"};
inline constexpr ControlRef Image1{window, 7, "Image1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form2
