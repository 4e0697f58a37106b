#include "DataController/Order/DataModel/Service/TRVBookSendTimeListOutputNetData.h"

std::optional<QVariantList> TRVBookSendTimeItemOutputNetData::timeList() const
{
    const QVariant value = dataDictionary().value(QStringLiteral("timeList"));
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return std::nullopt;
    const QVariantList slots = value.toList();
    return slots.isEmpty() ? std::nullopt : std::optional<QVariantList>(slots);
}

// A day that is not a dictionary cannot be read and is left out.
TRVBookSendTimeListOutputNetData::TRVBookSendTimeListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary)
{
    for (const QVariant& day : resultListWithKey(QStringLiteral("bookWorkList")).value_or(QVariantList())) {
        if (day.typeId() == QMetaType::QVariantMap)
            m_bookTimeList.append(TRVBookSendTimeItemOutputNetData(day.toMap()));
    }
}
