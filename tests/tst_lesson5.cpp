// Lesson 5 and the learner's own program window, headless: the four steps (message first, then
// the writes, each step usable once), the three button choices and what Form12's buttons then
// do, and the typed program name, whatever it holds, copied into both captions.

#include <QStringList>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lessons/form10.h"
#include "lessons/form12.h"
#include "quiz/form13.h"
#include "shell/course.h"
#include "shell/form2.h"
#include "shell/form4.h"
#include "shell/toolkit.h"
#include "tests/support/course_fixture.h"

using namespace tarvolo;
using tarvolo::testing::CourseFixture;
using Key = tarvolo::testing::HeadlessToolkit::Key;

// Needed for ControlRef as a test data column, and for the columns holding a std::vector of it,
// which Qt accepts once the element type is known.
Q_DECLARE_METATYPE(tarvolo::ControlRef)

namespace {

// Every property of every control of the given windows, keyed "Form10.Label5", so that a test can
// say exactly which controls a step changed. A window not created yet reads "not created".
using Snapshot = std::map<std::string, std::string>;

// Without a window list both lesson windows are recorded, so a step that touched the wrong one of
// them is noticed as well.
Snapshot snapshot(const WindowRegistry& r, std::initializer_list<WindowId> windows = {WindowId::Form10,
                                                                                     WindowId::Form12}) {
    Snapshot s;
    for (WindowId id : windows) {
        const std::string name(windowName(id));
        // A window that does not exist yet gets a single entry and no control entries. When it is
        // created later, its own entry changes and its controls appear as new keys.
        const WindowState* w = r.find(id);
        if (!w) {
            s[name] = "not created";
            continue;
        }
        s[name] = std::string(w->visible ? "shown" : "hidden") + " title=[" + w->caption + "]";
        for (const ControlLayout& c : r.layoutOf(id).controls) {
            const ControlState& st = *r.find(c.ref);
            // typedName() writes values in this form by hand, such as "visible enabled [ My app]"
            // for a control and "hidden title=[ My app]" for a window. A change of format here has
            // to be made there too.
            s[name + "." + std::string(c.ref.name)] = std::string(st.visible ? "visible" : "hidden") +
                                                      (st.enabled ? " enabled" : " disabled") + " [" + st.caption + "]";
        }
    }
    return s;
}

// Only the entries of one window.
Snapshot snapshot(const Snapshot& all, WindowId id) {
    // The dot in the prefix keeps similar names apart: "Form1" would otherwise also select
    // "Form12.Label1".
    const std::string name(windowName(id));
    Snapshot s;
    for (const auto& [k, v] : all)
        if (k == name || k.starts_with(name + "."))
            s[k] = v;
    return s;
}

// The keys whose values differ, space-separated, for readable failures.
std::string changedKeys(const Snapshot& before, const Snapshot& after) {
    // The first loop finds keys that changed or disappeared, the second those that were added. The
    // set sorts them and drops duplicates, so the result does not depend on the order of the
    // writes. Equal snapshots give an empty string, which is how the tests say "nothing changed".
    std::set<std::string> keys;
    for (const auto& [k, v] : before)
        if (!after.contains(k) || after.at(k) != v)
            keys.insert(k);
    for (const auto& [k, v] : after)
        if (!before.contains(k))
            keys.insert(k);
    std::string out;
    for (const std::string& k : keys)
        out += (out.empty() ? "" : " ") + k;
    return out;
}

// Produces the same form as the control keys of a snapshot, so the two can be compared as text.
std::string qualified(ControlRef c) { return std::string(windowName(c.window)) + "." + std::string(c.name); }

// Sorts through a set just as changedKeys() does; the rows may therefore list their controls in
// any order.
std::string joined(const std::vector<ControlRef>& refs) {
    std::set<std::string> keys;
    for (ControlRef c : refs)
        keys.insert(qualified(c));
    std::string out;
    for (const std::string& k : keys)
        out += (out.empty() ? "" : " ") + k;
    return out;
}

// Lesson 5 on screen as a learner opens it: welcome, Continue, mark 5 on the menu.
void openLesson5(CourseFixture& f) {
    f.start();
    f.click(Form2::Command2);
    f.click(Form4::Check5);
}

// Steps 1 and 2, then the given choice of step 3.
void throughStep3(CourseFixture& f, ControlRef choice) {
    // The order matters: a step's button stays hidden until the step before it has run. Afterwards
    // Form10 is still on screen, Form12 exists but is hidden, and the messages of the three steps
    // are in the toolkit, so tests that count messages clear them first.
    openLesson5(f);
    f.click(Form10::Command1);
    f.click(Form10::Command2);
    f.click(choice);
}

// A toolkit that writes down, in order, every change the model hands it: the order of a
// handler's writes as far as anything could see it.
class TracingToolkit final : public Toolkit {
public:
    // Grows until the test empties it, one line per call and in call order.
    std::vector<std::string> trace;

