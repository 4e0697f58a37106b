// The Hong Kong received list against the stand-in server: pages of five,
// the countdown, the day and slot picker of the bookings, which answers are
// the list's own, and the state picture a row shares with its detail.
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "SelfPickupTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/HKMCTW/Home/ReserveDatePicker/TRVReserveDatePickerView.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "scroll/RefreshHeader.h"
#include "server/FaultPlan.h"
#include "store/Store.h"
#include "text/TextView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <atomic>

namespace {

// The helpers numbers() and cellOf() read `list`, so a test calls open() first, or sets `list`
// itself when it needs a screen of another type.
class HongKongReceivedListTest : public MemberServerTest
{
protected:
    void SetUp() override
    {
        MemberServerTest::SetUp();
        // Set before a test makes its screen, so the screen is built with this country code.
        TRVPersistentManager::getInstance().setM_countryCode(2);
    }
    // Returns once the first page of five rows is in. A wait that runs out is recorded as a
    // failure, but the list is still returned and the test goes on.
    TRVReciveViewController_HK* open()
    {
        list = show(new TRVReciveViewController_HK);
        EXPECT_TRUE(until([this] { return list->rows().size() == 5; })) << "the first page";
        return list;
    }
    // Gives the waybill numbers in the order of the rows. A row without a number adds an empty
    // string and is not skipped, so a position in this list is also the row's index; cellOf()
    // depends on that.
    QStringList numbers() const
    {
        QStringList shown;
        for (const auto& row : list->rows())
            shown << row.waybillID().value_or(QString());
        return shown;
    }
    // Finds the row by its number, brings it to the top so that the table has a cell for it, and
    // returns that cell. The result is nullptr when the number is not in the list or the cell is
    // of another type. Ask again after a reload, since the number may have moved to another row.
    TRVReciveUnSignedCell_HK* cellOf(const QString& number) const
    {
        const int row = int(numbers().indexOf(number));
        if (row < 0)
            return nullptr;
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        return qobject_cast<TRVReciveUnSignedCell_HK*>(list->tableview()->cellForRow({0, row}));
    }
    TRVReserveDatePickerView* pickerOnScreen() const
    {
        return window->findChild<TRVReserveDatePickerView*>();
    }
    // Changes the database alone: the list on the screen keeps the row until it is loaded again.
    void hideAtServer(const QString& number)
    {
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO member_hidden (memNo, list, number) VALUES (:m, 'HK', :n)"),
            {{QStringLiteral("m"), kMemberNo}, {QStringLiteral("n"), number}}));
    }

    // Every "waybillStatus" of the server's replies to `method` is left out while `leaveOut` holds.
    void statusLeftOutWhile(const QString& method, const std::atomic_bool& leaveOut)
    {
        const devserver::MethodEntry* entry = server->methods().find(method);
        ASSERT_TRUE(entry) << method.toStdString();
        // The real handler is copied before add() puts the wrapper under the same name. Reached
        // through `entry` later, it could be the wrapper itself, which would then call itself
        // without end.
        const devserver::Handler real = entry->handler;
        server->methods().add(
            method,
            [real, &leaveOut](const devserver::Call& call, devserver::Store& store) {
                // The flag is read for each call, so a test can switch it between two requests. It
                // is captured by reference and has to live as long as the server may still answer
                // this method.
                const QJsonObject reply = real(call, store);
                return leaveOut ? withoutStatus(reply).toObject() : reply;
            },
            entry->enciphered);
    }
    // Goes through the whole reply, since the field sits inside nested objects and arrays.
    // {"rows":[{"waybillNo":"1","waybillStatus":"2"}]} becomes {"rows":[{"waybillNo":"1"}]}.
    // Values that are neither array nor object come back as they are.
    static QJsonValue withoutStatus(const QJsonValue& value)
    {
        if (value.isArray()) {
            QJsonArray items;
            for (const QJsonValue& item : value.toArray())
                items.append(withoutStatus(item));
            return items;
        }
        if (!value.isObject())
            return value;
        QJsonObject fields = value.toObject();
        // Removed before the loop starts: taking a field out during the walk would upset the
        // iterator.
        fields.remove(QStringLiteral("waybillStatus"));
        for (auto field = fields.begin(); field != fields.end(); ++field)
            field.value() = withoutStatus(field.value());
        return fields;
    }

    TRVReciveViewController_HK* list = nullptr;
};

} // namespace

