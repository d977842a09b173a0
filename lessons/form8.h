#pragma once
// Form8, lesson 3 (Placing Graphics): one simulated properties row whose Picture entry and "..."
// button place a happy face in the Test Program window.

#include "shell/window_model.h"

namespace tarvolo::Form8 {

inline constexpr WindowId window = WindowId::Form8;
inline constexpr ControlRef Command3{window, 0, "Command3"};  // "...", hidden until Picture is clicked
inline constexpr ControlRef Command2{window, 1, "Command2"};  // "Next"
inline constexpr ControlRef Command1{window, 2, "Command1"};  // "Back"
inline constexpr ControlRef Image4{window, 3, "Image4"};
inline constexpr ControlRef Line2{window, 4, "Line2"};
inline constexpr ControlRef Label8{window, 5, "Label8"};
inline constexpr ControlRef Label7{window, 6, "Label7"};      // the property Picture; disabled once the lesson is done
inline constexpr ControlRef Label6{window, 7, "Label6"};
inline constexpr ControlRef Label5{window, 8, "Label5"};
inline constexpr ControlRef Image3{window, 9, "Image3"};
inline constexpr ControlRef Image2{window, 10, "Image2"};
inline constexpr ControlRef Label4{window, 11, "Label4"};
inline constexpr ControlRef Label3{window, 12, "Label3"};
inline constexpr ControlRef Line1{window, 13, "Line1"};
inline constexpr ControlRef Image1{window, 14, "Image1"};
inline constexpr ControlRef Label2{window, 15, "Label2"};
inline constexpr ControlRef Label1{window, 16, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form8
