// The service-point search against the stand-in server, with the geocoder
// faked: geocoding that fails or comes late, the history, the address book.
#include "ShopScreensTestSupport.h"
#include "AddressPickerTestSupport.h"
#include "ShopTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "NotificationCenter.h"
#include "Common/TRVNotificationNames.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Shop/TRVShopViewController.h"
#include "Persistence/TRVPersistentManager.h"
#include "UserDefaults.h"
#include "core/TextMeasure.h"
#include "map/MapAnnotationView.h"
#include "testing/AnnotationTap.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Image.h"
#include "map/MapCalloutBubble.h"
#include "map/MapView.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "testing/Snapshot.h"
#include "web/UrlOpener.h"

#include <QtMath>

#include <functional>

using namespace shop_testing;
using namespace shop_screens_testing;

namespace {

// A geocoding that fails or never answers hides the loading view and says so.
TEST_F(ShopScreensTest, TheSearchEndsItsLoadingWhenGeocodingFailsOrTimesOut)
{
    // The district is set before a screen exists, because a new search screen takes its first
    // region from it; with none set, Return would stop at the missing region and no geocoding
    // would start.
    facade.facade.setUserLocationInfo(inPudong());
    const struct
    {
        const char* name;
        bool fail;
        // How far the clock moves before the loading must have ended: 0 for the error reply, which
        // ends it by itself, and the whole timeout when no reply comes.
        qint64 wait;
    } cases[] = {{"failed", true, 0}, {"silent", false, TRVShopSearchViewController::GeocodeTimeoutMs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so that no loading view or timer of the case before can
        // satisfy the checks; the stored history is shared by both, which the last expectation
        // relies on.
        auto* search = new TRVShopSearchViewController;
        show(search);
        EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        ui::user::type(search->descTextField(), QStringLiteral("张江"));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
        platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
        // Stops the test here when no search asked, since the pointer is used in the next lines.
        ASSERT_NE(maps, nullptr);
        // The geocoder gets the region string with the keyword joined straight on, without a
        // space: "上海市 上海市 浦东新区" and "张江".
        EXPECT_EQ(maps->geocodeRequests().last().address, QStringLiteral("上海市 上海市 浦东新区张江"));
        EXPECT_TRUE(search->loadingView() && search->loadingView()->isVisible());
        if (c.fail)
            maps->fail(platform::Error(QStringLiteral("AMapSearch"), 1, QStringLiteral("network")));
        // With a wait of 0 the clock stays where it is, but the pending events still run, so the
        // error reaches the screen before the loading view is looked at.
        advance(c.wait);
        EXPECT_FALSE(search->loadingView() && search->loadingView()->isVisible());
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|地址解析失败，请稍后再试")}));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        // Runs the clock past the timeout once more with the first alert gone: a timer left
        // running after the failure, or one that repeats, would bring up a second alert here.
        advance(TRVShopSearchViewController::GeocodeTimeoutMs);
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << "said once";
    }
    // Both cases searched the same words, yet one entry remains; it also shows that a search is
    // stored even when its geocoding fails. "$#$" parts the region from the keyword.
    EXPECT_EQ(TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList()),
              (QStringList{QStringLiteral("上海市 上海市 浦东新区$#$张江")}))
        << "the same search is kept once";
}

TEST_F(ShopScreensTest, TheSearchFindsPointsNearTheGeocodedPlaceAndKeepsFiveSearches)
{
    // No location is set in this test, so the screen opens without a region and the first Return
    // has to be refused.
    auto* search = new TRVShopSearchViewController;
    show(search);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("选择地区"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("张江"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|地区必填")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // The region row opens the shared picker for service points; its choice is the search's region.
    ASSERT_TRUE(ui::user::tap(search->regionButton()));
    // The page change is looked at after the page delay has passed on the test clock; read sooner,
    // the top of the stack could still be the search screen and the cast would give null.
    advance(TRVPageUtility::DelayMs);
    auto* picker = qobject_cast<TRVAddressPickerViewController*>(navigation->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->regionSC()->titles(), (QStringList{QStringLiteral("中国大陆"), QStringLiteral("港澳台")}));
    save("shop-search-region-picker");
    address_picker::tapPlace(picker, "上海市"); // its one city: straight to the districts
    save("shop-search-region-picker-districts");
    address_picker::tapPlace(picker, "浦东新区");
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(navigation->topViewController(), search) << "the picker popped itself";
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));
    EXPECT_EQ(search->regionLabel()->textColor(), QColor(Qt::black));
    EXPECT_EQ(search->regionStr(), QStringLiteral("上海市 上海市 浦东新区"));
    // The choice has to arrive as ids too, not just as the text on the button.
    EXPECT_EQ(search->selectedAddress().county_id(), QStringLiteral("310115"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    // Nothing is typed again: "张江" from the refused attempt is still in the field, so Return alone
    // starts the search now that a region is there.
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ui::user::settle();
    platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(maps, nullptr);
    platform::Geocode place;
    // The search runs in two lookups: the keyword gives this coordinate, and the coordinate then
    // gives the city code that the server's list of points is asked with.
    place.location = {31.2035f, 121.5903f};
    ASSERT_TRUE(maps->answerGeocode({{place}}));
    // Lets the screen take the place and send its reverse lookup; without this step there might be
    // no request yet for the next answer to go to.
    ui::user::settle();
    ASSERT_TRUE(maps->answerReGeocode(cityAnswer(QStringLiteral("021"))));
    ui::user::settle();
    // The points come over HTTP from the test server, so settling the events is not enough and the
    // list itself is waited for.
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    // The code is the one the reverse lookup answered, which shows that its result reached the
    // request.
    EXPECT_EQ(asked->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("021"));
    EXPECT_EQ(asked->params.value(QStringLiteral("pageSize")).toString(), QStringLiteral("10"));
    EXPECT_EQ(search->tableview()->numberOfRows(0), 2);
    // The background view gives way once there are points to list.
    EXPECT_FALSE(search->backgroudView()->isVisible());
    save("shop-search-results");

    // With "张江" stored already, the list after "六" is 六, 五, 四, 三, 二: the oldest entries fell out
    // at five. The second "二" is still in it, so it is not added again and does not move to the
    // front, which leaves "六" first.
    for (const char* text : {"一", "二", "三", "四", "五", "六", "二"})
        TRVPersistentManager::getInstance().addShopSearchHistory(
            QStringLiteral("上海市 上海市 浦东新区$#$") + QString::fromUtf8(text));
    const QStringList history = TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList());
    ASSERT_EQ(history.size(), 5);
    EXPECT_TRUE(history.first().endsWith(QStringLiteral("六")));
}

TEST(ShopSearchHistoryRow, ShowsTheSearchAboveItsRegionOrAnOddEntryWhole)
{
    // The second entry has no "$#$": the whole of it is the search text, and the region line has
    // to be empty rather than missing.
    const struct
    {
        const char* entry;
        const char* text;
        const char* region;
    } cases[] = {{"上海市 上海市 浦东新区$#$张江", "张江", "上海市 上海市 浦东新区"}, {"张江", "张江", ""}};
    // One cell takes both entries in turn, as a reused table row does; the entry without a region
    // comes second, so a region left over from the first would show up.
    TRVShopSearchTableViewCell row;
    EXPECT_EQ(row.reuseIdentifier(), QStringLiteral("ShopSearchTableViewCell"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        row.setHistoryEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(row.textLabel()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(row.detailTextLabel()->text(), QString::fromUtf8(c.region)) << "nothing left of the entry before";
    }
}

// The address-book button asks a stranger to log in; a member picks a sender
// entry, whose region and street become the next search.
TEST_F(ShopScreensTest, TheAddressBookButtonAsksToLogInOrFillsRegionAndAddress)
{
    auto* search = new TRVShopSearchViewController;
    show(search);
    // Counts over both answers and is not reset: putting the login off must leave it at 0, and
    // choosing to log in then brings it to 1.
    int loginAsked = 0;
    QObject observer;
    // The callback writes to the counter through a reference, so it must not run after this test's
    // body has ended.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("TRVLoginViewControllerTransferNotification"),
        [&](const platform::Notification&) { ++loginAsked; });
    const struct
    {
        const char* button;
        int asked;
    } answers[] = {{"稍后处理", 0}, {"立即登录", 1}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.button);
        ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("提示|亲，登录后才可使用地址薄哦")}));
        ASSERT_TRUE(ui::user::pressChoiceButton(QString::fromUtf8(answer.button)));
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(loginAsked, answer.asked);
        // Whichever answer is given, the search screen stays on top: the login is asked for by a
        // notification, not by a page pushed here.
        EXPECT_EQ(navigation->topViewController(), search) << "no book without a member";
    }

    // The login happens within the test because the stranger's part has to run first; the member
    // fixture would have logged in already during its set-up.
    TRVLoginInputUIData login;
    login.setUsername(QStringLiteral("13800138000"));
    login.setPassword(QStringLiteral("trelvo1"));
    facade.facade.loginWithData(&login);
    // The login request is answered later, and the address-book button goes by the login state, so
    // tapping before this holds would bring the login question again.
    ASSERT_TRUE(waitFor([this] { return facade.facade.isLogin(); }));
    // Puts the cursor in the field before the book opens, so that the check for a closed keyboard
    // after the return has something to prove.
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
    advance(TRVPageUtility::DelayMs);
    auto* book = qobject_cast<TRVAddressBookViewController*>(navigation->topViewController());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->addressBookType(), 0) << "the sender addresses";
    // One sender entry is expected, so row 0 below can be no other.
    ASSERT_TRUE(waitFor([book] { return book->addressBookList().size() == 1; }));
    // The cached first page shows before the server's: let the server's land first.
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    save("shop-search-address-book");
    ASSERT_TRUE(ui::user::tap(book->tableview()->cellForRow({0, 0})));
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(navigation->topViewController(), search);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));
    EXPECT_EQ(search->regionStr(), QStringLiteral("上海市 上海市 浦东新区"));
    // The entry brings its ids along with its names, as a choice in the region picker does.
    EXPECT_EQ(search->selectedAddress().city_id(), QStringLiteral("021"));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("张江路88号"));
    EXPECT_FALSE(ui::user::hasKeyboard(search->descTextField()));
    save("shop-search-from-address-book");

    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ui::user::settle();
    platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(maps, nullptr);
    // The street picked from the book is searched like typed text: joined to the region without a
    // separator.
    EXPECT_EQ(maps->geocodeRequests().last().address, QStringLiteral("上海市 上海市 浦东新区张江路88号"));
}

