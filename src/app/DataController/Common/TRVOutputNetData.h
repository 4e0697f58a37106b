#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// A parsed server reply: {"status", "errCode", "message", "result": {...}}
// plus the "method" and "region_code" the request added. Field values are
// read by the text-value rule (stringValueWithDictionary).
class TRVOutputNetData
{
public:
    TRVOutputNetData() = default;
    explicit TRVOutputNetData(const QVariantMap& dictionary);
    virtual ~TRVOutputNetData() = default;
    TRVOutputNetData(const TRVOutputNetData&) = default;
    TRVOutputNetData& operator=(const TRVOutputNetData&) = default;

    const QVariantMap& dataDictionary() const { return m_dataDictionary; }
    // The reply's "result" when it is a dictionary; none otherwise.
    const std::optional<QVariantMap>& resultDictionary() const { return m_resultDictionary; }

    std::optional<QString> status() const;
    std::optional<QString> errorCode() const;
    std::optional<QString> message() const;

    // The text-value rule: an absent dictionary or key gives none (an invalid
    // QVariant); JSON null gives ""; a number its short decimal text (12, 12.5,
    // 3.0 -> "3"), true/false "1"/"0"; any other value comes back unchanged, so
    // a text stays the text and a list or dictionary stays itself.
    static QVariant stringValueWithDictionary(const QVariantMap* dictionary, const QString& key);
    QVariant stringValueWithDataDicKey(const QString& key) const;
    QVariant stringValueWithResultDicKey(const QString& key) const;

    // The same as text, for fields that hold text: none when absent and also
    // when the value is a list or a dictionary.
    static std::optional<QString> textValue(const QVariant& value);
    std::optional<QString> textWithDataDicKey(const QString& key) const;
    std::optional<QString> textWithResultDicKey(const QString& key) const;

    // The items of a list answer: "result"."<key>" when it is a list with at
    // least one element; none for null, text, an empty list or no such key.
    std::optional<QVariantList> resultListWithKey(const QString& key) const;
    // The same items, each wrapped in the family's item record.
    template <class Item> std::optional<QList<Item>> resultItemsWithKey(const QString& key) const
    {
        const std::optional<QVariantList> items = resultListWithKey(key);
        if (!items)
            return std::nullopt;
        QList<Item> wrapped;
        for (const QVariant& item : *items)
            wrapped.append(Item(item.toMap()));
        return wrapped;
    }

private:
    QVariantMap m_dataDictionary;
    std::optional<QVariantMap> m_resultDictionary;
};
