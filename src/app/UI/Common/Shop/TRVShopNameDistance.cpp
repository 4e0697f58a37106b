#include "UI/Common/Shop/TRVShopNameDistance.h"

#include "controls/Label.h"
#include "core/TextMeasure.h"

#include <QtMath>

#include <algorithm>

namespace TRVShopNameDistance {

int distanceWidth(const QString& text, const QFont& font, int designWidth)
{
    return std::max(designWidth, qCeil(ui::textAdvance(text, font)) + Gap);
}

void lay(ui::Label* name, ui::Label* distance, int designWidth)
{
    const int right = distance->x() + distance->width();
    const int width = distanceWidth(distance->text(), distance->font(), designWidth);
    distance->setGeometry(right - width, distance->y(), width, distance->height());
    name->setGeometry(name->x(), name->y(), right - width - name->x(), name->height());
}

} // namespace TRVShopNameDistance
