// The waybill family: the route query by number and its local history.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"

TRVAnswerTicket TRVDataControllerManager::searchWaybillDetailWithData(const TRVWaybillRouteDetailInputUIData* data)
{
    // Created ahead of the null check, so that missing input also returns a ticket, without a
    // query being sent.
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // Anyone may follow a waybill: without a member the number goes as "".
    const QString member = memberNo();
    // Only a null member number is replaced; one that is already empty passes unchanged and has
    // the same effect. Unlike the share link, a missing member does not stop this request.
    service().trackShipmentWithWaybillID(data->waybillID(), member.isNull() ? QString(QLatin1String("")) : member);
    return issuing.ticket();
}

// Found or not, the result reaches the listeners as one converted record, so they have to check it
// before showing a route.
void TRVDataControllerManager::TRVHttpService_OnTrackShipment(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_SearchWaybillDetailDidFinished,
                    TRVWaybillDataController().waybillDetailDataWithDictionary(result, error));
}

// Returns the list by value: a caller that changes it changes its own copy, and the stored history
// stays as it was.
QList<TRVWaybillQueryHistoryPersistentData> TRVDataControllerManager::queryWaybillHistoryArray() const
{
    return TRVPersistentManager::getInstance().m_queryWaybillHistoryArray();
}
