#pragma once

#include "UI/Common/Popup/TRVSecondPopupDelegate.h"

#include "core/Delegate.h"

#include "controllers/ViewController.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// The popup that explains the electronic waybill; its "我知道了" asks the
// delegate to close it and never closes the popup itself.
class PopupExplainViewController : public ui::ViewController
{
    Q_OBJECT
public:
    explicit PopupExplainViewController(QObject* parent = nullptr);

    ui::Label* descriptLbl() const { return m_descriptLbl; }
    ui::Button* okBtn() const { return m_okBtn; }
    void setDelegate(TRVSecondPopupDelegate* delegate) { m_delegate = delegate; }
    void okButtonPressed();

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVSecondPopupDelegate> m_delegate;
    ui::Label* m_descriptLbl = nullptr;
    ui::Button* m_okBtn = nullptr;
};
