#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One entry of "bookWorkList": "day" and its "timeList".
class TRVBookSendTimeItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> date() const { return textWithDataDicKey(QStringLiteral("day")); }
    // The slots as texts; none unless "timeList" is a list holding one.
    std::optional<QVariantList> timeList() const;
};

// The reply of "book.bookTime".
class TRVBookSendTimeListOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVBookSendTimeListOutputNetData(const QVariantMap& dictionary);

    // One reader per day that is a dictionary, in order; empty without a usable list.
    QList<TRVBookSendTimeItemOutputNetData> bookTimeList() const { return m_bookTimeList; }

private:
    QList<TRVBookSendTimeItemOutputNetData> m_bookTimeList;
};
