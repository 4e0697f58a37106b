// The photo half of the goods-message editor: the grid, the photo sources
// (the library picker and the camera) and the pager.
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"

#include "Common/TRVImageCompressor.h"
#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailRules.h"
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"
#include "UI/Common/WBTextView/WBTextView.h"
#include "UI/Common/WebImage/TRVWebImage.h"

#include "Kits.h"
#include "Scheduler.h"
#include "camera/Camera.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "overlays/AlertController.h"
#include "overlays/AlertView.h"

namespace Rules = TRVGoodsDetailRules;

// Counts from both possible sources and leaves the choice to the rules, which also get the upload
// and edit flags. Until the server's data has arrived, the file count passed is 0.
int TRVGoodsDetailViewController::numberOfItems(ui::CollectionView* view, int section)
{
    Q_UNUSED(view);
    Q_UNUSED(section);
    const int files = m_goodsDetailData ? int(m_goodsDetailData->fileList().size()) : 0;
    return Rules::numberOfItems(m_uploadSuccessed, m_isEditMode, int(m_selectedAssetsArray.size()), files);
}

QSize TRVGoodsDetailViewController::sizeForItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    Q_UNUSED(view);
    Q_UNUSED(path);
    // The side comes from the width of the screen's view, not of the grid, and is cut to whole
    // pixels once, so the tile stays square.
    const int side = int(Rules::itemSide(this->view()->width()));
    return QSize(side, side);
}

ui::CollectionViewCell* TRVGoodsDetailViewController::cellForItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    // The cast is unchecked: the class registered under this identifier must be TRVGoodsPhotoCell.
    auto* cell = static_cast<TRVGoodsPhotoCell*>(view->dequeueReusableCell(QStringLiteral("GoodsPhotoCell")));
    // Cells are reused, so a block left from an earlier photo is dropped first; the branches below
    // that return early rely on this.
    cell->setDeleteBlock({});
    if (m_uploadSuccessed) {
        cell->deleteButton()->hide();
        const QList<TRVGoodsDetailImageOutputUIData> files =
            m_goodsDetailData ? m_goodsDetailData->fileList() : QList<TRVGoodsDetailImageOutputUIData>();
        // value() gives a default entry when the row is past the end of the list, where at() would
        // assert.
        TRVWebImage::setImageWithURL(cell->imageView(), files.value(path.row).thumbnailUrl().value_or(QString()),
                                     ui::Image::named(QStringLiteral("goods_detail_cell_placeholder_image")));
        return cell;
    }
    // The row after the last photo is the tile for adding one: with 3 photos, rows 0 to 2 show
    // photos and row 3 shows the tile.
    if (path.row >= m_selectedAssetsArray.size()) {
        cell->imageView()->setImage(ui::Image::named(QStringLiteral("goods_detail_choose_image")));
        cell->deleteButton()->hide();
        return cell;
    }
    const platform::PhotoAsset asset = m_selectedAssetsArray.at(path.row);
    cell->imageView()->setImage(ui::Image(platform::Kits::photoLibrary().thumbnail(asset.url)));
    // Set both ways, because a reused cell may come back with its button hidden by one of the
    // branches above.
    cell->deleteButton()->setVisible(m_isEditMode);
    if (m_isEditMode) {
        // The cell stores the block, so the block holds the screen weakly and checks it before
        // use.
        QPointer<TRVGoodsDetailViewController> self(this);
        // The block remembers the photo, not its place in the grid.
        cell->setDeleteBlock([self, asset] {
            if (!self)
                return;
            self->m_selectedAssetsArray.removeOne(asset);
            self->m_photonCollectionView->reloadData();
        });
    }
    return cell;
}

void TRVGoodsDetailViewController::didSelectItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    view->deselectItem(path);
    // Only a draft has the adding tile. With 2 draft photos, row 2 opens the source sheet and row
    // 1 opens the pager at index 1; for an uploaded message, row 2 is simply its third photo.
    if (!m_uploadSuccessed && path.row == m_selectedAssetsArray.size()) {
        showImagePickerActionSheet();
        return;
    }
    showImagePreviewWithIndex(path.row);
}

// Builds the pager's list from the same source, and in the same order, as cellForItem, so a grid
// row serves directly as the page index.
void TRVGoodsDetailViewController::showImagePreviewWithIndex(int index)
{
    QList<TRVImageItem> images;
    if (m_uploadSuccessed) {
        if (m_goodsDetailData)
            for (const TRVGoodsDetailImageOutputUIData& file : m_goodsDetailData->fileList())
                images << file;
    } else {
        for (const platform::PhotoAsset& asset : m_selectedAssetsArray)
            images << asset;
    }
    auto* pager = new TRVImagesPreviewController(images);
    pager->setPageIndex(index);
    TRVPageUtility::presentModalViewController(pager, this, true);
}

