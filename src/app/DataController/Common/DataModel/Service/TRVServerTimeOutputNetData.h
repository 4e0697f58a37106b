#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// The reply of "getServerTime": {"result": {"serverTime"}}, milliseconds since 1970 as text.
class TRVServerTimeOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> serverTime() const { return textWithResultDicKey(QStringLiteral("serverTime")); }
};