TEST_F(HongKongReceivedListTest, PagesOfFiveCountDownWithoutAnExtraTickPerPage)
{
    open();
    EXPECT_EQ(numbers(), (QStringList{"812345678901", "812345678903", "812345678904", "812345678905", "812345678906"}));
    EXPECT_EQ(list->signTypeControl()->titles().at(0), TRVLocalizedString("未签收") + QStringLiteral("(5)"));
    EXPECT_TRUE(list->isCountingDown());

    TRVReciveUnSignedCell_HK* booking = cellOf(QStringLiteral("812345678904"));
    ASSERT_NE(booking, nullptr);
    // In this style the row offers a delivery time and a service point, and hides the button for a
    // seek time.
    EXPECT_EQ(booking->style(), 5u);
    EXPECT_EQ(booking->remainTime()->text(), QStringLiteral("02:00:00"));
    EXPECT_TRUE(booking->bookDeliveryTimeButton()->isVisible());
    EXPECT_TRUE(booking->selectServicePointButton()->isEnabled());
    EXPECT_FALSE(booking->bookSeekTimeButton()->isVisible());
    EXPECT_EQ(booking->messageTextView()->text(), QStringLiteral("快件已到達香港，可選擇預約派送時間或到服務點自取。"));
    EXPECT_EQ(booking->datetimeLabel()->text(), QStringLiteral("2026-12-12 07:15:00"));
    snapshot(QStringLiteral("hk-received"));

    // Each tick takes off one second, so 7200 seconds become 7197, shown as 01:59:57.
    advance(3 * TRVListCountdown::TickMs);
    EXPECT_EQ(booking->remainTime()->text(), QStringLiteral("01:59:57"));
    // No clock time is added between the two looks at the countdown. A second timer, or a tick
    // made when page 2 is added, would show as less than 7197.
    list->loadMorePage();
    ASSERT_TRUE(until([this] { return list->rows().size() == 7; })) << "page 2 appended";
    EXPECT_EQ(list->remainingSeconds(QStringLiteral("812345678904")), 7197) << "no extra tick for page 2";

    // This row came with page 2, so its look also shows that appended rows get their countdown
    // state.
    TRVReciveUnSignedCell_HK* late = cellOf(QStringLiteral("812345678907"));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->remainTime()->text(), TRVLocalizedString("转寄逾时"));
    EXPECT_FALSE(late->bookDeliveryTimeButton()->isEnabled()) << "no time left: grey and inert";
    EXPECT_FALSE(late->selectServicePointButton()->isEnabled());
}

