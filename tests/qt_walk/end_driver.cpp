// The program's start-up as the entry point does it (QApplication, the look, the Qt toolkit, the
// registry, the welcome window, the event loop), with a learner who walks the course to a given
// step and then ends it: by a window's close box, or by "Quit" on the lesson menu. It returns what
// the event loop returns, so a test that runs it as a child process sees how the program ends.
//
//   tarvolo_end_driver STEP ENDING WINDOW
//     STEP    the last step of the course walk to take ("start" for none beyond start-up)
//     ENDING  close     QWidget::close() on WINDOW, as its close box does
//             wmclose   a close request from the window system for WINDOW
//             x11close  the window manager's close key (Alt+F4 in openbox) on WINDOW, via xdotool
//             quit      back to the lesson menu by the windows' own buttons, then "Quit"
//             box:C     click control C (e.g. Form5.Command1), whose message box is closed by its
//                       close box after the window beneath has been asked to close; the course must
//                       go on, and then WINDOW is closed
//     WINDOW  the window that must be on screen once STEP is done
//
// Prints what happened on standard output; faults go to standard error with exit status 5.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string>

#include "app/start.h"
#include "shell/course.h"
#include "shell/form4.h"
#include "tests/qt_walk/course_walk.h"

using namespace tarvolo;

namespace {

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void complain(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// Waits until the window manager names `w` its active window (the one its close key acts on).
bool windowManagerActivates(const QWidget* w) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
        xprop.waitForFinished(3000);
        const QString answer = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        const auto id = QRegularExpression(QStringLiteral("#\\s*0x([0-9a-fA-F]+)")).match(answer);
        if (id.hasMatch() && id.captured(1).toULongLong(nullptr, 16) == quint64(w->winId()))
            return true;
        QTest::qWait(20);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    walk::quietOffscreenNotes();

    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        complain("usage: tarvolo_end_driver STEP ENDING WINDOW");
        return 2;
    }
    const std::string stepName = args[1].toStdString();
    const QString ending = args[2];
    const auto target = findWindow(args[3].toStdString());
    if (!target) {
        complain("no window named " + args[3].toStdString());
        return 2;
    }

    const auto program = startProgram(app);
    qt::QtToolkit& toolkit = program->toolkit;
    WindowRegistry& registry = program->registry;
    walk::Learner learner(toolkit, registry);

    bool faulty = false;
    auto fault = [&](const std::string& what) {
        complain(what);
        faulty = true;
        QCoreApplication::exit(5);
    };

    QTimer::singleShot(0, [&] {
        // The walk's first step is the start-up, done above as the entry point does it.
        const auto& course = walk::wholeCourse();
        const std::vector<walk::Step> road(course.begin() + 1, course.end());
        learner.begin("start");
        learner.check();
        if (stepName != "start" && !walk::run(learner, road, stepName))
            return fault("no step named " + stepName);
        if (learner.onScreen() != target)
            return fault("after " + stepName + " the window on screen is not " + args[3].toStdString() + "\n" +
                         learner.report());
        say("on screen before the end: " + args[3].toStdString());

        if (ending.startsWith(QLatin1String("box:"))) {
            const auto control = findControl(courseLayouts(), ending.mid(4).toStdString());
            if (!control)
                return fault("no control named " + ending.mid(4).toStdString());
            // While the box is open, the window beneath is asked to close both ways: nothing happens.
            learner.whileBoxOpen = [&](QMessageBox& box) {
                QWidget* beneath = toolkit.window(*target);
                beneath->windowHandle()->close();
                beneath->close();
                learner.expect(!registry.ended(), "closing the window beneath an open box ends nothing");
                learner.expect(box.isVisible(), "the box stays open when the window beneath is closed");
            };
            learner.answerNextWith(walk::Answer::CloseBox);
            learner.begin("a box closed by its close box");
            learner.click(*control);
            learner.check();
            learner.whileBoxOpen = nullptr;
            if (learner.boxes().empty())
                return fault("clicking " + ending.mid(4).toStdString() + " opened no box");
            if (registry.ended())
                return fault("the program ended when a box was closed");
            if (!learner.failures().empty())
                return fault(learner.report());
            say("box answered by its close box: " + learner.boxes().back().text + "; the program went on");
        }
        if (!learner.failures().empty())
            return fault(learner.report());

        // The end must stop the event loop at once; if it does not, say so and stop it. The clock
        // starts when the end is asked for, not while the walk or the window manager is waited for.
        const auto watchTheEnd = [&] {
            QTimer::singleShot(5000, [&] {
                complain("the event loop was still running 5 s after the end");
                QCoreApplication::exit(3);
            });
        };
        if (ending == QLatin1String("quit")) {
            learner.begin("back to the menu");
            walk::backToMenu(learner);
            learner.begin("Quit");
            watchTheEnd();
            learner.click(Form4::Command2);
        } else if (ending == QLatin1String("x11close")) {
            // The window manager's close key on the active window; the end comes through the X server.
            QWidget* w = toolkit.window(learner.onScreen().value_or(*target));
            learner.begin("Alt+F4 on " + w->objectName().toStdString());
            if (!QTest::qWaitForWindowActive(w, 3000) || !windowManagerActivates(w))
                return fault(w->objectName().toStdString() + " never became the active window");
            QProcess::execute(QStringLiteral("xdotool"), {"key", "--clearmodifiers", "alt+F4"});
            watchTheEnd();
            return;
        } else if (ending == QLatin1String("wmclose")) {
            QWidget* w = toolkit.window(learner.onScreen().value_or(*target));
            learner.begin("close request for " + w->objectName().toStdString());
            watchTheEnd();
            w->windowHandle()->close();
        } else {
            QWidget* w = toolkit.window(learner.onScreen().value_or(*target));
            learner.begin("close box of " + w->objectName().toStdString());
            watchTheEnd();
            w->close();
        }
        if (!registry.ended())
            return fault("the program did not end");
        learner.check();
        if (!learner.failures().empty())
            return fault(learner.report());
    });

    const int status = QApplication::exec();

    if (!registry.ended())
        complain("the event loop stopped but the program had not ended");
    std::string left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            left += " " + (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                     : w->objectName().toStdString());
    if (!left.empty()) {
        complain("still on screen after the end:" + left);
        return 5;
    }
    say("ended with every window gone, event loop status " + std::to_string(status));
    return faulty || !registry.ended() ? 5 : status;
}
