/*
 * Gathers the layout tables of the fourteen windows behind one catalogue and starts the course by
 * showing Form2. The registry asks the catalogue for a layout by window id, and each case passes
 * the request on to that window's own layout().
 */
#include "shell/course.h"

#include "lessons/form10.h"
#include "lessons/form11.h"
#include "lessons/form12.h"
#include "lessons/form5.h"
#include "lessons/form6.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "lessons/form9.h"
#include "quiz/form13.h"
#include "quiz/form14.h"
#include "quiz/form15.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"

namespace tarvolo {

namespace {
class CourseLayouts final : public LayoutCatalogue {
public:
    const WindowLayout& layout(WindowId id) const override {
        switch (id) {
        case WindowId::Form2: return Form2::layout();
        case WindowId::Form3: return Form3::layout();
        case WindowId::Form4: return Form4::layout();
        case WindowId::Form5: return Form5::layout();
        case WindowId::Form6: return Form6::layout();
        case WindowId::Form7: return Form7::layout();
        case WindowId::Form8: return Form8::layout();
        case WindowId::Form9: return Form9::layout();
        case WindowId::Form10: return Form10::layout();
        case WindowId::Form11: return Form11::layout();
        case WindowId::Form12: return Form12::layout();
        case WindowId::Form13: return Form13::layout();
        case WindowId::Form14: return Form14::layout();
        case WindowId::Form15: return Form15::layout();
        }
        // Reached only by a value outside the enumerators, since each has a case above; the
        // function must still return a reference.
        return Form2::layout();
    }
};
}  // namespace

const LayoutCatalogue& courseLayouts() {
    // Built on the first call and kept until the program exits, so a registry can hold the
    // reference all its life.
    static const CourseLayouts layouts;
    return layouts;
}

void startCourse(WindowRegistry& registry) { registry.show(WindowId::Form2); }

}  // namespace tarvolo
