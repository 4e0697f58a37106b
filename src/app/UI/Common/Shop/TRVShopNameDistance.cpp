#include "UI/Common/Shop/TRVShopNameDistance.h"

#include "controls/Label.h"
#include "core/TextMeasure.h"

#include <QtMath>

#include <algorithm>

namespace TRVShopNameDistance {

void lay(ui::Label* name, ui::Label* distance, int designWidth)
{
    const int right = distance->x() + distance->width();
    const int needed = qCeil(ui::textAdvance(distance->text(), distance->font())) + Gap;
    const int width = std::max(designWidth, needed);
    distance->setGeometry(right - width, distance->y(), width, distance->height());
    name->setGeometry(name->x(), name->y(), right - width - name->x(), name->height());
}

} // namespace TRVShopNameDistance
