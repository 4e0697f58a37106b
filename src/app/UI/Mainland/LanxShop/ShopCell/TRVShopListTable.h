#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

#include <QRect>

#include <optional>

class QWidget;
class TRVShopListTableViewCellDelegate;
namespace ui {
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace ui

// The table of the service-point lists (the nearby points, the followed
// points): plain and grey without separators, a TRVShopListTableViewCell a
// point, named "tableview". Its rows stand at their one-line height until
// they come into view, where each is measured (rowHeight): a list of
// thousands measures a screenful as it opens.
namespace TRVShopListTable {

ui::TableView* make(QWidget* parent, const QRect& frame, ui::TableViewDataSource* dataSource,
                    ui::TableViewDelegate* delegate);
// How high the row of `shop` stands: the row's one-line height, grown for
// the point's name and address (TRVShopListTableViewCell::growthFor).
int rowHeight(const std::optional<TRVShopSummaryItemOutputUIData>& shop);
// The row showing `shop` (a row past the list shows nothing of its own), its
// route button reporting to `delegate`.
ui::TableViewCell* row(ui::TableView* table, const std::optional<TRVShopSummaryItemOutputUIData>& shop,
                       TRVShopListTableViewCellDelegate* delegate);

} // namespace TRVShopListTable
