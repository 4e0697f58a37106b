/*
 * Builds and fills the shop table for screens that bring their own data source and delegate. make
 * registers the cell class, row takes such cells back from the table, and rowHeight measures a
 * shop without needing a cell.
 */
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTable.h"

#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"

#include "table/TableView.h"

namespace TRVShopListTable {

ui::TableView* make(QWidget* parent, const QRect& frame, ui::TableViewDataSource* dataSource,
                    ui::TableViewDelegate* delegate)
{
    auto* table = new ui::TableView(ui::TableView::Style::Plain, parent);
    table->setObjectName(QStringLiteral("tableview"));
    table->setGeometry(frame);
    table->setBackgroundColor(QColor(242, 242, 242));
    // row casts what it dequeues under this identifier without a check, so the factory must keep
    // making TRVShopListTableViewCell.
    table->registerCell(TRVShopListTableViewCell::reuseIdentifier(),
                        [] { return new TRVShopListTableViewCell; });
    table->setSeparatorStyle(ui::TableView::Separator::None);
    table->setEstimatedRowHeight(TRVShopListTableViewCell::Height);
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}

int rowHeight(const std::optional<TRVShopSummaryItemOutputUIData>& shop)
{
    // With a growth of 18 the row is 120 + 18 = 138 high; without a shop it stays at 120.
    return TRVShopListTableViewCell::Height + (shop ? TRVShopListTableViewCell::growthFor(*shop) : 0);
}

ui::TableViewCell* row(ui::TableView* table, const std::optional<TRVShopSummaryItemOutputUIData>& shop,
                       TRVShopListTableViewCellDelegate* delegate)
{
    auto* cell = static_cast<TRVShopListTableViewCell*>(
        table->dequeueReusableCell(TRVShopListTableViewCell::reuseIdentifier()));
    if (shop)
        cell->setDataShopinfo(*shop);
    cell->setDelegate(delegate);
    return cell;
}

} // namespace TRVShopListTable
