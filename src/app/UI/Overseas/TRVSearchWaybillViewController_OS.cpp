/*
 * Connects the shared query screen to its result: a waybill id opens a new regional detail page,
 * pushed with or without animation as the caller asks.
 */
#include "UI/Overseas/TRVSearchWaybillViewController_OS.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"

TRVSearchWaybillViewController_OS::TRVSearchWaybillViewController_OS(QObject* parent)
    : TRVWaybillQueryViewController(ClearAlertTag, parent)
{
}

void TRVSearchWaybillViewController_OS::openDetail(const QString& waybillID, bool animated)
{
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailViewController_HMT(waybillID), this, animated);
}
