/*
 * Ties the shared route page to the member's private detail query. sendQuery asks through
 * askPrivateDetail, and the finished callback hands the answer to takePrivateDetail, so the two
 * belong together. Rating a courier opens the review screen with that courier's item.
 */
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"

#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"

TRVWaybillDetailViewController_MT::TRVWaybillDetailViewController_MT(const QString& waybillID, int waybillType,
                                                                     QObject* parent)
    : TRVWaybillRouteViewController(waybillID, waybillType, {FailureAlertTag, 152, true, true}, parent)
{
}

TRVAnswerTicket TRVWaybillDetailViewController_MT::sendQuery()
{
    return askPrivateDetail();
}

void TRVWaybillDetailViewController_MT::TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data)
{
    takePrivateDetail(data);
}

TRVBaseViewController* TRVWaybillDetailViewController_MT::courierRatingScreen(const TRVCourierDetailItem& item)
{
    return new TRVReviewCourierViewController_HMT(item);
}
