/*
 * Draws signatures, bar pictures, QR codes and banners into in-memory images and returns them as
 * PNG bytes. The public functions pass their name and a drawing function to one shared cache,
 * which draws on the first request and afterwards returns the stored bytes. A mutex guards that
 * cache, so requests may come from several threads. The drawings depend on the name alone, with no
 * clock or random source, which is what makes caching them right.
 */
#include "seed/SamplePictures.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace devserver {

namespace {

// Encodes through a buffer that writes straight into `data`. The format has to be named, since
// there is no file name to take it from.
QByteArray png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Draws one joined curve that moves 16 pixels right for each character, with the digit setting its
// height. Twelve digits end at x = 212, within the 240 pixels; a number of fourteen would run past
// the edge.
QByteArray signaturePictureDrawn(const QString& waybillNo)
{
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 30, 120), 3));
    QPainterPath stroke(QPointF(20, 70));
    qreal x = 20;
    for (const QChar digit : waybillNo) {
        // Anything that is not a digit counts as 5. A 0 bends towards y = 30 and ends at 87, a 9
        // bends towards 84 and ends at 60.
        const int d = digit.digitValue() < 0 ? 5 : digit.digitValue();
        x += 16;
        stroke.quadTo(QPointF(x - 8, 30 + d * 6), QPointF(x, 60 + (9 - d) * 3));
    }
    painter.drawPath(stroke);
    painter.drawLine(QPointF(20, 100), QPointF(220, 100));
    // The painter must let go of the image before it is encoded; the other drawing functions do
    // the same.
    painter.end();
    return png(image);
}

// Turns each digit into three bars between two pairs of thin edge bars. The width always suffices:
// the widest digit, 8, takes 3 + 3 + 2 for bars, 6 for gaps and 4 behind it, 18 of the 22 pixels
// reserved.
QByteArray barcodePictureDrawn(const QString& number)
{
    QImage image(40 + number.size() * 22, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 20;
    // Captures x by reference, so each call moves the position past its bar and a gap of 2.
    const auto bar = [&](int width) {
        painter.fillRect(x, 10, width, 70, Qt::black);
        x += width + 2;
    };
    bar(2);
    bar(2);
    for (const QChar digit : number) {
        const int d = digit.digitValue() < 0 ? 0 : digit.digitValue();
        bar(1 + d % 3);
        bar(1 + (d / 3) % 3);
        // The first two bars are alike for 0 and 9; this one tells them apart, 2 pixels wide for 0
        // and 1 for 9.
        bar(1 + (d + 1) % 2);
        x += 4;
    }
    bar(2);
    bar(2);
    painter.end();
    return png(image);
}

QByteArray printQrPictureDrawn(const QString& orderNo)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(2);
    // Asking for size 0 by 0 gives the smallest matrix, one cell a module with the margin
    // included. A symbol of 21 modules thus has 25 cells and becomes 100 pixels wide.
    const ZXing::BitMatrix modules = writer.encode(orderNo.toStdWString(), 0, 0);
    constexpr int kScale = 4;
    QImage image(modules.width() * kScale, modules.height() * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules.height(); ++y) {
        for (int x = 0; x < modules.width(); ++x) {
            // Only dark modules are painted; the white fill supplies the light ones and the
            // margin.
            if (modules.get(x, y))
                painter.fillRect(x * kScale, y * kScale, kScale, kScale, Qt::black);
        }
    }
    painter.end();
    return png(image);
}

