// Following a waybill on the mainland: the query screen and the public detail
// screen, offscreen against the stand-in server.
#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/WaybillQuery/TRVSearchWaybillBaseCell.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"
#include "controllers/BarButtonItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/View.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "table/TableView.h"
#include "testing/Snapshot.h"

namespace {

const QString kDelivered = QStringLiteral("612345678901");    // six steps, no SMS needed for the picture
const QString kPictureLocked = QStringLiteral("612345678906"); // picture behind an SMS code
// It has the full twelve digits, so the search goes through and it is the server that turns it
// down.
const QString kUnknown = QStringLiteral("699999999999");

// Runs the query screen in a real window against a server started for each test. Tests type, tap
// or post a scan, move the test clock past the search delay, and then wait for the answer, which
// arrives through the facade's HTTP queue. The server address is global state, so SetUp() sets it
// and TearDown() empties it again. A test that opens the detail screen should check detail()
// before using it.
class WaybillTrackingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        // If this fails, the test body is skipped but TearDown() still runs, with window, query
        // and navigation still null.
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        // The address can be taken over only now, after the server has started, and it has to be
        // in place before a screen sends its first request.
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        // The mainland, as the region choice leaves it.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        // The fixture keeps plain pointers to both controllers and deletes neither itself. They
        // are not to be used once TearDown() has reset the window.
        query = new TRVSearchWaybillViewController;
        navigation = new TRVNavigationController(query);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    void TearDown() override
    {
        // Requests still out need this thread to be answered: let them end first.
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    // Moves the test clock instead of sleeping, then lets the work that has fallen due run.
    // Without the settling a check right after the call could still see the old screen.
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // A button of the detail's tab strip.
    static ui::Button* tab(TRVSearchWaybillDetailViewController* screen, int tag)
    {
        // Gives null when no view carries the tag or when that view is not a button.
        return qobject_cast<ui::Button*>(ui::viewWithTag(screen->functionTabView(), tag));
    }
    // Null while another screen is on top. Tests rely on this to tell whether a search has opened
    // the detail, and so do the helpers below.
    TRVSearchWaybillDetailViewController* detail() const
    {
        return qobject_cast<TRVSearchWaybillDetailViewController*>(navigation->topViewController());
    }
    // Types a number into the query screen and searches it with Return.
    void search(const QString& number)
    {
        ASSERT_TRUE(ui::user::tap(query->waybillTextField()));
        // Emptied first because the field takes no more than twelve digits; leftovers would crowd
        // out the new number.
        query->waybillTextField()->clear();
        ui::user::type(query->waybillTextField(), number);
        ui::user::pressKey(query->waybillTextField(), Qt::Key_Return);
        advance(TRVSearchWaybillViewController::SearchDelayMs);
    }
    // Ends on either outcome: route rows have arrived, or an alert is up. A true result therefore
    // does not mean success, and tests that need the route must look for alerts too. The screen is
    // settled on each round so that an answer already received gets shown.
    bool waitForAnswer()
    {
        return testing_support::waitUntil([this] {
            ui::user::settle();
            return detail() && (!detail()->routeArray().isEmpty() || !ui::user::choicesOnScreen().isEmpty());
        });
    }
    // Needs the detail screen on top. A row without a cell adds a placeholder instead of being
    // skipped, so the list has one entry per table row and positions still match.
    QStringList routeRowTexts() const
    {
        QStringList texts;
        ui::TableView* table = detail()->routeTableView();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto* cell = qobject_cast<TRVSearchWaybillDetailBaseCell*>(table->cellForRow({0, row}));
            texts << (cell ? cell->routeLabel()->text() : QStringLiteral("<not shown>"));
        }
        return texts;
    }
    // Reads the screen's own list, not the store. To learn what was really stored, a test calls
    // loadData() first and then asks again.
    QStringList historyNumbers() const
    {
        QStringList numbers;
        for (const auto& row : query->queryWaybillHistoryArray())
            numbers << row.waybillID();
        return numbers;
    }

