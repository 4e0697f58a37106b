#pragma once

#include "UI/Common/Popup/TRVSecondPopupDelegate.h"

#include "controllers/ViewController.h"
#include "core/Delegate.h"

namespace ui {
class Button;
class Label;
class TextView;
} // namespace ui

// The rules popup of the order form: insured delivery (0), terminal printing
// (1), store drop-off (2) or the waybill terms (3), chosen before each
// presentation. It never closes itself: its button tells the owner.
class InsuranceRulesViewController : public ui::ViewController
{
    Q_OBJECT
public:
    static constexpr int PopupWidth = 280;
    static constexpr int PopupHeight = 380;

    explicit InsuranceRulesViewController(QObject* parent = nullptr);

    void setDelegate(TRVSecondPopupDelegate* delegate) { m_delegate = delegate; }
    unsigned infoType() const { return m_infoType; }
    void setInfoType(unsigned type) { m_infoType = type; }

    ui::Label* titleLbl() const { return m_titleLbl; }
    ui::TextView* insuranceTV() const { return m_insuranceTV; }
    ui::Button* cancelBtn() const { return m_cancelBtn; }

    void cancelButtonPressed();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    ui::Delegate<TRVSecondPopupDelegate> m_delegate;
    unsigned m_infoType = 0;
    ui::Label* m_titleLbl = nullptr;
    ui::TextView* m_insuranceTV = nullptr;
    ui::Button* m_cancelBtn = nullptr;
};
