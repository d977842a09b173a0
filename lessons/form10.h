/*
 * Gives fixed names to one window and its 34 controls, so that handlers elsewhere can point at a
 * control without spelling out its position. Each reference joins the window id, a position and
 * the control's name as text. The values are compile-time constants, so constexpr tables can be
 * built from them, and inline keeps one object per name however many files include the header.
 */
#pragma once
// Form10, lesson 5: four steps that build the learner's own program window (Form12) - create the
// form, place the icon, choose one to three buttons, type the program name - and the final button.

#include "shell/window_model.h"

namespace tarvolo::Form10 {

inline constexpr WindowId window = WindowId::Form10;
// Positions run from 0 to 33 with no gap or repeat, and they don't follow the digits in the names:
// Label14 has 7, while Label1 has 33. An inserted control shifts the positions after it.
inline constexpr ControlRef Command6{window, 0, "Command6"};
inline constexpr ControlRef Text1{window, 1, "Text1"};
inline constexpr ControlRef Command5{window, 2, "Command5"};
inline constexpr ControlRef Command4{window, 3, "Command4"};
inline constexpr ControlRef Command3{window, 4, "Command3"};
inline constexpr ControlRef Command2{window, 5, "Command2"};
inline constexpr ControlRef Command1{window, 6, "Command1"};
inline constexpr ControlRef Label14{window, 7, "Label14"};
inline constexpr ControlRef Line6{window, 8, "Line6"};
inline constexpr ControlRef Label13{window, 9, "Label13"};
inline constexpr ControlRef Label12{window, 10, "Label12"};
inline constexpr ControlRef Label11{window, 11, "Label11"};
inline constexpr ControlRef Image7{window, 12, "Image7"};
inline constexpr ControlRef Image6{window, 13, "Image6"};
inline constexpr ControlRef Image5{window, 14, "Image5"};
inline constexpr ControlRef Label10{window, 15, "Label10"};
inline constexpr ControlRef Line5{window, 16, "Line5"};
inline constexpr ControlRef Label9{window, 17, "Label9"};
inline constexpr ControlRef Image4{window, 18, "Image4"};
inline constexpr ControlRef Image3{window, 19, "Image3"};
inline constexpr ControlRef Label8{window, 20, "Label8"};
inline constexpr ControlRef Label7{window, 21, "Label7"};
inline constexpr ControlRef Line4{window, 22, "Line4"};
inline constexpr ControlRef Label6{window, 23, "Label6"};
inline constexpr ControlRef Label5{window, 24, "Label5"};
inline constexpr ControlRef Label4{window, 25, "Label4"};
inline constexpr ControlRef Line3{window, 26, "Line3"};
inline constexpr ControlRef Line2{window, 27, "Line2"};
inline constexpr ControlRef Label3{window, 28, "Label3"};
inline constexpr ControlRef Label2{window, 29, "Label2"};
inline constexpr ControlRef Line1{window, 30, "Line1"};
inline constexpr ControlRef Image2{window, 31, "Image2"};
inline constexpr ControlRef Image1{window, 32, "Image1"};
inline constexpr ControlRef Label1{window, 33, "Label1"};

// The const reference lets callers read the layout but not change it.
const WindowLayout& layout();

}  // namespace tarvolo::Form10
