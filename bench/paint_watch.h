#pragma once
// Watches the application's widgets for their paints: which windows have been painted since they
// were last shown, how many paints there have been, and a callback at the end of the first paint
// of each shown window.
// Shared by the start-up programs (the course and the bare baseline alike) and the widget walk.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarvolo::bench {

class PaintWatch final : public QObject {
public:
    // Called once the first paint of a shown window, with its flush to the screen, is over.
    std::function<void(QWidget* window)> onPainted;

    explicit PaintWatch(QApplication& app) { app.installEventFilter(this); }

    // Whether the window has been painted since it was last shown.
    bool painted(const QWidget* window) const { return m_painted.contains(window); }
    // Paint events delivered so far, to any widget.
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType())
            return false;
        if (event->type() == QEvent::Paint)
            ++m_paints;
        auto* widget = static_cast<QWidget*>(object);
        if (!widget->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            m_painted.remove(widget);
        } else if (event->type() == QEvent::Paint && !m_painted.contains(widget)) {
            m_painted.insert(widget);
            // The repaint manager paints the whole tree and flushes it before the loop turns.
            if (onPainted)
                QTimer::singleShot(0, widget, [this, widget] { onPainted(widget); });
        }
        return false;
    }

private:
    QSet<const QWidget*> m_painted;
    int m_paints = 0;
};

}  // namespace tarvolo::bench