    void createWindow(const WindowRegistry&, WindowId id) override { trace.push_back("create " + name(id)); }
    // The new title is read back from the registry, so the line shows what the model holds at the
    // moment of the call.
    void windowCaptionChanged(const WindowRegistry& r, WindowId id) override {
        trace.push_back(name(id) + " title [" + r.find(id)->caption + "]");
    }
    // Records the value after the change. Properties other than these three are still written
    // down, as "other", so an unexpected write lengthens the trace and fails the comparison.
    void controlChanged(const WindowRegistry& r, ControlRef c, Property p) override {
        const ControlState& s = *r.find(c);
        switch (p) {
        case Property::Caption: trace.push_back(qualified(c) + " caption [" + s.caption + "]"); break;
        case Property::Visible: trace.push_back(qualified(c) + (s.visible ? " shown" : " hidden")); break;
        case Property::Enabled: trace.push_back(qualified(c) + (s.enabled ? " enabled" : " disabled")); break;
        default: trace.push_back(qualified(c) + " other"); break;
        }
    }
    void showWindow(const WindowRegistry&, WindowId id) override { trace.push_back("show " + name(id)); }
    void hideWindow(const WindowRegistry&, WindowId id) override { trace.push_back("hide " + name(id)); }
    // Returns at once, like a box that is answered immediately, so the handler's later writes
    // follow the message in the trace.
    void showMessage(const WindowRegistry&, std::string_view text) override {
        trace.push_back("message " + std::string(text));
    }
    void endProgram(const WindowRegistry&) override { trace.push_back("end"); }

private:
    static std::string name(WindowId id) { return std::string(windowName(id)); }
};

// What a click on one of Form12's buttons led to: the quiz prompt, a message, or nothing.
constexpr const char* toQuiz = "quiz";
// Like the quiz marker, this is a word of the test and not a text of the course; the rows use both
// as expected outcomes.
constexpr const char* nothing = "nothing";

// Classifies one click. The screen is checked before the messages, because opening the quiz is
// recognised by Form13 being on screen. The message count is compared with the count before the
// click, since earlier messages stay in the list. The unexpected cases return a description, which
// then appears in the failed comparison.
std::string outcomeOfClick(CourseFixture& f, ControlRef button) {
    const std::size_t messagesBefore = f.toolkit.messages.size();
    f.click(button);
    if (f.onScreen() == "Form13")
        return toQuiz;
    if (f.onScreen() != "Form12")
        return "left Form12 on screen as " + f.onScreen();
    if (f.toolkit.messages.size() == messagesBefore)
        return nothing;
    if (f.toolkit.messages.size() > messagesBefore + 1)
        return "more than one message";
    return f.toolkit.messages.back();
}

}  // namespace

