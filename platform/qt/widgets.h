#pragma once
// The Qt widgets behind the six control kinds and the course windows. Each turns the learner's
// input into a call on the window model and nothing else; the toolkit writes their state.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "shell/window_model.h"

namespace tarvolo::qt {

// A top-level course window: the background picture at its own size from the client area's
// top-left corner, cut at the edges; its close box asks the model to end.
class CourseWindow final : public QWidget {
public:
    CourseWindow(const QPixmap* background, std::function<void()> onClose);
    // Runs `f` once, when the event loop turns after the window's first paint.
    void afterFirstPaint(std::function<void()> f) { m_afterFirstPaint = std::move(f); }
    // Hides the window and gives back its native window and drawing buffer; the widgets and their
    // state stay, and the next show builds a new native window at the same place.
    void hideAndRelease() {
        hide();
        destroy();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const QPixmap* m_background;
    std::function<void()> m_onClose;
    std::function<void()> m_afterFirstPaint;
};

// A push button that Enter presses as Space does (no window has a default button). Its caption
// is drawn centred and, where it is wider than the button, wrapped at word boundaries, as the
// layouts expect of their taller two-line buttons.
class ButtonWidget final : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}
    void setCaption(const std::string& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;  // as written, `&` included
};

// A check box whose Value only the model changes, clickable anywhere in its rectangle.
class CheckWidget final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Whether a text sets words out in columns with runs of three spaces or more, as the simulated
// property lists do; shorter runs (a double space after a sentence) are ordinary spacing.
bool setsOutColumns(const QString& text);

// A label that takes a click anywhere in its rectangle. A word-wrapped label whose text sets out
// columns breaks and draws its lines itself, so that those runs of spaces keep the width the layouts
// counted on; every other label is drawn by Qt as it stands.
class LabelWidget final : public QLabel {
public:
    explicit LabelWidget(QWidget* parent, std::function<void()> onClick);
    // The lines the label shows, top to bottom, without the spaces that end a line at a break
    // (without columns, the same breaks as Qt's own wrap).
    QStringList wrappedLines() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines of the text at the label's width, laid out again only when the text, the font or
    // the width has changed since the last time.
    const QStringList& lines() const;

    std::function<void()> m_onClick;
    bool m_pressed = false;
    mutable QStringList m_lines;
    mutable QString m_linesText;
    mutable QFont m_linesFont;
    mutable int m_linesWidth = -1;
};

// A one-line text field. A locked one still takes the focus, the caret and a selection, which
// it copies, and shows the text pointer; every edit of its text is turned away. It is shown from
// the start of its text; focus that Tab or the program gives puts the caret at the end with
// nothing selected.
class TextFieldWidget final : public QLineEdit {
public:
    TextFieldWidget(const QString& text, bool locked, QWidget* parent);
    bool locked() const { return m_locked; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void caretToEnd();

    bool m_locked;
    bool m_focusedBefore = false;
};

// A picture at its own size; transparent pixels show what lies beneath.
class ImageWidget final : public QWidget {
public:
    ImageWidget(QWidget* parent, const QPixmap* picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QPixmap* m_picture;
};

// A one-pixel line in the window-text colour, between two points of the window.
class LineWidget final : public QWidget {
public:
    LineWidget(QWidget* parent, QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPoint m_from, m_to;  // in this widget's coordinates
};

// Texts shown as they stand: `&` is no access-key marker on buttons and check boxes, "[*]" is no
// placeholder in a window title, and an empty title stays empty.
QString buttonText(const std::string& caption);
QString titleText(const std::string& caption);

}  // namespace tarvolo::qt
