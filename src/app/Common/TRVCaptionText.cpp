#include "Common/TRVCaptionText.h"

#include "Persistence/TRVPersistentManager.h"

QString TRVCaptionText(const QString& caption, const QString& value, TRVCaptionStyle style)
{
    const QString colon = style == TRVCaptionStyle::English ? QStringLiteral(": ") : QStringLiteral(":");
    return caption + colon + value;
}

QString TRVCaptionText(const QString& caption, const QString& value)
{
    const bool overseas = TRVPersistentManager::getInstance().m_regionType() == 2;
    return TRVCaptionText(caption, value, overseas ? TRVCaptionStyle::English : TRVCaptionStyle::Chinese);
}
