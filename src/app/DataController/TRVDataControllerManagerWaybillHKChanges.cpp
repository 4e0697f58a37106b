// The Hong Kong waybills: what a member changes on an undelivered one (a
// booked delivery, a reserved pick-up, a service point to hold it).
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillHKChangeInputUIData.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Sends a member's changes to an undelivered Hong Kong waybill to the service and broadcasts the
// outcomes. The steps are separate requests: the list of delivery times, the booking of one of
// them, and the transfer to a service point. Each returns a ticket, also when data is null and
// nothing is sent. The answers come in through the _HK handlers, which convert the dictionary
// together with the error and call the matching listener method.
TRVAnswerTicket TRVDataControllerManager::HK_getBookDeliverTimeListWithData(const TRVBookDeliverTimeListInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().HK_getScheduleDeliveryTimeWithMemberNo(memberNo(), data->waybillID());
    return issuing.ticket();
}

// Nothing here ties a booking to an earlier request for the time list, and only data itself is
// tested. The caller has to supply the date and both the key and the value of the chosen time.
TRVAnswerTicket TRVDataControllerManager::HK_bookDeliverWithData(const TRVWaybillBookDeliverInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().HK_scheduleDeliveryWithMemberNo(memberNo(), data->waybillID(), data->countryCode(),
                                                  data->bookDeliveryDate(), data->bookDeliveryTimeKey(),
                                                  data->bookDeliveryTimeValue());
    return issuing.ticket();
}


TRVAnswerTicket TRVDataControllerManager::HK_forwardWaybillWithData(const TRVWaybillForwardInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // The waybill comes right after the member in this call, while the mainland
    // forwardWaybillWithData passes it last; keep the two orders apart when editing either.
    if (data)
        service().HK_transferDeliveryWithMemberNo(memberNo(), data->waybillID(), data->storeID(), data->storeName(),
                                                  data->deptCode(), data->virtualAddr(), data->countryCode());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetScheduleDeliveryTime_HK(const platform::Error& error,
                                                                           const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_HK_GetBookDeliverTimeListDidFinished,
                    TRVWaybillDataController().HK_bookDeliverTimeListDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnScheduleDelivery_HK(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_HK_BookDeliverDidFinished,
                    TRVWaybillDataController().HK_bookDeliverDataWithDictionary(result, error));
}


void TRVDataControllerManager::TRVHttpService_OnTransferDelivery_HK(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    // A transfer that failed is announced through this callback too, with the error worked into
    // the output object.
    broadcastAnswer(&Listener::TRVDataController_HK_ForwardWaybillDidFinished,
                    TRVWaybillDataController().HK_forwardWaybillDataWithDictionary(result, error));
}
