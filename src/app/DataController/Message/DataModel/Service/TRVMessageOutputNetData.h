#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Message/DataModel/UI/TRVMessageItemFields.h"

#include <QList>

// The readers of the "message." replies, by the text-value rule (none for a
// missing key, "" for null, the decimal text of a number).

// One element of "result"."results". The "paramChr" fields are read by the
// same rule, so that a courier code sent as a number is kept as its text.
class TRVMessageItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

#define TRV_MESSAGE_READ(name, setter, key, nested) \
    std::optional<QString> name() const { return read(QStringLiteral(key), nested); }
    TRV_MESSAGE_REPLY_FIELDS(TRV_MESSAGE_READ)
#undef TRV_MESSAGE_READ

private:
    std::optional<QString> read(const QString& key, bool nested) const;
};

class TRVMessageListOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVMessageListOutputNetData(const QVariantMap& dictionary);

    // One reader per element when "result"."results" is a non-empty list; empty otherwise.
    const QList<TRVMessageItemOutputNetData>& results() const { return m_results; }
    std::optional<QString> pageNumber() const { return textWithResultDicKey(QStringLiteral("pageNo")); }
    std::optional<QString> pageSize() const { return textWithResultDicKey(QStringLiteral("pageSize")); }
    std::optional<QString> totalPage() const { return textWithResultDicKey(QStringLiteral("totalPage")); }
    std::optional<QString> totalRecordCount() const { return textWithResultDicKey(QStringLiteral("totalRecord")); }

private:
    QList<TRVMessageItemOutputNetData> m_results;
};

class TRVNotificationMarkOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    std::optional<QString> unSignedcount() const { return textWithResultDicKey(QStringLiteral("msgAmout")); }
};

class TRVMessageUnsignedCountOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    std::optional<QString> unSignedcount() const { return textWithResultDicKey(QStringLiteral("amount")); }
};