// A place the geocoder cannot find is told; the searches made stay as the
// history, whose rows put a search back, go by a swipe or all at once.
TEST_F(ShopScreensTest, TheSearchTellsAPlaceNotFoundAndKeepsItsHistoryInHand)
{
    facade.facade.setUserLocationInfo(inPudong());
    // One screen serves the three searches, so the field and the table carry over from one round
    // to the next.
    auto* search = new TRVShopSearchViewController;
    show(search);
    ui::TableView* table = search->tableview();
    for (const char* text : {"张江", "世纪公园", "陆家嘴"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        // The field keeps the last keyword after a search that found nothing, and typing adds to
        // what is there; without the deletions the second round would search "张江世纪公园".
        while (!search->descTextField()->text().isEmpty())
            ui::user::pressKey(search->descTextField(), Qt::Key_Backspace);
        ui::user::type(search->descTextField(), QString::fromUtf8(text));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
        platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
        ASSERT_NE(maps, nullptr);
        // An empty list is a successful answer with no place in it, not a failure, and it has its
        // own message, different from the one for geocoding that failed or timed out.
        ASSERT_TRUE(maps->answerGeocode({})) << "no place of that name";
        ui::user::settle();
        EXPECT_FALSE(search->loadingView() && search->loadingView()->isVisible());
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|没有找到这个地点，请检查地区和地址")}));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    }
    // The log has no request for points after three searches: without a place the search ends
    // before the server is asked.
    EXPECT_TRUE(server->requestLog().last(QStringLiteral("store.nearList")) == std::nullopt) << "nothing to search near";

    // The history, newest first: the text over its region.
    const auto rowTexts = [table] {
        QStringList shown;
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            ui::TableViewCell* cell = table->cellForRow({0, row});
            // A row without a cell gives an empty string, so the comparison fails with the whole
            // list printed instead of the test crashing on a null cell.
            shown << (cell ? cell->textLabel()->text() + QLatin1Char('/') + cell->detailTextLabel()->text() : QString());
        }
        return shown;
    };
    const QString region = QStringLiteral("上海市 上海市 浦东新区");
    // The three searches are in the history although none of their places was found: storing does
    // not depend on the geocoder's answer.
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("陆家嘴/") + region, QStringLiteral("世纪公园/") + region,
                                       QStringLiteral("张江/") + region}));
    save("shop-search-history");

    // Choosing a row puts its text back.
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 2})));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("张江"));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));

    // A swipe takes one row away.
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 1}), -120));
    ASSERT_TRUE(ui::user::tap(table->deleteConfirmationButton()));
    ui::user::settle();
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("陆家嘴/") + region, QStringLiteral("张江/") + region}));

    // The footer clears them all, once the user says so.
    ASSERT_NE(search->clearButton(), nullptr);
    ASSERT_TRUE(ui::user::tap(search->clearButton()));
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("提示|确定删除?")}));
    // Cancelling must leave both remaining rows; the same button is then tapped again and
    // confirmed.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    EXPECT_EQ(table->numberOfRows(0), 2);
    ASSERT_TRUE(ui::user::tap(search->clearButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(table->numberOfRows(0), 0);
    // The stored list is checked as well as the table, since rows gone from the screen alone would
    // be back on the next one.
    EXPECT_TRUE(TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList()).isEmpty());
}

