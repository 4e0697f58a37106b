#include "Service/TRVServiceManager.h"

#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest.h"

void TRVServiceManager::trackShipmentWithWaybillID(const QString& waybillID, const QString& memberNo)
{
    if (!isValidate(waybillID)) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackShipment);
        return;
    }
    enqueue(std::make_unique<TRVHttpTrackShipmentRequest>(this, memberNo, waybillID));
}
