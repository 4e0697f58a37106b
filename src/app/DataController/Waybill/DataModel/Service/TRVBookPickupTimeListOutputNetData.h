#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>
#include <QVariantList>

// One entry of "reserveTimeList": the text "day" and its list "timeList".
class TRVBookPickupTimeItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> date() const { return textWithDataDicKey(QStringLiteral("day")); }
    // The slots as texts; none unless "timeList" is a list holding one.
    std::optional<QVariantList> timeList() const;
};

// The reply of "reserve.reserveTime": the list "reserveTimeList" in "result".
class TRVBookPickupTimeListOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVBookPickupTimeListOutputNetData(const QVariantMap& dictionary);

    // One reader per day; none when "reserveTimeList" is not a non-empty list.
    const std::optional<QList<TRVBookPickupTimeItemOutputNetData>>& bookTimeList() const { return m_bookTimeList; }

private:
    std::optional<QList<TRVBookPickupTimeItemOutputNetData>> m_bookTimeList;
};
