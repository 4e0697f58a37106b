#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillForwardFields.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillNumberInputUIData.h"

#include <QString>
#include <QStringList>

// What a member asks for one of his waybills from the lists.

// Have the shipment forwarded to a service point for collection. `type` is
// the screen's own mark; the request does not send it.
class TRVWaybillForwardInputUIData : public TRVWaybillNumberInputUIData
{
public:
    TRV_WAYBILL_FORWARD_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_ACCESSORS)

private:
    TRV_WAYBILL_FORWARD_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_MEMBER)
};

// Take back the forwarding of a shipment.
class TRVWaybillCancelForwardInputUIData : public TRVWaybillNumberInputUIData
{
};

// Remove waybills from the member's received list or, with isSendOut, his sent list.
class TRVWaybillDeleteInputUIData : public TRVInputUIData
{
public:
    bool isSendOut() const { return m_isSendOut; }
    void setIsSendOut(bool isSendOut) { m_isSendOut = isSendOut; }
    const QStringList& WaybillIDs() const { return m_waybillIDs; }
    void setWaybillIDs(const QStringList& waybillIDs) { m_waybillIDs = waybillIDs; }

private:
    bool m_isSendOut = false;
    QStringList m_waybillIDs;
};

// The member's memo on a waybill.
class TRVWaybillMemoInputUIData : public TRVWaybillNumberInputUIData
{
};
