/*
 * Fetches the page through the shared cachedPage template, then sets an empty, not absent, server
 * time; a missing page stays none.
 */
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"

std::optional<TRVReceiveWaybillListOutputUIData_HK> TRVReceiveWaybillListOutputUIData_HK::getCacheDataWithType(int kind)
{
    std::optional<TRVReceiveWaybillListOutputUIData_HK> page =
        cachedPage<TRVReceiveWaybillListOutputUIData_HK>(kind, QStringLiteral("0"), {});
    if (page)
        page->setServerTime(QString());
    return page;
}
