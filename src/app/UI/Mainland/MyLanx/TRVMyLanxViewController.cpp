#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/MyLanx/TRVLoginPrompts.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"

#include "NotificationCenter.h"
#include "web/UrlOpener.h"
#include "controllers/NavigationController.h"
#include "core/LayoutOnResize.h"
#include "controls/Label.h"
#include "table/TableView.h"

#include <QEvent>

TRVMyLanxViewController::TRVMyLanxViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

TRVMyLanxViewController::~TRVMyLanxViewController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    resignDataControllerListener();
}

bool TRVMyLanxViewController::isLogin() { return DCManager().isLogin(); }

QString TRVMyLanxViewController::hotline()
{
    const QStringList numbers = DCManager().hotline();
    return numbers.isEmpty() ? QString() : numbers.last();
}

void TRVMyLanxViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的澜迅"));
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableview->setSeparatorColor(QColor(190, 190, 190));
    m_tableview->registerCell(TRVMyLanxLoginCell::reuseIdentifier(), [] { return new TRVMyLanxLoginCell; });
    m_tableview->registerCell(TRVMyLanxUserInfoCell::reuseIdentifier(), [] { return new TRVMyLanxUserInfoCell; });
    m_tableview->registerCell(TRVMyLanxScoreCell::reuseIdentifier(), [] { return new TRVMyLanxScoreCell; });
    m_tableview->registerCell(TRVMyLanxBaseCell::reuseIdentifier(), [] { return new TRVMyLanxBaseCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    m_tableview->setGeometry(view()->rect());
    ui::layoutOnResize(view(), [this] { m_tableview->setGeometry(view()->rect()); });
    showMonthFun(false);
    registDataControllerListener();
    platform::NotificationCenter::defaultCenter().addObserver(this, TRVNotificationNames::AuthorizeFail,
                                                              [this](const platform::Notification&) { reload(); });
}

void TRVMyLanxViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    getUserInfo();
    reload();
}

void TRVMyLanxViewController::reload()
{
    if (m_tableview)
        m_tableview->reloadData();
}

void TRVMyLanxViewController::showMonthFun(bool monthlyCards)
{
    m_cellConfig = TRVMyLanxRules::menu(monthlyCards, hotline());
}

void TRVMyLanxViewController::getUserInfo()
{
    if (!isLogin())
        return;
    if (m_userInfomation.gradeCode.isEmpty()) {
        m_userInfomation.gradeCode = TRVLocalizedString("加载中...");
        m_userInfomation.phone = TRVLocalizedString("加载中...");
        reload();
    }
    answerTickets().hold(DCManager().getUserInfo());
    answerTickets().hold(DCManager().getUsageOfCoupon());
}

int TRVMyLanxViewController::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    return int(m_cellConfig.size()) + 1;
}

int TRVMyLanxViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    if (section == 0)
        return 2;
    return section - 1 < m_cellConfig.size() ? int(m_cellConfig[section - 1].size()) : 0;
}

int TRVMyLanxViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (path.section == 0)
        return path.row == 0 ? 70 : 50;
    return 44;
}

int TRVMyLanxViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section == 0 ? 0 : 1;
}

int TRVMyLanxViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 20;
}

QWidget* TRVMyLanxViewController::viewForHeader(ui::TableView* table, int section)
{
    if (section == 0)
        return nullptr;
    auto* line = new QWidget;
    line->resize(table->width(), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    line->setPalette(palette);
    return line;
}

ui::TableViewCell* TRVMyLanxViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const bool loggedIn = isLogin();
    if (path.section == 0 && path.row == 0) {
        if (!loggedIn)
            return table->dequeueReusableCell(TRVMyLanxLoginCell::reuseIdentifier());
        auto* cell = static_cast<TRVMyLanxUserInfoCell*>(
            table->dequeueReusableCell(TRVMyLanxUserInfoCell::reuseIdentifier()));
        cell->updateWithDictionary(m_userInfomation);
        return cell;
    }
    if (path.section == 0) {
        auto* cell =
            static_cast<TRVMyLanxScoreCell*>(table->dequeueReusableCell(TRVMyLanxScoreCell::reuseIdentifier()));
        QPointer<TRVMyLanxViewController> tab(this);
        cell->setShowMyScoreBlock([tab] {
            if (tab)
                tab->showMyScore();
        });
        cell->setShowMyDiscountBlock([tab] {
            if (tab)
                tab->showMyDiscount();
        });
        cell->setEnabledLook(loggedIn);
        cell->updateWithDictionary(m_userInfomation);
        return cell;
    }
    auto* cell = static_cast<TRVMyLanxBaseCell*>(table->dequeueReusableCell(TRVMyLanxBaseCell::reuseIdentifier()));
    const QList<TRVMyLanxRules::Row>& group = m_cellConfig[path.section - 1];
    cell->setEnabledLook(path.section == 2 ? true : loggedIn);
    cell->updateWithDictionary(group[path.row]);
    if (path.section == 2)
        cell->cellTitle()->setText(hotline());
    cell->setBottomLine(path.row == group.size() - 1);
    return cell;
}

void TRVMyLanxViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    if (!isLogin() && path.section != 2) {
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
    if (path.section - 1 < m_cellConfig.size() && path.row < m_cellConfig[path.section - 1].size())
        perform(m_cellConfig[path.section - 1][path.row].selector);
}

void TRVMyLanxViewController::perform(const QString& selector)
{
    static const QHash<QString, void (TRVMyLanxViewController::*)()> kOperations{
        {QStringLiteral("showMyServicePoint"), &TRVMyLanxViewController::showMyServicePoint},
        {QStringLiteral("showAddressBook"), &TRVMyLanxViewController::showAddressBook},
        {QStringLiteral("showCards"), &TRVMyLanxViewController::showCards},
        {QStringLiteral("showTelephone"), &TRVMyLanxViewController::showTelephone},
    };
    if (const auto operation = kOperations.value(selector))
        (this->*operation)();
}

void TRVMyLanxViewController::showLogin()
{
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
}

void TRVMyLanxViewController::showMyAccount()
{
    auto* account = new TRVMyAccountViewContrller;
    account->setDelegate(this);
    account->setUserName(m_userInfomation.username);
    account->setUserPhone(m_userInfomation.phone);
    account->setIsMobileIsValidation(m_isMobileIsValidation);
    TRVPageUtility::pushViewController(account, this, true);
}

void TRVMyLanxViewController::showMyScore()
{
    if (!isLogin()) {
        showLogin();
        return;
    }
    TRVPageUtility::pushViewController(new TRVMyLanxScoreViewController, this, true);
}

void TRVMyLanxViewController::showMyDiscount()
{
    if (!isLogin()) {
        showLogin();
        return;
    }
    TRVPageUtility::pushViewController(new TRVMyLanxDiscountViewController, this, true);
}

void TRVMyLanxViewController::showMyServicePoint()
{
    TRVPageUtility::pushViewController(new TRVMyServicePointViewController, this, true);
}

void TRVMyLanxViewController::showAddressBook()
{
    TRVPageUtility::pushViewController(new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode),
                                       this, true);
}

void TRVMyLanxViewController::showCards()
{
    TRVPageUtility::pushViewController(new TRVMyCardViewController(TRVMyCardViewController::ManageMode), this, true);
}

void TRVMyLanxViewController::showTelephone()
{
    auto* sheet = new ui::ActionSheet(TRVLocalizedString("澜迅客服竭诚为您服务"), this, TRVLocalizedString("取消"),
                                      TRVLocalizedString("拨打电话%@").replace(QStringLiteral("%@"), hotline()));
    sheet->setTag(TelephoneSheetTag);
    sheet->show();
}

void TRVMyLanxViewController::clickedButtonAtIndex(ui::ActionSheet* sheet, int buttonIndex)
{
    if (sheet->tag() == TelephoneSheetTag && buttonIndex == 0)
        ui::UrlOpener::shared().open(QStringLiteral("tel://%1").arg(hotline()));
}

void TRVMyLanxViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (buttonIndex != 1)
        return;
    if (alert->tag() == BindPhoneAlertTag)
        TRVPageUtility::pushViewController(new TRVUserCreatePhoneViewController, this, true);
    else if (alert->tag() == WeakPasswordAlertTag)
        TRVPageUtility::pushViewController(new TRVUserChangePWViewController, this, true);
}

void TRVMyLanxViewController::myAccountDidChange(TRVMyAccountViewContrller* account)
{
    m_userInfomation.username = account->userName();
    m_userInfomation.phone = account->userPhone();
    reload();
}

// Other screens ask for the member summary too: only the one asked for here is shown.
void TRVMyLanxViewController::TRVDataController_GetUserInfoDataDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* info = dynamic_cast<const TRVUserInfoOutputUIData*>(data);
    if (!info)
        return;
    TRVMyLanxRules::applyUserInfo(m_userInfomation, *info, m_isMobileIsValidation);
    showMonthFun(info->isSuccess() && info->isMonthlyCard() == QStringLiteral("1"));
    reload();
}

void TRVMyLanxViewController::TRVDataController_GetUsageOfCouponDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* usage = dynamic_cast<const TRVPrivilegeUsageOfCouponOutputUIData*>(data);
    if (!usage)
        return;
    TRVMyLanxRules::applyCouponUsage(m_userInfomation, *usage);
    reload();
}

void TRVMyLanxViewController::TRVDataController_LoginDidFinished(const TRVOutputUIData* data)
{
    const auto* login = dynamic_cast<const TRVLoginOutputUIData*>(data);
    if (!login || !login->isSuccess())
        return;
    m_userInfomation = TRVMyLanxRules::memberAfterLogin(*login);
    m_isMobileIsValidation = login->mobileIsValidation() == QStringLiteral("1");
    showMonthFun(login->isMonthlyCard() == QStringLiteral("1"));
    reload();
    TRVShowLoginPrompts(*login, this, BindPhoneAlertTag, WeakPasswordAlertTag);
}

void TRVMyLanxViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    if (!data || !data->isSuccess())
        return;
    TRVPersistentManager::getInstance().logout();
    showMonthFun(false);
    reload();
}

void TRVMyLanxViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    TRVPersistentManager::getInstance().logout();
    reload();
}
