#pragma once

#include "UI/Common/ShopTransfer/TRVShopTransferBase.h"

#include "core/Delegate.h"

class TRVShopTransferViewController;

// Told of a point chosen for a waybill (the incoming list implements it).
class TRVShopTransferDelegate
{
public:
    virtual ~TRVShopTransferDelegate() = default;
    virtual void shopTransferViewController(TRVShopTransferViewController* screen, const TRVShopItemOutputUIData& shop)
    {
        Q_UNUSED(screen);
        Q_UNUSED(shop);
    }
};

// The mainland's self-pickup choice: under the followed points, the points
// the server recommends for the waybill ("推荐附近服务点"); a row's route
// button draws the walking route on the single-point map.
class TRVShopTransferViewController : public TRVShopTransferBase
{
    Q_OBJECT
public:
    explicit TRVShopTransferViewController(QObject* parent = nullptr);

    void setDelegate(TRVShopTransferDelegate* delegate) { m_delegate = delegate; }
    TRVShopTransferDelegate* delegate() const { return m_delegate.get(); }

protected:
    TRVAnswerTicket requestTransferShops() override;
    QString transferShopsTitle() const override;
    QString userLatitude() override;
    QString userLongitude() override;
    void showWayTo(const TRVShopItemOutputUIData& shop) override;
    TRVBaseViewController* makeSearch() override;

private:
    ui::Delegate<TRVShopTransferDelegate> m_delegate;
};
