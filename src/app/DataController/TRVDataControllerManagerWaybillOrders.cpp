// The waybill family: the mainland sent screen's lists of orders with their
// waybills, and deletions from them.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderListOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/Waybill/TRVWaybillPageInteger.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

namespace {
// The service manager knows kinds 0 to 2; every other one becomes the one
// kind it refuses without answering any list.
int listKind(int isSign) { return isSign >= 0 && isSign <= 2 ? isSign : 3; }
} // namespace

// Asks for one page of orders of the kind given by isSign. The answer is not tied to this call: it
// returns through the common handler below, which sorts it by the type in the result.
TRVAnswerTicket TRVDataControllerManager::getSendWaybillOrderListWithData(const TRVSendWaybillOrderListInputUIData* data)
{
    // Needed by both returns, so it comes before the null check.
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // The kind is limited before it is sent: 0, 1 and 2 pass unchanged, while -1 or 5, for
    // instance, becomes 3. Such a call still returns a ticket, but no list answer follows.
    service().getOutgoingShipmentesAndWayBillWithMemberNo(memberNo(), waybillPageInteger(data->pageNumber()),
                                                          waybillPageInteger(data->pageSize()), listKind(data->isSign()));
    return issuing.ticket();
}

// The answers come back under the list's server code: "0" cancelled, "1" not
// yet signed for, "2" signed for.
void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipmentAndWaybill(const platform::Error& error,
                                                                                const QVariantMap& result)
{
    // The type is compared as text, and a number in the map works too, since toString turns 2 into
    // "2". A missing or different type matches no branch, and nothing is broadcast.
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == u"0")
        TRVHttpService_OnTrackOutgoingShipmentAndWaybillCancel(error, result);
    else if (type == u"1")
        TRVHttpService_OnTrackOutgoingShipmentAndWaybillUnsign(error, result);
    else if (type == u"2")
        TRVHttpService_OnTrackOutgoingShipmentAndWaybillSign(error, result);
}

// The 0 given to the converter is the same in all three list handlers and does not stand for the
// kind. Listeners learn the kind from the callback that is called.
void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipmentAndWaybillCancel(const platform::Error& error,
                                                                                      const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetSendWaybillOrderListCancelDidFinished,
                    TRVWaybillDataController().sendWaybillOrderListDataWithDictionary(result, 0, error));
}

// Type "1" changes its name on the way: unsigned in the service's terms, undelivered in the
// listener's.
void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipmentAndWaybillUnsign(const platform::Error& error,
                                                                                      const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetSendWaybillOrderListUnDeliveredDidFinished,
                    TRVWaybillDataController().sendWaybillOrderListDataWithDictionary(result, 0, error));
}

// Type "2" is likewise signed for the service and delivered for the listener. The converter still
// gets 0, not the 1 that the plain sent list uses for its delivered rows.
void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipmentAndWaybillSign(const platform::Error& error,
                                                                                    const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetSendWaybillOrderListDeliveredDidFinished,
                    TRVWaybillDataController().sendWaybillOrderListDataWithDictionary(result, 0, error));
}

// Deletes several orders of one kind in a single request. Unlike deleteWaybillWithData it keeps no
// list of pending deletions: only the IDs in this call's data are sent.
TRVAnswerTicket TRVDataControllerManager::deleteSendWaybillOrdersWithData(const TRVSendWaybillOrderDeleteInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // The kind is limited as in the list request, so an isSign of 7 goes out as 3. An empty ID
    // list is not caught here.
    service().deleteShipmentsAndWaybillsWithMemberNo(memberNo(), data->orderIDs(), listKind(data->isSign()));
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnDeleteShipmentsAndWaybills(const platform::Error& error,
                                                                           const QVariantMap& result)
{
    // The kind comes back in the result, so a deletion is reported to the callback of the list it
    // was made from. An answer without a known type is not broadcast.
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == u"0")
        TRVHttpService_OnDeleteShipmentsAndWaybillsCancel(error, result);
    else if (type == u"1")
        TRVHttpService_OnDeleteShipmentsAndWaybillsUnDelivered(error, result);
    else if (type == u"2")
        TRVHttpService_OnDeleteShipmentsAndWaybillsDelivered(error, result);
}

void TRVDataControllerManager::TRVHttpService_OnDeleteShipmentsAndWaybillsCancel(const platform::Error& error,
                                                                                 const QVariantMap& result)
{
    // As with the lists, the 0 is shared by all three deletion handlers, and the callback carries
    // the kind.
    broadcastAnswer(&Listener::TRVDataController_DeleteSendWaybillOrdersCancelDidFinished,
                    TRVWaybillDataController().deleteWaybillOrderDataWithDictionary(result, 0, error));
}

void TRVDataControllerManager::TRVHttpService_OnDeleteShipmentsAndWaybillsUnDelivered(const platform::Error& error,
                                                                                      const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_DeleteSendWaybillOrdersUnDeliveredDidFinished,
                    TRVWaybillDataController().deleteWaybillOrderDataWithDictionary(result, 0, error));
}

void TRVDataControllerManager::TRVHttpService_OnDeleteShipmentsAndWaybillsDelivered(const platform::Error& error,
                                                                                    const QVariantMap& result)
{
    // Reached for type "2", the signed orders, which listeners know as delivered.
    broadcastAnswer(&Listener::TRVDataController_DeleteSendWaybillOrdersDeliveredDidFinished,
                    TRVWaybillDataController().deleteWaybillOrderDataWithDictionary(result, 0, error));
}
