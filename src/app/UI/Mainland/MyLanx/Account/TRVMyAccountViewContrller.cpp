#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountBaseCell.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"

using namespace TRVAccountFormViews;

namespace {
const QString kUserName = QStringLiteral("username");
const QString kPhone = QStringLiteral("phone");
const QString kPassword = QStringLiteral("password");
const QString kSetPassword = QStringLiteral("stPassword");
} // namespace

TRVMyAccountViewContrller::~TRVMyAccountViewContrller() { resignDataControllerListener(); }

void TRVMyAccountViewContrller::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的账户"));
    QWidget* root = view();
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(root->rect());
    m_tableview->registerCell(TRVMyAccountBaseCell::reuseIdentifier(), [] { return new TRVMyAccountBaseCell; });
    m_tableview->setTableFooterView(tableFooterView());

    // Without a name or phone from the opener the row says the number is not bound, never a stray value.
    m_userInfomation[kUserName] = m_userName;
    m_userInfomation[kPhone] = phoneText();
    m_userInfomation[kPassword] = TRVLocalizedString("修改密码");
    m_userInfomation[kSetPassword] = TRVLocalizedString("设置密码");

    m_cellConfig = {{QStringLiteral("account_phone_normal"), kPhone, &TRVMyAccountViewContrller::editPhone,
                     TRVLocalizedString("修改")}};
    if (DCManager().isLogin()) {
        const bool hasPwd = DCManager().hasPwd();
        m_cellConfig.append({QStringLiteral("account_password_normal"), hasPwd ? kPassword : kSetPassword,
                             hasPwd ? &TRVMyAccountViewContrller::editPassword
                                    : &TRVMyAccountViewContrller::setPasswordByCapture,
                             QString()});
    } else {
        m_cellConfig.clear();
    }
    if (!m_cellConfig.isEmpty())
        m_tableview->setTableHeaderView(tableHeaderView());
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    registDataControllerListener();
    m_tableview->reloadData();
}

QString TRVMyAccountViewContrller::phoneText() const
{
    return TRVAccountFormRules::phoneRowText(m_isMobileIsValidation && !m_userPhone.isEmpty(), m_userPhone);
}

QString TRVMyAccountViewContrller::rowTitle(int row) const
{
    return row >= 0 && row < m_cellConfig.size() ? m_userInfomation.value(m_cellConfig[row].titleKey) : QString();
}

// The member's name above the rows; touching it opens the nickname form.
QWidget* TRVMyAccountViewContrller::tableHeaderView()
{
    auto* header = new ui::View;
    header->setBackgroundColor(Qt::white);
    header->setGeometry(0, 0, m_tableview->width(), 54);
    TRVAccountFormViews::separator(header, QRect(0, 53, m_tableview->width(), 1));
    m_nameButton = new ui::Button(ui::Button::Type::Custom, header);
    m_nameButton->setObjectName(QStringLiteral("nameButton"));
    m_nameButton->setGeometry(15, 0, m_tableview->width() - 30, 53);
    m_nameButton->setFont(ui::Font::boldSystem(17));
    m_nameButton->setTitleColor(Qt::black);
    m_nameButton->setContentAlignment(ui::Button::Alignment::Left);
    updateNameButton();
    connect(m_nameButton, &ui::Button::clicked, this, &TRVMyAccountViewContrller::editUsername);
    return header;
}

void TRVMyAccountViewContrller::updateNameButton()
{
    if (m_nameButton)
        m_nameButton->setTitle(TRVLocalizedString("姓名") + QLatin1Char(':') + m_userInfomation.value(kUserName));
}

QWidget* TRVMyAccountViewContrller::tableFooterView()
{
    auto* footer = new ui::View;
    footer->setGeometry(-1, 0, m_tableview->width() + 1, 65);
    if (!m_loginOutButton) {
        m_loginOutButton = TRVAccountFormViews::button(footer, QStringLiteral("loginOutButton"),
                                                       TRVLocalizedString("退出登录"), TRVAccountFormViews::kSubmitRed,
                                                       QRect(60, 15, 200, 35));
        m_loginOutButton->setFont(ui::Font::boldSystem(14));
        m_loginOutButton->setCornerRadius(5);
        connect(m_loginOutButton, &ui::Button::clicked, this, &TRVMyAccountViewContrller::logoutButtonTouched);
    }
    return footer;
}

int TRVMyAccountViewContrller::numberOfRows(ui::TableView*, int) { return int(m_cellConfig.size()); }

