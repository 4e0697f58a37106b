// The paged-list model every list screen uses: which answers it takes, how it
// pages, when its indicators end, and entries known by id.
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"
#include "Persistence/TRVPersistentManager.h"

#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"

#include <gtest/gtest.h>

namespace {

using Model = TRVPagedListModel;
using Answer = Model::Answer;
using Outcome = Model::Outcome;
using Request = Model::Request;

Answer serverPage(int kind, int page, int count, std::optional<int> totalPage = std::nullopt)
{
    Answer answer;
    answer.kind = kind;
    answer.success = true;
    answer.page = page;
    answer.count = count;
    answer.totalPage = totalPage;
    return answer;
}

Answer cachedPage(int kind, int count)
{
    Answer answer;
    answer.kind = kind;
    answer.success = true;
    answer.isCache = true;
    answer.page = 0;
    answer.count = count;
    return answer;
}

Answer failure(int kind)
{
    Answer answer;
    answer.kind = kind;
    return answer;
}

struct Entry
{
    QString id;
    QString name;
};

QList<Entry> entries(const QStringList& ids)
{
    QList<Entry> list;
    for (const QString& id : ids)
        list.append({id, QStringLiteral("name ") + id});
    return list;
}

QStringList idsOf(const QList<Entry>& list)
{
    QStringList ids;
    for (const Entry& entry : list)
        ids.append(entry.id);
    return ids;
}

TRVPagedList<Entry> entryList(int kind = 0)
{
    return TRVPagedList<Entry>(5, [](const Entry& entry) { return entry.id; },
                               TRVPagedListModel::Paging::ByPage, kind);
}

} // namespace

