#pragma once
// Form7, lesson 2 (Placing Icons): a simulated properties list whose Icon entry and "..." button
// place an icon in the Test Program window.

#include "shell/window_model.h"

namespace tarvolo::Form7 {

inline constexpr WindowId window = WindowId::Form7;
inline constexpr ControlRef Command3{window, 0, "Command3"};  // "...", hidden until Icon is clicked
inline constexpr ControlRef Command2{window, 1, "Command2"};  // "Next"
inline constexpr ControlRef Command1{window, 2, "Command1"};  // "Back"
inline constexpr ControlRef Label8{window, 3, "Label8"};      // the hint line
inline constexpr ControlRef Image2{window, 4, "Image2"};
inline constexpr ControlRef Line2{window, 5, "Line2"};
inline constexpr ControlRef Label7{window, 6, "Label7"};
inline constexpr ControlRef Label6{window, 7, "Label6"};
inline constexpr ControlRef Label5{window, 8, "Label5"};      // the property Icon; disabled once the lesson is done
inline constexpr ControlRef Label4{window, 9, "Label4"};
inline constexpr ControlRef Label3{window, 10, "Label3"};
inline constexpr ControlRef Line1{window, 11, "Line1"};
inline constexpr ControlRef Label2{window, 12, "Label2"};
inline constexpr ControlRef Image1{window, 13, "Image1"};
inline constexpr ControlRef Label1{window, 14, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form7
