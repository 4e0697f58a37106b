// The sent list of Hong Kong, Macau, Taiwan and the overseas countries
// against the stand-in server: a refusal is not a page, a pull without a
// member ends, a refused deletion brings its row back, "清空全部" clears every
// delivered waybill and none still on its way, the controls wait for every
// answer, a delivered row highlights only while it is edited, "清空全部" after a
// failed pull-down starts from page 1, a deletion left unsettled by a logout
// hides nothing afterwards, and the tabs and rows have their look.
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "UI/HKMCTW/Home/Send/SendCell/TRVSendCells_HMT.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"

#include "controls/SegmentedControl.h"
#include "Common/TRVLocalizedString.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "server/FaultPlan.h"
#include "scroll/RefreshHeader.h"
#include "store/Store.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QSet>

namespace {

class RegionalSentListTest : public MemberServerTest
{
protected:
    TRVSendViewController_HMT* open(int countryCode)
    {
        TRVPersistentManager::getInstance().setM_countryCode(countryCode);
        list = show(new TRVSendViewController_HMT);
        EXPECT_TRUE(idle());
        return list;
    }
    QStringList numbers(int kind) const
    {
        QStringList shown;
        for (const auto& row : list->rows(kind))
            shown << row.waybillID().value_or(QString());
        return shown;
    }
    void showDelivered()
    {
        ui::SegmentedControl* segments = list->signTypeControl();
        ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
        ASSERT_TRUE(idle());
    }

    // `count` more delivered waybills on the regional sent list, after the seeded ones.
    void addDelivered(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString number = QStringLiteral("5000000000%1").arg(i, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(server->store().exec(
                QStringLiteral("INSERT INTO waybill (waybillNo, waybillStatus) VALUES (:no, '4')"), {{"no", number}}));
            ASSERT_TRUE(server->store().exec(
                QStringLiteral("INSERT INTO member_waybill (list, waybillNo) VALUES ('SHMT', :no)"), {{"no", number}}));
        }
    }
    // What a list opened afresh shows on each tab.
    QPair<QStringList, QStringList> bothTabsAfresh()
    {
        open(2);
        const QStringList notSigned = numbers(TRVSendViewController_HMT::NotSigned);
        showDelivered();
        return {notSigned, numbers(TRVSendViewController_HMT::Signed)};
    }
    void clearAll()
    {
        // The button is the footer under the rows: scrolled to, not pulled past.
        list->tableview()->setContentOffset(list->tableview()->maximumOffset());
        ui::user::settle();
        ASSERT_TRUE(ui::user::touchDown(list->clearButton()));
        ui::user::release();
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    }
    bool controlsEnabled() const
    {
        return list->clearButton()->isEnabled() && list->signTypeControl()->isEnabled();
    }

    TRVSendViewController_HMT* list = nullptr;
};

} // namespace

