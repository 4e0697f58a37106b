/*
 * Supplies the near row's texts and passes its route touch on to the delegate. The static
 * `growthFor`, which needs no row, and the virtual text methods go through the same two helpers,
 * so the height measured for a row matches the texts it shows.
 */
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Shop/TRVShopRules.h"

TRVShopNearTableViewCell::TRVShopNearTableViewCell()
    : TRVShopCellBase(reuseIdentifier(), Height, QColor(252, 250, 250))
{
}

namespace {

QString noAddressOfNearRow()
{
    return TRVLocalizedString("没有获取到地址信息");
}

QString distanceOfNearRow(const TRVShopItemOutputUIData& data)
{
    return TRVShopRules::nearDistanceText(data.distance().value_or(QString()));
}

} // namespace

int TRVShopNearTableViewCell::growthFor(const TRVShopItemOutputUIData& data)
{
    return growth(data.storeName().value_or(QString()), shownAddress(data, noAddressOfNearRow()), distanceOfNearRow(data));
}

QString TRVShopNearTableViewCell::emptyAddressText() const
{
    return noAddressOfNearRow();
}

QString TRVShopNearTableViewCell::distanceText(const TRVShopItemOutputUIData& data) const
{
    return distanceOfNearRow(data);
}

void TRVShopNearTableViewCell::routeTouched()
{
    // With no delegate set, the touch does nothing.
    if (m_delegate)
        m_delegate->shopNearCellDidSelectedGotoShop(this);
}
