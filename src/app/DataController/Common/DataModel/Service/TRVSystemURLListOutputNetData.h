#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One URL of the reply of "qubix.getSystemUrl".
class TRVSystemURLItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> desc() const { return textWithDataDicKey(QStringLiteral("urlName")); }
    std::optional<QString> key() const { return textWithDataDicKey(QStringLiteral("urlKey")); }
    std::optional<QString> url() const { return textWithDataDicKey(QStringLiteral("urlValue")); }
    std::optional<QString> effectTime() const { return textWithDataDicKey(QStringLiteral("effectTm")); }
    std::optional<QString> serverTime() const { return textWithDataDicKey(QStringLiteral("presentTm")); }
};

// The reply of "qubix.getSystemUrl": {"result": {"results": [item, ...]}}.
class TRVSystemURLListOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVSystemURLListOutputNetData(const QVariantMap& dictionary);

    // One item per element of "result"."results"; none when that is not a non-empty list.
    const std::optional<QList<TRVSystemURLItemOutputNetData>>& results() const { return m_results; }

private:
    std::optional<QList<TRVSystemURLItemOutputNetData>> m_results;
};
