#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/TRVMyLanxRules.h"

#include "overlays/ActionSheet.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

namespace ui {
class TableView;
}

// The mainland member tab: the member's name and grade (or the login
// invitation), points and coupons, and a menu with the followed service
// points, the sender address book, the monthly-settlement cards of card
// members and the customer-service hotline. While nobody is logged in every
// row but the hotline asks for the login.
class TRVMyLanxViewController : public TRVBaseViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate,
                                public ui::AlertViewDelegate,
                                public ui::ActionSheetDelegate,
                                public TRVMyAccountDelegate
{
    Q_OBJECT
public:
    static constexpr int BindPhoneAlertTag = 2203;
    static constexpr int WeakPasswordAlertTag = 2204;
    static constexpr int TelephoneSheetTag = 123456;

    explicit TRVMyLanxViewController(QObject* parent = nullptr);
    ~TRVMyLanxViewController() override;

    ui::TableView* tableview() const { return m_tableview; }
    const TRVMyLanxRules::Member& userInfomation() const { return m_userInfomation; }
    const QList<QList<TRVMyLanxRules::Row>>& cellConfig() const { return m_cellConfig; }
    bool isMobileIsValidation() const { return m_isMobileIsValidation; }
    bool isLogin();

    void showLogin();
    void showMyAccount();
    void showMyScore();
    void showMyDiscount();
    void showMyServicePoint();
    void showAddressBook();
    void showCards();
    void showTelephone();
    void getUserInfo();
    void showMonthFun(bool monthlyCards);

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    void clickedButtonAtIndex(ui::ActionSheet* sheet, int buttonIndex) override;
    void myAccountDidChange(TRVMyAccountViewContrller* account) override;

    void TRVDataController_LoginDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetUsageOfCouponDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QString hotline();
    void perform(const QString& selector);
    void reload();

    TRVMyLanxRules::Member m_userInfomation;
    QList<QList<TRVMyLanxRules::Row>> m_cellConfig;
    bool m_isMobileIsValidation = false;
    ui::TableView* m_tableview = nullptr;
};
