/*
 * Shows the member, the points and the menu as one table and opens the screen behind each row.
 * Section 0 is the member, and the sections after it are the groups of `m_cellConfig`. Answers
 * from the data controller change the stored member, the bound flag or the menu and then reload
 * the table, which reads them afresh. Summary and coupon answers count only when this tab holds
 * their ticket, while a login or logout counts whichever screen asked for it. Touches that need a
 * member lead to the login instead when nobody is logged in.
 */
#include "UI/Common/MyLanx/TRVMemberTabViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/MyLanx/TRVLoginPrompts.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controllers/TabBarController.h"
#include "controls/Label.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"
#include "web/UrlOpener.h"

#include <QPointer>

TRVMemberTabViewController::TRVMemberTabViewController(TRVMemberTabPolicy policy, QObject* parent)
    : TRVBaseViewController(parent), m_policy(policy)
{
}

TRVMemberTabViewController::~TRVMemberTabViewController()
{
    // Undoes the two registrations of viewDidLoad(). The observer's block holds a bare `this`, so
    // it must be gone before the tab is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    resignDataControllerListener();
}

bool TRVMemberTabViewController::isLogin()
{
    return DCManager().isLogin();
}

QString TRVMemberTabViewController::hotline()
{
    return TRVQueryToolRules::hotlineNumber(DCManager().hotline());
}

// cellForRow() casts the user info and menu cells to the types named here, so a class given in
// their place must derive from them.
TRVMemberTabViewController::CellClasses TRVMemberTabViewController::cellClasses() const
{
    return {TRVCellClass::of<TRVMyLanxLoginCell>(), TRVCellClass::of<TRVMyLanxUserInfoCell>(),
            TRVCellClass::of<TRVMyLanxBaseCell>()};
}

void TRVMemberTabViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的澜迅"));
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableview->setSeparatorColor(QColor(190, 190, 190));
    const CellClasses cells = cellClasses();
    // These identifiers are the ones cellForRow() asks for, so both take them from cellClasses().
    for (const TRVCellClass& cell : {cells.login, cells.userInfo, cells.menu})
        m_tableview->registerCell(cell.reuseIdentifier, cell.make);
    // Registered under the same condition that gives section 0 its second row in numberOfRows(),
    // the only row that asks for this cell.
    if (m_policy.pointsRow)
        m_tableview->registerCell(TRVMyLanxScoreCell::reuseIdentifier(), [] { return new TRVMyLanxScoreCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    m_tableview->setGeometry(view()->rect());
    ui::layoutOnResize(view(), [this] { m_tableview->setGeometry(view()->rect()); });
    // The menu starts without monthly cards, until a summary or a login tells that the member has
    // them.
    showMonthFun(false);
    registDataControllerListener();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::AuthorizeFail, [this](const platform::Notification&) { reload(); });
}

// Reloads even after getUserInfo(), which returns without redrawing when nobody is logged in; a
// login lost while the tab was hidden shows this way.
void TRVMemberTabViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    getUserInfo();
    reload();
}

void TRVMemberTabViewController::reload()
{
    // The table exists only once viewDidLoad() has run; before that there is nothing to redraw.
    if (m_tableview)
        m_tableview->reloadData();
}

// Only region type 0 heeds `monthlyCards`; the other regions get a menu by their type. This
// changes the number of sections and rows but does not redraw, so a table already on show needs a
// reload() afterwards.
void TRVMemberTabViewController::showMonthFun(bool monthlyCards)
{
    m_cellConfig = m_policy.regionType == 0 ? TRVMyLanxRules::menu(monthlyCards, hotline())
                                            : TRVMyLanxRules::regionalMenu(m_policy.regionType, hotline());
}

void TRVMemberTabViewController::getUserInfo()
{
    if (!isLogin())
        return;
    // The placeholder is for a member whose grade is not known yet. On later appearances the known
    // grade stays on show while the new summary is on its way.
    if (m_userInfomation.gradeCode.isEmpty()) {
        m_loadingSummary = true;
        reload();
    }
    // A summary asked for again replaces the one still out, which may tell
    // what the member has changed since.
    answerTickets().forget(m_summaryTicket);
    // This ticket is kept apart so that the next call can withdraw this one request and leave the
    // coupon request alone.
    m_summaryTicket = answerTickets().hold(DCManager().getUserInfo());
    if (m_policy.pointsRow)
        answerTickets().hold(DCManager().getUsageOfCoupon());
}

