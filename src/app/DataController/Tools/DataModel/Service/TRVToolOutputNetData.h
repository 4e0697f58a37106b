#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// The readers of the tool replies, by the text-value rule.

class TRVFreightOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    std::optional<QString> limitType() const { return textWithResultDicKey(QStringLiteral("limit_type")); }
    std::optional<QString> title() const { return textWithResultDicKey(QStringLiteral("title")); }
};

class TRVExchangeRateOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    std::optional<QString> total() const { return textWithResultDicKey(QStringLiteral("total")); }
};

class TRVScopeOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    std::optional<QString> noServiceArea() const { return textWithResultDicKey(QStringLiteral("noServiceArea")); }
    std::optional<QString> serviceArea() const { return textWithResultDicKey(QStringLiteral("serviceArea")); }
};

class TRVToolListItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    std::optional<QString> title() const { return textWithDataDicKey(QStringLiteral("itemName")); }
    std::optional<QString> url() const { return textWithDataDicKey(QStringLiteral("url")); }
};

// "result"."results" may be a list of links or a single link: a single one
// counts only when its "itemName" and "url" are both non-empty texts.
class TRVToolListOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVToolListOutputNetData(const QVariantMap& dictionary);
    const QList<TRVToolListItemOutputNetData>& results() const { return m_results; }

private:
    QList<TRVToolListItemOutputNetData> m_results;
};