    // Members are destroyed from the bottom up, so the server, declared first, outlives the facade
    // whose queue talks to it. Keep it at the top.
    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
    TRVSearchWaybillViewController* query = nullptr;
    TRVNavigationController* navigation = nullptr;
};

TEST_F(WaybillTrackingTest, TypedNumberShowsItsRouteLatestFirstAndIsRemembered)
{
    ASSERT_TRUE(ui::user::tap(query->waybillTextField()));
    // Twelve characters are typed, but the letter is dropped, which leaves eleven digits: one
    // short of a search.
    ui::user::type(query->waybillTextField(), QStringLiteral("6123a4567890"));
    EXPECT_EQ(query->waybillTextField()->text(), QStringLiteral("61234567890")) << "the letter is refused";
    ui::user::pressKey(query->waybillTextField(), Qt::Key_Return);
    advance(TRVSearchWaybillViewController::SearchDelayMs);
    EXPECT_EQ(navigation->topViewController(), query) << "eleven digits and Return do nothing";

    // The typing goes on at the end of the eleven digits: the 1 makes 612345678901 and the 9 finds
    // no room.
    ui::user::type(query->waybillTextField(), QStringLiteral("19"));
    EXPECT_EQ(query->waybillTextField()->text(), kDelivered) << "a thirteenth digit is refused";
    ui::user::pressKey(query->waybillTextField(), Qt::Key_Return);
    // The delay is split into all but one millisecond and the last one, which pins it from both
    // sides: a search that fires early fails the first check, a late one the second.
    advance(TRVSearchWaybillViewController::SearchDelayMs - 1);
    EXPECT_EQ(navigation->topViewController(), query) << "the search waits 0.2 s";
    advance(1);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->waybillID(), kDelivered);
    ASSERT_TRUE(waitForAnswer());
    // waitForAnswer() is also satisfied by an alert; this rules out that the wait ended on an
    // error message.
    ASSERT_TRUE(ui::user::choicesOnScreen().isEmpty());
    EXPECT_EVERY_CONTROL_IN_REACH(window.get());

    TRVSearchWaybillDetailViewController* screen = detail();
    EXPECT_EQ(screen->waybillNumLabel()->text(), kDelivered);
    EXPECT_EQ(screen->routeImageName(), QStringLiteral("delivered"));
    EXPECT_EQ(screen->leftAddressLabel()->text(), QStringLiteral("上海市"));
    EXPECT_EQ(screen->rightAddressLabel()->text(), QStringLiteral("北京市"));
    EXPECT_EQ(screen->waybillViewHeight(), 164);
    EXPECT_EQ(screen->latestRouteLabel()->text(), QStringLiteral("快件已签收，签收人：本人"));
    EXPECT_EQ(screen->tabTags(),
              (QList<int>{TRVWaybillDetailRules::RouteTabTag, TRVWaybillDetailRules::SignImageTabTag}));
    EXPECT_FALSE(screen->isSMS());
    // The route panel is open and its rows run from the latest step back.
    EXPECT_TRUE(screen->routeTableView()->isVisible());
    // The panel is as tall as its content: six route steps, six row heights.
    EXPECT_EQ(screen->detailViewHeight(), 6 * TRVSearchWaybillDetailViewController::RouteRowHeight);
    const QStringList rows = routeRowTexts();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.first(), QStringLiteral("快件已签收，签收人：本人"));
    EXPECT_EQ(rows.last(), QStringLiteral("快件已被张师傅揽收"));
    // Rows 0 and 1 are compared because the green mark has to stop after the first row. The cells
    // come from the live table here, so this also covers the isNew entry reaching them through the
    // screen.
    auto* newest = qobject_cast<TRVSearchWaybillDetailBaseCell*>(screen->routeTableView()->cellForRow({0, 0}));
    auto* older = qobject_cast<TRVSearchWaybillDetailBaseCell*>(screen->routeTableView()->cellForRow({0, 1}));
    ASSERT_TRUE(newest && older);
    EXPECT_EQ(newest->routeLabel()->textColor(), QColor(6, 163, 48));
    EXPECT_GT(newest->lineTopConstraint(), 0);
    EXPECT_EQ(older->routeLabel()->textColor(), QColor(190, 190, 190));
    EXPECT_EQ(older->lineTopConstraint(), 0);
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/waybill-detail.png")));

    // Back on the query screen the number heads the history.
    navigation->popViewController(false);
    ui::user::settle();
    // The test does not call loadData() here: the query screen has to pick up the new number by
    // itself.
    EXPECT_EQ(historyNumbers(), QStringList{kDelivered});
    // This view stands in for an empty history, so it is hidden as soon as there is a row and
    // shows again when the last one is gone.
    EXPECT_FALSE(query->backgroudView()->isVisible());
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/waybill-query.png")));
}

