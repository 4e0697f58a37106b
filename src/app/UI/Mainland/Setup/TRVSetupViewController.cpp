#include "UI/Mainland/Setup/TRVSetupViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Shell/AppDelegate.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVUpdateOffer.h"
#include "UI/Mainland/Setup/TRVAboutViewController.h"
#include "UI/Mainland/Setup/TRVNotificationSettingViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Mainland/Setup/TRVSetupRules.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"
#include "UI/Mainland/Setup/TRVVersionCheckCell.h"

#include "web/UrlOpener.h"
#include "controllers/Window.h"
#include "core/LayoutOnResize.h"
#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "core/Font.h"
#include "core/Image.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QEvent>

TRVSetupViewController::TRVSetupViewController(QObject* parent) : TRVSetupViewController(0, parent) {}

TRVSetupViewController::TRVSetupViewController(int regionType, QObject* parent)
    : TRVBaseViewController(parent), m_rows(TRVSetupRules::rows(regionType))
{
}

TRVSetupViewController::~TRVSetupViewController()
{
    resignDataControllerListener();
    if (m_guidPagesVC)
        delete m_guidPagesVC;
}

void TRVSetupViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("设置"));
    QWidget* root = view();

    m_eOrderSwitch = new ui::Switch(root);
    m_eOrderSwitch->setObjectName(QStringLiteral("eOrderSwitch"));
    m_eOrderSwitch->setOn(DCManager().eOrderStatus() == 0);
    m_eOrderSwitch->hide();
    connect(m_eOrderSwitch, &ui::Switch::valueChanged, this, &TRVSetupViewController::resetEOrderStatus);

    m_eOrderInfoBtn = new ui::Button(ui::Button::Type::Custom, root);
    m_eOrderInfoBtn->setObjectName(QStringLiteral("eOrderInfoBtn"));
    // The phone's information button is a picture (an "i" in a ring), not a
    // title: a letter drawn in a ring of its own size has no room in it.
    m_eOrderInfoBtn->setImage(ui::Image::named(QStringLiteral("info_light")));
    m_eOrderInfoBtn->hide();
    connect(m_eOrderInfoBtn, &ui::Button::clicked, this, &TRVSetupViewController::popupEOrderInfoPage);

    m_newVersionIV = new ui::ImageView(ui::Image::named(QStringLiteral("setting_new_version")), root);
    m_newVersionIV->setObjectName(QStringLiteral("newVersionIV"));
    m_newVersionIV->hide();

    m_popupExplainVC = new PopupExplainViewController(this);
    m_popupExplainVC->setDelegate(this);

    m_settingItemTV = new ui::TableView(ui::TableView::Style::Grouped, root);
    m_settingItemTV->setObjectName(QStringLiteral("settingItemTV"));
    m_settingItemTV->setDataSource(this);
    m_settingItemTV->setDelegate(this);
    m_settingItemTV->setGeometry(root->rect());
    ui::layoutOnResize(root, [this, root] { m_settingItemTV->setGeometry(root->rect()); });
    registDataControllerListener();
}

void TRVSetupViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    m_settingItemTV->reloadData();
}

int TRVSetupViewController::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    return int(m_rows.size());
}

int TRVSetupViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return int(m_rows.value(section).size());
}

int TRVSetupViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section == 0 ? 20 : 0;
}

