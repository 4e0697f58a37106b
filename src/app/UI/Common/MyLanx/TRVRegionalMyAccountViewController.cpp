/*
 * Runs the account screen: an optional phone row, a password row and a logout button in the
 * table's footer. Each appearance while logged in asks for the member summary, whose answer fills
 * the phone fields that the row's text and the choice between binding and changing both depend on.
 * Summary and logout answers are claimed through two separate sets of tickets, so one cannot be
 * taken for the other. When a phone form succeeds, the screen updates its own fields, tells its
 * delegate and then redraws.
 */
#include "UI/Common/MyLanx/TRVRegionalMyAccountViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountBaseCell.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"

using namespace TRVAccountFormViews;

TRVRegionalMyAccountViewController::TRVRegionalMyAccountViewController(bool phoneRow, QObject* parent)
    : TRVBaseViewController(parent), m_phoneRow(phoneRow)
{
}

TRVRegionalMyAccountViewController::~TRVRegionalMyAccountViewController()
{
    // Ends the registration made in viewDidLoad, so that no answer is delivered to a destroyed
    // screen.
    resignDataControllerListener();
}

TRVCellClass TRVRegionalMyAccountViewController::rowCell() const
{
    // cellForRow casts the dequeued row to this class unchecked, so a different row class has to
    // derive from it.
    return TRVCellClass::of<TRVMyAccountBaseCell>();
}

void TRVRegionalMyAccountViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的账户"));
    QWidget* root = view();
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(root->rect());
    const TRVCellClass row = rowCell();
    // cellForRow dequeues by this same identifier, so the registration comes before the table gets
    // its data source.
    m_tableview->registerCell(row.reuseIdentifier, row.make);
    // The footer takes its width from the table, so the table needs its geometry first.
    m_tableview->setTableFooterView(tableFooterView());
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    registDataControllerListener();
}

void TRVRegionalMyAccountViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Logged out, nothing is asked for, but the rows are still redrawn from the last known values.
    if (DCManager().isLogin())
        m_summaryTickets.hold(DCManager().getUserInfo());
    reload();
}

void TRVRegionalMyAccountViewController::reload()
{
    // The phone forms' results and the answers end here too; before the view is loaded there is no
    // table to redraw.
    if (m_tableview)
        m_tableview->reloadData();
}

// Without a known number the row says it is not bound.
QString TRVRegionalMyAccountViewController::phoneText() const
{
    // editPhone tests the same two conditions, so the text and the form it opens agree. A
    // validated flag with an empty number counts as not bound.
    return TRVAccountFormRules::phoneRowText(m_isMobileIsValidation && !m_userPhone.isEmpty(), m_userPhone);
}

QString TRVRegionalMyAccountViewController::rowTitle(int row) const
{
    // With the phone row, row 0 is the phone and row 1 the password; without it, row 0 is already
    // the password.
    if (m_phoneRow && row == 0)
        return phoneText();
    return TRVLocalizedString("修改密码");
}

QWidget* TRVRegionalMyAccountViewController::tableFooterView()
{
    auto* footer = new ui::View;
    // One further left and one wider, the footer keeps its right edge on the table's (-1 + 321 =
    // 320) while its left border falls outside.
    footer->setGeometry(-1, 0, m_tableview->width() + 1, 50);
    footer->setBorder(0.25, QColor(170, 170, 170));
    // The button's place is fixed: 60 + 200 + 60 centres it on a width of 320.
    m_loginOutButton = button(footer, QStringLiteral("loginOutButton"), TRVLocalizedString("退出登录"),
                              kSubmitRed, QRect(60, 15, 200, 35));
    m_loginOutButton->setFont(ui::Font::boldSystem(14));
    m_loginOutButton->setCornerRadius(5);
    connect(m_loginOutButton, &ui::Button::clicked, this,
            &TRVRegionalMyAccountViewController::logoutButtonTouched);
    return footer;
}

int TRVRegionalMyAccountViewController::numberOfRows(ui::TableView*, int)
{
    return rowCount();
}

ui::TableViewCell* TRVRegionalMyAccountViewController::cellForRow(ui::TableView* table,
                                                                  const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVMyAccountBaseCell*>(
        table->dequeueReusableCell(rowCell().reuseIdentifier));
    const bool phone = m_phoneRow && path.row == 0;
    ui::Button* accessory = nullptr;
    if (phone) {
        // A new button is made each time the phone row is drawn; it has no parent until setIcon
        // hands it to the row.
        accessory = new ui::Button(ui::Button::Type::Custom);
        accessory->setObjectName(QStringLiteral("editButton"));
        accessory->resize(50, 35);
        accessory->setFont(ui::Font::system(15));
        accessory->setTitleColor(QColor::fromRgbF(0.298f, 0.578f, 0.778f));
        accessory->setContentAlignment(ui::Button::Alignment::Right);
        accessory->setTitle(TRVLocalizedString("修改"));
        connect(accessory, &ui::Button::clicked, this, &TRVRegionalMyAccountViewController::editPhone);
    }
    // A reused row must not keep the button of the row it showed before.
    cell->setAccessoryView(nullptr);
    // setIcon ignores a null accessory, so the password row depends on the clearing just before
    // it.
    cell->setIcon(phone ? QStringLiteral("account_phone_normal") : QStringLiteral("account_password_normal"),
                  rowTitle(path.row), accessory);
    return cell;
}

