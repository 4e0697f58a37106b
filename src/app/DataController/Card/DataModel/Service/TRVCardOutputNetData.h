/*
 * Reads the card list out of a server reply. The list type wraps the reply's elements in item
 * records, whose accessors look their text up by key on each call; the card controller then copies
 * these values into UI records.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One element of the card list, read by the text-value rule.
class TRVCardItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // The key differs from the accessor's name here, as it does for cardID ("id") and memo
    // ("note").
    std::optional<QString> userID() const { return textWithDataDicKey(QStringLiteral("memNo")); }
    std::optional<QString> cardNumber() const { return textWithDataDicKey(QStringLiteral("cardNumber")); }
    std::optional<QString> cardID() const { return textWithDataDicKey(QStringLiteral("id")); }
    std::optional<QString> memo() const { return textWithDataDicKey(QStringLiteral("note")); }
    std::optional<QString> isDefault() const { return textWithDataDicKey(QStringLiteral("isDefault")); }
};

// "result"."results": none unless it is a list with an element.
class TRVCardListOutputNetData : public TRVOutputNetData
{
public:
    // The elements are read once, here, so results() can return a reference that lives as long as
    // this object.
    explicit TRVCardListOutputNetData(const QVariantMap& dictionary)
        : TRVOutputNetData(dictionary), m_results(resultItemsWithKey<TRVCardItemOutputNetData>(QStringLiteral("results")))
    {
    }
    const std::optional<QList<TRVCardItemOutputNetData>>& results() const { return m_results; }

private:
    std::optional<QList<TRVCardItemOutputNetData>> m_results;
};
