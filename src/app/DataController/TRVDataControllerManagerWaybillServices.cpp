// The waybill family: forwarding to a service point, deletion from the
// member's lists, and the memo.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillMemoOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Forwards a waybill to a service point or cancels that, deletes waybills from the member's lists,
// and reads a waybill's memo. The first three go to the service and return a ticket, with the
// outcome converted and broadcast by a handler. Deletion also adds to the manager's own lists of
// pending IDs, one for sent and one for received waybills. The memo takes neither path: it is read
// from TRVPersistentManager and returned directly.
TRVAnswerTicket TRVDataControllerManager::forwardWaybillWithData(const TRVWaybillForwardInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // The waybill goes last here, after the store's details, unlike in the Hong Kong transfer.
    service().submitTransferDeliveryWithMemberNo(memberNo(), data->storeID(), data->storeName(), data->deptCode(),
                                                 data->virtualAddr(), data->waybillID());
    return issuing.ticket();
}

// Forwarding ("1") and changing a forwarding ("2") share one answer.
void TRVDataControllerManager::TRVHttpService_OnTransferDelivery(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    // Any other type, or none, is dropped without a broadcast. Listeners are not told by the
    // callback whether a forwarding was new or changed.
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == u"1" || type == u"2")
        TRVHttpService_OnSubmitTransferDelivery(error, result);
}

void TRVDataControllerManager::TRVHttpService_OnSubmitTransferDelivery(const platform::Error& error,
                                                                       const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_ForwardWaybillDidFinished,
                    TRVWaybillDataController().forwardWaybillDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::cancelForwardWaybillWithData(const TRVWaybillCancelForwardInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().cancelTransferDeliveryWithMemberNo(memberNo(), data->waybillID());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnCancelTransferDelivery(const platform::Error& error,
                                                                       const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_CancelForwardWaybillDidFinished,
                    TRVWaybillDataController().cancelForwardWaybillDataWithDictionary(result, error));
}

// Sends the new IDs together with those already pending for the same direction. With A pending
// among the sent waybills, deleting B makes the list A, B, and both are sent; the received list
// stays untouched.
TRVAnswerTicket TRVDataControllerManager::deleteWaybillWithData(const TRVWaybillDeleteInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    const QString member = memberNo();
    // A reference, not a copy: the append below changes the manager's own list and lasts beyond
    // this call.
    QStringList& pending = data->isSendOut() ? outgoingWaybillFilterArray() : incomingWaybillFilterArray();
    // Without a member the service refuses the deletion: nothing is pending then.
    if (member.isEmpty()) {
        // Only the IDs of this call are passed, and the pending list is left as it was.
        service().deleteShipmentsWithMemberNo(member, data->WaybillIDs(), data->isSendOut() ? 1 : 0);
        return issuing.ticket();
    }
    // Must come before the request, which sends the whole list and would otherwise lack the new
    // IDs.
    pending.append(data->WaybillIDs());
    service().deleteShipmentsWithMemberNo(member, pending, data->isSendOut() ? 1 : 0);
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnDeleteShipments(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_DeleteWaybillDidFinished,
                    TRVWaybillDataController().deleteWaybillDataWithDictionary(result, error));
}

// Returns the result itself instead of a ticket, and no listener is called. The status tells the
// caller whether there is a memo.
TRVWaybillMemoOutputUIData TRVDataControllerManager::getWaybillMemoWithData(const TRVWaybillMemoInputUIData* data) const
{
    // Null data becomes an empty optional, so the lookup is made in that case too.
    const std::optional<QString> memo = TRVPersistentManager::getInstance().waybillMemoByWaybillID(
        data ? std::optional<QString>(data->waybillID()) : std::nullopt);
    TRVWaybillMemoOutputUIData record;
    // A stored but empty memo counts as none: it gives status "0" and the failure message, and the
    // record's memo is not set.
    if (memo && !memo->isEmpty()) {
        record.setMemo(memo);
        record.setStatus(QStringLiteral("1"));
        record.setMessage(QStringLiteral("获取运单备注成功"));
    } else {
        record.setStatus(QStringLiteral("0"));
        record.setMessage(QStringLiteral("获取运单备注失败"));
    }
    return record;
}
