#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"

TRVWaybillDetailViewController_OS::TRVWaybillDetailViewController_OS(const QString& waybillID, QObject* parent)
    : TRVWaybillRouteViewController(waybillID, 1, {FailureAlertTag, 152, true, false}, parent)
{
}

TRVAnswerTicket TRVWaybillDetailViewController_OS::sendQuery()
{
    TRVWaybillPrivateDetailInputUIData input;
    input.setWaybillID(waybillID());
    return DCManager().getWaybillPrivateDetailWithData(&input);
}

void TRVWaybillDetailViewController_OS::TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data)
{
    const auto* answer = recordAs<TRVWaybillPrivateDetailOutputUIData>(data);
    RouteAnswer route;
    if (answer)
        route = {answer->waybillID(), answer->waybillStatus(), answer->router(), std::nullopt};
    takeRouteAnswer(data, answer ? &route : nullptr);
}
