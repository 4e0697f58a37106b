#include "TRVImageCompressor.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace {

// The window draws one point as one pixel (a 320-point phone screen at scale
// 1), so the bitmap is made at scale 1. Reading the screen's scale here would
// also tie a worker thread to the GUI thread's screen objects.
constexpr double kScreenScale = 1.0;

int pixels(double points)
{
    return std::max(1, static_cast<int>(std::lround(points * kScreenScale)));
}

} // namespace

QImage TRVImageCompressor::imageWithMaxSide(double maxSide, const QImage& sourceImage)
{
    if (sourceImage.isNull() || !(maxSide > 0))
        return QImage();
    const double w = sourceImage.width() / sourceImage.devicePixelRatio();
    const double h = sourceImage.height() / sourceImage.devicePixelRatio();
    QSizeF size(w, h);
    if (std::max(w, h) >= maxSide)
        size = w > h ? QSizeF(maxSide, maxSide * h / w) : QSizeF(maxSide / (h / w), maxSide);

    // Opaque like the phone's bitmap context: transparent parts come out black.
    QImage canvas(pixels(size.width()), pixels(size.height()), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(canvas.size())), sourceImage);
    }
    canvas.setDevicePixelRatio(kScreenScale);
    return canvas;
}

QByteArray TRVImageCompressor::jpegData(const QImage& image, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return QByteArray();
    return data;
}

QByteArray TRVImageCompressor::compressDataWithImage(const QImage& image, quint32 limitSize, double maxSide,
                                                     const QString& cachePath)
{
    const QImage scaled = imageWithMaxSide(maxSide, image);
    if (scaled.isNull())
        return QByteArray();
    // Whole percentages: stepping 0.70 down by 0.05 in floating point drifts.
    QByteArray data = jpegData(scaled, 100);
    for (int quality = 70; quality >= 5 && data.size() > qsizetype(limitSize); quality -= 5)
        data = jpegData(scaled, quality);

    if (!cachePath.isEmpty()) {
        QSaveFile file(cachePath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(data);
            file.commit();
        }
    }
    return data;
}

void TRVImageCompressor::compressImage(const QImage& image, quint32 limitSize, double maxSide,
                                       const QString& cachePath,
                                       const std::function<void(const QByteArray&)>& completion)
{
    const QByteArray data = compressDataWithImage(image, limitSize, maxSide, cachePath);
    if (completion)
        completion(data);
}
