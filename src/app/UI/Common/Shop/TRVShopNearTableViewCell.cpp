#include "UI/Common/Shop/TRVShopNearTableViewCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Shop/TRVShopRules.h"

TRVShopNearTableViewCell::TRVShopNearTableViewCell()
    : TRVShopCellBase(reuseIdentifier(), Height, QColor(252, 250, 250))
{
}

QString TRVShopNearTableViewCell::emptyAddressText() const
{
    return TRVLocalizedString("没有获取到地址信息");
}

QString TRVShopNearTableViewCell::distanceText(const TRVShopItemOutputUIData& data) const
{
    return TRVShopRules::nearDistanceText(data.distance().value_or(QString()));
}

void TRVShopNearTableViewCell::routeTouched()
{
    if (m_delegate)
        m_delegate->shopNearCellDidSelectedGotoShop(this);
}
