// The quiz on the headless toolkit: the prompt, the five questions and their messages, the points
// on Form14.Label4, the closing window, and later passes that find the quiz as it was left.

#include <QTest>

#include <algorithm>
#include <array>

#include "quiz/form13.h"
#include "quiz/form14.h"
#include "quiz/form15.h"
#include "shell/form4.h"
#include "tests/support/course_fixture.h"

using namespace tarvolo;
using Key = tarvolo::testing::HeadlessToolkit::Key;

// Plays the quiz by clicks and keys on a toolkit without widgets and checks what the learner would
// meet at each step. The Quiz helper opens the prompt and answers questions by number, taking
// texts, boxes and right answers from one table. Form14 keeps its captions, marks and points for
// the life of a Quiz object, so tests of later passes go on with the same object while the others
// start afresh. The score is read and set as the caption of Label4, and the toolkit's onMessage
// hook lets a test look at the window while a message is open.
Q_DECLARE_METATYPE(tarvolo::ControlRef)
Q_DECLARE_METATYPE(Key)

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text); }

// What the learner should meet at each question; `wrong` is the wrong box the tests answer with
// where any wrong answer will do.
struct ExpectedQuestion {
    const char* number;
    const char* text;
    std::array<ControlRef, 3> boxes;  // left, middle, right
    std::array<const char*, 3> captions;
    // Both are among the three boxes above, and a click on either moves the quiz on.
    ControlRef right;
    ControlRef wrong;
};
// Texts are compared letter for letter, including spellings such as Writting and the space at the
// end of "Quiestion 1 ", so tidying an entry here makes the tests fail.
const std::array<ExpectedQuestion, 5> expected{{
    {"Quiestion 1 ", "Which is the hardest thing in Microsoft Visual Basic 5.0",
     {Form14::Check1, Form14::Check2, Form14::Check3}, {"Placing Icons", "Writting Code", "Creating forms"},
     Form14::Check2, Form14::Check1},
    {"Question 2", "What is the first thing you have to do when you create a application?",
     {Form14::Check4, Form14::Check5, Form14::Check6}, {"Create a form", "Place icons", "Writting Code"},
     Form14::Check4, Form14::Check5},
    {"Question 3", "From where a user can place an icon?", {Form14::Check7, Form14::Check8, Form14::Check9},
     {"Properties bar", "ToolBox", "Menu Bar"}, Form14::Check7, Form14::Check8},
    {"Question 4", "Which button does a user press to place a picture?",
     {Form14::Check10, Form14::Check11, Form14::Check12}, {"Text", "PictureBox", "Image"}, Form14::Check12,
     Form14::Check10},
    {"Question 5", "What can you make with Microsoft Visual Basic 5.0?",
     {Form14::Check13, Form14::Check14, Form14::Check15}, {"Internt conn.", "Create Prog.", "Writting Text"},
     Form14::Check14, Form14::Check13},
}};
// Questions count from 1 and the array from 0, so question(5) is expected[4]. k must be 1 to 5, as
// nothing checks it.
const ExpectedQuestion& question(int k) { return expected[static_cast<std::size_t>(k - 1)]; }

// visibleBoxes() reports names in this order, which is also left to right within each question, so
// its lists can be compared directly with those of names().
const std::array<ControlRef, 15> answerBoxes{
    Form14::Check1,  Form14::Check2,  Form14::Check3,  Form14::Check4,  Form14::Check5,
    Form14::Check6,  Form14::Check7,  Form14::Check8,  Form14::Check9,  Form14::Check10,
    Form14::Check11, Form14::Check12, Form14::Check13, Form14::Check14, Form14::Check15};

