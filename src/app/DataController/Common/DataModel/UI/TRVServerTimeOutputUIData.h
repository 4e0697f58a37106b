#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QString>

#include <optional>

// The server's current time as it sent it (milliseconds since 1970 as text).
class TRVServerTimeOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& serverTime() const { return m_serverTime; }
    void setServerTime(std::optional<QString> time) { m_serverTime = std::move(time); }

private:
    std::optional<QString> m_serverTime;
};