// Section 0 comes on top of the menu, so a menu of three groups gives four sections, and section 3
// shows group 2.
int TRVMemberTabViewController::numberOfSections(ui::TableView*)
{
    return int(m_cellConfig.size()) + 1;
}

int TRVMemberTabViewController::numberOfRows(ui::TableView*, int section)
{
    if (section == 0)
        return m_policy.pointsRow ? 2 : 1;
    // value() gives an empty group for an index outside the menu, so such a section has no rows.
    return int(m_cellConfig.value(section - 1).size());
}

int TRVMemberTabViewController::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    // The member row is 70 high, the points row 50 and a menu row 44.
    if (path.section == 0)
        return path.row == 0 ? 70 : 50;
    return 44;
}

int TRVMemberTabViewController::heightForHeader(ui::TableView*, int section)
{
    // The header of a menu section is the one pixel line made by viewForHeader(); section 0 has
    // none.
    return section == 0 ? 0 : 1;
}

int TRVMemberTabViewController::heightForFooter(ui::TableView*, int)
{
    return 20;
}

QWidget* TRVMemberTabViewController::viewForHeader(ui::TableView* table, int section)
{
    if (section == 0)
        return nullptr;
    auto* line = new QWidget;
    line->resize(table->width(), 1);
    // A plain child widget does not paint its window colour by itself; without this the line would
    // not be seen.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    line->setPalette(palette);
    return line;
}

ui::TableViewCell* TRVMemberTabViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const bool loggedIn = isLogin();
    if (path.section == 0 && path.row == 0) {
        if (!loggedIn)
            return table->dequeueReusableCell(cellClasses().login.reuseIdentifier);
        auto* cell =
            static_cast<TRVMyLanxUserInfoCell*>(table->dequeueReusableCell(cellClasses().userInfo.reuseIdentifier));
        // The cell shows the grade; the name row follows the region's rule.
        TRVMyLanxRules::Member shown = m_userInfomation;
        // Cleared in the copy only, so that the cell gets no name or phone to show by its own
        // rule; the name is set below.
        shown.username.clear();
        shown.phone.clear();
        // The placeholder too goes into the copy. In `m_userInfomation` it would pass for a known
        // grade, and getUserInfo() would no longer see the grade as empty.
        if (m_loadingSummary && shown.gradeCode.isEmpty())
            shown.gradeCode = TRVLocalizedString("加载中...");
        cell->updateWithDictionary(shown);
        // Written after the update, so that the region's name is the last text the label gets.
        cell->usernameLabel()->setText(
            TRVMyLanxRules::regionalDisplayName(m_userInfomation, m_policy.regionType == 1));
        return cell;
    }
    if (path.section == 0) {
        auto* cell =
            static_cast<TRVMyLanxScoreCell*>(table->dequeueReusableCell(TRVMyLanxScoreCell::reuseIdentifier()));
        // The cell keeps the blocks, and it may outlive the tab. The guarded pointer turns null
        // with the tab, and a late touch then does nothing.
        QPointer<TRVMemberTabViewController> tab(this);
        cell->setShowMyScoreBlock([tab] {
            if (tab)
                tab->showMyScore();
        });
        cell->setShowMyDiscountBlock([tab] {
            if (tab)
                tab->showMyDiscount();
        });
        // Logged out, the row only looks disabled: a touch still leads to the login, through
        // showMyScore() or showMyDiscount().
        cell->setEnabledLook(loggedIn);
        cell->updateWithDictionary(m_userInfomation);
        return cell;
    }
    auto* cell = static_cast<TRVMyLanxBaseCell*>(table->dequeueReusableCell(cellClasses().menu.reuseIdentifier));
    // Not checked against the menu's size: the table asks for the rows it last counted, which is
    // why a change of `m_cellConfig` has to be followed by a reload.
    const QList<TRVMyLanxRules::Row>& group = m_cellConfig[path.section - 1];
    const bool hotlineRow = path.section == hotlineSection();
    // The hotline can be called without a login, so its row looks enabled for everybody.
    cell->setEnabledLook(hotlineRow || loggedIn);
    cell->updateWithDictionary(group[path.row]);
    // Replaces the title the update has just set with the number itself.
    if (hotlineRow)
        cell->cellTitle()->setText(hotline());
    // Only the last row of a group gets the bottom line: in a group of three, row 2.
    cell->setBottomLine(path.row == group.size() - 1);
    return cell;
}

void TRVMemberTabViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    // The hotline section is the one that works without a member; a touch anywhere else asks for
    // the login first.
    if (!isLogin() && path.section != hotlineSection()) {
        showLogin();
        return;
    }
    if (path.section == 0) {
        if (path.row == 0)
            showMyAccount();
        else
            showMyScore();
        return;
    }
    // Checked before indexing. With three groups, sections 1 to 3 pass and become groups 0 to 2.
    if (path.section - 1 < m_cellConfig.size() && path.row < m_cellConfig[path.section - 1].size())
        perform(m_cellConfig[path.section - 1][path.row].selector);
}

// The menu names its action as text, and this is where the text becomes a screen. A selector
// without a branch here does nothing, so a new menu action needs one.
void TRVMemberTabViewController::perform(const QString& selector)
{
    if (selector == QLatin1String("showMySend"))
        push(newMySend());
    else if (selector == QLatin1String("showAddressBook"))
        push(newAddressBook());
    else if (selector == QLatin1String("showMyServicePoint"))
        push(newMyServicePoint());
    else if (selector == QLatin1String("showCards"))
        push(newCards());
    else if (selector == QLatin1String("showTelephone"))
        showTelephone();
}

void TRVMemberTabViewController::push(TRVBaseViewController* screen)
{
    // A null screen is passed over, so a region may give none for an entry it does not have.
    if (screen)
        TRVPageUtility::pushViewController(screen, this, true);
}

void TRVMemberTabViewController::showLogin()
{
    // The tab only asks for the login by notification; it learns the outcome from the login
    // answers handled below.
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
}

// The account screen gets the member as known: never the "加载中..." of the display.
void TRVMemberTabViewController::showMyAccount()
{
    if (!isLogin()) {
        showLogin();
        return;
    }
    // This one must not be null: it is filled in before push() gets to test it. As its delegate,
    // the tab hears of changes through myAccountDidChange().
    TRVAccountScreenViewController* account = newMyAccount();
    account->setUserName(m_userInfomation.username);
    account->setUserPhone(m_userInfomation.phone);
    account->setIsMobileIsValidation(m_isMobileIsValidation);
    account->setDelegate(this);
    push(account);
}

void TRVMemberTabViewController::showMyScore()
{
    // Tested here as well as in didSelectRow(), because the blocks of the points cell call this
    // method directly.
    if (!isLogin()) {
        showLogin();
        return;
    }
    push(newMyScore());
}

void TRVMemberTabViewController::showMyDiscount()
{
    if (!isLogin()) {
        showLogin();
        return;
    }
    push(newMyDiscount());
}

void TRVMemberTabViewController::showTelephone()
{
    // The text marks the place of the number with "%@", which QString::arg() does not fill in,
    // hence the replace().
    auto* sheet = new ui::ActionSheet(TRVLocalizedString("澜迅客服竭诚为您服务"), this, TRVLocalizedString("取消"),
                                      TRVLocalizedString("拨打电话%@").replace(QStringLiteral("%@"), hotline()));
    sheet->setTag(m_policy.telephoneSheetTag);
    sheet->showInView(view());
}

void TRVMemberTabViewController::clickedButtonAtIndex(ui::ActionSheet* sheet, int buttonIndex)
{
    // Index 0 is the call button; the tag keeps the answer of another sheet from dialling.
    if (sheet->tag() == m_policy.telephoneSheetTag && buttonIndex == 0)
        ui::UrlOpener::shared().open(QStringLiteral("tel://%1").arg(hotline()));
}

void TRVMemberTabViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Index 1 is "确定" in both login prompts; any other button leaves the tab as it is.
    if (buttonIndex != 1)
        return;
    const bool bindPhone = alert->tag() == m_policy.bindPhoneAlertTag;
    if (!bindPhone && alert->tag() != m_policy.weakPasswordAlertTag)
        return;
    // The login that raised the prompt may have come from another tab: the
    // screen the member asked for opens on this tab, which comes into sight.
    if (ui::TabBarController* tabs = tabBarController()) {
        // The tab bar holds the navigation controller, not this screen, so that is what is looked
        // up. When it is not among the tabs the index is -1, no tab is selected, and the form is
        // still pushed.
        const int own = int(tabs->viewControllers().indexOf(static_cast<ui::ViewController*>(navigationController())));
        if (own >= 0 && tabs->selectedIndex() != own)
            tabs->setSelectedIndex(own);
    }
    push(bindPhone ? newBindPhone() : newChangePassword());
}

