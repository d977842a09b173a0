#pragma once
// Back and Next of lessons 1 to 4 and lesson 5's final button: they move between the lesson
// windows and write the lesson's mark on the lesson menu from the lesson's own done control.

#include "shell/window_model.h"

namespace tarvolo {

void lessonNext(WindowRegistry& r, ControlRef self);
void lessonBack(WindowRegistry& r, ControlRef self);
void finalButtonClick(WindowRegistry& r, ControlRef self);

}  // namespace tarvolo