// A street of the member's book at its 200 characters, searched once, reads
// whole in the history: its row grows for the lines it wraps onto, with the
// region under its last line; a short search keeps the standard row.
TEST_F(ShopScreensTest, TheHistoryShowsALongStreetWholeOnTheLinesItTakes)
{
    const QString region = QStringLiteral("广东省 深圳市 南山区");
    QString street;
    // The phrase has 19 characters, so the loop stops after eleven of them at 209, and the cut
    // brings the street to exactly 200.
    while (street.size() < 200)
        street += QStringLiteral("科技园南区科苑路十五号创业大厦二十八楼");
    street.truncate(200);
    // The short search is stored first and the street second; newest come first, so the street is
    // row 0 and "张江" row 1.
    TRVPersistentManager::getInstance().addShopSearchHistory(region + QStringLiteral("$#$张江"));
    TRVPersistentManager::getInstance().addShopSearchHistory(region + QStringLiteral("$#$") + street);
    auto* search = new TRVShopSearchViewController;
    show(search);
    ui::TableView* table = search->tableview();
    ASSERT_EQ(table->numberOfRows(0), 2);
    save("shop-search-long-history");

    int shortHeight = 0;
    // The short row goes first because its height is the measure for the long one; the other way
    // round, shortHeight would still be 0 and the comparison would pass for nearly any height.
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        ui::TableViewCell* cell = table->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        const ui::Label* text = cell->textLabel();
        const ui::Label* place = cell->detailTextLabel();
        EXPECT_EQ(text->text(), row == 0 ? street : QStringLiteral("张江"));
        EXPECT_EQ(place->text(), region);
        // Measures the text wrapped at the label's own width and rounds up, so a last line cut off
        // by even part of a pixel fails.
        EXPECT_LE(qCeil(ui::measureText(text->text(), text->font(), text->width()).height()), text->height())
            << "every line of the search in its label";
        EXPECT_GT(place->y(), text->geometry().bottom()) << "the region under the search's last line";
        // The region label's lower edge is converted to the cell's coordinates before it is
        // compared, because the label's own position is relative to its parent.
        EXPECT_LE(place->mapTo(cell, QPoint(0, place->height())).y(), cell->height()) << "the region inside its row";
        if (row == 1) {
            shortHeight = cell->height();
            EXPECT_EQ(shortHeight, 62) << "a search on one line in the standard row";
            EXPECT_EQ(text->height(), 21);
        } else {
            // The standard row is 62 high, so the street's row has to be higher than 186.
            EXPECT_GT(cell->height(), 3 * shortHeight) << "a row as tall as the street's lines";
        }
    }
}

