#pragma once

#include "UI/Common/Shop/TRVShopCellBase.h"

#include "core/Delegate.h"

class TRVShopListTableViewCell;

// Every method optional. The call is declared for screens but never sent:
// the row places calls itself.
class TRVShopListTableViewCellDelegate
{
public:
    virtual ~TRVShopListTableViewCellDelegate() = default;
    virtual void shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell) { Q_UNUSED(cell); }
    virtual void shopListCellDidSelectedCallShop(TRVShopListTableViewCell* cell) { Q_UNUSED(cell); }
};

// The row of the nearby list and the followed points: white card, distances
// above a kilometre in kilometres.
class TRVShopListTableViewCell : public TRVShopCellBase
{
    Q_OBJECT
public:
    static constexpr int Height = 120;
    static QString reuseIdentifier() { return QStringLiteral("ShopListTableViewCell"); }

    TRVShopListTableViewCell();
    // How much the row of `data` stands above its one-line height (TRVShopCellBase::growth).
    static int growthFor(const TRVShopItemOutputUIData& data);
    void setDelegate(TRVShopListTableViewCellDelegate* delegate) { m_delegate = delegate; }

protected:
    QString emptyAddressText() const override;
    QString distanceText(const TRVShopItemOutputUIData& data) const override;
    void routeTouched() override;

private:
    ui::Delegate<TRVShopListTableViewCellDelegate> m_delegate;
};
