/*
 * Fits the shared received list to this region by naming the cell of an unsigned shipment and the
 * page a row opens. The identifier and the factory both rest on TRVReciveUnSignedCell_MT, so
 * change them together. A chosen waybill is pushed as the search detail, opened for the member.
 */
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"

TRVReciveViewController_MT::TRVReciveViewController_MT(QObject* parent) : TRVRouteReceivedList(ClearAlertTag, parent) {}

QString TRVReciveViewController_MT::notSignedIdentifier() const
{
    return TRVReciveUnSignedCell_MT::reuseIdentifier();
}

ui::TableViewCell* TRVReciveViewController_MT::makeNotSignedCell() const
{
    return new TRVReciveUnSignedCell_MT;
}

void TRVReciveViewController_MT::openWaybill(const QString& waybillID)
{
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailViewController_HMT(
                                            waybillID, TRVSearchWaybillDetailViewController_HMT::Opened::ForTheMember),
                                        this, true);
}
