// The whole road through the course on the real widgets: every step is a mouse click (or typing)
// sent to the control's widget, timed until its handler has returned and every window on screen
// has been painted. A message box counts as the end of one response (the box painted) and the
// start of another (its OK clicked, the handler's rest, the repaint). The first walk in the
// process is cold: windows, pictures, fonts and the first message box are made on the way. Each
// walk starts 200 ms after the welcome window is on screen, as a learner's first click would.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/start.h"
#include "bench/bench_util.h"
#include "bench/course_road.h"
#include "bench/paint_watch.h"
#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"

using namespace tarvolo;

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns at every message box and every raise of a window; those lines say
// nothing here.
void dropOffscreenWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

struct WalkTimes {
    double totalMs = 0;    // every response of every step
    double handlerMs = 0;  // from each click to the return of its handler, repaints left out
    double slowestMs = 0;  // the slowest single response
    std::string slowestStep;
    std::string problem;
    struct Response {
        std::string step;
        double ms;         // click to repaint
        double handlerMs;  // click to the return of the handler; 0 where a message box ended it
    };
    std::vector<Response> responses;  // every response, in order
};

class Walker {
public:
    explicit Walker(QApplication& app) : m_watch(app) {
        // A message box is answered with OK as soon as it is on screen.
        m_watch.onPainted = [this](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                return;
            endResponse(0);
            m_responseStart = bench::nowMs();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        };
    }

    WalkTimes walk() {
        m_times = {};
        Program program;
        qt::QtToolkit& toolkit = program.toolkit;
        WindowRegistry& registry = program.registry;
        startCourse(registry);
        if (!settle(toolkit, registry)) {
            m_times.problem = "the welcome window was never painted";
            return m_times;
        }
        // The learner reads the welcome window before the first click; whatever the program
        // does once it is on screen and idle is not charged to that click.
        QTest::qWait(200);
        for (const bench::RoadStep& step : bench::courseRoad()) {
            if (std::string why = bench::blockedReason(registry, step); !why.empty()) {
                m_times.problem = bench::stepName(step) + ": " + why;
                break;
            }
            QWidget* widget = toolkit.widget(step.control);
            m_step = bench::stepName(step);
            m_responseStart = bench::nowMs();
            if (step.typed.empty())
                QTest::mouseClick(widget, Qt::LeftButton);
            else
                QTest::keyClicks(widget, QString::fromUtf8(step.typed));
            const double handlerMs = bench::nowMs() - m_responseStart;
            m_times.handlerMs += handlerMs;
            if (!settle(toolkit, registry)) {
                m_times.problem = m_step + ": a window on screen was never painted";
                break;
            }
            endResponse(handlerMs);
        }
        if (m_times.problem.empty())
            m_times.problem = bench::roadEndProblem(registry);
        return m_times;
    }

private:
    // Runs the event loop until every course window on screen has been painted since it was
    // shown and a turn of the loop paints nothing more (the updates that a show or a change of
    // the active window posts are painted too).
    bool settle(const qt::QtToolkit& toolkit, const WindowRegistry& registry) {
        const double deadline = bench::nowMs() + 5000;
        for (;;) {
            const int paintsBefore = m_watch.paints();
            QCoreApplication::processEvents();
            bool allPainted = true;
            for (WindowId id : registry.visibleWindows())
                allPainted = allPainted && m_watch.painted(toolkit.window(id));
            if (allPainted && m_watch.paints() == paintsBefore)
                return true;
            if (bench::nowMs() > deadline)
                return false;
        }
    }

    void endResponse(double handlerMs) {
        const double ms = bench::nowMs() - m_responseStart;
        m_times.responses.push_back({m_step, ms, handlerMs});
        m_times.totalMs += ms;
        if (ms > m_times.slowestMs) {
            m_times.slowestMs = ms;
            m_times.slowestStep = m_step;
        }
    }

    bench::PaintWatch m_watch;
    WalkTimes m_times;
    std::string m_step;
    double m_responseStart = 0;
};

}  // namespace

// Arguments: the number of walks (default 6, at least 2), then --steps to list every response of
// the first walk.
int main(int argc, char** argv) {
    const int walks = argc > 1 ? std::max(2, std::atoi(argv[1])) : 6;
    const bool listSteps = argc > 2 && std::strcmp(argv[2], "--steps") == 0;
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(dropOffscreenWarning);
    setUpApplication(app);

    Walker walker(app);
    WalkTimes cold;
    std::vector<double> warmTotals, warmSlowest;
    for (int i = 0; i < walks; ++i) {
        const WalkTimes t = walker.walk();
        if (!t.problem.empty()) {
            std::printf("problem %s\n", t.problem.c_str());
            return 1;
        }
        if (i == 0) {
            cold = t;
        } else {
            warmTotals.push_back(t.totalMs);
            warmSlowest.push_back(t.slowestMs);
        }
        // The walk's windows go with its toolkit; let Qt finish deleting them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("cold_total_ms %.3f\ncold_handler_ms %.3f\ncold_slowest_ms %.3f\ncold_slowest_step %s\n"
                "warm_total_ms %.3f\nwarm_slowest_ms %.3f\n",
                cold.totalMs, cold.handlerMs, cold.slowestMs, cold.slowestStep.c_str(), bench::median(warmTotals),
                bench::median(warmSlowest));
    if (listSteps)
        for (const auto& response : cold.responses)
            std::printf("response_ms %.3f handler %.3f %s\n", response.ms, response.handlerMs, response.step.c_str());
    return 0;
}
