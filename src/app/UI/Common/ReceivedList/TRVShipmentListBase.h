#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerInterface.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QColor>
#include <QPointer>

#include <memory>
#include <type_traits>

// What the member's shipment lists (received and sent, of every region) share
// below their rows: the band of segments over a table, the empty-list panel,
// pull-down and pull-up bound to the list on screen, the stop when nobody is
// logged in, how a page answer is taken, and the change of member: the list
// then shows nothing of the member who left, waits for none of its answers,
// and asks the next member's first page when it next appears. A list says
// which segments it has, which list is on screen and how it pulls.
class TRVShipmentListBase : public TRVBaseViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    ~TRVShipmentListBase() override;

    // One section: the rows of the list on screen.
    int numberOfRows(ui::TableView* table, int section) override;
    int heightForHeader(ui::TableView* table, int section) override;

    // Takes a page answer of a kind into `list`: the outcome, the entries it
    // brought and the answer as read.
    template <class Page, class Item>
    static TRVPagedListModel::Outcome takePage(TRVPagedList<Item>& list, int kind, const TRVOutputUIData* data,
                                               std::type_identity_t<QList<Item>>* results = nullptr,
                                               TRVPagedListModel::Answer* read = nullptr)
    {
        const Page* page = TRVDataControllerInterface::recordAs<Page>(data);
        if (!data)
            return TRVPagedListModel::Outcome::Ignored;
        auto answer = TRVPagedListModel::Answer::to(data);
        answer.kind = kind;
        // A page count does not make a refusal a page: only a success is one.
        answer.success = data->isSuccess() && page;
        answer.isCache = page && page->isCache();
        if (page)
            answer.readPaging(*page);
        if (read)
            *read = answer;
        // A cached first page is read as its rows show, not here.
        if constexpr (requires(const Page& p) { p.cachedRows(); }) {
            if (answer.success && page->cachedRows())
                return list.take(answer, page->cachedRows());
        }
        const QList<Item> entries = answer.success ? page->results() : QList<Item>();
        if (results)
            *results = entries;
        return list.take(answer, entries);
    }

protected:
    explicit TRVShipmentListBase(QObject* parent);

    // A memo written or a row changed meanwhile shows on its row.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The paged lists start over by themselves; the screen takes its rows,
    // questions, waits and editing away and shows the empty list.
    void memberDidChange() override;
    // What a list keeps of the member besides its paged rows (a walk through
    // its pages, changes shown on rows, counts); nothing by default.
    virtual void forgetMemberState() {}
    // Draws the list on screen anew: rows, segment titles, the empty panel.
    virtual void showRows() = 0;

    // The model of the list on screen.
    virtual TRVPagedListModel& model() = 0;
    // The rows the list on screen shows.
    virtual int rowsShown() const = 0;
    // Pull-down and pull-up.
    virtual void pullDown() = 0;
    virtual void pullUp() = 0;
    virtual void segmentChanged(int index) = 0;

    // The band of `segments`, `table` under it on `tableColor`, the empty-list
    // panel named `panelName` over it and the indicators bound to the model on
    // screen; then the list hears the facade's answers.
    void buildListViews(const QStringList& segments, ui::TableView* table, const QColor& tableColor,
                        const QString& panelName, const QString& emptyTip);
    // Lists of other kinds on the same table end its indicators as well.
    void followModel(TRVPagedListModel& other) { m_indicators->follow(other); }
    // Nobody is logged in: nothing is asked, the empty panel shows and the
    // indicators of `list` end (a pull begun while logged out as well).
    bool stopWhenLoggedOut(TRVPagedListModel& list);
    // The first load, and a segment not known to hold rows, show the header's
    // refreshing as a pull-down does, which asks for the page.
    void beginPullDown();
    // "确定删除?" with "取消" and "确定" under `tag`; the list hears the answer.
    void askToDelete(int tag);
    // The 25-point "清空全部" bar under the rows, made when first wanted (the
    // table may let it go with its footer). Its question comes as the finger
    // lands (`onPress`) or as it lifts: clearBarTouched().
    ui::Button* clearBar(bool onPress);
    virtual void clearBarTouched() {}
    // The segments, the clear bar and the right bar button wait while a request is out.
    void setControlsEnabled(bool enabled);
    // "提示" with an answer's message (or "网络异常").
    void showFailure(const TRVOutputUIData* data);
    // Whether an answer says the request went through.
    static bool succeeded(const TRVOutputUIData* data) { return data && data->isSuccess(); }

    QPointer<ui::SegmentedControl> m_signTypeControl;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_emptyPanel;
    QPointer<ui::ImageView> m_tipImageView;
    QPointer<ui::Label> m_tipLabel;

private:
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
    QPointer<ui::Button> m_clearBar;
    bool m_controlsEnabled = true;
    // The member changed since the list last showed: it asks afresh when it appears.
    bool m_pullOnAppear = false;
};
