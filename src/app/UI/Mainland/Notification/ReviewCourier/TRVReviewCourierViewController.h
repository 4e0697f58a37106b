/*
 * Declares a page that is data listener and alert delegate in one: presses send requests, the
 * overridden answer handlers bring the results back, and alert buttons return through
 * clickedButtonAtIndex. Two records are kept side by side, m_data for who is judged and
 * m_courierDetailData for what the server last reported. Both change as answers arrive, so the
 * accessors show the present state and not what the page was opened with.
 */
#pragma once

#include "DataController/Courier/DataModel/UI/TRVCourierOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVImpressionRanking.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"

#include "overlays/AlertView.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include "UI/Common/BubbleButton/TRVBubbleButton.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"

// The member's judgement of the courier of one waybill: flowers or eggs (each
// given and taken back by turns) and nine impression tags, with the totals
// the courier got; the courier's photo, name, number and mobile with a call.
class TRVReviewCourierViewController : public TRVBaseViewController, public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // The rating of one of the member's waybills.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    // Alerts share one delegate method, so these two values must differ for it to tell them apart.
    static constexpr int EvaluateAlertTag = 500007;
    static constexpr int CallAlertTag = 500008;
    // How long a notice takes to fade, in milliseconds.
    static constexpr int NoticeMs = 2000;

    explicit TRVReviewCourierViewController(const TRVCourierDetailItem& data, QObject* parent = nullptr);
    ~TRVReviewCourierViewController() override;

    const TRVCourierDetailItem& data() const { return m_data; }
    const TRVCourierDetailOutputUIData& courierDetailData() const { return m_courierDetailData; }
    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* employeeContentLabel() const { return m_employeeContentLabel; }
    ui::Label* mobileLabel() const { return m_mobileLabel; }
    ui::Button* mobileButton() const { return m_mobileButton; }
    ui::Button* flowersButton() const { return m_flowersButton; }
    ui::Button* eggsButton() const { return m_eggsButton; }
    const QList<TRVBubbleButton*>& buttonAry() const { return m_buttonAry; }
    const QList<TRVImpressionItem>& impressionItems() const { return m_items; }
    // Null when no notice is showing.
    QWidget* warmingView() const { return m_warmingView; }

    void mobileTouchDown();
    void flowersButtonTouchDown();
    void eggsButtonTouchDown();
    void impressButtonTouchDown(TRVBubbleButton* button);

    // Each handler ignores an answer whose ticket this page does not hold.
    void TRVDataController_GetCourierDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_SendFlowerEggsDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_EvaluateCourierDidFinished(const TRVOutputUIData* data) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

protected:
    void viewDidLoad() override;

private:
    void initImpressionButtons();
    // Calls refreshIndexDict, the ranking and refreshAllButtons, in that order.
    void showTags(const QList<TRVFlowerEggsTagOutputUIData>& tags);
    void refreshIndexDict(const QList<TRVImpressionItem>& items);
    void refreshAllButtons(const QList<TRVImpressionItem>& items);
    void showMobile();
    void showName();
    void sendFlowersOrEggs(bool flowers);
    void showWarmingView(const QString& image);
    void setCountTitles(const QString& eggs, const QString& flowers);

    // Sent with every vote; the courier's answer can renew its telephone.
    TRVCourierDetailItem m_data;
    // Its flags choose between giving and taking back, and its tag list is what a pressed bubble
    // is looked up in.
    TRVCourierDetailOutputUIData m_courierDetailData;
    // Nine bubbles in place order once the view is loaded; their Qt parent owns them.
    QList<TRVBubbleButton*> m_buttonAry;
    // Tag id to place, 0 to 8, from the latest list of nine.
    QHash<QString, int> m_indexDict;
    // The items as last laid out; empty until a list of nine arrives.
    QList<TRVImpressionItem> m_items;
    // The widgets belong to their Qt parents, and a QPointer turns null when its widget is
    // destroyed.
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::View> m_employeeView;
    QPointer<QWidget> m_body;
    QPointer<ui::Label> m_nameLabel;
    QPointer<ui::Label> m_employeeLabel;
    QPointer<ui::Label> m_employeeContentLabel;
    QPointer<ui::Label> m_mobileLabel;
    QPointer<ui::Button> m_mobileButton;
    QPointer<QWidget> m_impressionbuttonsView;
    QPointer<ui::Button> m_flowersButton;
    QPointer<ui::Button> m_eggsButton;
    QPointer<QWidget> m_warmingView;
};
