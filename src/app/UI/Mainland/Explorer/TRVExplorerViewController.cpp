/*
 * Shows two tiles in a collection view and opens the screen behind the tapped one. The row number
 * ties everything together: it indexes the titles and descriptions, names the icon and the cell
 * identifier, and picks the screen. A guest's tap is remembered in m_selectedIndex and carried out
 * by loginSuccess once the login notification arrives. Appearing as a member requests the check-in
 * status, whose answer rewrites the second description.
 */
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerRules.h"
#include "UI/Mainland/Explorer/TRVSignInViewController.h"

#include "NotificationCenter.h"
#include "collection/CollectionViewCell.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"

namespace {
// Registration and dequeuing must build the same name, so both go through this function.
QString cellIdentifier(int index) { return QStringLiteral("ItemCellIdentifier_%1").arg(index); }
}

TRVExplorerViewController::TRVExplorerViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

// The observer's lambda captures this, so it has to be removed before the object is gone.
TRVExplorerViewController::~TRVExplorerViewController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    resignDataControllerListener();
}

TRVSignInViewController* TRVExplorerViewController::signInVC() const { return m_signInVC; }
TRVWebViewController* TRVExplorerViewController::lanxShareVC() const { return m_lanxShareVC; }

void TRVExplorerViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("发现"));
    // The two lists run in parallel: row 0 is the share page, row 1 the check-in. Other methods
    // write m_itemDesArray[1] directly, so a change of order must be made there and in openTile as
    // well.
    m_itemTitleArray = {TRVLocalizedString("澜迅分享"), TRVLocalizedString("签到送积分")};
    m_itemDesArray = {TRVLocalizedString("用我的库存装满你的爱心"), QString()};
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::LoginSuccess, [this](const platform::Notification&) { loginSuccess(); });
    // Kept for the tab's whole life (a stack lets go only of screens nobody owns),
    // so the check-in screen keeps its state between visits.
    m_lanxShareVC = new TRVWebViewController(TRVLocalizedString("澜迅分享"), std::nullopt, this);
    m_signInVC = new TRVSignInViewController(this);
    m_selectedIndex = NoTile;

    m_explorerCV = new ui::CollectionView(view());
    m_explorerCV->setObjectName(QStringLiteral("explorerCV"));
    // The index is captured by value, because the factory can run after the loop has ended.
    for (int i = 0; i < m_itemTitleArray.size(); ++i)
        m_explorerCV->registerCell(cellIdentifier(i), [i] { return new ui::CollectionViewCell(cellIdentifier(i)); });
    m_explorerCV->setItemSize(QSize(159, 160));
    m_explorerCV->setMinimumInteritemSpacing(1);
    m_explorerCV->setMinimumLineSpacing(1);
    m_explorerCV->setSectionInset(QMargins());
    m_explorerCV->setDataSource(this);
    m_explorerCV->setDelegate(this);
    m_explorerCV->setGeometry(0, 0, view()->width(), view()->height());
}

// A guest's text is set at once. For a member the reload first shows the description already held,
// and the status answer replaces it later. The listener is registered before the request, so the
// answer finds it in place.
void TRVExplorerViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (DCManager().isLogin()) {
        registDataControllerListener();
        answerTickets().hold(DCManager().getCheckStatus());
    } else {
        m_itemDesArray[1] = TRVLocalizedString("点此登录查看您的积分信息");
    }
    m_explorerCV->reloadData();
}

int TRVExplorerViewController::numberOfItems(ui::CollectionView* view, int section)
{
    Q_UNUSED(view);
    Q_UNUSED(section);
    return int(m_itemTitleArray.size());
}

QSize TRVExplorerViewController::sizeForItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    Q_UNUSED(view);
    Q_UNUSED(path);
    // Same size as given to setItemSize. Two tiles and the spacing of 1 take 2 * 159 + 1 = 319,
    // which fits side by side in a width of 320.
    return QSize(159, 160);
}

