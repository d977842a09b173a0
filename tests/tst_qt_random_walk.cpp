// Seeded random learners on the real widgets (offscreen): mouse clicks at points inside the window's
// controls and on its empty area, Tab, Shift+Tab, Space, Enter, Esc, typing into the focused field,
// message boxes answered by OK, Enter, Esc or the close box, and clicks and keys on the window
// beneath an open box. Qt's own hit-testing, focus and modality route every input.
//
// Beside each Qt run the same course runs on the headless toolkit, fed with what each input
// reached on the widgets (the control under the point, the focused control for a key). After every
// action the two models must be equal, the boxes the same, the widgets must show their model, and
// the course's rules must hold: one window on screen, no mark Grayed and enabled, the points never
// going down, no done control enabled again, Form12's title equal to the final button's caption
// and the typed name. A failure prints the seed and the last actions; TARVOLO_SEED replays a run
// (TARVOLO_SEQUENCES runs that many from it).

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <random>

#include "app/start.h"
#include "platform/qt/qt_toolkit.h"
#include "shell/course.h"
#include "shell/form4.h"
#include "lessons/form10.h"
#include "quiz/form14.h"
#include "tests/qt_walk/learner.h"
#include "platform/headless/headless_toolkit.h"

using namespace tarvolo;

namespace {

struct Figures {
    int sequences = 0, actions = 0, clicks = 0, keys = 0, typed = 0, boxes = 0, probes = 0, quits = 0,
        closes = 0, reachedQuiz = 0, reachedClosing = 0, fullPoints = 0;
    std::set<WindowId> windows;
    std::map<std::string_view, int> answers;
};

class RandomLearner {
public:
    RandomLearner(std::uint32_t seed, Figures& figures)
        : m_rng(seed), m_figures(figures), m_learner(m_toolkit, m_registry) {
        m_learner.answerPolicy = [this](std::string_view) {
            static constexpr walk::Answer ways[] = {walk::Answer::OkButton, walk::Answer::Enter, walk::Answer::Esc,
                                                    walk::Answer::CloseBox};
            return ways[pick(4)];
        };
        m_learner.whileBoxOpen = [this](QMessageBox& box) { probe(box); };
    }

    // Runs one sequence; returns the first failure with the actions that led to it, or nothing.
    std::optional<std::string> run(int actions) {
        startCourse(m_registry);
        startCourse(m_shadow);
        if (auto f = settle("start"))
            return f;
        for (int i = 0; i < actions && !m_registry.ended(); ++i) {
            const std::string what = act();
            ++m_figures.actions;
            remember(what);
            if (auto f = settle(what))
                return f;
        }
        if (m_registry.ended())
            ++(m_closed ? m_figures.closes : m_figures.quits);
        m_figures.windows.insert(m_learner.windowsSeen().begin(), m_learner.windowsSeen().end());
        for (const walk::BoxSeen& box : m_learner.boxes())
            ++m_figures.answers[walk::answerName(box.how)];
        m_figures.boxes += int(m_learner.boxes().size());
        if (m_learner.windowsSeen().contains(WindowId::Form14))
            ++m_figures.reachedQuiz;
        if (m_learner.windowsSeen().contains(WindowId::Form15))
            ++m_figures.reachedClosing;
        if (const ControlState* points = m_registry.find(Form14::Label4); points && points->caption == "5/5")
            ++m_figures.fullPoints;
        return std::nullopt;
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }

    void remember(std::string what) {
        m_log.push_back(std::move(what));
        if (m_log.size() > 25)
            m_log.pop_front();
    }

    // After an action: the learner's checks, then the headless course must match the widgets' one.
    std::optional<std::string> settle(const std::string& what) {
        m_learner.begin(what);
        m_learner.check();
        std::string problem;
        if (!m_learner.failures().empty())
            problem = m_learner.report();
        else if (auto diff = walk::compareModels(m_registry, m_shadow))
            problem = "the widgets' course and the headless one differ " + *diff + "\n";
        else if (texts() != m_shadowKit.messages)
            problem = "the message boxes differ from the headless course's: " + join(texts()) + "against " +
                      join(m_shadowKit.messages) + "\n";
        else if (m_registry.ended() != m_shadow.ended())
            problem = "only one of the two courses has ended\n";
        if (problem.empty())
            return std::nullopt;
        std::string log;
        for (const std::string& line : m_log)
            log += "  " + line + "\n";
        return problem + "last actions:\n" + log;
    }

