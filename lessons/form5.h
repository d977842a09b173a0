#pragma once

#include "shell/window_model.h"

namespace tarvolo::Form5 {

inline constexpr WindowId window = WindowId::Form5;
inline constexpr ControlRef Command2{window, 0, "Command2"};
inline constexpr ControlRef Command1{window, 1, "Command1"};
inline constexpr ControlRef Label8{window, 2, "Label8"};
inline constexpr ControlRef Label7{window, 3, "Label7"};
inline constexpr ControlRef Label6{window, 4, "Label6"};
inline constexpr ControlRef Label5{window, 5, "Label5"};
inline constexpr ControlRef Image2{window, 6, "Image2"};
inline constexpr ControlRef Label4{window, 7, "Label4"};
inline constexpr ControlRef Label3{window, 8, "Label3"};
inline constexpr ControlRef Line1{window, 9, "Line1"};
inline constexpr ControlRef Label2{window, 10, "Label2"};
inline constexpr ControlRef Image1{window, 11, "Image1"};
inline constexpr ControlRef Label1{window, 12, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form5
