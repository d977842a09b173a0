// Reads every picture file back: its structure field by field, and its pixels through Qt's own
// ICO, BMP, GIF and PNG readers, compared with the text grids the pictures are drawn in.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

#include <map>
#include <vector>

namespace {

// Both macros must expand to string literals, as QStringLiteral takes nothing else. The paths
// below are all built on one of these two directories.
const QString assetDir = QStringLiteral(TARVOLO_ASSET_DIR);
const QString dataDir = QStringLiteral(TARVOLO_DATA_DIR);

// Each name stands for two files, NAME.ico and the grids in src/NAME.txt, so a new entry needs
// both. It also becomes a row of icon and of iconReadByQt.
const char* const iconNames[] = {
    "HandCursor",     "StackedWindowsIcon",  "InfoCircleIcon",       "RightArrowIcon", "SmileyIcon",
    "UpArrowIcon",    "ExclamationIcon",     "QuestionBubbleIcon",   "InfoBubbleIcon", "OutlineArrowIcon",
    "WindowIcon",     "PencilIcon",          "PointingHandIcon",     "TickIcon",       "LeftArrowIcon",
    "IslandPicture",  "PurpleLeftArrowIcon", "PurpleRightArrowIcon", "DiscIcon",       "PagesIcon",
    "PenIcon",        "UmbrellaIcon",
};

// A file that cannot be opened reads as empty. The callers compare a size, a signature or a grid
// count before they index further, so a missing file shows up as a failed comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The cast matters where char is signed: without it byte 0xFF would widen to 4294967295 instead of
// 255. The position must lie inside the array, since at() does no bounds check in release builds.
unsigned u8(const QByteArray& b, qsizetype at) { return static_cast<unsigned char>(b.at(at)); }
// Little-endian: bytes 36 04 give 0x36 | 0x04 << 8 = 0x0436 = 1078.
unsigned u16(const QByteArray& b, qsizetype at) { return u8(b, at) | u8(b, at + 1) << 8; }
// Low half first: bytes 3A B1 04 00 give 0xB13A | 4 << 16 = 307514.
quint32 u32(const QByteArray& b, qsizetype at) { return u16(b, at) | quint32{u16(b, at + 2)} << 16; }
// Palette entries are stored blue, green, red, then a fourth byte that is ignored here. Bytes D6
// AD 73 00 become 0xFF73ADD6, as qRgb sets full alpha.
QRgb rgbQuad(const QByteArray& b, qsizetype at) { return qRgb(int(u8(b, at + 2)), int(u8(b, at + 1)), int(u8(b, at))); }

// A picture's text source: the colours of its letters and its grids, top row first.
struct Source {
    std::map<char, QRgb> colours;  // letters without a colour ('.' in icons) are see-through
    std::map<int, char> letterOf;  // palette index -> letter
    // In the order of the image blocks in the text, which has to be the order of the images in the
    // picture file.
    std::vector<QStringList> grids;
};

// Reads a text line by line as palette entries or image blocks. Passing in an earlier result keeps
// its colours and adds to them, which is how the icons start from the shared palette16; an entry
// for the same letter replaces the older one.
Source readSource(const QString& name, Source source = {})
{
    const QStringList lines = QString::fromUtf8(readAll(assetDir + "/src/" + name + ".txt")).split('\n');
    bool inPalette = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // The grid loop below applies the same rule to rows, so no grid row can begin with '#'.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words[0] == "palette") {
            inPalette = true;
        } else if (words[0] == "transparent") {
            inPalette = false;
        } else if (words[0] == "image") {
            inPalette = false;
            // The word is WIDTHxHEIGHT: "32x32" split at 'x' leaves "32" as the number of rows to
            // take. The width is not used here; compareWithGrid checks it row by row.
            const int height = words[1].section('x', 1).toInt();
            QStringList grid;
            // Moves the outer index along, so grid rows are never parsed as palette entries. The
            // height is tested first, so i stops on the last row taken and the outer loop steps
            // past it. If the text ends early the grid stays short and the height comparison fails
            // later.
            while (grid.size() < height && ++i < lines.size()) {
                if (!lines[i].isEmpty() && !lines[i].startsWith('#'))
                    grid.append(lines[i].trimmed());
            }
            source.grids.push_back(grid);
        } else if (inPalette) {
            const char letter = words[2].at(0).toLatin1();
            // The text gives six hex digits without alpha; 73ADD6 becomes 0xFF73ADD6, the opaque
            // form that QImage::pixel returns.
            source.colours[letter] = 0xFF000000u | words[1].toUInt(nullptr, 16);
            source.letterOf[words[0].toInt()] = letter;
        }
    }
    return source;
}