TEST_F(WaybillTrackingTest, UnknownNumberShowsTheServersMessageAndGoesBack)
{
    search(kUnknown);
    ASSERT_NE(detail(), nullptr);
    ASSERT_TRUE(waitForAnswer());
    const QList<ui::ChoiceView*> alerts = ui::user::choicesOnScreen();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first()->title(), QStringLiteral("提示"));
    EXPECT_EQ(alerts.first()->message(), QStringLiteral("查无此运单：") + kUnknown);
    // The way back starts with this button; until it is pressed the detail stays under its alert.
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // Going back takes two timed steps, the page utility's delay and then the window's transition.
    // The clock is moved once for each, with settling in between, so that the second step can
    // begin before its time is counted.
    advance(TRVPageUtility::DelayMs);
    advance(ui::Window::TransitionMs);
    EXPECT_EQ(navigation->topViewController(), query);
    EXPECT_TRUE(historyNumbers().isEmpty()) << "a failed query is not remembered";
    EXPECT_TRUE(query->backgroudView()->isVisible());
}

TEST_F(WaybillTrackingTest, SearchButtonNeedsTwelveCharacters)
{
    ASSERT_TRUE(ui::user::tap(query->waybillTextField()));
    ui::user::type(query->waybillTextField(), QStringLiteral("6123"));
    // The button is found by its place on the bar: index 3 is the search, index 0 the microphone
    // used in the speech test. Reordering the bar's items breaks both tests.
    ASSERT_TRUE(ui::user::tap(query->toolbar()->items()[3]->view())); // "搜索" on the keyboard's bar
    const QList<ui::ChoiceView*> alerts = ui::user::choicesOnScreen();
    ASSERT_EQ(alerts.size(), 1);
    // Unlike Return, which ignores a short number without a word, the button explains what is
    // missing.
    EXPECT_EQ(alerts.first()->message(), QStringLiteral("请输入12位运单号"));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(navigation->topViewController(), query);
}

// A finished scan is broadcast to whoever listens, and className in the user info names the screen
// that asked. The query screen has to ignore scans of others, scans without a name, and its own
// scans that bring no codes.
TEST_F(WaybillTrackingTest, ScanResultsReachOnlyTheScreenThatAsked)
{
    struct Case
    {
        const char* name;
        QVariantMap userInfo;
        QVariant object;
        bool searched;
    } const cases[] = {
        {"another screen's scan", {{QStringLiteral("className"), QStringLiteral("TRVHomeViewController")}},
         QVariantList{kDelivered}, false},
        {"a scan without requester", {}, QVariantList{kDelivered}, false},
        {"this screen's scan without codes", {{QStringLiteral("className"), query->className()}}, QVariant(), false},
        {"this screen's scan", {{QStringLiteral("className"), query->className()}},
         QVariantList{QStringLiteral("000000000000"), kDelivered}, true},
    };
    // The order of the cases matters: the one that searches comes last, because it leaves the
    // detail on top and detail() would be non-null for any case after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        query->waybillTextField()->clear();
        platform::NotificationCenter::defaultCenter().post(TRVCodeScanViewController::codeScanFinishedNotification(),
                                                           c.object, c.userInfo);
        // The full delay passes in the cases that must not search as well; checking earlier would
        // miss a search still waiting.
        advance(TRVSearchWaybillViewController::SearchDelayMs);
        EXPECT_EQ(detail() != nullptr, c.searched);
        if (c.searched) {
            // The list holds 000000000000 before the real number, so taking the first code would
            // show here.
            EXPECT_EQ(detail()->waybillID(), kDelivered) << "the last code is taken";
        }
    }
    EXPECT_TRUE(waitForAnswer());
}

