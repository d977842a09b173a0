/*
 * Gives the lesson's own code and the shared Back and Next code one set of handles for this
 * window's controls, so both can name a control without reaching for its widget.
 */
#pragma once
// Lesson 4 (Writing Code): the lesson window, whose right side shows either the command-button part,
// with the "Test" road through the Test Program and New Form windows, or the IF part.

#include "shell/window_model.h"

namespace tarvolo::Form9 {

inline constexpr WindowId window = WindowId::Form9;
// The number is the control's row in the layout's controls table, counted from 0. The toolkit
// finds a widget by it, so moving a row there means renumbering here: Command7 is row 0, Label1
// row 30.
inline constexpr ControlRef Command7{window, 0, "Command7"};
// "Using IF"; while it is enabled, Next refuses to leave the lesson.
inline constexpr ControlRef Command6{window, 1, "Command6"};
inline constexpr ControlRef Command5{window, 2, "Command5"};
// "Test"; while it is enabled, "IF" is refused and Back marks the lesson unfinished.
inline constexpr ControlRef Command4{window, 3, "Command4"};
inline constexpr ControlRef Text2{window, 4, "Text2"};
inline constexpr ControlRef Text1{window, 5, "Text1"};
inline constexpr ControlRef Command3{window, 6, "Command3"};
inline constexpr ControlRef Command2{window, 7, "Command2"};
inline constexpr ControlRef Command1{window, 8, "Command1"};
inline constexpr ControlRef Image7{window, 9, "Image7"};
inline constexpr ControlRef Image6{window, 10, "Image6"};
inline constexpr ControlRef Image5{window, 11, "Image5"};
inline constexpr ControlRef Label11{window, 12, "Label11"};
inline constexpr ControlRef Line4{window, 13, "Line4"};
inline constexpr ControlRef Image4{window, 14, "Image4"};
inline constexpr ControlRef Label10{window, 15, "Label10"};
inline constexpr ControlRef Line3{window, 16, "Line3"};
inline constexpr ControlRef Label9{window, 17, "Label9"};
inline constexpr ControlRef Image3{window, 18, "Image3"};
inline constexpr ControlRef Label8{window, 19, "Label8"};
inline constexpr ControlRef Line2{window, 20, "Line2"};
inline constexpr ControlRef Label7{window, 21, "Label7"};
inline constexpr ControlRef Label6{window, 22, "Label6"};
inline constexpr ControlRef Label5{window, 23, "Label5"};
inline constexpr ControlRef Image2{window, 24, "Image2"};
inline constexpr ControlRef Label4{window, 25, "Label4"};
inline constexpr ControlRef Label3{window, 26, "Label3"};
inline constexpr ControlRef Label2{window, 27, "Label2"};
inline constexpr ControlRef Line1{window, 28, "Line1"};
inline constexpr ControlRef Image1{window, 29, "Image1"};
inline constexpr ControlRef Label1{window, 30, "Label1"};

// Returns the same constant object on each call, so references to it stay valid.
const WindowLayout& layout();

}  // namespace tarvolo::Form9
