// Lessons 1 to 3 and the Test Program window on the headless toolkit: each lesson's road from the
// lesson menu to done, the Test Program window's set-ups one after another, and the clicks that
// must do nothing.

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/form11.h"
#include "lessons/form5.h"
#include "lessons/form6.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "shell/form2.h"
#include "shell/form4.h"
#include "tests/support/course_fixture.h"

using namespace tarvolo;
using tarvolo::testing::CourseFixture;

namespace {

// One lesson's task as the learner meets it: the mark that opens it, the entry that starts the
// task, the control that finishes it, its OK on the Test Program window and its done control.
struct Lesson {
    ControlRef mark;
    WindowId window;
    ControlRef entry, finish, ok, done;
};
constexpr std::array<Lesson, 3> lessons{{
    {Form4::Check1, Form5::window, Form5::Label6, Form5::Label8, Form6::Command1, Form5::Label6},
    {Form4::Check2, Form7::window, Form7::Label5, Form7::Command3, Form6::Command2, Form7::Label5},
    {Form4::Check3, Form8::window, Form8::Label7, Form8::Command3, Form6::Command3, Form8::Label7},
}};
const Lesson& lesson(int number) { return lessons.at(static_cast<std::size_t>(number - 1)); }

// What one control should show; a caption or colour left out is not checked.
struct Expect {
    ControlRef control;
    bool visible = true;
    bool enabled = true;
    std::optional<Rgb> foreColor = {};
    std::string_view caption = {};
};
using Expectations = std::vector<Expect>;

QString qs(std::string_view s) { return QString::fromUtf8(s); }

std::string hex(std::optional<Rgb> c) {
    if (!c)
        return "default";
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c->r, c->g, c->b);
    return text;
}

std::string describe(const ControlState& s) {
    return std::string(s.visible ? "visible" : "hidden") + (s.enabled ? " enabled " : " disabled ") +
           hex(s.foreColor) + " value " + std::to_string(static_cast<int>(s.value)) + " \"" + s.caption + "\"";
}

// The mismatches between the expectations and the controls, as text; empty when all hold.
std::string mismatches(const CourseFixture& c, const Expectations& rows) {
    std::string out;
    for (const Expect& e : rows) {
        const ControlState& s = c.state(e.control);
        if (s.visible != e.visible || s.enabled != e.enabled || (e.foreColor && s.foreColor != e.foreColor) ||
            (!e.caption.empty() && s.caption != e.caption))
            out += std::string(e.control.name) + " is " + describe(s) + "; ";
    }
    return out;
}

// Every control of the window that the expectations do not name still as its layout made it.
std::string strayChanges(const CourseFixture& c, WindowId window, const Expectations& rows) {
    std::string out;
    for (const ControlLayout& l : c.registry.layoutOf(window).controls) {
        bool named = false;
        for (const Expect& e : rows)
            named = named || e.control == l.ref;
        const ControlState& s = c.state(l.ref);
        if (!named && (s.visible != l.visible || s.enabled != l.enabled || s.foreColor != l.foreColor ||
                       s.caption != l.caption || s.value != l.value))
            out += std::string(l.ref.name) + " is " + describe(s) + "; ";
    }
    return out;
}

// Everything the course holds: every created window and each of its controls.
QString snapshot(const CourseFixture& c) {
    std::string out;
    for (int i = 0; i < windowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        const WindowState* w = c.registry.find(id);
        if (!w)
            continue;
        out += std::string(windowName(id)) + (w->visible ? " shown \"" : " hidden \"") + w->caption + "\"\n";
        for (const ControlLayout& l : w->layout->controls)
            out += "  " + std::string(l.ref.name) + ' ' + describe(c.state(l.ref)) + '\n';
    }
    return QString::fromStdString(out);
}

// The controls of the Test Program window that show, among its pictures and buttons.
QString shownOnTestProgram(const CourseFixture& c) {
    QStringList names;
    for (ControlRef r : {Form6::Image1, Form6::Image2, Form6::Image3, Form6::Image4, Form6::Command1,
                         Form6::Command2, Form6::Command3, Form6::Command4})
        if (c.state(r).visible)
            names << qs(r.name);
    return names.join(' ');
}

