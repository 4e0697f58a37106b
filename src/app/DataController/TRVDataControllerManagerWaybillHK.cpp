// The Hong Kong waybills: a member's received lists.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/Waybill/TRVWaybillPageInteger.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListInputUIData_HK.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Loads a member's received Hong Kong waybills, page by page, and tells the listeners about the
// delivered and undelivered ones through separate callbacks. For the first delivered page the
// cached rows are sent first, and the service is asked in any case, so one call can lead to two
// callbacks. The service's answer comes to a common handler, which reads the list's type from the
// result and picks the delivered or undelivered handler. That one converts the dictionary and
// broadcasts it.
TRVAnswerTicket TRVDataControllerManager::HK_getReceiveWaybillListWithData(const TRVReceiveWaybillListInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // Only the delivered list's first page is shown from the cache; the
    // undelivered rows are kept but never shown.
    if (data->pageNumber() == u"1" && data->isDelivered()) {
        // Type 1 stands for the delivered list, the same number the delivered handler gives the
        // converter.
        const std::optional<TRVReceiveWaybillListOutputUIData_HK> cached =
            TRVReceiveWaybillListOutputUIData_HK::getCacheDataWithType(1);
        // A missing cache and one without rows are both skipped. The pointer sent leads into the
        // local optional, which is gone once this method returns.
        if (cached && cached->resultCount() > 0)
            send(&Listener::TRVDataController_HK_GetReceiveWaybillListDeliveredDidFinished, &*cached);
    }
    service().HK_getIncommingShipmentesWithUserID(memberNo(), waybillPageInteger(data->pageNumber()),
                                                  waybillPageInteger(data->pageSize()), data->isDelivered());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnTrackIncommingShipment_HK(const platform::Error& error,
                                                                          const QVariantMap& result)
{
    // A result without a type gives an empty string here, matches neither branch and is not
    // broadcast.
    const QString type = result.value(QStringLiteral("type")).toString();
    if (type == u"1")
        TRVHttpService_HK_OnTrackIncommingShipmentDelivered(error, result);
    else if (type == u"0")
        TRVHttpService_HK_OnTrackIncommingShipmentUndelivered(error, result);
}

void TRVDataControllerManager::TRVHttpService_HK_OnTrackIncommingShipmentDelivered(const platform::Error& error,
                                                                                   const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_HK_GetReceiveWaybillListDeliveredDidFinished,
                    TRVWaybillDataController().HK_receiveWaybillListDataWithDictionary(result, 1, error));
}

void TRVDataControllerManager::TRVHttpService_HK_OnTrackIncommingShipmentUndelivered(const platform::Error& error,
                                                                                     const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_HK_GetReceiveWaybillListUnDeliveredDidFinished,
                    TRVWaybillDataController().HK_receiveWaybillListDataWithDictionary(result, 0, error));
}
