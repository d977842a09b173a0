/*
 * Paints the course windows and their controls, and hands input on through callbacks or Qt's own
 * click. Pixmaps are held by pointer and read at every paint, so their owner must keep them alive
 * as long as the widgets. Mouse events on labels, images and lines are accepted here, which stops
 * Qt from passing them to the parent. The two text helpers at the end double the marks Qt would
 * otherwise interpret.
 */
#include "platform/qt/widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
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

// The picture is dereferenced at once, so unlike a CourseWindow's background it must not be null.
ImageWidget::ImageWidget(QWidget* parent, const QPixmap* picture) : QWidget(parent), m_picture(picture) {
    resize(picture->size());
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
