/*
 * Decides how a point's name and distance share a line, then moves the labels accordingly.
 * `layWrapping` reads texts, fonts and frames from the labels, lets `wrap` compute the sizes
 * without touching any widget, and applies the result.
 */
#include "UI/Common/Shop/TRVShopNameDistance.h"

#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/TextMeasure.h"

#include <QtMath>

#include <algorithm>

namespace TRVShopNameDistance {

int distanceWidth(const QString& text, const QFont& font, int designWidth)
{
    // With a design width of 60, a figure 70 wide stands at 74, while one 30 wide keeps 60.
    return std::max(designWidth, qCeil(ui::textAdvance(text, font)) + Gap);
}

Wrapped wrap(const QString& name, const QFont& nameFont, const QString& distance, const QFont& distanceFont, int line,
             int designWidth, int lineHeight)
{
    Wrapped wrapped;
    wrapped.distanceWidth = distanceWidth(distance, distanceFont, designWidth);
    // A name that fits beside the distance whole, as most do, is not split into its words.
    const int room = line - wrapped.distanceWidth;
    // The cheap measure of the name's start comes first; the split into words runs if that start
    // is wider than the room.
    wrapped.distanceBeside = ui::textAdvance(name.left(TRVGrowingText::kMeasuredAtMost), nameFont) <= room ||
                             TRVGrowingText::nameLeast(name, nameFont, 0, line) <= room;
    wrapped.nameWidth = wrapped.distanceBeside ? line - wrapped.distanceWidth : line;
    wrapped.nameHeight = TRVGrowingText::height(name, nameFont, wrapped.nameWidth, lineHeight);
    return wrapped;
}

int layWrapping(ui::Label* name, ui::Label* distance, int designWidth, int lineHeight, int belowTop)
{
    // The distance is always set back against this right edge, so laying a reused row again starts
    // from the same line width.
    const int right = distance->x() + distance->width();
    const Wrapped wrapped = wrap(name->text(), name->font(), distance->text(), distance->font(), right - name->x(),
                                 designWidth, lineHeight);
    // This counts the name's added lines alone, not the line a lowered distance takes up.
    const int growth = wrapped.nameHeight - lineHeight;
    name->setNumberOfLines(0);
    name->setGeometry(name->x(), name->y(), wrapped.nameWidth, wrapped.nameHeight);
    distance->setGeometry(right - wrapped.distanceWidth, wrapped.distanceBeside ? name->y() : belowTop + growth,
                          wrapped.distanceWidth, distance->height());
    return growth;
}

} // namespace TRVShopNameDistance
