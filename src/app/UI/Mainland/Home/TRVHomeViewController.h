#pragma once

#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "Scheduler.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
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
class TRVHomeViewController : public TRVBaseViewController,
                              public ui::ScrollViewDelegate,
                              public ui::TextFieldDelegate,
                              public platform::SpeechRecognizerDelegate
{
    Q_OBJECT
public:
    static constexpr qint64 BannerIntervalMs = 3000;
    static constexpr qint64 ScanSearchDelayMs = 1200;

    explicit TRVHomeViewController(QObject* parent = nullptr);
    ~TRVHomeViewController() override;

    ui::ScrollView* bannerScrollView() const { return m_bannerScrollView; }
    ui::PageControl* bannerPageControl() const { return m_bannerPageControl; }
    ui::TextField* waybillTextField() const { return m_waybillTextField; }
    ui::Label* shopLabel() const { return m_shopLabel; }
    ui::Label* shopNumLabel() const { return m_shopNumLabel; }
    const QList<TRVAdvertisementImageItemOutputUIData>& bannerArray() const { return m_bannerArray; }
    bool isBannerTurning() const { return m_scrollTimer.isActive(); }

    void searchWaybill();
    void showMic();
    void showNextBanner();

    // Listener
    void TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetNearShopCountDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;
    // Banner scroll view
    void scrollViewDidScroll(ui::ScrollView* scrollView) override;
    // Waybill box
    void didBeginEditing(ui::TextField* field) override;
    void didEndEditing(ui::TextField* field) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;
    // Speech
    void onResults(const QVariantList& results, bool isLast) override;
    void onEnd(const platform::Error& error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void buildBanner();
    void buildWaybillBox();
    void buildNearbyStrip();
    void buildTiles();
    void updateBannerScrollView();
    void bannerButtonTouched(int tag);
    void setRightButtonEditing(bool editing);
    void getUserLocationDidFinished(const QVariant& object);
    void scanCodeFinished(const QVariant& object, const QVariantMap& userInfo);
    void push(TRVBaseViewController* screen);
    void goToLogin();
    void goToNearShop();

    QPointer<ui::ScrollView> m_bannerScrollView;
    QPointer<ui::PageControl> m_bannerPageControl;
    QPointer<QWidget> m_waybillView;
    QPointer<ui::TextField> m_waybillTextField;
    QPointer<ui::Button> m_scanButton;
    QPointer<ui::Button> m_waybillViewRightButton;
    QPointer<ui::Button> m_coverView;
    QPointer<ui::Label> m_shopLabel;
    QPointer<ui::Label> m_shopNumLabel;
    QPointer<TRVShopMapViewController> m_shopMapCtrl;
    std::unique_ptr<platform::SpeechRecognizer> m_speechRecognizer;
    QList<TRVAdvertisementImageItemOutputUIData> m_bannerArray;
    platform::Timer m_scrollTimer;
    int m_bannerWidth = 320;
    int m_bannerHeight = 150;
};