// Every listener hears every answer; the list takes only the one it waits for.
TEST(PagedListModelTest, TakesOnlyTheAnswerItWaitsFor)
{
    struct Case
    {
        const char* what;
        std::function<void(Model&)> before;
        Answer answer;
        Outcome outcome;
    };
    const auto waitingFirst = [](Model& model) { model.reload(); };
    const auto sentUnder7 = [](Model& model) {
        model.reload();
        model.sent(TRVAnswerTicket(7));
    };
    const auto ticketed = [](Answer answer, quint64 ticket) {
        answer.ticket = TRVAnswerTicket(ticket);
        return answer;
    };
    const auto waitingSecond = [](Model& model) {
        model.reload();
        model.take(serverPage(0, 1, 5, 3));
        model.loadMore();
    };
    const Case cases[] = {
        {"nothing asked", [](Model&) {}, serverPage(0, 1, 5, 3), Outcome::Ignored},
        {"own first page", waitingFirst, serverPage(0, 1, 5, 3), Outcome::Replace},
        {"the other kind's first page", waitingFirst, serverPage(1, 1, 5, 3), Outcome::Ignored},
        {"the other kind's failure", waitingFirst, failure(1), Outcome::Ignored},
        {"another page of the kind", waitingFirst, serverPage(0, 2, 5, 3), Outcome::Ignored},
        {"own failure", waitingFirst, failure(0), Outcome::Failed},
        {"cached first page while page 1 is awaited", waitingFirst, cachedPage(0, 3), Outcome::Replace},
        {"cached first page of the other kind", waitingFirst, cachedPage(1, 3), Outcome::Ignored},
        {"cached first page while page 2 is awaited", waitingSecond, cachedPage(0, 3), Outcome::Ignored},
        {"empty cached page", waitingFirst, cachedPage(0, 0), Outcome::Ignored},
        // No request asks for such a page: it is the awaited answer, misread, and the wait ends.
        {"own kind's answer naming page -1", waitingFirst, serverPage(0, -1, 5, 3), Outcome::Failed},
        {"own kind's answer naming page 0 while page 2 is awaited", waitingSecond, serverPage(0, 0, 5, 3),
         Outcome::Failed},
        {"own second page", waitingSecond, serverPage(0, 2, 5, 3), Outcome::Append},
        {"a first page while page 2 is awaited", waitingSecond, serverPage(0, 1, 5, 3), Outcome::Ignored},
        {"the answer after the wait ended", [](Model& model) {
             model.reload();
             model.take(serverPage(0, 1, 5, 3));
         }, serverPage(0, 1, 5, 3), Outcome::Ignored},
        {"after a switch of kind, the old kind", [](Model& model) {
             model.reload();
             model.switchKind(1);
         }, serverPage(0, 1, 5, 3), Outcome::Ignored},
        {"after a switch of kind, the new kind", [](Model& model) {
             model.reload();
             model.switchKind(1);
         }, serverPage(1, 1, 5, 3), Outcome::Replace},
        {"after logout", [](Model& model) {
             model.reload();
             model.stop();
         }, serverPage(0, 1, 5, 3), Outcome::Ignored},
        // Sent under a ticket: only the answer carrying it is this list's,
        // whatever page another screen's (or the shell's) answer names.
        {"another operation's first page", sentUnder7, ticketed(serverPage(0, 1, 5, 3), 8), Outcome::Ignored},
        {"another operation's failure", sentUnder7, ticketed(failure(0), 8), Outcome::Ignored},
        {"a first page no operation asked for", sentUnder7, serverPage(0, 1, 5, 3), Outcome::Ignored},
        {"own operation's first page", sentUnder7, ticketed(serverPage(0, 1, 5, 3), 7), Outcome::Replace},
        {"own operation's failure", sentUnder7, ticketed(failure(0), 7), Outcome::Failed},
        // The answer to its own request, but of something else: nothing of it
        // shows and the wait ends.
        {"own operation's answer naming another page", sentUnder7, ticketed(serverPage(0, 2, 5, 3), 7),
         Outcome::Failed},
        {"own operation's answer of another kind", sentUnder7, ticketed(serverPage(1, 1, 5, 3), 7), Outcome::Failed},
        {"the cached first page beside a ticket", sentUnder7, cachedPage(0, 3), Outcome::Replace},
        {"after leaving the screen", [](Model& model) {
             model.reload();
             model.endIndicators();
         }, serverPage(0, 1, 5, 3), Outcome::Replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model(5);
        c.before(model);
        EXPECT_EQ(model.take(c.answer), c.outcome);
    }
}

TEST(PagedListModelTest, PagesByTotalPagesUntilTheLastPage)
{
    Model model(5);
    EXPECT_EQ(model.loadMore(), (Request{0, 1, 5})); // the first appearance
    EXPECT_EQ(model.take(cachedPage(0, 2)), Outcome::Replace);
    EXPECT_EQ(model.nextPage(), 1) << "a cached page does not move the paging";
    EXPECT_EQ(model.take(serverPage(0, 1, 5, 3)), Outcome::Replace);
    EXPECT_EQ(model.nextPage(), 2);
    EXPECT_EQ(model.loadMore(), (Request{0, 2, 5}));
    EXPECT_EQ(model.loadMore(), std::nullopt) << "one request at a time";
    EXPECT_EQ(model.take(serverPage(0, 2, 5, 3)), Outcome::Append);
    EXPECT_EQ(model.loadMore(), (Request{0, 3, 5}));
    EXPECT_EQ(model.take(serverPage(0, 3, 1, 3)), Outcome::Append);
    EXPECT_EQ(model.nextPage(), std::nullopt);
    EXPECT_EQ(model.loadedCount(), 11);

    int ended = 0;
    model.setIndicatorsEnded([&] { ++ended; });
    EXPECT_EQ(model.loadMore(), std::nullopt);
    EXPECT_EQ(ended, 1) << "a pull-up past the last page ends the footer at once";

    // Pull-down after the last page starts again at page 1.
    EXPECT_EQ(model.reload(), (Request{0, 1, 5}));
    EXPECT_EQ(model.take(serverPage(0, 1, 5, 3)), Outcome::Replace);
    EXPECT_EQ(model.nextPage(), 2);
}

TEST(PagedListModelTest, KnowsWhenThereIsAFurtherPage)
{
    struct Case
    {
        const char* what;
        Model::Paging paging;
        Answer answer;
        std::optional<int> next;
    };
    const auto withTotal = [](Answer answer, int totalRecord) {
        answer.totalRecord = totalRecord;
        return answer;
    };
    const Case cases[] = {
        {"by page: more pages", Model::Paging::ByPage, serverPage(0, 1, 5, 2), 2},
        {"by page: the last page", Model::Paging::ByPage, serverPage(0, 1, 5, 1), std::nullopt},
        {"by page: no total, a full page", Model::Paging::ByPage, serverPage(0, 1, 5), 2},
        {"by page: no total, a short page", Model::Paging::ByPage, serverPage(0, 1, 4), std::nullopt},
        {"by page: an empty page despite its total", Model::Paging::ByPage, serverPage(0, 1, 0, 4), std::nullopt},
        {"by total: fewer loaded than the total", Model::Paging::ByTotal, withTotal(serverPage(0, 1, 5), 7), 2},
        {"by total: all loaded", Model::Paging::ByTotal, withTotal(serverPage(0, 1, 5), 5), std::nullopt},
        {"by total: no total, a short page", Model::Paging::ByTotal, serverPage(0, 1, 3), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model(5, c.paging);
        model.reload();
        model.take(c.answer);
        EXPECT_EQ(model.nextPage(), c.next);
    }
}

// Pages 1 to 3 were loaded; a pull-down's cached first page takes their
// place. Until the server answers page 1, a pull-up (or a walk through every
// page) starts again from page 1: the page after the earlier load's would
// skip pages 2 and 3.
TEST(PagedListModelTest, ACachedFirstPageStartsThePagingAgain)
{
    struct Case
    {
        const char* what;
        std::optional<Answer> serverAnswer; // none: still awaited
        std::optional<int> next;
    };
    const Case cases[] = {
        {"while page 1 is awaited", std::nullopt, 1},
        {"page 1 failed", failure(0), 1},
        {"page 1 came", serverPage(0, 1, 5, 4), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model(5);
        model.reload();
        model.take(serverPage(0, 1, 5, 4));
        for (int page = 2; page <= 3; ++page) {
            ASSERT_TRUE(model.loadMore());
            model.take(serverPage(0, page, 5, 4));
        }
        ASSERT_EQ(model.nextPage(), 4);
        model.reload();
        EXPECT_EQ(model.take(cachedPage(0, 5)), Outcome::Replace);
        if (c.serverAnswer)
            model.take(*c.serverAnswer);
        EXPECT_EQ(model.nextPage(), c.next);
    }
}

// Whatever way the work ends, the spinners stop.
TEST(PagedListModelTest, EndsTheIndicatorsOnEveryPath)
{
    struct Case
    {
        const char* what;
        std::function<void(Model&)> path;
        bool ended;
    };
    const Case cases[] = {
        {"success", [](Model& m) { m.take(serverPage(0, 1, 5, 3)); }, true},
        {"failure", [](Model& m) { m.take(failure(0)); }, true},
        {"logout", [](Model& m) { m.stop(); }, true},
        {"leaving", [](Model& m) { m.endIndicators(); }, true},
        // Heard as the change is made, before (or without) any answer.
        {"a change of member", [](Model&) {
             TRVPersistentManager& store = TRVPersistentManager::getInstance();
             store.setM_userID(store.m_userID() == QStringLiteral("100000001") ? QStringLiteral("100000002")
                                                                              : QStringLiteral("100000001"));
         }, true},
        {"the cached first page", [](Model& m) { m.take(cachedPage(0, 2)); }, false},
        {"the other kind's answer", [](Model& m) { m.take(serverPage(1, 1, 5, 3)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model(5);
        int ended = 0;
        model.setIndicatorsEnded([&] { ++ended; });
        model.reload();
        c.path(model);
        EXPECT_EQ(ended > 0, c.ended);
    }
}

TEST(PagedListModelTest, ReadsPageTexts)
{
    EXPECT_EQ(Model::number(QStringLiteral("3")), 3);
    EXPECT_EQ(Model::number(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(Model::number(QString()), std::nullopt);
    EXPECT_EQ(Model::number(std::nullopt), std::nullopt);
    EXPECT_EQ(Model::number(QStringLiteral("two")), std::nullopt);

    // A page record's paging, as the list records carry it.
    struct Record
    {
        std::optional<QString> pageNumber() const { return QStringLiteral("2"); }
        std::optional<QString> totalPage() const { return QStringLiteral("5"); }
        std::optional<QString> totalRecord() const { return std::nullopt; }
    };
    Answer answer;
    answer.readPaging(Record{});
    EXPECT_EQ(answer.page, 2);
    EXPECT_EQ(answer.totalPage, 5);
    EXPECT_EQ(answer.totalRecord, std::nullopt);
}

TEST(PagedListTest, AppliesPagesAndKeepsEachEntryOnce)
{
    auto list = entryList();
    list.model().reload();
    list.take(cachedPage(0, 0), entries({"c1", "c2"}));
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"c1", "c2"}));
    list.take(serverPage(0, 1, 0, 2), entries({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"a", "b", "c", "d", "e"})) << "page 1 replaces the cache";
    list.model().loadMore();
    // "e" moved to page 2 after an entry above it went elsewhere.
    list.take(serverPage(0, 2, 0, 2), entries({"e", "f"}));
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"a", "b", "c", "d", "e", "f"}));

    // A first page that names an entry twice shows it once, where it first stands.
    list.model().reload();
    list.take(serverPage(0, 1, 0, 2), entries({"p", "q", "p", "r", "q"}));
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"p", "q", "r"}));

    // The other kind's page never fills this list.
    EXPECT_EQ(list.take(serverPage(1, 1, 0, 1), entries({"x"})), Outcome::Ignored);
    EXPECT_EQ(list.count(), 3);
}

