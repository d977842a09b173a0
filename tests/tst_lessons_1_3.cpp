#include <QTest>

#include "tests/support/course_fixture.h"

class TestLessons13 : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestLessons13)
#include "tst_lessons_1_3.moc"
