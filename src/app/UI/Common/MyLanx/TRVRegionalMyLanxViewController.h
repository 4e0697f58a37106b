#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVCellClass.h"
#include "UI/Common/MyLanx/TRVRegionalMyAccountViewController.h"
#include "UI/Mainland/MyLanx/TRVMyLanxRules.h"

#include "overlays/ActionSheet.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

namespace ui {
class TableView;
}

// What a regional member tab does differently: its region type (the menu and
// the name row), whether a password login brings the prompts to bind a phone
// and to strengthen the password, and the tag of its hotline sheet.
struct TRVRegionalMemberPolicy
{
    int regionType = 1;
    bool promptsAfterLogin = true;
    int telephoneSheetTag = 123457;
};

// The member tab outside the mainland: the login invitation or the member's
// name and grade ("加载中..." until the first summary after a login), the
// menu of the region and the hotline. Logged out, every row but the hotline
// asks for the login. The summary is asked for on every appearance while
// logged in; the placeholder lives only in what the tab shows, never in what
// it hands on. The regional classes give the policy and open their screens.
class TRVRegionalMyLanxViewController : public TRVBaseViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public ui::AlertViewDelegate,
                                        public ui::ActionSheetDelegate,
                                        public TRVRegionalMyAccountDelegate
{
    Q_OBJECT
public:
    static constexpr int BindPhoneAlertTag = 11211;
    static constexpr int WeakPasswordAlertTag = 22033;

    explicit TRVRegionalMyLanxViewController(TRVRegionalMemberPolicy policy, QObject* parent = nullptr);
    ~TRVRegionalMyLanxViewController() override;

    ui::TableView* tableview() const { return m_tableview; }
    const TRVMyLanxRules::Member& userInfomation() const { return m_userInfomation; }
    const QList<QList<TRVMyLanxRules::Row>>& cellConfig() const { return m_cellConfig; }
    bool isMobileIsValidation() const { return m_isMobileIsValidation; }
    // The grade row shows "加载中..." until the summary after a login came.
    bool isLoadingSummary() const { return m_loadingSummary; }
    bool isLogin();

    void getUserInfo();
    void showTelephone();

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
    void myAccountDidChange(TRVRegionalMyAccountViewController* account) override;

    void TRVDataController_LoginDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The region's screens, each made for a push.
    virtual TRVRegionalMyAccountViewController* newMyAccount() = 0;
    // The rows' classes: the login invitation, the member and a menu row.
    // The shared rows unless the region has its own.
    struct CellClasses
    {
        TRVCellClass login;
        TRVCellClass userInfo;
        TRVCellClass menu;
    };
    virtual CellClasses cellClasses() const;
    virtual TRVBaseViewController* newMySend() = 0;
    virtual TRVBaseViewController* newAddressBook() = 0;
    virtual TRVBaseViewController* newMyServicePoint() { return nullptr; }
    virtual TRVBaseViewController* newBindPhone() { return nullptr; }
    virtual TRVBaseViewController* newChangePassword() { return nullptr; }

private:
    QString hotline();
    void perform(const QString& selector);
    void push(TRVBaseViewController* screen);
    void showLogin();
    void showMyAccount();
    void reload();

    TRVRegionalMemberPolicy m_policy;
    TRVMyLanxRules::Member m_userInfomation;
    QList<QList<TRVMyLanxRules::Row>> m_cellConfig;
    bool m_isMobileIsValidation = false;
    bool m_loadingSummary = false;
    ui::TableView* m_tableview = nullptr;
};