// Each test function, and each row of a table, builds its own course, so no click or caption
// carries over from one to the next and the rows can run singly.
class TestLesson5 : public QObject {
    Q_OBJECT

private slots:
    // The menu road in: a fresh Form10 offers only "Create Form", which has the focus.
    void openedFromTheMenu() {
        CourseFixture f;
        openLesson5(f);
        QCOMPARE(f.onScreen(), std::string("Form10"));
        QCOMPARE(f.caption(WindowId::Form10), std::string("Lesson 5"));
        QVERIFY(f.toolkit.focus(f.registry) == Form10::Command1);
        // Only buttons and text boxes are checked, since they are what the learner can operate.
        // The one comparison covers both directions: Command1 must be visible and the others
        // hidden.
        for (const ControlLayout& c : f.registry.layoutOf(WindowId::Form10).controls)
            if (c.kind == ControlKind::CommandButton || c.kind == ControlKind::TextBox)
                QCOMPARE(f.state(c.ref).visible, c.ref == Form10::Command1);
        // Form12 must not exist before step 3, whose first write creates it.
        QVERIFY(!f.created(WindowId::Form12));
    }

    // Each step: its message while the windows are still as before, then exactly its own changes
    // to Form10.
    void steps_data() {
        QTest::addColumn<int>("stepsBefore");  // steps already run: 0, 1 or 2
        QTest::addColumn<ControlRef>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::vector<ControlRef>>("shown");
        QTest::addColumn<std::vector<ControlRef>>("disabled");
        using namespace Form10;
        // Six controls appear and one is disabled, so exactly seven entries of Form10 must change.
        QTest::newRow("step 1 Create Form")
            << 0 << Command1 << "Form created"
            << std::vector<ControlRef>{Label5, Image3, Label6, Label7, Command2, Line4}
            << std::vector<ControlRef>{Command1};
        QTest::newRow("step 2 Place icon")
            << 1 << Command2 << "Icon Created"
            << std::vector<ControlRef>{Image4, Label9, Label10, Image5, Image6, Image7, Command3, Command4, Command5,
                                       Label8, Line5}
            << std::vector<ControlRef>{Command2};
        // Line5 is visible since step 2, so it is no change of step 3.
        const std::vector<ControlRef> step4Column{Label11, Label12, Label13, Text1, Command6, Line6, Label14};
        // Whichever choice is clicked, all three buttons are disabled, which is what keeps the
        // choice from being made twice.
        const std::vector<ControlRef> choices{Command3, Command4, Command5};
        QTest::newRow("step 3 1 button") << 2 << Command3 << "1 button created" << step4Column << choices;
        QTest::newRow("step 3 2 buttons") << 2 << Command4 << "2 buttons created" << step4Column << choices;
        QTest::newRow("step 3 3 buttons") << 2 << Command5 << "3 buttons created" << step4Column << choices;
    }
    void steps() {
        QFETCH(int, stepsBefore);
        QFETCH(ControlRef, button);
        QFETCH(QString, message);
        QFETCH(std::vector<ControlRef>, shown);
        QFETCH(std::vector<ControlRef>, disabled);
        CourseFixture f;
        openLesson5(f);
        if (stepsBefore >= 1)
            f.click(Form10::Command1);
        if (stepsBefore >= 2)
            f.click(Form10::Command2);
        // Drops the messages of the preparing steps, so the list below holds only the tested one.
        f.toolkit.messages.clear();

        const Snapshot before = snapshot(f.registry);
        // A start value that cannot pass: if no box opens, the text stays and the comparison with
        // an empty string fails. The callback compares both windows, so in step 3 it also shows
        // that Form12 has not been created while the box is open.
        std::string changedWhileOpen = "box never opened";
        f.toolkit.onMessage = [&](std::string_view) { changedWhileOpen = changedKeys(before, snapshot(f.registry)); };
        f.click(button);

        QCOMPARE(f.toolkit.messages, std::vector<std::string>{message.toStdString()});
        QCOMPARE(changedWhileOpen, std::string());
        std::vector<ControlRef> changed = shown;
        changed.insert(changed.end(), disabled.begin(), disabled.end());
        // Limited to Form10, because step 3 also creates Form12 and its keys would count as
        // changes. What happens to Form12 is checked in writeOrder() and threeChoices().
        QCOMPARE(changedKeys(snapshot(before, WindowId::Form10), snapshot(snapshot(f.registry), WindowId::Form10)),
                 joined(changed));
        // The key comparison tells which controls changed but not how, so the direction is checked
        // here: these must now be visible, and the ones in the next loop disabled.
        for (ControlRef c : shown)
            QVERIFY2(f.state(c).visible, qualified(c).c_str());
        for (ControlRef c : disabled)
            QVERIFY2(!f.state(c).enabled, qualified(c).c_str());
        QCOMPARE(f.onScreen(), std::string("Form10"));
    }

