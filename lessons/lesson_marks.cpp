#include "lessons/lesson_marks.h"

namespace tarvolo {

// TODO
void lessonNext(WindowRegistry&, ControlRef) {}
void lessonBack(WindowRegistry&, ControlRef) {}
void finalButtonClick(WindowRegistry&, ControlRef) {}

}  // namespace tarvolo