ui::TableViewCell* TRVMyAccountViewContrller::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVMyAccountBaseCell*>(table->dequeueReusableCell(TRVMyAccountBaseCell::reuseIdentifier()));
    const Row row = m_cellConfig.value(path.row);
    ui::Button* accessory = nullptr;
    if (!row.accessoryTitle.isEmpty()) {
        accessory = new ui::Button(ui::Button::Type::Custom);
        accessory->setObjectName(QStringLiteral("editButton"));
        accessory->resize(50, 35);
        accessory->setFont(ui::Font::system(15));
        accessory->setTitleColor(QColor::fromRgbF(0.298f, 0.578f, 0.778f));
        accessory->setContentAlignment(ui::Button::Alignment::Right);
        accessory->setTitle(row.accessoryTitle);
        connect(accessory, &ui::Button::clicked, this, [this, row] { runRow(row); });
    }
    // A reused row must not keep the button of the row it showed before.
    cell->setAccessoryView(nullptr);
    cell->setIcon(row.image, m_userInfomation.value(row.titleKey), accessory);
    return cell;
}

int TRVMyAccountViewContrller::heightForRow(ui::TableView*, const ui::IndexPath&) { return RowHeight; }
int TRVMyAccountViewContrller::heightForHeader(ui::TableView*, int) { return 10; }
int TRVMyAccountViewContrller::heightForFooter(ui::TableView*, int) { return 0; }

QWidget* TRVMyAccountViewContrller::viewForHeader(ui::TableView* table, int)
{
    auto* header = new QWidget;
    header->resize(table->width(), 10);
    TRVAccountFormViews::separator(header, QRect(0, 9, table->width(), 1));
    return header;
}

// Only the password row acts on a touch; the phone row acts through its button.
void TRVMyAccountViewContrller::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (path.row != PasswordRow || !DCManager().isLogin())
        return;
    if (DCManager().hasPwd())
        editPassword();
    else
        setPasswordByCapture();
}

void TRVMyAccountViewContrller::runRow(const Row& row)
{
    if (row.operation)
        (this->*row.operation)();
}

void TRVMyAccountViewContrller::editPhone()
{
    if (m_isMobileIsValidation && !m_userPhone.isEmpty()) {
        auto* change = new TRVUserChangePhoneViewController;
        change->setUserOldPhone(m_userPhone);
        change->setDelegate(this);
        TRVPageUtility::pushViewController(change, this, true);
        return;
    }
    auto* create = new TRVUserCreatePhoneViewController;
    create->setDelegate(this);
    TRVPageUtility::pushViewController(create, this, true);
}

void TRVMyAccountViewContrller::editPassword()
{
    TRVPageUtility::pushViewController(new TRVUserChangePWViewController, this, true);
}

void TRVMyAccountViewContrller::setPasswordByCapture()
{
    TRVPageUtility::pushViewController(new TRVSetPwdWithoutCaptchaViewController, this, true);
}

void TRVMyAccountViewContrller::editUsername()
{
    if (m_userName.isEmpty())
        return;
    auto* change = new TRVUserChangeNameViewController;
    change->setUserOldName(m_userInfomation.value(kUserName));
    change->setDelegate(this);
    TRVPageUtility::pushViewController(change, this, true);
}

void TRVMyAccountViewContrller::logoutButtonTouched()
{
    showLoadingView(true);
    answerTickets().hold(DCManager().logout());
}

// Only the logout asked here leaves the screen; other screens hear every logout as a change of member.
void TRVMyAccountViewContrller::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (succeeded(data)) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    TRVMessageAlert::showMessageOf(*data, this);
}

void TRVMyAccountViewContrller::TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data)
{
    const auto* info = recordAs<TRVUserInfoOutputUIData>(data);
    if (info && info->isSuccess()) {
        m_isMobileIsValidation = info->mobileIsValidation() == QLatin1String("Y");
        m_userPhone = info->mobile().value_or(QString());
        m_userName = info->nickName().value_or(QString());
        m_userInfomation[kUserName] = m_userName;
        m_userInfomation[kPhone] = phoneText();
        updateNameButton();
    }
    m_tableview->reloadData();
}

void TRVMyAccountViewContrller::userChangeNameSuccess(const QString& name)
{
    m_userName = name;
    m_userInfomation[kUserName] = name;
    updateNameButton();
    changeAccount();
    m_tableview->reloadData();
}

void TRVMyAccountViewContrller::userCreatePhoneDidSuccess(const QString& phone)
{
    m_userPhone = phone;
    m_isMobileIsValidation = true;
    m_userInfomation[kPhone] = phoneText();
    changeAccount();
    m_tableview->reloadData();
}

void TRVMyAccountViewContrller::userChangePhoneDidSuccess(const QString& phone)
{
    m_userPhone = phone;
    m_userInfomation[kPhone] = phoneText();
    changeAccount();
    m_tableview->reloadData();
}

void TRVMyAccountViewContrller::changeAccount()
{
    if (m_delegate)
        m_delegate->myAccountDidChange(this);
}