TEST_F(WaybillTrackingTest, SpeechAppendsDigitsAndNeverSearches)
{
    ASSERT_TRUE(ui::user::tap(query->waybillTextField()));
    // Ten digits leave room for two more, which is what the cut further down depends on.
    ui::user::type(query->waybillTextField(), QStringLiteral("6123456789"));
    ASSERT_TRUE(ui::user::tap(query->toolbar()->items()[0]->view())); // the microphone
    // The fake kit hands over the recognizer that the tap brought into use, so the test can speak
    // in place of a microphone.
    auto* recognizer = kits.speech.lastRecognizer();
    ASSERT_NE(recognizer, nullptr);
    EXPECT_EQ(recognizer->starts(), 1);
    EXPECT_EQ(recognizer->parameter(platform::SpeechRecognizer::domainKey()), QStringLiteral("iat"));
    EXPECT_EQ(recognizer->parameter(platform::SpeechRecognizer::resultTypeKey()), QStringLiteral("plain"));
    EXPECT_EQ(recognizer->parameter(platform::SpeechRecognizer::punctuationKey()), QStringLiteral("0"));
    // Spoken numerals that arrive as Chinese characters are not digits and add nothing to the
    // field.
    EXPECT_TRUE(recognizer->hear(QString::fromUtf8("六七")));
    EXPECT_EQ(query->waybillTextField()->text(), QStringLiteral("6123456789"));
    // Ten digits and five more would make fifteen; 1 and 2 are taken and 345 is dropped, giving
    // 612345678912.
    EXPECT_TRUE(recognizer->hear(QStringLiteral("12345"), true));
    EXPECT_EQ(query->waybillTextField()->text(), QStringLiteral("612345678912")) << "cut to twelve";
    recognizer->finish();
    ui::user::settle();
    EXPECT_TRUE(query->waybillTextField()->isEditing()) << "the keyboard comes back";
    // The field now holds a complete number and the whole search delay goes by, yet the query
    // screen stays on top: speech fills in, and searching is left to the user.
    advance(TRVSearchWaybillViewController::SearchDelayMs);
    EXPECT_EQ(navigation->topViewController(), query);
}

