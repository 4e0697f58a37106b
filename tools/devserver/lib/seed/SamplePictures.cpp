#include "seed/SamplePictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace devserver {

namespace {

QByteArray png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

} // namespace

QByteArray signaturePicture(const QString& waybillNo)
{
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 30, 120), 3));
    QPainterPath stroke(QPointF(20, 70));
    qreal x = 20;
    for (const QChar digit : waybillNo) {
        const int d = digit.digitValue() < 0 ? 5 : digit.digitValue();
        x += 16;
        stroke.quadTo(QPointF(x - 8, 30 + d * 6), QPointF(x, 60 + (9 - d) * 3));
    }
    painter.drawPath(stroke);
    painter.drawLine(QPointF(20, 100), QPointF(220, 100));
    painter.end();
    return png(image);
}

QByteArray barcodePicture(const QString& number)
{
    QImage image(40 + number.size() * 22, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 20;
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
        bar(1 + (d + 1) % 2);
        x += 4;
    }
    bar(2);
    bar(2);
    painter.end();
    return png(image);
}

} // namespace devserver