// Thousands of shipments on their way, answered on one page: the list lays out
// with the rows it shows measured, each row's countdown found without a search
// of the list, and a row far down with the longest notice shows it whole, the
// row under it following.
TEST_F(HongKongReceivedListTest, FiveThousandRowsOpenAScreenfulMeasuredAndALowerRowShowsWhole)
{
    constexpr int kRows = 5000;
    // Row 2 is in the first screenful and row 4000 far below it, so the long notice is tried both
    // where rows are measured at the start and where they are not yet.
    constexpr int kLongestRows[] = {2, 4000};
    const QString notice = longest_values::longestRemark(longest_values::Script::Traditional, 160);
    // Builds the same number as printf('8600%08d', i) in the SQL below: row 2 is 860000000002,
    // twelve digits. The two have to change together, or the lookups by number find nothing.
    const auto number = [](int row) { return QStringLiteral("8600%1").arg(row, 8, 10, QLatin1Char('0')); };
    devserver::Store& store = server->store();
    // Takes the usual bookings out of the list, so row i of the table is generated waybill i.
    ASSERT_TRUE(store.exec(QStringLiteral("DELETE FROM member_waybill WHERE list = 'HK'")));
    // Counts from 0 to 4999: the condition i + 1 < 5000 stops it after the last row. Both inserts
    // begin with it, so every waybill gets its entry in the member's list.
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ")
                             .arg(kRows);
    ASSERT_TRUE(store.exec(QStringLiteral("INSERT INTO waybill (waybillNo, waybillStatus, sourceCityName, destCityName) ") +
                               rows + QStringLiteral("SELECT printf('8600%08d', i), '1', '香港', '九龍' FROM n")));
    // The remaining time is 3600 + i, different for each row, so a countdown taken from a wrong
    // row is seen at once. The two chosen rows get the long notice, the others a short one with
    // their own index.
    ASSERT_TRUE(store.exec(
        QStringLiteral("INSERT INTO member_waybill (memNo, list, waybillNo, remainingTime, msgType, msgContent) ") + rows +
            QStringLiteral("SELECT :m, 'HK', printf('8600%08d', i), CAST(3600 + i AS TEXT), '1',"
                           " CASE WHEN i IN (:first, :second) THEN :notice ELSE '通知' || i END FROM n"),
        {{QStringLiteral("m"), kMemberNo},
         {QStringLiteral("first"), kLongestRows[0]},
         {QStringLiteral("second"), kLongestRows[1]},
         {QStringLiteral("notice"), notice}}));
    // The server pages by more than the list asks for: all rows come on the first page.
    pageBy(QStringLiteral("waybill.recwaybillHK"), kRows);

    // Counts how often the list is asked for a row's height. `list` points to the same object, so
    // the fixture's helpers work, while `counted` keeps the type that has the counter.
    auto* counted = new HeightsAskedOf<TRVReciveViewController_HK>;
    list = show(counted);
    // Five thousand rows come in one answer, hence the longer wait.
    ASSERT_TRUE(until([this] { return list->rowCount() == kRows; }, testing_support::kLongAnswerMs));
    ui::TableView* table = list->tableview();
    // A screenful of the lowest rows, with a row above and below it.
    const int screenful = 568 / TRVReciveUnSignedCell_HK::rowHeightWithStyle(0, 0) + 2;
    // The bound comes from the lowest possible row: if that were 100 high, 568 / 100 + 2 would
    // allow 7 questions. A layout that measured the whole list would ask 5000 times.
    EXPECT_LE(counted->heightsAsked, screenful) << "laid out with the rows it shows measured";
    // Set back to zero so that the second layout is counted by itself.
    counted->heightsAsked = 0;
    list->refreshUI();
    ui::user::settle();
    EXPECT_LE(counted->heightsAsked, screenful) << "also when laid out again";

    // The last row is tried too, as the end of the list: it has a short notice and no row under
    // it.
    for (const int row : {kLongestRows[0], kLongestRows[1], kRows - 1}) {
        SCOPED_TRACE(row);
        table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        auto* cell = qobject_cast<TRVReciveUnSignedCell_HK*>(table->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->waybillNumLabel()->text(), number(row));
        // The clock has not been moved in this test, so the start value has to be there unchanged:
        // 7600 seconds for row 4000.
        EXPECT_EQ(list->remainingSeconds(number(row)), 3600 + row) << "the row's own countdown";
        const bool longest = row != kRows - 1;
        EXPECT_EQ(cell->messageTextView()->text(), longest ? notice : QStringLiteral("通知%1").arg(row));
        if (longest) {
            // Row 4001 has a short notice and serves as the measure. Row 4000 has to be higher, so
            // a height guessed before the row was shown must have been replaced by the real one.
            EXPECT_GT(table->rectForRow({0, row}).height(), table->rectForRow({0, row + 1}).height())
                << "the row grows for the notice it shows";
        }
        // The cell has to fill exactly the place the table keeps for the row; otherwise it would
        // overlap its neighbour or leave a gap.
        EXPECT_EQ(cell->geometry(), table->rectForRow({0, row}));
        if (row + 1 < kRows) {
            // QRect::bottom() is the last line inside the rectangle, so the next row begins one
            // further down.
            EXPECT_EQ(table->rectForRow({0, row + 1}).top(), table->rectForRow({0, row}).bottom() + 1)
                << "the row under it follows it";
        }
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

TEST_F(HongKongReceivedListTest, ABookingNamesTheWaybillChosenEvenAfterAReloadMovedTheRows)
{
    open();
    TRVReciveUnSignedCell_HK* booking = cellOf(QStringLiteral("812345678904"));
    ASSERT_NE(booking, nullptr);
    ASSERT_TRUE(ui::user::tap(booking->bookDeliveryTimeButton()));
    // The picker opens after the slots have come from the server, so the test waits for it.
    ASSERT_TRUE(until([this] { return pickerOnScreen() != nullptr; }));
    EXPECT_EQ(list->reserveWaybillID(), QStringLiteral("812345678904"));

    // Meanwhile the first row goes and the list is reloaded: row 2 is another waybill now.
    hideAtServer(QStringLiteral("812345678901"));
    list->loadFirstPage();
    ASSERT_TRUE(idle());
    // Before the reload the rows were 901, 903, 904, 905 and 906 by their last digits, with 904 at
    // index 2. Without 901 that index holds 905, so a booking that kept the index would now name
    // the wrong waybill.
    ASSERT_EQ(numbers().at(2), QStringLiteral("812345678905"));

    // Nothing is chosen in the picker first, so its opening choice is what goes out: key 1,
    // 09:00-13:00.
    ASSERT_TRUE(ui::user::tap(pickerOnScreen()->submitButton()));
    ASSERT_TRUE(idle());
    const QList<QVariantMap> changes = requestsOf(QStringLiteral("hk.waybillChange"));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().value(QStringLiteral("waybillNo")).toString(), QStringLiteral("812345678904"));
    EXPECT_EQ(changes.first().value(QStringLiteral("countryCode")).toString(), QStringLiteral("852"));
    // Booking a delivery time sends "2"; the self-pick-up further down uses the same method with
    // "1".
    EXPECT_EQ(changes.first().value(QStringLiteral("changeType")).toString(), QStringLiteral("2"));
    EXPECT_EQ(changes.first().value(QStringLiteral("bookDeliveryTimeKey")).toString(), QStringLiteral("1"));
    EXPECT_EQ(changes.first().value(QStringLiteral("bookDeliveryTimeValue")).toString(), QStringLiteral("09:00-13:00"));
}

TEST_F(HongKongReceivedListTest, LoggedOutTheListEmptiesAndOtherScreensAnswersAreNotApplied)
{
    open();
    // Another screen's deletion: no reload here, no alert here.
    const int pages = int(requestsOf(QStringLiteral("waybill.recwaybillHK")).size());
    TRVWaybillDeleteInputUIData input;
    input.setWaybillIDs({QStringLiteral("812345678909")});
    // Goes through the facade and not through the list, as a request from another screen would.
    // The list hears of the answer too and has to tell that it is not its own.
    facade.facade.deleteWaybillWithData(&input);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.recwaybillHK")).size(), pages);

    // The slot list another screen asked for shows no picker here.
    TRVBookPickupTimeListInputUIData slots;
    // A waybill of this very list, so the number alone does not make the answer the list's own.
    slots.setWaybillID(QStringLiteral("812345678906"));
    facade.facade.getBookPickupTimeListWithData(&slots);
    ASSERT_TRUE(idle());
    EXPECT_EQ(pickerOnScreen(), nullptr);

    // Logged out, the list shows its empty panel at once, with no row of the
    // member who left, and asks nothing.
    TRVPersistentManager::getInstance().logout();
    ui::user::settle();
    EXPECT_EQ(list->rowCount(), 0);
    // The list must not be left waiting for an answer to a request it does not make when logged
    // out.
    EXPECT_FALSE(list->tableview()->refreshHeader()->isRefreshing());
    EXPECT_TRUE(list->placeholderView()->isVisible());
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.recwaybillHK")).size(), pages);
}

// One rule gives a waybill's state picture on its row and on its detail: an
// empty status (the server knows no state) is the exception, and the row then
// reads "运单状态异常" with no time; a status left out of the reply is on its
// way, as any other. The row used to show the exception for a missing status,
// where its detail showed it on its way.
TEST_F(HongKongReceivedListTest, ARowAndItsDetailShowTheWaybillsStateByOneRule)
{
    const QString number = QStringLiteral("812345678901");
    std::atomic_bool leaveOut{false};
    // Row and detail read their state from different methods, so both are wrapped, and before
    // open(), since the list sends its first request there. While the flag is false the replies
    // pass unchanged.
    statusLeftOutWhile(QStringLiteral("waybill.recwaybillHK"), leaveOut);
    statusLeftOutWhile(QStringLiteral("waybill.queryHKwaybill"), leaveOut);
    open();
    TRVReciveUnSignedCell_HK* row = cellOf(number);
    ASSERT_NE(row, nullptr);
    // The texts of the ordinary state, kept to compare with after each change. They must not be
    // empty, or the time cleared by the exception could not be told from a normal one.
    const QString latestStep = row->statusLabel()->text();
    const QString time = row->datetimeLabel()->text();
    ASSERT_FALSE(latestStep.isEmpty());
    ASSERT_FALSE(time.isEmpty());
    // The exception comes first, so the next case also shows that the row recovers from it. In
    // that case the database says "2" and the reply says nothing, yet the picture has to be the
    // same as in the last one.
    const struct
    {
        const char* what;
        const char* status; // at the server
        bool leftOut;       // of the replies
        const char* picture;
        bool exception;
    } cases[] = {
        {"no state known", "", false, "waybill_status_exception", true},
        {"a status left out", "2", true, "delivering", false},
        {"on its way", "2", false, "delivering", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE waybill SET waybillStatus = :status WHERE waybillNo = :number"),
            {{QStringLiteral("status"), QString::fromLatin1(c.status)}, {QStringLiteral("number"), number}}));
        leaveOut = c.leftOut;
        // Pulled down, as a person refreshes the list.
        list->tableview()->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Top);
        // The list has to be at the top first: from further down the same drag would scroll it and
        // not refresh it.
        ASSERT_TRUE(ui::user::drag(list->tableview(), QPoint(160, 40), QPoint(160, 300)));
        ASSERT_TRUE(idle());
        ui::user::settle();
        const int index = int(numbers().indexOf(number));
        ASSERT_GE(index, 0);
        // Makes sure that the row was read again with the new status. Otherwise the checks below
        // could pass on what was left from the case before.
        EXPECT_EQ(list->rows().at(index).waybillStatus(),
                  c.leftOut ? std::nullopt : std::optional<QString>(QString::fromLatin1(c.status)))
            << "the list read again";
        // The refresh may have given the row another cell, so the old pointer is not used again.
        row = cellOf(number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->routeImageName(), QString::fromLatin1(c.picture));
        EXPECT_EQ(row->statusLabel()->text(), c.exception ? TRVLocalizedString("运单状态异常") : latestStep);
        EXPECT_EQ(row->datetimeLabel()->text(), c.exception ? QString() : time);

        // Taps the middle of the status text, so the tap opens the row's detail and does not hit
        // one of its buttons.
        ASSERT_TRUE(ui::user::tap(row, row->statusLabel()->mapTo(row, row->statusLabel()->rect().center())));
        // The detail is opened after a short delay and then slides in; both have to pass before it
        // is the top screen.
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        auto* detail = top<TRVWaybillDetailViewController_HK>();
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(idle());
        advance(0);
        EXPECT_EQ(detail->waybillNumLabel()->text(), number);
        EXPECT_EQ(detail->routeImageName(), QString::fromLatin1(c.picture)) << "as on its row";
        // Back to the list for the next case. Requests made on the way are waited for, so they do
        // not mix with the next refresh.
        navigation->popViewController(false);
        ui::user::settle();
        ASSERT_TRUE(idle());
    }
}

