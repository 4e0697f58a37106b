#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"

#include <QPointer>

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "UI/Common/RatingView/TRVRatingView.h"

// The courier card: photo, name, employee number, the mobile number with a
// call, and four of five stars. It asks the server nothing.
class TRVCourierDetailViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVCourierDetailViewController(const TRVCourierDetailItem& data, QObject* parent = nullptr);

    const TRVCourierDetailItem& data() const { return m_data; }
    ui::ImageView* imageView() const { return m_imageView; }
    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* employeeIDLabel() const { return m_employeeIDLabel; }
    ui::Label* employeeIDContentLabel() const { return m_employeeIDContentLabel; }
    ui::Label* mobileLabel() const { return m_mobileLabel; }
    ui::Button* mobileButton() const { return m_mobileButton; }
    ui::Label* ratingLabel() const { return m_ratingLabel; }
    TRVRatingView* ratingView() const { return m_ratingView; }

    void mobileButtonDown();

    // The courier's photo address, or none where photos are not shown.
    static QString photoAddress(const QString& employeeID);

protected:
    void viewDidLoad() override;

private:
    TRVCourierDetailItem m_data;
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::Label> m_nameLabel;
    QPointer<ui::Label> m_employeeIDLabel;
    QPointer<ui::Label> m_employeeIDContentLabel;
    QPointer<ui::Label> m_mobileLabel;
    QPointer<ui::Button> m_mobileButton;
    QPointer<ui::Label> m_ratingLabel;
    QPointer<TRVRatingView> m_ratingView;
};