    // The order of every write of each step, as the toolkit receives them: the message first, Form12
    // created by its first write, then the rest in the order the lesson gives.
    void writeOrder_data() {
        QTest::addColumn<ControlRef>("choice");
        // Holds the step's trace without the Form10 controls that it reveals. Those are the same
        // for each choice and are put in by the test.
        QTest::addColumn<QStringList>("step3");
        QTest::newRow("1 button") << Form10::Command3
                                  << QStringList{"message 1 button created", "create Form12", "Form12.Command1 shown",
                                                 "Form12.Label1 caption [Your program with an icon and 1 button]",
                                                 "Form10.Command3 disabled", "Form10.Command4 disabled",
                                                 "Form10.Command5 disabled", "Form12.Command1 caption [QuiZ]"};
        // "Hi" and "Bye" are the layout's own captions, so writing them changes nothing.
        QTest::newRow("2 buttons") << Form10::Command4
                                   << QStringList{"message 2 buttons created", "create Form12", "Form12.Command1 shown",
                                                  "Form12.Command2 shown",
                                                  "Form12.Label1 caption [Your program with an icon and 2 buttons]",
                                                  "Form10.Command3 disabled", "Form10.Command4 disabled",
                                                  "Form10.Command5 disabled", "Form12.Command2 caption [QuiZ]"};
        // There is no caption line at the end, unlike in the other two rows: Command3 has "QuiZ"
        // from its layout, so it needs no change.
        QTest::newRow("3 buttons") << Form10::Command5
                                   << QStringList{"message 3 buttons created", "create Form12", "Form12.Command1 shown",
                                                  "Form12.Command2 shown", "Form12.Command3 shown",
                                                  "Form12.Label1 caption [Your program with an icon and 3 buttons]",
                                                  "Form10.Command3 disabled", "Form10.Command4 disabled",
                                                  "Form10.Command5 disabled"};
    }
    void writeOrder() {
        QFETCH(ControlRef, choice);
        QFETCH(QStringList, step3);
        TracingToolkit toolkit;
        WindowRegistry r(courseLayouts(), toolkit);
        // Form10 is shown directly; the menu road would only add lines to the trace.
        r.show(WindowId::Form10);
        // Returns the lines since the last call and empties the trace, so each comparison covers
        // one action only.
        auto take = [&] {
            QStringList out;
            for (const std::string& line : toolkit.trace)
                out << QString::fromStdString(line);
            toolkit.trace.clear();
            return out;
        };
        // Throws away the lines from creating and showing Form10.
        take();

        r.learnerClick(Form10::Command1);
        // The message comes first, then the button is disabled, and only then does the next part
        // appear. The toolkit can observe this order, so moving a write within the handler fails
        // here even if the end state is the same.
        QCOMPARE(take(), (QStringList{"message Form created", "Form10.Command1 disabled", "Form10.Label5 shown",
                                      "Form10.Image3 shown", "Form10.Label6 shown", "Form10.Label7 shown",
                                      "Form10.Command2 shown", "Form10.Line4 shown"}));
        r.learnerClick(Form10::Command2);
        QCOMPARE(take(), (QStringList{"message Icon Created", "Form10.Command2 disabled", "Form10.Image4 shown",
                                      "Form10.Label9 shown", "Form10.Label10 shown", "Form10.Image5 shown",
                                      "Form10.Image6 shown", "Form10.Image7 shown", "Form10.Command3 shown",
                                      "Form10.Command4 shown", "Form10.Command5 shown", "Form10.Label8 shown",
                                      "Form10.Line5 shown"}));
        r.learnerClick(choice);
        const QStringList step4Column{"Form10.Label11 shown", "Form10.Label12 shown",  "Form10.Label13 shown",
                                      "Form10.Text1 shown",   "Form10.Command6 shown", "Form10.Line6 shown",
                                      "Form10.Label14 shown"};
        QStringList expected = step3;
        // The seven lines go in after the message at index 0: Label11 lands at 1 and Label14 at 7,
        // which pushes "create Form12" from 1 to 8. Form10's new column is thus shown before
        // Form12 is created.
        for (qsizetype i = 0; i < step4Column.size(); ++i)
            expected.insert(1 + i, step4Column[i]);
        QCOMPARE(take(), expected);
        r.learnerEdit(Form10::Text1, " My app");
        // The title is written before the button caption, and the leading space is kept. Text1
        // itself has no line: the edit came from the field, so it is not handed back to it.
        QCOMPARE(take(), (QStringList{"Form12 title [ My app]", "Form10.Command6 caption [ My app]"}));
    }

