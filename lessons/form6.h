#pragma once

#include "shell/window_model.h"

namespace tarvolo::Form6 {

inline constexpr WindowId window = WindowId::Form6;
inline constexpr ControlRef Command4{window, 0, "Command4"};
inline constexpr ControlRef Command3{window, 1, "Command3"};
inline constexpr ControlRef Command2{window, 2, "Command2"};
inline constexpr ControlRef Command1{window, 3, "Command1"};
inline constexpr ControlRef Image4{window, 4, "Image4"};
inline constexpr ControlRef Image3{window, 5, "Image3"};
inline constexpr ControlRef Image2{window, 6, "Image2"};
inline constexpr ControlRef Image1{window, 7, "Image1"};
inline constexpr ControlRef Label1{window, 8, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form6
