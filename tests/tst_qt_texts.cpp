// Every text the course shows stays readable inside its control on the real widgets, with the
// font that stands in for "MS Sans Serif": layout captions and the captions handlers write.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include "app/start.h"
#include "lessons/form12.h"
#include "lessons/form5.h"
#include "lessons/form6.h"
#include "lessons/form7.h"
#include "lessons/form9.h"
#include "platform/qt/qt_toolkit.h"
#include "quiz/form14.h"
#include "shell/course.h"

using namespace tarvolo;

// Measures texts with the font of the widget that shows them and reports those that would be cut
// or run out of the window. Both tests build a toolkit, pass it to a registry of the course's
// windows and attach the two, then hand widget and layout entry to misfit(), which returns a
// reason or nothing. One test walks the captions from the layout; the other first writes captions
// that appear later.
Q_DECLARE_METATYPE(tarvolo::ControlRef)

namespace {

// Why a control's text does not fit, or empty when it does.
QString misfit(QWidget* w, const ControlLayout& layout) {
    if (!w)
        return {};
    const QWidget* window = w->window();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (layout.autoSize) {
            // right() and bottom() of a QRect are the last pixels inside it, so equality with the
            // window's size is already one pixel out. At x 360, a label 240 px wide ends at 599
            // and fits a window of 600; one of 241 px does not.
            if (label->geometry().right() >= window->width() || label->geometry().bottom() >= window->height())
                return QStringLiteral("auto-size label runs out of its window");
            return {};
        }
        // The height of 10000 leaves the text room to wrap at the label's width. The result can be
        // wider than that only when a single word does not fit, as wrapping breaks between words.
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
        if (needed.width() > label->width())
            return QStringLiteral("a word is wider than the label");
        // The last line's descenders may touch the bottom edge; its letters may not be cut.
        const int needs = label->heightForWidth(label->width()) - label->fontMetrics().descent();
        // With a wrapped height of 39 and a descent of 4, 35 px are needed: a label 35 px high
        // passes and one of 34 fails.
        if (needs > label->height())
            return QStringLiteral("needs %1 px of height, has %2").arg(needs).arg(label->height());
        return {};
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // A check box draws its caption without wrapping, so mark, gap and text simply add up: 13
        // + 6 + 80 needs 99 px.
        const int needs = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                          box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                          box->fontMetrics().horizontalAdvance(box->text());
        if (needs > box->width())
            return QStringLiteral("needs %1 px of width, has %2").arg(needs).arg(box->width());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The area inside the button's frame, as the current style sees it; initFrom() has to give
        // the style the button's size and state first.
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The widget's text holds && for an & shown, so the pairs are folded on a copy to measure
        // what is drawn: A && B is measured as A & B.
        const QString text = QString(button->text()).replace(QLatin1String("&&"), QLatin1String("&"));
        const QRect needed = button->fontMetrics().boundingRect(contents, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() > contents.width() || needed.height() > contents.height())
            return QStringLiteral("needs %1x%2 px, has %3x%4")
                .arg(needed.width()).arg(needed.height()).arg(contents.width()).arg(contents.height());
        return {};
    }
    // Widgets of any other kind pass unmeasured.
    return {};
}

}  // namespace

class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void layoutTextsFit() {
        Program program;
        qt::QtToolkit& toolkit = program.toolkit;
        WindowRegistry& registry = program.registry;
        QStringList failures;
        for (int i = 0; i < windowCount; ++i) {
            const auto id = static_cast<WindowId>(i);
            registry.hide(id);  // creates it
            for (const ControlLayout& c : registry.layoutOf(id).controls)
                if (const QString why = misfit(toolkit.widget(c.ref), c); !why.isEmpty())
                    failures << QStringLiteral("%1.%2: %3")
                                    .arg(QString::fromUtf8(windowName(id)), QString::fromUtf8(c.ref.name), why);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void writtenTextsFit_data() {
        QTest::addColumn<ControlRef>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("lesson 1 hint, menu open") << Form5::Label5 << "Now click on the form button to create a form.";
        QTest::newRow("lesson 1 hint, done") << Form5::Label5 << "Congratulations you have finished this lesson";
        QTest::newRow("lesson 2 hint, entry chosen") << Form7::Label8 << "Now click on the 3 dots to select an icon";
        QTest::newRow("lesson 2 hint, done")
            << Form7::Label8 << "Congratulations again. You have learnt how to place icons on your form.";
        QTest::newRow("test program, lesson 1") << Form6::Label1 << "Bravo you have a created a form. Click ok to continue.";
        QTest::newRow("test program, lesson 2") << Form6::Label1 << "You have created an icon. You are doing good.";
        QTest::newRow("test program, lesson 3")
            << Form6::Label1 << "You have created a happy face in your Test Program. 2 lessons left.";
        QTest::newRow("test program, lesson 4") << Form6::Label1 << "Now click on the command button to change forms.";
        QTest::newRow("lesson 4 heading, IF part") << Form9::Label4 << "Command IF";
        QTest::newRow("lesson 4 heading, back") << Form9::Label4 << "Command Button ";
        QTest::newRow("own program, 1 button") << Form12::Label1 << "Your program with an icon and 1 button";
        QTest::newRow("own program, 3 buttons") << Form12::Label1 << "Your program with an icon and 3 buttons";
        QTest::newRow("question 2") << Form14::Label2 << "What is the first thing you have to do when you create a application?";
        QTest::newRow("question 3") << Form14::Label2 << "From where a user can place an icon?";
        QTest::newRow("question 4") << Form14::Label2 << "Which button does a user press to place a picture?";
        QTest::newRow("question 5") << Form14::Label2 << "What can you make with Microsoft Visual Basic 5.0?";
        QTest::newRow("points") << Form14::Label4 << "5/5";
    }
    void writtenTextsFit() {
        QFETCH(ControlRef, control);
        QFETCH(QString, text);
        Program program;
        qt::QtToolkit& toolkit = program.toolkit;
        WindowRegistry& registry = program.registry;
        registry.setCaption(control, text.toStdString());
        const QString why = misfit(toolkit.widget(control), registry.layoutOf(control));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtTexts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_texts.moc"
