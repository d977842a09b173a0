// Back, Next and lesson 5's final button: where each leaves the learner, the mark it writes, and
// the lesson window's caption after the nested OpenLesson that a changing mark write runs.

#include <QTest>
#include <array>

#include "lessons/form10.h"
#include "lessons/form11.h"
#include "lessons/form12.h"
#include "lessons/form5.h"
#include "lessons/form6.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "lessons/form9.h"
#include "shell/form2.h"
#include "shell/form4.h"
#include "tests/support/course_fixture.h"

using namespace tarvolo;
using tarvolo::testing::CourseFixture;

namespace {
struct Lesson {
    WindowId window;
    ControlRef back, next, mark, doneForBack, doneForNext;
    WindowId previous, following;
    const char* plainCaption;
};
constexpr std::array<Lesson, 5> lessons{{
    {WindowId::Form5, Form5::Command2, Form5::Command1, Form4::Check1, Form5::Label6, Form5::Label6, WindowId::Form4,
     WindowId::Form7, "Lesson 1"},
    {WindowId::Form7, Form7::Command1, Form7::Command2, Form4::Check2, Form7::Label5, Form7::Label5, WindowId::Form5,
     WindowId::Form8, "Lesson 2"},
    {WindowId::Form8, Form8::Command1, Form8::Command2, Form4::Check3, Form8::Label7, Form8::Label7, WindowId::Form7,
     WindowId::Form9, "Lesson 3"},
    {WindowId::Form9, Form9::Command1, Form9::Command2, Form4::Check4, Form9::Command4, Form9::Command6,
     WindowId::Form8, WindowId::Form10, "Lesson 4"},
    // Lesson 5 has only the final button, in the "next" place.
    {WindowId::Form10, Form10::Command6, Form10::Command6, Form4::Check5, Form10::Command1, Form10::Command1,
     WindowId::Form12, WindowId::Form12, "Lesson 5"},
}};

enum class Button { Back, Next, Final };

constexpr const char* sentinel = "caption before";
}  // namespace

Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(tarvolo::CheckValue)

