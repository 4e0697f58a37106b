/*
 * Fits the shared received list to the overseas rows and their detail page. Identifiers and cells
 * have to agree: the delivered row's identifier is the one its cell is registered under, and for
 * undelivered rows both come from the same class.
 */
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"
#include "UI/Overseas/TRVReciveSignedCell_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

TRVReciveViewController_OS::TRVReciveViewController_OS(QObject* parent) : TRVRouteReceivedList(ClearAlertTag, parent) {}

QString TRVReciveViewController_OS::notSignedIdentifier() const
{
    return TRVReciveUnSignedCell_OS::reuseIdentifier();
}

ui::TableViewCell* TRVReciveViewController_OS::makeNotSignedCell() const
{
    return new TRVReciveUnSignedCell_OS;
}

void TRVReciveViewController_OS::openWaybill(const QString& waybillID)
{
    TRVPageUtility::pushViewController(new TRVWaybillDetailViewController_OS(waybillID), this, true);
}

void TRVReciveViewController_OS::registerCells(TRVTableView* table)
{
    // The base's registrations are kept, and the delivered cell is added to them.
    TRVRouteReceivedList::registerCells(table);
    table->registerCell(TRVReciveSignedCell_OS::reuseIdentifier(), [] { return new TRVReciveSignedCell_OS; });
}

QString TRVReciveViewController_OS::signedIdentifier() const
{
    return TRVReciveSignedCell_OS::reuseIdentifier();
}

int TRVReciveViewController_OS::signedHeight() const
{
    return TRVReciveSignedCell_OS::RowHeight;
}

int TRVReciveViewController_OS::signedRowHeight(int row, int width) const
{
    // The cell lays itself out with this same function, so a step that wraps gets the height its
    // cell draws.
    return TRVReciveSignedCell_OS::rowHeight(signedStep(row), width);
}
