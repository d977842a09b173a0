#pragma once
// The window model on real Qt widgets: builds each window from its layout, reflects every write,
// runs the modal message box and feeds the learner's input back to the registry.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "platform/qt/picture_store.h"
#include "shell/toolkit.h"

namespace tarvolo::qt {

class CourseWindow;

// A check box's Value as Qt's check state (Grayed is the third, partial state).
Qt::CheckState checkState(CheckValue v);

class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    ~QtToolkit() override;

    // The registry whose windows this toolkit shows; learner input goes to it.
    void attach(WindowRegistry& registry) { m_registry = &registry; }

    void createWindow(const WindowRegistry& r, WindowId id) override;
    void windowCaptionChanged(const WindowRegistry& r, WindowId id) override;
    void controlChanged(const WindowRegistry& r, ControlRef c, Property p) override;
    void showWindow(const WindowRegistry& r, WindowId id) override;
    void hideWindow(const WindowRegistry& r, WindowId id) override;
    void showMessage(const WindowRegistry& r, std::string_view text) override;
    void endProgram(const WindowRegistry& r) override;

    // For tests and the benchmark: the widgets as built.
    QWidget* window(WindowId id) const;
    QWidget* widget(ControlRef c) const;
    PictureStore& pictures() { return m_pictures; }
    bool ended() const { return m_ended; }

    // Twips to logical pixels at the screen's resolution (15 twips a pixel at 96 dpi).
    static int pixels(int twips);

private:
    struct Window {
        std::unique_ptr<CourseWindow> widget;
        std::vector<QWidget*> controls;  // owned by the window, in layout order
        bool shownOnce = false;
    };
    void build(Window& w, const WindowLayout& layout, const WindowState& state);
    QWidget* makeControl(QWidget* parent, const ControlLayout& c, const ControlState& s);
    void apply(QWidget* widget, const ControlLayout& c, const ControlState& s, Property p);
    void warmUp();
    void sizeBackgrounds(const WindowRegistry& r);

    WindowRegistry* m_registry = nullptr;
    PictureStore m_pictures;
    std::array<Window, windowCount> m_windows;
    std::vector<WindowId> m_shownOrder;
    bool m_ended = false;
    bool m_warmUpPlanned = false;
    bool m_backgroundsSized = false;
};

}  // namespace tarvolo::qt
