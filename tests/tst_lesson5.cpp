#include <QTest>

#include "tests/support/course_fixture.h"

class TestLesson5 : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestLesson5)
#include "tst_lesson5.moc"
