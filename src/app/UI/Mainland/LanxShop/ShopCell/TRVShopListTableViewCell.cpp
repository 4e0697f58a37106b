/*
 * Gives the shared shop cell this list's height, colour and texts, and passes the route tap to the
 * delegate.
 */
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Shop/TRVShopRules.h"

TRVShopListTableViewCell::TRVShopListTableViewCell() : TRVShopCellBase(reuseIdentifier(), Height, Qt::white) {}

namespace {

QString noAddressOfListRow()
{
    return TRVLocalizedString("暂无地址详细信息");
}

QString distanceOfListRow(const TRVShopItemOutputUIData& data)
{
    return TRVShopRules::listDistanceText(data.distance().value_or(QString()));
}

} // namespace

// Being static, it cannot ask the virtual text methods, so it and they share the free functions
// above. A text changed on one side only would make the measured height differ from what the row
// shows.
int TRVShopListTableViewCell::growthFor(const TRVShopItemOutputUIData& data)
{
    return growth(data.storeName().value_or(QString()), shownAddress(data, noAddressOfListRow()), distanceOfListRow(data));
}

QString TRVShopListTableViewCell::emptyAddressText() const
{
    return noAddressOfListRow();
}

QString TRVShopListTableViewCell::distanceText(const TRVShopItemOutputUIData& data) const
{
    return distanceOfListRow(data);
}

void TRVShopListTableViewCell::routeTouched()
{
    if (m_delegate)
        m_delegate->shopListCellDidSelectedGotoShop(this);
}
