#pragma once
// The window model: the static layout tables of the fourteen windows, the run-time state of every
// window and control, and the WindowRegistry through which every handler reaches them. It knows
// nothing of any windowing toolkit; a Toolkit (toolkit.h) reflects what the model holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pictures.h"

namespace tarvolo {

enum class WindowId : std::uint8_t {
    Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12, Form13, Form14, Form15
};
inline constexpr int windowCount = 14;
constexpr int windowIndex(WindowId id) { return static_cast<int>(id); }
std::string_view windowName(WindowId id);

// A control named by its window and its place in that window's layout table. The constants that
// name them (Form5::Label8) are declared beside each window's layout, so a misspelt name fails
// the build, and each window file checks its table as it compiles (rowsInPlace); the registry
// still checks on creation that every row carries its own place.
struct ControlRef {
    WindowId window;
    std::uint8_t index;
    std::string_view name;
    friend constexpr bool operator==(ControlRef a, ControlRef b) { return a.window == b.window && a.index == b.index; }
};

enum class ControlKind : std::uint8_t { CommandButton, Label, Image, CheckBox, TextBox, Line };
enum class CheckValue : std::uint8_t { Unchecked = 0, Checked = 1, Grayed = 2 };
enum class MousePointer : std::uint8_t { Default, Arrow, Custom };
enum class BorderStyle : std::uint8_t { FixedSingle, Sizable };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};
inline constexpr Rgb LightGrey{0xC0, 0xC0, 0xC0};
inline constexpr Rgb White{0xFF, 0xFF, 0xFF};
inline constexpr Rgb Black{0x00, 0x00, 0x00};
inline constexpr Rgb Red{0xFF, 0x00, 0x00};
inline constexpr Rgb Blue{0x00, 0x00, 0xFF};

// Every stored font is "MS Sans Serif", character set 161; only size and weight vary.
struct Font {
    double points = 8.25;
    bool bold = false;
    friend constexpr bool operator==(Font, Font) = default;
};
inline constexpr std::string_view fontFace = "MS Sans Serif";

class WindowRegistry;
// A Click or Change handler; `self` is the control it is bound to, so one function can serve
// a family of controls that differ only by a row of a table.
using Handler = void (*)(WindowRegistry&, ControlRef self);
using LoadHandler = void (*)(WindowRegistry&);

// One row of a window's layout table. Positions and sizes in twips, from the top-left corner of the
// window's client area; a Line uses x1..y2 instead of left..height. Unset fields keep the defaults.
struct ControlLayout {
    ControlRef ref;
    ControlKind kind;
    std::string_view caption = {};  // Caption, or a TextBox's Text
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int tabIndex = -1;
    Font font = {};
    std::optional<Rgb> backColor = {};  // none: the system's button face
    std::optional<Rgb> foreColor = {};  // none: the system's button text
    bool transparent = false;           // BackStyle transparent
    bool autoSize = false;
    bool locked = false;
    bool visible = true;
    bool enabled = true;
    CheckValue value = CheckValue::Unchecked;
    MousePointer mousePointer = MousePointer::Default;
    Picture mouseIcon = Picture::None;
    Picture picture = Picture::None;
    Handler onClick = nullptr;  // Click, or Change for a TextBox
};

// The word that every name of a kind starts with, before its number: Command1, Check3, Line4.
constexpr std::string_view kindWord(ControlKind kind) {
    switch (kind) {
    case ControlKind::CommandButton: return "Command";
    case ControlKind::Label: return "Label";
    case ControlKind::Image: return "Image";
    case ControlKind::CheckBox: return "Check";
    case ControlKind::TextBox: return "Text";
    case ControlKind::Line: return "Line";
    }
    return {};
}

// A row stands in place when it names this window and its own index, under its kind's word and
// a number.
constexpr bool rowInPlace(WindowId window, std::size_t index, const ControlLayout& row) {
    const std::string_view word = kindWord(row.kind);
    const std::string_view name = row.ref.name;
    if (row.ref.window != window || row.ref.index != index || !name.starts_with(word) || name.size() == word.size())
        return false;
    return std::ranges::all_of(name.substr(word.size()), [](char c) { return c >= '0' && c <= '9'; });
}

// Every row of a window's table in place, and no name twice.
constexpr bool rowsInPlace(WindowId window, std::span<const ControlLayout> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rowInPlace(window, i, rows[i]))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].ref.name == rows[i].ref.name)
                return false;
    }
    return true;
}

// A window's fixed description. Left, Top, Width, Height are its client area in twips.
struct WindowLayout {
    WindowId id;
    std::string_view caption = {};
    int left = 0, top = 0, width = 0, height = 0;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool maxButton = true;
    bool minButton = true;
    bool showInTaskbar = true;
    Picture picture = Picture::None;
    Picture icon = Picture::None;
    Picture mouseIcon = Picture::None;  // never shown: no window sets a custom window pointer
    std::span<const ControlLayout> controls = {};
    LoadHandler onLoad = nullptr;
};

