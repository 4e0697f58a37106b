#pragma once

#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputNetData_HK.h" // the pick-up reservation

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>
#include <QVariantList>

// One entry of "bookDeliverList": the text "date" and its slots "timeList".
class TRVBookDeliverTimeItemOutputNetData_HK : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> date() const { return textWithDataDicKey(QStringLiteral("date")); }
    // The slots in order and unchanged; none unless "timeList" is a non-empty list.
    std::optional<QVariantList> timeList() const;
};

// The reply of "hk.book.deliverTime": the list "bookDeliverList" in "result".
class TRVBookDeliverTimeListOutputNetData_HK : public TRVOutputNetData
{
public:
    explicit TRVBookDeliverTimeListOutputNetData_HK(const QVariantMap& dictionary);

    const std::optional<QList<TRVBookDeliverTimeItemOutputNetData_HK>>& bookTimeList() const { return m_bookTimeList; }

private:
    std::optional<QList<TRVBookDeliverTimeItemOutputNetData_HK>> m_bookTimeList;
};

