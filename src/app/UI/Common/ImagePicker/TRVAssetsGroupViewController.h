#pragma once

#include "UI/Common/ImagePicker/TRVAssetsPickerScreen.h"

#include "photos/PhotoLibrary.h"
#include "table/TableViewDelegate.h"

#include <optional>

namespace ui {
class TableView;
}

// "照片组": the albums of the photo library, the saved photos first. As soon
// as the albums are loaded it puts the grid of the saved photos on top, so
// the picker opens on the user's photos.
class TRVAssetsGroupViewController : public TRVAssetsPickerScreen,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // Rows on this phone's screen size.
    static constexpr int RowHeight = 90;

    explicit TRVAssetsGroupViewController(QObject* parent = nullptr);

    const QList<platform::PhotoAlbum>& groups() const { return m_groups; }
    const std::optional<platform::PhotoAlbum>& defaultGroup() const { return m_defaultGroup; }
    ui::TableView* tableView() const { return m_tableView; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void layoutContent() override;

private:
    void loadGroups();
    void reloadData();

    QList<platform::PhotoAlbum> m_groups;
    std::optional<platform::PhotoAlbum> m_defaultGroup;
    ui::TableView* m_tableView = nullptr;
};
