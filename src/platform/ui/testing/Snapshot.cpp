#include "testing/Snapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QWidget>

namespace ui {

QImage renderView(QWidget* view)
{
    if (!view)
        return {};
    return view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool saveViewPng(QWidget* view, const QString& path)
{
    const QImage image = renderView(view);
    if (image.isNull())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written for a person to look at, many per test run: zlib's quickest
    // level (what a quality of 80 asks of Qt's PNG writer) takes a fraction of
    // the time of its default for a file not much bigger, and loses nothing.
    constexpr int kQuickestCompression = 80;
    return image.save(path, "PNG", kQuickestCompression);
}

int distinctColours(const QImage& image, int limit)
{
    QSet<QRgb> seen;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            seen.insert(line[x]);
            if (seen.size() >= limit)
                return limit;
        }
    }
    return int(seen.size());
}

} // namespace ui
