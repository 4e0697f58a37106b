/*
 * Chooses the rows of the overseas order detail and the cells that draw them. The ordinary
 * shipment has its own cell, while the remaining rows are handed to TRVMySendDetailCells_HMT.
 */
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"

#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailCells_HMT.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailNormalShipmentCell_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

QList<TRVOrderDetailViewController::Row> TRVMySendDetailViewController_OS::registeredRows() const
{
    return {Row::Sender, Row::Destination, Row::NormalShipment, Row::ElecShipment, Row::Order, Row::Waybill};
}

// The Hong Kong, Macau and Taiwan rows, but the ordinary shipment's own.
QString TRVMySendDetailViewController_OS::reuseIdentifier(Row row) const
{
    return row == Row::NormalShipment ? TRVMySendDetailNormalShipmentCell_OS::reuseIdentifier()
                                      : TRVMySendDetailCells_HMT::reuseIdentifier(row);
}

// Makes the same choice as reuseIdentifier and must stay in step with it: if the two disagreed on
// a row, the table could reuse a cell of the wrong class for it.
ui::TableViewCell* TRVMySendDetailViewController_OS::makeCell(Row row) const
{
    if (row == Row::NormalShipment)
        return new TRVMySendDetailNormalShipmentCell_OS;
    return TRVMySendDetailCells_HMT::make(row);
}

TRVBaseViewController* TRVMySendDetailViewController_OS::makeWaybillDetail(const QString& waybillID)
{
    return new TRVWaybillDetailViewController_OS(waybillID);
}
