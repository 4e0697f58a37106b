/*
 * Fills a multiple-selection grid with one album's assets and keeps three records of the choice in
 * step: the view's selected paths, the cells' check marks and the picker's list. loadAssets reads
 * the album once into m_assets, and the cells, the footer and the selection callbacks all work
 * from that list, mostly by row. A tap goes through shouldSelectItem to didSelectItem, which hands
 * the asset to the picker. A library change drops the list and, once the view is loaded, reads it
 * again.
 */
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/ImagePicker/TRVAssetCollectionViewCell.h"
#include "UI/Common/ImagePicker/TRVAssetsSupplementaryView.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "overlays/AlertView.h"

TRVAssetsCollectionViewController::TRVAssetsCollectionViewController(QObject* parent)
    : TRVAssetsPickerScreen(parent)
{
    setObjectName(QStringLiteral("TRVAssetsCollectionViewController"));
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::PhotoLibrary::changedNotification(), [this](const platform::Notification&) {
            // Dropped even while the view is not loaded, because loadAssets returns early as long
            // as a list is held; viewWillAppear then reads the new one.
            m_assets.reset();
            if (isViewLoaded())
                loadAssets();
        });
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVImagesPickerController::selectedAssetsChangedNotification(),
        [this](const platform::Notification& notification) {
            // The notification carries the chosen assets as a list. An empty one hides the
            // toolbar, and setToolbarHidden lays the grid out again in the room that is left.
            if (isViewLoaded())
                setToolbarHidden(notification.object.toList().isEmpty());
        });
}

// Videos are tested first, so an empty album gets the photo wording with 0. (3, 0) gives the photo
// text alone, (0, 2) the video text alone, and (3, 2) the one with both numbers.
QString TRVAssetsCollectionViewController::footerText(int photos, int videos)
{
    using Picker = TRVImagesPickerController;
    if (videos == 0)
        return Picker::localizedFormat(QStringLiteral("%ld 张"), {photos});
    if (photos == 0)
        return Picker::localizedFormat(QStringLiteral("%ld Videos"), {videos});
    return Picker::localizedFormat(QStringLiteral("%ld Photos, %ld Videos"), {photos, videos});
}

