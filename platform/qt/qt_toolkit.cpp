#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/widgets.h"
#include "platform/qt/x11_taskbar.h"

namespace tarvolo::qt {

namespace {
std::size_t slot(WindowId id) { return static_cast<std::size_t>(windowIndex(id)); }

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }

bool upperLayer(ControlKind k) {
    return k == ControlKind::CommandButton || k == ControlKind::CheckBox || k == ControlKind::TextBox;
}

// The stored face is mapped to Liberation Sans (applyLook), drawn 5% narrower: at these small
// sizes that brings its widths close to the ones the layouts were drawn for, so that texts such
// as "Use the toolbox to place pictures." stay on the lines their labels allow. The font asks for
// the stand-in by its own name: a name the font database lacks costs a fallback search first.
QFont controlFont(Font f) {
    QFont font(QFont::substitute(QString::fromUtf8(fontFace.data(), static_cast<qsizetype>(fontFace.size()))));
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    font.setStretch(95);
    return font;
}

// A stored colour for the normal look; the disabled look keeps the style's greyed text.
void setRoleColour(QWidget* w, QPalette::ColorRole role, QColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    w->setPalette(pal);
}

void setForeColour(QWidget* w, const ControlLayout& c, const ControlState& s) {
    const QColor text = s.foreColor ? colour(*s.foreColor) : QApplication::palette().color(QPalette::ButtonText);
    setRoleColour(w, QPalette::WindowText, text);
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
    return Qt::Unchecked;
}

void applyLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    QPalette pal;
    const QColor face(0xC0, 0xC0, 0xC0), grey(0x80, 0x80, 0x80);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, face);
        pal.setColor(group, QPalette::Button, face);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::AlternateBase, face);
        pal.setColor(group, QPalette::Light, Qt::white);
        pal.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        pal.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        pal.setColor(group, QPalette::Dark, grey);
        pal.setColor(group, QPalette::Shadow, Qt::black);
        pal.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
        pal.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        pal.setColor(group, QPalette::ToolTipText, Qt::black);
        const QColor text = group == QPalette::Disabled ? grey : QColor(Qt::black);
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::ButtonText, text);
        pal.setColor(group, QPalette::Text, text);
    }
    app.setPalette(pal);
    QFont::insertSubstitution(QString::fromUtf8(fontFace.data(), static_cast<qsizetype>(fontFace.size())),
                              QStringLiteral("Liberation Sans"));
}

int QtToolkit::pixels(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QtToolkit::QtToolkit() = default;
QtToolkit::~QtToolkit() = default;

QWidget* QtToolkit::window(WindowId id) const { return m_windows[slot(id)].widget.get(); }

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
    win->setObjectName(QString::fromUtf8(windowName(id).data(), static_cast<qsizetype>(windowName(id).size())));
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

    // Tab order by TabIndex over the controls that can take the focus.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < layout.controls.size(); ++i)
        if (upperLayer(layout.controls[i].kind))
            order.push_back(i);
    std::ranges::sort(order, {}, [&](std::size_t i) { return layout.controls[i].tabIndex; });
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
        auto* field = new QLineEdit(QString::fromStdString(s.caption), parent);
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setReadOnly(c.locked);
        field->setCursorPosition(0);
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
    widget->setObjectName(QString::fromUtf8(c.ref.name.data(), static_cast<qsizetype>(c.ref.name.size())));
    if (c.kind != ControlKind::Image && c.kind != ControlKind::Line) {
        widget->setFont(controlFont(c.font));
        widget->setGeometry(rect);
        setForeColour(widget, c, s);
    }
    widget->setFocusPolicy(upperLayer(c.kind) ? Qt::StrongFocus : Qt::NoFocus);
    if (c.mousePointer == MousePointer::Custom && c.mouseIcon == Picture::HandCursor)
        widget->setCursor(m_pictures.handCursor());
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
        if (auto* button = dynamic_cast<ButtonWidget*>(widget)) {
            button->setCaption(s.caption);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setText(buttonText(s.caption));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(QString::fromStdString(s.caption));
            if (c.autoSize)
                label->adjustSize();
        }
        break;
    case Property::Visible: widget->setVisible(s.visible); break;
    case Property::Enabled: widget->setEnabled(s.enabled); break;
    case Property::ForeColor: setForeColour(widget, c, s); break;
    case Property::Value:
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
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

void QtToolkit::controlChanged(const WindowRegistry& r, ControlRef c, Property p) {
    apply(widget(c), r.layoutOf(c), *r.find(c), p);
}

// Once the first window is on screen and the program idle: every font the layouts name (and the
// application's own, for text boxes and message boxes) and every picture, so that no later click
// waits for a font engine or a picture file.
void QtToolkit::warmUp() {
    if (!m_registry)
        return;
    std::vector<Font> fonts;
    for (int i = 0; i < windowCount; ++i)
        for (const ControlLayout& c : m_registry->layoutOf(static_cast<WindowId>(i)).controls)
            if (std::ranges::find(fonts, c.font) == fonts.end())
                fonts.push_back(c.font);
    for (Font f : fonts)
        (void)QFontMetrics(controlFont(f)).height();
    (void)QFontMetrics(QApplication::font()).height();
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
        // First show: the focus goes to the lowest tab position among the visible, enabled
        // buttons, check boxes and text boxes.
        w.shownOnce = true;
        const ControlLayout* first = nullptr;
        for (const ControlLayout& c : layout.controls) {
            const ControlState& s = *r.find(c.ref);
            if (upperLayer(c.kind) && s.visible && s.enabled && (!first || c.tabIndex < first->tabIndex))
                first = &c;
        }
        if (first)
            w.controls[first->ref.index]->setFocus(Qt::OtherFocusReason);
    }
    if (!layout.showInTaskbar)
        skipTaskbar(w.widget.get());
    w.widget->show();  // a newly mapped window comes up in front
    w.widget->activateWindow();
    std::erase(m_shownOrder, id);
    m_shownOrder.push_back(id);
}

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

void QtToolkit::showMessage(const WindowRegistry&, std::string_view text) {
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(appTitle.data(), static_cast<qsizetype>(appTitle.size())),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Some window managers give the keys back to no window when a box over a window without a
    // task-bar entry closes; the window beneath takes them again.
    if (parent && parent->isVisible())
        parent->activateWindow();
}

void QtToolkit::endProgram(const WindowRegistry&) {
    m_ended = true;
    for (Window& w : m_windows)
        if (w.widget)
            w.widget->hide();
    QCoreApplication::exit(0);
}

}  // namespace tarvolo::qt