// The self-pick-up change is the detail's own request: a refused one is told
// over the list it goes back to, and the row keeps its buttons for another
// try.
TEST_F(HongKongReceivedListTest, ARefusedSelfPickUpSaysWhyOverTheListAndTheRowKeepsItsButtons)
{
    TRVUserLocationInfo here; // in Mong Kok
    here.setCitycode(QStringLiteral("0852"));
    here.setGLatitude(22.3193);
    here.setGLongitude(114.1694);
    // Given before the list is opened, so the place is known when the choice of service points is
    // reached.
    facade.facade.setUserLocationInfo(here);
    open();
    const QString number = QStringLiteral("812345678904");
    TRVReciveUnSignedCell_HK* row = cellOf(number);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui::user::tap(row->selectServicePointButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* choice = top<TRVShopTransferViewController_HK>();
    ASSERT_NE(choice, nullptr);
    // Picks a point and returns its detail. The helper waits through the function passed to it, as
    // idle() belongs to the fixture.
    auto* detail = openFirstPointThatKeepsWaybills(choice, navigation, [this] { return idle(); });
    ASSERT_NE(detail, nullptr);

    // Set when the detail is already open, and for this one method: the requests that led here
    // were answered normally, and the change gets a reply that cannot be read.
    server->faults().set(QStringLiteral("hk.waybillChange"), devserver::Fault{devserver::Fault::Kind::Garbage});
    ASSERT_TRUE(ui::user::tap(detail->sureButton()));
    ASSERT_TRUE(idle());
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_TRUE(idle());
    ASSERT_EQ(top<TRVReciveViewController_HK>(), list) << "back on the list";
    // Alerts are compared as title, message and button joined with "|", so a second alert or
    // another text fails as well.
    EXPECT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') + TRVLocalizedString("网络异常") +
                                            QLatin1Char('|') + TRVLocalizedString("确定")});
    const QList<QVariantMap> changes = requestsOf(QStringLiteral("hk.waybillChange"));
    // One request: the refused change is not sent again by itself.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().value(QStringLiteral("changeType")).toString(), QStringLiteral("1"));
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    // Looked up anew, since the list was covered and has come back in the meantime.
    row = cellOf(number);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->selectServicePointButton()->isVisible());
    EXPECT_TRUE(row->selectServicePointButton()->isEnabled()) << "the member can try again";
    snapshot(QStringLiteral("hk-self-pick-up-refused"));

}

