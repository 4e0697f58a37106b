#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVCellClass.h"
#include "UI/Common/MyLanx/TRVAccountScreenViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxRules.h"

#include "overlays/ActionSheet.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

namespace ui {
class TableView;
}
class TRVLoginOutputUIData;

// What a region's member tab does differently.
struct TRVMemberTabPolicy
{
    // 0 mainland, 1 Hong Kong, Macau and Taiwan, 2 overseas: the menu and how the name row shows the member.
    int regionType = 0;
    // The points and coupons row under the member, the coupon count asked for
    // with the summary and the monthly-card row for card members.
    bool pointsRow = false;
    // After a password login: the prompts to bind a phone and to strengthen the password.
    bool promptsAfterLogin = true;
    int bindPhoneAlertTag = 0;
    int weakPasswordAlertTag = 0;
    int telephoneSheetTag = 0;
};

// The member tab of every region: the login invitation or the member's name
// and grade ("加载中..." while the tab waits for its first summary after a
// login), the region's menu and the hotline. Logged out, every row but the
// hotline asks for the login. The summary is asked for on every appearance
// while logged in, and only the tab's own answers change it; the placeholder
// ends with the answer, whatever it says, and lives only in what the tab
// shows, never in what it hands on. The regional classes give the policy,
// their rows' classes and the screens the rows open.
class TRVMemberTabViewController : public TRVBaseViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::AlertViewDelegate,
                                   public ui::ActionSheetDelegate,
                                   public TRVMyAccountDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    explicit TRVMemberTabViewController(TRVMemberTabPolicy policy, QObject* parent = nullptr);
    ~TRVMemberTabViewController() override;

    const TRVMemberTabPolicy& policy() const { return m_policy; }
    ui::TableView* tableview() const { return m_tableview; }
    const TRVMyLanxRules::Member& userInfomation() const { return m_userInfomation; }
    const QList<QList<TRVMyLanxRules::Row>>& cellConfig() const { return m_cellConfig; }
    bool isMobileIsValidation() const { return m_isMobileIsValidation; }
    // The grade row shows "加载中..." until the tab's summary after a login came.
    bool isLoadingSummary() const { return m_loadingSummary; }
    bool isLogin();

    void showLogin();
    void showMyAccount();
    void showMyScore();
    void showMyDiscount();
    void showTelephone();
    void getUserInfo();
    // The menu again, with the monthly-card row for a card member where the region has it.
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
    void myAccountDidChange(TRVAccountScreenViewController* account) override;

    void TRVDataController_LoginDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LoginByCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetUsageOfCouponDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The grade, points, coupon count, name and phone of the member who left
    // go, with every wait and question for that member.
    void memberDidChange() override;

    // The rows' classes: the login invitation, the member and a menu row.
    // The shared rows unless the region has its own.
    struct CellClasses
    {
        TRVCellClass login;
        TRVCellClass userInfo;
        TRVCellClass menu;
    };
    virtual CellClasses cellClasses() const;
    // The region's screens, each made for a push; none where the region has no such screen.
    virtual TRVAccountScreenViewController* newMyAccount() = 0;
    virtual TRVBaseViewController* newMySend() { return nullptr; }
    virtual TRVBaseViewController* newAddressBook() = 0;
    virtual TRVBaseViewController* newMyServicePoint() { return nullptr; }
    virtual TRVBaseViewController* newCards() { return nullptr; }
    virtual TRVBaseViewController* newMyScore() { return nullptr; }
    virtual TRVBaseViewController* newMyDiscount() { return nullptr; }
    virtual TRVBaseViewController* newBindPhone() { return nullptr; }
    virtual TRVBaseViewController* newChangePassword() { return nullptr; }

private:
    // The member a successful login names, shown until the summary comes.
    void showLoggedIn(const TRVLoginOutputUIData& login);
    QString hotline();
    int hotlineSection() const { return int(m_cellConfig.size()); }
    void perform(const QString& selector);
    void push(TRVBaseViewController* screen);
    void reload();

    TRVMemberTabPolicy m_policy;
    TRVMyLanxRules::Member m_userInfomation;
    QList<QList<TRVMyLanxRules::Row>> m_cellConfig;
    bool m_isMobileIsValidation = false;
    bool m_loadingSummary = false;
    TRVAnswerTicket m_summaryTicket;
    ui::TableView* m_tableview = nullptr;
};
