#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/look.h"
#include "platform/qt/widgets.h"
#include "platform/qt/x11_taskbar.h"

namespace tarvolo::qt {

namespace {
std::size_t slot(WindowId id) { return static_cast<std::size_t>(windowIndex(id)); }

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }

// The window manager draws a title in its own font, commonly the system font in bold.
QFont captionFont() {
    QFont title = QApplication::font();
    title.setBold(true);
    return title;
}

int captionRoom(const QString& caption) {
    // Beside the title, the window manager's icon and buttons: room for the icon and four buttons
    // of a generous title bar's height.
    const QFontMetrics metrics(captionFont());
    const int button = std::max(24, metrics.height() * 2);
    return metrics.horizontalAdvance(caption) + 5 * button;
}

// Stacking: push buttons, check boxes and text boxes lie above labels, images and lines.
bool upperLayer(ControlKind k) {
    return k == ControlKind::CommandButton || k == ControlKind::CheckBox || k == ControlKind::TextBox;
}

// A stored colour for the normal look; the disabled look keeps the style's greyed text.
void setRoleColour(QWidget* w, QPalette::ColorRole role, QColor c) {
    // Starts from the widget's present palette, so roles set by earlier calls survive.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    w->setPalette(pal);
}

// A control without a stored colour gets the application's button text colour.
void setForeColour(QWidget* w, const ControlLayout& c, const ControlState& s) {
    const QColor text = s.foreColor ? colour(*s.foreColor) : QApplication::palette().color(QPalette::ButtonText);
    setRoleColour(w, QPalette::WindowText, text);
    // A check box gets the same colour in both text roles, whichever one the style draws its
    // caption with.
    if (c.kind == ControlKind::CheckBox)
        setRoleColour(w, QPalette::ButtonText, text);
}

}  // namespace

Qt::CheckState checkState(CheckValue v) {
    switch (v) {
    case CheckValue::Checked: return Qt::Checked;
    case CheckValue::Grayed: return Qt::PartiallyChecked;
    case CheckValue::Unchecked: break;
    }
    // Reached for Unchecked, and for a value that matches no case.
    return Qt::Unchecked;
}

