#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteItemOutputUIData.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailFields_HK.h"

#include <QList>
#include <QString>

#include <optional>

// A Hong Kong route step is the shared route step.
using TRVWaybillRouteItemOutputUIData_HK = TRVWaybillRouteItemOutputUIData;

// The Hong Kong member's view of one of his waybills: its texts as the server
// sent them (none for a key it left out), the pickup reservation's text and
// state, and the route in the server's order (the last step is the latest).
// reserveSeekInfo separates its lines with "<br>"; wqsImageTag "Y" offers
// the signature picture.
class TRVWaybillPrivateDetailOutputUIData_HK : public TRVOutputUIData
{
public:
    TRV_WAYBILL_PRIVATE_DETAIL_HK_FIELDS(TRV_HK_TEXT_ACCESSORS)

    // The texts and the route (its steps shared), without the answer's status and message.
    TRVWaybillPrivateDetailOutputUIData_HK copy() const { return ownFieldsCopy(*this); }

    const QList<TRVWaybillRouteItemOutputUIData_HK>& router() const { return m_router; }
    void setRouter(const QList<TRVWaybillRouteItemOutputUIData_HK>& steps) { m_router = steps; }

private:
    TRV_WAYBILL_PRIVATE_DETAIL_HK_FIELDS(TRV_HK_TEXT_MEMBER)
    QList<TRVWaybillRouteItemOutputUIData_HK> m_router;
};

// A pickup reservation: the service point holding the parcel, its shelf and
// the reserved day and range.
class TRVReservePickUpOutputUIData_HK : public TRVOutputUIData
{
public:
    TRV_RESERVE_PICKUP_HK_FIELDS(TRV_HK_TEXT_ACCESSORS)

private:
    TRV_RESERVE_PICKUP_HK_FIELDS(TRV_HK_TEXT_MEMBER)
};

// The reservation of a waybill, as asked afterwards; the same texts.
class TRVReservePickUpInfoOutputUIData_HK : public TRVReservePickUpOutputUIData_HK
{
};
