// Lessons 1 to 3 on real widgets (offscreen): a click on the place of the Test Program window's
// three stacked OK buttons reaches the one that shows, and the simulated properties list of
// lesson 2 wraps one name or value to a line.

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtMath>
#include <algorithm>

#include "app/start.h"
#include "lessons/form5.h"
#include "lessons/form6.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "platform/qt/widgets.h"
#include "tests/support/qt_course.h"
#include "shell/form2.h"
#include "shell/form4.h"

using namespace tarvolo;
using tarvolo::testing::QtCourse;

Q_DECLARE_METATYPE(tarvolo::ControlRef)

namespace {

// The rows of text drawn in an image: runs of pixel rows that hold a dark pixel.
// How wide the ink of an image is, from its leftmost to its rightmost dark pixel (0: none).
int inkWidth(const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? 0 : right - left + 1;
}

}  // namespace

class TestQtLessons : public QObject {
    Q_OBJECT

private slots:
    // The OK buttons lie one over another, the hidden ones above the shown one in lessons 1 and
    // 2; a learner's click at that place, delivered to the window, completes the shown one's lesson.
    void clickAtTheStackedOkButtons_data() {
        QTest::addColumn<ControlRef>("mark");
        QTest::addColumn<ControlRef>("entry");
        QTest::addColumn<ControlRef>("finish");
        QTest::addColumn<ControlRef>("ok");
        QTest::newRow("lesson 1") << Form4::Check1 << Form5::Label6 << Form5::Label8 << Form6::Command1;
        QTest::newRow("lesson 2") << Form4::Check2 << Form7::Label5 << Form7::Command3 << Form6::Command2;
        QTest::newRow("lesson 3") << Form4::Check3 << Form8::Label7 << Form8::Command3 << Form6::Command3;
    }
    void clickAtTheStackedOkButtons() {
        QFETCH(ControlRef, mark);
        QFETCH(ControlRef, entry);
        QFETCH(ControlRef, finish);
        QFETCH(ControlRef, ok);
        QtCourse c;
        for (WindowId lesson : {Form5::window, Form7::window, Form8::window})
            c.registry.hide(lesson);  // all three lessons exist, unfinished
        c.click(Form2::Command2);
        c.click(mark);
        c.click(entry);
        c.click(finish);
        QWidget* testProgram = c.window(Form6::window);
        QVERIFY(testProgram->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(testProgram));

        const QPoint place(qt::QtToolkit::pixels(3600 + 495 / 2), qt::QtToolkit::pixels(960 + 375 / 2));
        QCOMPARE(testProgram->childAt(place), c.widget(ok));
        QTest::mouseClick(testProgram->windowHandle(), Qt::LeftButton, {}, place);

        QVERIFY(!testProgram->isVisible());
        QVERIFY(c.window(ok == Form6::Command1   ? Form5::window
                         : ok == Form6::Command2 ? Form7::window
                                                 : Form8::window)
                    ->isVisible());
        QCOMPARE(!c.registry.enabled(Form5::Label6), ok == Form6::Command1);
        QCOMPARE(!c.registry.enabled(Form7::Label5), ok == Form6::Command2);
        QCOMPARE(!c.registry.enabled(Form8::Label7), ok == Form6::Command3);
        QVERIFY(!c.widget(entry)->isEnabled());  // the widget reflects it
    }

    // Runs of spaces and the labels' widths put each property name and each value of the simulated
    // list on a line of its own: the lines as the label lays them out, each drawn in its own band,
    // all inside the label.
    void propertiesListWrapsOneEntryALine_data() {
        QTest::addColumn<ControlRef>("label");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("names") << Form7::Label4
                               << QStringList{"Font Transparent", "ForeColor", "Height", "Help ContextID"};
        QTest::newRow("values") << Form7::Label6 << QStringList{"True", "HFF0", "3000", "0"};
    }
    void propertiesListWrapsOneEntryALine() {
        QFETCH(ControlRef, label);
        QFETCH(QStringList, lines);
        QtCourse c;
        c.registry.show(Form7::window);
        auto* widget = dynamic_cast<qt::LabelWidget*>(c.widget(label));
        QVERIFY(widget);
        QVERIFY(widget->wordWrap());
        QCOMPARE(widget->wrappedLines(), lines);
        const QFontMetricsF metrics(widget->font());
        const int pitch = qCeil(metrics.ascent()) + qCeil(metrics.descent());
        QVERIFY(pitch * lines.size() <= widget->height());
        // Drawn as laid out: each line's band holds ink as wide as that line's text, and nothing
        // is drawn below the last.
        const QImage drawn = widget->grab().toImage();
        for (int line = 0; line <= lines.size(); ++line) {
            const int from = line * pitch, to = std::min(drawn.height(), from + pitch);
            const int width = inkWidth(drawn.copy(0, from, drawn.width(), to - from));
            int expected = 0;  // the line's text drawn alone, as the style draws a label's text
            if (line < lines.size()) {
                QImage alone(drawn.width(), to - from, QImage::Format_ARGB32);
                alone.fill(Qt::white);
                QPainter painter(&alone);
                painter.setFont(widget->font());
                widget->style()->drawItemText(&painter, alone.rect(), Qt::AlignLeft | Qt::AlignTop, widget->palette(),
                                              true, lines[line], QPalette::WindowText);
                painter.end();
                expected = inkWidth(alone);
            }
            QVERIFY2(std::abs(width - expected) <= 1,
                     qPrintable(QString("line %1 is drawn %2 px wide, %3 expected").arg(line).arg(width).arg(expected)));
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtLessons test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_lessons.moc"
