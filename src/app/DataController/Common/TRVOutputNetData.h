#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

// A parsed server reply: {"status", "errCode", "message", "result": {...}}
// plus the "method" and "region_code" the request added. Field values are
// read by the text-value rule (stringValueWithDictionary).
//
// A reply is misshapen when a value read as a dictionary, a list or a figure
// holds something else: "result" that is a number, a list that is an object,
// a list none of whose entries is a dictionary, a count that is an object or
// past 64 bits. A success read from it would show what the reply did not
// hold, so the converters turn it into a failure
// (TRVDataController::failMisshapenSuccess). Absent values and JSON null are
// no misshape, nor is a text where a dictionary or a list belongs: servers
// send "" or "none" for nothing, and they read as none.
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

    // Whether "result" is there but no dictionary (nor null, "" or an empty
    // list), or a reader of this reply, or of an entry taken from it, met a
    // value of the wrong kind.
    bool isMisshapen() const { return m_resultMisshapen || *m_misshapen; }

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

    // A whole figure (a count, an amount, seconds, milliseconds): a number cut
    // toward zero, or the number a text begins with (TRVStringUtils::integerValue:
    // "42分" 42, "abc" 0); none when absent, null or "". A list, a dictionary or
    // a number past 64 bits is none and makes the reply misshapen.
    std::optional<qint64> figureValue(const QVariant& value) const;
    std::optional<qint64> figureWithDataDicKey(const QString& key) const;
    std::optional<qint64> figureWithResultDicKey(const QString& key) const;

    // The items of a list answer: "result"."<key>" when it is a list with at
    // least one element; none for null, a text, an empty list or no such key,
    // and none for a value of another kind, which makes the reply misshapen.
    std::optional<QVariantList> resultListWithKey(const QString& key) const;
    // How a list treats an entry that is no dictionary: a list to show leaves
    // it out (it names nothing); a list of changes to apply cannot be applied
    // whole, so the reply is misshapen.
    enum class OtherEntries
    {
        LeftOut,
        Misshapen
    };
    // The dictionaries among those items, each wrapped in the family's item
    // record, which shares this reply's shape. A list of which no entry is a
    // dictionary cannot be read at all.
    template <class Item>
    std::optional<QList<Item>> resultItemsWithKey(const QString& key,
                                                  OtherEntries others = OtherEntries::LeftOut) const
    {
        const std::optional<QVariantList> items = resultListWithKey(key);
        if (!items)
            return std::nullopt;
        QList<Item> wrapped;
        for (const QVariant& item : *items) {
            if (item.typeId() != QMetaType::QVariantMap) {
                if (others == OtherEntries::Misshapen)
                    markMisshapen();
                continue;
            }
            Item entry(item.toMap());
            static_cast<TRVOutputNetData&>(entry).m_misshapen = m_misshapen;
            wrapped.append(entry);
        }
        if (wrapped.isEmpty()) {
            markMisshapen();
            return std::nullopt;
        }
        return wrapped;
    }
    // A list of texts in this dictionary ("09:00-11:00"), numbers among them
    // kept as they are: none for nothing, a text or an empty list. An entry of
    // another kind is left out; a number or a dictionary, or a list with no
    // text or number, is misshapen.
    std::optional<QVariantList> textListWithDataDicKey(const QString& key) const;

protected:
    void markMisshapen() const { *m_misshapen = true; }

private:
    QVariantMap m_dataDictionary;
    std::optional<QVariantMap> m_resultDictionary;
    bool m_resultMisshapen = false;
    // Shared with the entry readers taken from this reply, and with copies.
    std::shared_ptr<bool> m_misshapen = std::make_shared<bool>(false);
};
