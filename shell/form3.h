/*
 * Gives the About window's controls fixed references and declares its credits text and layout.
 */
#pragma once
// Form3, the About window with the program's credits.

#include "shell/window_model.h"

namespace tarvolo::Form3 {

inline constexpr WindowId window = WindowId::Form3;
// The number is the control's row in the table of form3.cpp; change both together.
inline constexpr ControlRef Command1{window, 0, "Command1"};  // "OK"
inline constexpr ControlRef Image2{window, 1, "Image2"};
inline constexpr ControlRef Label1{window, 2, "Label1"};
inline constexpr ControlRef Image1{window, 3, "Image1"};

inline constexpr std::string_view credits =
    "Tarvolo Ver 1.1: five lessons and a quiz for your first steps in Microsoft Visual Basic 5.0. "
    "Written by the Tarvolo team.";

const WindowLayout& layout();

}  // namespace tarvolo::Form3
