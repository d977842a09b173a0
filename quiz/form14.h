#pragma once

#include "shell/window_model.h"

namespace tarvolo::Form14 {

inline constexpr WindowId window = WindowId::Form14;
inline constexpr ControlRef Check15{window, 0, "Check15"};
inline constexpr ControlRef Check14{window, 1, "Check14"};
inline constexpr ControlRef Check13{window, 2, "Check13"};
inline constexpr ControlRef Check12{window, 3, "Check12"};
inline constexpr ControlRef Check11{window, 4, "Check11"};
inline constexpr ControlRef Check10{window, 5, "Check10"};
inline constexpr ControlRef Check9{window, 6, "Check9"};
inline constexpr ControlRef Check8{window, 7, "Check8"};
inline constexpr ControlRef Check7{window, 8, "Check7"};
inline constexpr ControlRef Check6{window, 9, "Check6"};
inline constexpr ControlRef Check5{window, 10, "Check5"};
inline constexpr ControlRef Check4{window, 11, "Check4"};
inline constexpr ControlRef Check3{window, 12, "Check3"};
inline constexpr ControlRef Check2{window, 13, "Check2"};
inline constexpr ControlRef Check1{window, 14, "Check1"};
inline constexpr ControlRef Label4{window, 15, "Label4"};
inline constexpr ControlRef Label3{window, 16, "Label3"};
inline constexpr ControlRef Label2{window, 17, "Label2"};
inline constexpr ControlRef Image1{window, 18, "Image1"};
inline constexpr ControlRef Label1{window, 19, "Label1"};

const WindowLayout& layout();

}  // namespace tarvolo::Form14
