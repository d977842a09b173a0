/*
 * Plays one learner action after another on the real course and on the Reference, and throws a
 * Mismatch at the first difference between them. Session::perform moves the reference first, since
 * that step gives the messages the program must then open; the program's own step calls back into
 * onMessage for each box, so the checks run both in the middle of an action and after it.
 * checkInvariants tests rules read from the program alone, while compare sets the program against
 * the reference. pick draws the next action from a seeded generator, runSeed plays and records a
 * whole sequence, replay repeats a recorded one, and shrink cuts a failing one down.
 */
#include "tests/random_learner/session.h"

#include <algorithm>

#include "lessons/form10.h"
#include "lessons/form12.h"
#include "lessons/form5.h"
#include "lessons/form7.h"
#include "lessons/form8.h"
#include "lessons/form9.h"
#include "quiz/form14.h"
#include "shell/form4.h"

namespace tarvolo::testing::random_learner {

namespace {

std::string nameOf(ControlRef c) {
    return std::string(windowName(c.window)) + "." + std::string(c.name);
}

// A text for a report; a long one is cut at a character boundary, with its length.
std::string quoted(std::string_view s) {
    if (s.size() <= 80)
        return "\"" + std::string(s) + "\"";
    // The cut starts at byte 40 and moves forward over UTF-8 continuation bytes (10xxxxxx). If a
    // three-byte character starts at byte 39, end goes from 40 to 42 and the character is kept
    // whole.
    std::size_t end = 40;
    while ((static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        ++end;
    return "\"" + std::string(s.substr(0, end)) + "...\" (" + std::to_string(s.size()) + " bytes)";
}

std::string show(bool b) {
    return b ? "true" : "false";
}
std::string show(CheckValue v) {
    return v == CheckValue::Checked ? "Checked" : v == CheckValue::Grayed ? "Grayed" : "Unchecked";
}
std::string show(std::optional<Rgb> c) {
    if (!c)
        return "none";
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string s;
    // High half of the byte first, then the low half: red 255, green 128, blue 0 gives FF8000.
    for (std::uint8_t b : {c->r, c->g, c->b}) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}
std::string show(std::optional<ControlRef> c) {
    return c ? nameOf(*c) : "nothing";
}

constexpr ControlRef marks[] = {Form4::Check1, Form4::Check2, Form4::Check3, Form4::Check4, Form4::Check5};

// Controls that a handler disables and nothing enables again.
constexpr ControlRef neverEnabledAgain[] = {Form5::Label6,    Form5::Label8,    Form7::Label5,    Form7::Command3,
                                            Form8::Label7,    Form8::Command3,  Form9::Command4,  Form9::Command6,
                                            Form10::Command1, Form10::Command2, Form10::Command3, Form10::Command4,
                                            Form10::Command5};

// The order matters: the checks take box i as belonging to question i / 3 + 1, so Check1 to Check3
// are question 1 and Check4 to Check6 are question 2.
constexpr ControlRef answerBoxes[] = {Form14::Check1,  Form14::Check2,  Form14::Check3,  Form14::Check4,
                                      Form14::Check5,  Form14::Check6,  Form14::Check7,  Form14::Check8,
                                      Form14::Check9,  Form14::Check10, Form14::Check11, Form14::Check12,
                                      Form14::Check13, Form14::Check14, Form14::Check15};
// The position in this table is the score itself, so a text found here turns into a number by
// subtracting the start.
constexpr std::string_view pointsText[] = {"0/5", "1/5", "2/5", "3/5", "4/5", "5/5"};

// ---- names the learner types ----

void appendUtf8(std::string& s, char32_t cp) {
    // The leading bits go into the first byte and six bits into each byte after it. U+05D0 takes
    // the two-byte branch: 0xC0 | 0x17 is 0xD7 and 0x80 | 0x10 is 0x90. The value is not checked,
    // so a caller must pass a valid code point that is no surrogate; the ranges in randomCharacter
    // keep to that.
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A character from a mixed pool: ASCII, the access-key marker, right-to-left scripts and marks,
// combining marks, CJK, emoji and a zero-width joiner.
char32_t randomCharacter(Rng& rng) {
    switch (rng.below(10)) {
    case 0:
    // The highest offset is 0x5E, so the range ends at 0x7E and leaves out the control character
    // 0x7F.
    case 1: return static_cast<char32_t>(0x20 + rng.below(0x5F));  // printable ASCII
    case 2: return U'&';
    case 3: return static_cast<char32_t>(0x05D0 + rng.below(27));    // Hebrew
    case 4: return static_cast<char32_t>(0x0627 + rng.below(36));    // Arabic
    case 5: return rng.chance(0.5) ? U'\u200F' : U'\u202E';          // right-to-left mark, override
    case 6: return static_cast<char32_t>(0x0300 + rng.below(0x70));  // combining marks
    case 7: return static_cast<char32_t>(0x4E00 + rng.below(0x5000));
    case 8: return static_cast<char32_t>(0x1F600 + rng.below(0x50));  // emoji
    default: return rng.chance(0.5) ? U'\u200D' : U'\u00A0';
    }
}

// Steps back over the continuation bytes at the end, then one more byte to the lead byte. For "a"
// followed by D7 90, i goes from 3 to 2 and the result is 1. An empty string gives 0, which keeps
// the caller's erase within range.
std::size_t lastCharacterStart(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80)
        --i;
    return i > 0 ? i - 1 : 0;
}

// A single draw chooses the kind of edit: 40% append one to three characters, 20% drop the last,
// 7% drop one anywhere, 6% empty the field, 5% leave one space, 3% a very long text, 8% an
// access-key marker text, and the remaining 11% a fresh text. The result can equal the current
// name, for instance when the last character is dropped from an empty one, which is why perform
// compares the captions before it counts an edit.
std::string nextName(Rng& rng, const std::string& current) {
    const double u = rng.unit();
    std::string s = current;
    if (u < 0.40) {
        for (std::size_t n = 1 + rng.below(3); n > 0; --n)
            appendUtf8(s, randomCharacter(rng));
    } else if (u < 0.60) {
        s.erase(lastCharacterStart(s));
    } else if (u < 0.67) {
        // Delete one character somewhere in the middle.
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < s.size(); ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
                starts.push_back(i);
        if (!starts.empty()) {
            const std::size_t k = rng.below(starts.size());
            // The character runs up to the next start, or to the end of the string for the last
            // one, so all its bytes go together and the text stays valid UTF-8.
            const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : s.size();
            s.erase(starts[k], end - starts[k]);
        }
    } else if (u < 0.73) {
        s.clear();
    } else if (u < 0.78) {
        s = " ";
    } else if (u < 0.81) {
        // About 10,000 characters: words of six of one character.
        std::string word;
        // Drawn once, so the whole text repeats one character: 1429 words of seven characters, the
        // space included, make 10,003 characters. The size in bytes is larger for characters
        // outside ASCII.
        const char32_t c = randomCharacter(rng);
        for (int i = 0; i < 6; ++i)
            appendUtf8(word, c);
        word += ' ';
        s.clear();
        for (int i = 0; i < 1429; ++i)
            s += word;
    } else if (u < 0.89) {
        static constexpr std::string_view markers[] = {"&", "&&", "A&B", "&&&", "Q&&A", "QuiZ&", "&QuiZ"};
        s = std::string(markers[rng.below(std::size(markers))]);
    } else {
        s.clear();
        // Zero to twelve characters, so a fresh name can also be empty.
        for (std::size_t n = rng.below(13); n > 0; --n)
            appendUtf8(s, randomCharacter(rng));
    }
    return s;
}

// ---- the bias ----

bool isBack(ControlRef c) {
    return c == Form5::Command2 || c == Form7::Command1 || c == Form8::Command1 || c == Form9::Command1;
}
bool isNext(ControlRef c) {
    return c == Form5::Command1 || c == Form7::Command2 || c == Form8::Command2 || c == Form9::Command2 ||
           c == Form10::Command6;
}

// How much a control is worth clicking for a learner who wants to get on.
double leadWeight(const WindowRegistry& r, const ControlLayout& layout) {
    // The tests run from the top and the first that fits decides, so a Next button that is
    // disabled weighs 0.3 and not 6. The control must exist in the registry, because the result of
    // find is used unchecked; pick asks only about controls it has already found visible.
    const ControlRef c = layout.ref;
    const ControlState& s = *r.find(c);
    if (c == Form4::Command2)
        return 0.02;  // "Quit" ends the walk
    // Low but not zero: clicks that lead nowhere still have to be tried, as a disabled control
    // that reacts would otherwise go unnoticed.
    if (!s.enabled || !layout.onClick)
        return 0.3;
    if (isBack(c))
        return 1.5;
    if (isNext(c))
        return 6;
    if (c == Form4::Command1)
        return 2;
    if (c == Form4::Check5)
        return 5;
    if (c.window == WindowId::Form12)
        return s.caption == "QuiZ" ? 8 : 1;
    if (c.window == WindowId::Form13)
        return c.index == 1 ? 8 : 1.5;  // "Yes" over "No"
    if (c.window == WindowId::Form2)
        return c.index == 0 ? 6 : 1;  // "Continue" over "About"
    return 5;
}

}  // namespace

// The state advances first and the result is mixed from the new state. Everything is unsigned
// 64-bit arithmetic, which wraps by definition, so a given state yields the same numbers on every
// platform and a seed can be run again.
std::uint64_t Rng::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The callback goes in before start, so that a box opened during start-up reaches onMessage too.
// It captures this, so the session must stay at its address while the toolkit can call it. The
// start-up state is checked at once, which means that the constructor itself can throw a Mismatch.
Session::Session(Figures& figures) : m_figures(figures) {
    m_course.toolkit.onMessage = [this](std::string_view text) { onMessage(text); };
    m_course.start();
    checkInvariants();
    compare(m_reference);
}

// Says whether the learner could do this now. It matters most in shrink, where dropping an earlier
// action can leave a later one aimed at a window that is not active or does not exist; perform
// then skips it.
bool Session::applicable(const Action& a) const {
    const WindowRegistry& r = m_course.registry;
    if (r.ended())
        return false;
    const auto active = m_course.toolkit.activeWindow(r);
    switch (a.kind) {
    case Action::Kind::Click: {
        const ControlState* s = r.find(a.control);
        // Visible is enough. A disabled control passes, so that clicks on it are tried as well.
        return active == a.control.window && s && s->visible;
    }
    case Action::Kind::Edit: return active == a.control.window;
    case Action::Kind::Key: return active.has_value();
    // The window only has to exist; it need not be the one on screen, since pick sometimes closes
    // a hidden one.
    case Action::Kind::Close: return r.find(a.window) != nullptr;
    }
    return false;
}

void Session::perform(const Action& a) {
    if (!applicable(a))
        return;
    ++m_figures.actions;
    // Keeps a pointer to the caller's action for fail to describe. The false stands for "during";
    // it turns true once the program's step has returned.
    m_when = {&a, false, {}};
    // Must come before the program's step: onMessage runs inside that step and takes its expected
    // texts from this list.
    m_expected = m_reference.apply(a);
    m_nextExpected = 0;

    // Copied before the action, which may change the caption. The control may not exist yet, and
    // then an empty string stands in.
    const std::string textBefore =
        m_course.registry.find(Form10::Text1) ? m_course.registry.find(Form10::Text1)->caption : std::string();
    switch (a.kind) {
    case Action::Kind::Click: m_course.click(a.control); break;
    case Action::Kind::Key: m_course.press(a.key); break;
    case Action::Kind::Edit: m_course.edit(a.control, a.text); break;
    case Action::Kind::Close:
        m_closedByBox = true;
        m_course.registry.learnerClose(a.window);
        break;
    }
    // Only a real change of the text counts, and the flag stays set for the rest of the session.
    // From then on checkInvariants requires two other captions to equal the name.
    if (a.kind == Action::Kind::Edit && m_course.registry.find(Form10::Text1) &&
        m_course.registry.find(Form10::Text1)->caption != textBefore)
        m_edited = true;

    m_when.after = true;
    // Catches a box that never opened; onMessage catches one too many, so together they hold the
    // count exact. The inner size test keeps the index in range if the text is built when the
    // counts agree.
    invariant(m_nextExpected == m_expected.size(), [&] {
        return Why{"message missing", m_nextExpected < m_expected.size()
                                          ? "expected the message " + quoted(m_expected[m_nextExpected].text)
                                          : std::string()};
    });
    checkInvariants();
    compare(m_reference);

    // Coverage of this sequence, from the reference (which now agrees with the program).
    const Reference& ref = m_reference;
    const auto screen = ref.onScreen();
    m_lesson5 = m_lesson5 || screen == WindowId::Form10;
    // True when the quiz is on screen after the closing window was seen at an earlier action.
    m_secondPass = m_secondPass || (m_closing && screen == WindowId::Form14);
    m_quiz = m_quiz || screen == WindowId::Form14;
    m_closing = m_closing || screen == WindowId::Form15;
    m_fullPoints = m_fullPoints || (ref.created(WindowId::Form14) && ref.quizPoints() == 5);
    for (int n = 1; n <= 3; ++n)
        m_lessonDone[static_cast<std::size_t>(n - 1)] |= ref.lessonTask(n) == Task::Done;
    m_lessonDone[3] |= ref.lesson4State() >= 4;
    m_lessonDone[4] |= ref.lesson5Step() >= 2;
    for (int n = 1; n <= 5; ++n) {
        const Mark mark = ref.mark(n);
        m_stepByStep = m_stepByStep || ref.lessonCaption(n).ends_with("Step-by-Step Mode");
        // Looks at the Grayed flag left by earlier actions and only then updates it: a mark that
        // was once Grayed and is enabled now has been opened again.
        m_markReopened = m_markReopened || (m_markGrayed[static_cast<std::size_t>(n - 1)] && mark.enabled);
        m_markGrayed[static_cast<std::size_t>(n - 1)] |= mark.value == CheckValue::Grayed;
    }
    m_lesson4State6 = m_lesson4State6 || ref.lesson4State() == 6;
    const auto& test = ref.testButtons();
    // The fourth test button together with at least one of the first three.
    m_mixedTest = m_mixedTest || (screen == WindowId::Form6 && test[3] && (test[0] || test[1] || test[2]));
    m_menuAgain = m_menuAgain || (ref.lessonTask(1) == Task::Chosen && ref.formItemClicked());
    m_longName = m_longName || ref.name().size() > 1000;
}

// Each flag adds 0 or 1, so these figures count sequences and not actions. Only runSeed calls
// this, after a sequence without a mismatch, so failed and replayed sequences add nothing here.
void Session::countCoverage() const {
    Figures& f = m_figures;
    f.lesson5 += m_lesson5;
    f.quiz += m_quiz;
    f.closing += m_closing;
    f.secondPass += m_secondPass;
    f.fullPoints += m_fullPoints;
    // An ended session counts as closed if a Close action was performed in it, otherwise as quit;
    // one that merely reached its length counts as neither.
    if (over()) {
        f.closed += m_closedByBox;
        f.quit += !m_closedByBox;
    }
    for (std::size_t i = 0; i < 5; ++i)
        f.lessonDone[i] += m_lessonDone[i];
    f.stepByStep += m_stepByStep;
    f.lesson4State6 += m_lesson4State6;
    f.mixedTest += m_mixedTest;
    f.menuAgain += m_menuAgain;
    f.markReopened += m_markReopened;
    f.longName += m_longName;
}

// Throws with the short label apart from the full report, which puts the moment in front: "after
// start-up", "during" or "after" an action, and the text of the box if one is open. The detail
// follows only when there is one.
void Session::fail(const Why& why) const {
    std::string when =
        !m_when.action ? "after start-up" : (m_when.after ? "after " : "during ") + describe(*m_when.action);
    if (!m_when.box.empty())
        when += ", while " + quoted(m_when.box) + " is open (and input was tried on the windows)";
    throw Mismatch{why.first, when + ": " + why.first + (why.second.empty() ? "" : ": " + why.second)};
}

// What holds by the course whatever the learner did; read from the program alone.
void Session::checkInvariants() {
    const WindowRegistry& r = m_course.registry;
    if (r.ended())
        return;

    const auto onScreen = r.visibleWindows();
    invariant(onScreen.size() == 1, [&] { return Why{"not exactly one window on screen", m_course.onScreen()}; });

    // A mark whose window has not been created yet is skipped.
    for (ControlRef mark : marks)
        if (const ControlState* s = r.find(mark))
            invariant(!(s->value == CheckValue::Grayed && s->enabled), [&] {
                return Why{nameOf(mark) + " Grayed and enabled", ""};
            });

    for (std::size_t i = 0; i < std::size(neverEnabledAgain); ++i) {
        const ControlState* s = r.find(neverEnabledAgain[i]);
        if (!s)
            continue;
        invariant(!(m_disabledSeen[i] && s->enabled), [&] {
            return Why{nameOf(neverEnabledAgain[i]) + " enabled again", ""};
        });
        // Updated after the check, so the check sees what earlier calls saw. The flag never goes
        // back to false: a control disabled once must be found disabled at every later check.
        m_disabledSeen[i] = m_disabledSeen[i] || !s->enabled;
    }

    if (const ControlState* points = r.find(Form14::Label4)) {
        const auto* text = std::ranges::find(pointsText, points->caption);
        // Must hold before the subtraction below: a text that is not in the table would give 6,
        // which is past its last entry.
        invariant(text != std::end(pointsText), [&] {
            return Why{"Form14.Label4 not a score", quoted(points->caption)};
        });
        const int value = static_cast<int>(text - std::begin(pointsText));
        // Staying equal is allowed; only a fall, say from 3/5 to 2/5, is a mismatch.
        invariant(value >= m_bestPoints, [&] {
            return Why{"Form14.Label4 went down",
                       std::string(pointsText[m_bestPoints]) + " before, " + quoted(points->caption) + " now"};
        });
        m_bestPoints = value;

        // Finds the lowest visible box and counts the visible ones. With boxes 3, 4 and 5 showing,
        // first is 3 and shown is 3, which makes question 2. With none showing, the count fails
        // before first, still -1, is used for a question number.
        int first = -1, shown = 0;
        for (int i = 0; i < 15; ++i)
            if (r.find(answerBoxes[i])->visible) {
                first = first < 0 ? i : first;
                ++shown;
            }
        invariant(shown == 3 && first % 3 == 0, [&] {
            return Why{"Form14 shows no single question",
                       std::to_string(shown) + " boxes from box " + std::to_string(first + 1)};
        });
        const int question = first / 3 + 1;
        invariant(question >= m_bestQuestion, [&] {
            return Why{"Form14 went back a question",
                       "question " + std::to_string(m_bestQuestion) + " before, " + std::to_string(question) + " now"};
        });
        m_bestQuestion = question;
    }

    int existing = 0;
    for (int i = 0; i < windowCount; ++i) {
        const bool exists = r.find(static_cast<WindowId>(i)) != nullptr;
        // Windows may be hidden but must stay registered: one seen at an earlier check has to be
        // there at each later one.
        invariant(exists || !m_createdSeen[static_cast<std::size_t>(i)], [&] {
            return Why{"a window left the registry", std::string(windowName(static_cast<WindowId>(i)))};
        });
        m_createdSeen[static_cast<std::size_t>(i)] = exists;
        existing += exists;
    }
    // At most, not exactly: a window may be in the registry before the toolkit has created it.
    invariant(m_course.toolkit.windowsCreated <= existing, [&] {
        return Why{"more windows created than exist", std::to_string(m_course.toolkit.windowsCreated) + " created, " +
                                                          std::to_string(existing) + " exist"};
    });

    // The text box can be read without a null check here: m_edited is set only while the control
    // exists, and the loop above has just made sure that no window left the registry. Before the
    // first change of the name the captions are free to differ.
    if (m_edited) {
        const std::string& text = r.find(Form10::Text1)->caption;
        invariant(r.find(WindowId::Form12) && r.find(WindowId::Form12)->caption == text, [&] {
            return Why{"Form12's title differs from Form10.Text1", ""};
        });
        invariant(r.find(Form10::Command6)->caption == text, [&] {
            return Why{"Form10.Command6's caption differs from Form10.Text1", ""};
        });
    }
}

// The program's windows against what the reference says they must show.
void Session::compare(const Reference& expected) {
    const WindowRegistry& r = m_course.registry;
    // Compared first, because after the end there are no windows left to compare and both sides
    // only have to agree that it is over.
    same(r.ended() == expected.ended(), [&] { return Why{"program ended", "expected " + show(expected.ended())}; });
    if (r.ended())
        return;
    same(m_course.toolkit.windowsCreated == expected.windowsCreated(), [&] {
        return Why{"windows created", "expected " + std::to_string(expected.windowsCreated()) + ", program " +
                                          std::to_string(m_course.toolkit.windowsCreated)};
    });
    for (int i = 0; i < windowCount; ++i) {
        const auto w = static_cast<WindowId>(i);
        const WindowState* state = r.find(w);
        same((state != nullptr) == expected.created(w), [&] {
            return Why{std::string(windowName(w)) + " created", "expected " + show(expected.created(w))};
        });
        if (!state)
            continue;
        // When the reference has no window on screen, the empty optional equals no window, so
        // every window must then be hidden.
        same(state->visible == (expected.onScreen() == w), [&] {
            return Why{std::string(windowName(w)) + " on screen",
                       "expected " + show(expected.onScreen() == w) + " (on screen: " + m_course.onScreen() + ")"};
        });
        same(state->caption == expected.windowCaption(w), [&] {
            return Why{std::string(windowName(w)) + " caption",
                       "expected " + quoted(expected.windowCaption(w)) + ", program " + quoted(state->caption)};
        });
        // The list only ever appends and holds 64 facts, so the last window's facts have to go
        // before the next ones are added.
        m_facts.clear();
        expected.facts(w, m_facts);
        for (const Fact& f : m_facts) {
            const ControlState& s = state->controls.at(f.control.index);
            switch (f.kind) {
            case Fact::Kind::Visible:
                same(s.visible == f.flag, [&] {
                    return Why{nameOf(f.control) + " Visible", "expected " + show(f.flag)};
                });
                break;
            case Fact::Kind::Enabled:
                same(s.enabled == f.flag, [&] {
                    return Why{nameOf(f.control) + " Enabled", "expected " + show(f.flag)};
                });
                break;
            case Fact::Kind::Caption:
                same(s.caption == f.text, [&] {
                    return Why{nameOf(f.control) + " Caption",
                               "expected " + quoted(f.text) + ", program " + quoted(s.caption)};
                });
                break;
            case Fact::Kind::ForeColor:
                same(s.foreColor == f.colour, [&] {
                    return Why{nameOf(f.control) + " ForeColor",
                               "expected " + show(std::optional<Rgb>(f.colour)) + ", program " + show(s.foreColor)};
                });
                break;
            case Fact::Kind::Value:
                same(s.value == f.value, [&] {
                    return Why{nameOf(f.control) + " Value",
                               "expected " + show(f.value) + ", program " + show(s.value)};
                });
                break;
            }
        }
    }
    const auto focus = m_course.toolkit.focus(r);
    // Both sides are optional, so having no focus must agree as well.
    same(focus == expected.focus(), [&] {
        return Why{"focus", "expected " + show(expected.focus()) + ", program " + show(focus)};
    });
}

// Called from inside the program's step, while perform still waits for it. The state is therefore
// compared with the snapshot that belongs to this message, not with m_reference, which has already
// moved on to the end of the action.
void Session::onMessage(std::string_view text) {
    ++m_figures.messages;
    invariant(m_nextExpected < m_expected.size(), [&] { return Why{"unexpected message", quoted(text)}; });
    // Counted as soon as it is taken, so a second box in the same action is held against the next
    // entry. The reference stays valid because the list is not replaced until the next perform.
    const ExpectedMessage& e = m_expected[m_nextExpected++];
    invariant(text == e.text, [&] {
        return Why{"message text", "expected " + quoted(e.text) + ", program " + quoted(text)};
    });
    invariant(m_course.registry.messageOpen(), [&] { return Why{"message box not modal", ""}; });
    // Saved so that reports made after the box no longer mention it. If a check throws in between,
    // nothing is restored, but the report has been built by then.
    const When outside = m_when;
    m_when.box = text;
    checkInvariants();
    // Before the comparison, so that the comparison also shows whether any of the tried input got
    // through.
    probe();
    compare(*e.during);
    m_when = outside;
}

// While a box is open, no click, edit, key or close box reaches the course.
void Session::probe() {
    // Checks nothing itself; input that took effect shows up in the compare that follows in
    // onMessage, or as an unexpected message.
    WindowRegistry& r = m_course.registry;
    const auto active = m_course.toolkit.activeWindow(r);
    if (!active)
        return;
    for (const ControlLayout& c : r.layoutOf(*active).controls) {
        if (!r.find(c.ref)->visible)
            continue;
        ++m_figures.probes;
        r.learnerClick(c.ref);
    }
    r.learnerEdit(Form10::Text1, "typed while a box is open");
    m_course.press(Key::Space);
    m_course.press(Key::Tab);
    r.learnerClose(*active);
}

// The choice depends only on the generator and the program's present state, so a seed gives the
// same actions again as long as the program behaves the same. The cases are tried in turn: a rare
// close, a key in 8% of the rest, an edit where the name box is visible, and otherwise a click.
Action pick(Rng& rng, const Session& s) {
    const WindowRegistry& r = s.course().registry;
    const WindowId active = s.course().toolkit.activeWindow(r).value_or(WindowId::Form2);

    if (rng.chance(1.0 / 2500)) {
        // The close box, mostly of the window on screen, sometimes of a hidden one.
        std::vector<WindowId> existing;
        for (int i = 0; i < windowCount; ++i)
            if (r.find(static_cast<WindowId>(i)))
                existing.push_back(static_cast<WindowId>(i));
        return Action::close(rng.chance(0.7) ? active : existing[rng.below(existing.size())]);
    }
    if (rng.chance(0.08)) {
        // The repeats set the odds: Tab comes up three times in ten, Shift+Tab, Space and Enter
        // twice each, Esc once.
        static constexpr Key keys[] = {Key::Tab,   Key::Tab,   Key::Tab,   Key::ShiftTab, Key::ShiftTab,
                                       Key::Space, Key::Space, Key::Enter, Key::Enter,    Key::Esc};
        return Action::press(keys[rng.below(std::size(keys))]);
    }
    if (active == WindowId::Form10 && r.find(Form10::Text1)->visible && rng.chance(0.35))
        return Action::edit(Form10::Text1, nextName(rng, r.find(Form10::Text1)->caption));

    // A click on a visible control: now and then anything at all, else weighted towards what leads on.
    const bool anything = rng.chance(0.15);
    const auto controls = r.layoutOf(active).controls;
    // Indexed like controls, so a window may have at most 64 of them. A hidden control keeps
    // weight 0 and cannot be picked.
    std::array<double, 64> weight{};
    double total = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!r.find(controls[i].ref)->visible)
            continue;
        weight[i] = anything ? (controls[i].ref == Form4::Command2 ? 0.05 : 1.0) : leadWeight(r, controls[i]);
        total += weight[i];
    }
    // A point on the line of all weights laid end to end. With weights 6, 0 and 1.5 a draw of 0.9
    // gives 6.75: it is past the first, which leaves 0.75, the hidden second is passed over, and
    // 0.75 falls within the third.
    double at = rng.unit() * total;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (weight[i] > 0 && at < weight[i])
            return Action::click(controls[i].ref);
        at -= weight[i];
    }
    return Action::press(Key::Esc);  // nothing visible to click: cannot happen on a course window
}