// Where the grid has a colour, the image shows it opaque; everywhere else it is fully transparent.
void compareWithGrid(const QImage& image, const QStringList& grid, const std::map<char, QRgb>& colours)
{
    // A failed QCOMPARE or QFAIL returns from this helper only. The test is marked failed, but its
    // caller carries on with the next statement.
    QCOMPARE(image.height(), grid.size());
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.width(), grid[y].size());
        for (int x = 0; x < image.width(); ++x) {
            const auto it = colours.find(grid[y].at(x).toLatin1());
            const QRgb actual = image.pixel(x, y);
            const QRgb expected = it == colours.end() ? 0u : it->second;
            // For a see-through pixel only the alpha counts, because the colour under it cannot be
            // seen. For a coloured one all 32 bits must match, so a half-transparent pixel of the
            // right colour still fails.
            if (qAlpha(expected) == 0 ? qAlpha(actual) != 0 : actual != expected) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x).arg(y).arg(actual, 8, 16, QChar('0')).arg(expected, 8, 16, QChar('0'))));
            }
        }
    }
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void icon_data();
    void icon();
    void iconReadByQt_data();
    void iconReadByQt();
    void skyBackground();
    void noBugsIcon();
    void desktopIcon_data();
    void desktopIcon();
};

// The name serves twice, as the row's label in the report and as the value the test fetches.
void TestAssets::icon_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : iconNames)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// One 1078-byte file: two 4-bit images with 16-colour palettes and AND masks, 32x32 first.
void TestAssets::icon()
{
    QFETCH(QString, name);
    const QByteArray ico = readAll(assetDir + "/" + name + ".ico");
    QCOMPARE(ico.size(), 1078);
    QCOMPARE(u16(ico, 0), 0u);  // reserved
    QCOMPARE(u16(ico, 2), 1u);  // icon
    QCOMPARE(u16(ico, 4), 2u);  // two images

    struct Expected { unsigned size; quint32 bytes; quint32 offset; };
    // 744 is 40 header + 64 palette + 512 pixels (32 * 32 / 2) + 128 mask (32 * 4); 296 is 40 + 64
    // + 128 + 64. The first image follows the 6-byte directory header and two 16-byte entries, at
    // 38; the second starts at 38 + 744 = 782 and ends at 1078, the file size.
    const Expected images[] = {{32, 744, 38}, {16, 296, 782}};
    for (int i = 0; i < 2; ++i) {
        const Expected& e = images[i];
        const qsizetype entry = 6 + 16 * i;
        QCOMPARE(u8(ico, entry), e.size);
        QCOMPARE(u8(ico, entry + 1), e.size);
        QCOMPARE(u8(ico, entry + 2), 16u);  // colours
        QCOMPARE(u8(ico, entry + 3), 0u);
        QCOMPARE(u16(ico, entry + 4), 1u);  // planes
        QCOMPARE(u16(ico, entry + 6), 4u);  // bits per pixel
        QCOMPARE(u32(ico, entry + 8), e.bytes);
        QCOMPARE(u32(ico, entry + 12), e.offset);

        const qsizetype at = e.offset;
        QCOMPARE(u32(ico, at), 40u);          // BITMAPINFOHEADER
        QCOMPARE(u32(ico, at + 4), e.size);
        QCOMPARE(u32(ico, at + 8), 2 * e.size);  // colour rows and mask rows
        QCOMPARE(u16(ico, at + 12), 1u);
        QCOMPARE(u16(ico, at + 14), 4u);
        QCOMPARE(u32(ico, at + 16), 0u);      // uncompressed
        for (int c = 0; c < 16; ++c)
            QCOMPARE(u8(ico, at + 40 + 4 * c + 3), 0u);

        // A masked pixel is plain see-through: colour 0, and colour 0 is black, so it never inverts.
        QCOMPARE(rgbQuad(ico, at + 40), qRgb(0, 0, 0));
        // Skips the 40-byte header and 16 palette entries of 4 bytes.
        const qsizetype colours = at + 40 + 64;
        // Half a byte per pixel makes rows of 16 or 8 bytes, already multiples of 4, so no row
        // padding has to be counted.
        const qsizetype mask = colours + e.size * e.size / 2;
        const unsigned maskRow = 4;  // 32 or 16 bits, padded to 32
        int masked = 0;
        for (unsigned y = 0; y < e.size; ++y) {
            for (unsigned x = 0; x < e.size; ++x) {
                // The leftmost pixel is the highest bit: x = 10 tests bit 0x20 of the row's second
                // byte. A clear bit means the pixel is drawn. Here y counts stored rows, bottom
                // row first, and mask and colours share that order, so neither needs flipping.
                if ((u8(ico, mask + y * maskRow + x / 8) & (0x80u >> (x % 8))) == 0)
                    continue;
                ++masked;
                // Two pixels share a byte, the left one in the high half: x = 10 and x = 11 both
                // read byte 5 of the row.
                const unsigned pair = u8(ico, colours + y * e.size / 2 + x / 2);
                QCOMPARE(x % 2 == 0 ? pair >> 4 : pair & 0xFu, 0u);
            }
        }
        // IslandPicture covers its square; every other icon lets the background show around it.
        if (name == "IslandPicture")
            QCOMPARE(masked, 0);
        else
            QVERIFY(masked > 0);
    }
}

