// The whole course walked on real widgets, with the learner's checks after every step. On the xcb
// platform (a real X server with a window manager) the X11 checks come on as well: where each window
// stands, which window the window manager made active, the focus, the modal box and the pointer.

#include <QApplication>
#include <QTest>
#include <map>

#include "app/start.h"
#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"
#include "tests/qt_walk/course_walk.h"
#include "tests/qt_walk/x11_checks.h"

using namespace tarvolo;

class TestQtWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { walk::quietOffscreenNotes(); }

    void wholeCourse() {
        Program program;
        qt::QtToolkit& toolkit = program.toolkit;
        WindowRegistry& registry = program.registry;
        walk::Learner learner(toolkit, registry);
        std::optional<walk::X11Checks> x11;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            x11.emplace(learner);

        QVERIFY(walk::run(learner, walk::wholeCourse()));
        QVERIFY2(learner.failures().empty(), learner.report().c_str());

        std::map<std::string_view, int> answers;
        for (const walk::BoxSeen& box : learner.boxes())
            ++answers[walk::answerName(box.how)];
        QString byHow;
        for (const auto& [how, count] : answers)
            byHow += QStringLiteral(" %1 by %2;").arg(count).arg(QLatin1String(how.data(), how.size()));
        qInfo("walk on %s: %d steps, %d clicks, %d keys, %d windows seen, %d boxes:%s",
              qPrintable(QGuiApplication::platformName()), learner.steps(), learner.clicks(), learner.keys(),
              int(learner.windowsSeen().size()), int(learner.boxes().size()), qPrintable(byHow));
        if (x11)
            qInfo("%s", x11->summary().c_str());
        QCOMPARE(int(learner.windowsSeen().size()), windowCount);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtWalk test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_walk.moc"
