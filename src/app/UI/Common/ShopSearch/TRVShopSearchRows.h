#pragma once

#include "UI/Common/Shop/TRVShopRules.h"

#include <QString>

class QWidget;
class TRVShopItemOutputUIData;
class TRVShopSearchEngine;
namespace ui {
class Label;
class TableView;
class TableViewCell;
class TextField;
class ViewController;
} // namespace ui

// The table both service-point searches show under their fields: the points
// of the last answer or, while there are none, the remembered searches. Each
// screen draws its own point rows and names its section; the rest is here.
namespace TRVShopSearchRows {

inline constexpr int HeaderHeight = 30;

// The points, or the history while there are none.
int count(const TRVShopSearchEngine& search);
// A row's height in `table`: `pointRowHeight` for a point, grown by what
// `growth` (the point's row class's) answers for its name and address; the
// history row's (taller for an entry that wraps) otherwise.
int height(const TRVShopSearchEngine& search, const ui::TableView* table, int row, int pointRowHeight,
           int (*growth)(const TRVShopItemOutputUIData&));
// A row's estimate until it comes into view, read from no row: the least
// height of the rows shown, `pointRowHeight` for points, the standard history
// row's otherwise. A search answered with thousands of points measures the
// rows it shows, not all of them.
int estimate(const TRVShopSearchEngine& search, int pointRowHeight);
// The grey section header with `title`, as wide as `table`.
QWidget* header(const ui::TableView* table, const QString& title);
// The history row of `row` (a `TRVShopSearchTableViewCell` of either region):
// the keyword above, the district below; blank past the history's end.
ui::TableViewCell* historyRow(ui::TableView* table, int row);
// A point's row chosen: its detail, in select mode ready to take `waybillID`.
void openPoint(const TRVShopSearchEngine& search, int row, bool select, const QString& waybillID,
               ui::ViewController* from);
// A history row chosen: its keyword back in `field` and its district's last
// word on `label` ("选择地区" for an entry without one), and `search` told
// where they came from (TRVShopSearchEngine::recall). Answers the entry's parts.
TRVShopRules::HistoryParts recall(TRVShopSearchEngine& search, int row, ui::TextField* field, ui::Label* label,
                                  bool takesDistrict);

} // namespace TRVShopSearchRows
