// The window model's rules on a few small made-up windows: creation on first use, the no-op
// rule, the nested Click of a changing Value write, the learner's clicks and edits, message boxes,
// the end of the program, and which control takes the focus.

#include <QTest>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_toolkit.h"

using namespace tarvolo;
using tarvolo::testing::HeadlessToolkit;

Q_DECLARE_METATYPE(std::vector<ControlRef>)
Q_DECLARE_METATYPE(std::optional<ControlRef>)

namespace {

// Shared by all tests in this file, because the handlers are plain functions with no object to
// write to. Tests compare the whole vector, so it must be emptied before the part under test:
// Model's constructor does it, and a test that builds its own registry and checks events has to do
// it itself.
std::vector<std::string> events;  // what the handlers saw, in order

namespace Toy {
// The made-up windows borrow real window ids. The number in each ControlRef is the control's
// position in its layout array below, so the constants and the array rows must be kept in the same
// order.
inline constexpr WindowId window = WindowId::Form2;
inline constexpr ControlRef Check1{window, 0, "Check1"};
inline constexpr ControlRef Command1{window, 1, "Command1"};
inline constexpr ControlRef Label1{window, 2, "Label1"};
inline constexpr ControlRef Text1{window, 3, "Text1"};
inline constexpr ControlRef Text2{window, 4, "Text2"};
inline constexpr ControlRef Image1{window, 5, "Image1"};
}  // namespace Toy

// Rows out of Tab order, a label that stores the lowest TabIndex, a locked field first in Tab order.
namespace Tabs {
inline constexpr WindowId window = WindowId::Form5;
inline constexpr ControlRef Label1{window, 0, "Label1"};
inline constexpr ControlRef Command1{window, 1, "Command1"};
inline constexpr ControlRef Text1{window, 2, "Text1"};
inline constexpr ControlRef Image1{window, 3, "Image1"};
inline constexpr ControlRef Check1{window, 4, "Check1"};
}  // namespace Tabs

namespace Loaded {
inline constexpr WindowId window = WindowId::Form3;
inline constexpr ControlRef Label1{window, 0, "Label1"};
}  // namespace Loaded

// Records the Value as it stands when Click runs, which shows whether the new Value was stored
// before the handler was called.
void checkClick(WindowRegistry& r, ControlRef self) {
    events.push_back("click " + std::string(self.name) + " value " +
                     std::to_string(static_cast<int>(r.find(self)->value)));
}
// The two events bracket the Value write. A Click nested inside the write lands between them; one
// that was put off until later would come after "command after".
void commandClick(WindowRegistry& r, ControlRef) {
    events.emplace_back("command before");
    r.setValue(Toy::Check1, CheckValue::Grayed);
    events.emplace_back("command after");
}
void labelClick(WindowRegistry&, ControlRef) { events.emplace_back("label"); }
void textChange(WindowRegistry& r, ControlRef self) { events.push_back("change " + r.text(self)); }
// Reads its own window's label and caption while that window is still being created, so the event
// shows what state Load finds.
void load(WindowRegistry& r) {
    events.push_back("load, label reads " + r.caption(Loaded::Label1) + ", caption " + r.find(Loaded::window)->caption);
}

constexpr ControlLayout toyControls[] = {
    {.ref = Toy::Check1, .kind = ControlKind::CheckBox, .caption = "box", .tabIndex = 0, .onClick = checkClick},
    {.ref = Toy::Command1, .kind = ControlKind::CommandButton, .caption = "go", .tabIndex = 1,
     .onClick = commandClick},
    {.ref = Toy::Label1, .kind = ControlKind::Label, .caption = "label", .onClick = labelClick},
    {.ref = Toy::Text1, .kind = ControlKind::TextBox, .caption = " ", .tabIndex = 2, .onClick = textChange},
    {.ref = Toy::Text2, .kind = ControlKind::TextBox, .caption = "fixed", .tabIndex = 3, .locked = true,
     .onClick = textChange},
    {.ref = Toy::Image1, .kind = ControlKind::Image, .picture = Picture::SmileyIcon},
};
constexpr ControlLayout tabsControls[] = {
    {.ref = Tabs::Label1, .kind = ControlKind::Label, .caption = "label", .tabIndex = 0},
    {.ref = Tabs::Command1, .kind = ControlKind::CommandButton, .caption = "go", .tabIndex = 4},
    {.ref = Tabs::Text1, .kind = ControlKind::TextBox, .caption = "fixed", .tabIndex = 1, .locked = true},
    {.ref = Tabs::Image1, .kind = ControlKind::Image, .picture = Picture::SmileyIcon},
    {.ref = Tabs::Check1, .kind = ControlKind::CheckBox, .caption = "box", .tabIndex = 2},
};
constexpr ControlLayout loadedControls[] = {
    {.ref = Loaded::Label1, .kind = ControlKind::Label, .caption = "from the layout"},
};
constexpr ControlLayout misplacedControls[] = {
    {.ref = {WindowId::Form4, 1, "Label1"}, .kind = ControlKind::Label},
};
static_assert(rowsInPlace(Toy::window, toyControls) && rowsInPlace(Loaded::window, loadedControls));

class ToyCatalogue final : public LayoutCatalogue {
public:
    const WindowLayout& layout(WindowId id) const override {
        static constexpr WindowLayout toy{.id = Toy::window, .caption = "Toy", .controls = toyControls};
        static constexpr WindowLayout loaded{
            .id = Loaded::window, .caption = "Loaded", .controls = loadedControls, .onLoad = load};
        static constexpr WindowLayout tabs{.id = Tabs::window, .caption = "Tabs", .controls = tabsControls};
        static constexpr WindowLayout misplaced{.id = WindowId::Form4, .controls = misplacedControls};
        if (id == Toy::window)
            return toy;
        if (id == Tabs::window)
            return tabs;
        if (id == Loaded::window)
            return loaded;
        return misplaced;
    }
};

// The usual starting point: the toy window shown and no events recorded. The registry is built
// from the catalogue and the toolkit, and members are initialised in order of declaration, so it
// must stay declared after both.
struct Model {
    ToyCatalogue catalogue;
    HeadlessToolkit toolkit;
    WindowRegistry registry{catalogue, toolkit};
    Model() {
        events.clear();
        registry.show(Toy::window);
    }
    void press(HeadlessToolkit::Key key) { toolkit.press(registry, key); }
};

}  // namespace