struct Quiz : tarvolo::testing::CourseFixture {
    // The prompt as the user-built program window shows it, then "Yes".
    void enter() {
        // On a first pass the quiz window opens at question 1; after a finished pass it is found
        // at question 5.
        registry.show(Form13::window);
        click(Form13::Command1);
    }
    // From the lesson menu back to the prompt (the long road through lesson 5 taken as read), then "Yes".
    void enterAgain() {
        // The last pass ended on the lesson menu, which is still showing, so it is put away before
        // the prompt opens.
        registry.hide(Form4::window);
        enter();
    }
    // 'R' the right answer to question k, 'W' a wrong one; every message is closed by OK.
    void answer(int k, QChar kind) { click(kind == 'R' ? question(k).right : question(k).wrong); }
    // Brings question k on screen by answering those before it wrongly, which leaves the score at
    // "0/5". For k = 3 it clicks Check1 and Check5; for k = 1 it does nothing.
    void answerWrongUpTo(int k) {
        for (int i = 1; i < k; ++i)
            answer(i, 'W');
    }
    QString text(ControlRef c) const { return q(state(c).caption); }
    QString points() const { return text(Form14::Label4); }
    // Looks at each box's own visible flag, not at the window's, so it still lists the boxes of
    // question 5 after Form14 is hidden.
    QStringList visibleBoxes() const {
        QStringList names;
        for (ControlRef box : answerBoxes)
            if (state(box).visible)
                names << q(box.name);
        return names;
    }
    // Every property of a window, to show that nothing touched it.
    QString describe(WindowId id) const {
        // A window that was never created has no state to describe, and that is reported apart
        // from a hidden one.
        const WindowState* w = registry.find(id);
        if (!w)
            return "not created";
        QString s = q(w->caption) + (w->visible ? " shown" : " hidden");
        for (const ControlLayout& c : registry.layoutOf(id).controls) {
            const ControlState& cs = state(c.ref);
            // The arg() call with four strings fills %1 to %4 together and leaves %5 to the
            // number. A wrong answer to question 5 shows up as: Check13 "Internt conn." visible 1.
            s += QString("; %1 \"%2\" %3%4 %5")
                     .arg(q(c.ref.name), q(cs.caption), cs.visible ? "visible" : "hidden",
                          cs.enabled ? "" : " disabled")
                     .arg(static_cast<int>(cs.value));
        }
        return s;
    }
};

QStringList names(const std::array<ControlRef, 3>& boxes) {
    return {q(boxes[0].name), q(boxes[1].name), q(boxes[2].name)};
}

}  // namespace

