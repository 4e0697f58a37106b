// The waybill family: the member's received and sent lists.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/Waybill/TRVWaybillPageInteger.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

namespace {
// Only the first page of a delivered list is shown from the cache, and only
// when rows remain once pending deletions are left out.
template <class List> bool cachedFirstPageApplies(const QString& pageNumber, bool delivered, std::optional<List>& page)
{
    // The page number is compared as text: "1" with delivered set goes on, while "2", "01" or an
    // empty string returns false before the cache is read, leaving page as it was.
    if (pageNumber != u"1" || !delivered)
        return false;
    // Both list types keep their delivered rows under type 1, so the template needs no type
    // argument.
    page = List::getCacheDataWithType(1);
    // False covers both a missing cache and one with no rows to show. In the second case page
    // still holds a value, so callers must go by the return value and not by page.
    return page && page->resultCount() > 0;
}
} // namespace

// Answers from the cache where it can, then asks the service in any case. For page "1" of the
// delivered list a listener may therefore get the same callback twice, first with cached rows and
// later with the service's.
TRVAnswerTicket TRVDataControllerManager::getReceiveWaybillListWithData(const TRVReceiveWaybillListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // Owned by this method, so the pointer sent below leads to an object that ends with the call.
    std::optional<TRVReceiveWaybillListOutputUIData> cached;
    if (cachedFirstPageApplies(data->pageNumber(), data->isDelivered(), cached))
        send(&Listener::TRVDataController_GetReceiveWaybillListDeliveredDidFinished, &*cached);
    // The page texts become integers only here, after the cache test has used the raw page number.
    service().getIncommingShipmentesWithUserID(memberNo(), waybillPageInteger(data->pageNumber()),
                                               waybillPageInteger(data->pageSize()), data->isDelivered());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnTrackIncommingShipment(const platform::Error& error,
                                                                       const QVariantMap& result)
{
    // The answer says which list it belongs to, since both share this handler: "1" goes to the
    // delivered one, "0" to the undelivered one. A missing type reads as an empty string and is
    // dropped without a broadcast, whatever the error says.
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == u"1")
        TRVHttpService_OnTrackIncommingShipmentDelivered(error, result);
    else if (type == u"0")
        TRVHttpService_OnTrackIncommingShipmentUndelivered(error, result);
}

void TRVDataControllerManager::TRVHttpService_OnTrackIncommingShipmentDelivered(const platform::Error& error,
                                                                                const QVariantMap& result)
{
    // The 1 tells the converter that these are delivered rows and matches the type the cache is
    // read with.
    broadcastAnswer(&Listener::TRVDataController_GetReceiveWaybillListDeliveredDidFinished,
                    TRVWaybillDataController().receiveWaybillListDataWithDictionary(result, 1, error));
}

void TRVDataControllerManager::TRVHttpService_OnTrackIncommingShipmentUndelivered(const platform::Error& error,
                                                                                  const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished,
                    TRVWaybillDataController().receiveWaybillListDataWithDictionary(result, 0, error));
}

// Works like the received list, with its own cache type, callbacks and service call. The cached
// page is sent before the request goes out, so the fresh answer cannot be overtaken by older rows.
TRVAnswerTicket TRVDataControllerManager::getSendWaybillListWithData(const TRVSendWaybillListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    std::optional<TRVSendWaybillListOutputUIData> cached;
    if (cachedFirstPageApplies(data->pageNumber(), data->isDelivered(), cached))
        send(&Listener::TRVDataController_GetSendWaybillListDeliveredDidFinished, &*cached);
    // Sent even when cached rows were just shown, as they are only a stand-by until this answer
    // comes.
    service().getOutgoingShipmentesWithMemberNo(memberNo(), waybillPageInteger(data->pageNumber()),
                                                waybillPageInteger(data->pageSize()), data->isDelivered());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipment(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    // Same split as for received waybills. Any type but "1" and "0" ends here without telling the
    // listeners.
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == u"1")
        TRVHttpService_OnTrackOutgoingShipmentDelivered(error, result);
    else if (type == u"0")
        TRVHttpService_OnTrackOutgoingShipmentUndelivered(error, result);
}

void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipmentDelivered(const platform::Error& error,
                                                                               const QVariantMap& result)
{
    // This is the callback that also delivers the cached page, so a listener cannot tell from the
    // method called which of the two it has been given.
    broadcastAnswer(&Listener::TRVDataController_GetSendWaybillListDeliveredDidFinished,
                    TRVWaybillDataController().sendWaybillListDataWithDictionary(result, 1, error));
}

void TRVDataControllerManager::TRVHttpService_OnTrackOutgoingShipmentUndelivered(const platform::Error& error,
                                                                                 const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetSendWaybillListUnDeliveredDidFinished,
                    TRVWaybillDataController().sendWaybillListDataWithDictionary(result, 0, error));
}