    static std::string join(const std::vector<std::string>& texts) {
        std::string out;
        for (const std::string& t : texts)
            out += "\"" + t + "\" ";
        return out.empty() ? "none " : out;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const walk::BoxSeen& box : m_learner.boxes())
            t.push_back(box.text);
        return t;
    }

    std::string act() {
        const auto id = m_learner.onScreen();
        if (!id)
            return "no window on screen";
        const auto focus = m_learner.focusControl();
        const bool typing = focus && *focus == Form10::Text1;
        const double r = std::uniform_real_distribution<double>(0, 1)(m_rng);
        if (r < 0.001)
            return closeWindow(*id);
        if (typing && r < 0.45)
            return typeSomething(*focus);
        if (r < 0.65)
            return clickControl(*id);
        if (r < 0.75)
            return clickAnywhere(*id);
        return pressKey(focus);
    }

    std::string clickControl(WindowId id) {
        QWidget* top = m_learner.window(id);
        std::vector<std::pair<ControlRef, int>> choices;
        int total = 0;
        for (const ControlLayout& c : m_registry.layoutOf(id).controls) {
            if (!m_learner.widget(c.ref)->isVisibleTo(top))
                continue;
            // Lean towards what does something, and seldom Quit, so runs get far into the course.
            int weight = c.onClick && m_registry.find(c.ref)->enabled ? 8 : 1;
            if (c.ref == Form4::Command2)
                weight = 1;
            choices.emplace_back(c.ref, weight);
            total += weight;
        }
        if (choices.empty())
            return clickAnywhere(id);
        int at = int(pick(std::size_t(total)));
        ControlRef chosen = choices.front().first;
        for (const auto& [ref, weight] : choices) {
            if (at < weight) {
                chosen = ref;
                break;
            }
            at -= weight;
        }
        // A point of the part of it that lies inside the window (a line may run beyond the edge).
        QWidget* w = m_learner.widget(chosen);
        const QRect part = QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersected(top->rect());
        if (part.isEmpty())
            return clickAnywhere(id);
        return clickPoint(id, part.topLeft() + QPoint(int(pick(std::size_t(part.width()))),
                                                      int(pick(std::size_t(part.height())))));
    }

    std::string clickAnywhere(WindowId id) {
        QWidget* top = m_learner.window(id);
        return clickPoint(id, QPoint(int(pick(std::size_t(top->width()))), int(pick(std::size_t(top->height())))));
    }

    std::string clickPoint(WindowId id, QPoint at) {
        const auto target = m_learner.hit(id, at);
        ++m_figures.clicks;
        m_learner.clickAt(id, at);
        if (target)
            m_shadowKit.click(m_shadow, *target);
        return "click " + std::string(windowName(id)) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
               (target ? " on " + std::string(target->name) : std::string(" on nothing"));
    }

