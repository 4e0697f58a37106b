#pragma once

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "table/TableViewCell.h"

namespace ui {
class View;
}

#include <QPointer>

// A partner-merchant coupon: picture, number, expiry, description, who offers
// it, and buttons to the activity page and the coupon page. A description
// longer than its line wraps between its words, and so does a merchant's
// name longer than its room beside the buttons; the row, 100 high for
// short texts, grows by the lines they add.
class TRVCouponCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static constexpr int Height = 100;
    static QString reuseIdentifier() { return QStringLiteral("TRVCouponCellIdentifier"); }

    TRVCouponCell();

    // The row's height for a coupon with this description, validity and
    // source in a row `width` wide: Height, or more where any of them wraps.
    static int heightFor(const QString& description, const QString& expiry, const QString& source, int width);

    ui::ImageView* couponIV() const { return m_couponIV; }
    ui::Label* couponNoLbl() const { return m_couponNoLbl; }
    ui::Label* expiryDateLbl() const { return m_expiryDateLbl; }
    ui::Label* descriptLbl() const { return m_descriptLbl; }
    ui::Label* sourceLbl() const { return m_sourceLbl; }
    ui::Button* activityBtn() const { return m_activityBtn; }
    ui::Button* portBtn() const { return m_portBtn; }

protected:
    void layoutSubviews() override;

private:
    QPointer<ui::View> m_card;
    QPointer<ui::ImageView> m_couponIV;
    QPointer<ui::Label> m_couponNoLbl;
    QPointer<ui::Label> m_expiryDateLbl;
    QPointer<ui::Label> m_descriptLbl;
    QPointer<ui::Label> m_sourceLbl;
    QPointer<ui::Button> m_activityBtn;
    QPointer<ui::Button> m_portBtn;
};
