#include "DataController/Common/TRVOutputNetData.h"

#include "Common/TRVNullSafe.h"

TRVOutputNetData::TRVOutputNetData(const QVariantMap& dictionary) : m_dataDictionary(dictionary)
{
    const QVariant result = dictionary.value(QStringLiteral("result"));
    if (result.typeId() == QMetaType::QVariantMap)
        m_resultDictionary = result.toMap();
}

QVariant TRVOutputNetData::stringValueWithDictionary(const QVariantMap* dictionary, const QString& key)
{
    if (!dictionary || key.isNull())
        return {};
    auto it = dictionary->constFind(key);
    if (it == dictionary->cend())
        return {};
    const QVariant& value = *it;
    if (TRVNullSafe::isNull(value))
        return QString(QLatin1String(""));
    if (value.typeId() == QMetaType::Bool || TRVNullSafe::isNumber(value))
        return TRVNullSafe::text(value);
    return value;
}

QVariant TRVOutputNetData::stringValueWithDataDicKey(const QString& key) const
{
    return stringValueWithDictionary(&m_dataDictionary, key);
}

QVariant TRVOutputNetData::stringValueWithResultDicKey(const QString& key) const
{
    return stringValueWithDictionary(m_resultDictionary ? &*m_resultDictionary : nullptr, key);
}

std::optional<QString> TRVOutputNetData::textValue(const QVariant& value)
{
    if (!value.isValid() || value.typeId() == QMetaType::QVariantMap ||
        value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> TRVOutputNetData::textWithDataDicKey(const QString& key) const
{
    return textValue(stringValueWithDataDicKey(key));
}

std::optional<QString> TRVOutputNetData::textWithResultDicKey(const QString& key) const
{
    return textValue(stringValueWithResultDicKey(key));
}

std::optional<QString> TRVOutputNetData::status() const
{
    return textWithDataDicKey(QStringLiteral("status"));
}
std::optional<QString> TRVOutputNetData::errorCode() const
{
    return textWithDataDicKey(QStringLiteral("errCode"));
}
std::optional<QString> TRVOutputNetData::message() const
{
    return textWithDataDicKey(QStringLiteral("message"));
}

std::optional<QVariantList> TRVOutputNetData::resultListWithKey(const QString& key) const
{
    if (!m_resultDictionary)
        return std::nullopt;
    const QVariant value = m_resultDictionary->value(key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QVariantList items = value.toList();
    if (items.isEmpty())
        return std::nullopt;
    return items;
}
