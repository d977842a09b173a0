#include "shell/window_model.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "shell/toolkit.h"

namespace tarvolo {

std::string_view windowName(WindowId id) {
    // Indexed by the enum value, so the names must keep the order of WindowId.
    static constexpr std::array<std::string_view, windowCount> names{
        "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8",
        "Form9", "Form10", "Form11", "Form12", "Form13", "Form14", "Form15"};
    return names[static_cast<std::size_t>(windowIndex(id))];
}

std::optional<WindowId> findWindow(std::string_view name) {
    for (int i = 0; i < windowCount; ++i)
        if (windowName(static_cast<WindowId>(i)) == name)
            return static_cast<WindowId>(i);
    return std::nullopt;
}

std::optional<ControlRef> findControl(const LayoutCatalogue& catalogue, std::string_view qualifiedName) {
    const auto dot = qualifiedName.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    // For "Form5.Label8" the dot is at 5, so the window part is "Form5" and the control part
    // starts at 6.
    const auto window = findWindow(qualifiedName.substr(0, dot));
    if (!window)
        return std::nullopt;
    // Searches the fixed layouts, so a lookup by name creates no window.
    for (const ControlLayout& c : catalogue.layout(*window).controls)
        if (c.ref.name == qualifiedName.substr(dot + 1))
            return c.ref;
    return std::nullopt;
}

void noRowFor(ControlRef self) {
    throw std::logic_error("no row for " + std::string(windowName(self.window)) + "." + std::string(self.name));
}

std::vector<std::size_t> tabOrder(const WindowLayout& layout) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < layout.controls.size(); ++i)
        if (takesFocus(layout.controls[i].kind))
            order.push_back(i);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return layout.controls[i].tabIndex; });
    return order;
}

std::optional<ControlRef> firstFocus(const WindowRegistry& registry, WindowId id) {
    const WindowState* w = registry.find(id);
    if (!w)
        return std::nullopt;
    // The lowest TabIndex among the controls that can take the focus now; on a tie, the earlier row,
    // as in tabOrder.
    const ControlLayout* first = nullptr;
    for (const ControlLayout& c : registry.layoutOf(id).controls)
        if (const ControlState& s = w->controls[c.ref.index];
            takesFocus(c.kind) && s.visible && s.enabled && (!first || c.tabIndex < first->tabIndex))
            first = &c;
    if (!first)
        return std::nullopt;
    return first->ref;
}

// One empty slot per window. The vector is not resized afterwards, so references from use()
// survive the creation of other windows.
WindowRegistry::WindowRegistry(const LayoutCatalogue& catalogue, Toolkit& toolkit)
    : m_catalogue(catalogue), m_toolkit(toolkit), m_windows(windowCount) {}

WindowState& WindowRegistry::use(WindowId id) {
    auto& slot = m_windows[static_cast<std::size_t>(windowIndex(id))];
    if (slot)
        return *slot;

    // First use: build the window hidden from its layout, then run its Load.
    const WindowLayout& layout = m_catalogue.layout(id);
    // The slot is filled before the toolkit and Load run, so their own calls for this window find
    // it instead of creating it again.
    WindowState& w = slot.emplace();
    w.layout = &layout;
    w.caption = std::string(layout.caption);
    w.controls.reserve(layout.controls.size());
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const ControlLayout& c = layout.controls[i];
        // Each window's table is checked whole when it compiles (rowsInPlace); a catalogue of
        // other tables still cannot put a row out of place.
        if (c.ref.window != id || c.ref.index != i)
            throw std::logic_error("layout row out of place: " + std::string(windowName(id)) + "." +
                                   std::string(c.ref.name));
        w.controls.push_back({std::string(c.caption), c.visible, c.enabled, c.foreColor, c.value});
    }
    // The toolkit builds the window before Load runs, so that changes made by Load reach a window
    // it already knows.
    m_toolkit.createWindow(*this, id);
    if (layout.onLoad)
        layout.onLoad(*this);
    return w;
}

ControlState& WindowRegistry::use(ControlRef c) { return use(c.window).controls.at(c.index); }

void WindowRegistry::changed(ControlRef c, Property p) { m_toolkit.controlChanged(*this, c, p); }

void WindowRegistry::show(WindowId id) {
    WindowState& w = use(id);
    // A window already visible is not announced to the toolkit a second time.
    if (w.visible)
        return;
    w.visible = true;
    m_toolkit.showWindow(*this, id);
}

void WindowRegistry::hide(WindowId id) {
    // Hiding a window not yet used still creates it and runs its Load.
    WindowState& w = use(id);
    if (!w.visible)
        return;
    w.visible = false;
    m_toolkit.hideWindow(*this, id);
}

void WindowRegistry::setCaption(WindowId id, std::string_view caption) {
    WindowState& w = use(id);
    if (w.caption == caption)
        return;
    w.caption = std::string(caption);
    m_toolkit.windowCaptionChanged(*this, id);
}

std::string WindowRegistry::caption(WindowId id) { return use(id).caption; }

std::string WindowRegistry::caption(ControlRef c) { return use(c).caption; }

// The one way a handler writes a control's property: an unchanged value is a no-op, a changed one
// reaches the toolkit once. Tells whether it changed.
template <typename T, typename V>
bool WindowRegistry::write(ControlRef c, T ControlState::*field, const V& value, Property p) {
    ControlState& s = use(c);
    if (s.*field == value)
        return false;
    s.*field = T(value);
    changed(c, p);
    return true;
}