void TRVGoodsDetailViewController::showImagePickerActionSheet()
{
    QPointer<TRVGoodsDetailViewController> self(this);
    ui::AlertController sheet(TRVLocalizedString("请选择宝贝照片"), QString(),
                              ui::AlertController::Style::ActionSheet);
    sheet.addAction(TRVLocalizedString("取消"), ui::AlertController::ActionStyle::Cancel);
    sheet.addAction(TRVLocalizedString("相册"), ui::AlertController::ActionStyle::Default, [self] {
        if (self)
            self->showImagePicker();
    });
    sheet.addAction(TRVLocalizedString("相机"), ui::AlertController::ActionStyle::Default, [self] {
        if (self)
            self->showCamera();
    });
    sheet.show(view());
}

void TRVGoodsDetailViewController::showImagePicker()
{
    auto* picker = new TRVImagesPickerController;
    // A goods message carries pictures: its picker offers no videos.
    picker->setAssetsFilter(platform::AssetsFilter::AllPhotos);
    picker->setDelegate(this);
    // The picker must start from the current photos, since its answer replaces the whole list and
    // would otherwise lose them.
    picker->setSelectedAssets(m_selectedAssetsArray);
    TRVPageUtility::presentModalViewController(picker, this, true);
}

// The answer is the complete selection, not an addition: photos missing from it leave the draft.
// The output view then takes the text typed so far, and the count change is told last, once the
// new list is in place.
void TRVGoodsDetailViewController::imagesPickerController(TRVImagesPickerController* picker,
                                                          const QList<platform::PhotoAsset>& assets)
{
    Q_UNUSED(picker);
    m_selectedAssetsArray = assets;
    m_photonCollectionView->reloadData();
    m_outputTextView->setText(m_inputTextView->text());
    tellCountChanged();
}

bool TRVGoodsDetailViewController::isCameraDeviceAvailable() const
{
    return platform::Kits::camera().isAvailable();
}

void TRVGoodsDetailViewController::showCamera()
{
    // Checked before the camera opens, because each shot appends one photo to the list, while the
    // library picker replaces it.
    if (m_selectedAssetsArray.size() >= Rules::MaxPhotos) {
        (new ui::AlertView(TRVLocalizedString("提示"),
                           TRVLocalizedString("最多只能选择%d张图片")
                               .replace(QLatin1String("%d"), QString::number(Rules::MaxPhotos)),
                           TRVLocalizedString("确定")))->show(this);
        return;
    }
    // Made on first use and owned by the screen. The QPointer turns null if the picker is
    // destroyed, so the next call makes a new one.
    if (!m_cameraPickerController && isCameraDeviceAvailable()) {
        // Kept by the screen between uses, as the one camera picker it makes.
        m_cameraPickerController = new TRVCameraPickerController(this);
        m_cameraPickerController->setDelegate(this);
    }
    // Without an available camera no picker was made, and the request ends here silently.
    if (!m_cameraPickerController)
        return;
    TRVPageUtility::presentModalViewController(m_cameraPickerController, this, true);
}

void TRVGoodsDetailViewController::cameraPickerDidTakePhoto(TRVCameraPickerController* picker, const QImage& photo)
{
    // Camera photos are stored small: re-encoded at quality 0.1 before they go into the album.
    const QImage small = QImage::fromData(TRVImageCompressor::jpegData(photo, 10), "JPEG");
    // A photo that cannot be encoded and decoded again gives a null image, and the album write is
    // skipped.
    const platform::PhotoWriteResult written =
        small.isNull() ? platform::PhotoWriteResult{} : platform::Kits::photoLibrary().writeImageToSavedPhotosAlbum(small);
    std::optional<platform::PhotoAsset> asset;
    // The photo counts as stored only with both an asset and error code 0; it is then looked up by
    // its URL, and that result joins the draft.
    if (written.asset && written.error.code() == 0)
        asset = platform::Kits::photoLibrary().assetForURL(written.asset->url);
    if (asset) {
        QPointer<TRVGoodsDetailViewController> self(this);
        // The list and views change in a posted task, not inside the picker's callback. The screen
        // may be gone by then, hence the weak pointer, and the asset is captured by value because
        // the local ends with this method.
        platform::Scheduler::post([self, found = *asset] {
            if (!self)
                return;
            self->m_selectedAssetsArray << found;
            self->m_photonCollectionView->reloadData();
            self->m_outputTextView->setText(self->m_inputTextView->text());
            self->tellCountChanged();
        });
    }
    // The picker closes whether or not the photo was stored; after a failure the selection stays
    // as it was.
    picker->dismissViewController(true);
}
