/*
 * Reads a reply held as a loosely typed dictionary and hands out typed values, noting when a value
 * is of the wrong kind. The constructor keeps the whole reply and, when it is a dictionary, its
 * "result"; the readers look in one or the other. Text readers turn a list or dictionary into none
 * without complaint, whereas list and figure readers also call markMisshapen. That mark is raised
 * by reading, so isMisshapen gives its full answer only after the fields have been read.
 */
#include "DataController/Common/TRVOutputNetData.h"

#include "Common/TRVNullSafe.h"
#include "Common/TRVStringUtils.h"

#include <cmath>

namespace {

// Where a dictionary or a list belongs, what reads as none rather than as a
// value of the wrong kind: no value, JSON null, and a text ("", "none"), which
// servers send for nothing.
bool holdsNothing(const QVariant& value)
{
    return TRVNullSafe::isNull(value) || value.typeId() == QMetaType::QString;
}

bool isList(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

} // namespace

TRVOutputNetData::TRVOutputNetData(const QVariantMap& dictionary) : m_dataDictionary(dictionary)
{
    const QVariant result = dictionary.value(QStringLiteral("result"));
    // A "result" such as 5 or [1] sets m_resultMisshapen, which belongs to this object, whereas
    // the mark raised by the readers is shared with entries taken from the reply.
    if (result.typeId() == QMetaType::QVariantMap)
        m_resultDictionary = result.toMap();
    // An answer without fields may come with an empty list for its result.
    else if (!holdsNothing(result) && !(isList(result) && result.toList().isEmpty()))
        m_resultMisshapen = true;
}

QVariant TRVOutputNetData::stringValueWithDictionary(const QVariantMap* dictionary, const QString& key)
{
    if (!dictionary || key.isNull())
        return {};
    // Finding the key, rather than taking value(), keeps an absent key (none) apart from one that
    // holds null ("").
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
    // Dictionaries and lists must be caught before toString(), which gives an empty text for a
    // dictionary; that would pass for a field sent blank.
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
    // No mark is made here, because the constructor has already judged the shape of "result".
    if (!m_resultDictionary)
        return std::nullopt;
    const QVariant value = m_resultDictionary->value(key);
    if (value.typeId() != QMetaType::QVariantList) {
        if (!holdsNothing(value))
            markMisshapen();
        return std::nullopt;
    }
    QVariantList items = value.toList();
    if (items.isEmpty())
        return std::nullopt;
    return items;
}

std::optional<QVariantList> TRVOutputNetData::textListWithDataDicKey(const QString& key) const
{
    const QVariant value = m_dataDictionary.value(key);
    if (!isList(value)) {
        if (!holdsNothing(value))
            markMisshapen();
        return std::nullopt;
    }
    const QVariantList entries = value.toList();
    if (entries.isEmpty())
        return std::nullopt;
    QVariantList texts;
    for (const QVariant& entry : entries) {
        // ["09:00-11:00", 12, {}] keeps its first two entries. [{}] keeps none and is marked
        // below, while [] has already returned none without a mark.
        if (entry.typeId() == QMetaType::QString || TRVNullSafe::isNumber(entry))
            texts.append(entry);
    }
    if (texts.isEmpty()) {
        markMisshapen();
        return std::nullopt;
    }
    return texts;
}

std::optional<qint64> TRVOutputNetData::figureValue(const QVariant& value) const
{
    if (TRVNullSafe::isNull(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.isEmpty())
            return std::nullopt;
        // When no number comes back, the text marks the reply as misshapen instead of being read
        // as zero.
        const std::optional<qint64> number = TRVStringUtils::integerValueWithinRange(text);
        if (!number)
            markMisshapen();
        return number;
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    // Through a double, 9007199254740993 would come back as 9007199254740992.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int ||
        value.typeId() == QMetaType::UInt)
        return value.toLongLong(); // exact beyond the 53 bits a double holds
    // What is no number becomes NaN, so the one test below turns away lists and dictionaries
    // together with infinities. It compares magnitudes, so -2^63 is turned away too.
    const double number = TRVNullSafe::isNumber(value) ? value.toDouble() : std::nan("");
    // 2^63 itself is past the range: a double below it converts without overflow.
    if (!std::isfinite(number) || std::fabs(number) >= 9223372036854775808.0) {
        markMisshapen();
        return std::nullopt;
    }
    // 12.9 gives 12 and -12.9 gives -12.
    return static_cast<qint64>(std::trunc(number));
}

std::optional<qint64> TRVOutputNetData::figureWithDataDicKey(const QString& key) const
{
    return figureValue(m_dataDictionary.value(key));
}

std::optional<qint64> TRVOutputNetData::figureWithResultDicKey(const QString& key) const
{
    // Without a result dictionary the invalid QVariant reads as absent: the figure is none and
    // nothing is marked.
    return figureValue(m_resultDictionary ? m_resultDictionary->value(key) : QVariant());
}
