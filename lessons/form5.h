#pragma once
// Form5, lesson 1 (Creating Forms): a simulated menu bar whose Insert menu creates a form in the
// Test Program window.

#include "shell/window_model.h"

namespace tarvolo::Form5 {

inline constexpr WindowId window = WindowId::Form5;
inline constexpr ControlRef Command2{window, 0, "Command2"};  // "Back"
inline constexpr ControlRef Command1{window, 1, "Command1"};  // "Next"
inline constexpr ControlRef Label8{window, 2, "Label8"};      // the menu item Form
inline constexpr ControlRef Label7{window, 3, "Label7"};      // the other menu items
inline constexpr ControlRef Label6{window, 4, "Label6"};      // the menu entry Insert; disabled once the lesson is done
inline constexpr ControlRef Label5{window, 5, "Label5"};      // the hint line
inline constexpr ControlRef Image2{window, 6, "Image2"};
inline constexpr ControlRef Label4{window, 7, "Label4"};
inline constexpr ControlRef Label3{window, 8, "Label3"};
inline constexpr ControlRef Line1{window, 9, "Line1"};
inline constexpr ControlRef Label2{window, 10, "Label2"};
inline constexpr ControlRef Image1{window, 11, "Image1"};
inline constexpr ControlRef Label1{window, 12, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form5
