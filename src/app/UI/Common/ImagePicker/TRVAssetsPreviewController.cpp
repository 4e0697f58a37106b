#include "UI/Common/ImagePicker/TRVAssetsPreviewController.h"

#include "UI/Common/ImagePicker/TRVImageItemViewController.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Toolbar.h"
#include "core/Font.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "core/View.h"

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
    if (!m_assets.isEmpty() && !m_checkButton) {
        m_checkButton = new ui::Button;
        m_checkButton->setObjectName(QStringLiteral("previewCheckButton"));
        m_checkButton->resize(48, 30);
        m_checkButton->setImage(ui::Image::named(QStringLiteral("TRVImagePickerChecked")));
        connect(m_checkButton, &QAbstractButton::clicked, this, [this] { check(); });
        navigationItem()->setRightItem(ui::BarButtonItem::withView(m_checkButton));
    }
    m_pager = new TRVImagePager(view());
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

    platform::NotificationCenter::defaultCenter().addObserver(
        this, tappedNotification(), [this](const platform::Notification& notification) {
            if (notification.object.toInt() == 1 && isVisible())
                toggleBars();
        });
    refreshToolbar();
    if (m_pendingIndex >= 0)
        setPageIndex(m_pendingIndex);
}

void TRVAssetsPreviewController::layoutViews()
{
    const int w = view()->width();
    const int h = view()->height();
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
    pageShown(index);
}

void TRVAssetsPreviewController::pageShown(int index)
{
    setTitle(TRVImagesPickerController::localizedFormat(QStringLiteral("%ld / %ld"), {index + 1, m_assets.size()}));
    refreshCheckButton();
}

int TRVAssetsPreviewController::checkedCount() const
{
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
    for (const platform::PhotoAsset& asset : m_removedAssets) {
        owner->deselectAsset(asset);
        if (TRVImagesPickerControllerDelegate* delegate = owner->delegate())
            delegate->imagesPickerController_didDeselectAsset(owner, asset);
    }
    owner->complete();
}

void TRVAssetsPreviewController::toggleBars()
{
    ui::NavigationController* navigation = navigationController();
    m_statusBarHidden = !m_statusBarHidden;
    if (navigation)
        navigation->setNavigationBarHidden(m_statusBarHidden);
    m_toolbar->setHidden(m_statusBarHidden);
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(m_statusBarHidden ? Qt::black : Qt::white);
}

QString TRVAssetsPreviewController::tappedNotification() { return TRVAssetItemViewController::tappedNotification(); }

std::optional<TRVImageItem> TRVAssetsPreviewController::imageAtIndex(int index)
{
    if (index < 0 || index >= m_assets.size())
        return std::nullopt;
    return TRVImageItem(m_assets.at(index));
}

void TRVAssetsPreviewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(Qt::white);
}
