// The rows of the received and sent lists at the longest values their
// sources hold, opened as a person opens them: the latest step with the
// courier's telephone at its end, the route between the two longest places,
// the countdown beside a Hong Kong row's places, the delivered rows while a
// person picks them for deletion. Every text reads whole in the row laid out
// for it, whatever mode the list is in.
#include "LongestStore.h"
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "ScreenLayoutTestSupport.h"
#include "WordBreakChecks.h"

#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Send/SendCell/TRVSendWaybillCells.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "store/Store.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "table/TableView.h"

#include <functional>

namespace {

using longest_values::Region;
using longest_values::Script;

// The lists' tabs: each opened by a tap on its segment.
struct ListShown
{
    ui::TableView* table = nullptr;
    ui::SegmentedControl* segments = nullptr;
};

// The courier the stand-in server names on a Hong Kong delivery.
const QString kCourierTelephone = QStringLiteral("85290000003");

// A step as long as the server words one: the route between the region's two
// longest places, then the courier at the longest name a member can have and
// the courier's telephone.
QString stepWithCourier(Region region, Script script)
{
    const QString route = longest_values::longestRouteStep(region, script);
    const QString courier = longest_values::longestPersonName(script);
    switch (script) {
    case Script::Simplified:
        return QStringLiteral("%1，派件员：%2，电话：%3").arg(route, courier, kCourierTelephone);
    case Script::Traditional:
        return QStringLiteral("%1，派件員：%2，電話：%3").arg(route, courier, kCourierTelephone);
    case Script::English:
        return QStringLiteral("%1; courier %2, telephone %3").arg(route, courier, kCourierTelephone);
    }
    return route;
}

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

// The rows in view, each with its place on the table.
QList<std::pair<ui::IndexPath, ui::TableViewCell*>> rowsInView(ui::TableView* table)
{
    QList<std::pair<ui::IndexPath, ui::TableViewCell*>> rows;
    for (const ui::IndexPath& path : table->indexPathsForVisibleRows()) {
        if (ui::TableViewCell* cell = table->cellForRow(path))
            rows.append({path, cell});
    }
    return rows;
}

// What of `label` a person cannot read in its row: lines cut with an
// ellipsis, lines its frame does not hold, a frame past the row's foot.
QStringList unreadInRow(const ui::Label* label, const ui::TableViewCell* row)
{
    QStringList faults;
    const QString shown = label->shownLines().join(QString());
    if (withoutBlanks(shown) != withoutBlanks(label->text()))
        faults << QStringLiteral("shows \"%1\"").arg(label->shownLines().join(QStringLiteral(" / ")));
    if (label->heightForWidth(label->width()) > label->height())
        faults << QStringLiteral("needs %1 px, has %2").arg(label->heightForWidth(label->width())).arg(label->height());
    const int foot = label->mapTo(row, QPoint(0, label->height() - 1)).y();
    if (foot > row->height() - 1)
        faults << QStringLiteral("ends at %1 in a row %2 high").arg(foot).arg(row->height());
    return faults;
}

class ShipmentRowsAtLongestTest : public MemberServerTest
{
public:
    // A list of `List`'s kind at the root of a new stack, with its table and tabs.
    template <class List> ListShown openList()
    {
        auto* list = new List;
        show(list);
        return {list->tableview(), list->signTypeControl()};
    }

protected:
    // The store at the mainland's longest values, every waybill going from the
    // longest city (黔西南布依族苗族自治州) to the longest district a
    // destination can name (海南热带雨林国家公园管理局黎母山分局), its steps
    // naming both. Use with ASSERT_NO_FATAL_FAILURE.
    void fillWithLongestMainlandRoute()
    {
        // On the mainland's screens, whose server sends its places in
        // simplified, as the screens write them: under the Taiwan setting the
        // same screens are in traditional, and a mainland server's simplified
        // route would stand there in another script.
        TRVPersistentManager::getInstance().setM_countryCode(0);
        ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), Region::Mainland, Script::Simplified));
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE waybill SET sourceCityName = :from, destCityName = :to"),
            {{QStringLiteral("from"), longestFrom()}, {QStringLiteral("to"), longestTo()}}));
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE waybill_route SET routeMsg = :step"),
            {{QStringLiteral("step"),
              QStringLiteral("快件已从 %1转运中心 发出，下一站 %2转运中心").arg(longestFrom(), longestTo())}}));
    }
    static QString longestFrom()
    {
        return longest_values::longestCityName(Region::Mainland, Script::Simplified, 0);
    }
    static QString longestTo()
    {
        return longest_values::nameIn(
            longest_values::longestPlace(Region::Mainland, platform::GazetteerPlace::District, Script::Simplified),
            Script::Simplified);
    }

    void tapSegment(ui::SegmentedControl* segments, int segment)
    {
        const int count = segments->numberOfSegments();
        ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * (2 * segment + 1) / (2 * count), 15)));
        ASSERT_TRUE(idle());
    }
};