void TestAssets::iconReadByQt_data() { icon_data(); }

void TestAssets::iconReadByQt()
{
    QFETCH(QString, name);
    const QString path = assetDir + "/" + name + ".ico";

    QImageReader reader(path, "ico");
    QCOMPARE(reader.imageCount(), 2);
    // The shared palette is read first and handed on, so the icon's own text adds its grids to
    // those colours.
    const Source source = readSource(name, readSource("palette16"));
    QCOMPARE(source.grids.size(), std::size_t{2});
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), i == 0 ? QSize(32, 32) : QSize(16, 16));
        // Image 0 is the 32x32 one in both the file and the text, so one index serves for both.
        compareWithGrid(image, source.grids[std::size_t(i)], source.colours);
    }

    const QList<QSize> sizes = QIcon(path).availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    const QPixmap pixmap(path);
    // Loading by path alone names no image, and the first in the file, the 32x32 one, is expected.
    // Only IslandPicture masks nothing, so it alone should come without alpha.
    QCOMPARE(pixmap.size(), QSize(32, 32));
    QCOMPARE(pixmap.hasAlphaChannel(), name != "IslandPicture");
}

// 640 x 480, 8 bits, bottom-up, 65 colours from mid sky blue to white.
void TestAssets::skyBackground()
{
    const QString path = assetDir + "/SkyBackground.bmp";
    const QByteArray bmp = readAll(path);
    // 14 file header + 40 info header + 65 * 4 palette = 314, plus 640 * 480 = 307200 pixel bytes.
    // A row of 640 bytes is a multiple of 4 and takes no padding.
    QCOMPARE(bmp.size(), 307514);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(u32(bmp, 2), 307514u);
    QCOMPARE(u32(bmp, 6), 0u);
    QCOMPARE(u32(bmp, 10), 314u);  // pixel data
    QCOMPARE(u32(bmp, 14), 40u);
    QCOMPARE(u32(bmp, 18), 640u);
    QCOMPARE(u32(bmp, 22), 480u);  // positive: rows bottom-up
    QCOMPARE(u16(bmp, 26), 1u);
    QCOMPARE(u16(bmp, 28), 8u);
    QCOMPARE(u32(bmp, 30), 0u);    // uncompressed
    QCOMPARE(u32(bmp, 34), 640u * 480u);
    QCOMPARE(u32(bmp, 46), 65u);   // colours used
    QCOMPARE(u32(bmp, 50), 65u);   // colours important

    QVector<QRgb> palette;
    for (int i = 0; i < 65; ++i)
        palette.append(rgbQuad(bmp, 54 + 4 * i));
    QCOMPARE(palette.first(), qRgb(0x73, 0xAD, 0xD6));
    QCOMPARE(palette.last(), qRgb(0xFF, 0xFF, 0xFF));
    // No channel may fall from one entry to the next. The sky and cloud counts below depend on
    // this: a low index has to mean bluer and a high one whiter.
    for (int i = 1; i < 65; ++i) {
        QVERIFY(qRed(palette[i]) >= qRed(palette[i - 1]));
        QVERIFY(qGreen(palette[i]) >= qGreen(palette[i - 1]));
        QVERIFY(qBlue(palette[i]) >= qBlue(palette[i - 1]));
    }

    // Read by Qt, the top-left part that windows show has both open sky and white cloud.
    const QImage image(path, "bmp");
    QCOMPARE(image.size(), QSize(640, 480));
    QCOMPARE(image.hasAlphaChannel(), false);
    int sky = 0;
    int cloud = 0;
    for (int y = 0; y < 342; ++y) {
        for (int x = 0; x < 592; ++x) {
            // Row 0 on screen is the last one stored: y = 0 reads from 314 + 479 * 640.
            const qsizetype index = 314 + qsizetype(479 - y) * 640 + x;
            // Has to come before the palette lookup below, which holds just 65 entries.
            QVERIFY(u8(bmp, index) < 65u);
            const QRgb shown = image.pixel(x, y) | 0xFF000000u;
            // A sample of 16 columns by 12 rows is compared in colour; the index check and the
            // counts cover every pixel of the area.
            if (x % 37 == 0 && y % 29 == 0)
                QCOMPARE(shown, palette[int(u8(bmp, index))]);
            // Indexes 0 to 15 count as sky and 57 to 64 as cloud; those between count as neither.
            sky += u8(bmp, index) < 16 ? 1 : 0;
            cloud += u8(bmp, index) > 56 ? 1 : 0;
        }
    }
    // The area has 202464 pixels, so more than 50616 must be sky and more than 4049 cloud.
    QVERIFY(sky > 592 * 342 / 4);
    QVERIFY(cloud > 592 * 342 / 50);
}

