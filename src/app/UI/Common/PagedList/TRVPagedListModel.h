#pragma once

#include "Common/TRVIdIndex.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/Common/TRVCachedRows.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVMemberChange.h"
#include "Service/TRVAnswerTicket.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The paging of one list screen, free of widgets: which page of which list
// kind (a book, a message type, a waybill list) it asks for next, which answer
// it takes, and when its refresh indicators end.
//
// Every listener hears every answer, so a list takes only the answer to the
// request it is waiting for: one under the ticket the model holds for it
// (once the screen has told the model which ticket the request got, see
// sent(); it is held as every screen holds its own, TRVAnswerTickets), the same kind, and the same page
// when the answer names one. The cached first page is taken only while page 1 of its kind is
// awaited and does not end the wait. The indicators (pull-down header,
// pull-up footer) end on every path: an answer taken (success or failure),
// a pull-up with no further page, stop() (logout) and endIndicators() (leaving).
//
// The paging is the stored member's: once another member (or nobody) is
// stored, the list starts over from page 1 and waits for nothing it asked for
// the member who left, whatever its screen does. It hears the change as it is
// made: a wait it drops then ends the indicators, as an answer would.
class TRVPagedListModel
{
public:
    // Whether there is a further page: by the answer's total page count, or
    // by the total record count against the entries loaded so far.
    enum class Paging { ByPage, ByTotal };

    struct Request
    {
        int kind = 0;
        int page = 1; // 1 is the first page
        int pageSize = 0;
        TRVAnswerTicket ticket; // the operation that asks for it, once sent
        bool operator==(const Request&) const = default;
    };

    // What a list answer says about itself.
    struct Answer
    {
        int kind = 0;
        bool success = false;
        bool isCache = false;
        std::optional<int> page; // the page it holds, when it says
        std::optional<int> totalPage;
        std::optional<int> totalRecord;
        int count = 0; // entries it holds
        TRVAnswerTicket ticket; // the operation it answers (none for a cached page)

        // An answer record as the list hears it: the operation it answers.
        static Answer to(const TRVOutputUIData* record)
        {
            Answer answer;
            answer.ticket = record ? record->ticket() : TRVAnswerTicket();
            return answer;
        }

        // The paging a list's page record carries, as decimal texts: its page
        // number, total page count and total record count.
        template <class Page> void readPaging(const Page& record)
        {
            page = number(record.pageNumber());
            totalPage = number(record.totalPage());
            totalRecord = number(record.totalRecord());
        }
    };

    enum class Outcome {
        Ignored, // not the answer the list waits for
        Replace, // the list's entries become the answer's
        Append,  // the answer's entries follow the list's
        Failed,  // the awaited request failed: the list keeps what it shows
    };

    explicit TRVPagedListModel(int pageSize, Paging paging = Paging::ByPage, int kind = 0);
    ~TRVPagedListModel();
    // The model hears the change of member on behalf of itself: it stays where it was made.
    TRVPagedListModel(const TRVPagedListModel&) = delete;
    TRVPagedListModel& operator=(const TRVPagedListModel&) = delete;

    // A page or total as an answer carries it (a decimal text); none for a
    // missing, empty or unreadable text.
    static std::optional<int> number(const std::optional<QString>& text);

    int kind() const { return m_kind; }
    int pageSize() const { return m_pageSize; }
    // The page a pull-up asks for; none after the last page. Page 1 again
    // while the rows shown are a cached page (the server's answer failed).
    std::optional<int> nextPage() const { return memberLeft() ? std::optional<int>(1) : m_next; }
    std::optional<Request> waiting() const { return memberLeft() ? std::nullopt : m_waiting; }
    int loadedCount() const { return memberLeft() ? 0 : m_loaded; }
    // Whether the member changed since the list last asked or took a page:
    // what it paged through was another member's.
    bool memberLeft() const { return TRVMemberChange::since(m_member); }