// A phone bound on the account screen is bound here too: the next account
// screen opens with the change form, not the bind form.
void TRVMemberTabViewController::myAccountDidChange(TRVAccountScreenViewController* account)
{
    // All three are copied whichever of them changed; the grade and the points keep their values.
    m_userInfomation.username = account->userName();
    m_userInfomation.phone = account->userPhone();
    m_isMobileIsValidation = account->isMobileIsValidation();
    reload();
}

// Other screens ask for the member summary too: only the one asked for here is
// applied. The placeholder ends with it, answered or failed.
void TRVMemberTabViewController::TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    m_loadingSummary = false;
    // An answer without a summary record leaves the member as last known; only the placeholder
    // goes.
    if (const auto* info = recordAs<TRVUserInfoOutputUIData>(data)) {
        TRVMyLanxRules::applyUserInfo(m_userInfomation, *info, m_isMobileIsValidation);
        // Monthly cards need both a success and the exact text "1"; any other record brings back
        // the menu without them.
        showMonthFun(info->isSuccess() && info->isMonthlyCard() == QStringLiteral("1"));
    }
    reload();
}

void TRVMemberTabViewController::TRVDataController_GetUsageOfCouponDidFinished(const TRVOutputUIData* data)
{
    // Has the same ticket rule as the summary. The two answers may come in either order, since
    // each is applied to the member by its own rule.
    if (!answerTickets().take(data))
        return;
    if (const auto* usage = recordAs<TRVPrivilegeUsageOfCouponOutputUIData>(data))
        TRVMyLanxRules::applyCouponUsage(m_userInfomation, *usage);
    reload();
}

// Any login switches the tab to the member: the login screen is the shell's.
void TRVMemberTabViewController::TRVDataController_LoginDidFinished(const TRVOutputUIData* data)
{
    const auto* login = recordAs<TRVLoginOutputUIData>(data);
    // A failed login changes nothing here. No ticket is asked for, since the request was another
    // screen's.
    if (!login || !login->isSuccess())
        return;
    // The member is in place before the prompts go up, so a form opened from them finds the tab
    // already up to date.
    showLoggedIn(*login);
    if (m_policy.promptsAfterLogin)
        TRVShowLoginPrompts(*login, this, m_policy.bindPhoneAlertTag, m_policy.weakPasswordAlertTag);
}

// A login by SMS code switches the tab as well; the prompts are the password login's.
void TRVMemberTabViewController::TRVDataController_LoginByCaptchaDidFinished(const TRVOutputUIData* data)
{
    const auto* login = recordAs<TRVLoginByCaptchaOutputUIData>(data);
    if (!login || !login->isSuccess())
        return;
    showLoggedIn(*login);
}

void TRVMemberTabViewController::showLoggedIn(const TRVLoginOutputUIData& login)
{
    // The member is replaced as a whole, not merged, so that nothing of an earlier member stays on
    // show.
    m_userInfomation = TRVMyLanxRules::memberAfterLogin(login);
    // Only "1" counts as bound. A missing or different value leaves the phone unbound, and the
    // account screen is opened with that.
    m_isMobileIsValidation = login.mobileIsValidation() == QStringLiteral("1");
    showMonthFun(login.isMonthlyCard() == QStringLiteral("1"));
    reload();
}

// Empties all that the tab keeps about a member. With the grade empty again, the next
// getUserInfo() shows the placeholder for the new member.
void TRVMemberTabViewController::memberDidChange()
{
    m_summaryTicket = {};
    m_loadingSummary = false;
    m_userInfomation = {};
    m_isMobileIsValidation = false;
    showMonthFun(false);
    reload();
}

// What was asked for the member who left is no longer this tab's to show.
void TRVMemberTabViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    // A logout that failed or brought no data leaves the member and the requests still out as they
    // were.
    if (!data || !data->isSuccess())
        return;
    TRVPersistentManager::getInstance().logout();
    // With the tickets gone, late summary and coupon answers fail take() in their handlers and are
    // dropped.
    answerTickets().clear();
    // Has to be ended here: the answer that would have ended the placeholder is no longer
    // accepted.
    m_loadingSummary = false;
    showMonthFun(false);
    reload();
}

void TRVMemberTabViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    // The call itself tells that the login has expired, so the data is not looked at and there is
    // no test for success as there is in the logout.
    Q_UNUSED(data);
    TRVPersistentManager::getInstance().logout();
    answerTickets().clear();
    m_loadingSummary = false;
    reload();
}
