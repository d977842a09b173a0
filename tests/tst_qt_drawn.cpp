// What the windows draw, read back from a grab on the offscreen platform: every Image control's
// picture and every window's background, compared with the picture files under assets/ read here
// (not through the program's own picture table), and the push buttons' captions as painted.

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <map>

#include "lessons/form10.h"
#include "shell/form4.h"
#include "tests/support/qt_course.h"

using namespace tarvolo;
using tarvolo::testing::QtCourse;

Q_DECLARE_METATYPE(tarvolo::ControlRef)
Q_DECLARE_METATYPE(tarvolo::WindowId)

namespace {

const QString assetDir = QStringLiteral(TARVOLO_ASSET_DIR);

// The picture each Image control shows, as the course's windows name them.
const std::map<QString, QString> imagePictures = {
    {"Form2.Image1", "PointingHandIcon"},      {"Form2.Image2", "StackedWindowsIcon"},
    {"Form2.Image3", "NoBugsIcon"},            {"Form3.Image1", "InfoBubbleIcon"},
    {"Form3.Image2", "WindowIcon"},            {"Form4.Image1", "PencilIcon"},
    {"Form5.Image1", "PointingHandIcon"},      {"Form5.Image2", "PencilIcon"},
    {"Form6.Image1", "ExclamationIcon"},       {"Form6.Image2", "UpArrowIcon"},
    {"Form6.Image3", "SmileyIcon"},            {"Form6.Image4", "RightArrowIcon"},
    {"Form7.Image1", "PointingHandIcon"},      {"Form7.Image2", "PencilIcon"},
    {"Form8.Image1", "PointingHandIcon"},      {"Form8.Image2", "IslandPicture"},
    {"Form8.Image3", "LeftArrowIcon"},         {"Form8.Image4", "PencilIcon"},
    {"Form9.Image1", "PointingHandIcon"},      {"Form9.Image2", "LeftArrowIcon"},
    {"Form9.Image3", "RightArrowIcon"},        {"Form9.Image4", "UmbrellaIcon"},
    {"Form9.Image5", "RightArrowIcon"},        {"Form9.Image6", "PenIcon"},
    {"Form9.Image7", "PagesIcon"},             {"Form10.Image1", "PointingHandIcon"},
    {"Form10.Image2", "DiscIcon"},             {"Form10.Image3", "PurpleRightArrowIcon"},
    {"Form10.Image4", "PurpleRightArrowIcon"}, {"Form10.Image5", "PurpleLeftArrowIcon"},
    {"Form10.Image6", "PurpleLeftArrowIcon"},  {"Form10.Image7", "PurpleLeftArrowIcon"},
    {"Form11.Image1", "InfoCircleIcon"},       {"Form12.Image1", "OutlineArrowIcon"},
    {"Form13.Image1", "LeftArrowIcon"},        {"Form13.Image2", "QuestionBubbleIcon"},
    {"Form13.Image3", "RightArrowIcon"},       {"Form14.Image1", "QuestionBubbleIcon"},
    {"Form15.Image1", "InfoBubbleIcon"},
};
// The two windows without a background show the button face instead.
const QStringList windowsWithoutSky = {"Form6", "Form11"};

QString name(WindowId id) { return QString::fromLatin1(windowName(id).data(), qsizetype(windowName(id).size())); }
QString name(ControlRef c) {
    return name(c.window) + '.' + QString::fromLatin1(c.name.data(), qsizetype(c.name.size()));
}

// The picture file, at its own size: the bitmap whole, an icon's 32x32 image, the GIF's one image.
QImage picture(const QString& pictureName) {
    for (const char* ext : {"bmp", "ico", "gif"}) {
        const QString path = assetDir + '/' + pictureName + '.' + ext;
        if (!QFile::exists(path))
            continue;
        QImageReader reader(path);
        QImage best;
        do {
            const QImage image = reader.read();
            if (best.isNull() || image.width() > best.width())
                best = image;
        } while (reader.jumpToNextImage());
        return best.convertToFormat(QImage::Format_ARGB32);
    }
    return {};
}

QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString hex(QRgb c) { return QString::number(c & 0xFFFFFF, 16).rightJustified(6, '0'); }

// Twips to pixels at 96 dpi, the offscreen screen's.
int px(int twips) { return qRound(twips / 15.0); }

}  // namespace