class TestWindowModel : public QObject {
    Q_OBJECT

private slots:
    // The number in each row selects a case of the switch in the test, so the two lists must be
    // changed together.
    void firstUseCreatesHiddenAndRunsLoadFirst_data() {
        QTest::addColumn<int>("use");
        QTest::newRow("caption write") << 0;
        QTest::newRow("property read") << 1;
        QTest::newRow("property write") << 2;
        QTest::newRow("hide") << 3;
        QTest::newRow("show") << 4;
    }
    void firstUseCreatesHiddenAndRunsLoadFirst() {
        QFETCH(int, use);
        // Model is not used here because it shows the toy window at once, and windowsCreated would
        // then start at one.
        ToyCatalogue catalogue;
        HeadlessToolkit toolkit;
        WindowRegistry r(catalogue, toolkit);
        events.clear();
        // Looking a window up with find creates nothing and gives null before the first use, which
        // lets the tests observe without causing a creation.
        QVERIFY(!r.find(Loaded::window));
        switch (use) {
        case 0: r.setCaption(Loaded::window, "written"); break;
        case 1: (void)r.visible(Loaded::Label1); break;
        case 2: r.setCaption(Loaded::Label1, "written"); break;
        case 3: r.hide(Loaded::window); break;
        case 4: r.show(Loaded::window); break;
        }
        // Load saw the layout's state: the use went on only after it.
        QCOMPARE(events, std::vector<std::string>{"load, label reads from the layout, caption Loaded"});
        QCOMPARE(toolkit.windowsCreated, 1);
        // Of the five uses only show, case 4, leaves the window visible; the others create it and
        // keep it hidden.
        QCOMPARE(r.find(Loaded::window)->visible, use == 4);
        // A second use creates nothing and runs no Load.
        r.show(Loaded::window);
        // After this pair of calls the window has been shown again, yet the counter stays at one
        // and the single Load event is still alone.
        r.hide(Loaded::window);
        QCOMPARE(toolkit.windowsCreated, 1);
        QCOMPARE(events.size(), std::size_t{1});
    }

