#pragma once
// Form6, the Test Program window: what the learner has made in lessons 1 to 4, with the one button
// of the lesson that set it up. Each lesson writes its own set-up before or after showing it.

#include "shell/window_model.h"

namespace tarvolo::Form6 {

inline constexpr WindowId window = WindowId::Form6;
inline constexpr ControlRef Command4{window, 0, "Command4"};  // "Command Button " of lesson 4
inline constexpr ControlRef Command3{window, 1, "Command3"};  // "OK" of lesson 3
inline constexpr ControlRef Command2{window, 2, "Command2"};  // "OK" of lesson 2
inline constexpr ControlRef Command1{window, 3, "Command1"};  // "OK" of lesson 1
inline constexpr ControlRef Image4{window, 4, "Image4"};
inline constexpr ControlRef Image3{window, 5, "Image3"};
inline constexpr ControlRef Image2{window, 6, "Image2"};
inline constexpr ControlRef Image1{window, 7, "Image1"};
inline constexpr ControlRef Label1{window, 8, "Label1"};      // the success text

const WindowLayout& layout();

}  // namespace tarvolo::Form6
