/*
 * Paints two-tone pictures, encodes each as PNG or JPEG bytes in memory, and measures the colours
 * found in a decoded or drawn image. The table pairs a closure that makes the bytes with the
 * colours a decoder should show in the upper and lower halves; nothing is painted or encoded until
 * that closure is called. The sampling functions then average a patch inside each half, so a test
 * can compare what was drawn with what the table expects.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

namespace testing_support {

namespace {

const QSize Upright(960, 640);
const QColor Orange(255, 165, 0);
const QColor Blue(30, 60, 200);

// The upright picture in 32-bit colour: `top` over `bottom`.
QImage halves(QColor top, QColor bottom, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(Upright, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source mode stores the colour with its own alpha instead of blending it over what is already
    // there, so a half-transparent half is written exactly as given.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, Upright.width(), Upright.height() / 2), top);
    painter.fillRect(QRect(0, Upright.height() / 2, Upright.width(), Upright.height() / 2), bottom);
    return image;
}

// A palette picture of these colours, each pixel the index of its half.
QImage paletted(QImage::Format format, const QList<QRgb>& palette, int topIndex, int bottomIndex)
{
    // In an indexed format setPixel takes a palette index, not a colour, and an 8-bit image checks
    // it against the table, so the table is set first. A new QImage has undefined pixels; the loop
    // writes each of them, rows 0 to 319 with topIndex and the rest with bottomIndex.
    QImage image(Upright, format);
    image.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, y < image.height() / 2 ? topIndex : bottomIndex);
    return image;
}

// Quality 95 keeps JPEG colours close to the painted ones, though not equal, so compare them with
// a tolerance. PNG is lossless, and there the setting only affects compression.
QByteArray written(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A JPEG whose EXIF says to turn it a quarter clockwise to stand upright, as a
// phone held upright writes its sensor's picture: an APP1 segment with one
// orientation entry (6) put after the start of the image.
QByteArray turnedJpeg(QColor top, QColor bottom)
{
    // A quarter turn anticlockwise makes the 960 x 640 picture 640 x 960 with `top` on the left.
    // The clockwise turn that orientation 6 asks for brings `top` back up.
    const QImage sideways = halves(top, bottom, QImage::Format_RGB32).transformed(QTransform().rotate(-90));
    QByteArray jpeg = written(sideways, "jpeg");
    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray::fromHex("4d4d002a00000008" // big-endian TIFF header, first directory at 8
                                "0001"             // one entry
                                "011200030000000100060000" // orientation, SHORT, 1 value: 6
                                "00000000");       // no next directory
    QByteArray segment = QByteArray::fromHex("ffe1");
    // The segment length is big-endian and counts its own two bytes but not the ffe1 marker: 6
    // bytes of Exif header and 26 of TIFF data make 32, so 34 is written.
    const quint16 length = qToBigEndian(quint16(exif.size() + 2));
    segment += QByteArray(reinterpret_cast<const char*>(&length), 2) + exif;
    // Offset 2 is just past the two-byte start-of-image marker, ahead of the segments the writer
    // produced.
    return jpeg.insert(2, segment);
}

// On white, a colour of that opacity.
QColor onWhite(QColor colour, int alpha)
{
    // Blends over white in integers, with 127 added so that the division rounds to nearest. Blue
    // (30, 60, 200) at alpha 128 gives red (3840 + 32385 + 127) / 255 = 142, and (142, 157, 227)
    // in all.
    const auto mix = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

} // namespace

QList<FolderPicture> folderPictures()
{
    // These colours are locals, so the closures that use them capture by value: they are called
    // after this function has returned. Orange and Blue have static storage and need no capture.
    const QColor lightGrey(200, 200, 200);
    const QColor darkGrey(60, 60, 60);
    const QColor teal(0, 150, 140);
    const QColor purple(130, 40, 160);
    const QColor halfBlue(Blue.red(), Blue.green(), Blue.blue(), 128);
    const auto jpeg = [] { return written(halves(Orange, Blue, QImage::Format_RGB32), "jpeg"); };

    QList<FolderPicture> pictures;
    pictures.append({"one-colour palette PNG", QStringLiteral("orange.png"),
                     [] { return written(paletted(QImage::Format_Mono, {Orange.rgb()}, 0, 0), "png"); }, Orange,
                     Orange});
    pictures.append({"two-colour 1-bit PNG", QStringLiteral("two.png"),
                     [] { return written(paletted(QImage::Format_Mono, {Orange.rgb(), Blue.rgb()}, 0, 1), "png"); },
                     Orange, Blue});
    // The top half uses index 1, teal, and the bottom index 0, purple, so the halves run against
    // the order of the palette.
    pictures.append({"8-bit palette PNG", QStringLiteral("palette.png"),
                     [=] { return written(paletted(QImage::Format_Indexed8, {purple.rgb(), teal.rgb()}, 1, 0), "png"); },
                     teal, purple});
    pictures.append({"grey PNG", QStringLiteral("grey.png"),
                     [=] { return written(halves(lightGrey, darkGrey).convertToFormat(QImage::Format_Grayscale8), "png"); },
                     lightGrey, darkGrey});
    pictures.append(
        {"16-bit grey PNG", QStringLiteral("grey16.png"),
         [=] { return written(halves(lightGrey, darkGrey).convertToFormat(QImage::Format_Grayscale16), "png"); },
         lightGrey, darkGrey});
    pictures.append({"16-bit colour PNG", QStringLiteral("deep.png"),
                     [=] { return written(halves(teal, Orange).convertToFormat(QImage::Format_RGBX64), "png"); }, teal,
                     Orange});
    pictures.append({"transparent PNG", QStringLiteral("clear.png"),
                     [] { return written(halves(Orange, Qt::transparent), "png"); }, Orange, QColor(Qt::white)});
    // The file keeps alpha 128 in its lower half, while the expected colour is the blend over
    // white, since the table describes pictures as they look on white.
    pictures.append({"16-bit half-transparent PNG", QStringLiteral("veil.png"),
                     [=] { return written(halves(Orange, halfBlue).convertToFormat(QImage::Format_RGBA64), "png"); },
                     Orange, onWhite(Blue, 128)});
    pictures.append({"JPEG", QStringLiteral("IMG_0001.JPG"), jpeg, Orange, Blue});
    pictures.append({"progressive JPEG", QStringLiteral("IMG_0002.JPG"),
                     [] { return written(halves(Orange, Blue, QImage::Format_RGB32), "jpeg", true); }, Orange, Blue});
    pictures.append({"JPEG turned by its EXIF orientation", QStringLiteral("IMG_0003.JPG"),
                     [] { return turnedJpeg(Orange, Blue); }, Orange, Blue});
    // The scan of a baseline JPEG runs from the top down, so the cut loses the end of the picture.
    // Orange is still expected above; the invalid colour leaves the lower half open.
    pictures.append({"JPEG cut short", QStringLiteral("IMG_0004.JPG"),
                     [=] {
                         const QByteArray whole = jpeg();
                         return whole.left(whole.size() * 3 / 4);
                     },
                     Orange, QColor()});
    pictures.append({"PNG cut short", QStringLiteral("cut.png"),
                     [] {
                         const QByteArray whole = written(halves(Orange, Blue, QImage::Format_RGB32), "png");
                         return whole.left(whole.size() / 2);
                     },
                     QColor(), QColor(), false});
    return pictures;
}

QColor meanColour(const QImage& image, const QRect& area)
{
    // Clipping keeps pixelColor within the image, and the empty case returns an invalid colour
    // before the count could become a zero divisor.
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return {};
    qint64 red = 0, green = 0, blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.red();
            green += colour.green();
            blue += colour.blue();
        }
    }
    const qint64 count = qint64(inside.width()) * inside.height();
    // Each channel's mean is rounded down. Alpha is left out, so a transparent pixel counts with
    // whatever colour it stores.
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// For an area of 960 x 640 at the origin the patch is x 240 to 479 and y 80 to 239, well above the
// dividing line at 320. An area under 4 pixels wide or high gives an empty patch and so an invalid
// colour.
QColor upperHalfColour(const QImage& image, const QRect& area)
{
    return meanColour(image, QRect(area.left() + area.width() / 4, area.top() + area.height() / 8, area.width() / 4,
                                   area.height() / 4));
}

// The same patch moved down by half the height: y 400 to 559 in a 640-high area.
QColor lowerHalfColour(const QImage& image, const QRect& area)
{
    return meanColour(image, QRect(area.left() + area.width() / 4, area.top() + area.height() * 5 / 8,
                                   area.width() / 4, area.height() / 4));
}

} // namespace testing_support
