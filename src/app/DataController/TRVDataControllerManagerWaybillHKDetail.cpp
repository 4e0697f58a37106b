// The Hong Kong waybills: a member's detail of one and its pickup reservation.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailInputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputUIData_HK.h"
#include "Service/TRVServiceManager.h"

// Gets the private detail of a Hong Kong waybill, reserves its pick-up and reads such a
// reservation back. Each request returns a ticket and sends nothing when data is null. The service
// answers through three handlers, which let a temporary TRVWaybillDataController build the output
// object from dictionary and error before it is broadcast. No state is kept here between a request
// and its answer.
TRVAnswerTicket TRVDataControllerManager::HK_getWaybillPrivateDetailWithData(const TRVWaybillPrivateDetailInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().HK_trackShipmentWithWaybillID(data->waybillID(), memberNo());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnTrackShipment_HK(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_HK_GetWaybillPrivateDetailDidFinished,
                    TRVWaybillDataController().HK_waybillPrivateDetailDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::HK_reservePickUpWithData(const TRVReservePickUpInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // These service calls take the waybill first and the member second, the reverse of the booking
    // and forwarding calls.
    if (data)
        service().schedulePickupWithWaybillNo(data->waybillID(), memberNo(), data->reserveDate(),
                                              data->reserveTimeRange());
    return issuing.ticket();
}

// This handler has no HK in its name, yet its converter and its listener callback are the Hong
// Kong ones.
void TRVDataControllerManager::TRVHttpService_OnSchedulePickUp(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_HK_ReservePickUpDidFinished,
                    TRVWaybillDataController().HK_reservePickUpDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::HK_getReservePickUpInfoWithData(const TRVReservePickUpInfoInputUIData_HK* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getSchedulePickupDetailWithWaybillNo(data->waybillID(), memberNo());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnSchedulePickUpDetail(const platform::Error& error,
                                                                     const QVariantMap& result)
{
    // The temporary converter lives until the broadcast has returned.
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_HK_GetReservePickUpInfoDidFinished,
                    TRVWaybillDataController().HK_reservePickUpInfoDataWithDictionary(result, error));
}
