#pragma once
// A fresh course on the real widgets (offscreen in the tests): the registry, the Qt toolkit, and
// the learner's clicks at a control's place, delivered as mouse events so that Qt decides.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/start.h"

namespace tarvolo::testing {

// Runs `answer` on the message box as soon as it is open.
inline void whenBoxOpens(std::function<void(QMessageBox*)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(box);
    });
}

// The program's toolkit and registry, started as the entry point starts them (the application's
// own set-up is the test's main()).
struct QtCourse : Program {
    QtCourse() { startCourse(registry); }
    QWidget* window(WindowId id) const { return toolkit.window(id); }
    QWidget* widget(ControlRef c) const { return toolkit.widget(c); }

    // A left click at the middle of a control, or at `at` in its own coordinates.
    void click(ControlRef c, std::optional<QPoint> at = std::nullopt) const {
        QWidget* w = widget(c);
        QTest::mouseClick(w, Qt::LeftButton, {}, at.value_or(w->rect().center()));
    }
    // A click whose handler opens a message box, answered with OK as soon as it opens.
    void clickAndConfirm(ControlRef c) const {
        whenBoxOpens([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        click(c);
    }
    // The widget with the keyboard focus, once the window has become active.
    QWidget* focusIn(WindowId id) const {
        if (!QTest::qWaitForWindowActive(window(id)))
            return nullptr;
        return QApplication::focusWidget();
    }
};

}  // namespace tarvolo::testing