// Plays the list on a fresh session and gives the index of the action that failed. The counter
// lives outside the try block so that the handler can still read it; a failure at start-up gives
// 0. The session still adds its actions, messages and probes to the figures.
std::optional<Failure> replay(const std::vector<Action>& actions, Figures& figures) {
    std::size_t i = 0;
    try {
        Session s(figures);
        for (; i < actions.size() && !s.over(); ++i)
            s.perform(actions[i]);
    } catch (const Mismatch& m) {
        return Failure{i, m};
    }
    return std::nullopt;
}

std::optional<Failure> runSeed(std::uint64_t seed, int length, Figures& figures, std::vector<Action>& played) {
    Rng rng(seed);
    played.clear();
    ++figures.sequences;
    try {
        Session s(figures);
        while (static_cast<int>(played.size()) < length && !s.over()) {
            // Recorded before it is performed, so on a mismatch the failing action is the last one
            // in played and the list can go straight to replay.
            played.push_back(pick(rng, s));
            s.perform(played.back());
        }
        s.countCoverage();
    } catch (const Mismatch& m) {
        // The list is empty only when the session failed at start-up.
        return Failure{played.empty() ? 0 : played.size() - 1, m};
    }
    return std::nullopt;
}

// Removes ever smaller runs of actions for as long as the rest still fails. The list passed in is
// expected to fail, as it is not tested itself. If fails always gives the same answer for the same
// list, no single action can be taken out of the result, since the last round tried each one.
std::vector<Action> shrink(std::vector<Action> actions, const std::function<bool(const std::vector<Action>&)>& fails) {
    for (;;) {
        const std::size_t before = actions.size();
        // For ten actions the runs are 5, 2 and 1 long. The lower bound of 1 matters for an empty
        // list: a chunk of 0 would never reach the exit at 1.
        for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1);; chunk /= 2) {
            for (std::size_t i = 0; i < actions.size();) {
                std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(i));
                // The last run may be shorter: seven actions in runs of 3 leave one of 1.
                const std::size_t end = std::min(actions.size(), i + chunk);
                candidate.insert(candidate.end(), actions.begin() + static_cast<std::ptrdiff_t>(end), actions.end());
                // After a successful cut i stays where it is, because the actions behind the gap
                // have moved up to it. Only a run that is needed is stepped over.
                if (fails(candidate))
                    actions = std::move(candidate);
                else
                    i += chunk;
            }
            if (chunk == 1)
                break;
        }
        // Another round only while the last one dropped something.
        if (actions.size() == before)
            return actions;
    }
}

}  // namespace tarvolo::testing::random_learner