void TRVAssetsCollectionViewController::viewDidLoad()
{
    TRVAssetsPickerScreen::viewDidLoad();
    setTitle(TRVLocalizedString("照片墙"));
    m_collectionView = new ui::CollectionView(view());
    m_collectionView->setObjectName(QStringLiteral("assetsCollectionView"));
    m_collectionView->setItemSize(QSize(ItemSide, ItemSide));
    m_collectionView->setMinimumInteritemSpacing(Spacing);
    m_collectionView->setMinimumLineSpacing(Spacing);
    m_collectionView->setSectionInset(QMargins(0, 9, 0, 0));
    m_collectionView->setFooterReferenceSize(QSize(0, FooterHeight));
    m_collectionView->setAllowsMultipleSelection(true);
    m_collectionView->registerCell(TRVAssetCollectionViewCell::Identifier, [] { return new TRVAssetCollectionViewCell; });
    m_collectionView->registerSupplementaryView(ui::SupplementaryKind::Footer, TRVAssetsSupplementaryView::Identifier,
                                                [] { return new TRVAssetsSupplementaryView; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    layoutContent();
}

void TRVAssetsCollectionViewController::viewWillAppear(bool animated)
{
    TRVAssetsPickerScreen::viewWillAppear(animated);
    // Settled before loadAssets, because reloadData uses the grid's height to find its end and
    // that height depends on whether the toolbar shows.
    if (TRVImagesPickerController* owner = picker())
        setToolbarHidden(owner->countOfSelectedAssets() == 0);
    loadAssets();
}

void TRVAssetsCollectionViewController::layoutContent()
{
    // The base class hooks this method to the view's resizing before the grid is made, hence the
    // test.
    if (m_collectionView)
        m_collectionView->setGeometry(contentRect());
}

void TRVAssetsCollectionViewController::loadAssets()
{
    if (m_assetsGroup)
        setTitle(m_assetsGroup->name);
    // A list that was read, even an empty one, is kept. Coming back to the screen therefore
    // neither reads the library again nor moves the scroll position.
    if (m_assets)
        return;
    // Without an album the list becomes empty rather than staying unset, so that reloadData can
    // dereference it and show the empty view.
    m_assets = m_assetsGroup ? platform::filteredAssets(platform::Kits::photoLibrary().assets(m_assetsGroup->id),
                                                        m_assetsGroup->assetsFilter)
                             : QList<platform::PhotoAsset>();
    reloadData();
}

void TRVAssetsCollectionViewController::reloadData()
{
    // Needs a list in m_assets and an existing grid; loadAssets calls it right after filling the
    // list, and is itself called only once the view is loaded.
    showNoAssetsView(m_collectionView, m_assets->isEmpty());
    m_collectionView->reloadData();
    // A grid standing at its top, as on the first load, jumps to the end; one already scrolled
    // down keeps its place after a library change. Content 1000 high in a grid of 400 gives an
    // offset of 600, and content shorter than the grid gives 0.
    if (m_collectionView->contentOffset().y() <= 0) {
        const int end = qMax(0, m_collectionView->contentSize().height() - m_collectionView->height());
        m_collectionView->setContentOffset(QPointF(0, end));
    }
}

int TRVAssetsCollectionViewController::numberOfItems(ui::CollectionView* view, int section)
{
    Q_UNUSED(view);
    Q_UNUSED(section);
    // The grid gets its data source in viewDidLoad, before the list is read, so it may ask while
    // there is none.
    return m_assets ? int(m_assets->size()) : 0;
}

ui::CollectionViewCell* TRVAssetsCollectionViewController::cellForItem(ui::CollectionView* view,
                                                                       const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVAssetCollectionViewCell*>(view->dequeueReusableCell(TRVAssetCollectionViewCell::Identifier));
    const platform::PhotoAsset& asset = m_assets->at(path.row);
    cell->bind(asset);
    // The picker's list decides, not the view's selection, so the check mark is right after a
    // reload and in a newly made grid. It is set both ways because a reused cell still has its
    // former mark.
    const bool chosen = picker() && picker()->selectedAssets().contains(asset);
    cell->setChecked(chosen);
    // Brings the view's own selection in line with the picker's. Otherwise the next tap on a
    // checked tile would count as choosing it instead of unchoosing it.
    if (chosen && !view->indexPathsForSelectedItems().contains(path))
        view->selectItem(path);
    return cell;
}

QWidget* TRVAssetsCollectionViewController::viewForSupplementary(ui::CollectionView* view, ui::SupplementaryKind kind,
                                                                 int section)
{
    Q_UNUSED(section);
    if (kind != ui::SupplementaryKind::Footer)
        return nullptr;
    auto* footer = static_cast<TRVAssetsSupplementaryView*>(
        view->dequeueReusableSupplementaryView(kind, TRVAssetsSupplementaryView::Identifier));
    // Before the first read the footer counts an empty list, and its label is hidden below, so no
    // zero is shown.
    const QList<platform::PhotoAsset> assets = m_assets.value_or(QList<platform::PhotoAsset>());
    const int videos = int(std::count_if(assets.begin(), assets.end(), [](const auto& a) { return a.isVideo; }));
    footer->label()->setText(footerText(int(assets.size()) - videos, videos));
    footer->label()->setHidden(assets.isEmpty());
    return footer;
}

// Refuses in three steps: the limit, which alone shows a message, then a disabled cell, then the
// picker's delegate. Without a picker or a delegate the steps that need them are passed over and
// the choice is allowed.
bool TRVAssetsCollectionViewController::shouldSelectItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    TRVImagesPickerController* owner = picker();
    if (owner && owner->countOfSelectedAssets() >= TRVImagesPickerController::MaxSelection) {
        (new ui::AlertView(
             TRVLocalizedString("提示"),
             TRVLocalizedString("最多只能选择%1张图片").arg(TRVImagesPickerController::MaxSelection),
             TRVLocalizedString("确定")))->show(this);
        return false;
    }
    auto* cell = static_cast<TRVAssetCollectionViewCell*>(view->cellForItem(path));
    // The view may have no cell for the path; the item then counts as enabled.
    if (cell && !cell->isEnabled())
        return false;
    TRVImagesPickerControllerDelegate* delegate = owner ? owner->delegate() : nullptr;
    return !delegate || delegate->imagesPickerController_shouldSelectAsset(owner, m_assets->at(path.row));
}

void TRVAssetsCollectionViewController::didSelectItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    // Held as a copy, so it stays valid even if a library change resets m_assets while the calls
    // below run.
    const platform::PhotoAsset asset = m_assets->at(path.row);
    if (auto* cell = static_cast<TRVAssetCollectionViewCell*>(view->cellForItem(path)))
        cell->setChecked(true);
    TRVImagesPickerController* owner = picker();
    if (!owner)
        return;
    // The picker is told before its delegate, so the delegate hears of a choice already handed
    // over.
    owner->selectAsset(asset);
    if (TRVImagesPickerControllerDelegate* delegate = owner->delegate())
        delegate->imagesPickerController_didSelectAsset(owner, asset);
}