ui::TableViewCell* TRVSetupViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // Built anew each time: the switch, button and picture move to the cell that shows them.
    const TRVSetupRules::Row kind = m_rows.value(path.section).value(path.row, TRVSetupRules::Row::About);
    auto* cell = kind == TRVSetupRules::Row::Version
                     ? new TRVVersionCheckCell(QStringLiteral("CellIdentifier"))
                     : new ui::TableViewCell(ui::TableViewCell::Style::Value1, QStringLiteral("CellIdentifier"));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    cell->textLabel()->setFont(ui::Font::system(17));
    cell->detailTextLabel()->setFont(ui::Font::system(17));
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    switch (kind) {
    case TRVSetupRules::Row::Region:
        cell->textLabel()->setText(TRVLocalizedString("设置区域"));
        if (const auto name = TRVSetupRules::countryName(DCManager().countryCode()))
            m_countryName = *name;
        cell->detailTextLabel()->setText(m_countryName);
        cell->detailTextLabel()->setTextColor(Qt::red);
        break;
    case TRVSetupRules::Row::Notification:
        cell->textLabel()->setText(TRVLocalizedString("消息通知"));
        break;
    case TRVSetupRules::Row::EOrder:
        cell->textLabel()->setText(TRVLocalizedString("使用电子运单"));
        cell->setAccessoryView(m_eOrderSwitch);
        m_eOrderSwitch->show();
        m_eOrderInfoBtn->setParent(cell->contentView());
        m_eOrderInfoBtn->setGeometry(125, 15, 14, 14);
        m_eOrderInfoBtn->show();
        m_eOrderInfoBtn->raise();
        break;
    case TRVSetupRules::Row::Version: {
        cell->textLabel()->setText(TRVLocalizedString("检测版本更新"));
        const auto state = TRVSetupRules::versionState(
            TRVDeviceInfo::clientVersion(),
            m_responseData ? m_responseData->currentVersion() : std::optional<QString>());
        if (state == TRVSetupRules::VersionState::Newer) {
            m_newVersionIV->setParent(cell->contentView());
            m_newVersionIV->setGeometry(230, 10, 50, 25);
            m_newVersionIV->show();
        } else if (state == TRVSetupRules::VersionState::Latest) {
            cell->detailTextLabel()->setText(TRVLocalizedString("目前已是最新版本"));
            cell->detailTextLabel()->setTextColor(QColor(0, 122, 255));
        }
        break;
    }
    case TRVSetupRules::Row::Feedback:
        cell->textLabel()->setText(TRVLocalizedString("意见反馈"));
        break;
    case TRVSetupRules::Row::Rate:
        cell->textLabel()->setText(TRVLocalizedString("亲，给个好评"));
        break;
    case TRVSetupRules::Row::Guide:
        cell->textLabel()->setText(TRVLocalizedString("新功能介绍"));
        break;
    case TRVSetupRules::Row::About:
        cell->textLabel()->setText(TRVLocalizedString("关于途讯宝"));
        break;
    }
    return cell;
}

void TRVSetupViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    switch (m_rows.value(path.section).value(path.row, TRVSetupRules::Row::About)) {
    case TRVSetupRules::Row::Region:
        TRVPageUtility::pushViewController(new TRVSettingRegionViewController, this, true);
        break;
    case TRVSetupRules::Row::Notification:
        TRVPageUtility::pushViewController(new TRVNotificationSettingViewController, this, true);
        break;
    case TRVSetupRules::Row::Feedback:
        TRVPageUtility::pushViewController(new TRVSuggestViewController, this, true);
        break;
    case TRVSetupRules::Row::About:
        TRVPageUtility::pushViewController(new TRVAboutViewController, this, true);
        break;
    case TRVSetupRules::Row::Rate: {
        const QUrl store(DCManager().itunesAppStoreURL());
        if (ui::UrlOpener::shared().canOpenUrl(store))
            ui::UrlOpener::shared().openUrl(store);
        break;
    }
    case TRVSetupRules::Row::Guide:
        replayGuidePages();
        break;
    case TRVSetupRules::Row::Version:
        checkVersion(table->cellForRow(path));
        break;
    case TRVSetupRules::Row::EOrder:
        break;
    }
}

void TRVSetupViewController::checkVersion(ui::TableViewCell* cell)
{
    // One check at a time: a tap while one is out asks nothing more.
    if (answerTickets().isWaiting())
        return;
    m_versionCheckCell = cell;
    if (cell) {
        // The row owns its spinner: taking the accessory away ends it.
        m_activityView = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray);
        cell->setAccessoryView(m_activityView);
        m_activityView->startAnimating();
    }
    answerTickets().hold(DCManager().checkVersion());
}

