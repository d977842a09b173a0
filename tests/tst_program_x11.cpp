// The real program as it starts, on an X server (run by x11_walk.sh, which starts Xvfb and a
// window manager): its first window is the welcome window at its place and size, drawn pixel for
// pixel as the program's start-up draws it in this process, with its style, palette and fonts.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <optional>

#include "app/start.h"

#ifndef TARVOLO_PROGRAM
#error "TARVOLO_PROGRAM names the program"
#endif

using namespace tarvolo;

namespace {

struct Found {
    WId id;
    QRect place;  // client area on the screen
};

// The X window titled `title`, as the X server lists it.
std::optional<Found> findWindow(const QString& title) {
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {"-root", "-tree"});
    tree.waitForFinished(5000);
    const QString listing = QString::fromLocal8Bit(tree.readAllStandardOutput());
    const QRegularExpression line("^\\s*(0x[0-9a-fA-F]+) \"" + QRegularExpression::escape(title) +
                                  "\":.*\\s(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)\\s*$",
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(listing);
    if (!m.hasMatch())
        return std::nullopt;
    return Found{WId(m.captured(1).toULongLong(nullptr, 16)),
                 QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt())};
}

// The window's pixels once it has painted and stopped changing.
QImage settledGrab(WId id) {
    QImage last;
    QElapsedTimer t;
    t.start();
    int same = 0;
    while (t.elapsed() < 10000 && same < 5) {
        QTest::qWait(100);
        const QImage now = QGuiApplication::primaryScreen()->grabWindow(id).toImage().convertToFormat(QImage::Format_RGB32);
        same = !now.isNull() && now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

}  // namespace

class TestProgramX11 : public QObject {
    Q_OBJECT

private slots:
    void firstWindowIsTheWelcome() {
        const QString title = QStringLiteral("Tarvolo Ver 1.1");
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(TARVOLO_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        std::optional<Found> found;
        QElapsedTimer t;
        t.start();
        while (!found && t.elapsed() < 10000 && program.state() == QProcess::Running) {
            QTest::qWait(50);
            found = findWindow(title);
        }
        QVERIFY2(found, "the program showed no window titled \"Tarvolo Ver 1.1\"");
        QCOMPARE(found->place, QRect(268, 249, 500, 222));
        const QImage theirs = settledGrab(found->id);
        program.terminate();
        QVERIFY(program.waitForFinished(5000));

        auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
        const auto own = startProgram(app);
        QWidget* welcome = own->toolkit.window(WindowId::Form2);
        QVERIFY(QTest::qWaitForWindowExposed(welcome));
        const QImage ours = settledGrab(welcome->winId());

        QCOMPARE(theirs.size(), ours.size());
        int differ = 0;
        QPoint first;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                if (theirs.pixel(x, y) != ours.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        QVERIFY2(differ == 0, qPrintable(QString("%1 pixels differ, the first at (%2, %3): %4 drawn, %5 expected")
                                             .arg(differ).arg(first.x()).arg(first.y())
                                             .arg(theirs.pixel(first) & 0xFFFFFF, 6, 16, QChar('0'))
                                             .arg(ours.pixel(first) & 0xFFFFFF, 6, 16, QChar('0'))));
    }
};

// No set-up here: the test runs the program's own, after the program itself.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestProgramX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_program_x11.moc"