    // First load, pull-down, a change elsewhere: page 1 of the current kind.
    // It supersedes any request still awaited.
    Request reload();
    // Pull-up: the next page; none (and the indicators end) when there is no
    // further page. None as well while a request is awaited: its answer ends
    // the indicators.
    std::optional<Request> loadMore();
    // Another kind on screen: page 1 of it; answers of the old kind are ignored.
    Request switchKind(int kind);
    // The request just returned was sent under this ticket: from now on only
    // an answer carrying it is the awaited one.
    void sent(TRVAnswerTicket ticket);

    // What to do with a broadcast answer: only the awaited kind and page is
    // taken. A failed exchange names no page and ends the wait of its kind, as
    // does an answer of that kind naming a page below 1, which no request asks
    // for, and an answer under the awaited request's ticket that names another
    // kind or page (shown nowhere: Failed).
    Outcome take(const Answer& answer);

    // Logged out (or nothing to load): nothing is awaited and the indicators end.
    void stop();
    // Leaving the screen: the indicators end; an awaited answer still applies.
    void endIndicators();
    void setIndicatorsEnded(std::function<void()> ended) { m_ended = std::move(ended); }

private:
    // Waits for the request (none: for nothing), under no ticket until sent().
    void wait(std::optional<Request> request);
    std::optional<int> pageAfter(int page, const Answer& answer) const;
    // Starts over from page 1, waiting for nothing, once the member changed;
    // a wait dropped so ends the indicators.
    void followMember();

    int m_pageSize;
    Paging m_paging;
    int m_kind;
    std::optional<int> m_next = 1;
    std::optional<Request> m_waiting;
    // The ticket the awaited request was sent under.
    TRVAnswerTickets m_asked;
    int m_loaded = 0;
    std::function<void()> m_ended;
    TRVMemberChange::Count m_member = TRVMemberChange::count();
    // Hears the member change as it is made (see followMember()).
    std::unique_ptr<QObject> m_memberWatch;
};

// A paged list with its entries: what the model decides, applied to the
// entries; entries known by id, so that a row action keeps the entry's id
// from the moment the user chose it and finds the entry again by that id.
// Entries whose deletion is pending are hidden until it is settled. Like its
// paging, the entries are the stored member's: once the member changed, the
// list holds none of them, no pending deletion and no cached row still unread.
template <class Item>
class TRVPagedList
{
public:
    using IdOf = std::function<QString(const Item&)>;
    using Answer = TRVPagedListModel::Answer;
    using Outcome = TRVPagedListModel::Outcome;

    TRVPagedList(int pageSize, IdOf idOf, TRVPagedListModel::Paging paging = TRVPagedListModel::Paging::ByPage,
                 int kind = 0)
        : m_model(pageSize, paging, kind)
        , m_idOf(std::move(idOf))
    {
    }

    TRVPagedListModel& model() { return m_model; }
    const TRVPagedListModel& model() const { return m_model; }

    // Where every entry's id is a text the entry holds, the text itself: a page
    // of thousands is checked for duplicates without copying an id out of each.
    using IdField = const QString& (*)(const Item&);
    void setIdField(IdField field) { m_idField = field; }

    // Applies the answer when it is the one awaited; `answer.count` is taken
    // from `results`.
    Outcome take(Answer answer, const QList<Item>& results)
    {
        followMember();
        answer.count = int(results.size());
        const Outcome outcome = m_model.take(answer);
        apply(outcome, results);
        return outcome;
    }
    // The same for a cached page whose entries are read as their rows show:
    // the list holds the rows unread until a row, or every entry, is wanted.
    Outcome take(Answer answer, const std::shared_ptr<TRVCachedRows<Item>>& rows)
    {
        if (!rows)
            return take(answer, QList<Item>());
        followMember();
        answer.count = rows->count();
        const Outcome outcome = m_model.take(answer);
        if (outcome == Outcome::Replace) {
            clear();
            m_unread = rows;
        } else if (outcome == Outcome::Append) {
            apply(outcome, rows->all());
        }
        return outcome;
    }

    TRVPagedListModel::Request switchKind(int kind)
    {
        followMember();
        clear();
        return m_model.switchKind(kind);
    }

