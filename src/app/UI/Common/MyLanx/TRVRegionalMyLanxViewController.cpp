/*
 * Drives the member tab as one table: section 0 shows the login invitation or the member, and the
 * sections after it show the groups of the region's menu, the last of which is treated as the
 * hotline. Requests leave through the data controller, and their answers come back to the
 * DidFinished handlers, which change the stored member and then redraw. Login state is not kept
 * here but read anew from the data controller for each cell and tap, so a reload is enough to
 * switch the display.
 */
#include "UI/Common/MyLanx/TRVRegionalMyLanxViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/MyLanx/TRVLoginPrompts.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/MyLanx/TRVMyLanxCells.h"

#include "NotificationCenter.h"
#include "controls/Label.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"
#include "web/UrlOpener.h"

TRVRegionalMyLanxViewController::TRVRegionalMyLanxViewController(TRVRegionalMemberPolicy policy,
                                                                 QObject* parent)
    : TRVBaseViewController(parent), m_policy(policy)
{
}

TRVRegionalMyLanxViewController::~TRVRegionalMyLanxViewController()
{
    // The observer closure made in viewDidLoad holds a bare this, so the registration must end
    // before the screen does; the listener registration is undone for the same reason.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    resignDataControllerListener();
}

bool TRVRegionalMyLanxViewController::isLogin()
{
    return DCManager().isLogin();
}

QString TRVRegionalMyLanxViewController::hotline()
{
    // The last number of the list is the one shown and dialled. The check for an empty list
    // matters because last() must not be called on one.
    const QStringList numbers = DCManager().hotline();
    return numbers.isEmpty() ? QString() : numbers.last();
}

TRVRegionalMyLanxViewController::CellClasses TRVRegionalMyLanxViewController::cellClasses() const
{
    // The order follows the fields of CellClasses: login, userInfo, menu. An override has to give
    // the same identifiers on every call, since viewDidLoad registers them and cellForRow asks
    // again.
    return {TRVCellClass::of<TRVMyLanxLoginCell>(), TRVCellClass::of<TRVMyLanxUserInfoCell>(),
            TRVCellClass::of<TRVMyLanxBaseCell>()};
}

void TRVRegionalMyLanxViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的澜迅"));
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableview->setSeparatorColor(QColor(190, 190, 190));
    const CellClasses cells = cellClasses();
    for (const TRVCellClass& cell : {cells.login, cells.userInfo, cells.menu})
        m_tableview->registerCell(cell.reuseIdentifier, cell.make);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    m_tableview->setGeometry(view()->rect());
    ui::layoutOnResize(view(), [this] { m_tableview->setGeometry(view()->rect()); });
    // The menu is built once, here, while the title of the hotline row is read again whenever its
    // cell is made.
    m_cellConfig = TRVMyLanxRules::regionalMenu(m_policy.regionType, hotline());
    registDataControllerListener();
    // This notification only redraws; ending the session and dropping the tickets is left to the
    // AuthorizeFaild handler below.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::AuthorizeFail, [this](const platform::Notification&) { reload(); });
}

void TRVRegionalMyLanxViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Asked for before the redraw, so that the loading flag is already set when the cells are
    // built. The reload after it also serves the cases where getUserInfo returns early or keeps a
    // known grade.
    getUserInfo();
    reload();
}

void TRVRegionalMyLanxViewController::reload()
{
    if (m_tableview)
        m_tableview->reloadData();
}

void TRVRegionalMyLanxViewController::getUserInfo()
{
    if (!isLogin())
        return;
    // An empty grade code means there is no grade to show yet. A known one stays on display while
    // a newer summary is fetched.
    if (m_userInfomation.gradeCode.isEmpty()) {
        m_loadingSummary = true;
        reload();
    }
    // The held ticket lets the answer handler tell this request's answer from others.
    answerTickets().hold(DCManager().getUserInfo());
}

int TRVRegionalMyLanxViewController::numberOfSections(ui::TableView*)
{
    // Menu group i sits in section i + 1. With three groups there are four sections, and section
    // 3, equal to the size of the menu, is the hotline.
    return int(m_cellConfig.size()) + 1;
}

