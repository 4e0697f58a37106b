#pragma once

#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"

#include "overlays/ActionSheet.h"
#include "table/TableViewDelegate.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include <optional>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>


class PreferentialViewController;
class TRVAddressPickerViewDelegate;
class TRVSecondPopupDelegate;
class TRVBaseViewController;
namespace ui {
class Button;
class Label;
class PickerView;
class PickerViewDataSource;
class PickerViewDelegate;
class TextField;
class TextView;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace ui

// What the query tools of every region share on screen: the hot-line sheet
// and its call, the order-form button, the region picker for either end of a
// query, the grey section headers and the two outlined buttons at the foot,
// and the three lists of a freight query. A screen keeps one, made with
// itself as owner.
class TRVQueryToolScaffold : public QObject,
                             public ui::ActionSheetDelegate,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TRVQueryToolScaffold(TRVBaseViewController* screen);

    // A freight screen's own part of its three lists: the rows of the query
    // (its two ends, what else the region asks, the query button) and the
    // queries asked before. The scaffold serves the lists and shows the answer.
    class FreightLists
    {
    public:
        virtual ~FreightLists() = default;
        virtual int conditionRowCount() const = 0;
        virtual ui::TableViewCell* conditionCell(int row) = 0;
        // A row grows with a long place its field shows; FreightRowHeight by default.
        virtual int conditionRowHeight(int row) const;
        virtual void conditionSelected(int row) = 0;
        virtual int historyRowCount() const = 0;
        virtual ui::TableViewCell* historyCell(int row) = 0;
        // The remembered query of the row goes back into the form.
        virtual void historySelected(int row) = 0;
        // The band over the remembered queries; by default the grey band with its title.
        virtual QWidget* historyHeader(int width, int height, const QRect& labelRect);
    };
    struct FreightListViews
    {
        ui::TableView* conditions = nullptr; // "queryConditionsTV"
        ui::TableView* results = nullptr;    // "queryResultsTV", hidden until a query
        ui::TableView* history = nullptr;    // "queryHistoryTV"
    };
    static constexpr int FreightRowHeight = 44;
    static constexpr int FreightHeaderHeight = 35;
    // The three lists on `root`, served by this scaffold for `lists`; a
    // remembered query takes a row `historyRowHeight` tall. A tap on a row
    // ends any typing first.
    FreightListViews freightLists(QWidget* root, FreightLists* lists, int historyRowHeight);
    // The conditions' rows together: the height their list takes, above the lists below it.
    int freightFormHeight() const;
    // Lays the three lists out on the content bounds: the conditions at the
    // top as tall as their rows, the information control `info` in a band
    // `infoHeight` tall under them, the answer and the history below it down
    // to a foot `footHeight` tall. Again after every change of the rows'
    // heights (a long place), so that what stands below moves with them.
    void layoutFreightLists(ui::Button* info, int infoHeight, int footHeight);
    // The answer in its row, `AnswerLineHeight` a line and `extraHeight` more.
    void showFreightAnswer(const QString& answer, int extraHeight = 0);
    QString freightAnswer() const { return m_freightAnswer; }
    int freightAnswerHeight() const { return m_freightAnswerHeight; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    // "澜迅客服竭诚为您服务" with "拨打电话<number>" (index 0) and "取消".
    void showHotlineSheet();
    void clickedButtonAtIndex(ui::ActionSheet* sheet, int buttonIndex) override;

    // Opens the order form for a member; asks for a login otherwise.
    void openOrderForm(TRVQueryToolRules::OrderForm form);

    // Pushes the shared region picker for `owner` (handed back with the region);
    // `otherEnd` is the region already chosen for the query's other end.
    void pickRegion(int owner, int moduleType, TRVAddressPickerViewDelegate* delegate,
                    const std::optional<TRVRegionPersistentData>& otherEnd = std::nullopt);

    // A light grey band with its text at `labelRect`.
    static QWidget* sectionHeader(int width, int height, const QRect& labelRect, const QString& text);
    // The history's header: `sectionHeader` with "清空全部" at its right end
    // (named "clearHistoryButton"), which runs `clear`.
    static QWidget* historyHeader(int width, int height, const QRect& labelRect, const QString& text,
                                  const QObject* receiver, std::function<void()> clear);
    // A row showing a freight answer: its "<br>" parts as lines 21 points apart
    // (the largest face up to 14 points whose lines fit), named "resultLabel".
    static ui::TableViewCell* answerCell(int width, int height, const QString& title);
    static constexpr int AnswerLineHeight = 21;
    // A row showing an HTML answer as rich text (a range's served areas), kept in `view`.
    static ui::TableViewCell* richTextCell(int width, int height, const QString& html, QPointer<ui::TextView>& view);
    // A white picker just below the visible screen of `root`, `height` tall, until slid up.
    static ui::PickerView* bottomPicker(QWidget* root, const QString& name, int height,
                                        ui::PickerViewDataSource* dataSource, ui::PickerViewDelegate* delegate);
    // Slides the picker up into sight (`up`) or down out of it, in `ms`.
    static void slidePicker(ui::PickerView* picker, bool up, int ms);
    // The hot-line (orange) and order-form (red) buttons: corner radius 4, a 1-point border.
    static ui::Button* outlinedButton(const QString& title, const QColor& colour, QWidget* parent);
    struct FootButtons
    {
        ui::Button* hotline = nullptr;   // "拨打客服电话", named "hotlineBtn"
        ui::Button* orderForm = nullptr; // "我要寄件", named "filloderBtn"
    };
    // The two outlined buttons side by side in the foot band of `root`, whose
    // top is `footTop` on a screen `width` points wide.
    static FootButtons footButtons(QWidget* root, int width, int footTop);
    // One of a tool's lists (conditions, results, history), plain, shown, with
    // the screen as its data source and delegate.
    static ui::TableView* list(QWidget* root, const QString& name, ui::TableViewDataSource* dataSource,
                               ui::TableViewDelegate* delegate);
    // A row made for a list of the tool's own: unselectable, `width` by `height`.
    static ui::TableViewCell* plainCell(int width, int height);
    // The tool's "查询" button at `frame` in `parent`, named "queryButton", usable or not.
    static ui::Button* queryButton(QWidget* parent, const QRect& frame, bool enabled);
    // Usable in red, or grey and untouchable; nothing for a button not made yet.
    static void setQueryButtonEnabled(ui::Button* button, bool enabled);
    // "优惠价格说明" in orange at the right of its frame, named "infoBtn": it
    // opens the preferential-price popup (`presentPreferential`).
    static ui::Button* infoButton(QWidget* root);
    // Lays the information control out with its right edge at `right`: the
    // design's 140 points wide, or as wide as its title where that is longer
    // (the English one).
    static void placeInfoButton(ui::Button* button, int right, int top, int height);
    // The preferential-price popup slid up from the bottom over the screen,
    // which `delegate` closes.
    PreferentialViewController* presentPreferential(TRVSecondPopupDelegate* delegate);
    // One line of a remembered query: its caption (`captionWidth` wide) and, at
    // 100 points, its value named `name`, both in the 12-point face. A value
    // wider than its room wraps between its words; the height the line takes
    // (HistoryLineHeight, or more for such a value) is returned, and what it
    // takes beyond HistoryLineHeight moves the lines below and grows the row.
    static constexpr int HistoryLineHeight = 21;
    static int historyLine(QWidget* content, const QString& caption, const QString& value, int top,
                           int captionWidth, const QString& name);
    // The height of `cell`, a remembered query's row made for a list's row
    // height question: the row grows with its lines, which only a made row knows.
    static int rowHeightOf(ui::TableViewCell* cell);
    // A form row's field for a place chosen in the region picker (a tap on the
    // row opens it; the field takes no typing), at `frame` for one line in the
    // 14-point face. A place wider than its line goes on below between its
    // words: the field grows by a line for each further line, and so does its
    // row (placeRowHeight), moving the rows below down.
    static ui::TextField* placeField(QWidget* parent, const QRect& frame, const QString& placeholder,
                                     const QString& text);
    // The height of a form row `rowHeight` tall for one line whose place field
    // (placeField at `frame`) shows `text`.
    static int placeRowHeight(int rowHeight, const QRect& frame, const QString& text);
    // A label of the tool's rows in the `size`-point system face.
    static ui::Label* label(const QString& text, const QRect& frame, int size, QWidget* parent,
                            const QColor& colour = Qt::black);
    static QColor orange() { return QColor(255, 128, 0); }
    static QColor red() { return TRVColors::kRed; }
    static QColor lightGrey() { return QColor(200, 199, 204); }

private:
    QPointer<TRVBaseViewController> m_screen;
    QString m_number;
    FreightLists* m_freight = nullptr;
    FreightListViews m_freightViews;
    int m_historyRowHeight = FreightRowHeight;
    QString m_freightAnswer;
    int m_freightAnswerHeight = 88;
};
