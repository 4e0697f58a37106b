#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"

#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"

TRVWaybillDetailViewController_MT::TRVWaybillDetailViewController_MT(const QString& waybillID, int waybillType,
                                                                     QObject* parent)
    : TRVWaybillRouteViewController(waybillID, waybillType, {FailureAlertTag, 152, true, true}, parent)
{
}

TRVAnswerTicket TRVWaybillDetailViewController_MT::sendQuery()
{
    TRVWaybillPrivateDetailInputUIData input;
    input.setWaybillID(waybillID());
    return DCManager().getWaybillPrivateDetailWithData(&input);
}

void TRVWaybillDetailViewController_MT::TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data)
{
    const auto* answer = recordAs<TRVWaybillPrivateDetailOutputUIData>(data);
    RouteAnswer route;
    if (answer)
        route = {answer->waybillID(), answer->waybillStatus(), answer->router(), std::nullopt};
    takeRouteAnswer(data, answer ? &route : nullptr);
}

TRVBaseViewController* TRVWaybillDetailViewController_MT::courierRatingScreen(const TRVCourierDetailItem& item)
{
    return new TRVReviewCourierViewController_HMT(item);
}
