#include "UI/Common/Base/TRVGrowingText.h"

#include "core/TextMeasure.h"

#include <QtMath>

namespace TRVGrowingText {

int height(const QString& text, const QFont& font, int width, int least)
{
    return qMax(least, qCeil(ui::measureText(text.left(kMeasuredAtMost), font, width).height()));
}

} // namespace TRVGrowingText