void WindowRegistry::setCaption(ControlRef c, std::string_view caption) {
    write(c, &ControlState::caption, caption, Property::Caption);
}

std::string WindowRegistry::text(ControlRef c) { return use(c).caption; }

bool WindowRegistry::visible(ControlRef c) { return use(c).visible; }

void WindowRegistry::setVisible(ControlRef c, bool visible) { write(c, &ControlState::visible, visible, Property::Visible); }

bool WindowRegistry::enabled(ControlRef c) { return use(c).enabled; }

void WindowRegistry::setEnabled(ControlRef c, bool enabled) { write(c, &ControlState::enabled, enabled, Property::Enabled); }

void WindowRegistry::setForeColor(ControlRef c, Rgb colour) {
    // Wrapped to match the optional field: a control with no colour set differs even from Black,
    // so that first write counts as a change.
    write(c, &ControlState::foreColor, std::optional<Rgb>(colour), Property::ForeColor);
}

void WindowRegistry::setValue(ControlRef c, CheckValue value) {
    // A changed Value raises the box's Click at once, enabled or not, visible or not.
    if (write(c, &ControlState::value, value, Property::Value))
        if (Handler h = layoutOf(c).onClick)
            h(*this, c);
}

void WindowRegistry::showMessage(std::string_view text) {
    // Blocks learner input while the box is open; both ways out undo it, or input would stay
    // blocked.
    ++m_messagesOpen;
    try {
        m_toolkit.showMessage(*this, text);
    } catch (...) {
        --m_messagesOpen;
        throw;
    }
    --m_messagesOpen;
}

void WindowRegistry::endProgram() {
    if (!m_ended) {
        // The toolkit is told once, but each call throws, so the caller's handler never continues.
        m_ended = true;
        m_toolkit.endProgram(*this);
    }
    throw ProgramEnded{};
}

template <typename F>
void WindowRegistry::learnerInput(F&& f) {
    // Nothing takes input once the program has ended, or while a message box is open.
    if (m_ended || m_messagesOpen > 0)
        return;
    try {
        // Only ProgramEnded is caught below; other exceptions pass on to the toolkit's caller.
        f();
    } catch (const ProgramEnded&) {
        // endProgram() unwound the handler; the toolkit has been told to stop.
    }
}

bool WindowRegistry::takesInput(ControlRef c) const {
    // Uses find(), so input for a window not yet created is refused without creating it.
    const WindowState* w = find(c.window);
    const ControlState* s = find(c);
    return w && w->visible && s && s->visible && s->enabled;
}

void WindowRegistry::learnerClick(ControlRef c) {
    learnerInput([&] {
        if (!takesInput(c))
            return;
        const ControlLayout& layout = layoutOf(c);
        if (layout.kind == ControlKind::CheckBox) {
            // The toolkit's own change of Value comes first; it is no program write, so it
            // raises nothing by itself.
            ControlState& box = use(c);
            // Grayed also becomes Checked. The field is set directly because setValue() would run
            // the Click here, and it would run again below.
            box.value = box.value == CheckValue::Checked ? CheckValue::Unchecked : CheckValue::Checked;
            changed(c, Property::Value);
        }
        // A TextBox's onClick holds its Change handler, which a mere click must not run.
        if (layout.kind == ControlKind::Image || layout.kind == ControlKind::Line ||
            layout.kind == ControlKind::TextBox)
            return;
        if (layout.onClick)
            layout.onClick(*this, c);
    });
}

void WindowRegistry::learnerEdit(ControlRef c, std::string_view newText) {
    learnerInput([&] {
        if (!takesInput(c))
            return;
        const ControlLayout& layout = layoutOf(c);
        if (layout.kind != ControlKind::TextBox || layout.locked || find(c)->caption == newText)
            return;
        // The field already shows the new text, so it is not echoed back to the toolkit.
        use(c).caption = std::string(newText);
        if (layout.onClick)
            layout.onClick(*this, c);
    });
}

void WindowRegistry::learnerClose(WindowId id) {
    learnerInput([&] {
        // Closing any window that has been created, not just the last one, ends the program.
        if (find(id))
            endProgram();
    });
}

const WindowState* WindowRegistry::find(WindowId id) const {
    const auto& slot = m_windows[static_cast<std::size_t>(windowIndex(id))];
    return slot ? &*slot : nullptr;
}

const ControlState* WindowRegistry::find(ControlRef c) const {
    const WindowState* w = find(c.window);
    return w && c.index < w->controls.size() ? &w->controls[c.index] : nullptr;
}

const ControlLayout& WindowRegistry::layoutOf(ControlRef c) const {
    // The index is unchecked here; setValue() and the learner calls have already confirmed that
    // the control exists.
    return m_catalogue.layout(c.window).controls[c.index];
}

std::vector<WindowId> WindowRegistry::visibleWindows() const {
    std::vector<WindowId> result;
    // The result is in WindowId order, not the order in which windows were shown.
    for (int i = 0; i < windowCount; ++i)
        if (const WindowState* w = find(static_cast<WindowId>(i)); w && w->visible)
            result.push_back(static_cast<WindowId>(i));
    return result;
}

}  // namespace tarvolo