    // The rows on screen: the entries without those pending deletion.
    QList<Item> visible() const
    {
        // With none hidden, the entries themselves, shared rather than copied one by one.
        if (m_pending.isEmpty())
            return entries();
        QList<Item> rows;
        for (const Item& item : entries())
            if (!m_pending.contains(m_idOf(item)))
                rows.append(item);
        return rows;
    }
    int count() const
    {
        if (memberLeft())
            return 0;
        if (m_pending.isEmpty())
            return m_unread ? m_unread->count() : int(m_items.size());
        int shown = 0;
        for (const Item& item : entries())
            if (!m_pending.contains(m_idOf(item)))
                ++shown;
        return shown;
    }
    bool isEmpty() const { return count() == 0; }
    // The entries in memory: of a cached page, only those of rows read so far.
    int entriesRead() const { return m_unread ? m_unread->readCount() : int(m_items.size()); }
    // The id of the entry on the row; empty for a row outside the list.
    QString idAt(int row) const
    {
        const Item* item = shownAt(row);
        return item ? m_idOf(*item) : QString();
    }
    std::optional<Item> itemAt(int row) const
    {
        const Item* item = shownAt(row);
        return item ? std::optional<Item>(*item) : std::nullopt;
    }
    // The entry with the id, wherever it is now; none when it is gone or hidden.
    std::optional<Item> itemWithID(const QString& id) const
    {
        const int row = rowOf(id);
        return row >= 0 ? itemAt(row) : std::nullopt;
    }
    // Found where it lies, the rows shown not copied: a row's cell asks for its
    // entry, and a copy of a long list for each cell made a screenful cost the list.
    int rowOf(const QString& id) const
    {
        if (id.isEmpty())
            return -1;
        int row = 0;
        for (const Item& item : entries()) {
            const QString itemID = m_idOf(item);
            if (m_pending.contains(itemID))
                continue;
            if (itemID == id)
                return row;
            ++row;
        }
        return -1;
    }

    // A deletion was sent: the entry is hidden until it is settled. A cached
    // page's rows are read first, before the deletion's answer changes the cache.
    void hide(const QString& id)
    {
        followMember();
        entries();
        if (!id.isEmpty())
            m_pending.insert(id);
    }
    // The deletion's answer: a deleted entry leaves, a refused one shows again.
    void settle(const QString& id, bool deleted)
    {
        followMember();
        m_pending.remove(id);
        entries();
        if (deleted)
            m_items.removeIf([&](const Item& item) { return m_idOf(item) == id; });
    }
    bool isPending(const QString& id) const { return !memberLeft() && m_pending.contains(id); }

    // A deletion of these entries was sent: they are hidden, and the batch
    // waits for its answer behind those sent before it.
    void hideForDeletion(const QStringList& ids)
    {
        for (const QString& id : ids)
            hide(id);
        m_deletions.append(ids);
    }
    // The answer to the oldest deletion still awaited: its entries leave, or
    // show again when it was refused. False when none is awaited: the answer
    // is to a deletion of another screen's.
    bool settleDeletion(bool deleted)
    {
        followMember();
        if (m_deletions.isEmpty())
            return false;
        for (const QString& id : m_deletions.takeFirst())
            settle(id, deleted);
        return true;
    }

    void clear()
    {
        m_items.clear();
        m_unread.reset();
        m_wholePage = nullptr;
        m_wholePageIndex.reset();
    }

    // A list whose owner keeps values by the same ids (a countdown) indexes the
    // page it takes whole as it checks it, and hands the index out once.
    void setIndexesWholePages(bool indexes) { m_indexesWholePages = indexes; }
    // The index of `page`'s ids in their order, once, when it is the page the
    // list last took whole; none for any other page.
    std::optional<TRVIdIndex> takeIndexOf(const QList<Item>& page)
    {
        std::optional<TRVIdIndex> index = std::exchange(m_wholePageIndex, std::nullopt);
        const bool same = page.constData() == m_wholePage && index && index->size() == page.size();
        m_wholePage = nullptr;
        return same ? std::move(index) : std::nullopt;
    }