TEST_F(WaybillTrackingTest, HistoryRowsOpenSwipeAwayAndClear)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The two times lie a minute apart, so the expected order is clear: now comes before now minus
    // 60 seconds.
    TRVWaybillQueryHistoryPersistentData::recordAnswer(kDelivered, now.addSecs(-60));
    TRVWaybillQueryHistoryPersistentData::recordAnswer(kPictureLocked, now);
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(kDelivered);
    memo.setMemo(QStringLiteral("妈妈的药"));
    memo.update();
    // The rows and the memo were written straight to the store, behind the screen's back, so it
    // must be told to read them again.
    query->loadData();
    ui::user::settle();
    EXPECT_EQ(historyNumbers(), (QStringList{kPictureLocked, kDelivered}));
    // The memo is kept apart from the history and is matched to its row by the waybill number.
    auto* second = qobject_cast<TRVSearchWaybillBaseCell*>(query->tableview()->cellForRow({0, 1}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->memosLabel()->text(), QStringLiteral("妈妈的药"));

    // Swiping the first row away deletes its stored row too.
    ASSERT_TRUE(ui::user::swipe(query->tableview()->cellForRow({0, 0}), -120));
    ASSERT_NE(query->tableview()->deleteConfirmationButton(), nullptr);
    ASSERT_TRUE(ui::user::tap(query->tableview()->deleteConfirmationButton()));
    ui::user::settle();
    EXPECT_EQ(historyNumbers(), QStringList{kDelivered});
    // The check above sees the list in memory. Reading the store again proves that the row was
    // deleted there too and does not come back.
    query->loadData();
    EXPECT_EQ(historyNumbers(), QStringList{kDelivered});

    // Clearing asks first; "取消" keeps the history, "确定" empties it.
    auto* clear = query->tableview()->findChild<ui::Button*>(QStringLiteral("clearHistoryButton"));
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(ui::user::tap(clear));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    // Read again for the same reason: after "取消" the stored rows must still be there, not just the
    // ones on screen.
    query->loadData();
    EXPECT_EQ(historyNumbers(), QStringList{kDelivered});
    ASSERT_TRUE(ui::user::tap(clear));
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("清空全部?"));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(historyNumbers().isEmpty());
    EXPECT_TRUE(query->backgroudView()->isVisible());
}

// A device that has asked for thousands of numbers: the history opens reading
// about a screenful of them, newest first, and scrolling reaches every one in
// that order, the one whose time cannot be read last.
TEST_F(WaybillTrackingTest, FiveThousandNumbersOpenAScreenfulReadAndScrollToEveryOne)
{
    constexpr int kNumbers = 5000;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    // Stored in another order than their times': number i was asked at minute (i * 7919) % 5000.
    const auto minuteOf = [](int i) { return qint64(i) * 7919 % kNumbers; };
    // All 5001 rows are written in one transaction. The lambda returns false at the first row that
    // fails, and the assertion then ends the test.
    ASSERT_TRUE(TRVWaybillQueryHistoryPersistentData::inTransaction([&] {
        for (int i = 0; i < kNumbers; ++i) {
            if (!TRVWaybillQueryHistoryPersistentData::recordAnswer(QString::number(612300000000LL + i),
                                                                    start.addSecs(60 * minuteOf(i))))
                return false;
        }
        TRVWaybillQueryHistoryPersistentData unreadable;
        unreadable.setWaybillID(QStringLiteral("612399999999"));
        // 30 February does not exist, so this text cannot be read as a time. It is set directly as
        // text because recordAnswer() takes a QDateTime. The waybill number lies beyond the
        // generated ones, which end at 612300004999.
        unreadable.setDatetime(QStringLiteral("2026-02-30 10:00:00"));
        return unreadable.update();
    }));
    query->loadData();
    ui::TableView* table = query->tableview();
    ui::user::settle();
    // The table has to know the full count of 5001 although few rows have been read, or scrolling
    // could not reach the end.
    ASSERT_EQ(table->numberOfRows(0), kNumbers + 1);
    // This must be checked before the scrolling below, which makes the screen read further rows.
    EXPECT_LE(query->historyRowsRead(), int(TRVWaybillQueryHistoryPersistentData::Rows::Window))
        << "laid out with the rows it shows read";

    // Row r shows the number asked at minute kNumbers - 1 - r.
    QHash<qint64, int> numberAt;
    for (int i = 0; i < kNumbers; ++i)
        numberAt.insert(minuteOf(i), i);
    // The rows cover both ends, two neighbours, a long jump into the middle, the oldest readable
    // time and the unreadable one after it. Row 4999 stands for minute 0 and so for number 0,
    // asked at the start time.
    for (const int row : {0, 1, 15, 16, 2500, kNumbers - 1, kNumbers}) {
        SCOPED_TRACE(row);
        // The row is brought into view first, since a row that is not shown may have no cell to
        // ask.
        table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        auto* cell = qobject_cast<TRVSearchWaybillBaseCell*>(table->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr);
        // The last row has no minute to compute; the formula below would give -1 for it.
        if (row == kNumbers) {
            EXPECT_EQ(cell->waybillNumLabel()->text(), QStringLiteral("612399999999"));
            continue;
        }
        const qint64 minute = kNumbers - 1 - row;
        EXPECT_EQ(cell->waybillNumLabel()->text(), QString::number(612300000000LL + numberAt.value(minute)));
        EXPECT_EQ(cell->datetimeLabel()->text(),
                  start.addSecs(60 * minute).toString(TRVWaybillQueryHistoryPersistentData::dateTimeFormat()));
    }
    table->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Top);
    ui::user::settle();
}

