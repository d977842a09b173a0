#include "lessons/lesson_marks.h"

#include <array>

#include "lessons/form10.h"
#include "lessons/form12.h"
#include "lessons/form5.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "lessons/form9.h"
#include "shell/form4.h"

namespace tarvolo {

namespace {
// Lessons 1 to 4: their buttons, mark, the done control each button tests, and their neighbours.
struct LessonRow {
    WindowId window;
    ControlRef back, next;
    ControlRef mark;
    ControlRef doneForBack, doneForNext;  // Enabled True: the lesson is unfinished
    WindowId previous, following;
};
constexpr std::array<LessonRow, 4> lessons{{
    {Form5::window, Form5::Command2, Form5::Command1, Form4::Check1, Form5::Label6, Form5::Label6, Form4::window,
     Form7::window},
    {Form7::window, Form7::Command1, Form7::Command2, Form4::Check2, Form7::Label5, Form7::Label5, Form5::window,
     Form8::window},
    {Form8::window, Form8::Command1, Form8::Command2, Form4::Check3, Form8::Label7, Form8::Label7, Form7::window,
     Form9::window},
    {Form9::window, Form9::Command1, Form9::Command2, Form4::Check4, Form9::Command4, Form9::Command6, Form8::window,
     Form10::window},
}};

// An unfinished lesson's mark: enabled and Unchecked. A changing Value write runs the mark's
// OpenLesson nested, which writes the plain caption and shows the lesson window again.
void markUnfinished(WindowRegistry& r, ControlRef mark) {
    r.setEnabled(mark, true);
    r.setValue(mark, CheckValue::Unchecked);
}
}  // namespace

// "Next": refuses an unfinished lesson with a message; leaves a finished one for the next lesson.
void lessonNext(WindowRegistry& r, ControlRef self) {
    const LessonRow& lesson = rowOf(lessons, &LessonRow::next, self);
    if (r.enabled(lesson.doneForNext)) {
        r.showMessage("You haven't finish this lesson yet.");
        markUnfinished(r, lesson.mark);
        return;
    }
    r.hide(lesson.window);
    r.show(lesson.following);
    r.setValue(lesson.mark, CheckValue::Grayed);
    r.setEnabled(lesson.mark, false);
    r.hide(lesson.window);  // the nested OpenLesson may have shown it again
}

// "Back": writes the mark, then goes to the previous lesson (from lesson 1, the lesson menu).
void lessonBack(WindowRegistry& r, ControlRef self) {
    const LessonRow& lesson = rowOf(lessons, &LessonRow::back, self);
    if (r.enabled(lesson.doneForBack)) {
        markUnfinished(r, lesson.mark);
    } else {
        r.setEnabled(lesson.mark, false);
        r.setValue(lesson.mark, CheckValue::Grayed);
    }
    r.hide(lesson.window);
    r.show(lesson.previous);
}

// Lesson 5's final button: writes mark 5, then shows the learner's own program window.
void finalButtonClick(WindowRegistry& r, ControlRef) {
    if (r.enabled(Form10::Command1)) {
        markUnfinished(r, Form4::Check5);
    } else {
        r.setValue(Form4::Check5, CheckValue::Grayed);
        r.setEnabled(Form4::Check5, false);
    }
    r.hide(Form10::window);
    r.show(Form12::window);
}

}  // namespace tarvolo