// A search given up after its place took too long to find used to apply
// that place when it came at last, during the next search: the first
// keyword's points showed under the second.
TEST_F(ShopScreensTest, APlaceFoundTooLateForItsSearchIsNotSearchedNear)
{
    facade.facade.setUserLocationInfo(inPudong());
    auto* search = new TRVShopSearchViewController;
    show(search);
    // A failed assertion inside the lambda leaves just the lambda; the calls below are wrapped in
    // ASSERT_NO_FATAL_FAILURE so that it ends the test too.
    const auto searchFor = [&](const char* keyword) {
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        while (!search->descTextField()->text().isEmpty())
            ui::user::pressKey(search->descTextField(), Qt::Key_Backspace);
        ui::user::type(search->descTextField(), QString::fromUtf8(keyword));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
    };
    platform::Geocode zhangjiang;
    zhangjiang.location = {31.2035f, 121.5903f};
    platform::Geocode centuryPark;
    // The two places differ in the second decimal of their latitude, 31.20 against 31.21, which is
    // what the check of the server request tells them apart by.
    centuryPark.location = {31.2196f, 121.5511f};

    ASSERT_NO_FATAL_FAILURE(searchFor("张江"));
    // The first request gets no answer, so the search is given up at the timeout while the request
    // stays open in the fake geocoder and can still be answered later.
    advance(TRVShopSearchViewController::GeocodeTimeoutMs);
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|地址解析失败，请稍后再试")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    ASSERT_NO_FATAL_FAILURE(searchFor("世纪公园"));
    platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(maps, nullptr);
    // Both searches asked through the same fake object, so index 0 is the search given up and
    // index 1 the one running.
    ASSERT_EQ(maps->geocodeRequests().size(), 2);

    ASSERT_TRUE(maps->answerGeocodeAt(0, {{zhangjiang}})) << "the first search's place, at last";
    ui::user::settle();
    EXPECT_TRUE(maps->reGeocodeRequests().isEmpty()) << "nothing looked up near it";
    // The late answer must not end the loading either: that view now belongs to the second search.
    EXPECT_TRUE(search->loadingView() && search->loadingView()->isVisible()) << "the second search still runs";

    ASSERT_TRUE(maps->answerGeocodeAt(1, {{centuryPark}}));
    ui::user::settle();
    // Exactly one reverse lookup in the whole test, at the second place; one for the first place
    // would make it two.
    ASSERT_EQ(maps->reGeocodeRequests().size(), 1);
    EXPECT_EQ(maps->reGeocodeRequests().first().location, centuryPark.location);
    ASSERT_TRUE(maps->answerReGeocode(cityAnswer(QStringLiteral("021"))));
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    // Compares the first five characters only, since the coordinate went through a float and its
    // later digits may differ; the first search's 31.2035 would give "31.20".
    EXPECT_EQ(asked->params.value(QStringLiteral("latitude")).toString().left(5), QStringLiteral("31.21"));
    ui::user::settle();
    EXPECT_FALSE(search->loadingView()->isVisible());
}

