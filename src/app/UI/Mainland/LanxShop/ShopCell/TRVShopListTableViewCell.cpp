#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Shop/TRVShopRules.h"

TRVShopListTableViewCell::TRVShopListTableViewCell() : TRVShopCellBase(reuseIdentifier(), Height, Qt::white) {}

QString TRVShopListTableViewCell::emptyAddressText() const
{
    return TRVLocalizedString("暂无地址详细信息");
}

QString TRVShopListTableViewCell::distanceText(const TRVShopItemOutputUIData& data) const
{
    return TRVShopRules::listDistanceText(data.distance().value_or(QString()));
}

void TRVShopListTableViewCell::routeTouched()
{
    if (m_delegate)
        m_delegate->shopListCellDidSelectedGotoShop(this);
}
