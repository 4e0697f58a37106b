/*
 * Holds the plain rules of an order detail without touching a widget: a table from region and
 * layout to rows with heights, and the tests on order type and waybill number that decide layout
 * and text.
 */
#include "UI/Common/OrderDetail/TRVOrderDetailRows.h"

#include "Common/TRVLocalizedString.h"

namespace TRVOrderDetailRows {

QList<Line> rows(Region region, int waybillType, bool monthlyAccount)
{
    // Any type but 1 gets the ordinary layout, so an unexpected 2 is treated like 0.
    const bool electronic = waybillType == 1;
    switch (region) {
    case Region::HMT:
        if (electronic)
            return {{Row::Sender, 60}, {Row::ElecShipment, 160}, {Row::Order, 100}, {Row::Waybill, 44}};
        return {{Row::Sender, 60}, {Row::Destination, 30}, {Row::NormalShipment, 130}, {Row::Order, 100},
                {Row::Waybill, 44}};
    case Region::Overseas:
        if (electronic)
            return {{Row::Sender, 60}, {Row::ElecShipment, 160}, {Row::Order, 100}, {Row::Waybill, 44}};
        return {{Row::Sender, 60}, {Row::NormalShipment, 70}, {Row::Order, 100}, {Row::Waybill, 44}};
    case Region::Mainland:
    // Sharing the mainland table gives a value outside the enum a list too, so the function
    // returns on every path.
    default:
        if (electronic)
            return {{Row::Sender, 60}, {Row::Receiver, 60}, {Row::ElecShipment, monthlyAccount ? 220 : 190},
                    {Row::Order, 100}, {Row::Waybill, 44}};
        return {{Row::Sender, 60}, {Row::NormalShipment, 100}, {Row::Order, 100}, {Row::Waybill, 44}};
    }
}

// An empty order type also gives 1, the electronic layout.
int waybillTypeOf(const QString& orderType) { return orderType == QLatin1String("0") ? 0 : 1; }

// Only the length counts: 12 letters pass, 11 digits do not.
bool hasWaybill(const QString& waybillID) { return waybillID.size() == 12; }

QString waybillText(const QString& waybillID)
{
    return hasWaybill(waybillID) ? waybillID : TRVLocalizedString("运单号暂未生成");
}

} // namespace TRVOrderDetailRows