// A 32 x 32 GIF89a: one interlaced image, 8 colours, index 6 see-through, no delay, no disposal.
void TestAssets::noBugsIcon()
{
    const QString path = assetDir + "/NoBugsIcon.gif";
    const QByteArray gif = readAll(path);
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(u16(gif, 6), 32u);
    QCOMPARE(u16(gif, 8), 32u);
    const unsigned screen = u8(gif, 10);
    // The 6-byte signature and the 7-byte screen descriptor. A global colour table, when flagged,
    // comes next and has to be stepped over.
    qsizetype at = 13;
    int tableSize = 0;
    if (screen & 0x80) {
        // The low three bits hold the size as a power of two: 2 gives 2 << 2 = 8 colours, 24
        // bytes.
        tableSize = 2 << (screen & 7);
        at += 3 * tableSize;
    }

    int images = 0;
    bool controlSeen = false;
    // Walks the file block by block. Each branch must leave the position on the first byte of the
    // next block, or the following type byte is misread.
    while (at < gif.size() && u8(gif, at) != 0x3B) {
        if (u8(gif, at) == 0x21) {
            const unsigned label = u8(gif, at + 1);
            if (label == 0xF9) {
                QCOMPARE(u8(gif, at + 2), 4u);
                const unsigned flags = u8(gif, at + 3);
                QCOMPARE(flags & 1u, 1u);          // a transparent colour ...
                QCOMPARE(u8(gif, at + 6), 6u);     // ... index 6
                QCOMPARE((flags >> 2) & 7u, 0u);   // no disposal
                QCOMPARE(u16(gif, at + 4), 0u);    // no delay
                controlSeen = true;
            }
            // Past the introducer and label come sub-blocks, each led by its length, until a zero
            // length. The control block has one of 4 bytes, so the walk moves 2 + 5 + 1 = 8.
            at += 2;
            while (u8(gif, at) != 0)
                at += 1 + u8(gif, at);
            ++at;
        } else {
            // Any other block type ends the test here, so the walk never goes on from a byte it
            // does not understand.
            QCOMPARE(u8(gif, at), 0x2Cu);  // image descriptor
            ++images;
            QCOMPARE(u16(gif, at + 1), 0u);
            QCOMPARE(u16(gif, at + 3), 0u);
            QCOMPARE(u16(gif, at + 5), 32u);
            QCOMPARE(u16(gif, at + 7), 32u);
            const unsigned flags = u8(gif, at + 9);
            QVERIFY(flags & 0x40);  // interlaced
            at += 10;
            if (flags & 0x80) {
                // A table of the image's own takes the place of the global one, so the count
                // checked at the end is that of the table in force.
                tableSize = 2 << (flags & 7);
                at += 3 * tableSize;
            }
            ++at;  // LZW code size
            while (u8(gif, at) != 0)
                at += 1 + u8(gif, at);
            ++at;
        }
    }
    QCOMPARE(at, gif.size() - 1);  // the trailer ends the file
    QCOMPARE(images, 1);
    QVERIFY(controlSeen);
    QCOMPARE(tableSize, 8);

    QImageReader reader(path, "gif");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(32, 32));
    Source source = readSource("NoBugsIcon");
    QCOMPARE(source.grids.size(), std::size_t{1});
    // A letter without a colour is what compareWithGrid treats as see-through, so dropping the
    // letter of index 6 is enough. The at() call throws if the text has no entry 6.
    source.colours.erase(source.letterOf.at(6));  // see-through
    compareWithGrid(image.convertToFormat(QImage::Format_ARGB32), source.grids[0], source.colours);
}

