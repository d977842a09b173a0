// The course shell on the headless toolkit: start-up, the welcome and About windows, the lesson
// menu's marks, the step-by-step mode and Quit.

#include <QTest>

#include "lessons/form5.h"
#include "lessons/form9.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"
#include "tests/support/course_fixture.h"

using namespace tarvolo;
using tarvolo::testing::CourseFixture;
using Key = tarvolo::testing::HeadlessToolkit::Key;

// Qt Test carries table columns as QVariant values, so both types need a metatype before addColumn
// and QFETCH can use them in markOpensItsLesson.
Q_DECLARE_METATYPE(tarvolo::ControlRef)
Q_DECLARE_METATYPE(tarvolo::WindowId)

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void startShowsOnlyTheWelcomeWindow() {
        CourseFixture c;
        c.start();
        QCOMPARE(c.onScreen(), std::string("Form2"));
        // A count of one shows that start-up creates no other window in advance: the remaining
        // forms come into being on first use.
        QCOMPARE(c.toolkit.windowsCreated, 1);
        QCOMPARE(c.caption(WindowId::Form2), std::string("Tarvolo Ver 1.1"));
        QCOMPARE(c.toolkit.focus(c.registry), std::optional<ControlRef>(Form2::Command1));
    }

    void aboutAndBackAnyNumberOfTimes() {
        CourseFixture c;
        c.start();
        for (int i = 0; i < 3; ++i) {
            c.press(Key::Enter);  // "About" has the focus
            QCOMPARE(c.onScreen(), std::string("Form3"));
            QCOMPARE(c.toolkit.focus(c.registry), std::optional<ControlRef>(Form3::Command1));
            c.press(Key::Space);  // "OK", the one control that takes the focus
            QCOMPARE(c.onScreen(), std::string("Form2"));
        }
        // Three round trips still leave two windows, Form2 and Form3. Going back and forth hides
        // and shows the same instances, so whatever state they hold survives.
        QCOMPARE(c.toolkit.windowsCreated, 2);
        c.click(Form2::Command2);
        QCOMPARE(c.onScreen(), std::string("Form4"));
        // The visits to About must leave no trace in the menu: each mark starts unchecked and
        // enabled.
        for (ControlRef mark : {Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5}) {
            QCOMPARE(c.state(mark).value, CheckValue::Unchecked);
            QVERIFY(c.state(mark).enabled);
        }
        // The first mark has the focus as soon as the menu opens. The Space test below relies on
        // this, since it presses the key without moving the focus.
        QCOMPARE(c.toolkit.focus(c.registry), std::optional<ControlRef>(Form4::Check1));
    }

    void markOpensItsLesson_data() {
        QTest::addColumn<ControlRef>("mark");
        QTest::addColumn<WindowId>("lesson");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << Form4::Check1 << WindowId::Form5 << "Lesson 1";
        QTest::newRow("2") << Form4::Check2 << WindowId::Form7 << "Lesson 2";
        QTest::newRow("3") << Form4::Check3 << WindowId::Form8 << "Lesson 3";
        QTest::newRow("4") << Form4::Check4 << WindowId::Form9 << "Lesson 4";
        QTest::newRow("5") << Form4::Check5 << WindowId::Form10 << "Lesson 5";
    }
    void markOpensItsLesson() {
        QFETCH(ControlRef, mark);
        QFETCH(WindowId, lesson);
        QFETCH(QString, caption);
        // Each row runs twice, on a fresh course each time. In the second round the step-by-step
        // button has already written a longer caption, such as "Lesson 2 Step-by-Step Mode", so
        // the mark passes only if its click writes the plain caption again.
        for (bool stepByStepFirst : {false, true}) {
            CourseFixture c;
            c.start();
            c.click(Form2::Command2);
            if (stepByStepFirst) {
                c.click(Form4::Command1);
                // Step-by-step mode has left lesson 1 on screen. Swapping the windows directly
                // through the registry brings the menu back without running any lesson handler, so
                // only the captions differ from the first round.
                c.registry.hide(WindowId::Form5);
                c.registry.show(Form4::window);
            }
            c.click(mark);
            QCOMPARE(c.state(mark).value, CheckValue::Checked);
            QCOMPARE(c.onScreen(), std::string(windowName(lesson)));
            QCOMPARE(QString::fromStdString(c.caption(lesson)), caption);
        }
    }

    void spaceOnTheFocusedMarkOpensLessonOne() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        c.press(Key::Space);
        QCOMPARE(c.onScreen(), std::string("Form5"));
        QCOMPARE(c.state(Form4::Check1).value, CheckValue::Checked);
    }

    void lessonThreeKeepsItsLayoutCaptionUntilWritten() {
        CourseFixture c;
        c.start();
        // The layout's own caption ends in a space. It is read here before any mark is clicked,
        // and the click on Check3 then replaces it with the text without the space.
        QCOMPARE(c.registry.caption(WindowId::Form8), std::string("Lesson 3 "));
        c.click(Form2::Command2);
        c.click(Form4::Check3);
        QCOMPARE(c.caption(WindowId::Form8), std::string("Lesson 3"));
    }

    void disabledMarkIgnoresClicks() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        // The mark is disabled directly in the registry, so the click that follows tests the
        // learner's input alone. It must change neither the Value nor the screen, and must not
        // even create Form7.
        c.registry.setEnabled(Form4::Check2, false);
        c.click(Form4::Check2);
        QCOMPARE(c.onScreen(), std::string("Form4"));
        QCOMPARE(c.state(Form4::Check2).value, CheckValue::Unchecked);
        QVERIFY(!c.created(WindowId::Form7));
    }

    void stepByStepCaptionsThenLessonOne() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command2);
        // With the first mark disabled beforehand, the test can tell that the button opens lesson
        // 1 by itself: the mark must come out still disabled and still unchecked.
        c.registry.setEnabled(Form4::Check1, false);
        c.click(Form4::Command1);
        QCOMPARE(c.onScreen(), std::string("Form5"));
        QCOMPARE(c.caption(WindowId::Form5), std::string("Lesson 1 Step-by-Step Mode"));
        QCOMPARE(c.caption(WindowId::Form7), std::string("Lesson 2 Step-by-Step Mode"));
        QCOMPARE(c.caption(WindowId::Form8), std::string("Lesson 3 Step-by-Step Mode"));
        QCOMPARE(c.caption(WindowId::Form9), std::string("Lesson 4 Step-by-Step Mode"));
        QCOMPARE(c.caption(WindowId::Form10), std::string("Lesson 5 Step-by-Step Mode"));
        // Form9 was created by the caption write (its Load ran) and stays hidden.
        QVERIFY(c.created(WindowId::Form9));
        QVERIFY(!c.shown(WindowId::Form9));
        // The control's state is read while its window is hidden; being visible is a property of
        // the control itself and does not depend on the window being shown.
        QVERIFY(c.state(Form9::Command4).visible);
        // No mark was touched.
        QVERIFY(!c.state(Form4::Check1).enabled);
        for (ControlRef mark : {Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5})
            QCOMPARE(c.state(mark).value, CheckValue::Unchecked);
    }

    void quitEndsFromAnyState() {
        CourseFixture c;
        c.start();
        c.click(Form2::Command1);
        c.click(Form3::Command1);
        c.click(Form2::Command2);
        c.click(Form4::Command1);  // several windows now exist hidden
        // Back to the menu by hand, so that Quit is clicked while Form2, Form3 and the lesson
        // windows exist but are hidden.
        c.registry.hide(WindowId::Form5);
        c.registry.show(Form4::window);
        c.click(Form4::Command2);
        QVERIFY(c.registry.ended());
        QVERIFY(c.toolkit.programEnded);
        // Once the program has ended a click must reach no handler, so lesson 1 stays off the
        // screen.
        c.click(Form4::Check1);
        QVERIFY(!c.shown(WindowId::Form5));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display; the headless
// toolkit stands in for the windows.
QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
