/*
 * Feeds a table that shows either points or remembered searches, and handles a tap on each kind of
 * row. The choice hangs on whether search.shops() is empty, and count(), height() and estimate()
 * test it alike, so they must keep agreeing. The history is read again on every call, so a row
 * number fits only while the history and the points stay as they were when the table was loaded.
 */
#include "UI/Common/ShopSearch/TRVShopSearchRows.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"
#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"
#include "UI/Common/Shop/TRVShopOpen.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"
#include "text/TextField.h"

namespace TRVShopSearchRows {

int count(const TRVShopSearchEngine& search)
{
    // An answer whose points are all filtered out also falls back to the history. With 3 points
    // and 8 entries this gives 3; with no points, 8.
    const qsizetype rows = search.shops().isEmpty() ? TRVShopSearchEngine::history().size() : search.shops().size();
    return static_cast<int>(rows);
}

int height(const TRVShopSearchEngine& search, const ui::TableView* table, int row, int pointRowHeight,
           int (*growth)(const TRVShopItemOutputUIData&))
{
    // A row outside the points gets the bare height, without calling growth. For a pointRowHeight
    // of 80 and a growth of 14 the row is 94 high.
    if (!search.shops().isEmpty())
        return pointRowHeight + (row >= 0 && row < search.shops().size() ? growth(search.shops().at(row)) : 0);
    return TRVShopSearchTableViewCell::height(TRVShopSearchEngine::history().value(row), table->width());
}

int estimate(const TRVShopSearchEngine& search, int pointRowHeight)
{
    return search.shops().isEmpty() ? TRVShopSearchTableViewCell::StandardHeight : pointRowHeight;
}

QWidget* header(const ui::TableView* table, const QString& title)
{
    const QColor grey(220, 220, 220);
    // Made without a parent, so whoever receives the header must take ownership of it.
    auto* header = new ui::View;
    header->setBackgroundColor(grey);
    header->resize(table->width(), HeaderHeight);
    auto* label = new ui::Label(title, header);
    label->setFont(ui::Font::system(16));
    label->setTextColor(QColor(118, 118, 118));
    label->setBackgroundColor(grey);
    label->setGeometry(10, 0, table->width(), HeaderHeight);
    return header;
}

ui::TableViewCell* historyRow(ui::TableView* table, int row)
{
    // The cast is unchecked and the cell is used at once: the table must supply a
    // TRVShopSearchTableViewCell for this identifier.
    auto* cell = static_cast<TRVShopSearchTableViewCell*>(
        table->dequeueReusableCell(TRVShopSearchTableViewCell::reuseIdentifier()));
    // A cell reused past the end must not show another search's entry.
    cell->setHistoryEntry(TRVShopSearchEngine::history().value(row));
    return cell;
}

void openPoint(const TRVShopSearchEngine& search, int row, bool select, const QString& waybillID,
               ui::ViewController* from)
{
    // While the history is shown there are no points, so this also turns away every history row.
    if (row < 0 || row >= search.shops().size())
        return;
    const TRVShopSummaryItemOutputUIData& shop = search.shops().at(row);
    if (select)
        TRVShopOpen::detailToSelect(shop, waybillID, from);
    else
        TRVShopOpen::detail(shop, from);
}

TRVShopRules::HistoryParts recall(TRVShopSearchEngine& search, int row, ui::TextField* field, ui::Label* label,
                                  bool takesDistrict)
{
    const QString entry = TRVShopSearchEngine::history().value(row);
    const TRVShopRules::HistoryParts parts = TRVShopRules::splitHistoryEntry(entry);
    if (parts.hasRegion) {
        field->setText(parts.text);
        // The label changes even when takesDistrict is false; the engine then still searches in
        // its own district.
        TRVShopSearchEngine::showRegion(label, TRVShopRules::lastRegionWord(parts.region));
    } else {
        field->setText(QString());
        TRVShopSearchEngine::showRegion(label, QString());
    }
    search.recall(entry, takesDistrict);
    return parts;
}

} // namespace TRVShopSearchRows