TEST_F(ShipmentRowsAtLongestTest, EveryRowShowsItsWholeLatestStepDownToTheCouriersTelephone)
{
    const struct
    {
        const char* where;
        int country;
        Region region;
        Script script;
        int segment;
        ListShown (ShipmentRowsAtLongestTest::*open)();
    } cases[] = {
        {"mainland received, not signed", 1, Region::Mainland, Script::Simplified, 0,
         &ShipmentRowsAtLongestTest::openList<TRVReciveViewController>},
        {"mainland received, signed", 1, Region::Mainland, Script::Simplified, 1,
         &ShipmentRowsAtLongestTest::openList<TRVReciveViewController>},
        {"Hong Kong received, not signed", 2, Region::Mainland, Script::Traditional, 0,
         &ShipmentRowsAtLongestTest::openList<TRVReciveViewController_HK>},
        {"Macau and Taiwan received, not signed", 3, Region::Mainland, Script::Traditional, 0,
         &ShipmentRowsAtLongestTest::openList<TRVReciveViewController_MT>},
        {"overseas received, not signed", 4, Region::Overseas, Script::English, 0,
         &ShipmentRowsAtLongestTest::openList<TRVReciveViewController_OS>},
        {"mainland sent, signed", 1, Region::Mainland, Script::Simplified, 1,
         &ShipmentRowsAtLongestTest::openList<TRVSendViewController>},
        {"Hong Kong sent, not signed", 2, Region::Mainland, Script::Traditional, 0,
         &ShipmentRowsAtLongestTest::openList<TRVSendViewController_HMT>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString step = stepWithCourier(c.region, c.script);
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill_route SET routeMsg = :step"), {{"step", step}}));
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        navigation = nullptr;
        const ListShown list = (this->*c.open)();
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(tapSegment(list.segments, c.segment));
        int steps = 0;
        for (const auto& [path, row] : rowsInView(list.table)) {
            for (const ui::Label* label : row->findChildren<ui::Label*>()) {
                if (withoutBlanks(label->text()) != withoutBlanks(step) || !label->isVisibleTo(row))
                    continue;
                ++steps;
                SCOPED_TRACE(label->objectName().toStdString() + " of row " + std::to_string(path.row));
                EXPECT_EQ(unreadInRow(label, row), QStringList());
                EXPECT_EQ(row->height(), list.table->rectForRow(path).height()) << "laid out as measured";
            }
        }
        EXPECT_GT(steps, 0) << "a row shows the step";
        snapshot(QStringLiteral("rows-step-with-courier-%1-%2").arg(c.country).arg(c.segment));
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
    }
}

// Picking delivered rows for deletion puts a check control at each row's
// left: the row's content is narrower, and a step that stood on one line
// across the row takes two. The list measures each row at the width it is
// laid out at, so the time under the step stays in the row.
TEST_F(ShipmentRowsAtLongestTest, DeliveredRowsPickedForDeletionAreMeasuredAsTheyAreLaidOut)
{
    const QString simplifiedSigner = longest_values::longestPersonName(Script::Simplified).left(8);
    const QString traditionalSigner = longest_values::longestPersonName(Script::Traditional).left(8);
    const struct
    {
        const char* where;
        int country;
        QString step;
        std::function<TRVReceivedListBase*()> make;
    } cases[] = {
        {"mainland", 1, QStringLiteral("快件已签收，签收人：") + simplifiedSigner,
         [] { return new TRVReciveViewController; }},
        {"Hong Kong", 2, QStringLiteral("快件已簽收，簽收人：") + traditionalSigner,
         [] { return new TRVReciveViewController_HK; }},
        {"Macau and Taiwan", 3, QStringLiteral("快件已簽收，簽收人：") + traditionalSigner,
         [] { return new TRVReciveViewController_MT; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill_route SET routeMsg = :step"), {{"step", c.step}}));
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        navigation = nullptr;
        TRVReceivedListBase* list = show(c.make());
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(tapSegment(list->signTypeControl(), 1));
        ui::TableView* table = list->tableview();
        const QList<std::pair<ui::IndexPath, ui::TableViewCell*>> atRest = rowsInView(table);
        ASSERT_FALSE(atRest.isEmpty());
        for (const auto& [path, row] : atRest) {
            auto* delivered = qobject_cast<TRVReciveCellBase*>(row);
            ASSERT_NE(delivered, nullptr);
            EXPECT_EQ(delivered->statusLabel()->shownLines().size(), 1) << "across the row at rest, one line";
        }

        ui::BarButtonItem* pick = list->navigationItem()->rightItem();
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(ui::user::tap(pick->view()));
        ASSERT_TRUE(table->isEditing());
        int wrapped = 0;
        for (const auto& [path, row] : rowsInView(table)) {
            auto* delivered = qobject_cast<TRVReciveCellBase*>(row);
            ASSERT_NE(delivered, nullptr);
            SCOPED_TRACE(delivered->waybillNumLabel()->text().toStdString());
            if (delivered->statusLabel()->shownLines().size() > 1)
                ++wrapped;
            EXPECT_EQ(row->height(), table->rectForRow(path).height()) << "laid out as measured";
            EXPECT_EQ(unreadInRow(delivered->statusLabel(), row), QStringList());
            EXPECT_EQ(unreadInRow(delivered->datetimeLabel(), row), QStringList());
            const QRect step = delivered->statusLabel()->geometry();
            EXPECT_GE(delivered->datetimeLabel()->y(), step.bottom() - 1) << "the time under the step's last line";
        }
        EXPECT_GT(wrapped, 0) << "the narrower rows wrap the step";
        snapshot(QStringLiteral("received-picking-delivered-%1").arg(c.country));
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());
    }
}

// The Hong Kong row not yet signed for keeps its countdown, an hourglass and
// the time left, at the right of the places' line: the places wrap or take
// a smaller size in what the countdown leaves them, never under it.
TEST_F(ShipmentRowsAtLongestTest, HongKongPlacesStandClearOfTheCountdown)
{
    const struct
    {
        const char* name;
        Region region;
        Script script;
    } cases[] = {
        {"Hong Kong, Macau and Taiwan in English", Region::HMT, Script::English},
        {"Hong Kong, Macau and Taiwan in traditional", Region::HMT, Script::Traditional},
        {"mainland in traditional", Region::Mainland, Script::Traditional},
    };
    TRVPersistentManager::getInstance().setM_countryCode(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), c.region, c.script));
        navigation = nullptr;
        auto* list = show(new TRVReciveViewController_HK);
        ASSERT_TRUE(idle());
        int rows = 0;
        for (const auto& [path, row] : rowsInView(list->tableview())) {
            auto* shipment = qobject_cast<TRVReciveUnSignedCell_HK*>(row);
            ASSERT_NE(shipment, nullptr);
            SCOPED_TRACE(shipment->waybillNumLabel()->text().toStdString());
            ++rows;
            // The hourglass and the time left, with the clearance a text keeps from other ink.
            const QRect countdown = shipment->sandglassImageView()->geometry().united(
                shipment->remainTime()->geometry()).adjusted(-4, 0, 0, 0);
            for (const QWidget* place : {static_cast<QWidget*>(shipment->leftAddLabel()),
                                         static_cast<QWidget*>(shipment->rightAddLabel())}) {
                const auto* label = static_cast<const ui::Label*>(place);
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_FALSE(label->geometry().intersects(countdown))
                    << "at " << label->x() << " to " << label->geometry().right() << ", the countdown from "
                    << countdown.left();
                EXPECT_EQ(unreadInRow(label, row), QStringList());
            }
        }
        EXPECT_GT(rows, 0);
        snapshot(QStringLiteral("received-hk-countdown-%1").arg(int(c.script)));
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());
    }
}