QString okButtonsShown(const CourseFixture& c) {
    QStringList names;
    for (ControlRef r : {Form6::Command1, Form6::Command2, Form6::Command3})
        if (c.state(r).visible)
            names << qs(r.name);
    return names.join(' ');
}

QString name(WindowId id) { return qs(windowName(id)); }

void toMenu(CourseFixture& c) {
    c.start();
    c.click(Form2::Command2);
}

// Opens a lesson by its mark, from wherever the learner is.
void open(CourseFixture& c, const Lesson& l) {
    for (WindowId id : c.registry.visibleWindows())
        c.registry.hide(id);
    c.registry.show(Form4::window);
    c.click(l.mark);
}

void finishTask(CourseFixture& c, const Lesson& l) {
    c.click(l.entry);
    c.click(l.finish);
}

// What lesson 4's "Test" writes on the Test Program window, then its leaving for it.
void lessonFourSetUp(CourseFixture& c) {
    c.registry.setVisible(Form6::Command4, true);
    for (ControlRef r : {Form6::Command1, Form6::Command2, Form6::Command3, Form6::Image1, Form6::Image2,
                         Form6::Image3, Form6::Image4})
        c.registry.setVisible(r, false);
    c.registry.setCaption(Form6::Label1, "Now click on the command button to change forms.");
    for (WindowId id : c.registry.visibleWindows())
        c.registry.hide(id);
    c.registry.show(Form6::window);
}

constexpr std::string_view lessonOneText = "Bravo you have a created a form. Click ok to continue.";
constexpr std::string_view lessonTwoText = "You have created an icon. You are doing good.";
constexpr std::string_view lessonThreeText = "You have created a happy face in your Test Program. 2 lessons left.";

}  // namespace

Q_DECLARE_METATYPE(tarvolo::ControlRef)
Q_DECLARE_METATYPE(Expectations)
Q_DECLARE_METATYPE(std::vector<tarvolo::ControlRef>)

class TestLessons13 : public QObject {
    Q_OBJECT

private slots:
    // Each lesson from the menu to done, through the states that its window goes through.
    void roadToDone_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("stepByStep");
        QTest::addColumn<Expectations>("notStarted");
        QTest::addColumn<Expectations>("entryChosen");
        QTest::addColumn<Expectations>("taskFinished");
        QTest::addColumn<Expectations>("done");

        constexpr std::string_view insertHint = "Now click on the form button to create a form.";
        constexpr std::string_view lessonOneDone = "Congratulations you have finished this lesson";
        const Expectations one[] = {
            {{Form5::Label6, true, true, Black}, {Form5::Label8, false}, {Form5::Label7, false}, {Form5::Image2},
             {.control = Form5::Label5, .caption = "Click the insert button"}},
            {{Form5::Label6, true, true, Red}, {Form5::Label8, true, true, Black}, {Form5::Label7},
             {Form5::Image2, false}, {.control = Form5::Label5, .caption = insertHint}},
            {{Form5::Label6, true, true, Red}, {Form5::Label8, true, true, Blue}, {Form5::Label7},
             {Form5::Image2, false}, {.control = Form5::Label5, .caption = lessonOneDone}},
            {{Form5::Label6, true, false, Red}, {Form5::Label8, true, false, Blue}, {Form5::Label7},
             {Form5::Image2, false}, {.control = Form5::Label5, .caption = lessonOneDone}},
        };
        QTest::newRow("lesson 1") << 1 << false << one[0] << one[1] << one[2] << one[3];
        QTest::newRow("lesson 1, step-by-step") << 1 << true << one[0] << one[1] << one[2] << one[3];