ui::CollectionViewCell* TRVExplorerViewController::cellForItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    ui::CollectionViewCell* cell = view->dequeueReusableCell(cellIdentifier(path.row));
    // A reused cell still carries the widgets of its last use, and new ones would pile up on them.
    // Direct children are enough, since deleting a widget deletes its descendants too; a recursive
    // list would be left with pointers to widgets already deleted.
    for (QWidget* old : cell->contentView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    auto* icon = new ui::ImageView(ui::Image::named(QStringLiteral("explorer_item_icon_%1").arg(path.row)),
                                   cell->contentView());
    icon->setGeometry(50, 20, 60, 60);
    icon->setCornerRadius(30);
    icon->show();
    auto* title = new ui::Label(m_itemTitleArray.value(path.row), cell->contentView());
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setGeometry(10, 90, 135, 21);
    title->setFont(ui::Font::system(18));
    title->setTextAlignment(Qt::AlignCenter);
    title->show();
    // The description runs the tile's width, but its letters keep clear of the
    // divider and the screen's edge beside the tile: a long one ("点此登录查看
    // 您的积分信息") takes a smaller size instead of running up to them.
    const QString text = m_itemDesArray.value(path.row);
    constexpr int inset = ui::Screen::textClearance + 1;
    auto* description = new ui::Label(text, cell->contentView());
    description->setObjectName(QStringLiteral("descriptionLabel"));
    // The geometry must be set before the font, because the fitting reads the label's width.
    description->setGeometry(inset, 120, 159 - 2 * inset, 21);
    description->setFont(ui::Font::systemFitting(13, text, description->width()));
    description->setTextColor(QColor(170, 170, 170));
    description->setTextAlignment(Qt::AlignCenter);
    description->show();
    cell->setBackgroundColor(Qt::white);
    return cell;
}

void TRVExplorerViewController::didSelectItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    Q_UNUSED(view);
    // Stored before the login check, so that loginSuccess still knows which tile a guest tapped.
    m_selectedIndex = path.row;
    if (!DCManager().isLogin()) {
        goToLogin();
        return;
    }
    openTile(path.row);
}

// Needs viewDidLoad to have run, as it creates both screens. The final static_cast is unchecked,
// so a screen added here must derive from TRVBaseViewController.
void TRVExplorerViewController::openTile(int index)
{
    ui::ViewController* screen = index == 0 ? static_cast<ui::ViewController*>(m_lanxShareVC)
                                            : static_cast<ui::ViewController*>(m_signInVC);
    // The kept screen may still be on the stack (a quick second tap): not pushed twice.
    if (screen->navigationController())
        return;
    TRVPageUtility::pushViewController(static_cast<TRVBaseViewController*>(screen), this, true);
}

// Posts the wish to log in and returns at once. The tapped tile is opened later by loginSuccess,
// not from here.
void TRVExplorerViewController::goToLogin()
{
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer,
                                                       QStringLiteral("2"));
}

// Tile 0 leads to the share page; every other stored value leads to the check-in screen.
void TRVExplorerViewController::loginSuccess() { openTile(m_selectedIndex != 0 ? 1 : 0); }

void TRVExplorerViewController::memberDidChange()
{
    // Before viewDidLoad the description list is empty and the collection view is null, so the
    // lines below would fail without this guard.
    if (!isViewLoaded())
        return;
    m_itemDesArray[1] = TRVLocalizedString("点此登录查看您的积分信息");
    m_explorerCV->reloadData();
}

// Claims the answer by its ticket first, since the check-in screen sends the same request. The
// cast gives null for another type of data. A failed status is not skipped: its text is empty, so
// the old points disappear from the tile.
void TRVExplorerViewController::TRVDataController_GetCheckStatusDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* status = dynamic_cast<const TRVCheckInStatusOutputUIData*>(data);
    if (!status || !isViewLoaded())
        return;
    m_itemDesArray[1] = TRVExplorerRules::checkInTileText(*status);
    m_explorerCV->reloadData();
}
