#include "platform/headless/headless_toolkit.h"

#include <algorithm>

namespace tarvolo::testing {

namespace {
std::size_t slot(WindowId id) { return static_cast<std::size_t>(windowIndex(id)); }
}  // namespace

void HeadlessToolkit::createWindow(const WindowRegistry&, WindowId) { ++windowsCreated; }

void HeadlessToolkit::windowCaptionChanged(const WindowRegistry&, WindowId) { ++toolkitUpdates; }

void HeadlessToolkit::controlChanged(const WindowRegistry&, ControlRef, Property) { ++toolkitUpdates; }

void HeadlessToolkit::showWindow(const WindowRegistry& r, WindowId id) {
    std::erase(m_shownOrder, id);
    m_shownOrder.push_back(id);
    if (!m_shownOnce[slot(id)]) {
        // First show: the focus goes where the model says.
        m_shownOnce[slot(id)] = true;
        m_focus[slot(id)] = firstFocus(r, id);
    }
}

void HeadlessToolkit::hideWindow(const WindowRegistry&, WindowId) {}

void HeadlessToolkit::showMessage(const WindowRegistry&, std::string_view text) {
    messages.emplace_back(text);
    if (onMessage)
        onMessage(text);
}

void HeadlessToolkit::endProgram(const WindowRegistry&) { programEnded = true; }

std::optional<WindowId> HeadlessToolkit::activeWindow(const WindowRegistry& r) const {
    for (auto it = m_shownOrder.rbegin(); it != m_shownOrder.rend(); ++it)
        if (const WindowState* w = r.find(*it); w && w->visible)
            return *it;
    return std::nullopt;
}

bool HeadlessToolkit::canTakeFocus(const WindowRegistry& r, ControlRef c) {
    const ControlLayout& layout = r.layoutOf(c);
    const ControlState* s = r.find(c);
    const WindowState* w = r.find(c.window);
    if (!w || !w->visible)
        return false;
    return takesFocus(layout.kind) && s && s->visible && s->enabled;
}

// The next (or previous) control in tab order after `from` that can take the focus, wrapping;
// from nothing, the first (or last).
std::optional<ControlRef> HeadlessToolkit::step(const WindowRegistry& r, WindowId w, std::optional<ControlRef> from,
                                                bool forward) const {
    const WindowLayout& layout = r.layoutOf(w);
    std::vector<const ControlLayout*> order;
    for (std::size_t i : tabOrder(layout))
        if (canTakeFocus(r, layout.controls[i].ref))
            order.push_back(&layout.controls[i]);
    if (order.empty())
        return std::nullopt;
    if (!forward)
        std::ranges::reverse(order);
    if (!from)
        return order.front()->ref;
    const int at = r.layoutOf(*from).tabIndex;
    for (const ControlLayout* c : order)
        if (forward ? c->tabIndex > at : c->tabIndex < at)
            return c->ref;
    return order.front()->ref;
}

std::optional<ControlRef> HeadlessToolkit::focus(const WindowRegistry& r) const {
    const auto w = activeWindow(r);
    if (!w)
        return std::nullopt;
    const auto f = m_focus[slot(*w)];
    if (f && canTakeFocus(r, *f))
        return f;
    // A hidden or disabled focus control hands the focus on, as a toolkit does.
    return step(r, *w, f, true);
}

void HeadlessToolkit::click(WindowRegistry& r, ControlRef c) {
    if (r.messageOpen() || r.ended())
        return;
    if (canTakeFocus(r, c))
        m_focus[slot(c.window)] = c;
    r.learnerClick(c);
}

void HeadlessToolkit::edit(WindowRegistry& r, ControlRef c, std::string_view newText) {
    if (r.messageOpen() || r.ended())
        return;
    if (canTakeFocus(r, c))
        m_focus[slot(c.window)] = c;
    r.learnerEdit(c, newText);
}

void HeadlessToolkit::press(WindowRegistry& r, Key key) {
    if (r.messageOpen() || r.ended())
        return;
    const auto w = activeWindow(r);
    if (!w)
        return;
    const auto f = focus(r);
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
        m_focus[slot(*w)] = step(r, *w, f, key == Key::Tab);
        break;
    case Key::Space:
        if (f && r.layoutOf(*f).kind != ControlKind::TextBox)
            r.learnerClick(*f);
        break;
    case Key::Enter:
        if (f && r.layoutOf(*f).kind == ControlKind::CommandButton)
            r.learnerClick(*f);
        break;
    case Key::Esc:
        break;
    }
}

}  // namespace tarvolo::testing
