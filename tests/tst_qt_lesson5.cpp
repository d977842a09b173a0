#include <QApplication>
#include <QTest>

#include "platform/qt/qt_toolkit.h"

class TestQtLesson5 : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::qt::applyLook(app);
    TestQtLesson5 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_lesson5.moc"