// There are 1440 twips to the inch, so at 96 dpi 15 twips make one pixel: 7950 becomes 530, and
// 100 (6.67) rounds to 7. The horizontal dpi serves both axes, and 96 stands in when there is no
// screen.
int QtToolkit::pixels(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QtToolkit::QtToolkit() = default;
QtToolkit::~QtToolkit() = default;

// Null until the window has been created.
QWidget* QtToolkit::window(WindowId id) const { return m_windows[slot(id)].widget.get(); }

// Null for a window not yet built, whose list is empty, and for an index past the end.
QWidget* QtToolkit::widget(ControlRef c) const {
    const auto& controls = m_windows[slot(c.window)].controls;
    return c.index < controls.size() ? controls[c.index] : nullptr;
}

void QtToolkit::createWindow(const WindowRegistry& r, WindowId id) {
    if (!m_backgroundsSized) {
        m_backgroundsSized = true;
        sizeBackgrounds(r);
    }
    build(m_windows[slot(id)], r.layoutOf(id), *r.find(id));
}

// A background is drawn at its own size from the client area's top-left corner, so no window
// shows more of it than its client area: the store keeps only the part the largest window that
// shows it can show, at the screen's resolution. A window the learner can resize may show it all.
void QtToolkit::sizeBackgrounds(const WindowRegistry& r) {
    std::array<QSize, pictureCount + 1> area{};
    std::array<bool, pictureCount + 1> whole{};
    for (int i = 0; i < windowCount; ++i) {
        const WindowLayout& layout = r.layoutOf(static_cast<WindowId>(i));
        const auto p = static_cast<std::size_t>(layout.picture);
        if (layout.picture == Picture::None)
            continue;
        if (layout.borderStyle == BorderStyle::FixedSingle)
            area[p] = area[p].expandedTo(QSize(pixels(layout.width), pixels(layout.height)));
        else
            whole[p] = true;
    }
    for (std::size_t p = 1; p < area.size(); ++p)
        if (area[p].isValid() && !whole[p])
            m_pictures.showAtMost(static_cast<Picture>(p), area[p]);
}

void QtToolkit::build(Window& w, const WindowLayout& layout, const WindowState& state) {
    const QPixmap* background = layout.picture == Picture::None ? nullptr : &m_pictures.pixmap(layout.picture);
    const WindowId id = layout.id;
    w.widget = std::make_unique<CourseWindow>(background, [this, id] {
        if (m_registry)
            m_registry->learnerClose(id);
    });
    CourseWindow* win = w.widget.get();
    win->setObjectName(QString::fromUtf8(windowName(id)));
    if (layout.borderStyle == BorderStyle::FixedSingle) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (layout.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (layout.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        win->setWindowFlags(flags);
    }
    win->setWindowTitle(titleText(state.caption));
    if (layout.icon != Picture::None)
        win->setWindowIcon(m_pictures.icon(layout.icon));
    win->setGeometry(pixels(layout.left), pixels(layout.top), pixels(layout.width), pixels(layout.height));
    if (layout.borderStyle == BorderStyle::FixedSingle)
        win->setFixedSize(pixels(layout.width), pixels(layout.height));

    w.controls.clear();
    for (std::size_t i = 0; i < layout.controls.size(); ++i)
        w.controls.push_back(makeControl(win, layout.controls[i], state.controls[i]));

    // Stacking: the upper layer above the lower; within a layer, earlier rows above later ones.
    for (bool upper : {false, true})
        for (std::size_t i = layout.controls.size(); i-- > 0;)
            if (upperLayer(layout.controls[i].kind) == upper)
                w.controls[i]->raise();

    // Tab order as the model gives it.
    const std::vector<std::size_t> order = tabOrder(layout);
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(w.controls[order[k - 1]], w.controls[order[k]]);
}

QWidget* QtToolkit::makeControl(QWidget* parent, const ControlLayout& c, const ControlState& s) {
    const ControlRef ref = c.ref;
    auto click = [this, ref] {
        if (m_registry)
            m_registry->learnerClick(ref);
    };
    const QRect rect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::CommandButton: {
        auto* button = new ButtonWidget(parent);
        button->setCaption(s.caption);
        QObject::connect(button, &QPushButton::clicked, button, click);
        widget = button;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new CheckWidget(buttonText(s.caption), parent);
        box->setAutoFillBackground(true);
        if (c.backColor)
            setRoleColour(box, QPalette::Window, colour(*c.backColor));
        box->setTristate(s.value == CheckValue::Grayed);
        box->setCheckState(checkState(s.value));
        QObject::connect(box, &QCheckBox::clicked, box, click);
        widget = box;
        break;
    }
    case ControlKind::Label: {
        auto* label = new LabelWidget(parent, click);
        label->setText(QString::fromStdString(s.caption));
        label->setWordWrap(!c.autoSize);
        if (!c.transparent) {
            label->setAutoFillBackground(true);
            setRoleColour(label, QPalette::Window,
                          c.backColor ? colour(*c.backColor) : QApplication::palette().color(QPalette::Button));
        }
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto* field = new TextFieldWidget(QString::fromStdString(s.caption), c.locked, parent);
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setCursorPosition(0);  // shown from its start until it takes the focus
        QObject::connect(field, &QLineEdit::textEdited, field, [this, ref](const QString& text) {
            if (m_registry)
                m_registry->learnerEdit(ref, text.toStdString());
        });
        widget = field;
        break;
    }
    case ControlKind::Image:
        widget = new ImageWidget(parent, &m_pictures.pixmap(c.picture));
        widget->move(rect.topLeft());
        break;
    case ControlKind::Line:
        widget = new LineWidget(parent, QPoint(pixels(c.x1), pixels(c.y1)), QPoint(pixels(c.x2), pixels(c.y2)));
        break;
    }
    widget->setObjectName(QString::fromUtf8(c.ref.name));
    if (c.kind != ControlKind::Image && c.kind != ControlKind::Line) {
        widget->setFont(controlFont(c.font));
        widget->setGeometry(rect);
        setForeColour(widget, c, s);
    }
    widget->setFocusPolicy(takesFocus(c.kind) ? Qt::StrongFocus : Qt::NoFocus);
    if (c.mousePointer == MousePointer::Custom && c.mouseIcon != Picture::None)
        widget->setCursor(m_pictures.cursor(c.mouseIcon));
    else if (c.mousePointer == MousePointer::Arrow)
        widget->setCursor(Qt::ArrowCursor);
    if (c.kind == ControlKind::Label && c.autoSize)
        widget->adjustSize();
    widget->setEnabled(s.enabled);
    widget->setVisible(s.visible);
    return widget;
}

void QtToolkit::apply(QWidget* widget, const ControlLayout& c, const ControlState& s, Property p) {
    switch (p) {
    case Property::Caption:
        switch (c.kind) {
        case ControlKind::CommandButton: static_cast<ButtonWidget*>(widget)->setCaption(s.caption); break;
        case ControlKind::CheckBox: static_cast<CheckWidget*>(widget)->setText(buttonText(s.caption)); break;
        case ControlKind::Label: {
            auto* label = static_cast<LabelWidget*>(widget);
            label->setText(QString::fromStdString(s.caption));
            if (c.autoSize)
                label->adjustSize();
            break;
        }
        // A field's text is the learner's alone: no handler writes it, and the field already
        // shows each edit.
        case ControlKind::TextBox:
        case ControlKind::Image:
        case ControlKind::Line: break;
        }
        break;
    case Property::Visible: widget->setVisible(s.visible); break;
    case Property::Enabled: widget->setEnabled(s.enabled); break;
    case Property::ForeColor: setForeColour(widget, c, s); break;
    case Property::Value:
        if (c.kind == ControlKind::CheckBox) {
            auto* box = static_cast<CheckWidget*>(widget);
            const QSignalBlocker blocker(box);
            box->setTristate(s.value == CheckValue::Grayed);
            box->setCheckState(checkState(s.value));
        }
        break;
    }
}

void QtToolkit::windowCaptionChanged(const WindowRegistry& r, WindowId id) {
    m_windows[slot(id)].widget->setWindowTitle(titleText(r.find(id)->caption));
}

// The window must have been built, because the widget pointer is used without a null test.
void QtToolkit::controlChanged(const WindowRegistry& r, ControlRef c, Property p) {
    apply(widget(c), r.layoutOf(c), *r.find(c), p);
}

// Once the first window is on screen and the program idle: every font the layouts name (and the
// application's own, for text boxes and message boxes) and every picture, so that no later click
// waits for a font engine or a picture file.
void QtToolkit::warmUp() {
    if (!m_registry)
        return;
    // Each font at the width its controls draw it, and a word-wrapped label's font also at the
    // natural width at which the label counts its column runs of spaces.
    std::vector<Font> fonts, columnFonts;
    for (int i = 0; i < windowCount; ++i)
        for (const ControlLayout& c : m_registry->layoutOf(static_cast<WindowId>(i)).controls) {
            if (std::ranges::find(fonts, c.font) == fonts.end())
                fonts.push_back(c.font);
            if (c.kind == ControlKind::Label && !c.autoSize && setsOutColumns(QString::fromUtf8(c.caption)) &&
                std::ranges::find(columnFonts, c.font) == columnFonts.end())
                columnFonts.push_back(c.font);
        }
    for (Font f : fonts)
        (void)QFontMetrics(controlFont(f)).height();
    for (Font f : columnFonts) {
        QFont font = controlFont(f);
        font.setStretch(100);
        (void)QFontMetrics(font).height();
    }
    (void)QFontMetrics(QApplication::font()).height();
    (void)captionRoom(QString::fromUtf8(appTitle));  // the title font, with the caption's glyphs
    for (int p = 1; p <= pictureCount; ++p)
        (void)m_pictures.pixmap(static_cast<Picture>(p));
}

void QtToolkit::showWindow(const WindowRegistry& r, WindowId id) {
    Window& w = m_windows[slot(id)];
    if (!m_warmUpPlanned) {
        m_warmUpPlanned = true;
        w.widget->afterFirstPaint([this] { warmUp(); });
    }
    const WindowLayout& layout = r.layoutOf(id);
    if (!w.shownOnce) {
        // First show: the focus goes where the model says.
        w.shownOnce = true;
        if (const auto first = firstFocus(r, id))
            w.controls[first->index]->setFocus(Qt::OtherFocusReason);
    }
    if (!layout.showInTaskbar)
        skipTaskbar(w.widget.get());
    w.widget->show();  // a newly mapped window comes up in front
    w.widget->activateWindow();
    std::erase(m_shownOrder, id);
    m_shownOrder.push_back(id);
}

// The hidden window keeps its place in m_shownOrder, so the search has to skip it and others no
// longer on screen. With no visible window left, nothing is activated.
void QtToolkit::hideWindow(const WindowRegistry&, WindowId id) {
    m_windows[slot(id)].widget->hideAndRelease();
    // The keys go on to the window shown last among those still on screen.
    for (auto it = m_shownOrder.rbegin(); it != m_shownOrder.rend(); ++it) {
        QWidget* other = m_windows[slot(*it)].widget.get();
        if (*it != id && other && other->isVisible()) {
            other->activateWindow();
            break;
        }
    }
}

namespace {

void leaveRoomForCaption(QMessageBox& box) {
    // A box sizes itself to its text; a spacer across its grid keeps it wide enough that a short
    // text such as "Correct!" still leaves its caption readable in the title bar.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void QtToolkit::showMessage(const WindowRegistry&, std::string_view text) {
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(appTitle), QString::fromUtf8(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    leaveRoomForCaption(box);
    box.exec();
    // Some window managers give the keys back to no window when a box over a window without a
    // task-bar entry closes; the window beneath takes them again.
    if (parent && parent->isVisible())
        parent->activateWindow();
}

// Windows are hidden rather than destroyed, so a click handler still running keeps its widget.
void QtToolkit::endProgram(const WindowRegistry&) {
    m_ended = true;
    for (Window& w : m_windows)
        if (w.widget)
            w.widget->hide();
    // Only asks the event loop to stop; the code that called this still runs to its end first.
    QCoreApplication::exit(0);
}

}  // namespace tarvolo::qt
