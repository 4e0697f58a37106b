#pragma once

#include "UI/Common/MyLanx/TRVMemberTabViewController.h"

// The mainland member tab: the member's name and grade (or the login
// invitation), points and coupons, and a menu with the followed service
// points, the sender address book, the monthly-settlement cards of card
// members and the customer-service hotline.
class TRVMyLanxViewController : public TRVMemberTabViewController
{
    Q_OBJECT
public:
    static constexpr int BindPhoneAlertTag = 2203;
    static constexpr int WeakPasswordAlertTag = 2204;
    static constexpr int TelephoneSheetTag = 123456;

    explicit TRVMyLanxViewController(QObject* parent = nullptr);

protected:
    TRVAccountScreenViewController* newMyAccount() override;
    TRVBaseViewController* newAddressBook() override;
    TRVBaseViewController* newMyServicePoint() override;
    TRVBaseViewController* newCards() override;
    TRVBaseViewController* newMyScore() override;
    TRVBaseViewController* newMyDiscount() override;
    TRVBaseViewController* newBindPhone() override;
    TRVBaseViewController* newChangePassword() override;
};
