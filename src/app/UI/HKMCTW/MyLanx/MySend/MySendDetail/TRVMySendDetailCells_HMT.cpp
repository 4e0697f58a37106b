/*
 * Maps a row of the order detail to its reuse identifier and to a new cell. The two switches must
 * stay in step, or a cell would be made for a row under another class's identifier. Sender and
 * receiver share one class.
 */
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailCells_HMT.h"

namespace TRVMySendDetailCells_HMT {

using Row = TRVOrderDetailRows::Row;

QString reuseIdentifier(Row row)
{
    switch (row) {
    case Row::Sender:
    case Row::Receiver:
        return TRVMySendDetailUserCell_HMT::reuseIdentifier();
    case Row::Destination:
        return TRVMySendDetailDestinatonCell_HMT::reuseIdentifier();
    case Row::NormalShipment:
        return TRVMySendDetailNormalShipmentCell_HMT::reuseIdentifier();
    case Row::ElecShipment:
        return TRVMySendDetailElecShipmentCell_HMT::reuseIdentifier();
    case Row::Order:
        return TRVMySendDetailOrderCell_HMT::reuseIdentifier();
    // Waybill leaves the switch for the final return, so the function returns on every path.
    // Without a default label, a compiler can warn about a row added later.
    case Row::Waybill:
        break;
    }
    return TRVMySendDetailWaybillCell_HMT::reuseIdentifier();
}

ui::TableViewCell* make(Row row)
{
    switch (row) {
    case Row::Sender:
    case Row::Receiver:
        return new TRVMySendDetailUserCell_HMT;
    case Row::Destination:
        return new TRVMySendDetailDestinatonCell_HMT;
    case Row::NormalShipment:
        return new TRVMySendDetailNormalShipmentCell_HMT;
    case Row::ElecShipment:
        return new TRVMySendDetailElecShipmentCell_HMT;
    case Row::Order:
        return new TRVMySendDetailOrderCell_HMT;
    case Row::Waybill:
        break;
    }
    return new TRVMySendDetailWaybillCell_HMT;
}

} // namespace TRVMySendDetailCells_HMT