    std::string pressKey(std::optional<ControlRef> focus) {
        static constexpr std::pair<int, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}};
        static constexpr const char* names[] = {"Tab", "Shift+Tab", "Space", "Enter", "Esc"};
        const std::size_t k = pick(5);
        ++m_figures.keys;
        const std::string before = focus ? std::string(windowName(focus->window)) + "." + std::string(focus->name)
                                         : std::string("nothing");
        m_learner.key(keys[k].first, keys[k].second);
        mirrorKey(focus, keys[k].first);
        return std::string(names[k]) + " with the focus on " + before;
    }

    std::string typeSomething(ControlRef field) {
        static constexpr int editKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home, Qt::Key_End};
        static const QString letters = QStringLiteral("aZ &[*]9");
        ++m_figures.typed;
        if (chance(0.3)) {
            const int key = editKeys[pick(5)];
            m_learner.key(key);
            mirrorKey(field, key);
            return "edit key " + std::to_string(key) + " in the name field";
        }
        const QChar ch = letters[qsizetype(pick(std::size_t(letters.size())))];
        m_learner.type(QString(ch));
        mirrorKey(field, 0);
        return std::string("type '") + ch.toLatin1() + "' in the name field";
    }

    // What a key reached, for the headless course: a press of the focused button or box, or the
    // field's new text.
    void mirrorKey(std::optional<ControlRef> focus, int key) {
        if (!focus)
            return;
        const ControlKind kind = m_registry.layoutOf(*focus).kind;
        if (kind == ControlKind::TextBox) {
            auto* field = qobject_cast<QLineEdit*>(m_learner.widget(*focus));
            m_shadowKit.edit(m_shadow, *focus, field->text().toStdString());
        } else if (key == Qt::Key_Space && (kind == ControlKind::CommandButton || kind == ControlKind::CheckBox)) {
            m_shadowKit.click(m_shadow, *focus);
        } else if (key == Qt::Key_Return && kind == ControlKind::CommandButton) {
            m_shadowKit.click(m_shadow, *focus);
        }
    }

    std::string closeWindow(WindowId id) {
        m_closed = true;
        m_learner.window(id)->windowHandle()->close();
        m_shadow.learnerClose(id);
        return "close box of " + std::string(windowName(id));
    }

    // While a box is open: now and then a click or key on the window beneath, which must change
    // nothing and leave the box open.
    void probe(QMessageBox& box) {
        if (!chance(0.3))
            return;
        const auto id = m_learner.onScreen();
        if (!id)
            return;
        ++m_figures.probes;
        const std::string before = walk::describeModel(m_registry);
        QWidget* top = m_learner.window(*id);
        if (chance(0.5))
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(int(pick(std::size_t(top->width()))), int(pick(std::size_t(top->height())))));
        else
            QTest::keyClick(top->windowHandle(), chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
        m_learner.expect(walk::describeModel(m_registry) == before, "input beneath an open box changed nothing");
        m_learner.expect(box.isVisible(), "the box stays open under input to the window beneath");
    }

    std::mt19937 m_rng;
    Figures& m_figures;
    Program m_program;
    qt::QtToolkit& m_toolkit = m_program.toolkit;
    WindowRegistry& m_registry = m_program.registry;
    walk::Learner m_learner;
    testing::HeadlessToolkit m_shadowKit;
    WindowRegistry m_shadow{courseLayouts(), m_shadowKit};
    std::deque<std::string> m_log;
    bool m_closed = false;
};

std::uint32_t baseSeed() {
    if (const char* s = std::getenv("TARVOLO_SEED"))
        return std::uint32_t(std::strtoul(s, nullptr, 10));
    return 20261221u;
}

}  // namespace

class TestQtRandomWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { walk::quietOffscreenNotes(); }

    void randomLearners() {
        const std::uint32_t base = baseSeed();
        const char* count = std::getenv("TARVOLO_SEQUENCES");
        const int sequences = count ? std::atoi(count) : std::getenv("TARVOLO_SEED") ? 1 : 300;
        constexpr int actions = 100;
        Figures figures;
        for (int i = 0; i < sequences; ++i) {
            const std::uint32_t seed = base + std::uint32_t(i);
            RandomLearner learner(seed, figures);
            ++figures.sequences;
            auto failure = learner.run(actions);
            // A course that ended has told the event loop to stop, and so would every box's loop
            // of the next course: a short run of the main loop takes that back.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            if (failure) {
                const std::string message = "seed " + std::to_string(seed) + " (replay with TARVOLO_SEED=" +
                                            std::to_string(seed) + "):\n" + *failure;
                QFAIL(message.c_str());
            }
        }
        QString byHow;
        for (const auto& [how, count] : figures.answers)
            byHow += QStringLiteral(" %1 by %2;").arg(count).arg(QLatin1String(how.data(), how.size()));
        qInfo("%d sequences, %d actions (%d clicks, %d keys, %d typed), %d boxes:%s %d probes beneath a box; "
              "%d windows seen; %d reached the quiz, %d the closing window, %d full points; ended by Quit %d, "
              "by a close box %d",
              figures.sequences, figures.actions, figures.clicks, figures.keys, figures.typed, figures.boxes,
              qPrintable(byHow), figures.probes, int(figures.windows.size()), figures.reachedQuiz,
              figures.reachedClosing, figures.fullPoints, figures.quits, figures.closes);
        if (sequences >= 100)
            QCOMPARE(int(figures.windows.size()), windowCount);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtRandomWalk test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_random_walk.moc"
