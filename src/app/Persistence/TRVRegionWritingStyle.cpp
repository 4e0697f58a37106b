/*
 * Takes the writing style from the settings store's region type at each call and passes it to the
 * joining functions, so callers need not name one.
 */
#include "Persistence/TRVRegionWritingStyle.h"

#include "Persistence/TRVPersistentManager.h"

TRVWritingStyle TRVRegionWritingStyle()
{
    // Region type 2 is overseas.
    return TRVPersistentManager::getInstance().m_regionType() == 2 ? TRVWritingStyle::English
                                                                    : TRVWritingStyle::Chinese;
}

// The third argument selects the overload that joins; without it this function would call itself
// endlessly.
QString TRVCaptionText(const QString& caption, const QString& value)
{
    return TRVCaptionText(caption, value, TRVRegionWritingStyle());
}

QString TRVPlaceText(const QStringList& parts) { return TRVPlaceText(parts, TRVRegionWritingStyle()); }
