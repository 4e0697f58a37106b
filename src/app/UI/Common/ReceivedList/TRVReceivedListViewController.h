#pragma once

#include "Common/TRVOptionalText.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/PagedList/TRVListCountdown.h"
#include "UI/Common/ReceivedList/TRVShipmentListBase.h"

#include <utility>

class TRVReciveCellBase;

// What every region's list of shipments addressed to the member has in
// common: the two segments ("未签收", "已签收") titled with the rows loaded,
// five rows a page with pull-down and pull-up, the empty-list panel, the
// delivered rows' deletion (a swipe, several picked after "删除", or all
// loaded through "清空全部"), and the memo on every row. A region's list
// says how it asks for a page, how a not-delivered row looks and what a row
// opens. Only answers to its own requests apply: a deletion another screen
// made neither reloads this list nor shows an alert here.
class TRVReceivedListBase : public TRVShipmentListBase
{
    Q_OBJECT
public:
    static constexpr int PageSize = 5;
    static constexpr int FooterHeight = 50;
    enum Kind { NotSigned = 0, Signed = 1 };

    int selectedKind() const;
    // Pull-down, a segment change, a change that went through: page 1 again.
    void loadFirstPage();
    // Pull-up and every appearance: the next page, or only the display when there is none.
    void loadMorePage();
    void refreshUI();
    void signTypeControlValueChanged(int index);
    // "删除" puts the delivered rows into picking mode; "完成" deletes those picked
    // (or, with none picked, leaves the mode and offers "删除" again).
    void editButtonTouched();
    void completeButtonTouched();
    void clearButtonTouched();

    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    void TRVDataController_DeleteWaybillDidFinished(const TRVOutputUIData* data) override;

    ui::SegmentedControl* signTypeControl() const { return m_signTypeControl; }
    TRVTableView* tableview() const { return static_cast<TRVTableView*>(m_tableview.data()); }
    QWidget* placeholderView() const { return m_emptyPanel; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    QWidget* footView();
    int rowCount() const { return rowsShown(); }

protected:
    TRVReceivedListBase(int clearAlertTag, const QString& emptyTip, QObject* parent);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void pullDown() override { loadFirstPage(); }
    void pullUp() override { loadMorePage(); }
    void segmentChanged(int index) override { signTypeControlValueChanged(index); }
    void forgetMemberState() override;
    void showRows() override;

    // --- What a region's list says.
    // The model of the rows (the derived list keeps the entries): model().
    virtual void clearRows() = 0;
    virtual QString idAt(int row) const = 0;
    virtual QStringList loadedIDs() const = 0;
    virtual void hideForDeletion(const QStringList& ids) = 0;
    virtual bool settleDeletion(bool deleted) = 0;
    // Asks for a page of a kind; the facade's ticket comes back. Unless a
    // region's list has a server of its own, the page is the member's
    // "waybill.recwaybill" one.
    virtual TRVAnswerTicket requestPage(int kind, int page);
    virtual void registerCells(TRVTableView* table) = 0;
    virtual ui::TableViewCell* notSignedCell(ui::TableView* table, int row) = 0;
    virtual int notSignedHeight(int row) = 0;
    // A not-signed row's height in its plainest shape, every text on one line:
    // where the table places such a row until it shows (the table's estimate
    // while the kind shows), so that a long list is measured a screenful at a time.
    virtual int notSignedEstimate() const = 0;
    // The delivered row: the mainland's delivered cell, filled by the list.
    virtual void fillSigned(TRVReciveCellBase* cell, int row) = 0;
    // The delivered row's height while its step stands on one line: the
    // mainland's delivered row's, which Hong Kong's and Macau's and Taiwan's
    // lists show too. The table places a delivered row at it until the row
    // shows: a cached list of thousands is not read whole to lay it out.
    virtual int signedHeight() const;
    // A delivered row's real height, for the latest step it shows, with its
    // content `width` wide.
    virtual int signedRowHeight(int row, int width) const;
    // The latest step on a delivered row ("" outside the list).
    virtual QString signedStep(int row) const = 0;
    // The delivered row's reuse identifier; a region with a row of its own registers it in registerCells.
    virtual QString signedIdentifier() const;
    // Whether "删除" picks several delivered rows to delete at once.
    virtual bool offersMultipleDeletion() const { return true; }
    virtual void openWaybill(const QString& waybillID) = 0;
    // The delivered rows' deletion answered: a successful one is also told.
    virtual bool alertsOnEveryDeleteAnswer() const { return false; }
    // What the memo line of a row without a memo says.
    virtual QString emptyMemoText() const;
    // Whether "删除" stays on while a page of delivered rows loads.
    virtual bool keepsEditButtonWhileLoading() const { return false; }

    // After a page answer of the kind was taken (the derived list applied it).
    void pageAnswered(int kind, TRVPagedListModel::Outcome outcome, bool isCache, bool success);
    // The memo of a waybill on a row, in blue with the empty memo text when
    // there is none; its button opens the memo editor.
    void fillMemo(TRVReciveCellBase* cell, const QString& waybillID);
    // The member is not logged in: nothing is asked, the indicators end.
    bool stopWhenLoggedOut() { return TRVShipmentListBase::stopWhenLoggedOut(model()); }
    // The screen about to be pushed changes a row on screens of its own (the
    // self-pickup choice and the point's detail): back from it, the list asks
    // its first page again instead of the next one.
    void reloadOnReturn() { m_reloadOnReturn = true; }

private:
    void send(const TRVPagedListModel::Request& request);
    void deleteWaybills(const QStringList& waybillIDs);
    void showEditButton();
    void setSendTypeControlOrderCount(int count, int index);

    const int m_clearAlertTag;
    const QString m_emptyTip;
    TRVAnswerTickets m_deleteTickets{TRVAnswerTickets::Holding::ForTheMember};
    QPointer<QWidget> m_footView;
    bool m_reloadOnReturn = false;
};

// The entries of a received list of one record kind, kept by waybill number.
template <class Item>
class TRVReceivedListRows
{
public:
    TRVReceivedListRows() { list.setIdField(&waybillOf); }

