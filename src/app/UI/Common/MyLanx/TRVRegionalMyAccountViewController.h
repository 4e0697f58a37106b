#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVCellClass.h"
#include "UI/Mainland/MyLanx/Account/TRVUserPhoneDelegates.h"

#include "core/Delegate.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include "controls/Button.h"
#include "table/TableView.h"
#include "text/TextField.h"

#include <QPointer>

namespace ui {
class Button;
class TableView;
} // namespace ui

class TRVRegionalMyAccountViewController;

// Hears a regional account screen's change of the phone number.
class TRVRegionalMyAccountDelegate
{
public:
    virtual ~TRVRegionalMyAccountDelegate() = default;
    virtual void myAccountDidChange(TRVRegionalMyAccountViewController* account) { Q_UNUSED(account); }
};

// "我的账户" outside the mainland: the phone row where the region binds
// numbers (bound and masked, or "未绑定手机号", with "修改"), the password
// row and the logout. The member's summary is asked for on every appearance
// while logged in. The regional classes say whether there is a phone row and
// open their forms.
class TRVRegionalMyAccountViewController : public TRVBaseViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ui::AlertViewDelegate,
                                           public TRVUserCreatePhoneDelegate,
                                           public TRVUserChangePhoneDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 44;

    explicit TRVRegionalMyAccountViewController(bool phoneRow, QObject* parent = nullptr);
    ~TRVRegionalMyAccountViewController() override;

    void setDelegate(TRVRegionalMyAccountDelegate* delegate) { m_delegate = delegate; }
    QString userName() const { return m_userName; }
    void setUserName(const QString& name) { m_userName = name; }
    QString userPhone() const { return m_userPhone; }
    void setUserPhone(const QString& phone) { m_userPhone = phone; }
    bool isMobileIsValidation() const { return m_isMobileIsValidation; }
    void setIsMobileIsValidation(bool bound) { m_isMobileIsValidation = bound; }

    ui::TableView* tableview() const { return m_tableview; }
    ui::Button* loginOutButton() const { return m_loginOutButton; }
    int rowCount() const { return m_phoneRow ? 2 : 1; }
    // The text a row shows.
    QString rowTitle(int row) const;
    QString phoneText() const;

    void editPhone();
    void editPassword();
    void logoutButtonTouched();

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

    // The region's forms; a phone row needs the first two.
    virtual TRVBaseViewController* newChangePhone(const QString& oldPhone,
                                                  TRVUserChangePhoneDelegate* delegate)
    {
        Q_UNUSED(oldPhone);
        Q_UNUSED(delegate);
        return nullptr;
    }
    virtual TRVBaseViewController* newBindPhone(TRVUserCreatePhoneDelegate* delegate)
    {
        Q_UNUSED(delegate);
        return nullptr;
    }
    virtual TRVBaseViewController* newChangePassword() = 0;
    // The rows' class: the shared account row unless the region has its own.
    virtual TRVCellClass rowCell() const;

private:
    QWidget* tableFooterView();
    void changeAccount();
    void reload();

    bool m_phoneRow = true;
    ui::Delegate<TRVRegionalMyAccountDelegate> m_delegate;
    QString m_userName;
    QString m_userPhone;
    bool m_isMobileIsValidation = false;
    TRVAnswerTickets m_summaryTickets;
    QPointer<ui::TableView> m_tableview;
    QPointer<ui::Button> m_loginOutButton;
};
