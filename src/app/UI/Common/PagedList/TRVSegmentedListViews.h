#pragma once

#include "overlays/AlertOwner.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TRVOutputUIData;
namespace ui {
class AlertViewDelegate;
class Button;
class ImageView;
class Label;
class SegmentedControl;
class TableView;
class TableViewCell;
} // namespace ui

// What a list screen with its segments in a band above the table shows
// besides its rows (the received and sent shipment lists of every region):
// the band, the table's place and look, the panel over an empty segment, and
// the alert for a refused or failed request.
namespace TRVSegmentedListViews {

inline constexpr int BandHeight = 44;

// The white band across the top of `root` with the segments, red, the first
// chosen; the control is named "signTypeControl".
ui::SegmentedControl* segmentBand(QWidget* root, const QStringList& titles);
// `table` under the band to the foot of `root`: plain, without separators, on
// `background`, named "tableview".
void placeTable(ui::TableView* table, QWidget* root, const QColor& background);

struct EmptyPanel
{
    QWidget* panel = nullptr;
    ui::ImageView* picture = nullptr;
    ui::Label* tip = nullptr; // named "tipLabel"
};
// The panel, named `name`, over `table` while its segment has no rows: the
// `picture` above `tip`. Hidden at first.
EmptyPanel emptyPanel(QWidget* root, const ui::TableView* table, const QString& name, const QString& tip,
                      const QString& picture = QStringLiteral("waybill_none"));

// A waybill row highlights only while it is edited (its delete button or the
// list's editing control shown): the selection style for its editing state.
void followEditingState(ui::TableViewCell* cell, int state);

// A segment's title with the number of rows loaded in it: "未签收(7)"; the
// bare title without rows.
QString segmentTitle(const QString& title, int count);

// The 50-point footer under the delivered rows, named "footView": the grey
// band covered by the "清空全部" button (named "clearButton"), which runs
// `touched`. It goes when `owner` goes, wherever the table put it.
QWidget* clearAllFooter(QObject* owner, int width, std::function<void()> touched);
// Asks "清空全部?" with "取消" and "确定" under `tag`; `delegate` hears the answer.
void askClearAll(const ui::AlertOwner& screen, ui::AlertViewDelegate* delegate, int tag);

// The 25-point "清空全部" bar with the trash picture under a list (the sent
// lists, the search history), `width` wide, as a table footer. It belongs to
// `owner` (hidden there): the table borrows it while it shows it and gives it
// back on a reload, so one button serves every reload. Named "clearButton".
ui::Button* clearAllBar(QWidget* owner, int width);

// "提示" with the answer's message, or "网络异常" when it brings none, and "确定".
void showFailure(const ui::AlertOwner& screen, const TRVOutputUIData* data);

// Paints `view`'s background in `colour`.
void fill(QWidget* view, const QColor& colour);

} // namespace TRVSegmentedListViews
