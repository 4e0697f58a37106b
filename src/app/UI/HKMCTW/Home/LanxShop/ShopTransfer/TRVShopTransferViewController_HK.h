#pragma once

#include "UI/Common/ShopTransfer/TRVShopTransferBase.h"

// The Hong Kong self-pick-up choice: under the followed points, the points
// near the member ("附近服务点", located on the Google map while the screen
// shows); a row's go-to button opens walking directions in the Google Maps
// application. The detail it opens sends the Hong Kong change.
class TRVShopTransferViewController_HK : public TRVShopTransferBase
{
    Q_OBJECT
public:
    explicit TRVShopTransferViewController_HK(QObject* parent = nullptr);

    // The city a nearby request names: the located code without its first
    // character ("0852" -> "852"), "852" without one.
    static QString cityIDOf(const QString& citycode);

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    TRVAnswerTicket requestTransferShops() override;
    QString transferShopsTitle() const override;
    QString userLatitude() override;
    QString userLongitude() override;
    void showWayTo(const TRVShopItemOutputUIData& shop) override;
    TRVBaseViewController* makeSearch() override;
};