        constexpr std::string_view dotsHint = "Now click on the 3 dots to select an icon";
        QTest::newRow("lesson 2")
            << 2 << false
            << Expectations{{Form7::Label5, true, true, Black}, {Form7::Command3, false}, {Form7::Image2},
                            {.control = Form7::Label8, .caption = "Click on the icon menu"}}
            << Expectations{{Form7::Label5, true, true, Red}, {Form7::Command3}, {Form7::Image2, false},
                            {.control = Form7::Label8, .caption = dotsHint}}
            << Expectations{{Form7::Label5, true, true, Red}, {Form7::Command3}, {Form7::Image2, false},
                            {.control = Form7::Label8, .caption = dotsHint}}
            << Expectations{
                   {Form7::Label5, true, false, Red}, {Form7::Command3, true, false}, {Form7::Image2, false},
                   {.control = Form7::Label8,
                    .caption = "Congratulations again. You have learnt how to place icons on your form."}};

        // No caption of Form8 changes: the rest of the window is checked against its layout.
        QTest::newRow("lesson 3")
            << 3 << false
            << Expectations{{Form8::Label7, true, true, Black}, {Form8::Command3, false}, {Form8::Image4}}
            << Expectations{{Form8::Label7, true, true, Blue}, {Form8::Command3}, {Form8::Image4, false}}
            << Expectations{{Form8::Label7, true, true, Blue}, {Form8::Command3}, {Form8::Image4, false}}
            << Expectations{{Form8::Label7, true, false, Blue}, {Form8::Command3, true, false}, {Form8::Image4, false}};
    }
    void roadToDone() {
        QFETCH(int, number);
        QFETCH(bool, stepByStep);
        QFETCH(Expectations, notStarted);
        QFETCH(Expectations, entryChosen);
        QFETCH(Expectations, taskFinished);
        QFETCH(Expectations, done);
        const Lesson& l = lesson(number);
        CourseFixture c;
        toMenu(c);
        c.click(stepByStep ? Form4::Command1 : l.mark);
        QCOMPARE(QString::fromStdString(c.onScreen()), name(l.window));
        const std::string caption = c.caption(l.window);

        auto check = [&](const Expectations& rows, QString window) {
            QCOMPARE(QString::fromStdString(c.onScreen()), window);
            const std::string wrong = mismatches(c, rows) + strayChanges(c, l.window, rows);
            QVERIFY2(wrong.empty(), wrong.c_str());
        };
        check(notStarted, name(l.window));
        if (QTest::currentTestFailed())
            return;
        c.click(l.entry);
        check(entryChosen, name(l.window));
        if (QTest::currentTestFailed())
            return;
        c.click(l.finish);
        check(taskFinished, "Form6");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(okButtonsShown(c), qs(l.ok.name));
        c.click(l.ok);
        check(done, name(l.window));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!c.state(l.done).enabled);
        QCOMPARE(c.caption(l.window), caption);  // the lesson never writes its window's caption
    }

    // Lessons taken in any order, lesson 4's "Test" among them: each set-up presents its own
    // lesson's OK alone, leaves unchanged what it does not write, and its OK completes that lesson.
    void testProgramSetUps_data() {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lesson 1 first") << QList<int>{1} << lessonOneText.data() << "Image1 Command1";
        QTest::newRow("lesson 2 first") << QList<int>{2} << lessonTwoText.data() << "Image1 Image2 Command2";
        QTest::newRow("lesson 3 first") << QList<int>{3} << lessonThreeText.data() << "Image1 Image3 Image4 Command3";
        QTest::newRow("3 after 2 keeps the icon")
            << QList<int>{2, 3} << lessonThreeText.data() << "Image1 Image2 Image3 Image4 Command3";
        QTest::newRow("2 after 3") << QList<int>{3, 2} << lessonTwoText.data() << "Image1 Image2 Command2";
        QTest::newRow("3, 2, 1") << QList<int>{3, 2, 1} << lessonOneText.data() << "Image1 Command1";
        QTest::newRow("lesson 3 then lesson 1") << QList<int>{3, 1} << lessonOneText.data() << "Image1 Command1";
        QTest::newRow("1 after 4") << QList<int>{4, 1} << lessonOneText.data() << "Command1 Command4";
        QTest::newRow("2 after 4") << QList<int>{4, 2} << lessonTwoText.data() << "Image2 Command2 Command4";
        QTest::newRow("3 after 4") << QList<int>{4, 3} << lessonThreeText.data() << "Image3 Image4 Command3 Command4";
        QTest::newRow("3 after 2 and 4")
            << QList<int>{2, 4, 3} << lessonThreeText.data() << "Image3 Image4 Command3 Command4";
        QTest::newRow("4, 3, 2, 1") << QList<int>{4, 3, 2, 1} << lessonOneText.data() << "Command1 Command4";
    }
    void testProgramSetUps() {
        QFETCH(QList<int>, order);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        CourseFixture c;
        toMenu(c);
        std::vector<ControlRef> completed;
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (order[i] == 4) {
                lessonFourSetUp(c);
                continue;
            }
            const Lesson& l = lesson(order[i]);
            open(c, l);
            finishTask(c, l);
            QCOMPARE(QString::fromStdString(c.onScreen()), QString("Form6"));
            QCOMPARE(okButtonsShown(c), qs(l.ok.name));
            if (i == order.size() - 1) {
                QCOMPARE(QString::fromStdString(c.state(Form6::Label1).caption), text);
                QCOMPARE(shownOnTestProgram(c), shown);
            }
            const QString setUp = shownOnTestProgram(c);
            c.click(l.ok);
            completed.push_back(l.done);
            QCOMPARE(QString::fromStdString(c.onScreen()), name(l.window));
            QCOMPARE(shownOnTestProgram(c), setUp);  // an OK changes nothing else on Form6
            for (const Lesson& each : lessons) {
                const bool isDone = std::find(completed.begin(), completed.end(), each.done) != completed.end();
                QCOMPARE(c.registry.find(each.window) && !c.state(each.done).enabled, isDone);
            }
        }
    }

    // After lesson 4's "Test", "Command Button " shows beside each lesson's OK; it leads to the
    // New Form window and leaves the lesson unfinished.
    void commandButtonLeavesTheLessonUnfinished_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("lesson 1") << 1;
        QTest::newRow("lesson 2") << 2;
        QTest::newRow("lesson 3") << 3;
    }
    void commandButtonLeavesTheLessonUnfinished() {
        QFETCH(int, number);
        const Lesson& l = lesson(number);
        CourseFixture c;
        toMenu(c);
        lessonFourSetUp(c);
        open(c, l);
        finishTask(c, l);
        const QString setUp = shownOnTestProgram(c);
        QVERIFY(setUp.endsWith("Command4"));
        c.click(Form6::Command4);
        QCOMPARE(QString::fromStdString(c.onScreen()), QString("Form11"));
        QVERIFY(c.state(l.done).enabled);
        QVERIFY(c.state(l.finish).enabled);
        QCOMPARE(shownOnTestProgram(c), setUp);
    }

    // The control that finishes a task is hidden until its entry is clicked, so it takes no click.
    void finishingControlHiddenBeforeTheEntry_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("Form, before Insert") << 1;
        QTest::newRow("..., before Icon") << 2;
        QTest::newRow("..., before Picture") << 3;
    }
    void finishingControlHiddenBeforeTheEntry() {
        QFETCH(int, number);
        const Lesson& l = lesson(number);
        CourseFixture c;
        toMenu(c);
        open(c, l);
        const QString before = snapshot(c);
        c.click(l.finish);
        QCOMPARE(snapshot(c), before);
        QVERIFY(!c.created(Form6::window));
    }

    // Only the controls named here have a Click; every other one, made visible first where the
    // lesson can show it, does nothing at all.
    void otherControlsHaveNoClick_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("onTestProgram");
        QTest::addColumn<std::vector<ControlRef>>("clickable");
        QTest::newRow("Form5") << 1 << false
                               << std::vector{Form5::Label6, Form5::Label8, Form5::Command1, Form5::Command2};
        QTest::newRow("Form7") << 2 << false
                               << std::vector{Form7::Label5, Form7::Command1, Form7::Command2, Form7::Command3};
        QTest::newRow("Form8") << 3 << false
                               << std::vector{Form8::Label7, Form8::Command1, Form8::Command2, Form8::Command3};
        const std::vector<ControlRef> buttons{Form6::Command1, Form6::Command2, Form6::Command3, Form6::Command4};
        QTest::newRow("Form6 of lesson 1") << 1 << true << buttons;
        QTest::newRow("Form6 of lesson 3 after 2") << 3 << true << buttons;
    }
    void otherControlsHaveNoClick() {
        QFETCH(int, number);
        QFETCH(bool, onTestProgram);
        QFETCH(std::vector<ControlRef>, clickable);
        const Lesson& l = lesson(number);
        CourseFixture c;
        toMenu(c);
        if (number == 3 && onTestProgram) {  // Image2 of lesson 2 shows too
            open(c, lesson(2));
            finishTask(c, lesson(2));
            c.click(lesson(2).ok);
        }
        open(c, l);
        c.click(l.entry);  // opens the simulated menu, which shows Form5.Label7
        if (onTestProgram)
            c.click(l.finish);
        const WindowId window = onTestProgram ? Form6::window : l.window;
        for (const ControlLayout& control : c.registry.layoutOf(window).controls) {
            if (std::find(clickable.begin(), clickable.end(), control.ref) != clickable.end())
                continue;
            const QString before = snapshot(c);
            c.click(control.ref);
            QVERIFY2(snapshot(c) == before, control.ref.name.data());
        }
    }

    // A click may come again while its control is visible and enabled, and repeats its writes.
    // Insert after Form (back on Form5 by another way than the OK) brings back the menu's hint.
    void repeatedClicksRepeatTheWrites_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<Expectations>("entryAgain");
        QTest::newRow("lesson 1") << 1
                                  << Expectations{{Form5::Label6, true, true, Red},
                                                  {Form5::Label8, true, true, Blue},
                                                  {.control = Form5::Label5,
                                                   .caption = "Now click on the form button to create a form."}};
        QTest::newRow("lesson 2") << 2
                                  << Expectations{{Form7::Label5, true, true, Red},
                                                  {Form7::Command3},
                                                  {.control = Form7::Label8,
                                                   .caption = "Now click on the 3 dots to select an icon"}};
        QTest::newRow("lesson 3") << 3 << Expectations{{Form8::Label7, true, true, Blue}, {Form8::Command3}};
    }
    void repeatedClicksRepeatTheWrites() {
        QFETCH(int, number);
        QFETCH(Expectations, entryAgain);
        const Lesson& l = lesson(number);
        CourseFixture c;
        toMenu(c);
        open(c, l);
        c.click(l.entry);
        const QString once = snapshot(c);
        c.click(l.entry);
        QCOMPARE(snapshot(c), once);

        c.click(l.finish);
        const QString setUp = snapshot(c);
        c.registry.hide(Form6::window);
        c.registry.show(l.window);
        c.click(l.entry);
        const std::string wrong = mismatches(c, entryAgain);
        QVERIFY2(wrong.empty(), wrong.c_str());
        c.click(l.finish);
        QCOMPARE(snapshot(c), setUp);
    }

    // Once a lesson is done its task controls are disabled: clicks on them change nothing, the
    // set-up does not run again, and "..." stays visible.
    void doneControlsIgnoreClicks_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("lesson 1") << 1;
        QTest::newRow("lesson 2") << 2;
        QTest::newRow("lesson 3") << 3;
    }
    void doneControlsIgnoreClicks() {
        QFETCH(int, number);
        const Lesson& l = lesson(number);
        CourseFixture c;
        toMenu(c);
        open(c, l);
        finishTask(c, l);
        c.click(l.ok);
        QVERIFY(!c.state(l.entry).enabled);
        QVERIFY(!c.state(l.finish).enabled);
        QVERIFY(c.state(l.finish).visible);
        const QString done = snapshot(c);
        c.click(l.entry);
        c.click(l.finish);
        QCOMPARE(snapshot(c), done);
        QCOMPARE(QString::fromStdString(c.onScreen()), name(l.window));
    }
};

QTEST_GUILESS_MAIN(TestLessons13)
#include "tst_lessons_1_3.moc"