// A street of the member's book is the member's however it came into the
// field: picked from the book, or tapped back from the history where a search
// made with it was stored. When the member leaves, the street goes and so does
// the district the button shows of it (back to "选择地区" when the search was
// to be made in the entry's district, back to the district in force when only
// the button showed the entry's); the next member's "搜索" then asks for a
// street, and nothing of the member who left is searched or stored again.
TEST_F(ShopScreensTest, AStreetOfTheMembersBookLeavesTheFieldWithTheMember)
{
    struct Case
    {
        const char* how;
        bool searchedFirst; // then a plain search tapped back, then the member's
        bool onANewScreen;  // the member's search tapped back on a screen opened afterwards
        // What the region button shows once the member has gone.
        QString regionAfterwards;
    };
    // Picking from the book makes the entry's district the one searched in, so the first two cases
    // end with none. In the third the new screen keeps its located district, because a tapped
    // history row changes just what the button shows, and that district comes back.
    const Case cases[] = {
        {"picked from the book", false, false, QStringLiteral("选择地区")},
        {"searched, then tapped back from the history", true, false, QStringLiteral("选择地区")},
        {"tapped back from the history on a screen opened later", true, true, QStringLiteral("油尖旺区")},
    };
    const QString plainSearch = QStringLiteral("北京市 北京市 海淀区$#$中关村");
    const QString membersSearch = QStringLiteral("上海市 上海市 浦东新区$#$张江路88号");
    // The number at the end of the next member's id; it goes up with each case, giving 100000002,
    // 100000003 and 100000004.
    int member = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from the plain search alone, stored before the login; the entry the
        // member makes later comes above it.
        TRVShopSearchEngine::clearHistory();
        TRVPersistentManager::getInstance().addShopSearchHistory(plainSearch);
        // The located district differs from the district of the book's entry, so the button tells
        // which of the two it is showing.
        facade.facade.setUserLocationInfo(inMongKok());
        TRVLoginInputUIData login;
        login.setUsername(QStringLiteral("13800138000"));
        login.setPassword(QStringLiteral("trelvo1"));
        // Each case logs in anew, because the end of the loop logs out.
        facade.facade.loginWithData(&login);
        ASSERT_TRUE(waitFor([this] { return facade.facade.isLogin(); }));
        auto* search = new TRVShopSearchViewController;
        show(search);
        ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
        advance(TRVPageUtility::DelayMs);
        auto* book = qobject_cast<TRVAddressBookViewController*>(navigation->topViewController());
        ASSERT_NE(book, nullptr);
        ASSERT_TRUE(waitFor([book] { return book->addressBookList().size() == 1; }));
        // The list may be showing its cached page; with the server's answer in, the row is not
        // replaced between finding its cell and tapping it.
        ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
        ASSERT_TRUE(ui::user::tap(book->tableview()->cellForRow({0, 0})));
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(navigation->topViewController(), search);
        ASSERT_EQ(search->descTextField()->text(), QStringLiteral("张江路88号"));
        if (c.searchedFirst) {
            ASSERT_TRUE(ui::user::tap(search->descTextField()));
            ui::user::pressKey(search->descTextField(), Qt::Key_Return);
            ui::user::settle();
            platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
            ASSERT_NE(maps, nullptr);
            // No place is needed here: a search is stored even when nothing is found, and the
            // empty answer ends it with an alert that has to be closed before going on.
            ASSERT_TRUE(maps->answerGeocode({}));
            ui::user::settle();
            ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
            ASSERT_EQ(TRVShopSearchEngine::history(), (QStringList{membersSearch, plainSearch}));
            if (c.onANewScreen) {
                // The variable now means the new screen, and the checks after the member leaves
                // are made on it.
                search = new TRVShopSearchViewController;
                show(search);
                // Named as the mainland's screens write it, not as the map service there does.
                ASSERT_EQ(search->regionLabel()->text(), QStringLiteral("油尖旺区")) << "located";
            } else {
                // Row 1 is the plain search. Tapping it first replaces the street picked from the
                // book, so the street that the next tap puts in the field comes from the history.
                ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 1})));
                ASSERT_EQ(search->descTextField()->text(), QStringLiteral("中关村"));
            }
            ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 0})));
        }
        ASSERT_EQ(search->descTextField()->text(), QStringLiteral("张江路88号"));
        ASSERT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));

        // The search screen stays open while the user changes under it: it has to clear itself
        // when the member goes, not when it is next opened.
        TRVPersistentManager::getInstance().logout();
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("10000000%1").arg(member++));
        ui::user::settle();
        EXPECT_EQ(navigation->topViewController(), search) << "the search is anyone's";
        // The field is emptied whether the street came from the book or from a history row, even
        // though it is plain text by then.
        EXPECT_EQ(search->descTextField()->text(), QString());
        EXPECT_EQ(search->regionLabel()->text(), c.regionAfterwards);
        EXPECT_EQ(TRVShopSearchEngine::history(), QStringList{plainSearch}) << "the member's search left with the member";

        // Adds up the requests over every fake search object, so a request from any of them
        // counts. They build up from case to case, so the number is compared with the one taken
        // just before the tap, not with 0.
        const auto geocodesAsked = [this] {
            qsizetype asked = 0;
            for (platform::fakes::FakeMapSearch* maps : kits.mapSearch.searches())
                asked += maps->geocodeRequests().size();
            return asked;
        };
        const qsizetype geocodes = geocodesAsked();
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
        // Two cases have no district left and the third has one but no street, so the number of
        // alerts is checked and not their text.
        EXPECT_EQ(alertsOnScreen().size(), 1) << "the next member is asked for a district or a street";
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        EXPECT_EQ(geocodesAsked(), geocodes) << "nothing searched";
        EXPECT_EQ(TRVShopSearchEngine::history(), QStringList{plainSearch}) << "nothing stored";
        TRVPersistentManager::getInstance().logout();
        // Takes the screen out of the window before the next case, which logs in and opens its
        // own.
        window->setRootViewController(nullptr);
        ui::user::settle();
    }
}

