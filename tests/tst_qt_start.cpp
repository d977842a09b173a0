// The program's own start-up, in this process: what it sets on the application (style, palette,
// font substitution, names, quit rule) and that it leaves the welcome window alone on screen.

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "app/start.h"
#include "shell/form2.h"

using namespace tarvolo;

class TestQtStart : public QObject {
    Q_OBJECT

private slots:
    void startSetsTheLookAndShowsTheWelcome() {
        auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
        const auto program = startProgram(app);

        QCOMPARE(QApplication::style()->name(), QString("windows"));
        const QColor face(0xC0, 0xC0, 0xC0);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(QApplication::palette().color(group, QPalette::Button), face);
            QCOMPARE(QApplication::palette().color(group, QPalette::Window), face);
        }
        QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), QString("Liberation Sans"));

        QCOMPARE(QApplication::applicationName(), QString("Tarvolo"));
        QCOMPARE(QGuiApplication::desktopFileName(), QString("org.tarvolo.Tarvolo"));
        QVERIFY(!QApplication::quitOnLastWindowClosed());

        QCOMPARE(program->registry.visibleWindows(), std::vector<WindowId>{WindowId::Form2});
        QWidget* welcome = program->toolkit.window(WindowId::Form2);
        QVERIFY(welcome->isVisible());
        QWidget* about = program->toolkit.widget(Form2::Command1);
        QCOMPARE(about->style(), QApplication::style());
        QCOMPARE(about->palette().color(QPalette::Button), face);
        QCOMPARE(QFontInfo(about->font()).family(), QString("Liberation Sans"));
    }
};

// No set-up here: the test runs the program's own.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestQtStart test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_start.moc"
