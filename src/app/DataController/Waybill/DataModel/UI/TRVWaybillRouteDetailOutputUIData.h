#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteItemOutputUIData.h"

#include <QList>
#include <QString>

#include <optional>

// The answer to a route query. Every text is as the server sent it, none when
// it left the key out. waybillStatus "4" is delivered, "" an exception, any
// other value on the way; stubTag "1" offers the electronic stub; wqsImageTag
// "Y" offers the signature picture, which isSms "N" allows without an SMS code.
// exceptTime is never filled by this answer. The route keeps the server's
// order: its last step is the latest. askedWaybillID is the number the query
// asked for (none when it was refused before it was sent): the screen that
// asked knows its answer by it, whatever number the reply names.
class TRVWaybillRouteDetailOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& waybillID() const { return m_waybillID; }
    void setWaybillID(std::optional<QString> value) { m_waybillID = std::move(value); }
    const std::optional<QString>& askedWaybillID() const { return m_askedWaybillID; }
    void setAskedWaybillID(std::optional<QString> value) { m_askedWaybillID = std::move(value); }
    const std::optional<QString>& waybillStatus() const { return m_waybillStatus; }
    void setWaybillStatus(std::optional<QString> value) { m_waybillStatus = std::move(value); }
    const std::optional<QString>& waybillMessage() const { return m_waybillMessage; }
    void setWaybillMessage(std::optional<QString> value) { m_waybillMessage = std::move(value); }
    const std::optional<QString>& exceptTime() const { return m_exceptTime; }
    void setExceptTime(std::optional<QString> value) { m_exceptTime = std::move(value); }
    const std::optional<QString>& sourceCityName() const { return m_sourceCityName; }
    void setSourceCityName(std::optional<QString> value) { m_sourceCityName = std::move(value); }
    const std::optional<QString>& destCityName() const { return m_destCityName; }
    void setDestCityName(std::optional<QString> value) { m_destCityName = std::move(value); }
    const std::optional<QString>& productType() const { return m_productType; }
    void setProductType(std::optional<QString> value) { m_productType = std::move(value); }
    const std::optional<QString>& stubTag() const { return m_stubTag; }
    void setStubTag(std::optional<QString> value) { m_stubTag = std::move(value); }
    const std::optional<QString>& wqsImageTag() const { return m_wqsImageTag; }
    void setWqsImageTag(std::optional<QString> value) { m_wqsImageTag = std::move(value); }
    const std::optional<QString>& isSms() const { return m_isSms; }
    void setIsSms(std::optional<QString> value) { m_isSms = std::move(value); }

    const QList<TRVWaybillRouteItemOutputUIData>& router() const { return m_router; }
    void setRouter(const QList<TRVWaybillRouteItemOutputUIData>& steps) { m_router = steps; }

private:
    std::optional<QString> m_waybillID;
    std::optional<QString> m_askedWaybillID;
    std::optional<QString> m_waybillStatus;
    std::optional<QString> m_waybillMessage;
    std::optional<QString> m_exceptTime;
    std::optional<QString> m_sourceCityName;
    std::optional<QString> m_destCityName;
    std::optional<QString> m_productType;
    std::optional<QString> m_stubTag;
    std::optional<QString> m_wqsImageTag;
    std::optional<QString> m_isSms;
    QList<TRVWaybillRouteItemOutputUIData> m_router;
};
