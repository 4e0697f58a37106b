#pragma once

#include <QList>
#include <QString>

// The rows of an order detail, one table per region: which row comes where
// and how high it is, by the order's layout (0 an ordinary order, 1 an
// electronic-waybill order).
namespace TRVOrderDetailRows {

enum class Region { Mainland, HMT, Overseas };
enum class Row { Sender, Receiver, Destination, NormalShipment, ElecShipment, Order, Waybill };

struct Line
{
    Row row;
    int height;
    bool operator==(const Line&) const = default;
};

// `monthlyAccount`: the mainland electronic shipment row shows the card line too.
QList<Line> rows(Region region, int waybillType, bool monthlyAccount = false);
// The layout of an order: 0 for the order type "0", 1 for any other.
int waybillTypeOf(const QString& orderType);

// Only a waybill number of exactly 12 characters is shown and opens its detail.
bool hasWaybill(const QString& waybillID);
QString waybillText(const QString& waybillID);

} // namespace TRVOrderDetailRows
