#pragma once

#include "UI/Common/Shop/TRVShopCellBase.h"

#include "core/Delegate.h"

class TRVShopNearTableViewCell;

class TRVShopNearTableViewCellDelegate
{
public:
    virtual ~TRVShopNearTableViewCellDelegate() = default;
    virtual void shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell) { Q_UNUSED(cell); }
};

// The row of the self-pickup choice and the search: light card, distances in metres.
class TRVShopNearTableViewCell : public TRVShopCellBase
{
    Q_OBJECT
public:
    static constexpr int Height = 110;
    static QString reuseIdentifier() { return QStringLiteral("ShopNearTableViewCell"); }

    TRVShopNearTableViewCell();
    // How much the row of `data` stands above its one-line height (TRVShopCellBase::growth).
    static int growthFor(const TRVShopItemOutputUIData& data);
    void setDelegate(TRVShopNearTableViewCellDelegate* delegate) { m_delegate = delegate; }

protected:
    QString emptyAddressText() const override;
    QString distanceText(const TRVShopItemOutputUIData& data) const override;
    void routeTouched() override;

private:
    ui::Delegate<TRVShopNearTableViewCellDelegate> m_delegate;
};
