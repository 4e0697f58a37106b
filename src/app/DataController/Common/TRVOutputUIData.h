#pragma once

#include "Service/TRVAnswerTicket.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// Base of every result record a screen receives in a broadcast. Status "1"
// means success; a failed exchange leaves the status none and the message
// the network-error text.
class TRVOutputUIData
{
public:
    TRVOutputUIData() = default;
    virtual ~TRVOutputUIData() = default;
    TRVOutputUIData(const TRVOutputUIData&) = default;
    TRVOutputUIData& operator=(const TRVOutputUIData&) = default;

    const std::optional<QVariantMap>& dataDictionary() const { return m_dataDictionary; }
    void setDataDictionary(std::optional<QVariantMap> dictionary)
    {
        m_dataDictionary = std::move(dictionary);
    }

    const std::optional<QString>& message() const { return m_message; }
    void setMessage(std::optional<QString> message) { m_message = std::move(message); }

    const std::optional<QString>& status() const { return m_status; }
    void setStatus(std::optional<QString> status) { m_status = std::move(status); }

    // Status "1": the server did what was asked.
    bool isSuccess() const { return m_status == QLatin1String("1"); }

    const std::optional<QString>& errorCode() const { return m_errorCode; }
    void setErrorCode(std::optional<QString> errorCode) { m_errorCode = std::move(errorCode); }

    // The operation this record answers (see TRVAnswerTicket); none for an
    // answer no screen asked for. The facade stamps it as it broadcasts the
    // record, which it may do with a record it only holds for reading.
    TRVAnswerTicket ticket() const { return m_ticket; }
    void setTicket(TRVAnswerTicket ticket) const { m_ticket = ticket; }

private:
    std::optional<QVariantMap> m_dataDictionary;
    std::optional<QString> m_message;
    std::optional<QString> m_status;
    std::optional<QString> m_errorCode;
    mutable TRVAnswerTicket m_ticket;
};