int TRVRegionalMyLanxViewController::numberOfRows(ui::TableView*, int section)
{
    if (section == 0)
        return 1;
    // value() yields an empty group for an index outside the menu, hence no rows.
    return int(m_cellConfig.value(section - 1).size());
}

int TRVRegionalMyLanxViewController::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    return path.section == 0 ? 70 : 44;
}

int TRVRegionalMyLanxViewController::heightForHeader(ui::TableView*, int section)
{
    return section == 0 ? 0 : 1;
}
int TRVRegionalMyLanxViewController::heightForFooter(ui::TableView*, int)
{
    return 20;
}

QWidget* TRVRegionalMyLanxViewController::viewForHeader(ui::TableView* table, int section)
{
    if (section == 0)
        return nullptr;
    auto* line = new QWidget;
    line->resize(table->width(), 1);
    // A plain child widget does not paint its palette's Window colour unless this is set; without
    // it the line would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    line->setPalette(palette);
    return line;
}

ui::TableViewCell* TRVRegionalMyLanxViewController::cellForRow(ui::TableView* table,
                                                               const ui::IndexPath& path)
{
    const bool loggedIn = isLogin();
    if (path.section == 0) {
        if (!loggedIn)
            return table->dequeueReusableCell(cellClasses().login.reuseIdentifier);
        // The cast is unchecked: a region's own class for this row must derive from
        // TRVMyLanxUserInfoCell, and the menu row's from TRVMyLanxBaseCell.
        auto* cell = static_cast<TRVMyLanxUserInfoCell*>(
            table->dequeueReusableCell(cellClasses().userInfo.reuseIdentifier));
        // Works on a copy, so the placeholder grade never reaches the stored member. Name and
        // phone are blanked in it because the name label is filled separately below, and only if
        // the display rule yields a name.
        TRVMyLanxRules::Member shown = m_userInfomation;
        shown.username.clear();
        shown.phone.clear();
        if (m_loadingSummary && shown.gradeCode.isEmpty())
            shown.gradeCode = TRVLocalizedString("加载中...");
        cell->updateWithDictionary(shown);
        if (const auto name = TRVMyLanxRules::regionalDisplayName(m_userInfomation, m_policy.regionType == 1))
            cell->usernameLabel()->setText(*name);
        return cell;
    }
    auto* cell =
        static_cast<TRVMyLanxBaseCell*>(table->dequeueReusableCell(cellClasses().menu.reuseIdentifier));
    const QList<TRVMyLanxRules::Row>& group = m_cellConfig[path.section - 1];
    const bool hotlineSection = path.section == int(m_cellConfig.size());
    cell->setEnabledLook(hotlineSection || loggedIn);
    cell->updateWithDictionary(group[path.row]);
    // Has to follow updateWithDictionary, which fills the row from the menu entry; the current
    // number then replaces the title.
    if (hotlineSection)
        cell->cellTitle()->setText(hotline());
    cell->setBottomLine(path.row == group.size() - 1);
    return cell;
}

void TRVRegionalMyLanxViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    const bool hotlineSection = path.section == int(m_cellConfig.size());
    // The login check comes first, so for a logged-out user a tap on section 0 leads to the login
    // as well.
    if (!isLogin() && !hotlineSection) {
        showLogin();
        return;
    }
    if (path.section == 0) {
        showMyAccount();
        return;
    }
    if (path.section - 1 < m_cellConfig.size() && path.row < m_cellConfig[path.section - 1].size())
        perform(m_cellConfig[path.section - 1][path.row].selector);
}

void TRVRegionalMyLanxViewController::perform(const QString& selector)
{
    // The menu names its action by string; a selector not listed here does nothing.
    if (selector == QLatin1String("showMySend"))
        push(newMySend());
    else if (selector == QLatin1String("showAddressBook"))
        push(newAddressBook());
    else if (selector == QLatin1String("showMyServicePoint"))
        push(newMyServicePoint());
    else if (selector == QLatin1String("showTelephone"))
        showTelephone();
}

void TRVRegionalMyLanxViewController::push(TRVBaseViewController* screen)
{
    // A region without a given screen returns null from its factory, and the tap then has no
    // effect.
    if (screen)
        TRVPageUtility::pushViewController(screen, this, true);
}

void TRVRegionalMyLanxViewController::showLogin()
{
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
}