// Push buttons, check boxes and text boxes (locked ones too) take the keyboard focus; labels,
// images and lines never do, whatever TabIndex they store.
constexpr bool takesFocus(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::CheckBox || kind == ControlKind::TextBox;
}

// The rows of the window's focus-taking controls in Tab order: by TabIndex, rows with the same
// TabIndex in table order.
std::vector<std::size_t> tabOrder(const WindowLayout& layout);

// The run-time properties of one control.
struct ControlState {
    std::string caption;  // Caption, or Text for a TextBox
    bool visible = true;
    bool enabled = true;
    std::optional<Rgb> foreColor;
    CheckValue value = CheckValue::Unchecked;
};

struct WindowState {
    const WindowLayout* layout = nullptr;
    std::string caption;
    bool visible = false;
    std::vector<ControlState> controls;
};

enum class Property : std::uint8_t { Caption, Visible, Enabled, ForeColor, Value };

// Where the fourteen layouts come from; the course assembles it (course.h).
class LayoutCatalogue {
public:
    virtual ~LayoutCatalogue() = default;
    virtual const WindowLayout& layout(WindowId id) const = 0;
};

// The control named "Form5.Label8", if the layouts have it.
std::optional<ControlRef> findControl(const LayoutCatalogue& catalogue, std::string_view qualifiedName);
std::optional<WindowId> findWindow(std::string_view name);

// Throws std::logic_error naming the control: it has no row in its handler's table.
[[noreturn]] void noRowFor(ControlRef self);

// The row of `table` whose `key` is `self`: how a handler shared by a family of controls finds
// the row of the one that raised it. A control bound to the handler but missing from the table is
// a wiring fault, so a miss fails loudly (noRowFor) rather than act for some other row.
template <std::ranges::contiguous_range Table, typename Row>
const Row& rowOf(const Table& table, ControlRef Row::*key, ControlRef self) {
    const auto row = std::ranges::find(table, self, key);
    if (row == std::ranges::end(table))
        noRowFor(self);
    return *row;
}

class Toolkit;

// Thrown by endProgram() to unwind the running handler; the registry's learner-input entry points
// catch it, so it never leaves the model.
struct ProgramEnded {};

// The single instance of each window, created hidden on first use, and every operation that a
// handler or the learner performs on them.
class WindowRegistry {
public:
    WindowRegistry(const LayoutCatalogue& catalogue, Toolkit& toolkit);
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Window operations; each is a first use that creates the window if need be.
    void show(WindowId id);
    void hide(WindowId id);
    void setCaption(WindowId id, std::string_view caption);
    std::string caption(WindowId id);

    // Control properties. A write of the value a property already has changes nothing.
    std::string caption(ControlRef c);
    void setCaption(ControlRef c, std::string_view caption);
    std::string text(ControlRef c);
    bool visible(ControlRef c);
    void setVisible(ControlRef c, bool visible);
    bool enabled(ControlRef c);
    void setEnabled(ControlRef c, bool enabled);
    void setForeColor(ControlRef c, Rgb colour);
    // A change of a check box's Value runs its Click at once, nested, before this returns.
    void setValue(ControlRef c, CheckValue value);

    // A modal box captioned appTitle with one OK button; returns when the learner closes it.
    void showMessage(std::string_view text);
    // Ends the program with every window; never returns.
    [[noreturn]] void endProgram();

    // The learner's input, as a toolkit delivers it.
    void learnerClick(ControlRef c);
    void learnerEdit(ControlRef c, std::string_view newText);
    void learnerClose(WindowId id);

    // Inspection without creating anything: for toolkits and tests.
    const WindowState* find(WindowId id) const;
    const ControlState* find(ControlRef c) const;
    const ControlLayout& layoutOf(ControlRef c) const;
    const WindowLayout& layoutOf(WindowId id) const { return m_catalogue.layout(id); }
    std::vector<WindowId> visibleWindows() const;
    bool ended() const { return m_ended; }
    bool messageOpen() const { return m_messagesOpen > 0; }

private:
    WindowState& use(WindowId id);
    ControlState& use(ControlRef c);
    void changed(ControlRef c, Property p);
    template <typename T, typename V>
    bool write(ControlRef c, T ControlState::*field, const V& value, Property p);
    template <typename F> void learnerInput(F&& f);
    // The learner reaches only visible, enabled controls of a window on screen.
    bool takesInput(ControlRef c) const;

    const LayoutCatalogue& m_catalogue;
    Toolkit& m_toolkit;
    std::vector<std::optional<WindowState>> m_windows;
    int m_messagesOpen = 0;
    bool m_ended = false;
};

// Where the focus goes when the window is first shown: its visible, enabled focus-taking control
// with the lowest TabIndex; none while the window is not created or no control can take it.
std::optional<ControlRef> firstFocus(const WindowRegistry& registry, WindowId id);

inline constexpr std::string_view appTitle = "Tarvolo";

}  // namespace tarvolo
