#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/RatingView/TRVRatingView.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"

#include <QPointer>


// A Hong Kong, Macau or Taiwan member rates the courier of one waybill with
// whole stars in four rows. The courier's name and staff number are asked
// first ("提交" waits for them); the overall score always shows four stars and
// is never sent. Whatever the rating's answer, its alert closes the screen.
class TRVReviewCourierViewController_HMT : public TRVBaseViewController,
                                           public TRVRatingViewDelegate,
                                           public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // The rating of one of the member's waybills.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    static constexpr int CourierFailureAlertTag = 500003;
    static constexpr int EvaluateAlertTag = 500007;

    explicit TRVReviewCourierViewController_HMT(const TRVCourierDetailItem& data, QObject* parent = nullptr);
    ~TRVReviewCourierViewController_HMT() override;

    const TRVCourierDetailItem& data() const { return m_data; }
    void buttonTouchDown();

    void TRVDataController_GetCourierDetailDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_EvaluateCourierDidFinished(const TRVOutputUIData* data) override;
    void ratingChanged(double rating) override { Q_UNUSED(rating); }
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* employeeLabel() const { return m_employeeLabel; }
    ui::ImageView* imageView() const { return m_imageView; }
    TRVRatingView* reivewRatingView() const { return m_reivewRatingView; }
    // The four rated rows, in screen order: image, attitude, speed, service.
    QList<TRVRatingView*> ratingViews() const;
    ui::Button* button() const { return m_button; }

protected:
    void viewDidLoad() override;

private:
    void showEmployee();

    TRVCourierDetailItem m_data;
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::View> m_employeeView;
    QPointer<QWidget> m_body;
    QPointer<ui::Label> m_nameLabel;
    QPointer<ui::Label> m_employeeLabel;
    QPointer<TRVRatingView> m_reivewRatingView;
    QPointer<TRVRatingView> m_imageRatingView;
    QPointer<TRVRatingView> m_attitudeRatingView;
    QPointer<TRVRatingView> m_speedRatingView;
    QPointer<TRVRatingView> m_serviceRatingView;
    QPointer<ui::Button> m_button;
};