// A remembered search of another district puts its keyword and district on
// screen, but the mainland searches on in the district chosen before; an entry
// without a district empties the field and asks for one.
TEST_F(ShopScreensTest, ATappedHistoryEntryShowsItsDistrictWithoutChangingWhereTheSearchIsMade)
{
    facade.facade.setUserLocationInfo(inPudong());
    // The entry without a district is stored first and so becomes row 1; the one for "中关村" is row
    // 0.
    TRVPersistentManager::getInstance().addShopSearchHistory(QStringLiteral("张江"));
    TRVPersistentManager::getInstance().addShopSearchHistory(QStringLiteral("北京市 北京市 海淀区$#$中关村"));
    auto* search = new TRVShopSearchViewController;
    show(search);
    // Taken before any row is tapped, as the value that must outlast both taps.
    const QString located = search->regionStr();
    ASSERT_EQ(located, QStringLiteral("上海市 上海市 浦东新区"));
    ui::TableView* table = search->tableview();
    ASSERT_EQ(table->numberOfRows(0), 2);

    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("中关村"));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("海淀区"));
    EXPECT_EQ(search->regionLabel()->textColor(), QColor(Qt::black));
    // The button and the region searched in part ways here: the button reads "海淀区", while a search
    // made now would still go out with the located Pudong region.
    EXPECT_EQ(search->regionStr(), located);

    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 1})));
    // Without "$#$" there is no district to show, so the text is not put in the field either,
    // though the row itself displays "张江".
    EXPECT_TRUE(search->descTextField()->text().isEmpty());
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("选择地区"));
    EXPECT_EQ(search->regionStr(), located);
}