void TRVSetupViewController::endVersionSpinner()
{
    if (m_activityView)
        m_activityView->stopAnimating();
    if (m_versionCheckCell && m_activityView && m_versionCheckCell->accessoryView() == m_activityView)
        m_versionCheckCell->setAccessoryView(nullptr);
}

// A check asked while the member who left was stored is answered as theirs
// and not taken: the base ended that wait, and the row stops turning with it.
void TRVSetupViewController::memberDidChange()
{
    if (!answerTickets().isWaiting())
        endVersionSpinner();
}

void TRVSetupViewController::TRVDataController_CheckVersionDidFinished(const TRVOutputUIData* data)
{
    // The shell checks the version at start-up too: only the check this screen started is its own.
    if (!answerTickets().take(data))
        return;
    const auto* answer = dynamic_cast<const TRVCheckVersionOutputUIData*>(data);
    endVersionSpinner();
    if (!answer || !answer->isSuccess()) {
        (new ui::AlertView(TRVLocalizedString("检测版本更新"), TRVLocalizedString("失败"), TRVLocalizedString("确定")))
            ->show(ui::AlertOwner::forAnswerOf(this));
        return;
    }
    m_responseData = *answer;
    const auto state = TRVSetupRules::versionState(TRVDeviceInfo::clientVersion(), answer->currentVersion());
    // A newer version is offered here: the shell answers only its own start-up check.
    if (TRVSetupRules::saysLatest(state))
        (new ui::AlertView(TRVLocalizedString("检测版本更新"), TRVLocalizedString("目前已是最新版本"),
                           TRVLocalizedString("确定")))->show(ui::AlertOwner::forAnswerOf(this));
    else
        TRVUpdateOffer::showIfOffered(*answer);
    // The picture and the switch live in the cells; take them back before the cells go.
    m_newVersionIV->setParent(view());
    m_newVersionIV->hide();
    m_settingItemTV->reloadData();
}

void TRVSetupViewController::resetEOrderStatus() { DCManager().setEOrderStatus(m_eOrderSwitch->isOn() ? 0 : 1); }

void TRVSetupViewController::popupEOrderInfoPage() { presentPopup(m_popupExplainVC, ui::PopupAnimation::Fade); }

void TRVSetupViewController::cancelButtonClicked(ui::ViewController* popup)
{
    Q_UNUSED(popup);
    dismissPopup(ui::PopupAnimation::Fade);
}

void TRVSetupViewController::replayGuidePages()
{
    AppDelegate* app = AppDelegate::shared();
    ui::Window* window = app ? app->window() : ui::Window::keyWindow();
    ui::ViewController* root = window ? window->rootViewController() : nullptr;
    if (!root || m_guidPagesVC)
        return;
    m_guidPagesVC = new TRVGuidePagesViewController;
    m_guidPagesVC->setDelegate(this);
    // They slide in over everything (the screens presented above the tabs
    // too), as they came at the first start. They are a presented screen, so
    // that what is presented while they show (the login a prompt opens, a
    // pushed message's screen) comes over them and goes back to them.
    QPointer<TRVGuidePagesViewController> guide = m_guidPagesVC;
    QPointer<ui::ViewController> under = root;
    window->transition(welcomePageAnimation(), [guide, under] {
        if (guide && under)
            TRVPageUtility::topPresentedViewController(under)->presentViewController(guide, false);
        if (guide && !guide->isPresented())
            delete guide.data();
    });
}

void TRVSetupViewController::guidePagesLastPagePress(TRVGuidePagesViewController* guidePages)
{
    if (!guidePages)
        return;
    // The first-start flag stays as it is: this is only a replay. Their
    // presenter lets them go (with anything still presented over them).
    QPointer<TRVGuidePagesViewController> guide = guidePages;
    const auto takeAway = [guide] {
        if (guide)
            guide->dismissViewController(false);
    };
    if (ui::Window* window = guidePages->window())
        window->transition(welcomePageAnimation(), takeAway);
    else
        takeAway();
    if (guidePages == m_guidPagesVC)
        m_guidPagesVC = nullptr;
}
