#include <QTest>

#include "tests/support/course_fixture.h"

class TestLesson4 : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestLesson4)
#include "tst_lesson4.moc"
