#include "Common/TRVPlaceText.h"

#include "Persistence/TRVPersistentManager.h"

namespace {

bool isLatinLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

} // namespace

QString TRVPlaceText(const QStringList& parts, TRVPlaceStyle style)
{
    QString joined;
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        if (!joined.isEmpty() && style == TRVPlaceStyle::English)
            joined += QStringLiteral(", ");
        else if (!joined.isEmpty() && (isLatinLetter(joined.back()) || isLatinLetter(part.front())))
            joined += QLatin1Char(' ');
        joined += part;
    }
    return joined;
}

QString TRVPlaceText(const QStringList& parts)
{
    const bool overseas = TRVPersistentManager::getInstance().m_regionType() == 2;
    return TRVPlaceText(parts, overseas ? TRVPlaceStyle::English : TRVPlaceStyle::Chinese);
}