void TestAssets::desktopIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 64, 128})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// The desktop icon is StackedWindowsIcon: its own 16x16 and 32x32 images, the 32x32 enlarged.
void TestAssets::desktopIcon()
{
    QFETCH(int, size);
    // Both %2 places take the size, so 64 reads from icons/hicolor/64x64/apps.
    const QImage png(QStringLiteral("%1/icons/hicolor/%2x%2/apps/org.tarvolo.Tarvolo.png").arg(dataDir).arg(size), "png");
    QCOMPARE(png.size(), QSize(size, size));

    QImageReader reader(assetDir + "/StackedWindowsIcon.ico", "ico");
    // Image 1 of the icon is 16x16; the other three sizes start from the 32x32 image.
    QVERIFY(reader.jumpToImage(size == 16 ? 1 : 0));
    const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
    // 32, 64 and 128 give 1, 2 and 4. Size 16 needs its own case, because 16 / 32 is 0 and the
    // loop divides by the scale.
    const int scale = size == 16 ? 1 : size / 32;
    const QImage argb = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Each icon pixel becomes a plain square without smoothing: at size 128, pixel 7,9
            // must equal icon pixel 1,2.
            const QRgb expected = icon.pixel(x / scale, y / scale);
            const QRgb actual = argb.pixel(x, y);
            QVERIFY2(qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// QPixmap needs a GUI application object, which this main creates before the tests run. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
