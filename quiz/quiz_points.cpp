#include "quiz/quiz_points.h"

namespace tarvolo {

// TODO
void rightAnswerClick(WindowRegistry&, ControlRef) {}

}  // namespace tarvolo
