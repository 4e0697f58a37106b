/*
 * Works out the home screen's decisions from plain values, with no widget and no state kept
 * between calls. The waybill box, the nearby strip and the tile layout pass in what they hold and
 * apply the result themselves.
 */
#include "UI/Common/Home/TRVHomeRules.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"

#include <QVariantMap>

#include <cmath>

namespace TRVHomeRules {

namespace {

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit() would also accept digits of other scripts, such as full-width ones.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool acceptsWaybillChange(const QString& current, int location, int length, const QString& replacement)
{
    for (const QChar c : replacement) {
        if (!isAsciiDigit(c))
            return false;
    }
    // The range is clamped to the text: with 12 characters, location 10 and length 5, only 2 are
    // removed, so up to 2 digits may replace them.
    const qsizetype removed = qBound(0, length, static_cast<int>(current.size()) - qBound(0, location, static_cast<int>(current.size())));
    return current.size() - removed + replacement.size() <= kWaybillLength;
}

QString waybillAfterSpeech(const QString& current, const QVariantList& results)
{
    if (results.isEmpty())
        return current;
    const QVariantMap first = results.first().toMap();
    if (first.isEmpty())
        return current;
    // The dictionary's keys are ordered; the recogniser's text is the last one.
    const QString heard = first.lastKey();
    if (heard.isEmpty())
        return current;
    QString digits;
    for (const QChar c : heard) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    // The digits already in the box win: "1234567890" and a heard "123" give "123456789012".
    return QString(current + digits).left(kWaybillLength);
}

int nextBannerPage(double offsetX, double width, int bannerCount)
{
    if (width <= 0 || bannerCount < 1)
        return 0;
    // With 3 banners 320 wide, offset 640 is page 2 and leads to 3, the copy; offset 960 is page 3
    // and leads to 4 % 4 = 0.
    const int page = static_cast<int>(std::floor(offsetX / width));
    return (page + 1) % (bannerCount + 1);
}

int bannerDot(double offsetX, double width, int bannerCount)
{
    if (width <= 0)
        return 0;
    // With the same sizes, 960 gives dot 0 while 959 still gives dot 2.
    if (offsetX == width * bannerCount)
        return 0;
    return static_cast<int>(std::floor(offsetX / width));
}

int bannerIndexForTag(int tag, int bannerCount)
{
    // Tags count in thousands from 1000: 3000 gives index 2, and 999 gives -1.
    const int index = tag / 1000 - 1;
    return index >= 0 && index < bannerCount ? index : -1;
}

NearbyStrip nearbyStrip(const QString& status, const QString& totalCount)
{
    NearbyStrip strip;
    if (status != QLatin1String("1")) {
        strip.numberText = TRVLocalizedString("网络不给力啊，亲!");
        return strip;
    }
    // Bounded while still 64 bits wide, so a huge total cannot overflow the int and a negative one
    // counts as none.
    strip.count = static_cast<int>(qBound(qint64(0), TRVStringUtils::integerValue(totalCount), qint64(1000000000)));
    strip.numberText = strip.count < 1
                           ? TRVLocalizedString("暂未发现")
                           : TRVLocalizedString("发现%d个").replace(QLatin1String("%d"), QString::number(strip.count));
    return strip;
}

TileHeights tileHeights(double screenHeight, double tabBarHeight, double bannerHeight, double nearStoreHeight,
                        double topMargin)
{
    // The 4 is the two gaps between three rows. For 569, 49, 150, 86 and a margin of 20 this is
    // 250 / 3, so the rows are 83.33, 83 and 84.
    const double h = (screenHeight - (tabBarHeight + bannerHeight + nearStoreHeight + 10) - topMargin - 4) / 3;
    return TileHeights{h, std::floor(h), std::ceil(h)};
}

} // namespace TRVHomeRules
