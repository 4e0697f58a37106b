// The member's lists and the self pick-up and search lists answered with
// thousands of rows at their longest: each opens measuring about a screenful
// of rows, and again at a reload, and a row far down, scrolled to, stands at
// its full height, whole, with the row below it following.
#include "LongestStore.h"
#include "LongestValues.h"
#include "ScopedMethodAnswer.h"
#include "ShopScreensTestSupport.h"
#include "ShopTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"
#include "UI/Common/ShopTransfer/TRVShopTransferBase.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"

#include "handlers/MethodTable.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/UserInput.h"
#include "text/TextField.h"

#include <QJsonArray>
#include <QSet>

#include <functional>

using namespace shop_testing;
using namespace shop_screens_testing;

namespace {

constexpr int kLongListRows = 5000;
// A row far down the list, and the one under it.
constexpr int kLongListFarRow = 4000;

// The server answers a page with every entry it holds, as one that does not
// keep to the page size asked for would.
QJsonObject wholeLongListPage(const devserver::Call& call, devserver::Store& store, const devserver::Handler& real)
{
    devserver::Call whole = call;
    whole.params.insert(QStringLiteral("pageSize"), QString::number(10 * kLongListRows));
    return real(whole, store);
}

// The store's first row of `table` (of `where`) copied until the table holds
// `count` more rows, each with its own key (`key`, a text column) and the
// same texts; `columns` are copied, `position` (if given) counts on from 1000.
bool copyLongListRows(devserver::Store& store, const QString& table, const QString& key, const QStringList& columns,
              const QString& where = QStringLiteral("1"), const QString& position = QString())
{
    QStringList copied = columns;
    QStringList taken = columns;
    for (QString& column : taken)
        column = QStringLiteral("first.") + column;
    copied.prepend(key);
    taken.prepend(QStringLiteral("first.%1 || '-' || n.i").arg(key));
    if (!position.isEmpty()) {
        copied << position;
        taken << QStringLiteral("1000 + n.i");
    }
    return store.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count)"
                                     " INSERT INTO %1 (%2) SELECT %3 FROM n, (SELECT * FROM %1 WHERE %4 LIMIT 1) AS first")
                          .arg(table, copied.join(QStringLiteral(", ")), taken.join(QStringLiteral(", ")), where),
                      {{QStringLiteral("count"), kLongListRows}});
}

// What a case opens: the screen, its table, the rows the table asked the
// height of, and the section the long list is in.
struct OpenedLongList
{
    TRVBaseViewController* screen = nullptr;
    ui::TableView* table = nullptr;
    QSet<QPair<int, int>>* asked = nullptr;
    // The height the screen gives a row, measured.
    std::function<int(const ui::IndexPath&)> heightOf;
    int section = 0;
};

template <class Screen> OpenedLongList openedLongList(HeightsAskedOf<Screen>* screen, ui::TableView* table, int section = 0)
{
    return {screen, table, &screen->asked,
            [screen, table](const ui::IndexPath& path) { return screen->Screen::heightForRow(table, path); }, section};
}

class LongListTest;

struct LongListCase
{
    const char* name;
    // The least height of the list's rows, the one every row grows from.
    int leastRowHeight;
    // Opens the list once the server holds thousands of its entries; a failure is reported.
    std::function<OpenedLongList(LongListTest&)> open;
};

struct LongListCaseName
{
    std::string operator()(const testing::TestParamInfo<LongListCase>& info) const { return info.param.name; }
};

// The member logged in, every text of the store at its longest.
class LongListTest : public MemberShopScreensTest, public testing::WithParamInterface<LongListCase>
{
public:
    void SetUp() override
    {
        MemberShopScreensTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), longest_values::Region::Mainland,
                                                          longest_values::Script::Simplified));
    }
    QString memberNo() const { return TRVPersistentManager::getInstance().m_userID().value_or(QString()); }
    // Shows `screen` at the root of a stack with the bar every stack of the application has.
    template <class Screen> Screen* shown(Screen* screen)
    {
        navigation = TRVNavigationController::withStandardBar(screen);
        window->setRootViewController(navigation);
        ui::user::settle();
        return screen;
    }
    using MemberShopScreensTest::facade;
    using MemberShopScreensTest::kits;
    using MemberShopScreensTest::server;
};

