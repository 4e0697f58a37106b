/*
 * Decides whether to offer an update; the conditions run left to right, so m_currentVersion is
 * dereferenced only when set.
 */
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"

#include "Common/TRVVersion.h"

bool TRVCheckVersionOutputUIData::offersUpdateOver(const QString& installedVersion) const
{
    return isSuccess() && m_isNeedUpdate == QLatin1String("1") && m_currentVersion &&
           TRVVersion::compare(installedVersion, *m_currentVersion) < 0;
}
