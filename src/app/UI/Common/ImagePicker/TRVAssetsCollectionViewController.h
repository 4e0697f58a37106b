/*
 * Declares a grid screen that serves as its collection view's data source and delegate at once.
 * Its state is an album given from outside and the list read from it later. Both are optional, so
 * that "not set" and "not read yet" stay distinct from "empty". The public overrides answer the
 * collection view, while loading stays private and is started by the screen's appearance or a
 * library change.
 */
#pragma once

#include "UI/Common/ImagePicker/TRVAssetsPickerScreen.h"

#include "collection/CollectionView.h"
#include "photos/PhotoLibrary.h"

#include <optional>

class TRVImagesPickerControllerDelegate;

// "照片墙": the photos of one album, four to a row, the newest in view at the
// end; photos are chosen and unchosen here, at most nine.
class TRVAssetsCollectionViewController : public TRVAssetsPickerScreen,
                                          public ui::CollectionViewDataSource,
                                          public ui::CollectionViewDelegate
{
    Q_OBJECT
public:
    // Items and spacing on this phone's screen size.
    static constexpr int ItemSide = 78;
    // Four tiles of 78 with three gaps of 2 take 318 points, the least width that holds four to a
    // row.
    static constexpr int Spacing = 2;
    static constexpr int FooterHeight = 47;

    explicit TRVAssetsCollectionViewController(QObject* parent = nullptr);

    // To be called before the screen first appears: it does not drop a list already read, so
    // loadAssets would keep the former album's photos under the new title.
    void setAssetsGroup(const platform::PhotoAlbum& album) { m_assetsGroup = album; }
    const std::optional<platform::PhotoAlbum>& assetsGroup() const { return m_assetsGroup; }
    // Unset until the first load and again after a library change until the next one; an empty
    // list means there is nothing to show.
    const std::optional<QList<platform::PhotoAsset>>& assets() const { return m_assets; }
    // Null until viewDidLoad has run.
    ui::CollectionView* collectionView() const { return m_collectionView; }
    // The footer's text for the album's photos.
    static QString footerText(int photos, int videos);

    int numberOfItems(ui::CollectionView* view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    QWidget* viewForSupplementary(ui::CollectionView* view, ui::SupplementaryKind kind, int section) override;
    bool shouldSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didDeselectItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    bool shouldHighlightItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didHighlightItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didUnhighlightItem(ui::CollectionView* view, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutContent() override;

private:
    void loadAssets();
    TRVImagesPickerControllerDelegate* pickerDelegate() const;
    void reloadData();

    std::optional<platform::PhotoAlbum> m_assetsGroup;
    std::optional<QList<platform::PhotoAsset>> m_assets;
    ui::CollectionView* m_collectionView = nullptr;
};
