#pragma once

#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Home/TRVHomeBase.h"
#include "UI/Common/Home/TRVHomeNearbyStrip.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/Home/TRVHomeWaybillBox.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "scroll/ScrollView.h"

#include "text/TextField.h"

#include <QPointer>

#include <memory>

// The first tab of Hong Kong, Macau and Taiwan: the region's banners, the
// 12-digit waybill box with its scanner, the number of service points near
// the user and six tiles, three of which need a member.
class TRVHomeViewController_HMT : public TRVHomeBase
{
    Q_OBJECT
public:
    static constexpr qint64 ScanSearchDelayMs = TRVHomeWaybillBox::ScanSearchDelayMs;
    static constexpr int EditingAnimationMs = TRVHomeWaybillBox::EditingAnimationMs;
    static constexpr int WaybillRowHeight = TRVHomeWaybillBox::RowHeight;
    static constexpr int StripHeight = TRVHomeNearbyStrip::Height;

    explicit TRVHomeViewController_HMT(QObject* parent = nullptr);

    TRVBannerCarousel* carousel() const { return m_carousel; }
    TRVHomeTiles* tiles() const { return m_tiles; }
    ui::TextField* waybillTextField() const { return m_box->waybillTextField(); }
    ui::Button* scanButton() const { return m_box->scanButton(); }
    ui::Button* waybillViewRightButton() const { return m_box->waybillViewRightButton(); }
    ui::Button* coverView() const { return m_box->coverView(); }
    ui::Button* storeView() const { return m_strip->storeView(); }
    ui::Label* shopLabel() const { return m_strip->shopLabel(); }
    ui::Label* shopNumLabel() const { return m_strip->shopNumLabel(); }
    ui::Toolbar* toolbar() const { return m_box->toolbar(); }

    void searchWaybill() { m_box->search(); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void goToNearShop();

    QPointer<TRVHomeWaybillBox> m_box;
};