TEST_F(WaybillTrackingTest, LockedPictureAsksForTheSmsCodeWithDigitOnlyFields)
{
    search(kPictureLocked);
    ASSERT_TRUE(waitForAnswer());
    TRVSearchWaybillDetailViewController* screen = detail();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isSMS());
    // The tab exists although the picture is locked; tapping it opens the form in the picture's
    // place and hides the route.
    auto* signTab = qobject_cast<ui::Button*>(ui::viewWithTag(screen->functionTabView(), TRVWaybillDetailRules::SignImageTabTag));
    ASSERT_NE(signTab, nullptr);
    ASSERT_TRUE(ui::user::tap(signTab));
    ui::user::settle();
    EXPECT_TRUE(signTab->isSelected());
    TRVSearchWaybillImageAuthorizeView* form = screen->waybillImageAuthorizeView();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(screen->routeTableView()->isVisible());

    ASSERT_TRUE(ui::user::tap(form->mobileTextField()));
    // The full-width １ counts as a digit in Unicode, so a plain digit test would let it in; it is
    // refused just like the letter. Of the ten zeros eight fit after 138, which makes eleven
    // digits, and the last two are dropped.
    ui::user::type(form->mobileTextField(), QString::fromUtf8("138１a0000000000"));
    EXPECT_EQ(form->mobileTextField()->text(), QStringLiteral("13800000000"));
    ASSERT_TRUE(ui::user::tap(form->codeTextField()));
    // Six digits are the limit here, so the 7 is dropped.
    ui::user::type(form->codeTextField(), QStringLiteral("1234567"));
    EXPECT_EQ(form->codeTextField()->text(), QStringLiteral("123456"));

    // The memo takes ten characters and is kept on Return.
    ASSERT_TRUE(ui::user::tap(screen->memoTextField()));
    // Letters are fine in the memo; only the length is limited, and the eleventh, k, is dropped.
    ui::user::type(screen->memoTextField(), QStringLiteral("abcdefghijk"));
    EXPECT_EQ(screen->memoTextField()->text(), QStringLiteral("abcdefghij"));
    ui::user::pressKey(screen->memoTextField(), Qt::Key_Return);
    // Asked from the store by waybill number, not from the field, so it shows that Return really
    // saved the memo.
    EXPECT_EQ(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(kPictureLocked), QStringLiteral("abcdefghij"));
}

