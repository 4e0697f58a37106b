/*
 * Pages through a fixed list of chosen photos and notes the unchecked ones in a second list,
 * leaving the picker's selection alone until done is pressed. A page turn leads to pageShown,
 * which renews the title and the check image; a check alters the removed list and then renews both
 * buttons. Done hands the removed photos to the picker and its delegate, then completes the
 * picker. Taps on a page arrive as notifications and switch the bars, a state shared with the
 * navigation bar and the status strip, so it is put back when the screen goes.
 */
#include "UI/Common/ImagePicker/TRVAssetsPreviewController.h"
#include "UI/Common/ImagePicker/TRVAssetsPickerScreen.h"

#include "UI/Common/ImagePicker/TRVImageItemViewController.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controllers/NavigationBar.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "controls/Toolbar.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "core/View.h"

// The list is held by value, so a later change to the caller's list does not shift the pages.
TRVAssetsPreviewController::TRVAssetsPreviewController(const QList<platform::PhotoAsset>& assets, QObject* parent)
    : TRVBaseViewController(parent), m_assets(assets)
{
    setObjectName(QStringLiteral("TRVAssetsPreviewController"));
}

TRVImagesPickerController* TRVAssetsPreviewController::picker() const
{
    return TRVImagesPickerController::pickerOf(this);
}

void TRVAssetsPreviewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    // With no photos there is nothing to uncheck, so no button is made and refreshCheckButton has
    // to test for it.
    if (!m_assets.isEmpty() && !m_checkButton) {
        m_checkButton = new ui::Button;
        m_checkButton->setObjectName(QStringLiteral("previewCheckButton"));
        m_checkButton->resize(48, 30);
        m_checkButton->setImage(ui::Image::named(QStringLiteral("TRVImagePickerChecked")));
        connect(m_checkButton, &QAbstractButton::clicked, this, [this] { check(); });
        navigationItem()->setRightItem(ui::BarButtonItem::withView(m_checkButton));
    }
    m_pager = new TRVImagePager(view());
    // The pages are made at the size the pager has now, before layoutViews has run; the pager's
    // resize event fits them to the final size.
    m_pager->setPages(int(m_assets.size()), [this](int index, QSize size) {
        return TRVAssetItemViewController::assetItemViewControllerForPageIndex(index, this, size);
    });
    connect(m_pager, &TRVImagePager::pageChanged, this, [this](int index) { pageShown(index); });

    m_toolbar = new ui::Toolbar(view());
    m_toolbar->setObjectName(QStringLiteral("previewToolbar"));
    m_doneButton = new ui::Button;
    m_doneButton->setObjectName(QStringLiteral("previewDoneButton"));
    m_doneButton->resize(48, 30);
    m_doneButton->setTitleColor(Qt::white);
    m_doneButton->setFont(ui::Font::system(14));
    m_doneButton->setCornerRadius(4);
    connect(m_doneButton, &QAbstractButton::clicked, this, [this] { complete(); });
    m_toolbar->setItems({ui::BarButtonItem::flexibleSpace(), ui::BarButtonItem::withView(m_doneButton)});
    layoutViews();
    ui::layoutOnResize(view(), [this] { layoutViews(); });

    // A page posts 1 for a single tap and 2 for a double tap, which zooms and must leave the bars
    // alone. The notification centre is shared, so the visibility test keeps a preview that is off
    // screen from answering.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, tappedNotification(), [this](const platform::Notification& notification) {
            if (notification.object.toInt() == 1 && isVisible())
                toggleBars();
        });
    refreshToolbar();
    // An index set before the view was loaded was only stored, since there was no pager to take
    // it; it is applied here, once the pages exist.
    if (m_pendingIndex >= 0)
        setPageIndex(m_pendingIndex);
}