void TRVAssetsCollectionViewController::didDeselectItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    const platform::PhotoAsset asset = m_assets->at(path.row);
    TRVImagesPickerController* owner = picker();
    TRVImagesPickerControllerDelegate* delegate = owner ? owner->delegate() : nullptr;
    // The view has already dropped the selection when this is called, so a refusal is carried out
    // by selecting the item again. The check mark has not been touched yet and simply stays.
    if (delegate && !delegate->imagesPickerController_shouldDeselectAsset(owner, asset)) {
        view->selectItem(path);
        return;
    }
    if (auto* cell = static_cast<TRVAssetCollectionViewCell*>(view->cellForItem(path)))
        cell->setChecked(false);
    if (!owner)
        return;
    owner->deselectAsset(asset);
    if (delegate)
        delegate->imagesPickerController_didDeselectAsset(owner, asset);
}

// A result that is not null implies that picker() is not null either, which is why the highlight
// methods pass picker() on without testing it.
TRVImagesPickerControllerDelegate* TRVAssetsCollectionViewController::pickerDelegate() const
{
    TRVImagesPickerController* owner = picker();
    return owner ? owner->delegate() : nullptr;
}

bool TRVAssetsCollectionViewController::shouldHighlightItem(ui::CollectionView*, const ui::IndexPath& path)
{
    TRVImagesPickerControllerDelegate* delegate = pickerDelegate();
    // The delegate is asked only about a row the list holds; without a delegate, a list or such a
    // row the highlight is allowed.
    return !delegate || !m_assets || path.row >= m_assets->size() ||
           delegate->imagesPickerController_shouldHighlightAsset(picker(), m_assets->at(path.row));
}

void TRVAssetsCollectionViewController::didHighlightItem(ui::CollectionView*, const ui::IndexPath& path)
{
    // Here the same tests lead to silence: with no delegate or no such row nobody is told.
    if (TRVImagesPickerControllerDelegate* delegate = pickerDelegate(); delegate && m_assets && path.row < m_assets->size())
        delegate->imagesPickerController_didHighlightAsset(picker(), m_assets->at(path.row));
}

void TRVAssetsCollectionViewController::didUnhighlightItem(ui::CollectionView*, const ui::IndexPath& path)
{
    if (TRVImagesPickerControllerDelegate* delegate = pickerDelegate(); delegate && m_assets && path.row < m_assets->size())
        delegate->imagesPickerController_didUnhighlightAsset(picker(), m_assets->at(path.row));
}