// The account screen gets the member as known: never the "加载中..." of the display.
void TRVRegionalMyLanxViewController::showMyAccount()
{
    // Needed even after the check in didSelectRow: with an empty menu, section 0 equals the menu's
    // size, counts as the hotline section and gets past that check.
    if (!isLogin()) {
        showLogin();
        return;
    }
    TRVRegionalMyAccountViewController* account = newMyAccount();
    account->setUserName(m_userInfomation.username);
    account->setUserPhone(m_userInfomation.phone);
    account->setIsMobileIsValidation(m_isMobileIsValidation);
    account->setDelegate(this);
    push(account);
}

void TRVRegionalMyLanxViewController::showTelephone()
{
    auto* sheet =
        new ui::ActionSheet(TRVLocalizedString("澜迅客服竭诚为您服务"), this, TRVLocalizedString("取消"),
                            TRVLocalizedString("拨打电话%@").replace(QStringLiteral("%@"), hotline()));
    // The tag is how clickedButtonAtIndex recognises this sheet; button 0 then dials.
    sheet->setTag(m_policy.telephoneSheetTag);
    sheet->show();
}

void TRVRegionalMyLanxViewController::clickedButtonAtIndex(ui::ActionSheet* sheet, int buttonIndex)
{
    if (sheet->tag() == m_policy.telephoneSheetTag && buttonIndex == 0)
        ui::UrlOpener::shared().open(QStringLiteral("tel://%1").arg(hotline()));
}

void TRVRegionalMyLanxViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Button 1 is the one that goes on to a form; the tags are those handed to TRVShowLoginPrompts
    // after a login.
    if (buttonIndex != 1)
        return;
    if (alert->tag() == BindPhoneAlertTag)
        push(newBindPhone());
    else if (alert->tag() == WeakPasswordAlertTag)
        push(newChangePassword());
}

void TRVRegionalMyLanxViewController::myAccountDidChange(TRVRegionalMyAccountViewController* account)
{
    m_userInfomation.username = account->userName();
    m_userInfomation.phone = account->userPhone();
    m_isMobileIsValidation = account->isMobileIsValidation();
    reload();
}

void TRVRegionalMyLanxViewController::TRVDataController_GetUserInfoDataDidFinished(
    const TRVOutputUIData* data)
{
    // An answer whose ticket is not held is ignored, for instance one that arrives after a logout
    // cleared the tickets.
    if (!answerTickets().take(data))
        return;
    const auto* info = recordAs<TRVUserInfoOutputUIData>(data);
    // A failed answer leaves the member and the loading flag as they were; the next appearance
    // asks again.
    if (info && info->isSuccess()) {
        TRVMyLanxRules::applyRegionalUserInfo(m_userInfomation, *info, m_isMobileIsValidation);
        m_loadingSummary = false;
    }
    reload();
}

// Any login switches the tab to the member: the login screen is the shell's.
void TRVRegionalMyLanxViewController::TRVDataController_LoginDidFinished(const TRVOutputUIData* data)
{
    const auto* login = recordAs<TRVLoginOutputUIData>(data);
    if (!login || !login->isSuccess())
        return;
    // The member is replaced as a whole, not merged, so no field of the previous one stays behind.
    m_userInfomation = TRVMyLanxRules::memberAfterLogin(*login);
    // Only the exact text "1" counts as a bound phone; "0" or an empty value gives false.
    m_isMobileIsValidation = login->mobileIsValidation() == QStringLiteral("1");
    reload();
    if (m_policy.promptsAfterLogin)
        TRVShowLoginPrompts(*login, this, BindPhoneAlertTag, WeakPasswordAlertTag);
}

void TRVRegionalMyLanxViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    // A failed logout changes nothing, and the member stays logged in on screen.
    if (!data || !data->isSuccess())
        return;
    TRVPersistentManager::getInstance().logout();
    // Drops the summary requests still under way, so a late answer cannot write into the member
    // after the logout.
    answerTickets().clear();
    reload();
}

void TRVRegionalMyLanxViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    // Unlike the logout answer, the record is not examined: the call itself is enough to end the
    // local session.
    Q_UNUSED(data);
    TRVPersistentManager::getInstance().logout();
    answerTickets().clear();
    reload();
}
