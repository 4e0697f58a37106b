/*
 * Reads the fields of a message from its item or from the nested "paramChr" object, and splits a
 * list reply into one reader per item.
 */
#include "DataController/Message/DataModel/Service/TRVMessageOutputNetData.h"

std::optional<QString> TRVMessageItemOutputNetData::read(const QString& key, bool nested) const
{
    if (!nested)
        return textWithDataDicKey(key);
    // A "paramChr" that is missing or not an object makes its fields none, while the item's other
    // fields stay readable.
    const QVariant paramChr = dataDictionary().value(QStringLiteral("paramChr"));
    if (paramChr.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap fields = paramChr.toMap();
    return textValue(stringValueWithDictionary(&fields, key));
}

TRVMessageListOutputNetData::TRVMessageListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_results(resultItemsWithKey<TRVMessageItemOutputNetData>(QStringLiteral("results"))
                    .value_or(QList<TRVMessageItemOutputNetData>()))
{
}
