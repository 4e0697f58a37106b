#include "UI/Common/CourierReview/TRVCourierReview.h"

#include "DataController/Courier/DataModel/UI/TRVCourierInputUIData.h"
#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"

namespace TRVCourierReview {

TRVAnswerTicket askCourier(const TRVCourierDetailItem& item)
{
    TRVCourierDetailInputUIData input;
    input.setWaybillID(item.waybillID());
    input.setIsSendOut(item.isSendOut());
    return TRVDataControllerManager::getInstance().getCourierDetailWithData(&input);
}

bool learnCourier(TRVCourierDetailItem& item, const TRVCourierDetailOutputUIData& courier)
{
    if (courier.employName())
        item.setEmployeeName(*courier.employName());
    if (!courier.employID())
        return false;
    item.setEmployeeID(*courier.employID());
    return true;
}

} // namespace TRVCourierReview
