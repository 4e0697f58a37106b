#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/FillOrder/SubmitSuccedViewDelegate_HMT.h"

#include "core/Delegate.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The screen after an accepted order of the Hong Kong, Macau and Taiwan or
// the overseas form: the order number and, when one was booked, the pick-up
// time; "继续下单" goes back to the filled form, "查看订单" opens the order's
// detail of the region. The texts follow the latest order on every appearance.
class SubmitSuccessViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The member's order just placed.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    explicit SubmitSuccessViewController_HMT(QObject* parent = nullptr);

    QString orderID() const { return m_orderID; }
    void setOrderID(const QString& id) { m_orderID = id; }
    QString bookTime() const { return m_bookTime; }
    void setBookTime(const QString& time) { m_bookTime = time; }
    SubmitSuccedViewDelegate_HMT* delegate() const { return m_delegate.get(); }
    void setDelegate(SubmitSuccedViewDelegate_HMT* delegate) { m_delegate = delegate; }

    ui::Button* fillOrderBtn() const { return m_fillOrderBtn; }
    ui::Button* searchOrderBtn() const { return m_searchOrderBtn; }
    ui::Label* titleLbl() const { return m_titleLbl; }
    ui::Label* infoLbl() const { return m_infoLbl; }

    void fillOrderBtnPressed();
    void searchOrderBtnPressed();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QString m_orderID;
    QString m_bookTime;
    ui::Delegate<SubmitSuccedViewDelegate_HMT> m_delegate;
    ui::Button* m_fillOrderBtn = nullptr;
    ui::Button* m_searchOrderBtn = nullptr;
    ui::Label* m_titleLbl = nullptr;
    ui::Label* m_infoLbl = nullptr;
    ui::ImageView* m_payIV = nullptr;
};
