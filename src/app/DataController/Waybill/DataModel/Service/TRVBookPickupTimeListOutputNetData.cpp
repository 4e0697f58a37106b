#include "DataController/Waybill/DataModel/Service/TRVBookPickupTimeListOutputNetData.h"

std::optional<QVariantList> TRVBookPickupTimeItemOutputNetData::timeList() const
{
    const QVariant value = dataDictionary().value(QStringLiteral("timeList"));
    if (value.typeId() != QMetaType::QVariantList || value.toList().isEmpty())
        return std::nullopt;
    return value.toList();
}

TRVBookPickupTimeListOutputNetData::TRVBookPickupTimeListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_bookTimeList(resultItemsWithKey<TRVBookPickupTimeItemOutputNetData>(QStringLiteral("reserveTimeList")))
{
}