class TestQtDrawn : public QObject {
    Q_OBJECT

private slots:
    // Every window's empty points show its background: the sky from the client area's top-left
    // corner, or the button face. Every Image control shows its picture at its place: opaque
    // pixels as the file holds them, transparent ones what lies beneath the control.
    void picturesAsDrawn_data() {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<int>("index");  // the Image control's row in its layout; -1 for the background
        QTest::addColumn<QString>("picture");  // empty: the button face
        QtCourse c;
        for (int i = 0; i < windowCount; ++i) {
            const auto id = static_cast<WindowId>(i);
            QTest::addRow("%s background", qPrintable(name(id)))
                << id << -1 << (windowsWithoutSky.contains(name(id)) ? QString() : QString("SkyBackground"));
            const WindowLayout& layout = c.registry.layoutOf(id);
            for (std::size_t k = 0; k < layout.controls.size(); ++k) {
                const ControlLayout& control = layout.controls[k];
                if (control.kind != ControlKind::Image)
                    continue;
                const auto it = imagePictures.find(name(control.ref));
                QTest::addRow("%s", qPrintable(name(control.ref)))
                    << id << int(k) << (it == imagePictures.end() ? QString("(no picture expected)") : it->second);
            }
        }
    }
    void picturesAsDrawn() {
        QFETCH(WindowId, id);
        QFETCH(int, index);
        QFETCH(QString, picture);
        QtCourse c;
        c.registry.show(id);
        QWidget* window = c.window(id);
        const QColor face = QApplication::palette().color(QPalette::Button);

        if (index < 0) {
            const QImage sky = picture.isEmpty() ? QImage() : ::picture(picture);
            QVERIFY(picture.isEmpty() || sky.size() == QSize(640, 480));
            const QImage drawn = grab(window);
            int empty = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    if (window->childAt(x, y))
                        continue;
                    ++empty;
                    const QRgb expected = sky.isNull() ? face.rgb() : sky.pixel(x, y);
                    if (drawn.pixel(x, y) != (expected | 0xFF000000))
                        QFAIL(qPrintable(QString("at (%1, %2) %3 is drawn, %4 expected")
                                             .arg(x).arg(y).arg(hex(drawn.pixel(x, y)), hex(expected))));
                }
            QVERIFY(empty > 0);
            return;
        }

        const ControlLayout& layout = c.registry.layoutOf(id).controls[std::size_t(index)];
        const QImage expected = ::picture(picture);
        QVERIFY2(!expected.isNull(), qPrintable("no picture file " + picture));
        QCOMPARE(expected.size(), QSize(32, 32));
        c.registry.setVisible(layout.ref, false);
        const QImage beneath = grab(window);
        c.registry.setVisible(layout.ref, true);
        const QImage drawn = grab(window);
        QWidget* image = c.widget(layout.ref);
        const QPoint origin(px(layout.left), px(layout.top));
        int opaque = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                if (window->childAt(at) != image)
                    continue;  // under a control that lies above it, or beyond the window's edge
                const QRgb source = expected.pixel(x, y);
                const bool seeThrough = qAlpha(source) == 0;
                opaque += !seeThrough;
                const QRgb want = seeThrough ? beneath.pixel(at) : (source | 0xFF000000);
                if (drawn.pixel(at) != want)
                    QFAIL(qPrintable(QString("picture pixel (%1, %2), %3: %4 is drawn, %5 expected")
                                         .arg(x).arg(y).arg(seeThrough ? "transparent" : "opaque")
                                         .arg(hex(drawn.pixel(at)), hex(want))));
            }
        QVERIFY(opaque > 0);
    }

    // A push button paints its caption itself: one `&` drawn as one `&`, each line centred in the
    // button, and a caption wider than the button on two lines. Measured as the ink the caption
    // adds to the bare button, line by line, against the font's own measure of each line's text.
    void captionsAsDrawn_data() {
        QTest::addColumn<ControlRef>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("ampersand on the final button") << Form10::Command6 << "Tom & Jerry" << QStringList{"Tom & Jerry"};
        QTest::newRow("two lines") << Form4::Command1 << "Step-by-Step mode" << QStringList{"Step-by-Step", "mode"};
    }
    void captionsAsDrawn() {
        QFETCH(ControlRef, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QtCourse c;
        c.registry.show(button.window);
        c.registry.setVisible(button, true);
        auto* widget = qobject_cast<QPushButton*>(c.widget(button));
        QVERIFY(widget);
        widget->clearFocus();  // no focus frame among the letters
        c.registry.setCaption(button, "");
        const QImage bare = grab(widget);
        c.registry.setCaption(button, caption.toStdString());
        const QImage drawn = grab(widget);

        // Each run of pixel rows where the caption adds ink is one line of text.
        struct Ink {
            int left = INT_MAX, right = -1;
        };
        std::vector<Ink> ink;
        bool inLine = false;
        for (int y = 0; y < drawn.height(); ++y) {
            Ink row;
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != bare.pixel(x, y)) {
                    row.left = std::min(row.left, x);
                    row.right = std::max(row.right, x);
                }
            if (row.right >= 0 && !inLine)
                ink.push_back(row);
            else if (row.right >= 0) {
                ink.back().left = std::min(ink.back().left, row.left);
                ink.back().right = std::max(ink.back().right, row.right);
            }
            inLine = row.right >= 0;
        }
        QCOMPARE(int(ink.size()), int(lines.size()));
        const QFontMetrics metrics(widget->font());
        const double middle = (widget->width() - 1) / 2.0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int width = ink[std::size_t(i)].right - ink[std::size_t(i)].left + 1;
            const int expected = metrics.tightBoundingRect(lines[i]).width();
            QVERIFY2(std::abs(width - expected) <= 2,
                     qPrintable(QString("line \"%1\" is %2 px wide, %3 expected").arg(lines[i]).arg(width).arg(expected)));
            const double centre = (ink[std::size_t(i)].left + ink[std::size_t(i)].right) / 2.0;
            QVERIFY2(std::abs(centre - middle) <= 2.5,
                     qPrintable(QString("line \"%1\" centred at %2, the button at %3").arg(lines[i]).arg(centre).arg(middle)));
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestQtDrawn test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_drawn.moc"