// The mainland's rows at the store's longest values: the places of a route
// and the steps naming them part between words, never inside a place's name
// (a received row read "黔西南布依族苗族自治" over "州").
TEST_F(ShipmentRowsAtLongestTest, MainlandRowsBreakNoPlaceInsideItsName)
{
    ASSERT_NO_FATAL_FAILURE(fillWithLongestMainlandRoute());
    const struct
    {
        const char* name;
        int segment;
        bool sent;
    } cases[] = {
        {"received, not signed", 0, false},
        {"received, signed", 1, false},
        {"sent, not signed", 0, true},
        {"sent, signed", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigation = nullptr;
        const ListShown list = c.sent ? openList<TRVSendViewController>() : openList<TRVReciveViewController>();
        ASSERT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(tapSegment(list.segments, c.segment));
        int labels = 0;
        for (const auto& [path, row] : rowsInView(list.table)) {
            for (const ui::Label* label : row->findChildren<ui::Label*>()) {
                if (label->text().isEmpty() || !label->isVisibleTo(row))
                    continue;
                ++labels;
                SCOPED_TRACE(label->objectName().toStdString() + " of row " + std::to_string(path.row));
                EXPECT_EQ(lineBrokenInWord(label), QString()) << label->shownLines().join(" / ").toStdString();
                EXPECT_EQ(unreadInRow(label, row), QStringList());
            }
        }
        EXPECT_GT(labels, 0);
        snapshot(QStringLiteral("mainland-rows-longest-%1-%2").arg(c.sent).arg(c.segment));
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

// The mainland's delivered sent card names its route between the longest
// city and the longest district: it read "黔西南布依族苗族…" →
// "海南热带雨林国家公…", cut at both ends. Each place reads whole (smaller,
// wrapped between its words, or the destination under the source, on the
// lines the row grows for), the arrow after the source, the step under them.
TEST_F(ShipmentRowsAtLongestTest, MainlandDeliveredSentCardShowsItsWholeRoute)
{
    ASSERT_NO_FATAL_FAILURE(fillWithLongestMainlandRoute());
    auto* list = show(new TRVSendViewController);
    ASSERT_TRUE(idle());
    ASSERT_NO_FATAL_FAILURE(tapSegment(list->signTypeControl(), 1));
    const QString from = longestFrom();
    const QString to = longestTo();
    int cards = 0;
    for (const auto& [path, row] : rowsInView(list->tableview())) {
        auto* card = qobject_cast<TRVSendSignedCell*>(row);
        if (!card)
            continue;
        ++cards;
        SCOPED_TRACE(card->waybillNumLabel()->text().toStdString());
        EXPECT_EQ(card->srcLabel()->text(), from);
        EXPECT_EQ(card->destLabel()->text(), to);
        EXPECT_EQ(unreadInRow(card->srcLabel(), row), QStringList());
        EXPECT_EQ(unreadInRow(card->destLabel(), row), QStringList());
        const QRect source = card->srcLabel()->geometry();
        const QRect arrow = card->arrowImageView()->geometry();
        const QRect destination = card->destLabel()->geometry();
        EXPECT_LT(source.right(), arrow.left());
        // Beside the arrow, or on lines of its own under the source.
        EXPECT_TRUE(arrow.right() < destination.left() || destination.top() > source.bottom())
            << "arrow to " << arrow.right() << ", destination at " << destination.left() << ", " << destination.top();
        EXPECT_LE(destination.right(), card->width() - 15);
        EXPECT_GT(card->contentLabel()->y(), qMax(source.bottom(), destination.bottom()) - 1)
            << "the step under the route's last line";
        EXPECT_EQ(row->height(), list->tableview()->rectForRow(path).height()) << "laid out as measured";
    }
    EXPECT_GT(cards, 0);
    snapshot(QStringLiteral("sent-delivered-longest-route"));
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
}

} // namespace
