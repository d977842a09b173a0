#pragma once
// The five right answers of the quiz and the points they write on Form14.Label4.

#include "shell/window_model.h"

namespace tarvolo {

void rightAnswerClick(WindowRegistry& r, ControlRef self);

}  // namespace tarvolo
