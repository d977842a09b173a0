// Ending the program: "Quit" and the close box of every one of the fourteen windows, each reached
// by a learner's road through the course (some with many windows hidden behind), end the process
// with status 0 at once, with no window left and nothing on standard error (so no sanitizer report
// either). The close box of a message box answers it as OK does, and the window beneath an open box
// does not close. Each row runs the program's start-up in a child process (tarvolo_end_driver).

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#ifndef END_DRIVER
#error "END_DRIVER names the driver program"
#endif

class TestEndProgram : public QObject {
    Q_OBJECT

private slots:
    void endsAtOnce_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("window");
        auto row = [](const char* name, const char* step, const char* ending, const char* window) {
            QTest::newRow(name) << QString::fromLatin1(step) << QString::fromLatin1(ending)
                                << QString::fromLatin1(window);
        };
        // Each window's close box where the course puts it on screen.
        row("welcome", "start", "close", "Form2");
        row("About", "About", "close", "Form3");
        row("welcome again, About hidden", "About OK by Space", "wmclose", "Form2");
        row("lesson menu", "Continue by Enter", "close", "Form4");
        row("lesson 1", "mark 1", "wmclose", "Form5");
        row("Test Program, lesson 1", "Form", "close", "Form6");
        row("lesson 2", "Icon", "close", "Form7");
        row("Test Program, lesson 2", "Icon ...", "wmclose", "Form6");
        row("lesson 3", "Picture", "close", "Form8");
        row("lesson 4", "IF too early", "close", "Form9");
        row("Test Program, lesson 4", "Test", "close", "Form6");
        row("New Form", "Command Button", "close", "Form11");
        row("lesson 4, IF part", "Using IF", "wmclose", "Form9");
        row("lesson 5, step 1", "lesson 4 Next", "close", "Form10");
        row("lesson 5, name typed", "type the name", "wmclose", "Form10");
        row("own program", "Bye by Tab and Space", "close", "Form12");
        row("quiz prompt", "QuiZ", "close", "Form13");
        row("quiz, question 3", "question 2 wrong", "close", "Form14");
        row("closing window", "question 5 right", "wmclose", "Form15");
        row("menu after the quiz, twelve windows hidden", "closing OK", "close", "Form4");
        // "Quit" after each lesson, back on the menu by the lessons' own buttons.
        row("Quit after lesson 1", "lesson 1 OK", "quit", "Form5");
        row("Quit after lesson 2", "lesson 2 OK", "quit", "Form7");
        row("Quit after lesson 3", "lesson 3 OK", "quit", "Form8");
        row("Quit after lesson 4", "Using IF", "quit", "Form9");
        row("Quit after lesson 5", "final button", "quit", "Form12");
        row("Quit after the quiz", "closing OK", "quit", "Form4");
        // A box closed by its close box goes on as after OK; the window beneath it did not close.
        row("box of lesson 1's Next", "mark 1", "box:Form5.Command1", "Form5");
        row("box of a quiz answer", "Yes by Enter", "box:Form14.Check1", "Form14");
        row("box of Hi", "final button", "box:Form12.Command1", "Form12");
    }
    void endsAtOnce() {
        QFETCH(QString, step);
        QFETCH(QString, ending);
        QFETCH(QString, window);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(END_DRIVER), {step, ending, window});
        QVERIFY2(program.waitForStarted(), "the driver did not start");
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the program was still running 20 s after it was told to end");
        }
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QStringList err = QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n'));
        // Qt's note that it made a runtime directory up is the only line allowed there.
        err.removeIf([](const QString& line) {
            return line.isEmpty() || line.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
        });
        QVERIFY2(err.isEmpty(), qPrintable(QStringLiteral("standard error:\n") + err.join(QLatin1Char('\n')) +
                                           QStringLiteral("\nstandard output:\n") + out));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(out.contains(QStringLiteral("on screen before the end: ") + window), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("ended with every window gone, event loop status 0")), qPrintable(out));
        if (ending.startsWith(QLatin1String("box:")))
            QVERIFY2(out.contains(QLatin1String("the program went on")), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestEndProgram)
#include "tst_end_program.moc"
