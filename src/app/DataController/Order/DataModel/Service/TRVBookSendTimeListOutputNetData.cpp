/*
 * Wraps the pickup-time reply: the constructor turns the usable days into readers once, and each
 * reader then looks up its slots on request in its own day's dictionary.
 */
#include "DataController/Order/DataModel/Service/TRVBookSendTimeListOutputNetData.h"

std::optional<QVariantList> TRVBookSendTimeItemOutputNetData::timeList() const
{
    return textListWithDataDicKey(QStringLiteral("timeList"));
}

TRVBookSendTimeListOutputNetData::TRVBookSendTimeListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_bookTimeList(resultItemsWithKey<TRVBookSendTimeItemOutputNetData>(QStringLiteral("bookWorkList"))
                         .value_or(QList<TRVBookSendTimeItemOutputNetData>()))
{
}