QByteArray bannerPictureDrawn(const QString& name)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 300;
    // The same name always gives the same picture; different names, different colours.
    const uint seed = qHash(name);
    // The hash picks only the hue; saturation and brightness are fixed, so the white shapes stand
    // out on every banner.
    const QColor base = QColor::fromHsv(int(seed % 360), 170, 215);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kWidth, kHeight);
    sky.setColorAt(0, base.lighter(135));
    sky.setColorAt(1, base.darker(125));
    // Covers the whole image, which was not filled before, so this has to come first.
    painter.fillRect(image.rect(), sky);

    // Rolling hills along the bottom.
    QPainterPath hills(QPointF(0, 230));
    hills.cubicTo(QPointF(160, 170), QPointF(320, 280), QPointF(480, 210));
    hills.cubicTo(QPointF(560, 180), QPointF(610, 200), QPointF(kWidth, 190));
    hills.lineTo(kWidth, kHeight);
    hills.lineTo(0, kHeight);
    hills.closeSubpath();
    painter.fillPath(hills, QColor(255, 255, 255, 70));

    // A parcel with its tape, tilted a little differently for every name.
    painter.save();
    // Moves the origin to the parcel's centre, so that the box around (0, 0) turns about its own
    // middle. The angle runs from -10 to 10 degrees: a remainder of 4 gives -6. The restore below
    // puts the later shapes back on the untilted grid.
    painter.translate(200, 150);
    painter.rotate(double(int(seed % 21)) - 10);
    const QRectF box(-80, -60, 160, 120);
    painter.setPen(QPen(QColor(120, 80, 40), 4));
    painter.setBrush(QColor(214, 168, 110));
    painter.drawRoundedRect(box, 8, 8);
    painter.fillRect(QRectF(-14, -60, 28, 120), QColor(240, 215, 170));
    painter.setPen(QPen(QColor(120, 80, 40), 3));
    painter.drawLine(QPointF(-80, -20), QPointF(80, -20));
    painter.restore();

    // Speed lines and a row of dots that stand for the headline.
    painter.setPen(QPen(QColor(255, 255, 255, 210), 8, Qt::SolidLine, Qt::RoundCap));
    // The lines get shorter downwards, ending at x = 90, 78 and 66.
    for (int i = 0; i < 3; ++i)
        painter.drawLine(QPointF(40, 110 + i * 40), QPointF(90 - i * 12, 110 + i * 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(340, 90, 240, 34), 17, 17);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawRoundedRect(QRectF(340, 146, 180, 22), 11, 11);
    painter.drawRoundedRect(QRectF(340, 182, 140, 22), 11, 11);
    painter.end();
    return png(image);
}

// A picture depends only on its name, and the same ones are asked again and
// again: the server seeds the same goods pictures and signatures at every
// start (every end-to-end test starts one) and draws a banner at every
// request for it. Each is drawn and encoded once per process.
QByteArray keptPicture(const char* kind, const QString& name, QByteArray (*draw)(const QString&))
{
    static QMutex lock;
    static QHash<QString, QByteArray> pictures;
    // The kind keeps pictures of one number apart, such as the signature and the bars of the same
    // waybill.
    const QString key = QLatin1String(kind) + QLatin1Char('|') + name;
    {
        const QMutexLocker locked(&lock);
        if (const auto it = pictures.constFind(key); it != pictures.constEnd())
            return *it;
    }
    // Drawn without the lock, so that a slow picture does not hold up the others. Two threads may
    // then draw the same one; the second insert replaces the first with equal bytes.
    const QByteArray picture = draw(name);
    const QMutexLocker locked(&lock);
    pictures.insert(key, picture);
    return picture;
}

} // namespace

QByteArray signaturePicture(const QString& waybillNo) { return keptPicture("signature", waybillNo, signaturePictureDrawn); }

QByteArray barcodePicture(const QString& number) { return keptPicture("barcode", number, barcodePictureDrawn); }

QByteArray printQrPicture(const QString& orderNo) { return keptPicture("qr", orderNo, printQrPictureDrawn); }

QByteArray bannerPicture(const QString& name) { return keptPicture("banner", name, bannerPictureDrawn); }

// The name need not be one that was seeded: one to forty letters, digits, underscores or hyphens
// give a picture. An empty or longer name, or another ending, gives none.
std::optional<QByteArray> servedPicture(const QByteArray& path)
{
    static const QRegularExpression banner(QStringLiteral("^/img/banner/([A-Za-z0-9_-]{1,40})\\.png$"));
    const QRegularExpressionMatch match = banner.match(QString::fromLatin1(path));
    if (!match.hasMatch())
        return std::nullopt;
    return bannerPicture(match.captured(1));
}

} // namespace devserver