    void unchangedWritesAreNoOps() {
        Model m;
        // Taken after the window is on screen, so creation and the first show are not counted. The
        // six calls that follow repeat what the layout or the constructor already set, and the
        // counter must not move.
        const int before = m.toolkit.toolkitUpdates;
        m.registry.setCaption(Toy::Label1, "label");
        m.registry.setVisible(Toy::Label1, true);
        m.registry.setEnabled(Toy::Command1, true);
        m.registry.setValue(Toy::Check1, CheckValue::Unchecked);
        m.registry.setCaption(Toy::window, "Toy");
        m.registry.show(Toy::window);
        QCOMPARE(m.toolkit.toolkitUpdates, before);
        QVERIFY(events.empty());
        // The layout gives the label no colour, so the first write is a change and costs one
        // update. The second writes the same colour and adds nothing, hence before + 1.
        m.registry.setForeColor(Toy::Label1, Red);
        m.registry.setForeColor(Toy::Label1, Red);
        QCOMPARE(m.toolkit.toolkitUpdates, before + 1);
    }

    void hiddenWindowKeepsEverything() {
        Model m;
        m.registry.setCaption(Toy::Label1, "changed");
        m.registry.setEnabled(Toy::Command1, false);
        m.registry.setForeColor(Toy::Label1, Blue);
        // The edit and the click go through the toolkit as the learner's input, while the writes
        // above go through the registry; both kinds of change must outlast hiding.
        m.toolkit.edit(m.registry, Toy::Text1, "typed");
        m.toolkit.click(m.registry, Toy::Check1);
        m.registry.hide(Toy::window);
        m.registry.show(Toy::window);
        QCOMPARE(m.registry.caption(Toy::Label1), std::string("changed"));
        QVERIFY(!m.registry.enabled(Toy::Command1));
        QCOMPARE(m.registry.find(Toy::Label1)->foreColor, std::optional<Rgb>(Blue));
        QCOMPARE(m.registry.text(Toy::Text1), std::string("typed"));
        QCOMPARE(m.registry.find(Toy::Check1)->value, CheckValue::Checked);
        // Still one window, so the values were kept in place and not restored into a new instance.
        QCOMPARE(m.toolkit.windowsCreated, 1);
    }

