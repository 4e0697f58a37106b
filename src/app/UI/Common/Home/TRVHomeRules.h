#pragma once

#include <QString>
#include <QVariantList>

// The home screen's rules that need no widget: what the waybill box accepts,
// what speech adds to it, how the banner turns, and what the nearby strip says.
namespace TRVHomeRules {

constexpr int kWaybillLength = 12;

// A change of the box is taken only when the replacement holds nothing but
// the digits 0-9 and the text after it has at most 12 characters.
bool acceptsWaybillChange(const QString& current, int location, int length, const QString& replacement);

// The box after a recognition: the ASCII digits of the recognised text (the
// last key of the first result) appended to `current`, cut to 12 characters.
// An empty result or text leaves the box as it is.
QString waybillAfterSpeech(const QString& current, const QVariantList& results);

// The banner's pages are its n pictures and a copy of the first; the next
// page after the one at `offsetX`, wrapping after the copy.
int nextBannerPage(double offsetX, double width, int bannerCount);
// The dot to show at `offsetX`; at the copy (offset exactly n × width) the
// banner jumps back to the first, so the dot is 0.
int bannerDot(double offsetX, double width, int bannerCount);
// The banner that a button of `tag` opens; -1 when there is none.
int bannerIndexForTag(int tag, int bannerCount);

// The nearby strip after a count answer: the number label's text (shown as it
// stands) and whether the caption names the count. Every answer ends the
// "加载中...": one that is no success (a refusal, a failed exchange, a status
// nobody knows) shows the failure.
struct NearbyStrip
{
    QString numberText;
    int count = 0; // > 0: the caption says how many
};
NearbyStrip nearbyStrip(const QString& status, const QString& totalCount);

// The six tiles share what the screen leaves below the banner, the waybill
// box and the nearby strip, in three rows with 2-point gaps:
// h = (screen − (tab bar + banner + near-store block + 10) − top margin − 4) / 3.
// Each column of three takes h, floor(h) and ceil(h) once, so that both add up.
struct TileHeights
{
    double fillOrder = 0; // and search: h
    double receive = 0;   // and send: floor(h)
    double message = 0;   // and tool: ceil(h)
};
TileHeights tileHeights(double screenHeight, double tabBarHeight, double bannerHeight, double nearStoreHeight,
                        double topMargin);

} // namespace TRVHomeRules
