/*
 * Checks lesson 4 by replaying a learner's clicks on a headless course and comparing the whole
 * visible result with a small table of states. Tests that start from a numbered state get there
 * with reach(), which shows the lesson and replays the road stored for that state. observed() then
 * flattens the registry into one line, and expected() builds the same line from the state table
 * and the control lists, so the two must keep one format. Other tests replace the layout, prepare
 * the Test Program window by hand or enter through the New Form window, to show that the result
 * does not depend on how the lesson was reached.
 */
#include <QTest>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "lessons/form11.h"
#include "lessons/form6.h"
#include "lessons/form9.h"
#include "shell/form2.h"
#include "shell/form4.h"
#include "tests/support/course_fixture.h"

using namespace tarvolo;
using tarvolo::testing::CourseFixture;

namespace {

// What the learner does in lesson 4. TestRoad is the whole road: "Test", then "Command Button " on
// the Test Program window, then "OK" on the New Form window.
enum class Action { TestRoad, Test, If, UsingIf, SwitchBack, Command3 };

// The road needs its three clicks in this order, because each one brings up the window that holds
// the next button. Test alone stops after the first click: where the button is enabled the course
// is left on Form6, and where it is disabled lesson 4 stays on screen.
void act(CourseFixture& f, Action a) {
    switch (a) {
    case Action::TestRoad:
        f.click(Form9::Command4);
        f.click(Form6::Command4);
        f.click(Form11::Command1);
        break;
    case Action::Test: f.click(Form9::Command4); break;
    case Action::If: f.click(Form9::Command5); break;
    case Action::UsingIf: f.click(Form9::Command6); break;
    case Action::SwitchBack: f.click(Form9::Command7); break;
    case Action::Command3: f.click(Form9::Command3); break;
    }
}

// The lesson's six states, as the learner sees them.
struct LessonState {
    // Chooses which of the two control lists expected() requires to be visible; the other list
    // must then be hidden.
    bool ifPart;
    bool testEnabled;
    bool usingIfEnabled;
    // Whether Image4 shows. It is kept apart from ifPart because states 3, 4 and 6 all show the IF
    // part, but only state 4 has the picture.
    bool picture;
};
// The index is the state number, so the unused entry 0 must stay. Entry 4, for example, reads: IF
// part shown, "Test" and "Using IF" both disabled, picture shown. States 2 and 5 differ only in
// whether "Using IF" is still enabled.
constexpr std::array<LessonState, 7> lessonStates{{
    {},                          // no state 0
    {false, true, true, false},  // 1: start
    {false, false, true, false},
    {true, false, true, false},
    {true, false, false, true},
    {false, false, false, false},
    {true, false, false, false},
}};

// A learner's road from a newly shown lesson 4 to each state.
const std::vector<Action>& roadTo(int state) {
    using enum Action;
    // Also indexed by state number. From state 2 on, each road is the previous one plus one
    // action, so a change to one step affects the later states too. The array is static because
    // the function returns a reference into it.
    static const std::array<std::vector<Action>, 7> roads{{
        {},
        {},
        {TestRoad},
        {TestRoad, If},
        {TestRoad, If, UsingIf},
        {TestRoad, If, UsingIf, SwitchBack},
        {TestRoad, If, UsingIf, SwitchBack, If},
    }};
    // at() throws for a number outside 0 to 6, and a negative one becomes a huge index and throws
    // as well.
    return roads.at(static_cast<std::size_t>(state));
}

// Shows lesson 4 directly, without welcome window or menu. States 0 and 1 both have an empty road,
// so either number gives the freshly opened lesson; a test that wants the lesson not created must
// not call this.
void reach(CourseFixture& f, int state) {
    f.registry.show(Form9::window);
    for (Action a : roadTo(state))
        act(f, a);
}

// The controls of each part, and those that belong to neither and always show.
const std::vector<ControlRef> alwaysShown{Form9::Label1, Form9::Label2, Form9::Label3, Form9::Label4,
                                          Form9::Image1, Form9::Image6, Form9::Image7, Form9::Line1,
                                          Form9::Command1, Form9::Command2};
// Image3 belongs here although loadShowsTheCommandButtonPart expects Load to leave it alone: at
// the start its visibility has to come from the layout.
const std::vector<ControlRef> commandButtonPart{Form9::Command3, Form9::Image2, Form9::Label5, Form9::Label6,
                                                Form9::Label7,   Form9::Text1,  Form9::Text2,  Form9::Command4,
                                                Form9::Label8,   Form9::Command5, Form9::Line2, Form9::Image3};
// Image4 is in none of the three lists, since its visibility depends on the state and not just on
// the part; expected() adds it.
const std::vector<ControlRef> ifPart{Form9::Label9, Form9::Line3,   Form9::Label10, Form9::Command6,
                                     Form9::Line4,  Form9::Label11, Form9::Image5,  Form9::Command7};

bool contains(const std::vector<ControlRef>& list, ControlRef c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Walks the controls in layout order, whatever order the lists above use. Observed and expected
// names both come through here, so equal sets of controls give equal strings.
template <typename Pred>
std::string names(WindowId id, const CourseFixture& f, Pred pred) {
    std::string out;
    for (const ControlLayout& c : f.registry.layoutOf(id).controls)
        if (pred(c.ref))
            out += (out.empty() ? "" : " ") + std::string(c.ref.name);
    return out;
}

// Reads each control's own flag, not whether its window is showing, so it also describes a window
// that is still hidden.
std::string visibleOn(WindowId id, const CourseFixture& f) {
    return names(id, f, [&](ControlRef c) { return f.state(c).visible; });
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

std::string onOff(bool b) { return b ? "enabled" : "disabled"; }

// Lesson 4 as the learner sees it, in one line, so a failure shows every difference at once.
QString observed(const CourseFixture& f) {
    return QString::fromStdString("screen " + f.onScreen() + "; Test " + onOff(f.state(Form9::Command4).enabled) +
                                  "; Using IF " + onOff(f.state(Form9::Command6).enabled) + "; Label4 '" +
                                  f.state(Form9::Label4).caption + "'; shown: " + visibleOn(Form9::window, f));
}

// The heading is a parameter because the state does not determine it: state 2 has "Command Button"
// when reached by the Test road, but "Command Button " when reached by switching back from state
// 3. The screen differs from Form9 only where the lesson is created without being shown.
QString expected(const CourseFixture& f, int state, const std::string& label4, const std::string& screen = "Form9") {
    const LessonState& s = lessonStates.at(static_cast<std::size_t>(state));
    const std::string shown = names(Form9::window, f, [&](ControlRef c) {
        return contains(alwaysShown, c) || contains(s.ifPart ? ifPart : commandButtonPart, c) ||
               (c == Form9::Image4 && s.picture);
    });
    // The wording and separators must match observed() character for character.
    return QString::fromStdString("screen " + screen + "; Test " + onOff(s.testEnabled) + "; Using IF " +
                                  onOff(s.usingIfEnabled) + "; Label4 '" + label4 + "'; shown: " + shown);
}

constexpr std::string_view refusal = "You should learn first the command button.";

// The course with Form9's layout changed so that every control starts hidden: what shows after
// creation is then exactly what Load made visible.
class HiddenForm9Catalogue final : public LayoutCatalogue {
public:
    // The controls are copied and hidden in the copy, so the layouts shared through
    // courseLayouts() keep their own visibility. The remaining fields of Form9 come from the real
    // layout unchanged.
    HiddenForm9Catalogue() {
        const WindowLayout& real = courseLayouts().layout(WindowId::Form9);
        m_controls.assign(real.controls.begin(), real.controls.end());
        for (ControlLayout& c : m_controls)
            c.visible = false;
        m_form9 = real;
        m_form9.controls = m_controls;
    }
    // Only Form9 is replaced; a window that its handlers touch still gets its real layout.
    const WindowLayout& layout(WindowId id) const override {
        return id == WindowId::Form9 ? m_form9 : courseLayouts().layout(id);
    }

private:
    std::vector<ControlLayout> m_controls;
    WindowLayout m_form9{.id = WindowId::Form9};
};

enum class FirstUse { StepByStep, LessonMark, ShownFirst };

}  // namespace

// Lets the enums travel through test data columns, which store their values as QVariant. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(FirstUse)

class TestLesson4 : public QObject {
    Q_OBJECT

private slots:
    void transitions_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("message");

        using enum Action;
        // The first two headings differ only by a trailing space, and the comparison is exact. The
        // shorter one is in place until the first switch; the longer one shows that the switch
        // back wrote the caption.
        const QString layoutHeading = "Command Button";
        const QString backHeading = "Command Button ";
        const QString ifHeading = "Command IF";
        QTest::newRow("1 IF refused") << 1 << If << 1 << layoutHeading << QString(refusal.data());
        QTest::newRow("1 Test road") << 1 << TestRoad << 2 << layoutHeading << QString();
        QTest::newRow("1 Command3 does nothing") << 1 << Command3 << 1 << layoutHeading << QString();
        QTest::newRow("2 IF switches at once") << 2 << If << 3 << ifHeading << QString();
        // Uses the single click and not the whole road: if the disabled button still worked, Form6
        // would be on screen and the comparison would fail.
        QTest::newRow("2 Test cannot be used again") << 2 << Test << 2 << layoutHeading << QString();
        QTest::newRow("3 Using IF") << 3 << UsingIf << 4 << ifHeading << QString();
        // Leads to state 2 and not 5, because "Using IF" has not been used and must still be
        // enabled.
        QTest::newRow("3 back before Using IF") << 3 << SwitchBack << 2 << backHeading << QString();
        QTest::newRow("4 back hides the picture") << 4 << SwitchBack << 5 << backHeading << QString();
        QTest::newRow("5 IF, no picture again") << 5 << If << 6 << ifHeading << QString();
        QTest::newRow("5 Test cannot be used again") << 5 << Test << 5 << backHeading << QString();
        QTest::newRow("6 back") << 6 << SwitchBack << 5 << backHeading << QString();
    }
    void transitions() {
        QFETCH(int, from);
        QFETCH(Action, action);
        QFETCH(int, to);
        QFETCH(QString, label4);
        QFETCH(QString, message);

        CourseFixture f;
        reach(f, from);
        // The road itself must raise no message, so that the list checked at the end holds only
        // what the tested action caused.
        QCOMPARE(f.toolkit.messages.size(), 0u);
        act(f, action);
        QCOMPARE(observed(f), expected(f, to, label4.toStdString()));
        // An empty column means no message at all, which is an empty list and not a list with one
        // empty string.
        const std::vector<std::string> messages =
            message.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{message.toStdString()};
        QCOMPARE(f.toolkit.messages, messages);
    }

    // Lesson 4 first used by the step-by-step button's caption write, by its lesson mark, or shown
    // first (as lesson 3's "Next" does): each time it opens on its layout.
    void firstUse_data() {
        QTest::addColumn<FirstUse>("use");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        // Here the lesson is created by a caption write while Form5 is the window on screen, so
        // its controls are checked although it is not showing.
        QTest::newRow("step-by-step caption") << FirstUse::StepByStep << "Form5" << "Lesson 4 Step-by-Step Mode";
        QTest::newRow("lesson mark 4") << FirstUse::LessonMark << "Form9" << "Lesson 4";
        QTest::newRow("shown first") << FirstUse::ShownFirst << "Form9" << "Lesson 4";
    }
    void firstUse() {
        QFETCH(FirstUse, use);
        QFETCH(QString, screen);
        QFETCH(QString, title);

        CourseFixture f;
        if (use == FirstUse::ShownFirst) {
            f.registry.show(Form9::window);
        } else {
            // The menu buttons are reached as a learner does it: start, then Continue on the
            // welcome window, then the menu.
            f.start();
            f.click(Form2::Command2);
            f.click(use == FirstUse::StepByStep ? Form4::Command1 : Form4::Check4);
        }
        QVERIFY(f.created(Form9::window));
        QCOMPARE(qs(f.caption(Form9::window)), title);
        QCOMPARE(observed(f), expected(f, 1, "Command Button", screen.toStdString()));
        QCOMPARE(qs(f.state(Form9::Label4).caption), "Command Button");
    }

    // Load shows exactly the command-button part without Image3, plus the heading, and the window
    // created by a caption write stays hidden.
    void loadShowsTheCommandButtonPart() {
        HiddenForm9Catalogue catalogue;
        testing::HeadlessToolkit toolkit;
        WindowRegistry registry(catalogue, toolkit);
        // The caption write is the first use of Form9, so it creates the window and runs Load. The
        // registry is built by hand here to give it the catalogue with the hidden controls.
        registry.setCaption(Form9::window, "Lesson 4 Step-by-Step Mode");

        const WindowState* w = registry.find(Form9::window);
        QVERIFY(w);
        QVERIFY(!w->visible);
        std::string shown;
        // The names come out in layout order, which is why the expected string is not sorted.
        // Image3 is missing from it, so a Load that showed it would fail here.
        for (const ControlLayout& c : catalogue.layout(WindowId::Form9).controls)
            if (registry.find(c.ref)->visible)
                shown += (shown.empty() ? "" : " ") + std::string(c.ref.name);
        QCOMPARE(QString::fromStdString(shown),
                 "Command5 Command4 Text2 Text1 Command3 Label8 Line2 Label7 Label6 Label5 Image2 Label4");
    }

    // "Test" sets the Test Program window up whatever an earlier lesson left there; its button and
    // the New Form window's OK then lead back to lesson 4 with "Test" done.
    void testSetsUpTheTestProgram_data() {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("not created yet") << false << QString() << QStringList();
        QTest::newRow("left by lesson 1")
            << true << "Bravo you have a created a form. Click ok to continue." << QStringList{"Image1", "Command1"};
        QTest::newRow("left by lesson 3 after lesson 2")
            << true << "You have created a happy face in your Test Program. 2 lessons left."
            << QStringList{"Image1", "Image2", "Image3", "Image4", "Command3"};
        QTest::newRow("everything visible")
            << true << "You have created an icon. You are doing good."
            << QStringList{"Image1", "Image2", "Image3", "Image4", "Command1", "Command2", "Command3", "Command4"};
    }
    void testSetsUpTheTestProgram() {
        QFETCH(bool, earlier);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);

        CourseFixture f;
        if (earlier) {
            // Writing the caption creates Form6 before lesson 4 touches it. Each control except
            // Label1 is then set visible exactly when the row names it, so leftovers are both
            // added and removed.
            f.registry.setCaption(Form6::Label1, text.toStdString());
            for (const ControlLayout& c : f.registry.layoutOf(Form6::window).controls)
                if (c.ref != Form6::Label1)
                    f.registry.setVisible(c.ref, shown.contains(QString::fromUtf8(c.ref.name)));
        }
        reach(f, 1);

        f.click(Form9::Command4);
        QCOMPARE(qs(f.onScreen()), "Form6");
        QCOMPARE(qs(visibleOn(Form6::window, f)), "Command4 Label1");
        QCOMPARE(qs(f.state(Form6::Label1).caption), "Now click on the command button to change forms.");
        // Opening the Test Program window does not use "Test" up. The button is disabled only by
        // the OK on the New Form window, as the step to state 2 below shows.
        QVERIFY(f.state(Form9::Command4).enabled);

        f.click(Form6::Command4);
        QCOMPARE(qs(f.onScreen()), "Form11");
        f.click(Form11::Command1);
        QCOMPARE(observed(f), expected(f, 2, "Command Button"));
        QVERIFY(f.toolkit.messages.empty());
    }

