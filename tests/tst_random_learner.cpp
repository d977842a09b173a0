// Random learners on the headless toolkit, checked against a small independent reference of the
// course (tests/random_learner/reference.h). Each seed gives one replayable sequence of clicks on
// anything visible, keys, edits of the program name and, rarely, a close box. After every action,
// and inside every message box, the course's invariants are checked and the program's windows are
// compared with the reference. A failure prints its seed and the shortest failing sequence found.
//
// The default run plays 2,000 sequences of up to 300 actions. Environment variables change that:
//   TARVOLO_RANDOM_SEQUENCES=200000   how many sequences (a long run)
//   TARVOLO_RANDOM_ACTIONS=300        the length of each sequence
//   TARVOLO_RANDOM_SEED=1             the seed of the first sequence; sequence i uses seed + i,
//                                     so TARVOLO_RANDOM_SEED=N TARVOLO_RANDOM_SEQUENCES=1 replays seed N
//   TARVOLO_RANDOM_KEEP_GOING=1       do not stop at the first fault: report each different one

#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "lessons/form5.h"
#include "shell/form2.h"
#include "tests/random_learner/session.h"

using namespace tarvolo;
using namespace tarvolo::testing::random_learner;

namespace {

long long fromEnvironment(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

std::string listed(const std::vector<Action>& actions) {
    std::string out;
    for (std::size_t i = 0; i < actions.size(); ++i)
        out += "    " + std::to_string(i + 1) + ". " + describe(actions[i]) + "\n";
    return out;
}

std::string percent(long long part, long long whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld (%.1f%%)", part,
                  whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return text;
}

}  // namespace

class TestRandomLearner : public QObject {
    Q_OBJECT

private slots:
    void randomLearnersFollowTheCourse() {
        const long long sequences = fromEnvironment("TARVOLO_RANDOM_SEQUENCES", 2000);
        const int length = static_cast<int>(fromEnvironment("TARVOLO_RANDOM_ACTIONS", 300));
        const auto firstSeed = static_cast<std::uint64_t>(fromEnvironment("TARVOLO_RANDOM_SEED", 1));
        const bool keepGoing = fromEnvironment("TARVOLO_RANDOM_KEEP_GOING", 0) != 0;

        const auto started = std::chrono::steady_clock::now();
        Figures figures;
        std::map<std::string, std::string> faults;  // by signature: the report of its first seed
        std::vector<Action> played;
        for (long long i = 0; i < sequences; ++i) {
            const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
            const auto failure = runSeed(seed, length, figures, played);
            if (!failure || faults.contains(failure->mismatch.signature))
                continue;

            // The same fault on a shorter road: cut after the failing action, then drop what it
            // does not need.
            std::vector<Action> failing(played.begin(),
                                        played.begin() + static_cast<std::ptrdiff_t>(failure->action + 1));
            const std::string signature = failure->mismatch.signature;
            Figures scratch;
            const auto stillFails = [&](const std::vector<Action>& candidate) {
                const auto f = replay(candidate, scratch);
                return f && f->mismatch.signature == signature;
            };
            const std::vector<Action> shortest = shrink(failing, stillFails);
            const auto shortFailure = replay(shortest, scratch);
            const std::string report =
                "seed " + std::to_string(seed) + " fails at action " + std::to_string(failure->action + 1) + " of " +
                std::to_string(played.size()) + ":\n  " + failure->mismatch.detail + "\n  shortest failing sequence (" +
                std::to_string(shortest.size()) + " actions), ending in:\n  " +
                (shortFailure ? shortFailure->mismatch.detail : std::string("(no longer fails)")) + "\n" +
                listed(shortest) + "  replay: TARVOLO_RANDOM_SEED=" + std::to_string(seed) +
                " TARVOLO_RANDOM_SEQUENCES=1\n";
            std::fputs(report.c_str(), stderr);
            faults.emplace(signature, report);
            if (!keepGoing)
                break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        const long long n = figures.sequences;
        std::printf("random learner: %lld sequences, %lld actions, %.1f s\n", n, figures.actions, seconds);
        std::printf(
            "  %lld invariant checks, %lld reference comparisons, %lld message boxes, %lld inputs tried "
            "while a box was open\n",
            figures.invariantChecks, figures.comparisons, figures.messages, figures.probes);
        std::printf("  reached: lesson 5 %s, quiz %s, closing window %s, second quiz pass %s, 5/5 %s\n",
                    percent(figures.lesson5, n).c_str(), percent(figures.quiz, n).c_str(),
                    percent(figures.closing, n).c_str(), percent(figures.secondPass, n).c_str(),
                    percent(figures.fullPoints, n).c_str());
        std::printf("  lessons done: 1 %s, 2 %s, 3 %s, 4 %s, 5 %s\n", percent(figures.lessonDone[0], n).c_str(),
                    percent(figures.lessonDone[1], n).c_str(), percent(figures.lessonDone[2], n).c_str(),
                    percent(figures.lessonDone[3], n).c_str(), percent(figures.lessonDone[4], n).c_str());
        std::printf(
            "  corners: step-by-step %s, lesson 4 state 6 %s, Test Program with two buttons %s, lesson 1's "
            "menu again after its task %s, greyed mark enabled again %s, name over 1,000 bytes %s\n",
            percent(figures.stepByStep, n).c_str(), percent(figures.lesson4State6, n).c_str(),
            percent(figures.mixedTest, n).c_str(), percent(figures.menuAgain, n).c_str(),
            percent(figures.markReopened, n).c_str(), percent(figures.longName, n).c_str());
        std::printf("  ended early: by Quit %s, by a close box %s\n", percent(figures.quit, n).c_str(),
                    percent(figures.closed, n).c_str());
        std::fflush(stdout);

        QVERIFY2(faults.empty(), (std::to_string(faults.size()) + " fault(s); see above").c_str());
        if (n >= 1000) {
            // The walks must go deep enough to mean something.
            QVERIFY2(figures.quiz * 2 >= n, "fewer than half the walks reached the quiz");
            QVERIFY2(figures.secondPass * 20 >= n, "fewer than one walk in twenty took the quiz twice");
            for (long long done : figures.lessonDone)
                QVERIFY2(done * 2 >= n, "a lesson was done in fewer than half the walks");
        }
    }

    // The shrinker keeps a failing core: here, any sequence that opens About and later clicks
    // lesson 1's Insert fails.
    void shrinkingKeepsTheFailingCore() {
        std::vector<Action> actions;
        for (int i = 0; i < 300; ++i)
            actions.push_back(i == 37    ? Action::click(Form2::Command1)
                              : i == 211 ? Action::click(Form5::Label6)
                                         : Action::press(i % 2 ? Key::Tab : Key::Esc));
        const auto clicks = [](ControlRef c) {
            return [c](const Action& x) { return x.kind == Action::Kind::Click && x.control == c; };
        };
        const auto fails = [&](const std::vector<Action>& a) {
            const auto about = std::ranges::find_if(a, clicks(Form2::Command1));
            return std::find_if(about, a.end(), clicks(Form5::Label6)) != a.end();
        };
        const auto shortest = shrink(actions, fails);
        QCOMPARE(shortest.size(), std::size_t(2));
        QCOMPARE(describe(shortest[0]), std::string("click Form2.Command1"));
        QCOMPARE(describe(shortest[1]), std::string("click Form5.Label6"));
    }
};

int main(int argc, char** argv) {
    // A long run outlasts Qt Test's watchdog, which stops a test function after five minutes.
    if (!qEnvironmentVariableIsEmpty("TARVOLO_RANDOM_SEQUENCES") &&
        qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    TestRandomLearner test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_random_learner.moc"