class TestQuiz : public QObject {
    Q_OBJECT

private slots:
    // Each question's texts and its three boxes at the three places; question 1 is the first show.
    void questionTable_data() {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("question %d", k) << k;
    }
    void questionTable() {
        QFETCH(int, k);
        Quiz c;
        c.enter();
        c.answerWrongUpTo(k);
        const ExpectedQuestion& e = question(k);
        QCOMPARE(c.onScreen(), std::string("Form14"));
        QCOMPARE(c.caption(Form14::window), std::string("QuiZ"));
        QCOMPARE(c.text(Form14::Label1), QString(e.number));
        QCOMPARE(c.text(Form14::Label2), QString(e.text));
        QCOMPARE(c.text(Form14::Label3), QString("Points"));
        QCOMPARE(c.points(), QString("0/5"));
        QCOMPARE(c.visibleBoxes(), names(e.boxes));
        // The five questions share the same three places, 1320 apart, so only the visible flags
        // keep their boxes from lying over each other.
        const std::array<int, 3> places{1560, 2880, 4200};
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(c.text(e.boxes[i]), QString(e.captions[i]));
            QCOMPARE(c.registry.layoutOf(e.boxes[i]).left, places[i]);
            QCOMPARE(c.registry.layoutOf(e.boxes[i]).top, 1320);
            QCOMPARE(c.state(e.boxes[i]).value, CheckValue::Unchecked);
            QVERIFY(c.state(e.boxes[i]).enabled);
        }
    }

    // Every box's message, and what the window shows while it is open and after OK.
    void answerMessage_data() {
        QTest::addColumn<ControlRef>("box");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("message");
        QTest::newRow("Check1") << Form14::Check1 << 1 << "Incorrect!";
        QTest::newRow("Check2") << Form14::Check2 << 1 << "Correct!";
        QTest::newRow("Check3") << Form14::Check3 << 1 << "Incorrect!";
        QTest::newRow("Check4") << Form14::Check4 << 2 << "Correct!";
        QTest::newRow("Check5") << Form14::Check5 << 2 << "Incorrect!";
        // Spellings differ from box to box, here and at Check10, and are compared exactly as they
        // stand.
        QTest::newRow("Check6") << Form14::Check6 << 2 << "Incorrrect!";
        QTest::newRow("Check7") << Form14::Check7 << 3 << "Correct!";
        QTest::newRow("Check8") << Form14::Check8 << 3 << "Incorrect!";
        QTest::newRow("Check9") << Form14::Check9 << 3 << "Incorrect!";
        QTest::newRow("Check10") << Form14::Check10 << 4 << "Incorrect1";
        QTest::newRow("Check11") << Form14::Check11 << 4 << "Incorrect!";
        QTest::newRow("Check12") << Form14::Check12 << 4 << "Correct!";
        QTest::newRow("Check13") << Form14::Check13 << 5 << "Incorrect!";
        QTest::newRow("Check14") << Form14::Check14 << 5 << "Correct!";
        QTest::newRow("Check15") << Form14::Check15 << 5 << "Incorrect!";
    }
    void answerMessage() {
        QFETCH(ControlRef, box);
        QFETCH(int, k);
        QFETCH(QString, message);
        // Runs from two different scores, each with a new Quiz, since neither the message nor the
        // next question may depend on the points.
        for (const QString& before : {QString("0/5"), QString("2/5")}) {
            Quiz c;
            c.enter();
            c.answerWrongUpTo(k);
            c.registry.setCaption(Form14::Label4, before.toStdString());
            QStringList seen;
            // Called while the message is open, and records six items: window, number, text,
            // points, visible boxes and the clicked box's value. It is set after the earlier
            // questions are answered, so it sees just this one message.
            c.toolkit.onMessage = [&](std::string_view) {
                seen << q(c.onScreen()) << c.text(Form14::Label1) << c.text(Form14::Label2) << c.points()
                     << c.visibleBoxes().join(' ') << QString::number(static_cast<int>(c.state(box).value));
            };
            // The earlier wrong answers left k - 1 messages, which would spoil the comparison
            // below.
            c.toolkit.messages.clear();
            c.click(box);
            QCOMPARE(c.toolkit.messages, std::vector<std::string>{message.toStdString()});
            // Question and points are still the old ones, but the box already has the value 1,
            // Checked: the click changes the mark before the message appears.
            const QStringList open{"Form14", question(k).number, question(k).text, before,
                                   names(question(k).boxes).join(' '), "1"};
            QCOMPARE(seen, open);
            if (k < 5) {
                QCOMPARE(c.onScreen(), std::string("Form14"));
                QCOMPARE(c.text(Form14::Label1), QString(question(k + 1).number));
                QCOMPARE(c.visibleBoxes(), names(question(k + 1).boxes));
            } else {
                // No question follows the fifth, so Form14 is hidden with its texts and boxes
                // unchanged.
                QCOMPARE(c.onScreen(), std::string("Form15"));
                QCOMPARE(c.text(Form14::Label1), QString("Question 5"));
                QCOMPARE(c.visibleBoxes(), names(question(5).boxes));
            }
            // The box keeps the Value the click gave it; only the boxes clicked are Checked.
            for (ControlRef other : answerBoxes) {
                // Comparing addresses within the one array tells whether question e comes before
                // question k. For Check9 at question 3, the boxes Checked are Check1, Check5 and
                // Check9, and the other twelve stay Unchecked.
                const bool clicked = other == box || std::ranges::any_of(expected, [&](const ExpectedQuestion& e) {
                                         return e.wrong == other && &e < &question(k);
                                     });
                QCOMPARE(c.state(other).value, clicked ? CheckValue::Checked : CheckValue::Unchecked);
            }
        }
    }

    // A first pass: the points after each OK, from "0/5".
    void pointsOfAFirstPass_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("five right") << "RRRRR" << QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"};
        QTest::newRow("right and wrong in turn") << "RWRWR" << QStringList{"1/5", "1/5", "2/5", "2/5", "3/5"};
        QTest::newRow("wrong to 1-4, right to 5") << "WWWWR" << QStringList{"0/5", "0/5", "0/5", "0/5", "1/5"};
        QTest::newRow("wrong first, then right") << "WRRRR" << QStringList{"0/5", "1/5", "2/5", "3/5", "4/5"};
        QTest::newRow("five wrong") << "WWWWW" << QStringList{"0/5", "0/5", "0/5", "0/5", "0/5"};
    }
    void pointsOfAFirstPass() {
        QFETCH(QString, answers);
        QFETCH(QStringList, points);
        Quiz c;
        c.enter();
        QCOMPARE(c.points(), QString("0/5"));
        QStringList whileOpen;
        c.toolkit.onMessage = [&](std::string_view) { whileOpen << c.points(); };
        QStringList after;
        for (int k = 1; k <= 5; ++k) {
            c.answer(k, answers[k - 1]);
            after << c.points();
        }
        QCOMPARE(after, points);
        // While a message is open the score is the one from before the answer, so this is the
        // expected list moved by one place. For RWRWR it is 0/5, 1/5, 1/5, 2/5, 2/5.
        QCOMPARE(whileOpen, (QStringList{"0/5"} + points.mid(0, 4)));
        QCOMPARE(c.onScreen(), std::string("Form15"));
    }

    // Each rule on its own, from any caption: a chain that ran the other way, or a test that read
    // a number out of the text, would give other results.
    void pointsRule_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Question 1 writes "1/5" whatever stood there, and question 2 turns "1/5" into "2/5" and
        // other captions into "1/5". Later questions raise only scores below their own number: at
        // question 3, "2/5" becomes "3/5" while "3/5" stays.
        QTest::newRow("1: from 0/5") << 1 << "0/5" << "1/5";
        QTest::newRow("1: written without reading") << 1 << "4/5" << "1/5";
        QTest::newRow("2: 1/5 up") << 2 << "1/5" << "2/5";
        QTest::newRow("2: 0/5 by the other branch") << 2 << "0/5" << "1/5";
        QTest::newRow("2: any other caption") << 2 << "3/5" << "1/5";
        QTest::newRow("3: 2/5 up") << 3 << "2/5" << "3/5";
        QTest::newRow("3: 1/5 up") << 3 << "1/5" << "2/5";
        // One step is all a right answer may give. If "0/5", "1/5" and "2/5" were tested one after
        // another in rising order, each result would match the next test and "0/5" would end at
        // "3/5".
        QTest::newRow("3: 0/5 up one only") << 3 << "0/5" << "1/5";
        QTest::newRow("3: above its chain") << 3 << "3/5" << "3/5";
        QTest::newRow("4: 3/5 up") << 4 << "3/5" << "4/5";
        QTest::newRow("4: 0/5 up one only") << 4 << "0/5" << "1/5";
        QTest::newRow("4: above its chain") << 4 << "4/5" << "4/5";
        QTest::newRow("5: 4/5 up") << 5 << "4/5" << "5/5";
        QTest::newRow("5: 2/5 up") << 5 << "2/5" << "3/5";
        QTest::newRow("5: 0/5 up one only") << 5 << "0/5" << "1/5";
        QTest::newRow("5: stays at 5/5") << 5 << "5/5" << "5/5";
        QTest::newRow("5: exact text only") << 5 << "1/5 " << "1/5 ";
    }
    void pointsRule() {
        QFETCH(int, k);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Quiz c;
        c.enter();
        c.answerWrongUpTo(k);
        c.registry.setCaption(Form14::Label4, before.toStdString());
        c.answer(k, 'R');
        QCOMPARE(c.points(), after);
    }

    // Later passes open on question 5 with the points left; a right answer adds one up to "5/5",
    // a wrong one adds none, and a box clicked before flips back and still answers.
    void laterPasses_data() {
        QTest::addColumn<QString>("firstPass");
        QTest::addColumn<QString>("laterAnswers");
        QTest::addColumn<QStringList>("points");
        // After RWRWR the score is "3/5" and Check14 is Checked. The three right answers turn it
        // Unchecked, Checked and Unchecked, yet give "4/5", "5/5" and again "5/5".
        QTest::newRow("from 3/5 right each time") << "RWRWR" << "RRR" << QStringList{"4/5", "5/5", "5/5"};
        QTest::newRow("a wrong answer between") << "RWRWR" << "WRW" << QStringList{"3/5", "4/5", "4/5"};
        QTest::newRow("from 0/5") << "WWWWW" << "WRR" << QStringList{"0/5", "1/5", "2/5"};
    }
    void laterPasses() {
        QFETCH(QString, firstPass);
        QFETCH(QString, laterAnswers);
        QFETCH(QStringList, points);
        Quiz c;
        c.enter();
        for (int k = 1; k <= 5; ++k)
            c.answer(k, firstPass[k - 1]);
        for (qsizetype pass = 0; pass < laterAnswers.size(); ++pass) {
            const QString left = c.points();
            c.click(Form15::Command1);
            QCOMPARE(c.onScreen(), std::string("Form4"));
            c.enterAgain();
            QCOMPARE(c.onScreen(), std::string("Form14"));
            QCOMPARE(c.text(Form14::Label1), QString("Question 5"));
            QCOMPARE(c.text(Form14::Label2), QString(question(5).text));
            QCOMPARE(c.visibleBoxes(), names(question(5).boxes));
            QCOMPARE(c.points(), left);

            const bool right = laterAnswers[pass] == 'R';
            const ControlRef box = right ? question(5).right : question(5).wrong;
            // Has to be worked out before the click below changes the value. An answer counts
            // whether the click sets the mark or clears it.
            const CheckValue flipped =
                c.state(box).value == CheckValue::Checked ? CheckValue::Unchecked : CheckValue::Checked;
            c.answer(5, laterAnswers[pass]);
            QCOMPARE(c.state(box).value, flipped);
            QCOMPARE(c.toolkit.messages.back(), std::string(right ? "Correct!" : "Incorrect!"));
            QCOMPARE(c.onScreen(), std::string("Form15"));
            QCOMPARE(c.points(), points[pass]);
        }
    }

    // After question 5 the quiz window is hidden as it stands; "OK" and "No" leave it untouched.
    void leavingKeepsTheQuizAsItWas() {
        Quiz c;
        c.enter();
        // The right answer to question 1 gives "1/5" and the one to question 4 makes it "2/5"; the
        // three wrong ones add nothing.
        for (int k = 1; k <= 5; ++k)
            c.answer(k, "RWWRW"[k - 1]);
        QCOMPARE(c.onScreen(), std::string("Form15"));
        QCOMPARE(c.caption(Form15::window), std::string("Congratulations!"));
        QVERIFY(!c.shown(Form14::window));
        QCOMPARE(c.text(Form14::Label1), QString("Question 5"));
        QCOMPARE(c.text(Form14::Label2), QString(question(5).text));
        QCOMPARE(c.visibleBoxes(), names(question(5).boxes));
        QCOMPARE(c.points(), QString("2/5"));
        // A snapshot of the hidden window, against which the later steps are compared as a whole.
        const QString left = c.describe(Form14::window);

        c.click(Form15::Command1);
        QCOMPARE(c.onScreen(), std::string("Form4"));
        QCOMPARE(c.describe(Form14::window), left);
        QVERIFY(c.created(Form15::window));

        // Now the other way out: "No" at the prompt also leads to the menu.
        c.registry.hide(Form4::window);
        c.registry.show(Form13::window);
        c.click(Form13::Command2);
        QCOMPARE(c.onScreen(), std::string("Form4"));
        QCOMPARE(c.describe(Form14::window), left);

        c.enterAgain();
        QCOMPARE(c.onScreen(), std::string("Form14"));
        // Reopening may change the window's visible flag and nothing else, so the snapshot with
        // that one word replaced must match.
        QCOMPARE(c.describe(Form14::window), QString(left).replace("QuiZ hidden", "QuiZ shown"));
    }

    void noBeforeAnyQuizLeavesItUncreated() {
        Quiz c;
        c.registry.show(Form13::window);
        QCOMPARE(c.caption(Form13::window), std::string("Quiz"));
        c.click(Form13::Command2);
        QCOMPARE(c.onScreen(), std::string("Form4"));
        // The quiz window comes into being on the way through "Yes"; "No" leads past it, so there
        // is no state for it at all, not even that of a hidden window.
        QVERIFY(!c.created(Form14::window));
    }

    // The keys on a first show: "Yes" takes the focus on the prompt, Check1 on the quiz window,
    // "OK" on the closing window.
    void keyboard_data() {
        QTest::addColumn<Key>("key");
        QTest::newRow("Enter") << Key::Enter;
        QTest::newRow("Space") << Key::Space;
    }
    void keyboard() {
        QFETCH(Key, key);
        Quiz c;
        c.registry.show(Form13::window);
        QCOMPARE(c.toolkit.focus(c.registry), std::optional<ControlRef>(Form13::Command1));
        c.press(key);
        QCOMPARE(c.onScreen(), std::string("Form14"));
        QCOMPARE(c.toolkit.focus(c.registry), std::optional<ControlRef>(Form14::Check1));
        // Space in both rows, because Enter presses a button but does not toggle a check box.
        c.press(Key::Space);
        QCOMPARE(c.toolkit.messages, std::vector<std::string>{"Incorrect!"});
        QCOMPARE(c.state(Form14::Check1).value, CheckValue::Checked);
        QCOMPARE(c.text(Form14::Label1), QString("Question 2"));
        for (int k = 2; k <= 5; ++k)
            c.answer(k, 'W');
        QCOMPARE(c.toolkit.focus(c.registry), std::optional<ControlRef>(Form15::Command1));
        c.press(key);
        QCOMPARE(c.onScreen(), std::string("Form4"));
    }
};

// Creates a QCoreApplication only, so the tests need no display and must not create a QWidget.
QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