class TestLessonMarks : public QObject {
    Q_OBJECT

private slots:
    // Every row of the net-result table, for every lesson: the handler, whether the lesson is
    // finished, and the mark's Value before.
    void netResult_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<Button>("button");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<CheckValue>("before");
        const std::array<std::pair<CheckValue, const char*>, 3> values{
            {{CheckValue::Unchecked, "unchecked"}, {CheckValue::Checked, "checked"}, {CheckValue::Grayed, "grayed"}}};
        for (int lesson = 0; lesson < 5; ++lesson)
            for (Button button : {Button::Back, Button::Next, Button::Final})
                for (bool finished : {false, true})
                    for (auto [before, name] : values) {
                        if ((lesson == 4) != (button == Button::Final))
                            continue;
                        const char* buttonName = button == Button::Back ? "back" : button == Button::Next ? "next" : "final";
                        QTest::addRow("lesson %d %s %s %s", lesson + 1, buttonName,
                                      finished ? "finished" : "unfinished", name)
                            << lesson << button << finished << before;
                    }
    }
    void netResult() {
        QFETCH(int, lesson);
        QFETCH(Button, button);
        QFETCH(bool, finished);
        QFETCH(CheckValue, before);
        const Lesson& l = lessons[static_cast<std::size_t>(lesson)];
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        // Put the mark in its state before, with the lesson window on screen.
        if (before == CheckValue::Checked) {
            c.click(l.mark);
        } else if (before == CheckValue::Grayed) {
            c.registry.setEnabled(l.mark, false);
            c.registry.setValue(l.mark, CheckValue::Grayed);  // its OpenLesson shows the lesson
        } else {
            c.registry.hide(WindowId::Form4);
            c.registry.show(l.window);
        }
        QCOMPARE(c.onScreen(), std::string(windowName(l.window)));
        if (lesson == 4) {
            c.registry.setVisible(Form10::Command6, true);
        }
        const ControlRef done = button == Button::Back ? l.doneForBack : l.doneForNext;
        c.registry.setEnabled(done, !finished);
        c.registry.setCaption(l.window, sentinel);

        bool messageWhileMarkUntouched = false;
        c.toolkit.onMessage = [&](std::string_view) {
            messageWhileMarkUntouched = c.state(l.mark).value == before && c.onScreen() == windowName(l.window);
        };
        c.click(button == Button::Back ? l.back : l.next);

        const bool refused = button == Button::Next && !finished;
        const WindowId expectedScreen = refused ? l.window : button == Button::Back ? l.previous : l.following;
        QCOMPARE(c.onScreen(), std::string(windowName(expectedScreen)));
        QCOMPARE(c.toolkit.messages.size(), std::size_t{refused ? 1u : 0u});
        if (refused) {
            QCOMPARE(c.toolkit.messages.front(), std::string("You haven't finish this lesson yet."));
            QVERIFY(messageWhileMarkUntouched);
        }
        QCOMPARE(c.state(l.mark).value, finished ? CheckValue::Grayed : CheckValue::Unchecked);
        QCOMPARE(c.state(l.mark).enabled, !finished);
        // The nested OpenLesson runs exactly when the Value write changes the mark.
        const CheckValue written = finished ? CheckValue::Grayed : CheckValue::Unchecked;
        QCOMPARE(c.caption(l.window), std::string(before == written ? sentinel : l.plainCaption));
        // The marks of the other lessons are untouched.
        for (const Lesson& other : lessons)
            if (&other != &l)
                QCOMPARE(c.state(other.mark).value, CheckValue::Unchecked);
    }

    // The overview's fresh-run road: lesson 1 from the menu, its task, OK, Next.
    void freshRunRoadThroughLessonOne() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        c.click(Form4::Check1);
        QCOMPARE(c.caption(WindowId::Form5), std::string("Lesson 1"));
        c.click(Form5::Label6);
        c.click(Form5::Label8);
        QCOMPARE(c.onScreen(), std::string("Form6"));
        c.click(Form6::Command1);
        QCOMPARE(c.onScreen(), std::string("Form5"));
        c.click(Form5::Command1);
        QCOMPARE(c.onScreen(), std::string("Form7"));
        QCOMPARE(c.caption(WindowId::Form7), std::string("Lesson 2"));
        QCOMPARE(c.state(Form4::Check1).value, CheckValue::Grayed);
        QVERIFY(!c.state(Form4::Check1).enabled);
        QCOMPARE(c.caption(WindowId::Form5), std::string("Lesson 1"));
        QVERIFY(c.toolkit.messages.empty());
        // Back from lesson 2 (unfinished) shows lesson 1 under the caption it had.
        c.click(Form7::Command1);
        QCOMPARE(c.onScreen(), std::string("Form5"));
        c.click(Form5::Command2);  // Back in a finished lesson 1: the menu, mark 1 stays greyed
        QCOMPARE(c.onScreen(), std::string("Form4"));
        c.click(Form4::Check1);
        QCOMPARE(c.onScreen(), std::string("Form4"));
    }

    // Step-by-step: an unfinished lesson keeps its step-by-step caption; leaving a finished one
    // gives it the plain caption.
    void stepByStepCaptionsGiveWayOnlyToAChange() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        c.click(Form4::Command1);
        c.click(Form5::Command1);  // unfinished: the message, caption unchanged
        QCOMPARE(c.caption(WindowId::Form5), std::string("Lesson 1 Step-by-Step Mode"));
        c.click(Form5::Label6);
        c.click(Form5::Label8);
        c.click(Form6::Command1);
        c.click(Form5::Command1);
        QCOMPARE(c.onScreen(), std::string("Form7"));
        QCOMPARE(c.caption(WindowId::Form7), std::string("Lesson 2 Step-by-Step Mode"));
        c.click(Form7::Command1);
        QCOMPARE(c.caption(WindowId::Form5), std::string("Lesson 1"));
        QCOMPARE(c.caption(WindowId::Form7), std::string("Lesson 2 Step-by-Step Mode"));
    }

    // Lesson 4 after the command-button part only: Back counts it finished, Next unfinished, and
    // Next turns a greyed mark back and resets the caption.
    void lessonFourBackAndNextDisagree() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        c.click(Form4::Check4);
        c.click(Form9::Command4);  // "Test"
        c.click(Form6::Command4);  // "Command Button "
        c.click(Form11::Command1);  // "OK": back in lesson 4 with "Test" disabled
        QVERIFY(!c.state(Form9::Command4).enabled);
        c.click(Form9::Command1);  // Back counts the lesson finished
        QCOMPARE(c.onScreen(), std::string("Form8"));
        QCOMPARE(c.state(Form4::Check4).value, CheckValue::Grayed);
        QVERIFY(!c.state(Form4::Check4).enabled);
        c.registry.setEnabled(Form8::Label7, false);  // lesson 3 done, so its Next leads on
        c.registry.setCaption(WindowId::Form9, sentinel);
        c.click(Form8::Command2);
        QCOMPARE(c.onScreen(), std::string("Form9"));
        QCOMPARE(c.caption(WindowId::Form9), std::string(sentinel));
        c.click(Form9::Command2);  // Next counts it unfinished
        QCOMPARE(c.toolkit.messages, std::vector<std::string>{"You haven't finish this lesson yet."});
        QCOMPARE(c.onScreen(), std::string("Form9"));
        QCOMPARE(c.state(Form4::Check4).value, CheckValue::Unchecked);
        QVERIFY(c.state(Form4::Check4).enabled);
        QCOMPARE(c.caption(WindowId::Form9), std::string("Lesson 4"));
    }
};

QTEST_GUILESS_MAIN(TestLessonMarks)
#include "tst_lesson_marks.moc"