TEST_F(HongKongReceivedListTest, AFailedSlotListOrBookingSaysWhyAndTheRowKeepsItsButtons)
{
    open();
    // Both failures below, an unreadable reply and a closed connection, have to end in this one
    // alert.
    const QString networkFailure = TRVLocalizedString("提示") + QLatin1Char('|') + TRVLocalizedString("网络异常") +
                                   QLatin1Char('|') + TRVLocalizedString("确定");
    server->faults().set(QStringLiteral("hk.book.deliverTime"), devserver::Fault{devserver::Fault::Kind::Garbage});
    TRVReciveUnSignedCell_HK* booking = cellOf(QStringLiteral("812345678904"));
    ASSERT_NE(booking, nullptr);
    ASSERT_TRUE(ui::user::tap(booking->bookDeliveryTimeButton()));
    ASSERT_TRUE(idle());
    EXPECT_EQ(alertsOnScreen(), QStringList{networkFailure});
    // Without slots there is nothing to choose from, so the picker must not open empty.
    EXPECT_EQ(pickerOnScreen(), nullptr);
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));

    // The fault on the slot list is cleared, so the picker opens this time, and the failure moves
    // one step on to the booking itself.
    server->faults().clearAll();
    server->faults().set(QStringLiteral("hk.waybillChange"), devserver::Fault{devserver::Fault::Kind::Close});
    ASSERT_TRUE(ui::user::tap(booking->bookDeliveryTimeButton()));
    ASSERT_TRUE(until([this] { return pickerOnScreen() != nullptr; }));
    // Counted just before the booking is sent. A failed booking has changed nothing at the server,
    // so the number must still be the same afterwards.
    const int pages = int(requestsOf(QStringLiteral("waybill.recwaybillHK")).size());
    ASSERT_TRUE(ui::user::tap(pickerOnScreen()->submitButton()));
    ASSERT_TRUE(idle());
    EXPECT_EQ(alertsOnScreen(), QStringList{networkFailure});
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.recwaybillHK")).size(), pages) << "not reloaded";
    booking = cellOf(QStringLiteral("812345678904"));
    ASSERT_NE(booking, nullptr);
    // The button must not stay hidden or grey from the attempt, or the member would have no way to
    // book again.
    EXPECT_TRUE(booking->bookDeliveryTimeButton()->isVisible());
    EXPECT_TRUE(booking->bookDeliveryTimeButton()->isEnabled()) << "the member can try again";
}
