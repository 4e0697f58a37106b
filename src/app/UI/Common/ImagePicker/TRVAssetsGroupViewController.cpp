/*
 * Lists the library's albums as table rows and opens an album's grid on the same navigation stack,
 * for a tapped row or unasked for the saved photos. loadGroups copies the albums, stamps each with
 * the picker's filter and remembers the saved photos; reloadData refreshes the table and posts the
 * step that puts the grid on the stack. A library change takes the same path once the view is
 * loaded.
 */
#include "UI/Common/ImagePicker/TRVAssetsGroupViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "controllers/NavigationController.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

TRVAssetsGroupViewController::TRVAssetsGroupViewController(QObject* parent) : TRVAssetsPickerScreen(parent)
{
    setObjectName(QStringLiteral("TRVAssetsGroupViewController"));
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::PhotoLibrary::changedNotification(), [this](const platform::Notification&) {
            // A view not loaded yet needs nothing here, since viewDidLoad loads the albums itself.
            if (isViewLoaded())
                loadGroups();
        });
}

void TRVAssetsGroupViewController::viewDidLoad()
{
    TRVAssetsPickerScreen::viewDidLoad();
    setTitle(TRVLocalizedString("照片组"));
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("assetsGroupTable"));
    m_tableView->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layoutContent();
    loadGroups();
}

void TRVAssetsGroupViewController::layoutContent()
{
    if (m_tableView)
        m_tableView->setGeometry(contentRect());
}

void TRVAssetsGroupViewController::loadGroups()
{
    m_groups.clear();
    m_defaultGroup.reset();
    // A library that may not be read has no albums: the list stays empty, silently.
    TRVImagesPickerController* owner = picker();
    for (platform::PhotoAlbum album : platform::Kits::photoLibrary().albums()) {
        // The filter travels inside the album: the grid filters by its album's assetsFilter. It
        // therefore has to be set before the copies into m_groups and m_defaultGroup are made.
        // Without a picker nothing is filtered out.
        album.assetsFilter = owner ? owner->assetsFilter() : platform::AssetsFilter::AllAssets;
        m_groups << album;
        // If several albums are marked as saved photos, the first one wins.
        if (album.isSavedPhotos && !m_defaultGroup)
            m_defaultGroup = album;
    }
    reloadData();
}

void TRVAssetsGroupViewController::reloadData()
{
    // A readable library always lists its saved photos, so no album at all
    // means it may not be read: the list stays empty, without a message. An
    // empty album shows the empty view in its grid.
    showNoAssetsView(m_tableView, false);
    m_tableView->reloadData();
    if (!m_defaultGroup)
        return;
    // As the library answers its enumeration: once the stack is in place.
    QPointer<TRVAssetsGroupViewController> self(this);
    // By the time this runs the screen may be gone, the default album reset by another load, or
    // the navigation stack left, so all three are tested again.
    platform::Scheduler::post([self] {
        if (!self || !self->m_defaultGroup || !self->navigationController())
            return;
        auto* grid = new TRVAssetsCollectionViewController;
        grid->setAssetsGroup(*self->m_defaultGroup);
        // Replaces the whole stack at once and without animation, keeping this list beneath the
        // grid so that going back from the grid leads here.
        self->navigationController()->setViewControllers({self.data(), grid}, false);
    });
}

int TRVAssetsGroupViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(m_groups.size());
}

int TRVAssetsGroupViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return RowHeight;
}

ui::TableViewCell* TRVAssetsGroupViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVAssetsGroupViewCell*>(table->dequeueReusableCell(TRVAssetsGroupViewCell::Identifier));
    // No cell class is registered with this table, so a row is made here whenever there is none to
    // reuse.
    if (!cell)
        cell = new TRVAssetsGroupViewCell;
    TRVImagesPickerController* owner = picker();
    // Without a picker the numbers are shown.
    cell->setAssetsGroup(m_groups.at(path.row), !owner || owner->showsNumberOfAssets());
    return cell;
}

void TRVAssetsGroupViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // The row is checked before at(), which must not be given an index outside the list.
    if (path.row < 0 || path.row >= m_groups.size() || !navigationController())
        return;
    auto* grid = new TRVAssetsCollectionViewController;
    grid->setAssetsGroup(m_groups.at(path.row));
    navigationController()->pushViewController(grid, true);
}
