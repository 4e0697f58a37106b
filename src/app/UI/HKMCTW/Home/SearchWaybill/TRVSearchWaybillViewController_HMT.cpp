/*
 * Fits the shared query screen to the region by supplying the detail page to push and the cell
 * class of the history rows.
 */
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillViewController_HMT.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillBaseCell_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"

TRVSearchWaybillViewController_HMT::TRVSearchWaybillViewController_HMT(QObject* parent)
    : TRVWaybillQueryViewController(ClearAlertTag, parent)
{
}

void TRVSearchWaybillViewController_HMT::openDetail(const QString& waybillID, bool animated)
{
    // Built with the short constructor, so the page counts as opened for anyone.
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailViewController_HMT(waybillID), this, animated);
}

TRVCellClass TRVSearchWaybillViewController_HMT::historyCell() const
{
    return TRVCellClass::of<TRVSearchWaybillBaseCell_HMT>();
}
