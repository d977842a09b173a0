#include "platform/qt/widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>
#include <QTimer>
#include <QValidator>
#include <utility>

namespace tarvolo::qt {

CourseWindow::CourseWindow(const QPixmap* background, std::function<void()> onClose)
    : QWidget(nullptr), m_background(background), m_onClose(std::move(onClose)) {
    setAutoFillBackground(true);  // the button face wherever the picture does not reach
}

void CourseWindow::paintEvent(QPaintEvent*) {
    // Moving the callback out empties the member, so a second paint queues nothing. The zero timer
    // runs it from the event loop instead of inside painting, and `this` as context drops it if
    // the window is destroyed first.
    if (m_afterFirstPaint)
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, {}));
    if (m_background && !m_background->isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, *m_background);
    }
}

void CourseWindow::closeEvent(QCloseEvent* event) {
    // The window stays as it is; the model decides, and ends the program.
    event->ignore();
    m_onClose();
}

// "R&D" stays "R&D" in m_caption for painting, while the button's own text becomes "R&&D".
void ButtonWidget::setCaption(const std::string& caption) {
    m_caption = QString::fromStdString(caption);
    setText(buttonText(caption));  // the same text, with no access key, for accessibility
    update();
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text emptied the style draws only the button itself; otherwise its own label would
    // show under the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect text = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        text.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    // Plain text: an `&` is drawn as itself.
    painter.drawItemText(text, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), m_caption,
                         QPalette::ButtonText);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter comes with the keypad modifier; both Enter keys press the button.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

LabelWidget::LabelWidget(QWidget* parent, std::function<void()> onClick)
    : QLabel(parent), m_onClick(std::move(onClick)) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Press and release must both be the left button, and the release must fall inside the label,
    // so dragging off it cancels the click.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        m_onClick();
}

namespace {

constexpr QLatin1StringView columnSpaces("   ");

// The lines of a word-wrapped text as Qt breaks them, except that each space of a column run
// counts at the face's natural width: the runs of spaces that push the entries of a list onto
// lines of their own were counted in a face whose spaces are that wide, and the 5% narrower
// stand-in would let the next entry creep back onto the line. Other spaces keep the narrow width
// that keeps the texts' words on the lines their labels allow. The spaces that end a line at a
// break are left out.
QStringList wrapLines(const QString& text, const QFont& font, int width) {
    QTextCharFormat natural;
    natural.setFontStretch(100);
    QList<QTextLayout::FormatRange> runs;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && text[j] == QLatin1Char(' '))
            ++j;
        if (j - i >= columnSpaces.size())
            runs.append({static_cast<int>(i), static_cast<int>(j - i), natural});
        i = j > i ? j : i + 1;
    }
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setFormats(runs);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString shown = text.mid(line.textStart(), line.textLength());
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        lines << shown;
    }
    layout.endLayout();
    return lines;
}

}  // namespace

bool setsOutColumns(const QString& text) { return text.contains(columnSpaces); }

const QStringList& LabelWidget::lines() const {
    const int width = contentsRect().width();
    if (width != m_linesWidth || text() != m_linesText || font() != m_linesFont) {
        m_lines = wrapLines(text(), font(), width);
        m_linesText = text();
        m_linesFont = font();
        m_linesWidth = width;
    }
    return m_lines;
}

QStringList LabelWidget::wrappedLines() const { return wordWrap() ? lines() : QStringList{text()}; }

void LabelWidget::paintEvent(QPaintEvent* event) {
    // Without a column run the lines are Qt's own, and Qt draws them.
    if (!wordWrap() || !setsOutColumns(text())) {
        QLabel::paintEvent(event);
        return;
    }
    // The lines as broken above, drawn in one go as the style draws a label's text (the disabled
    // look included); what does not fit is cut off at the bottom edge.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          lines().join(QLatin1Char('\n')), foregroundRole());
}

// Turns away every change to a locked field's text: typed keys, deletions, cutting, pasting,
// dropping and input-method text alike.
class UnchangedText final : public QValidator {
public:
    UnchangedText(QString text, QObject* parent) : QValidator(parent), m_text(std::move(text)) {}
    State validate(QString& input, int&) const override { return input == m_text ? Acceptable : Invalid; }

private:
    QString m_text;
};

TextFieldWidget::TextFieldWidget(const QString& text, bool locked, QWidget* parent)
    : QLineEdit(text, parent), m_locked(locked) {
    if (locked)
        setValidator(new UnchangedText(text, this));
}

void TextFieldWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool given = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                       reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason;
    // Focus given by Tab or by the program, and the first focus that no click placed (the program's,
    // arriving as the window comes back from a message box): the caret at the end, nothing
    // selected. A click places the caret itself; a window's later return keeps it where it was.
    if (given || (!m_focusedBefore && reason != Qt::MouseFocusReason))
        caretToEnd();
    m_focusedBefore = true;
}

void TextFieldWidget::keyPressEvent(QKeyEvent* event) {
    // Keys can reach the focus of a window that has not told it so (one not yet active, or with no
    // window manager): the first of them finds the caret where a given focus would put it.
    if (!m_focusedBefore) {
        m_focusedBefore = true;
        caretToEnd();
    }
    QLineEdit::keyPressEvent(event);
}

void TextFieldWidget::caretToEnd() {
    deselect();
    end(false);
}

ImageWidget::ImageWidget(QWidget* parent, const QPixmap* picture) : QWidget(parent), m_picture(picture) {
    // The size the picture is drawn at, which its pixel ratio may make smaller than its pixels.
    const QSizeF drawn = picture->deviceIndependentSize();
    resize(qCeil(drawn.width()), qCeil(drawn.height()));
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_picture);
}

// Images and lines have no handler: a click on them ends there, on no control beneath.
void ImageWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

LineWidget::LineWidget(QWidget* parent, QPoint from, QPoint to) : QWidget(parent) {
    // QRect includes both corners: (10,20) to (10,50) gives a box 1 wide and 31 high, so a
    // vertical line still has a column to paint in.
    const QRect box = QRect(from, to).normalized();
    setGeometry(box.x(), box.y(), box.width(), box.height());
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.drawLine(m_from, m_to);
}

void LineWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

QString buttonText(const std::string& caption) {
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString titleText(const std::string& caption) {
    // Qt puts the application's name in an empty title bar; a zero-width space keeps it blank.
    if (caption.empty())
        return QString(QChar(0x200B));
    // Qt reads a doubled "[*]" as one literal "[*]" and a single one as its modified marker.
    return QString::fromStdString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

}  // namespace tarvolo::qt
