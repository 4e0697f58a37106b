#include "UI/Common/MyLanx/TRVAccountScreenViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/MyLanx/TRVMyAccountBaseCell.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"

TRVAccountScreenViewController::TRVAccountScreenViewController(TRVAccountScreenPolicy policy, QObject* parent)
    : TRVBaseViewController(parent), m_policy(policy)
{
}

TRVAccountScreenViewController::~TRVAccountScreenViewController()
{
    resignDataControllerListener();
}

TRVCellClass TRVAccountScreenViewController::rowCell() const
{
    return TRVCellClass::of<TRVMyAccountBaseCell>();
}

TRVBaseViewController* TRVAccountScreenViewController::newChangePhone(const QString& oldPhone,
                                                                      TRVUserChangePhoneDelegate* delegate)
{
    Q_UNUSED(oldPhone);
    Q_UNUSED(delegate);
    return nullptr;
}

TRVBaseViewController* TRVAccountScreenViewController::newBindPhone(TRVUserCreatePhoneDelegate* delegate)
{
    Q_UNUSED(delegate);
    return nullptr;
}

TRVBaseViewController* TRVAccountScreenViewController::newChangeName(const QString& oldName,
                                                                     TRVUserChangeNameDelegate* delegate)
{
    Q_UNUSED(oldName);
    Q_UNUSED(delegate);
    return nullptr;
}

void TRVAccountScreenViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的账户"));
    QWidget* root = view();
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(root->rect());
    const TRVCellClass row = rowCell();
    m_tableview->registerCell(row.reuseIdentifier, row.make);
    m_tableview->setTableFooterView(tableFooterView());
    buildRows();
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    registDataControllerListener();
}

// The rows are fixed while one member is stored.
void TRVAccountScreenViewController::buildRows()
{
    m_rowsFor = TRVMemberChange::count();
    m_cellConfig.clear();
    const bool loggedIn = DCManager().isLogin();
    if (loggedIn || !m_policy.rowsOnlyWhileLoggedIn) {
        if (m_policy.phoneRow)
            m_cellConfig.append(RowKind::Phone);
        m_cellConfig.append(m_policy.passwordFollowsHasPwd && loggedIn && !DCManager().hasPwd()
                                ? RowKind::SetPassword
                                : RowKind::Password);
    }
    const bool header = m_policy.nameHeader && !m_cellConfig.isEmpty();
    if (header != (m_tableview->tableHeaderView() != nullptr))
        m_tableview->setTableHeaderView(header ? tableHeaderView() : nullptr);
}

void TRVAccountScreenViewController::memberDidChange()
{
    m_summaryTickets.clear();
    m_userName.clear();
    m_userPhone.clear();
    m_isMobileIsValidation = false;
    updateNameButton();
    reload();
}

// The summary is this screen's own: what another screen asked for is that
// screen's. A summary asked for again replaces the one still out, which may
// tell what the member has changed since.
void TRVAccountScreenViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (TRVMemberChange::since(m_rowsFor))
        buildRows();
    m_summaryTickets.clear();
    if (DCManager().isLogin())
        m_summaryTickets.hold(DCManager().getUserInfo());
    reload();
}

void TRVAccountScreenViewController::reload()
{
    if (m_tableview)
        m_tableview->reloadData();
}

// Without a known number the row says it is not bound, never a stray value.
QString TRVAccountScreenViewController::phoneText() const
{
    return TRVAccountFormRules::phoneRowText(m_isMobileIsValidation && !m_userPhone.isEmpty(), m_userPhone);
}

QString TRVAccountScreenViewController::rowTitle(int row) const
{
    if (row < 0 || row >= m_cellConfig.size())
        return QString();
    switch (m_cellConfig[row]) {
    case RowKind::Phone: return phoneText();
    case RowKind::Password: return TRVLocalizedString("修改密码");
    case RowKind::SetPassword: return TRVLocalizedString("设置密码");
    }
    return QString();
}

// The member's name above the rows; touching it opens the nickname form.
QWidget* TRVAccountScreenViewController::tableHeaderView()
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
    connect(m_nameButton, &ui::Button::clicked, this, &TRVAccountScreenViewController::editUsername);
    return header;
}

void TRVAccountScreenViewController::updateNameButton()
{
    if (!m_nameButton)
        return;
    // A name as long as a member's may be (20 characters) takes a smaller size rather than being cut.
    const QString title = TRVLocalizedString("姓名") + QLatin1Char(':') + m_userName;
    m_nameButton->setFont(ui::Font::systemFitting(17, title, m_nameButton->width(), true));
    m_nameButton->setTitle(title);
}

QWidget* TRVAccountScreenViewController::tableFooterView()
{
    auto* footer = new ui::View;
    footer->setGeometry(-1, 0, m_tableview->width() + 1, 50);
    footer->setBorder(0.25, QColor(170, 170, 170));
    m_loginOutButton =
        TRVAccountFormViews::button(footer, QStringLiteral("loginOutButton"), TRVLocalizedString("退出登录"),
                                    TRVAccountFormViews::kSubmitRed, QRect(60, 15, 200, 35));
    m_loginOutButton->setFont(ui::Font::boldSystem(14));
    m_loginOutButton->setCornerRadius(5);
    connect(m_loginOutButton, &ui::Button::clicked, this, &TRVAccountScreenViewController::logoutButtonTouched);
    return footer;
}

