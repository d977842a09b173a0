#pragma once
// A toolkit with no display, for tests and the benchmark. It records what the model shows, lets
// a test answer each message box (and look at the windows while it is open), and plays the
// learner: clicks by control, the keys Tab, Shift+Tab, Space, Enter and Esc, and edits of a field.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/toolkit.h"

namespace tarvolo::testing {

class HeadlessToolkit final : public Toolkit {
public:
    // Called while a message box is open, with its text; when it returns the box is closed by OK.
    std::function<void(std::string_view text)> onMessage;

    std::vector<std::string> messages;  // every box shown, in order
    int windowsCreated = 0;
    int toolkitUpdates = 0;  // property changes reflected
    bool programEnded = false;

    void createWindow(const WindowRegistry& r, WindowId id) override;
    void windowCaptionChanged(const WindowRegistry& r, WindowId id) override;
    void controlChanged(const WindowRegistry& r, ControlRef c, Property p) override;
    void showWindow(const WindowRegistry& r, WindowId id) override;
    void hideWindow(const WindowRegistry& r, WindowId id) override;
    void showMessage(const WindowRegistry& r, std::string_view text) override;
    void endProgram(const WindowRegistry& r) override;

    // The window that takes the keys: the one shown last among those visible.
    std::optional<WindowId> activeWindow(const WindowRegistry& r) const;
    std::optional<ControlRef> focus(const WindowRegistry& r) const;

    // The learner's input. A click on a control that can take the focus gives it the focus.
    void click(WindowRegistry& r, ControlRef c);
    void edit(WindowRegistry& r, ControlRef c, std::string_view newText);
    enum class Key { Tab, ShiftTab, Space, Enter, Esc };
    void press(WindowRegistry& r, Key key);

    static bool canTakeFocus(const WindowRegistry& r, ControlRef c);

private:
    std::optional<ControlRef> step(const WindowRegistry& r, WindowId w, std::optional<ControlRef> from,
                                   bool forward) const;

    std::vector<WindowId> m_shownOrder;
    std::array<bool, windowCount> m_shownOnce{};
    std::array<std::optional<ControlRef>, windowCount> m_focus{};
};

}  // namespace tarvolo::testing
