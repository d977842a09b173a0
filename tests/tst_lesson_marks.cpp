#include <QTest>

#include "tests/support/course_fixture.h"

class TestLessonMarks : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestLessonMarks)
#include "tst_lesson_marks.moc"
