#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QString>

#include <optional>

// One step of a waybill's route: where, what (mark-up, blanks and tabs
// removed) and when, as the server formats the time.
class TRVWaybillRouteItemOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& address() const { return m_address; }
    void setAddress(std::optional<QString> value) { m_address = std::move(value); }
    const std::optional<QString>& routeMsg() const { return m_routeMsg; }
    void setRouteMsg(std::optional<QString> value) { m_routeMsg = std::move(value); }
    const std::optional<QString>& scanDateTime() const { return m_scanDateTime; }
    void setScanDateTime(std::optional<QString> value) { m_scanDateTime = std::move(value); }

private:
    std::optional<QString> m_address;
    std::optional<QString> m_routeMsg;
    std::optional<QString> m_scanDateTime;
};