    TRVPagedList<Item> list{TRVReceivedListBase::PageSize, [](const Item& item) { return waybillOf(item); },
                            TRVPagedListModel::Paging::ByPage, TRVReceivedListBase::NotSigned};

    // The entry's waybill number as it holds it; empty when it has none.
    static const QString& waybillOf(const Item& item)
    {
        static const QString none;
        const std::optional<QString>& waybill = item.waybillID();
        return waybill ? *waybill : none;
    }

    QStringList loadedIDs() const
    {
        QStringList ids;
        for (const Item& item : list.visible()) {
            const QString& id = waybillOf(item);
            if (!id.isEmpty())
                ids << id;
        }
        return ids;
    }

    // Takes a list answer of a kind: the outcome, and the entries a server page
    // brought (a cached page's are read as their rows show, not handed out).
    template <class Page>
    TRVPagedListModel::Outcome take(int kind, const TRVOutputUIData* data, QList<Item>* results = nullptr)
    {
        return TRVShipmentListBase::takePage<Page>(list, kind, data, results);
    }
};

// A received list whose rows are the entries of one record kind: the list
// keeps them, a region's list says how they are asked for and drawn.
template <class Item>
class TRVReceivedListOf : public TRVReceivedListBase
{
public:
    QList<Item> rows() const { return m_rows.list.visible(); }
    // The rows read so far: a cached page's rows are read as they show.
    int rowsRead() const { return m_rows.list.entriesRead(); }
    // The paging of the rows: the page the list waits for, and under which ticket.
    const TRVPagedListModel& paging() const { return m_rows.list.model(); }

protected:
    using TRVReceivedListBase::TRVReceivedListBase;

    TRVPagedListModel& model() override { return m_rows.list.model(); }
    void clearRows() override { m_rows.list.clear(); }
    int rowsShown() const override { return m_rows.list.count(); }
    QString idAt(int row) const override { return m_rows.list.idAt(row); }
    QStringList loadedIDs() const override { return m_rows.loadedIDs(); }
    void hideForDeletion(const QStringList& ids) override { m_rows.list.hideForDeletion(ids); }
    bool settleDeletion(bool deleted) override { return m_rows.list.settleDeletion(deleted); }
    QString signedStep(int row) const override
    {
        const std::optional<Item> item = m_rows.list.itemAt(row);
        return item ? signedStepOf(*item) : QString();
    }
    // What a delivered row shows as its latest step, and is measured for.
    static QString signedStepOf(const Item& item) { return TRVOptionalText::routeMessage(item.routeMsg()); }

    // A list answer (a `Page` record) of a kind: the rows take it, then the
    // segment, indicators and alerts follow. `replaced` runs when it replaces the
    // rows. With a countdown, a server page of not-delivered rows seeds it with
    // each row's own remaining time: the page's times replace what was counted,
    // without an extra tick for the page.
    template <class Page>
    void listAnswer(int kind, const TRVOutputUIData* data, TRVListCountdown* countdown = nullptr,
                    const std::function<void()>& replaced = {})
    {
        QList<Item> results;
        const TRVPagedListModel::Outcome outcome = m_rows.template take<Page>(kind, data, &results);
        const auto* page = recordAs<Page>(data);
        const bool isCache = page && page->isCache();
        if (outcome == TRVPagedListModel::Outcome::Replace && replaced)
            replaced();
        const bool taken =
            outcome == TRVPagedListModel::Outcome::Replace || outcome == TRVPagedListModel::Outcome::Append;
        if (countdown && taken && kind == NotSigned && !isCache) {
            // Read, not written: the page's entries are shared, not copied; their
            // waybills are indexed once, by the list's check of a page it takes whole.
            countdown->seed(
                std::as_const(results),
                &TRVReceivedListRows<Item>::waybillOf,
                [](const Item& item) { return item.remainingTimeNum(); }, m_rows.list.takeIndexOf(results));
        }
        pageAnswered(kind, outcome, isCache, data && data->isSuccess());
    }

    TRVReceivedListRows<Item> m_rows;
};
