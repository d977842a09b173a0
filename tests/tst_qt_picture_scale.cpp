// Pictures on a scaled screen (run under QT_SCALE_FACTOR): each picture pixel is drawn as a
// whole number of device pixels, the largest not above the screen's scale, while the layout
// scales with the screen.

#include <QApplication>
#include <QImageReader>
#include <QTest>
#include <cmath>

#include "app/start.h"
#include "lessons/form8.h"
#include "platform/qt/widgets.h"
#include "shell/form2.h"
#include "shell/form4.h"
#include "tests/support/qt_course.h"

using namespace tarvolo;
using tarvolo::testing::QtCourse;

Q_DECLARE_METATYPE(tarvolo::WindowId)

namespace {

int wholeScale() { return std::max(1, int(std::floor(qApp->devicePixelRatio() + 1e-6))); }

QImage source(Picture p) {
    QImageReader reader(qt::resourcePath(p));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Whether `drawn` holds `picture` from its top-left corner, each pixel `scale` x `scale`.
bool holdsScaled(const QImage& drawn, const QImage& picture, int scale, QRect part) {
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (drawn.pixel(x * scale + dx, y * scale + dy) != picture.pixel(x, y))
                        return false;
    return true;
}

}  // namespace

class TestQtPictureScale : public QObject {
    Q_OBJECT

private slots:
    void screenIsScaled() { QVERIFY(qApp->devicePixelRatio() > 1.0); }

    // An opaque image fills its square pixel for pixel at the whole scale.
    void imageAtAWholeScale() {
        QtCourse c;
        c.registry.show(Form8::window);
        QWidget* image = c.widget(Form8::Image2);  // IslandPicture, no transparent pixel
        const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const int scale = wholeScale();
        QVERIFY2(drawn.width() >= 32 * scale && drawn.width() < 32 * scale + 2,
                 qPrintable(QString("drawn %1 device pixels wide").arg(drawn.width())));
        QVERIFY(holdsScaled(drawn, source(Picture::IslandPicture), scale, QRect(0, 0, 32, 32)));
        // The layout itself scales: the image stands at its place in logical pixels.
        QCOMPARE(image->pos(), QPoint(qt::QtToolkit::pixels(c.registry.layoutOf(Form8::Image2).left),
                                      qt::QtToolkit::pixels(c.registry.layoutOf(Form8::Image2).top)));
    }

    // The background from the client area's corner, at the same whole scale.
    void backgroundAtAWholeScale() {
        qt::PictureStore pictures;
        qt::CourseWindow window(&pictures.pixmap(Picture::SkyBackground), [] {});
        window.resize(200, 150);
        const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(holdsScaled(drawn, source(Picture::SkyBackground), wholeScale(), QRect(0, 0, 100, 80)));
    }

    // The store keeps only the part of the sky the windows show, yet all of it that the widest
    // and the tallest window show at this scale.
    void skyCoversEveryWindow_data() {
        QTest::addColumn<WindowId>("id");
        QTest::newRow("Form4, the widest") << WindowId::Form4;
        QTest::newRow("Form10, the tallest") << WindowId::Form10;
    }
    void skyCoversEveryWindow() {
        QFETCH(WindowId, id);
        QtCourse c;
        c.registry.show(id);
        const QPixmap& sky = c.toolkit.pictures().pixmap(Picture::SkyBackground);
        const QSize client = c.window(id)->size();
        const qreal ratio = sky.devicePixelRatio();
        QVERIFY2(sky.width() >= std::min(640, int(std::ceil(client.width() * ratio))) &&
                     sky.height() >= std::min(480, int(std::ceil(client.height() * ratio))),
                 qPrintable(QString("%1x%2 sky pixels kept for a client area of %3x%4")
                                .arg(sky.width()).arg(sky.height()).arg(client.width()).arg(client.height())));
    }

    // The buttons' pointer: HandCursor's 32x32 pixels at the whole scale.
    void pointerAtAWholeScale() {
        QtCourse c;
        c.click(Form2::Command2);  // "Continue"
        const QPixmap hand = c.widget(Form4::Command2)->cursor().pixmap();
        QCOMPARE(hand.size(), QSize(32, 32));
        QCOMPARE(qRound(32 / hand.devicePixelRatio() * qApp->devicePixelRatio()), 32 * wholeScale());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvolo::setUpApplication(app);
    TestQtPictureScale test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_picture_scale.moc"
