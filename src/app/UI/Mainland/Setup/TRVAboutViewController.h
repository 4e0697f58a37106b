#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

namespace ui {
class Label;
class TextView;
} // namespace ui

// "关于": the installed version, the product name and what the application does.
class TRVAboutViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // Nothing of a member's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVAboutViewController(QObject* parent = nullptr);

    ui::Label* verLbl() const { return m_verLbl; }
    ui::Label* nameLbl() const { return m_nameLbl; }
    ui::TextView* desTV() const { return m_desTV; }

protected:
    void viewDidLoad() override;

private:
    ui::Label* m_verLbl = nullptr;
    ui::Label* m_nameLbl = nullptr;
    ui::TextView* m_desTV = nullptr;
};