    // Changes the entry with the id in place (a read mark, say); nothing when it is gone.
    void update(const QString& id, const std::function<void(Item&)>& change)
    {
        followMember();
        entries();
        for (Item& item : m_items)
            if (!id.isEmpty() && m_idOf(item) == id)
                change(item);
    }

private:
    bool memberLeft() const { return TRVMemberChange::since(m_member); }
    // What the list held for the member who left goes before anything else is done.
    void followMember()
    {
        if (!memberLeft())
            return;
        clear();
        m_pending.clear();
        m_deletions.clear();
        m_member = TRVMemberChange::count();
    }

    void apply(Outcome outcome, const QList<Item>& results)
    {
        // The index is the last page's, asked for straight after it or never.
        m_wholePage = nullptr;
        m_wholePageIndex.reset();
        if (outcome == Outcome::Replace)
            clear();
        if (outcome != Outcome::Replace && outcome != Outcome::Append)
            return;
        entries();
        // A page taken in place of nothing is shared as it came, not copied entry by
        // entry (a first page of thousands), when it names each entry once.
        if (m_items.isEmpty() && m_indexesWholePages) {
            m_wholePageIndex = indexOfDistinct(results);
            if (m_wholePageIndex) {
                m_items = results;
                m_wholePage = results.constData();
                return;
            }
        }
        if (m_items.isEmpty() && namesEachOnce(results)) {
            m_items = results;
            return;
        }
        // A page may repeat an entry a deletion moved across the page boundary. The
        // ids held are looked up in a set: a search of the list for each new entry
        // made a long list's pages cost the square of its length.
        TRVIdIndex held(m_items.size() + results.size());
        for (const Item& item : std::as_const(m_items))
            held.insert(m_idOf(item));
        m_items.reserve(m_items.size() + results.size());
        for (const Item& item : results) {
            const QString id = m_idOf(item);
            if (!id.isEmpty() && !held.insert(id))
                continue;
            m_items.append(item);
        }
    }

    // `check` given the page's size and its ids, read in place where the entries hold them.
    template <class Check>
    auto withIds(const QList<Item>& results, Check check) const
    {
        if (m_idField)
            return check(results.size(), [&](qsizetype i) -> const QString& { return m_idField(results.at(i)); });
        return check(results.size(), [&](qsizetype i) { return m_idOf(results.at(i)); });
    }
    bool namesEachOnce(const QList<Item>& results) const
    {
        return withIds(results, [](qsizetype count, auto idAt) { return TRVIdIndex::allDistinct(count, idAt); });
    }
    std::optional<TRVIdIndex> indexOfDistinct(const QList<Item>& results) const
    {
        return withIds(results, [](qsizetype count, auto idAt) { return TRVIdIndex::ofDistinct(count, idAt); });
    }

    // Every entry, a cached page's rows not read yet read now: what changes
    // or searches the entries works on all of them.
    const QList<Item>& entries() const
    {
        if (memberLeft()) {
            // Read nothing more of them; the list is empty until it takes the next member's page.
            m_items.clear();
            m_unread.reset();
            return m_items;
        }
        if (m_unread) {
            m_items = m_unread->all();
            m_unread.reset();
        }
        return m_items;
    }

    // The entry on a row of the rows on screen, found without copying them (a table
    // asks for every row's height and cell); null outside the list.
    const Item* shownAt(int row) const
    {
        if (row < 0 || memberLeft())
            return nullptr;
        if (m_pending.isEmpty() && m_unread)
            return m_unread->at(row);
        if (m_pending.isEmpty())
            return row < m_items.size() ? &m_items.at(row) : nullptr;
        for (const Item& item : entries())
            if (!m_pending.contains(m_idOf(item)) && row-- == 0)
                return &item;
        return nullptr;
    }

    TRVPagedListModel m_model;
    IdOf m_idOf;
    IdField m_idField = nullptr;
    // The entries read; while a cached page's rows are unread, those rows instead.
    mutable QList<Item> m_items;
    mutable std::shared_ptr<TRVCachedRows<Item>> m_unread;
    // The page last taken whole, by its entries' address, and its ids' index.
    bool m_indexesWholePages = false;
    const Item* m_wholePage = nullptr;
    std::optional<TRVIdIndex> m_wholePageIndex;
    QSet<QString> m_pending;
    QList<QStringList> m_deletions;
    TRVMemberChange::Count m_member = TRVMemberChange::count();
};