TEST(PagedListTest, RowActionsFollowTheEntryNotTheRow)
{
    auto list = entryList();
    list.model().reload();
    list.take(serverPage(0, 1, 0, 1), entries({"a", "b", "c"}));
    const QString chosen = list.idAt(1); // the user swipes the second row
    ASSERT_EQ(chosen, "b");

    // A reload puts another entry above it before the user confirms.
    list.model().reload();
    list.take(serverPage(0, 1, 0, 1), entries({"new", "a", "b", "c"}));
    EXPECT_EQ(list.itemAt(1)->id, "a");
    ASSERT_TRUE(list.itemWithID(chosen));
    EXPECT_EQ(list.itemWithID(chosen)->name, "name b");
    EXPECT_EQ(list.rowOf(chosen), 2);

    // Gone after a reload: nothing to act on.
    list.model().reload();
    list.take(serverPage(0, 1, 0, 1), entries({"a", "c"}));
    EXPECT_FALSE(list.itemWithID(chosen));
    EXPECT_EQ(list.rowOf(chosen), -1);
    EXPECT_EQ(list.idAt(7), QString());
    EXPECT_EQ(list.idAt(-1), QString());
}

// A row finds its entry by the ids up to it: a list of thousands is not read
// (or copied) whole for each row a screen shows, with deletions pending or not.
TEST(PagedListTest, FindsAnEntryAmongThousandsByTheIdsUpToIt)
{
    int idsRead = 0;
    TRVPagedList<Entry> list(
        5,
        [&idsRead](const Entry& entry) {
            ++idsRead;
            return entry.id;
        },
        TRVPagedListModel::Paging::ByPage, 0);
    QStringList ids;
    for (int i = 0; i < 5000; ++i)
        ids << QStringLiteral("e%1").arg(i);
    list.model().reload();
    list.take(serverPage(0, 1, 0, 1), entries(ids));

    const struct
    {
        const char* pending; // a deletion sent for it, or none
        const char* id;
        int row;
    } cases[] = {
        {nullptr, "e10", 10},
        {nullptr, "e4999", 4999},
        {"e3", "e10", 9},
        {"e3", "e3", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.pending)
            list.hide(QString::fromLatin1(c.pending));
        const int wanted = QString::fromLatin1(c.id).mid(1).toInt();
        idsRead = 0;
        EXPECT_EQ(list.rowOf(QString::fromLatin1(c.id)), c.row);
        EXPECT_LE(idsRead, c.row < 0 ? int(ids.size()) : wanted + 1) << "the ids up to the entry";
        idsRead = 0;
        const auto item = list.itemWithID(QString::fromLatin1(c.id));
        EXPECT_EQ(item.has_value(), c.row >= 0);
        EXPECT_LE(idsRead, c.row < 0 ? int(ids.size()) : 2 * (wanted + 1)) << "found, then taken from its row";
        if (c.pending)
            list.settle(QString::fromLatin1(c.pending), false);
    }
}

