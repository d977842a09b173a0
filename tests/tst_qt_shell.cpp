// The Qt layer on the offscreen platform: what only real widgets can show. Geometry in pixels,
// window flags, stacking and hit-testing, focus and Tab order, Space and Enter, the modal box,
// auto-size labels, the `&` rule, pointers and fonts.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/start.h"
#include "lessons/form5.h"
#include "lessons/form9.h"
#include "tests/support/qt_course.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"

using namespace tarvolo;
using tarvolo::testing::QtCourse;

// Drives the course on real Qt widgets and compares what they show and do with fixed expectations.
// Each test builds its own QtCourse, which starts with Form2 open, so no state passes from one
// test or data row to the next. Input arrives as mouse and key events or as calls on the registry,
// and results are read from both sides: the registry's stored values and the widgets themselves.
// Tests that need the lesson menu first press "Continue" on Form2.
Q_DECLARE_METATYPE(tarvolo::ControlRef)
Q_DECLARE_METATYPE(tarvolo::WindowId)

class TestQtShell : public QObject {
    Q_OBJECT

private slots:
    // 15 twips a pixel at 96 dpi, 12 at 120 dpi, rounded to the nearest pixel. A row runs only on a
    // screen of its resolution: the 120 dpi one under its own CTest entry, with high-dpi scaling off.
    void geometryInPixels_data() {
        QTest::addColumn<ControlRef>("control");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("button") << Form2::Command2 << 96 << QRect(424, 136, 57, 25);
        QTest::newRow("label") << Form2::Label2 << 96 << QRect(48, 136, 265, 81);
        QTest::newRow("image at its picture's size") << Form2::Image1 << 96 << QRect(8, 16, 32, 32);
        QTest::newRow("check box") << Form4::Check1 << 96 << QRect(360, 48, 209, 17);
        QTest::newRow("text box") << Form9::Text1 << 96 << QRect(336, 184, 65, 19);
        QTest::newRow("line: one pixel, cut where it leaves the window") << Form5::Line1 << 96 << QRect(304, 0, 1, 225);
        // 285 twips high: 23.75 pixels at 120 dpi.
        QTest::newRow("text box at 120 dpi, rounded") << Form9::Text1 << 120 << QRect(420, 230, 81, 24);
    }
    void geometryInPixels() {
        QFETCH(ControlRef, control);
        QFETCH(int, dpi);
        QFETCH(QRect, rect);
        if (qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) != dpi)
            QSKIP("a row for a screen of another resolution");
        QtCourse c;
        c.registry.show(control.window);
        QCOMPARE(c.widget(control)->geometry(), rect);
    }

    void windowsAndTheirBorders_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("welcome") << WindowId::Form2 << QRect(268, 249, 500, 222) << true;
        QTest::newRow("lesson menu") << WindowId::Form4 << QRect(247, 267, 592, 171) << true;
        QTest::newRow("test program") << WindowId::Form6 << QRect(393, 310, 276, 98) << false;
    }
    void windowsAndTheirBorders() {
        QFETCH(WindowId, id);
        QFETCH(QRect, rect);
        QFETCH(bool, fixed);
        QtCourse c;
        c.registry.show(id);
        QWidget* w = c.window(id);
        QCOMPARE(w->geometry(), rect);
        // A fixed window has equal minimum and maximum sizes, so its border cannot be dragged, and
        // it offers neither maximise nor minimise. A sizable one must show the opposite on all
        // three checks.
        QCOMPARE(w->minimumSize() == w->maximumSize(), fixed);
        QCOMPARE(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), !fixed);
        QCOMPARE(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), !fixed);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint || !fixed);
        // Form6 names no icon: it keeps the system's default, never a program-wide one.
        QCOMPARE(w->windowIcon().isNull(), id == WindowId::Form6);
    }

    // Buttons, check boxes and text boxes above labels, images and lines; within a layer the
    // earlier row above the later.
    void stackingDecidesWhatAPointHits_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("expected");
        // Text1 covers x 336 to 400 and y 184 to 202, so this point lies in both boxes and only
        // the stacking order makes Text2 answer.
        QTest::newRow("text boxes overlap: the earlier row on top") << WindowId::Form9 << QPoint(350, 201) << "Text2";
        QTest::newRow("image over the end of a label") << WindowId::Form9 << QPoint(452, 276) << "Image3";
        QTest::newRow("image above the label listed after it") << WindowId::Form4 << QPoint(240, 90) << "Image1";
        QTest::newRow("label where no image lies") << WindowId::Form4 << QPoint(200, 90) << "Label2";
        QTest::newRow("empty area: the window itself") << WindowId::Form2 << QPoint(200, 10) << "";
    }
    void stackingDecidesWhatAPointHits() {
        QFETCH(WindowId, id);
        QFETCH(QPoint, point);
        QFETCH(QString, expected);
        QtCourse c;
        c.registry.show(id);
        // childAt returns the topmost child at a point in window coordinates, or null where only
        // the bare window lies, and the next line turns null into an empty name.
        QWidget* hit = c.window(id)->childAt(point);
        QCOMPARE(hit ? hit->objectName() : QString(), expected);
    }

    // A plain QCheckBox answers only clicks on its mark and text, so this click tells whether the
    // widget claims its whole rectangle. At 209 by 17 px the point is (207, 8).
    void checkBoxTakesClicksAnywhereInItsRectangle() {
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        QWidget* mark = c.widget(Form4::Check1);
        c.click(Form4::Check1, QPoint(mark->width() - 2, mark->height() / 2));  // far right of its text
        QCOMPARE(c.registry.find(Form4::Check1)->value, CheckValue::Checked);
        QCOMPARE(qobject_cast<QCheckBox*>(mark)->checkState(), Qt::Checked);
        QVERIFY(c.window(WindowId::Form5)->isVisible());
        QVERIFY(!c.window(WindowId::Form4)->isVisible());
    }

    void greyedMarkShowsTheThirdState() {
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        // The box is disabled before its value is written, which shows that code may still change
        // a control the user cannot.
        c.registry.setEnabled(Form4::Check2, false);
        c.registry.setValue(Form4::Check2, CheckValue::Grayed);
        auto* mark = qobject_cast<QCheckBox*>(c.widget(Form4::Check2));
        QCOMPARE(mark->checkState(), Qt::PartiallyChecked);
        QVERIFY(!mark->isEnabled());
        // The menu has to be back on screen before the click, or the final checks would say
        // nothing about a user pressing the greyed box.
        c.registry.hide(WindowId::Form7);
        c.registry.show(WindowId::Form4);
        c.click(Form4::Check2);  // disabled: nothing
        QCOMPARE(c.registry.find(Form4::Check2)->value, CheckValue::Grayed);
        QVERIFY(c.window(WindowId::Form4)->isVisible());
    }

    // A walk through the first windows by keyboard alone, each step relying on the focus the last
    // one left. Tab and Esc are sent to the window, but Enter and Space to the widget in focus,
    // because QTest delivers a key to the widget named and does not redirect it.
    void focusTabAndKeys() {
        QtCourse c;
        QWidget* form2 = c.window(WindowId::Form2);
        QCOMPARE(c.focusIn(WindowId::Form2), c.widget(Form2::Command1));
        QTest::keyClick(form2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.widget(Form2::Command2));
        QTest::keyClick(form2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.widget(Form2::Command1));
        QTest::keyClick(form2, Qt::Key_Escape);  // no cancel button
        QVERIFY(form2->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter presses "About"
        QVERIFY(c.window(WindowId::Form3)->isVisible());
        QVERIFY(!form2->isVisible());
        QCOMPARE(c.focusIn(WindowId::Form3), c.widget(Form3::Command1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // Space presses "OK"
        QVERIFY(form2->isVisible());
        QCOMPARE(c.focusIn(WindowId::Form2), c.widget(Form2::Command1));
        QTest::keyClick(form2, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // "Continue"
        QVERIFY(c.window(WindowId::Form4)->isVisible());
        QCOMPARE(c.focusIn(WindowId::Form4), c.widget(Form4::Check1));
        // The menu still being open is the proof: a toggled mark would have opened the lesson, as
        // Space then does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter does not toggle a mark
        QVERIFY(c.window(WindowId::Form4)->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(c.window(WindowId::Form5)->isVisible());
        QCOMPARE(c.registry.find(Form4::Check1)->value, CheckValue::Checked);
    }

    // Space or either Enter key presses a focused button; Enter with Ctrl, Alt or Shift does not.
    void keysOnAFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ShiftModifier) << false;
    }
    void keysOnAFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, presses);
        QtCourse c;
        c.registry.hide(WindowId::Form3);  // exists, hidden
        QCOMPARE(c.focusIn(WindowId::Form2), c.widget(Form2::Command1));  // "About"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c.window(WindowId::Form3)->isVisible(), presses);
        QCOMPARE(c.window(WindowId::Form2)->isVisible(), !presses);
    }

    // A locked field takes the focus with a caret drawn, a selection and the text pointer; typed
    // keys, deletions and pastes leave its text as it is.
    void lockedFieldTakesCaretAndSelectionNotEdits() {
        QtCourse c;
        c.registry.show(WindowId::Form9);
        auto* field = qobject_cast<QLineEdit*>(c.widget(Form9::Text1));
        QVERIFY(field);
        QVERIFY(QTest::qWaitForWindowActive(c.window(WindowId::Form9)));
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->cursorPosition(), int(field->text().size()));
        QVERIFY(!field->hasSelectedText());

        // The caret: what the focused field draws beyond the same field without the focus, in the
        // narrow column where the caret stands past the end of the text.
        const QImage focused = field->grab().toImage();
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        field->clearFocus();
        const QImage unfocused = field->grab().toImage();
        int differ = 0;
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            for (int x = caret.center().x() - 1; x <= caret.center().x() + 1; ++x)
                differ += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        QVERIFY2(differ >= caret.height() / 2,
                 qPrintable(QString("%1 pixels of the caret in %2 rows").arg(differ).arg(caret.height())));
        field->setFocus(Qt::TabFocusReason);

        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), QString("form1.hide"));
        QTest::keyClicks(field, "x");
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Delete);
        field->insert("pasted");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("form1.hide"));
        QCOMPARE(c.registry.text(Form9::Text1), std::string("form1.hide"));
        QCOMPARE(field->cursor().shape(), Qt::IBeamCursor);
    }

    // However short its text, a box leaves room in its title bar for its caption beside the
    // window manager's icon and buttons.
    void messageBoxShowsItsCaption_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Correct!") << "Correct!";
        QTest::newRow("Incorrect1") << "Incorrect1";
        QTest::newRow("Form created") << "Form created";
    }
    void messageBoxShowsItsCaption() {
        QFETCH(QString, text);
        QtCourse c;
        // Recorded while the box is open, checked once it is closed.
        int width = 0;
        QString shown;
        qsizetype buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Information;
        testing::whenBoxOpens([&](QMessageBox* box) {
            width = box->width();
            shown = box->text();
            buttons = box->buttons().size();
            icon = box->icon();
            box->buttons().front()->click();
        });
        c.toolkit.showMessage(c.registry, text.toStdString());
        QCOMPARE(shown, text);
        QCOMPARE(buttons, qsizetype(1));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QFont title = QApplication::font();
        title.setBold(true);
        // An icon and three buttons of 24 px at the least.
        const int room = QFontMetrics(title).horizontalAdvance("Tarvolo") + 4 * 24;
        QVERIFY2(width >= room, qPrintable(QString("%1 px wide, the caption needs %2").arg(width).arg(room)));
    }

    // The box holds its handler: nothing after the call runs, and no window takes input, until
    // it is closed, by OK, Enter, Esc or its close box alike.
    void messageBoxHoldsItsHandler_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close box") << 3;
    }
    void messageBoxHoldsItsHandler() {
        QFETCH(int, how);
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        c.click(Form4::Check1);  // lesson 1, mark now Checked
        // What the box shows and what the course holds while it is open, recorded there and checked
        // once it is closed: a failed check inside would leave the box open and the test hanging.
        struct WhileOpen {
            bool seen = false;
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::Information;
            qsizetype buttons = 0;
            CheckValue mark = CheckValue::Unchecked;
            bool lessonStillShown = false, stillOpenAfterBack = false, closedThatWay = false;
        } open;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            open.seen = true;
            open.title = box->windowTitle();
            open.text = box->text();
            open.icon = box->icon();
            open.buttons = box->buttons().size();
            open.mark = c.registry.find(Form4::Check1)->value;  // not written yet
            c.click(Form5::Command2);  // Back, while the box is open: nothing
            open.lessonStillShown = c.window(WindowId::Form5)->isVisible();
            open.stillOpenAfterBack = box->isVisible();
            switch (how) {
            case 0: box->buttons().front()->click(); break;
            case 1: QTest::keyClick(box, Qt::Key_Return); break;
            case 2: QTest::keyClick(box, Qt::Key_Escape); break;
            case 3: box->close(); break;
            }
            open.closedThatWay = !box->isVisible();
            if (!open.closedThatWay)
                box->done(QMessageBox::Ok);  // so that the checks below can report it
        });
        c.click(Form5::Command1);  // Next in an unfinished lesson
        QVERIFY(open.seen);
        QCOMPARE(open.title, QString("Tarvolo"));
        QCOMPARE(open.text, QString("You haven't finish this lesson yet."));
        QCOMPARE(open.icon, QMessageBox::NoIcon);
        QCOMPARE(open.buttons, 1);
        QCOMPARE(open.mark, CheckValue::Checked);
        QVERIFY(open.lessonStillShown);
        QVERIFY(open.stillOpenAfterBack);
        QVERIFY(open.closedThatWay);
        QCOMPARE(c.registry.find(Form4::Check1)->value, CheckValue::Unchecked);
        QVERIFY(c.window(WindowId::Form5)->isVisible());
        QVERIFY(!c.window(WindowId::Form4)->isVisible());
        QVERIFY(!c.registry.ended());
    }

    void autoSizeLabelFollowsItsCaption() {
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        auto* label = qobject_cast<QLabel*>(c.widget(Form4::Label1));
        QCOMPARE(label->pos(), QPoint(360, 8));
        // An auto-size label must match its own size hint, so caption and font decide its size.
        // The top-left corner stays where the layout put it, and a longer caption grows to the
        // right.
        QCOMPARE(label->size(), label->sizeHint());
        const int before = label->width();
        c.registry.setCaption(Form4::Label1, "Lessons : and a much longer caption");
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() > before);
        QCOMPARE(label->pos(), QPoint(360, 8));
    }

    // An `&` is shown as itself everywhere: no access key on buttons or check boxes.
    void ampersandIsNoAccessKey() {
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        c.registry.setCaption(Form4::Command1, "Step && Step & go");
        auto* button = qobject_cast<QPushButton*>(c.widget(Form4::Command1));
        // Each & of the caption is doubled for the button, since Qt draws && as one & and takes a
        // single one as an access key: && becomes &&&& and & becomes &&.
        QCOMPARE(button->text(), QString("Step &&&& Step && go"));
        QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
        c.registry.setCaption(Form4::Check3, "A&B");
        QVERIFY(QKeySequence::mnemonic(qobject_cast<QCheckBox*>(c.widget(Form4::Check3))->text()).isEmpty());
        c.registry.setCaption(Form4::Label2, "Tom & Jerry");
        // A label gets its text undoubled: without a buddy widget, a QLabel shows & as it is.
        QCOMPARE(qobject_cast<QLabel*>(c.widget(Form4::Label2))->text(), QString("Tom & Jerry"));
        QTest::keyClick(c.window(WindowId::Form4), Qt::Key_B, Qt::AltModifier);  // nothing to press
        QVERIFY(c.window(WindowId::Form4)->isVisible());
    }

    // The font family is read through QFontInfo, which names the face really used; QFont would
    // only repeat the name that was asked for. The check therefore needs that face to be available
    // to the test program.
    void pointersAndFonts() {
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        QWidget* quit = c.widget(Form4::Command2);
        // WA_SetCursor is set only when a widget has a pointer of its own. cursor() alone would
        // not tell, as it falls back to the parent's.
        QVERIFY(quit->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(quit->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(quit->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(c.widget(Form4::Check1)->cursor().shape(), Qt::ArrowCursor);
        // A pointer picture stored without a custom pointer is never shown.
        QVERIFY(!c.widget(Form4::Check2)->testAttribute(Qt::WA_SetCursor));
        QVERIFY(!c.window(WindowId::Form4)->testAttribute(Qt::WA_SetCursor));
        // "MS Sans Serif" stands in as a metric-close free face.
        QCOMPARE(QFontInfo(c.widget(Form4::Check1)->font()).family(), QString("Liberation Sans"));
        QCOMPARE(c.widget(Form4::Label1)->font().pointSizeF(), 12.0);
        QVERIFY(c.widget(Form4::Label1)->font().bold());
    }

    void closeBoxEndsTheProgram_data() {
        QTest::addColumn<WindowId>("id");
        QTest::newRow("welcome") << WindowId::Form2;
        QTest::newRow("menu, with a hidden window") << WindowId::Form4;
    }
    // close() sends the widget a close event, as its close box does, and returns false when the
    // window refuses it. The end of the program is then read from both the registry and the
    // toolkit, since each keeps its own answer.
    void closeBoxEndsTheProgram() {
        QFETCH(WindowId, id);
        QtCourse c;
        if (id == WindowId::Form4)
            c.click(Form2::Command2);  // "Continue"
        QVERIFY(!c.window(id)->close());  // the window itself stays; the program ends
        QVERIFY(c.registry.ended());
        QVERIFY(c.toolkit.ended());
        QVERIFY(!c.window(WindowId::Form2)->isVisible());
        QVERIFY(!c.window(id)->isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_shell.moc"