// A sent shipment on its way between the longest cities of the region: the
// latest step wraps between its words and the row grows for it, its time
// under it. The step had one line of 245.
TEST_F(RegionalSentListTest, OnTheWayRowsShowTheLongestStepWhole)
{
    using longest_values::Region;
    using longest_values::Script;
    const struct
    {
        const char* where;
        int country;
        QString step;
    } cases[] = {
        {"Hong Kong", 2, longest_values::longestRouteStep(Region::Mainland, Script::Traditional)},
        {"overseas", 4, longest_values::longestRouteStep(Region::Overseas, Script::English)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill_route SET routeMsg = :message"), {{"message", c.step}}));
        navigation = nullptr;
        open(c.country);
        bool rowsShown = false;
        for (ui::TableViewCell* cell : list->tableview()->visibleCells()) {
            auto* row = qobject_cast<TRVSendUnSignedCell_HMT*>(cell);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
            EXPECT_EQ(row->statusLabel()->text().remove(u' '), QString(c.step).remove(u' '));
            EXPECT_GE(row->datetimeLabel()->y(), row->statusLabel()->geometry().bottom());
            rowsShown = true;
        }
        EXPECT_TRUE(rowsShown);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

TEST_F(RegionalSentListTest, ARefusalThatNamesPagesIsNotMergedAsAPage)
{
    open(3);
    EXPECT_EQ(numbers(TRVSendViewController_HMT::NotSigned), (QStringList{"912345678904", "812345678901"}));
    list->tableview()->refreshHeader()->beginRefreshing();
    const std::optional<TRVPagedListModel::Request> waiting = list->model(TRVSendViewController_HMT::NotSigned).waiting();
    ASSERT_TRUE(waiting);
    // The server refuses, and yet writes page figures and a row.
    TRVSendWaybillListOutputUIData refusal;
    refusal.setStatus(QStringLiteral("0"));
    refusal.setMessage(QStringLiteral("系統繁忙"));
    refusal.setPageNumber(QStringLiteral("1"));
    refusal.setTotalPage(QStringLiteral("1"));
    refusal.setTotalRecord(QStringLiteral("1"));
    TRVSendWaybillSummaryItemOutputUIData stray;
    stray.setWaybillID(QStringLiteral("000000000000"));
    refusal.setResults({stray});
    refusal.setTicket(waiting->ticket);
    list->TRVDataController_GetSendWaybillListUnDeliveredDidFinished(&refusal);
    EXPECT_EQ(numbers(TRVSendViewController_HMT::NotSigned), (QStringList{"912345678904", "812345678901"}))
        << "the rows on show stay";
    EXPECT_FALSE(list->tableview()->refreshHeader()->isRefreshing());
    ASSERT_TRUE(idle());
}

TEST_F(RegionalSentListTest, APullWithoutAMemberEnds)
{
    struct Case
    {
        const char* name;
        bool pulledFirst; // the login ends while the pull waits for its page
    };
    const Case cases[] = {{"the list opened with nobody logged in", false}, {"the login ended under a pull", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        if (c.pulledFirst) {
            open(2);
            server->faults().set(QStringLiteral("waybill.sendwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
            ASSERT_TRUE(ui::user::drag(list->tableview(), QPoint(160, 40), QPoint(160, 300)));
            ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
            ASSERT_TRUE(list->tableview()->refreshHeader()->isRefreshing());
            TRVPersistentManager::getInstance().logout();
        } else {
            TRVPersistentManager::getInstance().logout();
            open(2);
        }
        EXPECT_FALSE(list->tableview()->refreshHeader()->isRefreshing());
        EXPECT_TRUE(list->backgroudView()->isVisible());
        EXPECT_TRUE(list->rows(TRVSendViewController_HMT::NotSigned).isEmpty());
        server->faults().clearAll();
        server->releaseHeld();
        ASSERT_TRUE(idle());
        EXPECT_TRUE(list->rows(TRVSendViewController_HMT::NotSigned).isEmpty());
    }
}

TEST_F(RegionalSentListTest, ARefusedDeletionBringsItsRowBack)
{
    open(2);
    showDelivered();
    ASSERT_EQ(numbers(TRVSendViewController_HMT::Signed), (QStringList{"912345678903", "812345678909"}));
    server->faults().set(QStringLiteral("waybill.deleteWaybills"), devserver::Fault{devserver::Fault::Kind::Garbage});
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed), QStringList{"812345678909"}) << "hidden while asked";
    ASSERT_TRUE(idle());
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed), (QStringList{"912345678903", "812345678909"}));
    EXPECT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') +
                                            TRVLocalizedString("网络异常") + QLatin1Char('|') +
                                            TRVLocalizedString("确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));

    server->faults().clearAll();
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(idle());
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed), QStringList{"812345678909"});
    EXPECT_TRUE(alertsOnScreen().isEmpty());
}

// The server reads "-1" as every sent waybill, those on their way too: the
// delivered tab sends its own numbers, those of the pages not loaded as well.
TEST_F(RegionalSentListTest, ClearingTheDeliveredTabDeletesEveryDeliveredWaybillAndNoneOnItsWay)
{
    addDelivered(11);
    open(2);
    showDelivered();
    ASSERT_EQ(numbers(TRVSendViewController_HMT::Signed).size(), 10) << "one page of thirteen";
    QStringList delivered;
    for (const QVariantMap& row :
         server->store()
             .select(QStringLiteral("SELECT m.waybillNo FROM member_waybill m JOIN waybill w USING (waybillNo)"
                                    " WHERE m.list = 'SHMT' AND w.waybillStatus = '4' ORDER BY m.id"))
             .value_or(QList<QVariantMap>()))
        delivered << row.value(QStringLiteral("waybillNo")).toString();
    ASSERT_EQ(delivered.size(), 13);

    ASSERT_NO_FATAL_FAILURE(clearAll());
    EXPECT_FALSE(controlsEnabled()) << "while the rest is fetched";
    ASSERT_TRUE(idle());
    EXPECT_TRUE(numbers(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    EXPECT_TRUE(controlsEnabled());
    const QList<QVariantMap> deletions = requestsOf(QStringLiteral("waybill.deleteWaybills"));
    ASSERT_EQ(deletions.size(), 1);
    QStringList sent = deletions.first().value(QStringLiteral("ids")).toStringList();
    sent.sort();
    delivered.sort();
    EXPECT_EQ(sent, delivered) << "every delivered number, and no \"-1\"";

    const auto [notSigned, signedAfresh] = bothTabsAfresh();
    EXPECT_EQ(notSigned, (QStringList{"912345678904", "812345678901"})) << "those on their way stay";
    EXPECT_TRUE(signedAfresh.isEmpty());
}

TEST_F(RegionalSentListTest, AFailedPageWhileClearingDeletesNothingAndSaysSo)
{
    addDelivered(11);
    open(2);
    showDelivered();
    server->faults().set(QStringLiteral("waybill.sendwaybill"), devserver::Fault{devserver::Fault::Kind::Garbage});
    ASSERT_NO_FATAL_FAILURE(clearAll());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(requestsOf(QStringLiteral("waybill.deleteWaybills")).isEmpty());
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed).size(), 10) << "the rows stay";
    EXPECT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') +
                                            TRVLocalizedString("网络异常") + QLatin1Char('|') +
                                            TRVLocalizedString("确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    EXPECT_TRUE(controlsEnabled()) << "the member may try again";

    server->faults().clearAll();
    ASSERT_NO_FATAL_FAILURE(clearAll());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(numbers(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_EQ(bothTabsAfresh(), qMakePair(QStringList{"912345678904", "812345678901"}, QStringList()));
}

// "清空全部" was the question of the member who confirmed it: when that member
// leaves while the walk fetches the delivered pages (the login ends, another
// member logs in), the page it asked for deletes nothing when it comes, and
// the next member's delivered waybills stay.
TEST_F(RegionalSentListTest, AChangeOfMemberEndsTheClearingWalk)
{
    addDelivered(11);
    open(2);
    showDelivered();
    server->faults().set(QStringLiteral("waybill.sendwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
    ASSERT_NO_FATAL_FAILURE(clearAll());
    ASSERT_TRUE(until([this] { return server->heldReplies() == 1; })) << "the walk asks for the next delivered page";

    TRVPersistentManager::getInstance().logout();
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000002"));
    ui::user::settle();
    EXPECT_TRUE(list->rows(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(controlsEnabled()) << "nothing is under way for the member who left";

    server->faults().clearAll();
    server->releaseHeld();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(requestsOf(QStringLiteral("waybill.deleteWaybills")).isEmpty());
    EXPECT_TRUE(list->rows(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    EXPECT_TRUE(controlsEnabled());
    EXPECT_TRUE(server->store().select(QStringLiteral("SELECT * FROM member_hidden")).value_or(QList<QVariantMap>()).isEmpty())
        << "no member's waybill left a list";
}

// From the start of every request to its answer the clear button and the tabs
// cannot be used; the first load shows the header's refreshing.
TEST_F(RegionalSentListTest, TheControlsWaitForEveryAnswer)
{
    TRVPersistentManager::getInstance().setM_countryCode(2);
    server->faults().set(QStringLiteral("waybill.sendwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
    list = show(new TRVSendViewController_HMT);
    ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
    EXPECT_TRUE(list->tableview()->refreshHeader()->isRefreshing()) << "the first load pulls down";
    EXPECT_FALSE(list->signTypeControl()->isEnabled());
    ui::SegmentedControl* segments = list->signTypeControl();
    ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15));
    EXPECT_EQ(list->selectedKind(), TRVSendViewController_HMT::NotSigned) << "the tabs wait";
    server->releaseHeld();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(list->tableview()->refreshHeader()->isRefreshing());
    EXPECT_TRUE(list->signTypeControl()->isEnabled());

    server->faults().clearAll();
    showDelivered();
    ASSERT_FALSE(list->rows(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(controlsEnabled());
    server->faults().set(QStringLiteral("waybill.deleteWaybills"), devserver::Fault{devserver::Fault::Kind::Hold});
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
    EXPECT_FALSE(controlsEnabled()) << "while the deletion is out";
    server->releaseHeld();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(controlsEnabled());
}

// A delivered row highlights only while it shows its delete button.
TEST_F(RegionalSentListTest, ADeliveredRowHighlightsOnlyWhileItIsEdited)
{
    open(2);
    showDelivered();
    ui::TableViewCell* row = list->tableview()->cellForRow({0, 0});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->selectionStyle(), ui::TableViewCell::SelectionStyle::None);
    ASSERT_TRUE(ui::user::swipe(row, -120));
    ASSERT_NE(list->tableview()->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(row->selectionStyle(), ui::TableViewCell::SelectionStyle::Default);
    // A tap elsewhere (the other row's number) closes the delete button: the row is at rest again.
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 1}), QPoint(30, 20)));
    EXPECT_EQ(list->tableview()->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(row->selectionStyle(), ui::TableViewCell::SelectionStyle::None);
}

// A pull-down whose page 1 fails leaves the tab on the device's first page:
// "清空全部" then starts again from page 1, so that the pages loaded before the
// pull-down and not cached are deleted too, and none on its way.
TEST_F(RegionalSentListTest, ClearingAfterAFailedRefreshStartsAgainFromPageOne)
{
    addDelivered(21);
    open(2);
    showDelivered();
    list->footerRefreshing();
    ASSERT_TRUE(idle());
    list->footerRefreshing();
    ASSERT_TRUE(idle());
    ASSERT_EQ(numbers(TRVSendViewController_HMT::Signed).size(), 23) << "every page loaded";

    server->faults().set(QStringLiteral("waybill.sendwaybill"), devserver::Fault{devserver::Fault::Kind::Garbage});
    list->tableview()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(idle());
    ASSERT_EQ(numbers(TRVSendViewController_HMT::Signed).size(), 5) << "the cached first page";
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << "a failed pull-down is not told";

    server->faults().clearAll();
    ASSERT_NO_FATAL_FAILURE(clearAll());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(numbers(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    const QList<QVariantMap> deletions = requestsOf(QStringLiteral("waybill.deleteWaybills"));
    ASSERT_EQ(deletions.size(), 1);
    QStringList sent = deletions.first().value(QStringLiteral("ids")).toStringList();
    EXPECT_EQ(sent.size(), 23) << "every delivered waybill, none skipped";
    EXPECT_EQ(QSet<QString>(sent.cbegin(), sent.cend()).size(), 23);
    EXPECT_EQ(bothTabsAfresh(), qMakePair(QStringList{"912345678904", "812345678901"}, QStringList()));
}

// A deletion that no member is left to settle hides nothing: the list shows
// nothing of the member who logged out meanwhile and tells nothing of that
// member's deletion; once the member is back, the list shows the waybill again.
TEST_F(RegionalSentListTest, ADeletionThatFailsAfterLogoutHidesNoRowAfterwards)
{
    struct Case
    {
        const char* name;
        bool logOutBeforeTheSwipe; // no row is left to delete
    };
    const Case cases[] = {{"failed after the logout", false}, {"logged out before the swipe", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        open(2);
        showDelivered();
        ASSERT_EQ(numbers(TRVSendViewController_HMT::Signed), (QStringList{"912345678903", "812345678909"}));
        server->faults().set(QStringLiteral("waybill.deleteWaybills"), devserver::Fault{devserver::Fault::Kind::Garbage});
        if (c.logOutBeforeTheSwipe) {
            TRVPersistentManager::getInstance().logout();
            EXPECT_EQ(list->tableview()->cellForRow({0, 0}), nullptr) << "no row to swipe";
        } else {
            ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
            ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
            TRVPersistentManager::getInstance().logout();
        }
        ASSERT_TRUE(idle());
        EXPECT_TRUE(numbers(TRVSendViewController_HMT::Signed).isEmpty()) << "nothing of the member who left";
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << "the deletion was the member's who left";
        EXPECT_TRUE(facade.facade.outgoingWaybillFilterArray().isEmpty());
        server->faults().clearAll();

        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        EXPECT_TRUE(facade.facade.outgoingWaybillFilterArray().isEmpty());
        const auto [notSigned, delivered] = bothTabsAfresh();
        EXPECT_EQ(delivered, (QStringList{"912345678903", "812345678909"})) << "the server's list hides nothing";
    }
}

// The tabs' titles are of the system font at 15 points, and each row's white
// card is ruled off by a 1-point grey border, on both tabs.
TEST_F(RegionalSentListTest, TabTitlesAreOfSize15AndEachRowCardHasItsBorder)
{
    open(2);
    EXPECT_EQ(list->signTypeControl()->font(), ui::Font::system(15));
    for (const int tab : {TRVSendViewController_HMT::NotSigned, TRVSendViewController_HMT::Signed}) {
        SCOPED_TRACE(tab);
        if (tab == TRVSendViewController_HMT::Signed) {
            ASSERT_NO_FATAL_FAILURE(showDelivered());
        }
        ui::TableViewCell* row = list->tableview()->cellForRow({0, 0});
        ASSERT_NE(row, nullptr);
        auto* card = row->findChild<ui::View*>(QStringLiteral("mainView"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->layer().borderWidth, 1);
        EXPECT_EQ(card->layer().borderColor, QColor(220, 220, 220));
        EXPECT_EQ(card->backgroundColor(), QColor(Qt::white));
        EXPECT_EQ(list->signTypeControl()->font(), ui::Font::system(15)) << "a retitled tab keeps it";
    }
}
