/*
 * Reads the delivery days once, when the reply is built, and the slots of a day anew at each call
 * of timeList.
 */
#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputNetData_HK.h"

#include "Common/TRVNullSafe.h"

std::optional<QVariantList> TRVBookDeliverTimeItemOutputNetData_HK::timeList() const
{
    const QVariant value = dataDictionary().value(QStringLiteral("timeList"));
    // A list of texts is accepted too, and toList makes each text a variant. A number or a
    // dictionary marks the entry misshapen.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList) {
        // Nothing, null or a text says "no slots"; anything else is the wrong shape.
        if (!TRVNullSafe::isNull(value) && value.typeId() != QMetaType::QString)
            markMisshapen();
        return std::nullopt;
    }
    const QVariantList slots = value.toList();
    // An empty list becomes none, so callers meet one form of "no slots".
    return slots.isEmpty() ? std::nullopt : std::optional<QVariantList>(slots);
}

TRVBookDeliverTimeListOutputNetData_HK::TRVBookDeliverTimeListOutputNetData_HK(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_bookTimeList(resultItemsWithKey<TRVBookDeliverTimeItemOutputNetData_HK>(QStringLiteral("bookDeliverList")))
{
}
