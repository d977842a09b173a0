#pragma once
// Form12, the program window that the learner builds in lesson 5: an icon, a line of text and one to
// three buttons, titled with the typed program name. Its button captioned "QuiZ" leads to the quiz.

#include "shell/window_model.h"

namespace tarvolo::Form12 {

inline constexpr WindowId window = WindowId::Form12;
inline constexpr ControlRef Command3{window, 0, "Command3"};
inline constexpr ControlRef Command2{window, 1, "Command2"};
inline constexpr ControlRef Command1{window, 2, "Command1"};
inline constexpr ControlRef Label2{window, 3, "Label2"};
inline constexpr ControlRef Image1{window, 4, "Image1"};
inline constexpr ControlRef Label1{window, 5, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form12
