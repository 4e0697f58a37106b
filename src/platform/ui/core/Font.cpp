#include "core/Font.h"

#include <QStringList>

namespace ui::Font {

namespace {
QFont make(const QString& family, qreal size, bool bold)
{
    QFont font;
    QStringList families;
    if (!family.isEmpty())
        families << family;
    families << QStringLiteral("DejaVu Sans") << QStringLiteral("WenQuanYi Micro Hei");
    font.setFamilies(families);
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    return font;
}
} // namespace

QFont system(qreal size) { return make({}, size, false); }

QFont boldSystem(qreal size) { return make({}, size, true); }

QFont named(const QString& family, qreal size)
{
    const bool bold = family.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    return make(family, size, bold);
}

qreal size(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

} // namespace ui::Font