std::vector<LongListCase> longLists()
{
    return {
        {"MonthlyCards", TRVMyCardViewController::RowHeight,
         [](LongListTest& t) {
             EXPECT_TRUE(t.server->store().exec(
                 QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count)"
                                " INSERT INTO monthly_card (memNo, cardNumber, note) SELECT :memNo, :number, :memo FROM n"),
                 {{QStringLiteral("count"), kLongListRows},
                  {QStringLiteral("memNo"), t.memberNo()},
                  {QStringLiteral("number"), longest_values::longestCardNumber()},
                  {QStringLiteral("memo"), longest_values::longestCardMemo(longest_values::Script::Simplified)}}));
             auto* cards = t.shown(new HeightsAskedOf<TRVMyCardViewController>);
             EXPECT_TRUE(waitFor([cards] { return cards->cardList().size() > kLongListRows; }, testing_support::kLongAnswerMs));
             return openedLongList(cards, cards->tableview());
         }},
        {"Messages", TRVNotificationViewController::RowTop,
         [](LongListTest& t) {
             for (const char* list : {"0", "1", "2", "3"})
                 EXPECT_TRUE(copyLongListRows(t.server->store(), QStringLiteral("message"), QStringLiteral("id"),
                                      {QStringLiteral("memNo"), QStringLiteral("list"), QStringLiteral("type"),
                                       QStringLiteral("title"), QStringLiteral("content"), QStringLiteral("bizNo"),
                                       QStringLiteral("employeeCode"), QStringLiteral("employeeName"),
                                       QStringLiteral("employeeTel"), QStringLiteral("mediaType")},
                                      QStringLiteral("list = '%1' ORDER BY position").arg(QLatin1String(list)),
                                      QStringLiteral("position")));
             const ScopedMethodAnswer pages(*t.server, QStringLiteral("message.query"), wholeLongListPage);
             auto* centre = t.shown(new HeightsAskedOf<TRVNotificationViewController>);
             EXPECT_TRUE(waitFor([centre] { return centre->messages(0).size() > kLongListRows; }, testing_support::kLongAnswerMs));
             return openedLongList(centre, centre->tableView());
         }},
        {"SelfPickup", TRVShopTransferBase::RowHeight,
         [](LongListTest& t) {
             EXPECT_TRUE(copyLongListRows(t.server->store(), QStringLiteral("transfer_store"), QStringLiteral("store_id"),
                                  {QStringLiteral("deptCode"), QStringLiteral("virtualAddr"),
                                   QStringLiteral("store_name"), QStringLiteral("address"),
                                   QStringLiteral("store_picUrl"), QStringLiteral("phone"),
                                   QStringLiteral("service_content_type"), QStringLiteral("store_type"),
                                   QStringLiteral("longitude"), QStringLiteral("latitude"),
                                   QStringLiteral("distance")}));
             const ScopedMethodAnswer pages(*t.server, QStringLiteral("store.changes"), wholeLongListPage);
             auto* choice = new HeightsAskedOf<TRVShopTransferViewController>;
             choice->setWaybillID(QStringLiteral("612345678902"));
             t.shown(choice);
             EXPECT_TRUE(waitFor([choice] { return choice->shops().size() > kLongListRows; }, testing_support::kLongAnswerMs));
             return openedLongList(choice, choice->tableView(), 1);
         }},
        {"PointSearch", TRVShopNearTableViewCell::Height,
         [](LongListTest& t) {
             // The points near the place, over and over, each its own.
             const ScopedMethodAnswer points(
                 *t.server, QStringLiteral("store.nearList"),
                 [](const devserver::Call& call, devserver::Store& store, const devserver::Handler& real) {
                     QJsonObject answer = wholeLongListPage(call, store, real);
                     QJsonObject result = answer.value(QStringLiteral("result")).toObject();
                     const QJsonArray near = result.value(QStringLiteral("results")).toArray();
                     QJsonArray many;
                     for (int i = 0; !near.isEmpty() && i <= kLongListRows; ++i) {
                         QJsonObject point = near.at(i % near.size()).toObject();
                         point.insert(QStringLiteral("store_id"),
                                      QString(point.value(QStringLiteral("store_id")).toString() + QStringLiteral("-%1").arg(i)));
                         many.append(point);
                     }
                     result.insert(QStringLiteral("results"), many);
                     answer.insert(QStringLiteral("result"), result);
                     return answer;
                 });
             t.facade.facade.setUserLocationInfo(inPudong());
             auto* search = t.shown(new HeightsAskedOf<TRVShopSearchViewController>);
             EXPECT_TRUE(ui::user::tap(search->descTextField()));
             ui::user::type(search->descTextField(), QStringLiteral("张江"));
             ui::user::pressKey(search->descTextField(), Qt::Key_Return);
             ui::user::settle();
             platform::fakes::FakeMapSearch* maps = searchThatAsked(t.kits.mapSearch, Asked::Geocode);
             EXPECT_NE(maps, nullptr);
             if (maps) {
                 platform::Geocode place;
                 place.location = {31.2035f, 121.5903f};
                 EXPECT_TRUE(maps->answerGeocode({{place}}));
                 ui::user::settle();
                 EXPECT_TRUE(maps->answerReGeocode(cityAnswer(QStringLiteral("021"))));
             }
             EXPECT_TRUE(waitFor([search] { return search->aryShops().size() > kLongListRows; }, testing_support::kLongAnswerMs));
             return openedLongList(search, search->tableview());
         }},
    };
}

