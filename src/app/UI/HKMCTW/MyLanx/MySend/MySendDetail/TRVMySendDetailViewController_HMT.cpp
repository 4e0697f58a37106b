/*
 * Fits the shared order detail to this region with its cells, taken from the common row mapping,
 * and with the waybill page that the country calls for.
 */
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"

#include "DataController/TRVDataControllerManager.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailCells_HMT.h"

// Receiver is left out because it has the same identifier and cell class as Sender, so one
// registration serves both.
QList<TRVOrderDetailViewController::Row> TRVMySendDetailViewController_HMT::registeredRows() const
{
    return {Row::Sender, Row::Destination, Row::NormalShipment, Row::ElecShipment, Row::Order, Row::Waybill};
}

QString TRVMySendDetailViewController_HMT::reuseIdentifier(Row row) const { return TRVMySendDetailCells_HMT::reuseIdentifier(row); }

ui::TableViewCell* TRVMySendDetailViewController_HMT::makeCell(Row row) const { return TRVMySendDetailCells_HMT::make(row); }

// Country code 2 opens the Hong Kong page and any other code the Macau and Taiwan one. The 1 marks
// a waybill the member sent.
TRVBaseViewController* TRVMySendDetailViewController_HMT::makeWaybillDetail(const QString& waybillID)
{
    if (DCManager().countryCode() == 2)
        return new TRVWaybillDetailViewController_HK(waybillID, 1);
    return new TRVWaybillDetailViewController_MT(waybillID, 1);
}