    // Each choice configures Form12 once; the final button opens it untitled before any typing;
    // each visible button then does what its caption and place say.
    void threeChoices_data() {
        QTest::addColumn<ControlRef>("choice");
        QTest::addColumn<QString>("label");
        // Per Form12 button Command1, Command2, Command3: its caption, or "" where it stays hidden,
        // and what a click on it leads to.
        QTest::addColumn<QStringList>("captions");
        // Goes position by position with the captions; an empty entry belongs to a hidden button,
        // which is not clicked.
        QTest::addColumn<QStringList>("outcomes");
        QTest::newRow("1 button") << Form10::Command3 << "Your program with an icon and 1 button"
                                  << QStringList{"QuiZ", "", ""} << QStringList{toQuiz, "", ""};
        QTest::newRow("2 buttons") << Form10::Command4 << "Your program with an icon and 2 buttons"
                                   << QStringList{"Hi", "QuiZ", ""}
                                   << QStringList{"Hi i am your program!", toQuiz, ""};
        QTest::newRow("3 buttons") << Form10::Command5 << "Your program with an icon and 3 buttons"
                                   << QStringList{"Hi", "Bye", "QuiZ"}
                                   << QStringList{"Hi i am your program!", "No don't leave...!", toQuiz};
    }
    void threeChoices() {
        QFETCH(ControlRef, choice);
        QFETCH(QString, label);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, outcomes);
        const ControlRef buttons[] = {Form12::Command1, Form12::Command2, Form12::Command3};
        // A button that stays hidden must still have its layout caption. With one button, for
        // example, Command1 changes to "QuiZ" while the hidden Command2 keeps "Bye".
        const char* layoutCaptions[] = {"Hi", "Bye", "QuiZ"};
        CourseFixture f;
        throughStep3(f, choice);

