// The waybill family: what a member does with one of his own waybills.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Serves a member's detail view of one waybill and the list of times at which a pick-up can be
// booked. Both requests return a ticket and leave the data to the service's handlers, which
// convert dictionary and error into an output object and broadcast it. With null data no request
// is sent.
TRVAnswerTicket TRVDataControllerManager::getWaybillPrivateDetailWithData(const TRVWaybillPrivateDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getWaybillDetailWithMemberNo(memberNo(), data->waybillID());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillDetail(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillPrivateDetailDidFinished,
                    TRVWaybillDataController().waybillPrivateDetailDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::getBookPickupTimeListWithData(const TRVBookPickupTimeListInputUIData* data)
{
    // Made ahead of the null check because both returns take their ticket from it.
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // Waybill first, member second: the opposite order to the detail request above.
    service().getSchedulePickupTimeWithWaybillNo(data->waybillID(), memberNo());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetSchedulePickupTime(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    // An error is not filtered out here; it goes into the converter and reaches listeners by this
    // same callback.
    broadcastAnswer(&Listener::TRVDataController_GetBookPickupTimeListDidFinished,
                    TRVWaybillDataController().bookPickupTimeListDataWithDictionary(result, error));
}
