#pragma once

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "table/TableViewCell.h"

#include <QPointer>

// A partner-merchant coupon: picture, number, expiry, description, who offers
// it, and buttons to the activity page and the coupon page.
class TRVCouponCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static constexpr int Height = 100;
    static QString reuseIdentifier() { return QStringLiteral("TRVCouponCellIdentifier"); }

    TRVCouponCell();

    ui::ImageView* couponIV() const { return m_couponIV; }
    ui::Label* couponNoLbl() const { return m_couponNoLbl; }
    ui::Label* expiryDateLbl() const { return m_expiryDateLbl; }
    ui::Label* descriptLbl() const { return m_descriptLbl; }
    ui::Label* sourceLbl() const { return m_sourceLbl; }
    ui::Button* activityBtn() const { return m_activityBtn; }
    ui::Button* portBtn() const { return m_portBtn; }

private:
    QPointer<ui::ImageView> m_couponIV;
    QPointer<ui::Label> m_couponNoLbl;
    QPointer<ui::Label> m_expiryDateLbl;
    QPointer<ui::Label> m_descriptLbl;
    QPointer<ui::Label> m_sourceLbl;
    QPointer<ui::Button> m_activityBtn;
    QPointer<ui::Button> m_portBtn;
};