        QVERIFY(f.created(WindowId::Form12));
        QCOMPARE(f.onScreen(), std::string("Form10"));
        QCOMPARE(f.state(Form12::Label1).caption, label.toStdString());
        for (std::size_t i = 0; i < 3; ++i) {
            const bool visible = !captions[qsizetype(i)].isEmpty();
            QCOMPARE(f.state(buttons[i]).visible, visible);
            QCOMPARE(f.state(buttons[i]).caption,
                     visible ? captions[qsizetype(i)].toStdString() : std::string(layoutCaptions[i]));
        }
        // Before any typing: the final button shows, blank, and opens Form12 with no title.
        QVERIFY(f.state(Form10::Command6).visible);
        QCOMPARE(f.state(Form10::Command6).caption, std::string());
        f.click(Form10::Command6);
        QCOMPARE(f.onScreen(), std::string("Form12"));
        QCOMPARE(f.caption(WindowId::Form12), std::string());
        // Enter on the freshly opened window presses Command1.
        QVERIFY(f.toolkit.focus(f.registry) == Form12::Command1);
        f.press(Key::Enter);
        // The messages of the three steps are still in the list, so back() has something to return
        // even if Enter did nothing. It would then be a text such as "2 buttons created", which
        // matches no outcome and fails.
        const std::string viaEnter = f.onScreen() == "Form13" ? toQuiz : f.toolkit.messages.back();
        QCOMPARE(viaEnter, outcomes[0].toStdString());