int TRVRegionalMyAccountViewController::heightForRow(ui::TableView*, const ui::IndexPath&)
{
    return RowHeight;
}
int TRVRegionalMyAccountViewController::heightForHeader(ui::TableView*, int)
{
    return 10;
}
int TRVRegionalMyAccountViewController::heightForFooter(ui::TableView*, int)
{
    return 0;
}

QWidget* TRVRegionalMyAccountViewController::viewForHeader(ui::TableView* table, int)
{
    auto* header = new QWidget;
    header->resize(table->width(), 10);
    // The line takes the last of the header's 10 points, right above the first row.
    separator(header, QRect(0, 9, table->width(), 1));
    return header;
}

// The phone row acts through its button only.
void TRVRegionalMyAccountViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (!(m_phoneRow && path.row == 0))
        editPassword();
}

void TRVRegionalMyAccountViewController::editPhone()
{
    // A number that is known and validated is changed; otherwise one is bound. The current number
    // goes to the change form, and this screen goes to both to hear of their success.
    TRVBaseViewController* form = m_isMobileIsValidation && !m_userPhone.isEmpty()
                                      ? newChangePhone(m_userPhone, this)
                                      : newBindPhone(this);
    // A null form means there is no such screen, and the tap then does nothing.
    if (form)
        TRVPageUtility::pushViewController(form, this, true);
}

void TRVRegionalMyAccountViewController::editPassword()
{
    if (TRVBaseViewController* form = newChangePassword())
        TRVPageUtility::pushViewController(form, this, true);
}

// With no member stored there is nothing to log out: no request, no loading view.
void TRVRegionalMyAccountViewController::logoutButtonTouched()
{
    if (!DCManager().isLogin()) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    showLoadingView(true);
    // The loading view stays until the answer to this very request is taken, or until the
    // authorization fails.
    answerTickets().hold(DCManager().logout());
}

void TRVRegionalMyAccountViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    // An answer this screen holds no ticket for is ignored, so it neither hides the loading view
    // nor leaves the screen.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    // Success leaves the screen; a failure shows the server's message and stays, so the member can
    // try again.
    if (succeeded(data)) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    (new ui::AlertView(QString(), messageOf(data), QStringLiteral("确定"), {}, this))->show();
}

void TRVRegionalMyAccountViewController::TRVDataController_GetUserInfoDataDidFinished(
    const TRVOutputUIData* data)
{
    if (!m_summaryTickets.take(data))
        return;
    const auto* info = recordAs<TRVUserInfoOutputUIData>(data);
    // A failed answer keeps the phone, name and validation already known, and the rows are drawn
    // from those.
    if (info && info->isSuccess()) {
        m_isMobileIsValidation = info->mobileIsValidation() == QLatin1String("Y");
        m_userPhone = info->mobile().value_or(QString());
        m_userName = info->nickName().value_or(QString());
    }
    reload();
}

void TRVRegionalMyAccountViewController::TRVDataController_AuthorizeFaildDidFinished(
    const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    showLoadingView(false);
    // With the tickets gone, a late answer to an earlier request is no longer taken. The loading
    // view has to be hidden here for that reason, as the logout answer would not do it any more.
    answerTickets().clear();
    m_summaryTickets.clear();
    reload();
}

void TRVRegionalMyAccountViewController::userCreatePhoneDidSuccess(const QString& phone)
{
    // The fields change before the delegate is told, so a delegate that reads them back from this
    // screen gets the new number.
    m_userPhone = phone;
    m_isMobileIsValidation = true;
    changeAccount();
    reload();
}

void TRVRegionalMyAccountViewController::userChangePhoneDidSuccess(const QString& phone)
{
    // The validation flag needs no change here: editPhone opens the change form only for a number
    // already validated.
    m_userPhone = phone;
    changeAccount();
    reload();
}

void TRVRegionalMyAccountViewController::changeAccount()
{
    // A delegate is optional; without one the change stays within this screen until the next
    // summary.
    if (m_delegate)
        m_delegate->myAccountDidChange(this);
}
