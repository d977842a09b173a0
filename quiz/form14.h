#pragma once
// Form14, the quiz window: five questions, one at a time, each answered by one of three check boxes.
// It keeps no variable: the visible trio of boxes is the current question, Label4's caption the points.

#include "shell/window_model.h"

namespace tarvolo::Form14 {

inline constexpr WindowId window = WindowId::Form14;
inline constexpr ControlRef Check15{window, 0, "Check15"};  // "Writting Text", question 5
inline constexpr ControlRef Check14{window, 1, "Check14"};  // "Create Prog.", question 5, right
inline constexpr ControlRef Check13{window, 2, "Check13"};  // "Internt conn.", question 5
inline constexpr ControlRef Check12{window, 3, "Check12"};  // "Image", question 4, right
inline constexpr ControlRef Check11{window, 4, "Check11"};  // "PictureBox", question 4
inline constexpr ControlRef Check10{window, 5, "Check10"};  // "Text", question 4
inline constexpr ControlRef Check9{window, 6, "Check9"};    // "Menu Bar", question 3
inline constexpr ControlRef Check8{window, 7, "Check8"};    // "ToolBox", question 3
inline constexpr ControlRef Check7{window, 8, "Check7"};    // "Properties bar", question 3, right
inline constexpr ControlRef Check6{window, 9, "Check6"};    // "Writting Code", question 2
inline constexpr ControlRef Check5{window, 10, "Check5"};   // "Place icons", question 2
inline constexpr ControlRef Check4{window, 11, "Check4"};   // "Create a form", question 2, right
inline constexpr ControlRef Check3{window, 12, "Check3"};   // "Creating forms", question 1
inline constexpr ControlRef Check2{window, 13, "Check2"};   // "Writting Code", question 1, right
inline constexpr ControlRef Check1{window, 14, "Check1"};   // "Placing Icons", question 1
inline constexpr ControlRef Label4{window, 15, "Label4"};   // the points
inline constexpr ControlRef Label3{window, 16, "Label3"};
inline constexpr ControlRef Label2{window, 17, "Label2"};  // the question text
inline constexpr ControlRef Image1{window, 18, "Image1"};
inline constexpr ControlRef Label1{window, 19, "Label1"};  // the number text

const WindowLayout& layout();

// The step that ends every answer to question k (1 to 5): the next question's texts and boxes,
// or after question 5 the closing window. It never writes a Value or the points.
void advanceQuestion(WindowRegistry& r, int k);

}  // namespace tarvolo::Form14
