#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVCellClass.h"
#include "UI/Common/MyLanx/TRVUserPhoneDelegates.h"

#include "core/Delegate.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

namespace ui {
class Button;
class TableView;
} // namespace ui

class TRVAccountScreenViewController;

// Hears an account screen's change of the member's name or phone.
class TRVMyAccountDelegate
{
public:
    virtual ~TRVMyAccountDelegate() = default;
    virtual void myAccountDidChange(TRVAccountScreenViewController* account) { Q_UNUSED(account); }
};

// What a region's "我的账户" shows beyond the password row and the logout.
struct TRVAccountScreenPolicy
{
    // The phone row: bound and masked, or "未绑定手机号", with "修改".
    bool phoneRow = true;
    // Nobody logged in when the screen opens: no row at all, only the logout.
    bool rowsOnlyWhileLoggedIn = false;
    // A member without a password is offered "设置密码" in place of "修改密码";
    // the touch opens what the member needs then, and nothing once logged out.
    bool passwordFollowsHasPwd = false;
    // The name above the rows, which opens the nickname form.
    bool nameHeader = false;
    // Without a nickname "修改" on the phone row does nothing.
    bool phoneNeedsName = false;
};

// The account screen of every region: the rows the policy gives, each leading
// to its form, and the logout. The member's summary is asked for on every
// appearance while logged in and only that answer refreshes the screen; the
// logout leaves the screen only on its own answer, which nothing else
// (another screen's answer, an expired login) takes away. With no member
// stored there is nothing to log out: the screen goes back at once. The
// regional classes give the policy and make their forms.
class TRVAccountScreenViewController : public TRVBaseViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public ui::AlertViewDelegate,
                                       public TRVUserChangeNameDelegate,
                                       public TRVUserCreatePhoneDelegate,
                                       public TRVUserChangePhoneDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int RowHeight = 44;

    enum class RowKind { Phone, Password, SetPassword };

    explicit TRVAccountScreenViewController(TRVAccountScreenPolicy policy, QObject* parent = nullptr);
    ~TRVAccountScreenViewController() override;

    const TRVAccountScreenPolicy& policy() const { return m_policy; }
    void setDelegate(TRVMyAccountDelegate* delegate) { m_delegate = delegate; }
    QString userName() const { return m_userName; }
    void setUserName(const QString& name) { m_userName = name; }
    QString userPhone() const { return m_userPhone; }
    void setUserPhone(const QString& phone) { m_userPhone = phone; }
    bool isMobileIsValidation() const { return m_isMobileIsValidation; }
    void setIsMobileIsValidation(bool bound) { m_isMobileIsValidation = bound; }

    ui::TableView* tableview() const { return m_tableview; }
    ui::Button* loginOutButton() const { return m_loginOutButton; }
    ui::Button* nameButton() const { return m_nameButton; }
    const QList<RowKind>& cellConfig() const { return m_cellConfig; }
    int rowCount() const { return int(m_cellConfig.size()); }
    // The text a row shows.
    QString rowTitle(int row) const;
    QString phoneText() const;

    void editPhone();
    void editPassword();
    void setPasswordByCapture();
    void editUsername();
    void logoutButtonTouched();
    void changeAccount();

    void userChangeNameSuccess(const QString& name) override;
    void userCreatePhoneDidSuccess(const QString& phone) override;
    void userChangePhoneDidSuccess(const QString& phone) override;

    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The name, phone and summary wait of the member who left go; the rows
    // follow the next member when the screen next appears. The logout this
    // screen asked for is still its own to hear.
    void memberDidChange() override;

    // The region's forms, each made for a push; none where the region has no such form.
    virtual TRVBaseViewController* newChangePhone(const QString& oldPhone, TRVUserChangePhoneDelegate* delegate);
    virtual TRVBaseViewController* newBindPhone(TRVUserCreatePhoneDelegate* delegate);
    virtual TRVBaseViewController* newChangePassword() = 0;
    virtual TRVBaseViewController* newSetPassword() { return nullptr; }
    virtual TRVBaseViewController* newChangeName(const QString& oldName, TRVUserChangeNameDelegate* delegate);
    // The rows' class: the shared account row unless the region has its own.
    virtual TRVCellClass rowCell() const;

    // A region's phone forms, made for this screen to hear their success.
    template <class Form> static TRVBaseViewController* changePhoneForm(const QString& oldPhone,
                                                                        TRVUserChangePhoneDelegate* delegate)
    {
        auto* form = new Form;
        form->setUserOldPhone(oldPhone);
        form->setDelegate(delegate);
        return form;
    }
    template <class Form> static TRVBaseViewController* bindPhoneForm(TRVUserCreatePhoneDelegate* delegate)
    {
        auto* form = new Form;
        form->setDelegate(delegate);
        return form;
    }

private:
    QWidget* tableHeaderView();
    QWidget* tableFooterView();
    void updateNameButton();
    void push(TRVBaseViewController* form);
    void reload();
    // The rows of the member stored now, with the name header where they are.
    void buildRows();

    TRVAccountScreenPolicy m_policy;
    ui::Delegate<TRVMyAccountDelegate> m_delegate;
    QString m_userName;
    QString m_userPhone;
    bool m_isMobileIsValidation = false;
    QList<RowKind> m_cellConfig;
    // The change of member the rows were built in.
    TRVMemberChange::Count m_rowsFor = 0;
    TRVAnswerTickets m_summaryTickets;
    QPointer<ui::TableView> m_tableview;
    QPointer<ui::Button> m_loginOutButton;
    QPointer<ui::Button> m_nameButton;
};
