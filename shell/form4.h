#pragma once
// Form4, the lesson menu: the five lesson marks, the step-by-step mode and Quit.

#include "shell/window_model.h"

namespace tarvolo::Form4 {

inline constexpr WindowId window = WindowId::Form4;
inline constexpr ControlRef Command2{window, 0, "Command2"};  // "Quit"
inline constexpr ControlRef Command1{window, 1, "Command1"};  // "Step-by-Step mode"
inline constexpr ControlRef Check5{window, 2, "Check5"};      // lesson mark 5
inline constexpr ControlRef Check4{window, 3, "Check4"};
inline constexpr ControlRef Check3{window, 4, "Check3"};
inline constexpr ControlRef Check2{window, 5, "Check2"};
inline constexpr ControlRef Check1{window, 6, "Check1"};      // lesson mark 1
inline constexpr ControlRef Image1{window, 7, "Image1"};
inline constexpr ControlRef Label2{window, 8, "Label2"};
inline constexpr ControlRef Label1{window, 9, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form4