    // A changing Value write runs the box's Click to its end before the write returns, whether the
    // box is enabled, visible, or its window shown; the same value again runs nothing.
    void valueWriteRaisesNestedClick_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("enabled") << true << true << true;
        QTest::newRow("disabled") << false << true << true;
        QTest::newRow("hidden box") << true << false << true;
        QTest::newRow("hidden window") << false << true << false;
    }
    void valueWriteRaisesNestedClick() {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, windowShown);
        Model m;
        m.registry.setEnabled(Toy::Check1, enabled);
        m.registry.setVisible(Toy::Check1, visible);
        if (!windowShown)
            m.registry.hide(Toy::window);
        // The handler is called directly, not clicked, because a hidden window takes no clicks and
        // the last row could not otherwise run it. The box goes from Unchecked to Grayed, whose
        // number is 2, so "click Check1 value 2" appears between the two command events.
        commandClick(m.registry, Toy::Command1);
        QCOMPARE(events, (std::vector<std::string>{"command before", "click Check1 value 2", "command after"}));
        events.clear();
        m.registry.setValue(Toy::Check1, CheckValue::Grayed);
        QVERIFY(events.empty());
    }

    void learnerClicks() {
        Model m;
        // An enabled check box changes its Value before its Click runs.
        m.toolkit.click(m.registry, Toy::Check1);
        // The second click takes the box back: the first goes from 0 to 1 and the second from 1 to
        // 0, each recorded after the change.
        m.toolkit.click(m.registry, Toy::Check1);
        QCOMPARE(events, (std::vector<std::string>{"click Check1 value 1", "click Check1 value 0"}));
        events.clear();
        // Disabled or hidden controls, images and a hidden window take nothing.
        m.registry.setEnabled(Toy::Check1, false);
        m.toolkit.click(m.registry, Toy::Check1);
        QCOMPARE(m.registry.find(Toy::Check1)->value, CheckValue::Unchecked);
        m.registry.setVisible(Toy::Label1, false);
        m.toolkit.click(m.registry, Toy::Label1);
        m.toolkit.click(m.registry, Toy::Image1);
        // Made visible again before the window is hidden, so that the hidden window is the only
        // reason left for the next click to be ignored.
        m.registry.setVisible(Toy::Label1, true);
        m.registry.hide(Toy::window);
        m.toolkit.click(m.registry, Toy::Label1);
        QVERIFY(events.empty());
        m.registry.show(Toy::window);
        // The same label answers once its window is back, which proves that the silence above came
        // from the hiding and not from a missing handler.
        m.toolkit.click(m.registry, Toy::Label1);
        QCOMPARE(events, std::vector<std::string>{"label"});
    }

    void changeOncePerEditNeverWhenLocked() {
        Model m;
        m.toolkit.edit(m.registry, Toy::Text1, " a");
        m.toolkit.edit(m.registry, Toy::Text1, " ab");
        m.toolkit.edit(m.registry, Toy::Text1, " ab");  // no change of text, no Change
        m.toolkit.edit(m.registry, Toy::Text1, "");
        m.toolkit.edit(m.registry, Toy::Text2, "edited");
        // The first event has two spaces, one from the handler's "change " and one from the text "
        // a". Five edits give three events: the repeated text and the locked field add none, and
        // clearing the field counts as a change.
        QCOMPARE(events, (std::vector<std::string>{"change  a", "change  ab", "change "}));
        QCOMPARE(m.registry.text(Toy::Text2), std::string("fixed"));
    }

    void messageHoldsTheHandlerAndBlocksInput() {
        Model m;
        std::vector<std::string> seen;
        // The callback runs while the box is open, inside showMessage, so it can try the learner's
        // input at that very moment. Without the block, the click would record "label" and Space
        // would toggle the focused check box; the "0" pushed at the end shows that neither
        // happened.
        m.toolkit.onMessage = [&](std::string_view text) {
            seen.emplace_back(text);
            // While the box is open the learner's input reaches nothing.
            m.toolkit.click(m.registry, Toy::Label1);
            m.toolkit.press(m.registry, HeadlessToolkit::Key::Space);
            seen.push_back(std::to_string(events.size()));
        };
        m.registry.showMessage("hello");
        // Compared only after showMessage has returned: the text arrived once and no handler had
        // run by then.
        QCOMPARE(seen, (std::vector<std::string>{"hello", "0"}));
        QVERIFY(!m.registry.messageOpen());
        m.toolkit.click(m.registry, Toy::Label1);
        QCOMPARE(events, std::vector<std::string>{"label"});
    }

    void endProgramRunsNothingFurther() {
        Model m;
        bool after = false;
        // endProgram leaves by throwing ProgramEnded, which unwinds the calling handler, so the
        // assignment after it is never reached. The exception has to be caught here because no
        // toolkit call stands between it and the test.
        try {
            m.registry.endProgram();
            after = true;
        } catch (const ProgramEnded&) {
        }
        QVERIFY(!after);
        QVERIFY(m.toolkit.programEnded);
        m.toolkit.click(m.registry, Toy::Label1);
        QVERIFY(events.empty());
    }

    void closeBoxEndsTheProgram() {
        Model m;
        // Called without a try block, unlike endProgram above: closing a window must end the
        // program and still return normally to its caller.
        m.registry.learnerClose(Toy::window);
        QVERIFY(m.registry.ended());
        QVERIFY(m.toolkit.programEnded);
    }

    void keyboardWalksTabOrder() {
        Model m;
        using Key = HeadlessToolkit::Key;
        // Showing the window puts the focus on the lowest tab position, here the check box at 0.
        QCOMPARE(m.toolkit.focus(m.registry), std::optional<ControlRef>(Toy::Check1));
        m.press(Key::Space);
        QCOMPARE(m.registry.find(Toy::Check1)->value, CheckValue::Checked);
        m.press(Key::Tab);
        QCOMPARE(m.toolkit.focus(m.registry), std::optional<ControlRef>(Toy::Command1));
        m.press(Key::ShiftTab);
        // The first Shift+Tab goes from the button at 1 back to the box at 0, and this one wraps
        // to Text2 at 3. A locked field refuses edits but still takes the focus.
        m.press(Key::ShiftTab);  // wraps to the highest tab position, the locked field
        QCOMPARE(m.toolkit.focus(m.registry), std::optional<ControlRef>(Toy::Text2));
        m.press(Key::Tab);
        QCOMPARE(m.toolkit.focus(m.registry), std::optional<ControlRef>(Toy::Check1));
        // Space has already recorded a Click of the box, so the list is emptied before the keys
        // that must do nothing.
        events.clear();
        // The focus is back on the check box, so Enter has no push button to press, although
        // Command1 is visible and enabled.
        m.press(Key::Enter);  // Enter presses only a focused push button
        m.press(Key::Esc);
        QVERIFY(events.empty());
    }

    // The check beside every window's table, on a table of Label1 and one more row.
    void layoutRowsAreChecked_data() {
        QTest::addColumn<ControlRef>("ref");
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<bool>("inPlace");
        const WindowId w = Toy::window;
        QTest::newRow("push button") << ControlRef{w, 1, "Command12"} << ControlKind::CommandButton << true;
        QTest::newRow("check box") << ControlRef{w, 1, "Check3"} << ControlKind::CheckBox << true;
        QTest::newRow("text box") << ControlRef{w, 1, "Text1"} << ControlKind::TextBox << true;
        QTest::newRow("image") << ControlRef{w, 1, "Image2"} << ControlKind::Image << true;
        QTest::newRow("line") << ControlRef{w, 1, "Line4"} << ControlKind::Line << true;
        QTest::newRow("another window") << ControlRef{WindowId::Form3, 1, "Label2"} << ControlKind::Label << false;
        QTest::newRow("earlier place") << ControlRef{w, 0, "Label2"} << ControlKind::Label << false;
        QTest::newRow("later place") << ControlRef{w, 2, "Label2"} << ControlKind::Label << false;
        QTest::newRow("misspelt") << ControlRef{w, 1, "Lable2"} << ControlKind::Label << false;
        QTest::newRow("another kind's word") << ControlRef{w, 1, "Label2"} << ControlKind::Image << false;
        QTest::newRow("kind's full name") << ControlRef{w, 1, "CheckBox2"} << ControlKind::CheckBox << false;
        QTest::newRow("no number") << ControlRef{w, 1, "Label"} << ControlKind::Label << false;
        QTest::newRow("letter after the number") << ControlRef{w, 1, "Label2a"} << ControlKind::Label << false;
        QTest::newRow("name twice") << ControlRef{w, 1, "Label1"} << ControlKind::Label << false;
    }
    void layoutRowsAreChecked() {
        QFETCH(ControlRef, ref);
        QFETCH(ControlKind, kind);
        QFETCH(bool, inPlace);
        const ControlLayout rows[] = {{.ref = {Toy::window, 0, "Label1"}, .kind = ControlKind::Label},
                                      {.ref = ref, .kind = kind}};
        QCOMPARE(rowsInPlace(Toy::window, rows), inPlace);
    }

    // A family handler's table: each control finds its own row; one missing from it fails loudly.
    void rowOfFindsTheControlsRowOrThrows() {
        struct Row {
            ControlRef control;
            int n;
        };
        constexpr std::array<Row, 3> table{{{Toy::Check1, 1}, {Toy::Command1, 2}, {Toy::Label1, 3}}};
        QCOMPARE(rowOf(table, &Row::control, Toy::Check1).n, 1);
        QCOMPARE(rowOf(table, &Row::control, Toy::Label1).n, 3);
        try {
            (void)rowOf(table, &Row::control, Toy::Image1);
            QFAIL("a control without a row got one");
        } catch (const std::logic_error& e) {
            QCOMPARE(std::string(e.what()), std::string("no row for Form2.Image1"));
        }
    }

    // Only buttons, check boxes and text boxes, by TabIndex, whatever the rows' order.
    void tabOrderFollowsTabIndex() {
        ToyCatalogue catalogue;
        QCOMPARE(tabOrder(catalogue.layout(Tabs::window)), (std::vector<std::size_t>{2, 4, 1}));
    }

    void firstFocusSkipsWhatCannotTakeIt_data() {
        QTest::addColumn<std::vector<ControlRef>>("hidden");
        QTest::addColumn<std::vector<ControlRef>>("disabled");
        QTest::addColumn<std::optional<ControlRef>>("expected");
        using Controls = std::vector<ControlRef>;
        QTest::newRow("lowest tab position, locked field included")
            << Controls{} << Controls{} << std::optional<ControlRef>(Tabs::Text1);
        QTest::newRow("hidden skipped") << Controls{Tabs::Text1} << Controls{} << std::optional<ControlRef>(Tabs::Check1);
        QTest::newRow("disabled skipped")
            << Controls{Tabs::Check1} << Controls{Tabs::Text1} << std::optional<ControlRef>(Tabs::Command1);
        QTest::newRow("none left, though a label is visible")
            << Controls{Tabs::Text1, Tabs::Check1} << Controls{Tabs::Command1} << std::optional<ControlRef>();
    }
    void firstFocusSkipsWhatCannotTakeIt() {
        QFETCH(std::vector<ControlRef>, hidden);
        QFETCH(std::vector<ControlRef>, disabled);
        QFETCH(std::optional<ControlRef>, expected);
        ToyCatalogue catalogue;
        HeadlessToolkit toolkit;
        WindowRegistry r(catalogue, toolkit);
        QCOMPARE(firstFocus(r, Tabs::window), std::optional<ControlRef>());  // not created yet
        for (ControlRef c : hidden)
            r.setVisible(c, false);
        for (ControlRef c : disabled)
            r.setEnabled(c, false);
        r.show(Tabs::window);
        QCOMPARE(firstFocus(r, Tabs::window), expected);
        QCOMPARE(toolkit.focus(r), expected);
    }

    void misplacedLayoutRowIsRejected() {
        ToyCatalogue catalogue;
        HeadlessToolkit toolkit;
        WindowRegistry r(catalogue, toolkit);
        // The mismatch is reported when the window is first used, as a logic_error, because a
        // reference pointing at the wrong row would otherwise reach another control's state.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.show(WindowId::Form4));
    }
};

// No graphical application object is created, since the headless toolkit needs no screen.
QTEST_GUILESS_MAIN(TestWindowModel)
#include "tst_window_model.moc"
