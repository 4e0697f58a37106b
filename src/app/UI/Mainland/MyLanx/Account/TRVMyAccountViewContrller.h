#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserPhoneDelegates.h"

#include "core/Delegate.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include "controls/Button.h"
#include "table/TableView.h"

class TRVMyAccountViewContrller;

// Hears the account screen's changes of name and phone.
class TRVMyAccountDelegate
{
public:
    virtual ~TRVMyAccountDelegate() = default;
    virtual void myAccountDidChange(TRVMyAccountViewContrller* account) { Q_UNUSED(account); }
};

// The mainland account screen: the bound mobile number and the password of
// the logged-in member, each leading to its form, and the logout.
class TRVMyAccountViewContrller : public TRVBaseViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public ui::AlertViewDelegate,
                                  public TRVUserChangeNameDelegate,
                                  public TRVUserCreatePhoneDelegate,
                                  public TRVUserChangePhoneDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 44;
    static constexpr int PasswordRow = 1;

    // One row: its icon, the key of its title, what it opens, its button's title (none without a button).
    struct Row
    {
        QString image;
        QString titleKey;
        void (TRVMyAccountViewContrller::*operation)();
        QString accessoryTitle;
    };

    using TRVBaseViewController::TRVBaseViewController;
    ~TRVMyAccountViewContrller() override;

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
    const QList<Row>& cellConfig() const { return m_cellConfig; }
    // The title a row shows.
    QString rowTitle(int row) const;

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

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QWidget* tableHeaderView();
    void updateNameButton();
    QWidget* tableFooterView();
    QString phoneText() const;
    void runRow(const Row& row);

    ui::Delegate<TRVMyAccountDelegate> m_delegate;
    QString m_userName;
    QString m_userPhone;
    bool m_isMobileIsValidation = false;
    QMap<QString, QString> m_userInfomation;
    QList<Row> m_cellConfig;
    QPointer<ui::TableView> m_tableview;
    QPointer<ui::Button> m_loginOutButton;
    QPointer<ui::Button> m_nameButton;
};