TEST(PagedListTest, HidesEntriesWhoseDeletionIsPending)
{
    struct Case
    {
        const char* what;
        bool deleted;
        QStringList after;
    };
    const Case cases[] = {
        {"deleted", true, {"a", "c"}},
        {"refused", false, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = entryList();
        list.model().reload();
        list.take(serverPage(0, 1, 0, 1), entries({"a", "b", "c"}));
        list.hide("b");
        EXPECT_EQ(idsOf(list.visible()), (QStringList{"a", "c"}));
        EXPECT_EQ(list.idAt(1), "c");
        // A reload while the deletion waits keeps it hidden.
        list.model().reload();
        list.take(serverPage(0, 1, 0, 1), entries({"a", "b", "c"}));
        EXPECT_EQ(idsOf(list.visible()), (QStringList{"a", "c"}));
        list.settle("b", c.deleted);
        EXPECT_EQ(idsOf(list.visible()), c.after);
    }
}

// Deletions are answered in the order they were sent, a batch at a time; an
// answer while none is awaited is to another screen's deletion.
TEST(PagedListTest, DeletionBatchesSettleInTheOrderSent)
{
    auto list = entryList();
    list.model().reload();
    list.take(serverPage(0, 1, 0, 1), entries({"a", "b", "c", "d"}));
    EXPECT_FALSE(list.settleDeletion(true)) << "nothing sent from here";
    EXPECT_EQ(list.count(), 4);

    list.hideForDeletion({"a", "b"});
    list.hideForDeletion({"d"});
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"c"}));
    EXPECT_TRUE(list.settleDeletion(false)) << "the first batch refused";
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(list.settleDeletion(true)) << "the second deleted";
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(list.isPending("d"));
    EXPECT_FALSE(list.settleDeletion(true));
    EXPECT_EQ(list.count(), 3);
}