void TRVAssetsPreviewController::layoutViews()
{
    const int w = view()->width();
    const int h = view()->height();
    // The pager takes the whole height and the toolbar lies over its bottom edge, so hiding the
    // toolbar does not resize the photos. Raising it keeps it above the pager, its sibling.
    m_pager->setGeometry(0, 0, w, h);
    m_toolbar->setGeometry(0, h - ui::Screen::toolbarHeight, w, ui::Screen::toolbarHeight);
    m_toolbar->raise();
}

void TRVAssetsPreviewController::viewDidAppear(bool animated)
{
    TRVBaseViewController::viewDidAppear(animated);
    if (picker() && navigationController()) {
        navigationController()->setNavigationBarHidden(false);
        m_toolbar->show();
    }
}

int TRVAssetsPreviewController::pageIndex() const
{
    // Before the view is loaded this is the stored index, or -1 when none was set.
    return m_pager ? m_pager->pageIndex() : m_pendingIndex;
}

void TRVAssetsPreviewController::setPageIndex(int index)
{
    if (index < 0 || index >= m_assets.size())
        return;
    if (!m_pager) {
        m_pendingIndex = index;
        return;
    }
    m_pager->setPageIndex(index);
    // Called directly, as pageChanged is meant for swipes. It only rewrites the title and the
    // check image, so a repeated call does no harm.
    pageShown(index);
}

void TRVAssetsPreviewController::pageShown(int index)
{
    // Indices count from 0 and the title from 1: index 2 of 9 photos passes 3 and 9.
    setTitle(TRVImagesPickerController::localizedFormat(QStringLiteral("%ld / %ld"), {index + 1, m_assets.size()}));
    refreshCheckButton();
}

int TRVAssetsPreviewController::checkedCount() const
{
    // The difference cannot fall below 0, because check() adds only photos of m_assets and adds
    // none twice: 5 photos with 2 removed give 3.
    return m_assets.isEmpty() ? 0 : int(m_assets.size() - m_removedAssets.size());
}

QString TRVAssetsPreviewController::completeButtonTitle() const
{
    return TRVImagesPickerController::completeButtonTitle(checkedCount());
}

void TRVAssetsPreviewController::refreshToolbar()
{
    // The done button keeps taking touches at 0: done then empties the selection.
    m_doneButton->setBackgroundColor(checkedCount() < 1 ? QColor(190, 190, 190) : QColor::fromRgbF(0.2f, 0.6f, 1.0f));
    m_doneButton->setTitle(completeButtonTitle());
}

void TRVAssetsPreviewController::refreshCheckButton()
{
    const int index = pageIndex();
    if (!m_checkButton || index < 0 || index >= m_assets.size())
        return;
    // Photos count as checked unless listed as removed, so the preview opens with all of them
    // checked.
    const bool unchecked = m_removedAssets.contains(m_assets.at(index));
    m_checkButton->setImage(
        ui::Image::named(unchecked ? QStringLiteral("TRVImagePickerUnChecked") : QStringLiteral("TRVImagePickerChecked")));
}

void TRVAssetsPreviewController::check()
{
    const int index = pageIndex();
    if (index < 0 || index >= m_assets.size())
        return;
    const platform::PhotoAsset& asset = m_assets.at(index);
    // Toggles the photo in the removed list only; the picker learns of it in complete().
    if (m_removedAssets.contains(asset))
        m_removedAssets.removeAll(asset);
    else
        m_removedAssets << asset;
    refreshCheckButton();
    refreshToolbar();
}

void TRVAssetsPreviewController::complete()
{
    TRVImagesPickerController* owner = picker();
    if (!owner)
        return;
    // Each photo leaves the picker's selection before the delegate hears of it. The delegate is
    // fetched anew for each photo and may be null.
    for (const platform::PhotoAsset& asset : m_removedAssets) {
        owner->deselectAsset(asset);
        if (TRVImagesPickerControllerDelegate* delegate = owner->delegate())
            delegate->imagesPickerController_didDeselectAsset(owner, asset);
    }
    // Comes last, so that the picker completes after the unchecked photos were deselected.
    owner->complete();
}