// The region picker broke "嘉模堂区（氹仔）" inside 氹仔, "嘉模堂区（氹" over
// "仔）": a name parts only between its words or at its bracket, and its cell
// takes the columns its longest word needs.
TEST_F(ShopScreensTest, ThePickersCellsPartMacauParishesAtTheirBrackets)
{
    // The places below are found by their simplified Chinese names, so the language is set before
    // the picker is opened.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
    facade.facade.setUserLocationInfo(inPudong());
    auto* search = new TRVShopSearchViewController;
    show(search);
    ASSERT_TRUE(ui::user::tap(search->regionButton()));
    advance(TRVPageUtility::DelayMs);
    auto* picker = qobject_cast<TRVAddressPickerViewController*>(navigation->topViewController());
    ASSERT_TRUE(picker);
    ui::SegmentedControl* tabs = picker->regionSC();
    // Makes sure that index 1 is the Hong Kong, Macau and Taiwan tab before its middle is tapped
    // by that same index.
    ASSERT_EQ(tabs->titles().value(1), QStringLiteral("港澳台"));
    ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
    ui::user::settle();
    // The parishes are two levels down, and each tap opens the next list; a name that is not found
    // ends the test here, not at a missing cell further on.
    ASSERT_NO_FATAL_FAILURE(address_picker::tapPlace(picker, "澳门"));
    ASSERT_NO_FATAL_FAILURE(address_picker::tapPlace(picker, "澳门外岛"));
    save("picker-macau-islands");
    for (const char* parish : {"嘉模堂区（氹仔）", "圣方济各堂区（路环）"}) {
        SCOPED_TRACE(parish);
        AddressCollectionCell* cell = address_picker::visibleCell(picker, QString::fromUtf8(parish));
        // The cell has to be on screen, since the lines read from its label are the ones it shows
        // at its present width.
        ASSERT_TRUE(cell);
        const QStringList lines = cell->addressLbl()->shownLines();
        // Exactly two lines, as in "嘉模堂区" over "（氹仔）"; a third would mean another break within the
        // name. It is an assertion because the next line reads the second entry.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("（"))) << lines.join(u'/').toStdString();
    }
}

} // namespace
