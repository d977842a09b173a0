// A development tool for looking at the course: starts it on the real widgets, then plays the
// learner's clicks named on the command line ("Form2.Command2", or "type:Form10.Text1=My program")
// one after another, answering every message box with OK, and stays open for a screenshot.
//
//   tarvolo_drive Form2.Command2 Form4.Check1 Form5.Label6

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "app/start.h"

using namespace tarvolo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto program = startProgram(app);
    qt::QtToolkit& toolkit = program->toolkit;
    WindowRegistry& registry = program->registry;

    // Close every message box with OK as soon as it opens.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    boxes.start(50);

    QStringList steps = QApplication::arguments().mid(1);
    QTimer::singleShot(300, [&] {
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("type:"))) {
                const QString rest = step.mid(5);
                const auto name = rest.section(QLatin1Char('='), 0, 0).toStdString();
                const auto text = rest.section(QLatin1Char('='), 1).toStdString();
                // Typed into the real field, which passes the edit on as the learner's.
                if (auto c = findControl(courseLayouts(), name))
                    if (auto* field = qobject_cast<QLineEdit*>(toolkit.widget(*c))) {
                        field->selectAll();
                        field->insert(QString::fromStdString(text));
                    }
            } else if (auto c = findControl(courseLayouts(), step.toStdString())) {
                registry.learnerClick(*c);
            } else {
                std::fprintf(stderr, "no control %s\n", qPrintable(step));
            }
        }
    });
    return QApplication::exec();
}
