#include <QTest>

#include "tests/support/course_fixture.h"

class TestQuiz : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
