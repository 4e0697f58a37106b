/*
 * Reads the pickup-time reply: the constructor builds one reader per day, and each of these looks
 * up its slots when asked.
 */
#include "DataController/Waybill/DataModel/Service/TRVBookPickupTimeListOutputNetData.h"

std::optional<QVariantList> TRVBookPickupTimeItemOutputNetData::timeList() const
{
    return textListWithDataDicKey(QStringLiteral("timeList"));
}

TRVBookPickupTimeListOutputNetData::TRVBookPickupTimeListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_bookTimeList(resultItemsWithKey<TRVBookPickupTimeItemOutputNetData>(QStringLiteral("reserveTimeList")))
{
}
