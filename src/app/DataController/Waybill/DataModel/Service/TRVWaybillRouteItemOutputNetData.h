/*
 * Reads the texts of one route entry by key from the entry's own dictionary, at each call; the
 * route and private detail replies build these readers.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// One entry of a reply's "router" list.
class TRVWaybillRouteItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> address() const { return textWithDataDicKey(QStringLiteral("address")); }
    std::optional<QString> routeMsg() const { return textWithDataDicKey(QStringLiteral("routeMsg")); }
    std::optional<QString> scanDateTime() const { return textWithDataDicKey(QStringLiteral("scanDateTime")); }
};
