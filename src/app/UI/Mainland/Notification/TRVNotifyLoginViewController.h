#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QPointer>
#include "controls/Button.h"
#include "controls/Label.h"


// The message tab while no member is logged in: a note and a button that asks
// the shell for the login. The shell puts the message centre in its place once
// a member logs in.
class TRVNotifyLoginViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The guest's placeholder.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVBaseViewController::TRVBaseViewController;

    ui::Label* noteLabel() const { return m_noteLabel; }
    ui::Button* loginButton() const { return m_loginButton; }

    void buttonTouchDown();

protected:
    void viewDidLoad() override;

private:
    QPointer<ui::Label> m_noteLabel;
    QPointer<ui::Button> m_loginButton;
};
