// The waybill family: what a member does with one of his own waybills.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

void TRVDataControllerManager::getWaybillPrivateDetailWithData(const TRVWaybillPrivateDetailInputUIData* data)
{
    if (!data)
        return;
    service().getWaybillDetailWithMemberNo(memberNo(), data->waybillID());
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillDetail(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillPrivateDetailDidFinished,
                    TRVWaybillDataController().waybillPrivateDetailDataWithDictionary(result, error));
}

void TRVDataControllerManager::getBookPickupTimeListWithData(const TRVBookPickupTimeListInputUIData* data)
{
    if (!data)
        return;
    service().getSchedulePickupTimeWithWaybillNo(data->waybillID(), memberNo());
}

void TRVDataControllerManager::TRVHttpService_OnGetSchedulePickupTime(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetBookPickupTimeListDidFinished,
                    TRVWaybillDataController().bookPickupTimeListDataWithDictionary(result, error));
}
