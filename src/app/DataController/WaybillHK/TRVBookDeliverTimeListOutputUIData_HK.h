#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeItemOutputUIData.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// One day on which a Hong Kong shipment can be delivered, with its slots as
// the server sent them: dictionaries holding the slot's code
// ("bookDeliveryTimeKey") and its text ("bookDeliveryTimeValue"), both sent
// back when booking. A day without slots has none. It is shaped as a pick-up
// day, whose slots are texts.
class TRVBookDeliverTimeItemOutputUIData_HK : public TRVBookPickupTimeItemOutputUIData
{
};

// The delivery days of a waybill in the server's order; empty when the reply held none.
class TRVBookDeliverTimeListOutputUIData_HK : public TRVOutputUIData
{
public:
    const QList<TRVBookDeliverTimeItemOutputUIData_HK>& bookTimeList() const { return m_bookTimeList; }
    void setBookTimeList(const QList<TRVBookDeliverTimeItemOutputUIData_HK>& days) { m_bookTimeList = days; }

private:
    QList<TRVBookDeliverTimeItemOutputUIData_HK> m_bookTimeList;
};

// A pick-up reserved at the service point holding the shipment: where, when
// and on which shelf.
class TRVReservePickUpOutputUIData_HK : public TRVOutputUIData
{
public:
    const std::optional<QString>& waybillID() const { return m_waybillID; }
    void setWaybillID(std::optional<QString> value) { m_waybillID = std::move(value); }
    const std::optional<QString>& shelfID() const { return m_shelfID; }
    void setShelfID(std::optional<QString> value) { m_shelfID = std::move(value); }
    const std::optional<QString>& storeName() const { return m_storeName; }
    void setStoreName(std::optional<QString> value) { m_storeName = std::move(value); }
    const std::optional<QString>& address() const { return m_address; }
    void setAddress(std::optional<QString> value) { m_address = std::move(value); }
    const std::optional<QString>& reserveDate() const { return m_reserveDate; }
    void setReserveDate(std::optional<QString> value) { m_reserveDate = std::move(value); }
    const std::optional<QString>& reserveTimeRange() const { return m_reserveTimeRange; }
    void setReserveTimeRange(std::optional<QString> value) { m_reserveTimeRange = std::move(value); }

private:
    std::optional<QString> m_waybillID;
    std::optional<QString> m_shelfID;
    std::optional<QString> m_storeName;
    std::optional<QString> m_address;
    std::optional<QString> m_reserveDate;
    std::optional<QString> m_reserveTimeRange;
};