        for (std::size_t i = 0; i < 3; ++i) {
            if (captions[qsizetype(i)].isEmpty())
                continue;
            // The Enter press or the previous button may have led to the quiz, so Form12 is put
            // back on screen before each click.
            f.registry.hide(WindowId::Form13);
            f.registry.show(WindowId::Form12);
            QCOMPARE(outcomeOfClick(f, buttons[i]), outcomes[qsizetype(i)].toStdString());
        }
    }

    // Every button is judged by its own caption, exactly; otherwise by its place in the table.
    void programButtons_data() {
        QTest::addColumn<ControlRef>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Command1 QuiZ") << Form12::Command1 << "QuiZ" << toQuiz;
        QTest::newRow("Command2 QuiZ") << Form12::Command2 << "QuiZ" << toQuiz;
        QTest::newRow("Command3 QuiZ") << Form12::Command3 << "QuiZ" << toQuiz;
        QTest::newRow("Command1 Hi") << Form12::Command1 << "Hi" << "Hi i am your program!";
        // The place decides here, not the caption: Command1 gives its own message even when it
        // reads "Bye". Only the exact text "QuiZ" overrides the place.
        QTest::newRow("Command1 Bye") << Form12::Command1 << "Bye" << "Hi i am your program!";
        QTest::newRow("Command2 Bye") << Form12::Command2 << "Bye" << "No don't leave...!";
        QTest::newRow("Command2 Hi") << Form12::Command2 << "Hi" << "No don't leave...!";
        // Command3 has no message of its own, so without the quiz caption a click has no effect.
        QTest::newRow("Command3 Hi") << Form12::Command3 << "Hi" << nothing;
        QTest::newRow("Command3 empty") << Form12::Command3 << "" << nothing;
        QTest::newRow("lower case") << Form12::Command1 << "quiz" << "Hi i am your program!";
        QTest::newRow("upper case") << Form12::Command2 << "QUIZ" << "No don't leave...!";
        QTest::newRow("trailing space") << Form12::Command1 << "QuiZ " << "Hi i am your program!";
        QTest::newRow("leading space") << Form12::Command3 << " QuiZ" << nothing;
        // The ampersand counts as part of the caption. It is not stripped as a shortcut mark
        // before the comparison, so the button falls back to its message.
        QTest::newRow("with ampersand") << Form12::Command2 << "&QuiZ" << "No don't leave...!";
    }
    void programButtons() {
        QFETCH(ControlRef, button);
        QFETCH(QString, caption);
        QFETCH(QString, outcome);
        CourseFixture f;
        f.start();
        // This write creates Form12 without lesson 5, which allows captions that the lesson itself
        // never gives. The button is then made visible because the layout may hide it.
        f.registry.setCaption(button, caption.toStdString());
        f.registry.setVisible(button, true);
        f.registry.hide(WindowId::Form2);
        f.registry.show(WindowId::Form12);
        const Snapshot before = snapshot(f.registry, {WindowId::Form12});
        // Stays empty when no box opens, so the check below holds for the quiz and for a button
        // that does nothing as well.
        std::string changedWhileOpen;
        f.toolkit.onMessage = [&](std::string_view) {
            changedWhileOpen = changedKeys(before, snapshot(f.registry, {WindowId::Form12}));
        };
        QCOMPARE(outcomeOfClick(f, button), outcome.toStdString());
        QCOMPARE(changedWhileOpen, std::string());
        // Opening the quiz hides Form12, which changes the window's own entry from shown to
        // hidden. Its controls must stay as they were, so "Form12" is the only key allowed.
        if (outcome != toQuiz)
            QCOMPARE(changedKeys(before, snapshot(f.registry, {WindowId::Form12})), std::string());
        else
            QCOMPARE(changedKeys(before, snapshot(f.registry, {WindowId::Form12})), std::string("Form12"));
    }

    // The typed name is the one outside input: every text, reached by a run of edits, lands in both
    // captions at every edit, whole and unchanged, and nothing else moves.
    void typedName_data() {
        // Each entry is the complete text of the field after one edit, not the characters typed.
        // Deleting the space and typing "C" is therefore "" followed by "C".
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("typed after the space") << QStringList{"  ", " M", " My", " My a", " My ap", " My app"};
        QTest::newRow("space deleted, then typed") << QStringList{"", "C", "Ca", "Cal", "Calc"};
        QTest::newRow("emptied") << QStringList{""};
        QTest::newRow("one space again") << QStringList{"", " "};
        QTest::newRow("erased character by character") << QStringList{" ab", " a", " ", ""};
        QTest::newRow("ampersand") << QStringList{"&"};
        QTest::newRow("double ampersand") << QStringList{"&&"};
        QTest::newRow("ampersands in a name") << QStringList{" Tom & Jerry && Co&"};
        QTest::newRow("right to left") << QStringList{QString::fromUtf8("برنامجي الأول"),
                                                      QString::fromUtf8("תוכנית abc")};
        QTest::newRow("emoji") << QStringList{QString::fromUtf8(" 😀"), QString::fromUtf8(" 👩‍💻 app 🇬🇷")};
        QTest::newRow("pasted with runs of spaces") << QStringList{QString::fromUtf8("  pasted\tname   twice  ")};
        QTest::newRow("markup and placeholders") << QStringList{"<b>bold</b> [*] %1 \\n"};
        // The caption that Form12's buttons react to, used as a name: it must end up in the title
        // and on the final button like any other text.
        QTest::newRow("the quiz caption") << QStringList{"QuiZ"};
        // Four characters repeated 2500 times give 10,000, with an ampersand and a space in each
        // group.
        QTest::newRow("10,000 characters") << QStringList{QString("Ab& ").repeated(2500)};
        QTest::newRow("10,000 then emptied") << QStringList{QString(10000, QChar('w')), ""};
    }
    void typedName() {
        QFETCH(QStringList, edits);
        CourseFixture f;
        // The name can only be typed after step 3, which shows the field and has created Form12 by
        // then.
        throughStep3(f, Form10::Command5);
        f.toolkit.messages.clear();
        const Snapshot before = snapshot(f.registry);

        for (const QString& edit : edits) {
            const std::string text = edit.toStdString();
            f.edit(Form10::Text1, text);
            // Checked after each edit and not just at the end, so a name that is copied late or
            // cut short on the way is caught. The final button must stay visible even while the
            // name is empty.
            QCOMPARE(f.state(Form10::Text1).caption, text);
            QCOMPARE(f.caption(WindowId::Form12), text);
            QCOMPARE(f.state(Form10::Command6).caption, text);
            QVERIFY(f.state(Form10::Command6).visible);
        }
        QVERIFY(f.toolkit.messages.empty());
        QCOMPARE(f.onScreen(), std::string("Form10"));
        // Starts from the state before typing and replaces just the three entries that may change.
        // Comparing the result with the present state then covers the other controls of both
        // windows too, and a failure lists the keys that are wrong.
        Snapshot expected = before;
        const std::string last = edits.back().toStdString();
        expected["Form10.Text1"] = "visible enabled [" + last + "]";
        expected["Form10.Command6"] = "visible enabled [" + last + "]";
        expected["Form12"] = "hidden title=[" + last + "]";
        QCOMPARE(changedKeys(expected, snapshot(f.registry)), std::string());

        // The final button still works and opens the program under that title, buttons untouched.
        f.click(Form10::Command6);
        QCOMPARE(f.onScreen(), std::string("Form12"));
        QCOMPARE(f.caption(WindowId::Form12), last);
        // The typed name goes into Form12's title only; its quiz button keeps the caption it needs
        // to open the quiz.
        QCOMPARE(f.state(Form12::Command3).caption, std::string("QuiZ"));
    }

    // Each step's button works once: after any choice, none of the five step buttons runs again
    // and Form12 keeps the first choice.
    void eachStepOnce_data() {
        QTest::addColumn<ControlRef>("choice");
        QTest::newRow("1 button first") << Form10::Command3;
        QTest::newRow("2 buttons first") << Form10::Command4;
        QTest::newRow("3 buttons first") << Form10::Command5;
    }
    void eachStepOnce() {
        QFETCH(ControlRef, choice);
        CourseFixture f;
        throughStep3(f, choice);
        f.toolkit.messages.clear();
        const Snapshot before = snapshot(f.registry);
        // The buttons remain visible and are merely disabled, so the clicks that follow test that
        // a disabled button does nothing. The two choices that were not taken are included.
        for (ControlRef c : {Form10::Command1, Form10::Command2, Form10::Command3, Form10::Command4, Form10::Command5}) {
            QVERIFY2(f.state(c).visible && !f.state(c).enabled, qualified(c).c_str());
            f.click(c);
        }
        QVERIFY(f.toolkit.messages.empty());
        QCOMPARE(changedKeys(before, snapshot(f.registry)), std::string());
    }

    // Shown again later in the run (as lesson 4's Next does), Form10 is still at step 4: a new
    // name retitles Form12 and the final button again, and Form12 keeps its buttons.
    void secondVisit() {
        CourseFixture f;
        throughStep3(f, Form10::Command4);
        f.edit(Form10::Text1, " First");
        f.click(Form10::Command6);
        QCOMPARE(f.onScreen(), std::string("Form12"));
        // Hiding one window and showing the other stands in for a later return to the lesson.
        // Form10 keeps its state because it is shown again, not created anew.
        f.registry.hide(WindowId::Form12);
        f.registry.show(WindowId::Form10);
        QCOMPARE(f.state(Form10::Text1).caption, std::string(" First"));
        f.edit(Form10::Text1, " Second");
        QCOMPARE(f.caption(WindowId::Form12), std::string(" Second"));
        QCOMPARE(f.state(Form10::Command6).caption, std::string(" Second"));
        f.click(Form10::Command6);
        QCOMPARE(f.onScreen(), std::string("Form12"));
        // After the choice of two buttons, Command2 opens the quiz and Command3 stays hidden.
        // Neither the new name nor the second visit may set them up again.
        QCOMPARE(f.state(Form12::Command2).caption, std::string("QuiZ"));
        QVERIFY(!f.state(Form12::Command3).visible);
        QCOMPARE(outcomeOfClick(f, Form12::Command2), std::string(toQuiz));
    }
};

// Starts without a graphical application, which is enough here because the toolkits used by these
// tests create no real widgets.
QTEST_GUILESS_MAIN(TestLesson5)
#include "tst_lesson5.moc"