TEST_P(LongListTest, OpensMeasuringAScreenfulAndShowsARowFarDownWhole)
{
    const LongListCase& c = GetParam();
    const OpenedLongList list = c.open(*this);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(list.table, nullptr);
    ui::TableView* table = list.table;
    ui::user::settle();
    ASSERT_GT(table->numberOfRows(list.section), kLongListFarRow + 1);

    // About a screenful: the rows that would fill the table at the least height.
    const int screenful = table->height() / c.leastRowHeight + 1;
    EXPECT_LE(list.asked->size(), 2 * screenful) << "opened measuring the rows it shows";
    list.asked->clear();
    table->reloadData();
    ui::user::settle();
    EXPECT_LE(list.asked->size(), 2 * screenful) << "and again at a reload";

    const ui::IndexPath first{list.section, 0};
    const int gap = table->rectForRow({list.section, 1}).top() - table->rectForRow(first).bottom();
    const ui::IndexPath far{list.section, kLongListFarRow};
    table->scrollToRow(far, ui::TableView::ScrollPosition::Top);
    ui::user::settle();
    const QRect row = table->rectForRow(far);
    EXPECT_GT(row.height(), c.leastRowHeight) << "the row grows for its texts";
    EXPECT_EQ(row.height(), list.heightOf(far)) << "at its measured height";
    ui::TableViewCell* cell = table->cellForRow(far);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->geometry(), row);
    const int offset = qRound(table->contentOffset().y());
    EXPECT_GE(row.top(), offset) << "shown whole";
    EXPECT_LE(row.bottom(), offset + table->height());
    EXPECT_EQ(table->rectForRow({list.section, kLongListFarRow + 1}).top() - row.bottom(), gap) << "the row under it follows";
}

INSTANTIATE_TEST_SUITE_P(Lists, LongListTest, testing::ValuesIn(longLists()), LongListCaseName());

} // namespace