int TRVAccountScreenViewController::numberOfRows(ui::TableView*, int)
{
    return rowCount();
}

ui::TableViewCell* TRVAccountScreenViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVMyAccountBaseCell*>(table->dequeueReusableCell(rowCell().reuseIdentifier));
    const RowKind row = m_cellConfig.value(path.row, RowKind::Password);
    ui::Button* accessory = nullptr;
    if (row == RowKind::Phone) {
        accessory = new ui::Button(ui::Button::Type::Custom);
        accessory->setObjectName(QStringLiteral("editButton"));
        accessory->resize(50, 35);
        accessory->setFont(ui::Font::system(15));
        accessory->setTitleColor(QColor::fromRgbF(0.298f, 0.578f, 0.778f));
        accessory->setContentAlignment(ui::Button::Alignment::Right);
        accessory->setTitle(TRVLocalizedString("修改"));
        connect(accessory, &ui::Button::clicked, this, &TRVAccountScreenViewController::editPhone);
    }
    // A reused row must not keep the button of the row it showed before.
    cell->setAccessoryView(nullptr);
    cell->setIcon(row == RowKind::Phone ? QStringLiteral("account_phone_normal")
                                        : QStringLiteral("account_password_normal"),
                  rowTitle(path.row), accessory);
    return cell;
}

int TRVAccountScreenViewController::heightForRow(ui::TableView*, const ui::IndexPath&)
{
    return RowHeight;
}

int TRVAccountScreenViewController::heightForHeader(ui::TableView*, int)
{
    return 10;
}

int TRVAccountScreenViewController::heightForFooter(ui::TableView*, int)
{
    return 0;
}

QWidget* TRVAccountScreenViewController::viewForHeader(ui::TableView* table, int)
{
    auto* header = new QWidget;
    header->resize(table->width(), 10);
    TRVAccountFormViews::separator(header, QRect(0, 9, table->width(), 1));
    return header;
}

// The phone row acts through its button only. A password row that follows
// the member's password asks at the touch, not when the rows were drawn: the
// login may have expired under the open screen (then nothing opens), or a
// password been set since.
void TRVAccountScreenViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (path.row < 0 || path.row >= m_cellConfig.size() || m_cellConfig[path.row] == RowKind::Phone)
        return;
    if (!m_policy.passwordFollowsHasPwd) {
        editPassword();
        return;
    }
    if (!DCManager().isLogin())
        return;
    if (DCManager().hasPwd())
        editPassword();
    else
        setPasswordByCapture();
}

void TRVAccountScreenViewController::push(TRVBaseViewController* form)
{
    if (form)
        TRVPageUtility::pushViewController(form, this, true);
}

void TRVAccountScreenViewController::editPhone()
{
    if (m_policy.phoneNeedsName && m_userName.isEmpty())
        return;
    push(m_isMobileIsValidation && !m_userPhone.isEmpty() ? newChangePhone(m_userPhone, this) : newBindPhone(this));
}

void TRVAccountScreenViewController::editPassword()
{
    push(newChangePassword());
}

void TRVAccountScreenViewController::setPasswordByCapture()
{
    push(newSetPassword());
}

void TRVAccountScreenViewController::editUsername()
{
    if (!m_userName.isEmpty())
        push(newChangeName(m_userName, this));
}

// With no member stored there is nothing to log out: no request, no loading view.
void TRVAccountScreenViewController::logoutButtonTouched()
{
    if (!DCManager().isLogin()) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    showLoadingView(true);
    answerTickets().hold(DCManager().logout());
}

// Only the logout asked here leaves the screen; other screens hear every
// logout as a change of member. A login that expired meanwhile has logged the
// member out as well as a successful logout would.
void TRVAccountScreenViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (TRVAccountFormViews::succeeded(data) || !DCManager().isLogin()) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    TRVMessageAlert::showMessageOf(this, *data, this);
}

void TRVAccountScreenViewController::TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data)
{
    if (!m_summaryTickets.take(data))
        return;
    const auto* info = recordAs<TRVUserInfoOutputUIData>(data);
    if (info && info->isSuccess()) {
        m_isMobileIsValidation = info->mobileIsValidation() == QLatin1String("Y");
        m_userPhone = info->mobile().value_or(QString());
        m_userName = info->nickName().value_or(QString());
        updateNameButton();
    }
    reload();
}

// The member is gone here as on the member tab. What this screen waits for
// (its logout above all) is still answered and still taken.
void TRVAccountScreenViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    TRVPersistentManager::getInstance().logout();
    reload();
}

// A change the member just made is newer than any summary still out.
void TRVAccountScreenViewController::userChangeNameSuccess(const QString& name)
{
    m_summaryTickets.clear();
    m_userName = name;
    updateNameButton();
    changeAccount();
    reload();
}

void TRVAccountScreenViewController::userCreatePhoneDidSuccess(const QString& phone)
{
    m_summaryTickets.clear();
    m_userPhone = phone;
    m_isMobileIsValidation = true;
    changeAccount();
    reload();
}

void TRVAccountScreenViewController::userChangePhoneDidSuccess(const QString& phone)
{
    m_summaryTickets.clear();
    m_userPhone = phone;
    changeAccount();
    reload();
}

void TRVAccountScreenViewController::changeAccount()
{
    if (m_delegate)
        m_delegate->myAccountDidChange(this);
}
