#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "UI/Common/ShopDetail/TRVShopDetailFiller.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"

#include "scroll/ScrollView.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace ui {
class ActivityIndicator;
class Button;
class ImageView;
class Label;
class TextView;
class View;
} // namespace ui

// One service point of Hong Kong, Macau or Taiwan: picture, name, its
// services as up to three icons with captions, its address code with what it
// is for, address and hours, likes and followers. A member likes it once and
// follows or unfollows it; anyone calls it or sees it on the map once its
// detail is known. A cover hides the content while a request runs; a like
// or follow the server refuses says why.
class TRVShopDetailsViewController_HMT : public TRVShopViewController_HMT, public ui::ScrollViewDelegate
{
    Q_OBJECT
public:
    static constexpr int DescWidth = 308;

    explicit TRVShopDetailsViewController_HMT(const QString& storeID, QObject* parent = nullptr);

    QString storeID() const { return m_storeID; }
    const std::optional<TRVShopDetailOutputUIData>& storeDetail() const { return m_storeDetail; }
    ui::ImageView* shopImageView() const { return m_shopImageView; }
    ui::Label* shopNameLabel() const { return m_views.name; }
    QList<ui::ImageView*> shopContentImageViews() const { return m_views.serviceIcons; }
    QList<ui::Label*> shopContentLabels() const { return m_views.serviceCaptions; }
    ui::Label* commentLabel() const { return m_views.commentCaption; }
    ui::Label* attentionLabel() const { return m_views.attentionCaption; }
    ui::Button* commentButton() const { return m_views.commentButton; }
    ui::Button* attentionButton() const { return m_views.attentionButton; }
    ui::Button* callButton() const { return m_callButton; }
    ui::Button* mapButton() const { return m_mapButton; }
    ui::Label* virtualAddrLabel() const { return m_views.virtualAddr; }
    ui::Label* serviceTimeLabel() const { return m_views.serviceTime; }
    ui::Label* addressLabel() const { return m_views.address; }
    ui::ScrollView* contentScrollView() const { return m_scrollView; }
    ui::TextView* descTextView() const { return m_descTextView; }

    // The captions under the service icons: as every detail names them, but
    // cash payment alone ("001") goes without one here.
    static QStringList serviceCaptions(const std::optional<QString>& displayTemplate);

    void searchStore();
    void commentButtonTouched();
    void attentionButtonTouched();
    void callButtonTouched();
    void goToShopMap();

    void scrollViewDidScroll(ui::ScrollView* scrollView) override;
    void TRVDataController_GetShopDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_CommentShopDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AttentionShopDidFinished(const TRVOutputUIData* data) override;

    // The point is anyone's, but whether it is liked and followed was asked
    // for the member stored: that goes with the member and is asked again.
    MemberHold memberHold() const override { return MemberHold::Resets; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void memberDidChange() override;

private:
    void showDetail(const TRVShopDetailOutputUIData& detail);
    void react(TRVShopDetailFiller::Reaction reaction);

    QString m_storeID;
    std::optional<TRVShopDetailOutputUIData> m_storeDetail;
    // The like and follow shown were asked for the member stored now.
    bool m_reactionsKnown = false;
    bool m_mapWanted = false; // the map button was pressed before the detail was known
    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::ImageView> m_shopImageView;
    TRVShopDetailFiller::Views m_views;
    QPointer<ui::Button> m_callButton;
    QPointer<QWidget> m_body;
    int m_bodyHeight = 0;
    QPointer<ui::Button> m_mapButton;
    QPointer<ui::TextView> m_descTextView;
};
