#pragma once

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

// The reply of "reserve.userSeek": the reservation's six texts in "result".
class TRVReservePickUpOutputNetData_HK : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> waybillID() const { return textWithResultDicKey(QStringLiteral("waybillNo")); }
    std::optional<QString> shelfID() const { return textWithResultDicKey(QStringLiteral("selfNo")); }
    std::optional<QString> storeName() const { return textWithResultDicKey(QStringLiteral("storeName")); }
    std::optional<QString> address() const { return textWithResultDicKey(QStringLiteral("storeAddress")); }
    std::optional<QString> reserveDate() const { return textWithResultDicKey(QStringLiteral("reserveDate")); }
    std::optional<QString> reserveTimeRange() const { return textWithResultDicKey(QStringLiteral("reserveTimeRange")); }
};