    // The New Form window's OK shows lesson 4 with "Test" disabled however the window was reached,
    // creating lesson 4 if need be; it leaves the part shown as it was.
    void newFormOkReachedAnyWay_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("label4");
        QTest::newRow("lesson 4 not created yet") << 0 << 2 << "Command Button";
        QTest::newRow("command-button part") << 1 << 2 << "Command Button";
        // "Test" is already disabled in state 3, so OK changes nothing here; above all it must not
        // switch back to the command-button part.
        QTest::newRow("IF part") << 3 << 3 << "Command IF";
    }
    void newFormOkReachedAnyWay() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, label4);

        CourseFixture f;
        // Zero leaves lesson 4 uncreated, so that OK has to create it. Otherwise the lesson is
        // hidden after its road, and OK has to bring it back.
        if (from > 0) {
            reach(f, from);
            f.registry.hide(Form9::window);
        }
        f.registry.show(Form11::window);
        f.click(Form11::Command1);
        QCOMPARE(qs(f.caption(Form9::window)), "Lesson 4");
        QCOMPARE(observed(f), expected(f, to, label4.toStdString()));
    }

    // While "Test" is enabled "IF" only shows its message, every time, and changes nothing, also
    // while the box is open.
    void ifRefusedChangesNothing() {
        CourseFixture f;
        reach(f, 1);
        const QString before = observed(f);
        std::vector<QString> duringBox;
        // Runs while the box is open, so a write made before the message would appear in the
        // recorded line even if it were undone afterwards.
        f.toolkit.onMessage = [&](std::string_view) { duringBox.push_back(observed(f)); };

        act(f, Action::If);
        act(f, Action::If);
        QCOMPARE(f.toolkit.messages, (std::vector<std::string>{std::string(refusal), std::string(refusal)}));
        // Compares with the text written out, so a changed constant cannot make the test agree
        // with itself.
        QCOMPARE(qs(f.toolkit.messages.front()), "You should learn first the command button.");
        QCOMPARE(duringBox, (std::vector<QString>{before, before}));
        QCOMPARE(observed(f), before);
    }
};

QTEST_GUILESS_MAIN(TestLesson4)
#include "tst_lesson4.moc"