// The bars fade in the screen's time for it; the status strip follows the
// screen's preference (`statusBarHidden`), which changes at the start.
void TRVAssetsPreviewController::toggleBars()
{
    // A fade still running must stop first, or two would write the same alpha and colour.
    ui::Animation::cancel(m_barsFade);
    m_statusBarHidden = !m_statusBarHidden;
    const bool hiding = m_statusBarHidden;
    ui::NavigationBar* bar = navigationController() ? navigationController()->navigationBar() : nullptr;
    // To fade in, the bars must be shown before the fade starts; to fade out, they stay until it
    // has ended.
    if (!hiding) {
        if (navigationController())
            navigationController()->setNavigationBarHidden(false);
        m_toolbar->show();
    }
    updateStatusBarAppearance();
    // Starts from the alpha the bar has now, so a tap in mid-fade carries on without a jump: going
    // from 0.4 to 1, t = 0.5 gives 0.7.
    const qreal fromAlpha = bar && !bar->isHidden() ? ui::alpha(bar) : 0;
    const qreal toAlpha = hiding ? 0 : 1;
    auto* plain = qobject_cast<ui::View*>(view());
    const QColor fromColor = plain ? plain->backgroundColor() : QColor();
    const QColor toColor = hiding ? QColor(Qt::black) : QColor(Qt::white);
    // The bar belongs to the navigation controller and may be deleted during the fade; the pointer
    // then reads null and the step skips it.
    const QPointer<ui::NavigationBar> fading(bar);
    m_barsFade = ui::Animation::start(
        view(), BarsFadeMs,
        [fading, plain, fromAlpha, toAlpha, fromColor, toColor](qreal t) {
            if (fading)
                ui::setAlpha(fading, fromAlpha + (toAlpha - fromAlpha) * t);
            if (plain) {
                const auto mix = [t](float from, float to) { return static_cast<float>(from + (to - from) * t); };
                plain->setBackgroundColor(QColor::fromRgbF(mix(fromColor.redF(), toColor.redF()),
                                                           mix(fromColor.greenF(), toColor.greenF()),
                                                           mix(fromColor.blueF(), toColor.blueF())));
            }
        },
        [this, hiding] {
            // Only hiding has work left at the end: done any earlier, it would cut the fade short.
            // The navigation controller is looked up again, as it may have changed meanwhile.
            if (!hiding)
                return;
            if (navigationController())
                navigationController()->setNavigationBarHidden(true);
            m_toolbar->hide();
        });
}

void TRVAssetsPreviewController::updateStatusBarAppearance()
{
    // Without a window nothing is applied; viewWillAppear calls this again, so the stored state
    // reaches the strip then.
    if (ui::Window* window = this->window())
        window->statusBar()->setHidden(m_statusBarHidden);
}

QString TRVAssetsPreviewController::tappedNotification() { return TRVAssetItemViewController::tappedNotification(); }

std::optional<TRVImageItem> TRVAssetsPreviewController::imageAtIndex(int index)
{
    // On an empty result the page's setIndex returns without showing a photo.
    if (index < 0 || index >= m_assets.size())
        return std::nullopt;
    return TRVImageItem(m_assets.at(index));
}

void TRVAssetsPreviewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // The ground matches the colour a finished fade leaves: black with the strip hidden, white
    // with it shown.
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(m_statusBarHidden ? Qt::black : Qt::white);
    TRVAssetsPickerScreen::showDarkStatusStrip(window());
    updateStatusBarAppearance();
}

// The screens under this one want the status strip and the navigation bar:
// they come back whole as this one goes.
void TRVAssetsPreviewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    // A fade left running would go on changing the navigation bar under the next screen, and its
    // end could hide it.
    ui::Animation::cancel(m_barsFade);
    if (ui::Window* window = this->window())
        window->statusBar()->show();
    if (ui::NavigationController* navigation = navigationController()) {
        // The bar is shared with the other screens, and a fade may have left it partly or fully
        // transparent.
        ui::setAlpha(navigation->navigationBar(), 1);
        navigation->setNavigationBarHidden(false);
    }
}