TEST(PagedListTest, SwitchingKindEmptiesTheList)
{
    auto list = entryList();
    list.model().reload();
    list.take(serverPage(0, 1, 0, 1), entries({"a"}));
    EXPECT_EQ(list.switchKind(1), (Request{1, 1, 5}));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.take(serverPage(0, 1, 0, 1), entries({"late"})), Outcome::Ignored);
    EXPECT_EQ(list.take(serverPage(1, 1, 0, 1), entries({"r"})), Outcome::Replace);
    EXPECT_EQ(idsOf(list.visible()), (QStringList{"r"}));
}

// The paging and the entries are the stored member's: once another member
// (or nobody) is stored, the list holds nothing of the member who left, takes
// no page asked for that member, and its next pull asks page 1.
TEST(PagedListTest, AListHoldsNothingOfAMemberWhoLeft)
{
    struct Case
    {
        const char* name;
        QStringList membersMeanwhile; // stored in turn ("" logs out)
        bool kept;
    };
    const Case cases[] = {
        {"the member stays", {}, true},
        {"logged out", {QString()}, false},
        {"another member logged in", {QString(), QStringLiteral("100000002")}, false},
        {"logged out and in again", {QString(), QStringLiteral("100000001")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager& store = TRVPersistentManager::getInstance();
        store.setM_userID(QStringLiteral("100000001"));
        auto list = entryList();
        list.model().reload();
        list.take(serverPage(0, 1, 0, 3), entries({"a", "b", "c", "d", "e"}));
        list.hideForDeletion({"a"});
        ASSERT_EQ(list.model().loadMore(), (Request{0, 2, 5}));
        Answer late = serverPage(0, 2, 0, 3);
        late.ticket = TRVAnswerTicket(31);
        list.model().sent(late.ticket);

        for (const QString& member : c.membersMeanwhile) {
            if (member.isEmpty())
                store.logout();
            else
                store.setM_userID(member);
        }
        EXPECT_EQ(idsOf(list.visible()), c.kept ? QStringList({"b", "c", "d", "e"}) : QStringList());
        EXPECT_EQ(list.count(), c.kept ? 4 : 0);
        EXPECT_EQ(list.itemAt(0).has_value(), c.kept);
        EXPECT_EQ(list.model().waiting().has_value(), c.kept) << "the page asked for the member who left";
        EXPECT_EQ(list.model().nextPage(), c.kept ? std::optional<int>(2) : std::optional<int>(1));
        EXPECT_EQ(list.take(late, entries({"f"})), c.kept ? Outcome::Append : Outcome::Ignored);
        EXPECT_EQ(list.settleDeletion(false), c.kept) << "a deletion sent for the member who left";
        EXPECT_EQ(list.model().loadMore(), c.kept ? (Request{0, 3, 5}) : (Request{0, 1, 5}));
    }
}

// The table's header and footer run the list's intents and stop with the model.
TEST(PagedListIndicatorsTest, HeaderAndFooterEndWithTheModel)
{
    ui::TableView table;
    Model model(5);
    int pulls = 0;
    int loads = 0;
    TRVPagedListIndicators indicators(&table, model, [&] { ++pulls; model.reload(); },
                                      [&] { ++loads; model.loadMore(); });
    ASSERT_EQ(table.refreshHeader(), indicators.header());
    ASSERT_EQ(table.loadMoreFooter(), indicators.footer());

    struct Case
    {
        const char* what;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"answer", [&] { model.take(serverPage(0, 1, 5, 1)); }},
        {"failure", [&] { model.take(failure(0)); }},
        {"logout", [&] { model.stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        indicators.header()->beginRefreshing();
        EXPECT_TRUE(indicators.header()->isRefreshing());
        c.end();
        EXPECT_FALSE(indicators.header()->isRefreshing());
    }
    EXPECT_EQ(pulls, 3);

    // The model took the last page above: a pull-up ends the footer at once.
    model.reload();
    model.take(serverPage(0, 1, 5, 1));
    indicators.footer()->beginRefreshing();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(indicators.footer()->isRefreshing());
}

// Another segment's list on the same table ends the same header and footer,
// and outlives the table as harmlessly.
TEST(PagedListIndicatorsTest, AnotherListOnTheTableEndsThemToo)
{
    Model shown(5);
    Model other(5);
    {
        ui::TableView table;
        TRVPagedListIndicators indicators(&table, shown, [] {}, [] {});
        indicators.follow(other);
        indicators.header()->beginRefreshing();
        indicators.footer()->beginRefreshing();
        other.take(failure(0));
        EXPECT_TRUE(indicators.header()->isRefreshing()) << "an answer it does not wait for";
        other.stop();
        EXPECT_FALSE(indicators.header()->isRefreshing());
        EXPECT_FALSE(indicators.footer()->isRefreshing());
    }
    other.stop();
    SUCCEED();
}

TEST(PagedListIndicatorsTest, TheModelOutlivesTheTableHarmlessly)
{
    Model model(5);
    {
        ui::TableView table;
        TRVPagedListIndicators indicators(&table, model, [] {}, [] {});
    }
    model.reload();
    model.stop(); // the header and footer are gone; nothing is called on them
    SUCCEED();
}
