#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// Scales a picture to a longest side and encodes it as JPEG under a byte limit.
// Stateless and safe on several threads at once: the goods-detail draft
// compresses its pictures in parallel.
class TRVImageCompressor
{
public:
    TRVImageCompressor() = delete;

    // The image redrawn opaque so that its longest side is `maxSide` points; an
    // image already smaller keeps its size. A null image or a side of 0 gives a null image.
    static QImage imageWithMaxSide(double maxSide, const QImage& sourceImage);

    // JPEG of the scaled image at quality 1.0, then 0.70, 0.65, ... 0.05 while
    // longer than `limitSize`; the 0.05 encoding when none fits. Written
    // atomically to `cachePath` when one is given (a failed write is ignored).
    static QByteArray compressDataWithImage(const QImage& image, quint32 limitSize, double maxSide,
                                            const QString& cachePath = QString());
    // The same, on the caller's thread, handing the data to `completion`.
    static void compressImage(const QImage& image, quint32 limitSize, double maxSide,
                              const QString& cachePath,
                              const std::function<void(const QByteArray&)>& completion);

    // The JPEG encoding at a quality from 0 to 100.
    static QByteArray jpegData(const QImage& image, int quality);
};