TEST_F(WaybillTrackingTest, SmsCodeUnlocksTheSignaturePicture)
{
    search(kPictureLocked);
    ASSERT_TRUE(waitForAnswer());
    TRVSearchWaybillDetailViewController* screen = detail();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
    TRVSearchWaybillImageAuthorizeView* form = screen->waybillImageAuthorizeView();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EVERY_CONTROL_IN_REACH(window.get());

    ASSERT_TRUE(ui::user::tap(form->mobileTextField()));
    ui::user::type(form->mobileTextField(), QStringLiteral("13800000000"));
    // The mobile number has to be in place before the code is asked for, as the server sends the
    // code to it.
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    ASSERT_TRUE(testing_support::waitUntil([] {
        ui::user::settle();
        return !ui::user::choicesOnScreen().isEmpty();
    }));
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("验证码已发送"));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // Five ticks have passed and 85 seconds are left, so the count began at 90 and loses one
    // second per tick.
    advance(5 * TRVSearchWaybillImageAuthorizeView::TickMs);
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("85秒后重发")) << "the form counts while the code travels";
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/waybill-sms-countdown.png")));

    // A wrong code: the server's word in the form, whose entries stay.
    ASSERT_TRUE(ui::user::tap(form->codeTextField()));
    ui::user::type(form->codeTextField(), QStringLiteral("654321"));
    ASSERT_TRUE(ui::user::tap(form->submitButton()));
    // The wrong code is reported in the form's own label, not in an alert, so the wait looks
    // there.
    ASSERT_TRUE(testing_support::waitUntil([form] {
        ui::user::settle();
        return !form->errorLabel()->text().isEmpty();
    }));
    EXPECT_EQ(form->errorLabel()->text(), QStringLiteral("验证码错误"));
    EXPECT_EQ(form->mobileTextField()->text(), QStringLiteral("13800000000"));

    ui::TextField* code = form->codeTextField();
    // The tap lands near the right edge, behind the text, so the cursor stands after the last
    // digit. The six backspaces then empty the field; since it holds no more than six digits, the
    // new code could not be typed otherwise.
    ASSERT_TRUE(ui::user::tap(code, QPoint(code->width() - 2, code->height() / 2))) << "after the wrong code";
    for (int i = 0; i < 6; ++i)
        ui::user::pressKey(form->codeTextField(), Qt::Key_Backspace);
    ui::user::type(form->codeTextField(), QStringLiteral("123456"));
    ASSERT_TRUE(ui::user::tap(form->submitButton()));
    // The picture itself is the sign of success here, as no alert is awaited after the right code.
    ASSERT_TRUE(testing_support::waitUntil([screen] {
        ui::user::settle();
        return !screen->signImageView()->image().isNull();
    }));
    const QSize picture = screen->signImageView()->image().size();
    // The height check below divides by this width, so zero has to end the test here.
    ASSERT_GT(picture.width(), 0);
    EXPECT_TRUE(screen->signImageView()->isVisible());
    EXPECT_FALSE(form->isVisible()) << "the picture takes the form's place";
    // The panel takes the picture's proportions at its own width. The product comes before the
    // division because these are integers: a picture of 200 by 100 in a panel 320 wide gives 320 *
    // 100 / 200 = 160, whereas 100 / 200 first would give 0.
    EXPECT_EQ(screen->detailViewHeight(), screen->detailView()->width() * picture.height() / picture.width());

    // Back to the route and to the picture again: shown at once, nothing asked.
    // The unlock's own request may still be winding down when its picture shows:
    // let it end, then count what the server hears from here on.
    TRVHttpQueue& queue = facade.service.httpQueue();
    ASSERT_TRUE(testing_support::waitUntil([&queue] {
        ui::user::settle();
        return queue.activeOperationCount() == 0;
    }));
    // The count is noted only after the queue has run empty; a request still on its way would be
    // added later and look like a second one for the picture.
    const qsizetype heard = server->requestLog().requests().size();
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::RouteTabTag)));
    EXPECT_TRUE(screen->routeTableView()->isVisible());
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
    EXPECT_TRUE(screen->signImageView()->isVisible());
    // Looked at right after the tap, this catches a request that has just begun. The wait and the
    // comparison with the server's log catch one that started later or had already ended.
    EXPECT_EQ(queue.activeOperationCount(), 0) << "the picture is shown again without asking";
    ASSERT_TRUE(testing_support::waitUntil([&queue] {
        ui::user::settle();
        return queue.activeOperationCount() == 0;
    }));
    EXPECT_EQ(server->requestLog().requests().size(), heard) << "the server heard nothing more";
}

} // namespace
