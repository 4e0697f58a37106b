#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "UI/Common/ShopDetail/TRVShopDetailFiller.h"
#include "UI/Common/Shop/TRVShopViewController.h"

#include <QList>
#include <QPointer>

#include <optional>

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "scroll/ScrollView.h"

// One service point: picture, name, services, address code, hours, address,
// phone, likes and followers. A member likes it once and follows or unfollows
// it; anyone calls it or sees it on a map. In select mode "选此服务点"
// redirects a waybill to it for self-pickup and goes back to the incoming list
// (for a Hong Kong member, through the Hong Kong change to the Hong Kong list).
// The page scrolls; pulled down, its header picture grows around its centre.
// The map and route buttons wait for the point's detail: without it there is
// no place to show.
class TRVShopDetailsViewController : public TRVShopViewController, public ui::ScrollViewDelegate
{
    Q_OBJECT
public:
    explicit TRVShopDetailsViewController(const QString& storeID, QObject* parent = nullptr);

    // The point is anyone's, but whether it is liked and followed was asked
    // for the member stored: that goes with the member and is asked again.
    MemberHold memberHold() const override { return MemberHold::Resets; }

    QString storeID() const { return m_storeID; }
    void setBSelectShop(bool select) { m_bSelectShop = select; }
    bool bSelectShop() const { return m_bSelectShop; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    QString waybillID() const { return m_waybillID; }
    void setDeptCode(const QString& deptCode) { m_deptCode = deptCode; }
    const std::optional<TRVShopDetailOutputUIData>& storeDetail() const { return m_storeDetail; }

    ui::Label* shopNameLabel() const { return m_views.name; }
    QList<ui::ImageView*> shopContentImageViews() const { return m_views.serviceIcons; }
    QList<ui::Label*> shopContentLabels() const { return m_views.serviceCaptions; }
    ui::Label* commentLabel() const { return m_views.commentCaption; }
    ui::Label* attentionLabel() const { return m_views.attentionCaption; }
    ui::Button* commentButton() const { return m_views.commentButton; }
    ui::Button* attentionButton() const { return m_views.attentionButton; }
    ui::Button* sureButton() const { return m_sureButton; }
    ui::Label* virtualAddrLabel() const { return m_views.virtualAddr; }
    ui::Label* serviceTimeLabel() const { return m_views.serviceTime; }
    ui::Label* addressLabel() const { return m_views.address; }
    ui::Label* shopPhone() const { return m_shopPhone; }
    ui::Button* routeButton() const { return m_routeButton; }
    ui::ScrollView* scrollView() const { return m_scrollView; }
    ui::ImageView* shopImageView() const { return m_shopImageView; }
    // The header picture's frame in the page's own coordinates.
    QRect headerFrame() const { return m_headerFrame; }
    static constexpr int HeaderHeight = 80;
    // The page under the header picture, and where "选此服务点" stands, as
    // the design gives them for texts of one line each.
    static constexpr int BodyHeight = 340;
    static constexpr int SureButtonTop = 436;

    void searchStore();
    void commentButtonTouched();
    void attentionButtonTouched();
    void callButtonTouched();
    void callButtonGoToShop();
    void goToShopMap();
    void pressSureButton();

    void TRVDataController_GetShopDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_CommentShopDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AttentionShopDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ForwardWaybillDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_HK_ForwardWaybillDidFinished(const TRVOutputUIData* data) override;

    void scrollViewDidScroll(ui::ScrollView* scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void memberDidChange() override;

private:
    QWidget* buildRow(QWidget* parent, int top, const QString& caption, ui::Label*& value);
    void showDetail(const TRVShopDetailOutputUIData& detail);
    void react(TRVShopDetailFiller::Reaction reaction);
    void reactionAnswered(const TRVOutputUIData* data, const QString& refusal);
    void layoutPage();
    void setRouteButtonsEnabled(bool enabled);
    // A choice answered: false when it is not this screen's.
    bool forwardAnswered(const TRVOutputUIData* data);
    // Back, animated, to the first screen of that list's class on the stack.
    template <class List> void returnToList();

    QString m_storeID;
    QString m_waybillID;
    QString m_deptCode;
    bool m_bSelectShop = false;
    std::optional<TRVShopDetailOutputUIData> m_storeDetail;
    // The like and follow shown were asked for the member stored now.
    bool m_reactionsKnown = false;
    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::ImageView> m_shopImageView;
    QRect m_headerFrame{0, 0, 320, HeaderHeight};
    QPointer<ui::Button> m_routeButton;
    TRVShopDetailFiller::Views m_views;
    QPointer<ui::Button> m_sureButton;
    QPointer<QWidget> m_body;
    int m_textsGrowth = 0;
    ui::Label* m_shopPhone = nullptr;
};
