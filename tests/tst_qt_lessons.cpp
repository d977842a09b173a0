#include <QApplication>
#include <QTest>

#include "platform/qt/qt_toolkit.h"

class TestQtLessons : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::qt::applyLook(app);
    TestQtLessons test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_lessons.moc"
