#pragma once
// One random learner's run: the course on the headless toolkit and the reference side by side.
// Each action is played on both; afterwards (and inside every message box) the invariants of the
// course are checked on the program alone, and the program's windows are compared with the
// reference. Also here: the biased choice of the next action, replay, and the shrinking of a
// failing sequence.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/random_learner/reference.h"
#include "tests/support/course_fixture.h"

namespace tarvolo::testing::random_learner {

// A small deterministic generator (splitmix64), the same on every platform and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t m_state;
};

struct Figures {
    long long sequences = 0;
    long long actions = 0;
    long long invariantChecks = 0;
    long long comparisons = 0;  // single properties compared with the reference
    long long messages = 0;
    long long probes = 0;  // input tried while a message box was open
    // Sequences that got there.
    long long lesson5 = 0, quiz = 0, closing = 0, secondPass = 0, fullPoints = 0, quit = 0, closed = 0;
    std::array<long long, 5> lessonDone{};
    long long stepByStep = 0;     // a lesson carried its step-by-step caption
    long long lesson4State6 = 0;  // the IF part again after the picture
    long long mixedTest = 0;      // the Test Program window with "Command Button " beside an OK
    long long menuAgain = 0;      // lesson 1's menu opened again after its task
    long long markReopened = 0;   // a greyed mark made Unchecked and enabled again
    long long longName = 0;       // a program name of over 1,000 bytes
};

// A difference between the program and what the course must do.
struct Mismatch {
    std::string signature;  // what differs, without values: the same fault gives the same signature
    std::string detail;
};

struct Failure {
    std::size_t action;  // index of the action during which it showed
    Mismatch mismatch;
};

class Session {
public:
    explicit Session(Figures& figures);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Whether the action can be played on what is on screen now.
    bool applicable(const Action& a) const;
    // Plays the action on the program and the reference and checks both; throws Mismatch. An
    // action that does not apply (a replayed click on a control no longer on screen) is passed over.
    void perform(const Action& a);
    bool over() const { return m_course.registry.ended(); }

    const CourseFixture& course() const { return m_course; }
    const Reference& reference() const { return m_reference; }
    void countCoverage() const;

private:
    // What differs and how, built only when a check fails.
    using Why = std::pair<std::string, std::string>;
    [[noreturn]] void fail(const Why& why) const;
    template <typename Describe>
    void invariant(bool ok, Describe&& why) {
        ++m_figures.invariantChecks;
        if (!ok)
            fail(why());
    }
    template <typename Describe>
    void same(bool ok, Describe&& why) {
        ++m_figures.comparisons;
        if (!ok)
            fail(why());
    }
    void checkInvariants();
    void compare(const Reference& expected);
    void onMessage(std::string_view text);
    void probe();

    Figures& m_figures;
    CourseFixture m_course;
    Reference m_reference;
    std::vector<ExpectedMessage> m_expected;
    std::size_t m_nextExpected = 0;
    // Where the checks stand, put into words only when one fails.
    struct When {
        const Action* action = nullptr;  // none: right after start-up
        bool after = false;              // the action has returned
        std::string_view box;            // the message box open, if any
    };
    When m_when;
    FactList m_facts;

    // What the invariants remember.
    std::array<bool, windowCount> m_createdSeen{};
    std::array<bool, 16> m_disabledSeen{};  // controls seen disabled that must stay so
    int m_bestPoints = 0;
    int m_bestQuestion = 0;
    bool m_edited = false;

    // Coverage of this sequence.
    bool m_lesson5 = false, m_quiz = false, m_closing = false, m_secondPass = false, m_fullPoints = false;
    bool m_closedByBox = false;
    std::array<bool, 5> m_lessonDone{};
    bool m_stepByStep = false, m_lesson4State6 = false, m_mixedTest = false, m_menuAgain = false;
    bool m_markReopened = false, m_longName = false;
    std::array<bool, 5> m_markGrayed{};
};

// The next action of a random learner, biased towards what leads on.
Action pick(Rng& rng, const Session& s);

// Plays a whole sequence on a fresh course; the first failure, if any.
std::optional<Failure> replay(const std::vector<Action>& actions, Figures& figures);

// A random sequence of up to `length` actions from `seed`; the actions played come back in `played`.
std::optional<Failure> runSeed(std::uint64_t seed, int length, Figures& figures, std::vector<Action>& played);

// The shortest sequence found that still fails: chunks dropped, then single actions.
std::vector<Action> shrink(std::vector<Action> actions, const std::function<bool(const std::vector<Action>&)>& fails);

}  // namespace tarvolo::testing::random_learner
