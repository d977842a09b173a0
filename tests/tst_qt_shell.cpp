// The Qt layer on the offscreen platform: what only real widgets can show.

#include <QApplication>
#include <QTest>

#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"
#include "shell/form2.h"

using namespace tarvolo;

class TestQtShell : public QObject {
    Q_OBJECT

private slots:
    void welcomeWindowGeometry() {
        qt::QtToolkit toolkit;
        WindowRegistry registry(courseLayouts(), toolkit);
        toolkit.attach(registry);
        startCourse(registry);
        QWidget* w = toolkit.window(WindowId::Form2);
        QVERIFY(w);
        QCOMPARE(w->geometry(), QRect(268, 249, 500, 222));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qt::applyLook(app);
    TestQtShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_shell.moc"
