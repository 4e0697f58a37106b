#pragma once

#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Home/TRVHomeBase.h"
#include "UI/Common/Home/TRVHomeNearbyStrip.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/Home/TRVHomeWaybillBox.h"

#include "Scheduler.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "controls/Toolbar.h"
#include "scroll/ScrollView.h"
#include "speech/SpeechRecognizer.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>

#include <memory>

class TRVShopMapViewController;

// The first tab of the mainland: a banner that turns every 3 s, the 12-digit
// waybill box (typed, scanned or spoken), the number of service points near
// the user and six tiles. Its rules are in TRVHomeRules.
class TRVHomeViewController : public TRVHomeBase, public platform::SpeechRecognizerDelegate
{
    Q_OBJECT
public:
    static constexpr qint64 BannerIntervalMs = TRVBannerCarousel::IntervalMs;
    static constexpr qint64 ScanSearchDelayMs = TRVHomeWaybillBox::ScanSearchDelayMs;
    static constexpr int EditingAnimationMs = TRVHomeWaybillBox::EditingAnimationMs;
    static constexpr qreal CoverAlpha = TRVHomeWaybillBox::CoverAlpha;

    explicit TRVHomeViewController(QObject* parent = nullptr);
    ~TRVHomeViewController() override;

    ui::ScrollView* bannerScrollView() const { return m_carousel->bannerScrollView(); }
    ui::PageControl* bannerPageControl() const { return m_carousel->bannerPageControl(); }
    ui::TextField* waybillTextField() const { return m_box->waybillTextField(); }
    ui::Label* shopLabel() const { return m_shopLabel; }
    ui::Label* shopNumLabel() const { return m_shopNumLabel; }
    const QList<TRVAdvertisementImageItemOutputUIData>& bannerArray() const
    {
        return m_carousel->bannerArray();
    }
    bool isBannerTurning() const { return m_carousel->isTurning(); }
    ui::ScrollView* contentScrollView() const { return m_contentScrollView; }
    // The body's distance from the top: the status strip's height, or less while
    // the waybill box is edited and the body moves up over the banner.
    double contentScrollViewTopMarginConstraint() const { return m_box->topMargin(); }
    ui::Button* coverView() const { return m_box->coverView(); }
    ui::Toolbar* toolbar() const { return m_box->toolbar(); }

    void searchWaybill() { m_box->search(); }
    void showMic();
    void showNextBanner() { m_carousel->showNextBanner(); }

    // Speech
    void onResults(const QVariantList& results, bool isLast) override;
    void onEnd(const platform::Error& error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildWaybillBox();
    void buildTiles();
    void updateFunSubViewLayout();
    void goToNearShop();

    QPointer<TRVHomeWaybillBox> m_box;
    QPointer<ui::Label> m_shopLabel;
    QPointer<ui::Label> m_shopNumLabel;
    QPointer<TRVShopMapViewController> m_shopMapCtrl;
    std::unique_ptr<platform::SpeechRecognizer> m_speechRecognizer;
};
