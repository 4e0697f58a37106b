#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QPointer>
#include "text/TextView.h"


// The user agreement, read from the text file the application carries.
class TRVAgreementViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // Nothing of a member's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVBaseViewController::TRVBaseViewController;

    // The agreement's place among the application's resources.
    static QString agreementPath() { return QStringLiteral("data/lanx-courier-agreement.txt"); }

    ui::TextView* textView() const { return m_textView; }

protected:
    void viewDidLoad() override;

private:
    QPointer<ui::TextView> m_textView;
};
