// The typed program name through the real widgets, on the offscreen platform: keystrokes,
// deletions, input-method text and pasted text in Form10.Text1 reach the final button's caption
// and Form12's title whole and literally, with no mnemonic and no title placeholder.

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/start.h"
#include "lessons/form10.h"
#include "lessons/form12.h"
#include "tests/support/qt_course.h"
#include "shell/form2.h"
#include "shell/form4.h"

using namespace tarvolo;
using tarvolo::testing::QtCourse;

namespace {

// Welcome, Continue, mark 5, and the three steps up to the name field.
void toStep4(QtCourse& c) {
    c.click(Form2::Command2);
    c.click(Form4::Check5, QPoint(8, c.widget(Form4::Check5)->height() / 2));
    QVERIFY(c.toolkit.window(WindowId::Form10)->isVisible());
    c.clickAndConfirm(Form10::Command1);
    c.clickAndConfirm(Form10::Command2);
    c.clickAndConfirm(Form10::Command5);
    QVERIFY(c.widget(Form10::Text1)->isVisible());
    QVERIFY(c.registry.messageOpen() == false);
}

}  // namespace

class TestQtLesson5 : public QObject {
    Q_OBJECT

private slots:
    // How the learner changes the field: Backspaces from the end, then typed keys one at a time,
    // then text committed by an input method, then text pasted (inserted) at the caret.
    void typedNameReachesBothCaptions_data() {
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed after the space") << 0 << "My app" << "" << "" << " My app";
        QTest::newRow("space deleted, then typed") << 1 << "Calc" << "" << "" << "Calc";
        QTest::newRow("emptied") << 1 << "" << "" << "" << "";
        QTest::newRow("one ampersand") << 0 << "&" << "" << "" << " &";
        QTest::newRow("double ampersand") << 1 << "&&" << "" << "" << "&&";
        QTest::newRow("ampersands in a name") << 1 << "Tom & Jerry && Co&" << "" << "" << "Tom & Jerry && Co&";
        QTest::newRow("title placeholder") << 1 << "[*] draft [*][*]" << "" << "" << "[*] draft [*][*]";
        QTest::newRow("right to left") << 1 << QString::fromUtf8("برنامجي") << "" << ""
                                       << QString::fromUtf8("برنامجي");
        QTest::newRow("emoji from an input method")
            << 0 << "" << QString::fromUtf8("😀 👩‍💻") << "" << QString::fromUtf8(" 😀 👩‍💻");
        QTest::newRow("pasted") << 0 << "" << "" << "  pasted & name  " << "   pasted & name  ";
        const QString long10k = QString("Ab& ").repeated(2500);
        QTest::newRow("10,000 characters pasted") << 1 << "" << "" << long10k << long10k;
        // Beyond the 32,767 characters a line edit holds by default.
        const QString long100k = QString("Ab& ").repeated(25000);
        QTest::newRow("100,000 characters pasted") << 1 << "" << "" << long100k << long100k;
    }
    void typedNameReachesBothCaptions() {
        QFETCH(int, backspaces);
        QFETCH(QString, keys);
        QFETCH(QString, committed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QtCourse c;
        toStep4(c);
        auto* field = qobject_cast<QLineEdit*>(c.widget(Form10::Text1));
        auto* finalButton = qobject_cast<QPushButton*>(c.widget(Form10::Command6));
        QVERIFY(field && finalButton);
        // The button text is the caption with each & doubled, so that no letter becomes a mnemonic.
        auto shownAsTyped = [&] {
            QCOMPARE(QString::fromStdString(c.registry.text(Form10::Text1)), field->text());
            QCOMPARE(QString::fromStdString(c.registry.caption(Form10::Command6)), field->text());
            QCOMPARE(QString::fromStdString(c.registry.caption(WindowId::Form12)), field->text());
            QCOMPARE(finalButton->text(), QString(field->text()).replace("&", "&&"));
            QVERIFY(QKeySequence::mnemonic(finalButton->text()).isEmpty());
        };

        c.click(Form10::Text1);
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < backspaces; ++i) {
            QTest::keyClick(field, Qt::Key_Backspace);
            shownAsTyped();
        }
        for (QChar ch : keys) {
            // One keystroke a character; beyond ASCII, the key event carries the layout's text.
            if (ch.unicode() < 0x80)
                QTest::keyClicks(field, QString(ch));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            shownAsTyped();
        }
        if (!committed.isEmpty()) {
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QApplication::sendEvent(field, &commit);
            shownAsTyped();
        }
        if (!pasted.isEmpty()) {
            field->insert(pasted);
            shownAsTyped();
        }
        QCOMPARE(field->text(), expected);
        QVERIFY(finalButton->isVisible());

        c.click(Form10::Command6);
        QWidget* program = c.toolkit.window(WindowId::Form12);
        QVERIFY(program->isVisible());
        QVERIFY(program->windowHandle());
        // An empty name leaves the title bar blank: a zero-width space, so that Qt does not put the
        // application's name there.
        const QString shown = expected.isEmpty() ? QString(QChar(0x200B)) : expected;
        QCOMPARE(program->windowHandle()->title(), shown);
        // windowTitle() holds what was handed to Qt, in which a "[*]" is escaped.
        if (!expected.contains("[*]"))
            QCOMPARE(program->window()->windowTitle(), shown);
    }

    // When a choice greys the focused choice buttons the focus passes on to the name field, with
    // nothing selected and the caret after the leading space: what is typed follows the space.
    void typingAfterAChoiceKeepsTheSpace_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("choice clicked") << 0;
        QTest::newRow("choice pressed by Space") << int(Qt::Key_Space);
        QTest::newRow("choice pressed by Enter") << int(Qt::Key_Return);
    }
    void typingAfterAChoiceKeepsTheSpace() {
        QFETCH(int, key);
        QtCourse c;
        c.click(Form2::Command2);
        c.click(Form4::Check5, QPoint(8, c.widget(Form4::Check5)->height() / 2));
        c.clickAndConfirm(Form10::Command1);
        c.clickAndConfirm(Form10::Command2);
        QWidget* lesson = c.window(WindowId::Form10);
        QWidget* choice = c.widget(Form10::Command4);
        if (key == 0) {
            c.clickAndConfirm(Form10::Command4);
        } else {
            choice->setFocus(Qt::TabFocusReason);
            QCOMPARE(lesson->focusWidget(), choice);
            testing::whenBoxOpens([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
            QTest::keyClick(choice, Qt::Key(key));
        }
        QCoreApplication::processEvents();  // the window's activation, after the box
        auto* field = qobject_cast<QLineEdit*>(c.widget(Form10::Text1));
        QCOMPARE(lesson->focusWidget(), field);
        QVERIFY(!field->hasSelectedText());
        for (char ch : {'A', 'b', 'c'})  // to the window, whose focus takes them
            QTest::keyClick(lesson->windowHandle(), ch);
        QCOMPARE(field->text(), QString(" Abc"));
        c.click(Form10::Command6);
        QCOMPARE(c.window(WindowId::Form12)->windowHandle()->title(), QString(" Abc"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtLesson5 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_lesson5.moc"
