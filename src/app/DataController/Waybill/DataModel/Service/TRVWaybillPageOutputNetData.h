#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

#include <optional>

// A reply holding one page of a member's list: the page texts of "result"
// and one reader of kind Entry per entry of "result"."results".
template <class Entry> class TRVWaybillPageOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVWaybillPageOutputNetData(const QVariantMap& dictionary)
        : TRVOutputNetData(dictionary), m_results(this->template resultItemsWithKey<Entry>(QStringLiteral("results")))
    {
    }

    std::optional<QString> pageNumber() const { return textWithResultDicKey(QStringLiteral("pageNo")); }
    std::optional<QString> pageSize() const { return textWithResultDicKey(QStringLiteral("pageSize")); }
    std::optional<QString> totalPage() const { return textWithResultDicKey(QStringLiteral("totalPage")); }
    std::optional<QString> totalRecord() const { return textWithResultDicKey(QStringLiteral("totalRecord")); }

    // None unless "results" is a non-empty list.
    const std::optional<QList<Entry>>& results() const { return m_results; }

private:
    std::optional<QList<Entry>> m_results;
};
