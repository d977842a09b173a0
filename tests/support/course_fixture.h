#pragma once
// A fresh course on the headless toolkit: one registry, one toolkit, nothing shared between tests.

#include <string>
#include <string_view>

#include "shell/course.h"
#include "platform/headless/headless_toolkit.h"

namespace tarvolo::testing {

struct CourseFixture {
    HeadlessToolkit toolkit;
    WindowRegistry registry{courseLayouts(), toolkit};

    CourseFixture& start() {
        startCourse(registry);
        return *this;
    }
    void click(ControlRef c) { toolkit.click(registry, c); }
    void edit(ControlRef c, std::string_view text) { toolkit.edit(registry, c, text); }
    void press(HeadlessToolkit::Key key) { toolkit.press(registry, key); }

    // State without creating anything; a window not created yet reads as hidden.
    const ControlState& state(ControlRef c) const { return *registry.find(c); }
    bool shown(WindowId id) const {
        const WindowState* w = registry.find(id);
        return w && w->visible;
    }
    bool created(WindowId id) const { return registry.find(id) != nullptr; }
    std::string caption(WindowId id) const { return registry.find(id) ? registry.find(id)->caption : std::string(); }
    // The windows on screen as text ("Form7", "Form5+Form7", "none"), for readable failures.
    std::string onScreen() const {
        std::string names;
        for (WindowId id : registry.visibleWindows())
            names += (names.empty() ? "" : "+") + std::string(windowName(id));
        return names.empty() ? "none" : names;
    }
};

}  // namespace tarvolo::testing
