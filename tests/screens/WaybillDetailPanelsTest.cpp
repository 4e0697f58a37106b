// The public detail screen's panels that are fetched on a tab's touch: the
// signature picture (for a member, or unlocked by an SMS code) and the
// electronic stub with its barcode; and how the page makes room for the
// keyboard. Offscreen, against the stand-in server.
#include "TestSupport.h"
#include "LongestStore.h"
#include "ScreenTestSupport.h"
#include "WordBreakChecks.h"

#include "Common/TRVNotificationNames.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "overlays/ChoiceView.h"
#include "scroll/ScrollView.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "testing/Snapshot.h"
#include "text/Keyboard.h"

namespace {

using testing_support::kSampleMember;
const QString kMemberPicture = QStringLiteral("612345678901"); // picture free for members, stub offered
const QString kLockedPicture = QStringLiteral("612345678906"); // picture behind an SMS code
const QString kInsuredStub = QStringLiteral("612345678904");   // insured, discounted, stub offered
const QString kSmsCode = QStringLiteral("123456");             // the only code the stand-in server sends

// Each test gets its own server, facade, window and navigation stack. A detail screen is pushed
// onto the stack, its tabs are tapped, and the result is read both from the screen's views and
// from the server's request log.
class WaybillDetailPanelsTest : public testing::Test
{
protected:
    // The order matters: the root URL is read from a server already started, and it is handed to
    // the app before a screen can send a request. A fatal failure here skips the test's body, but
    // TearDown still runs, with window still null, which its reset() accepts.
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        // A bare controller is the root, so a test can push a detail and later pop back to a stack
        // that holds none.
        navigation = new TRVNavigationController(new TRVBaseViewController);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    // The queue must run dry while the server and the window still exist, so that no request is
    // left to answer into a screen already destroyed. Only then does the window go.
    void TearDown() override
    {
        // The keyboard is shared by the whole process. The height one test gives it would
        // otherwise shorten pages in the tests after it.
        ui::Keyboard::shared().setSoftKeyboardHeight(0);
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        // The root URL names this test's server, which is destroyed with the fixture, so it must
        // not stay set.
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    // Opens the detail screen of `number` and waits for its route.
    TRVSearchWaybillDetailViewController* open(const QString& number, int waybillType = 0)
    {
        // The type defaults to 0; the tests that need the stub's tab pass 1. A missing route is a
        // non-fatal failure, so the screen is returned even then and the caller goes on with it.
        auto* screen = new TRVSearchWaybillDetailViewController(number, waybillType);
        navigation->pushViewController(screen, false);
        ui::user::settle();
        // An empty route array counts as not yet answered, so `number` must be a waybill with at
        // least one route step.
        const bool answered = settleUntil([screen] { return !screen->routeArray().isEmpty(); });
        EXPECT_TRUE(answered) << "no route for " << number.toStdString();
        return screen;
    }
    // Runs the main thread until `done` holds (answers cross the server's thread).
    static bool settleUntil(const std::function<bool()>& done)
    {
        // Every poll settles the interface before reading `done`, so the condition sees replies
        // already waiting for the main thread.
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    }
    // Any choice on screen satisfies this, so an alert from an earlier step must be dismissed
    // first, or the wait ends at once on the old one.
    static bool settleUntilAlert() { return settleUntil([] { return !ui::user::choicesOnScreen().isEmpty(); }); }
    static ui::Button* tab(TRVSearchWaybillDetailViewController* screen, int tag)
    {
        // The cast gives null when the tagged view is not a button, which is why several tests
        // assert on the result before tapping it.
        return qobject_cast<ui::Button*>(ui::viewWithTag(screen->functionTabView(), tag));
    }
    int requestsOf(const QString& method) const
    {
        // The count runs over the server's entire request log, so it adds up through the cases of
        // a loop. A case that repeats a method must compare with a count taken before it.
        int count = 0;
        for (const auto& request : server->requestLog().requests())
            count += request.method == method ? 1 : 0;
        return count;
    }
    // Puts the member's ID straight into the persistent state, without a login request. The tests
    // call it before open(), so the detail is built and its route fetched with the member already
    // known.
    static void logIn() { TRVPersistentManager::getInstance().setM_userID(kSampleMember); }

    // Members are destroyed in reverse order, so the server, declared first, outlives the facade
    // and the kits. Keep it first.
    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
    TRVNavigationController* navigation = nullptr;
};

// Taps the picture's tab, waits for the image, then leaves the tab and returns to it. The request
// count at the end tells a picture kept by the screen from one fetched again.
TEST_F(WaybillDetailPanelsTest, MemberSeesTheSignaturePictureWithoutACode)
{
    logIn();
    TRVSearchWaybillDetailViewController* screen = open(kMemberPicture);
    // This is the precondition that separates the free picture from the one behind a code; were it
    // true, the tab would lead to the form instead.
    ASSERT_FALSE(screen->isSMS());
    ASSERT_NE(tab(screen, TRVWaybillDetailRules::SignImageTabTag), nullptr);
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
    // Read right after the tap, before the wait for the picture, so a form shown just while the
    // request runs would be caught too.
    EXPECT_FALSE(screen->waybillImageAuthorizeView()->isVisible()) << "no code is asked for";
    ASSERT_TRUE(settleUntil([screen] { return !screen->signImageView()->image().isNull(); }));
    const QSize picture = screen->signImageView()->image().size();
    EXPECT_TRUE(screen->signImageView()->isVisible());
    EXPECT_FALSE(screen->routeTableView()->isVisible());
    // The area keeps the picture's proportions at full width. Multiplying first matters in
    // integers: a 200 by 100 picture in a width of 320 gives 320 * 100 / 200 = 160, whereas 100 /
    // 200 taken first would give 0.
    EXPECT_EQ(screen->detailViewHeight(), screen->detailView()->width() * picture.height() / picture.width());
    EXPECT_EQ(screen->signImageView()->height(), screen->detailViewHeight());
    // The loading view may be null, and that counts as not loading.
    EXPECT_FALSE(screen->loadingView() && screen->loadingView()->isVisible());

    // Shown again at once on a later touch, without asking the server.
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::RouteTabTag)));
    EXPECT_TRUE(screen->routeTableView()->isVisible());
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
    EXPECT_TRUE(screen->signImageView()->isVisible());
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.querywaybillImageHome")), 1);
}

// The free picture and the stub are the server's for a member only: a guest
// who touches their tab is led to the login, as every member-only control
// leads, and is not told of a network failure that never was. The page under
// stays as it was, and nothing is asked of the server.
TEST_F(WaybillDetailPanelsTest, AGuestIsLedToTheLoginForWhatOnlyAMemberSees)
{
    // The notification itself is counted, not a login screen: the detail is expected to be still
    // on top of the stack afterwards.
    int loginAsks = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, TRVNotificationNames::LoginViewControllerTransfer, [&](const platform::Notification&) { ++loginAsks; });
    // Both cases open the same waybill; the second passes type 1 because it needs the stub's tab.
    // Each names its own server method, so the expected count of 0 holds without a count taken
    // beforehand.
    struct Case
    {
        const char* name;
        int tabTag;
        std::function<TRVSearchWaybillDetailViewController*()> open;
        const char* method;
    } const cases[] = {
        {"the signature picture that needs no code", TRVWaybillDetailRules::SignImageTabTag,
         [this] { return open(kMemberPicture); }, "waybill.querywaybillImageHome"},
        {"the electronic stub", TRVWaybillDetailRules::StubsTabTag, [this] { return open(kMemberPicture, 1); },
         "waybill.electronicStubs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVSearchWaybillDetailViewController* screen = c.open();
        ASSERT_FALSE(TRVDataControllerManager::getInstance().isLogin());
        ASSERT_NE(tab(screen, c.tabTag), nullptr);
        const int routeHeight = screen->detailViewHeight();
        // The counter runs on through both cases, so each one is judged by its increase: the first
        // takes it from 0 to 1, the second from 1 to 2.
        const int before = loginAsks;
        ASSERT_TRUE(ui::user::tap(tab(screen, c.tabTag)));
        // An absence offers nothing to wait for, so a few rounds give a late alert, form or
        // request the time to appear before the checks.
        for (int round = 0; round < 3; ++round)
            ui::user::settle();
        EXPECT_EQ(loginAsks, before + 1) << "the login is asked for";
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no failure is told";
        EXPECT_FALSE(screen->loadingView() && screen->loadingView()->isVisible());
        // isVisibleTo() judges the widget relative to the detail's own view, whatever is hidden
        // further up.
        EXPECT_FALSE(screen->waybillImageAuthorizeView()->isVisibleTo(screen->view())) << "no code is asked for";
        EXPECT_TRUE(screen->routeTableView()->isVisibleTo(screen->view())) << "the route stays";
        EXPECT_EQ(screen->detailViewHeight(), routeHeight);
        EXPECT_TRUE(tab(screen, TRVWaybillDetailRules::RouteTabTag)->isSelected());
        EXPECT_FALSE(tab(screen, c.tabTag)->isSelected());
        EXPECT_EQ(requestsOf(QString::fromLatin1(c.method)), 0);
        EXPECT_EQ(navigation->topViewController(), screen);
        // A wrongly told failure would stand in front of the next case's tab.
        if (!ui::user::choicesOnScreen().isEmpty())
            ui::user::pressChoiceButton(QStringLiteral("确定"));
        // The next case opens its detail from the bare root again.
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

// Follows one stub from the tab's touch to the filled labels, the barcode, the layout and the
// requests sent, then touches the tab again to count a second fetch.
TEST_F(WaybillDetailPanelsTest, StubPanelShowsTheStubAndItsBarcode)
{
    logIn();
    TRVSearchWaybillDetailViewController* screen = open(kInsuredStub, 1);
    // The list is compared in full and in order, so this also proves that no signature tab is
    // offered for this waybill.
    EXPECT_EQ(screen->tabTags(), (QList<int>{TRVWaybillDetailRules::RouteTabTag, TRVWaybillDetailRules::StubsTabTag}));
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::StubsTabTag)));
    EXPECT_TRUE(tab(screen, TRVWaybillDetailRules::StubsTabTag)->isSelected());
    TRVStubsView* stub = screen->stubsView();
    // The barcode is requested after the stub, so its image is the last piece to arrive. Once it
    // is there, the labels can be read without a further wait.
    ASSERT_TRUE(settleUntil([stub] { return !stub->barCodeImageView()->image().isNull(); }));
    EXPECT_TRUE(stub->isVisible());
    EXPECT_FALSE(screen->routeTableView()->isVisible());
    // The stub is scaled to the width of the area, again multiplying before the integer division.
    // Where both widths are equal, the area is exactly as high as the stub.
    EXPECT_EQ(screen->detailViewHeight(), screen->detailView()->width() * stub->height() / stub->width());

    // The seeded stub: an insured parcel of two pieces, freight 18.5, fee 5, discount 2.
    const struct
    {
        const char* label;
        const char* text;
    } expected[] = {
        {"waybillNumberLabel", "612345678904"},
        {"destinationLabel", "目的地:\n010"},
        {"senderCompanyNameLabel", "示例贸易公司"},
        {"senderNameLabel", "王先生"},
        {"senderPhoneLabel", "13800000000"},
        {"senderAddressLabel", "上海市浦东新区示例路1号"},
        {"receiverCompanyNameLabel", ""},
        {"receiverNameLabel", "李女士"},
        {"receiverPhoneLabel", "13900000000"},
        {"receiverAddressLabel", "北京市朝阳区示例路8号"},
        {"goodsInfoLabel", "托寄物:电子产品\n数量:2"},
        {"businessTypeLabel", "T4"},
        {"paymentTypeLabel", "1"},
        {"monthNumberLabel", ""},
        {"thirdPartLabel", ""},
        {"courierLabel", "E1002"},
        {"extraLabel", "保价:500\n费用:5\n优惠劵:2CNY"},
        {"countLabel", "1"},
        {"weightLabel", "4.0"},
        {"freightLabel", "18.5"},
        {"totalChargeLabel", "21.50"},
        {"pickupTimeLabel", "2026-12-08 09:12:40"},
    };
    // The expected total follows from the charges: freight 18.5 plus fee 5 less discount 2 makes
    // 21.50.
    for (const auto& row : expected) {
        SCOPED_TRACE(row.label);
        // A label name the view does not know ends the test here, before the next line would use a
        // null pointer.
        ASSERT_NE(stub->label(QString::fromLatin1(row.label)), nullptr);
        EXPECT_EQ(stub->label(QString::fromLatin1(row.label))->text(), QString::fromUtf8(row.text));
    }
    // The offered size of 1 by 1 has no influence: the stub has a fixed size and is scaled by its
    // surroundings.
    EXPECT_EQ(stub->sizeThatFits(QSize(1, 1)), QSize(320, TRVStubsView::Height));
    // The pickup time takes its two lines, the date over the time: its box
    // held 25 of the 28 they need.
    EXPECT_EQ(stub->label(QStringLiteral("pickupTimeLabel"))->shownLines().size(), 2);
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    QStringList titles;
    for (const ui::Label* title : stub->titleLabels())
        titles << title->text();
    EXPECT_EQ(titles.first(), QStringLiteral("寄件方:"));
    EXPECT_TRUE(titles.contains(QStringLiteral("费用合计:")));
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.barCode")), 1) << "the barcode follows the stub";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    // Scrolls for the snapshot, leaving 100 pixels of the page above the detail area: an area at y
    // 300 gives an offset of 200.
    screen->scrollView()->setContentOffset(QPointF(0, screen->detailView()->y() - 100));
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/waybill-stub.png")));

    // The stub is fetched anew on every touch of its tab.
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::StubsTabTag)));
    // Waiting for the second barcode request is enough for both counts, because the second stub
    // request must have come before it.
    ASSERT_TRUE(settleUntil([this] { return requestsOf(QStringLiteral("waybill.barCode")) == 2; }));
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.electronicStubs")), 2);
}

// The tab has to be on screen before the row is deleted, since the route's answer is what offers
// it. The later touch then meets a server that no longer has the stub.
TEST_F(WaybillDetailPanelsTest, RefusedStubIsToldAndTheRouteStays)
{
    logIn();
    TRVSearchWaybillDetailViewController* screen = open(kMemberPicture, 1);
    ASSERT_NE(tab(screen, TRVWaybillDetailRules::StubsTabTag), nullptr);
    // The stub is withdrawn after the route offered it: the server refuses it.
    ASSERT_TRUE(server->store().exec(QStringLiteral("DELETE FROM waybill_stub WHERE waybillNo = :w"),
                                     {{QStringLiteral("w"), kMemberPicture}}));
    // Taken while the route is showing, as the measure for the area after the refusal.
    const int routeHeight = screen->detailViewHeight();
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::StubsTabTag)));
    ASSERT_TRUE(settleUntilAlert());
    // The alert is read before its button is pressed; the pointer is not used once it has been
    // dismissed.
    const ui::ChoiceView* alert = ui::user::choicesOnScreen().first();
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("该运单暂无电子存根")) << "the server's own reason";
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(screen->detailViewHeight(), routeHeight) << "the detail area stays as it was";
    EXPECT_TRUE(screen->routeTableView()->isVisible());
    EXPECT_FALSE(screen->stubsView()->isVisible());
    EXPECT_EQ(navigation->topViewController(), screen);
}

// Goes through the whole form with a correct code, so that the stored content is the one thing
// that can make the unlocking fail.
TEST_F(WaybillDetailPanelsTest, SmsCodeAnswersThatCarryNoPictureAreFailures)
{
    const struct
    {
        const char* name;
        QByteArray stored;
    } cases[] = {
        {"bytes that are no picture", QByteArray("not a picture at all")},
        {"no bytes", QByteArray("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The content is replaced before the code is submitted, and each case overwrites what the
        // one before it stored.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE waybill_image SET content = :content WHERE waybillNo = :waybill"),
            {{QStringLiteral("content"), c.stored}, {QStringLiteral("waybill"), kLockedPicture}}));
        TRVSearchWaybillDetailViewController* screen = open(kLockedPicture);
        ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
        TRVSearchWaybillImageAuthorizeView* form = screen->waybillImageAuthorizeView();
        ASSERT_TRUE(form->isVisible());
        // The area has the form's height by now, not the route's; the failure must leave it
        // unchanged.
        const int formHeight = screen->detailViewHeight();
        ASSERT_TRUE(ui::user::tap(form->mobileTextField()));
        ui::user::type(form->mobileTextField(), QStringLiteral("13800138000"));
        ASSERT_TRUE(ui::user::tap(form->codeButton()));
        // This first alert confirms that the code was sent. It has to be dismissed before the form
        // under it can be used again.
        ASSERT_TRUE(settleUntilAlert());
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("验证码已发送"));
        EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        ASSERT_TRUE(ui::user::tap(form->codeTextField()));
        ui::user::type(form->codeTextField(), kSmsCode);
        ASSERT_TRUE(ui::user::tap(form->submitButton()));
        // The failure is told in the form's own label, so the wait watches that and not an alert.
        ASSERT_TRUE(settleUntil([form] { return !form->errorLabel()->text().isEmpty(); }));
        EXPECT_EQ(form->errorLabel()->text(), QStringLiteral("网络异常"));
        EXPECT_TRUE(screen->signImageView()->image().isNull());
        EXPECT_TRUE(form->isVisible()) << "the form stays for another try";
        EXPECT_EQ(form->codeTextField()->text(), kSmsCode) << "the entries stay";
        EXPECT_EQ(screen->detailViewHeight(), formHeight);
        // Each case opens a new detail, so the error text waited for cannot be left over from the
        // case before.
        navigation->popViewController(false);
        ui::user::settle();
    }
}

// The code request is refused because the picture's tag is changed after the form is already open.
// The refusal must undo what the tap on the button started.
TEST_F(WaybillDetailPanelsTest, RefusedCodeRequestIsToldInTheFormAndStopsTheCountdown)
{
    TRVSearchWaybillDetailViewController* screen = open(kLockedPicture);
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
    TRVSearchWaybillImageAuthorizeView* form = screen->waybillImageAuthorizeView();
    // The picture is withdrawn after the route said it was there.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill SET wqsImageTag = 'N' WHERE waybillNo = :w"),
                                     {{QStringLiteral("w"), kLockedPicture}}));
    ASSERT_TRUE(ui::user::tap(form->mobileTextField()));
    ui::user::type(form->mobileTextField(), QStringLiteral("13800138000"));
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    // The countdown starts with the tap, not with the server's answer. It must be read before the
    // wait below, because the refusal ends it.
    EXPECT_TRUE(form->isCountingDown());
    ASSERT_TRUE(settleUntil([form] { return !form->errorLabel()->text().isEmpty(); }));
    EXPECT_EQ(form->errorLabel()->text(), QStringLiteral("该运单暂无签收图片"));
    EXPECT_FALSE(form->isCountingDown());
    EXPECT_EQ(form->codeButton()->title(), QStringLiteral("发送验证码"));
    EXPECT_TRUE(form->codeButton()->isEnabled()) << "the user may ask again at once";
    // Unlike a refused stub, which raises an alert, this refusal is told in the form alone.
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
}

// Compares the page's height, margin and offset with the keyboard up and down, first for the memo
// field, then for the two fields of the form, and ends with the Return key's way through them.
TEST_F(WaybillDetailPanelsTest, KeyboardShortensThePageAndBringsTheFormIntoSight)
{
    constexpr int KeyboardHeight = 216;
    // Set before any field is tapped, as the keyboard's height decides the margin the page gets.
    // TearDown puts it back to 0.
    ui::Keyboard::shared().setSoftKeyboardHeight(KeyboardHeight);
    TRVSearchWaybillDetailViewController* screen = open(kLockedPicture);
    ASSERT_TRUE(ui::user::tap(tab(screen, TRVWaybillDetailRules::SignImageTabTag)));
    TRVSearchWaybillImageAuthorizeView* form = screen->waybillImageAuthorizeView();
    ui::ScrollView* page = screen->scrollView();
    // Read before the keyboard first appears, since every later height is measured against it.
    const int fullHeight = page->height();
    EXPECT_EQ(screen->scrollViewBottomMargin(), 0);

    // The memo field types at the page's top: the page ends above the keyboard but stays put.
    ASSERT_TRUE(ui::user::tap(screen->memoTextField()));
    // The margin equals the keyboard's height and is taken off the page: a page 460 high would
    // keep 460 - 216 = 244.
    EXPECT_EQ(screen->scrollViewBottomMargin(), KeyboardHeight);
    EXPECT_EQ(page->height(), fullHeight - KeyboardHeight);
    EXPECT_EQ(page->contentOffset(), QPointF(0, 0));

    // A field of the form: the page scrolls to its bottom, where the form is.
    const struct
    {
        const char* name;
        ui::TextField* field;
    } fields[] = {{"mobile", form->mobileTextField()}, {"code", form->codeTextField()}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        // Both fields start from the page's top with no editing under way. Without this the second
        // would find the page already at its bottom and pass without any scrolling.
        page->setContentOffset(QPointF(0, 0));
        screen->endEditing();
        ASSERT_TRUE(ui::user::tap(f.field));
        EXPECT_EQ(page->height(), fullHeight - KeyboardHeight);
        // The furthest offset is the content's height less the visible height: content 700 high in
        // a page of 244 ends at 456.
        EXPECT_EQ(page->contentOffset(), QPointF(0, page->contentSize().height() - page->height()));
        // Guards the check above: if the content fitted the shortened page, the bottom would be at
        // 0 and equality would prove nothing.
        EXPECT_GT(page->contentOffset().y(), 0);
    }
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/waybill-sms-keyboard.png")));

    // Return in the mobile field moves on to the code; in the code field it closes the keyboard.
    screen->endEditing();
    ASSERT_TRUE(ui::user::tap(form->mobileTextField()));
    ui::user::pressKey(form->mobileTextField(), Qt::Key_Return);
    EXPECT_TRUE(form->codeTextField()->isEditing());
    ui::user::pressKey(form->codeTextField(), Qt::Key_Return);
    EXPECT_FALSE(ui::Keyboard::shared().isShown());
    EXPECT_EQ(screen->scrollViewBottomMargin(), 0) << "the keyboard gone, the page is whole again";
    EXPECT_EQ(page->height(), fullHeight);
}

// Two details of one waybill open at once (one under the other, as in two
// tabs): the panels one asks for reach it alone.
TEST_F(WaybillDetailPanelsTest, AnUnlockInOneDetailShowsThePictureThereAlone)
{
    // The lower detail has its form open as well, so it is in the very state in which a code or
    // picture meant for the other could show in it.
    TRVSearchWaybillDetailViewController* under = open(kLockedPicture);
    ASSERT_TRUE(ui::user::tap(tab(under, TRVWaybillDetailRules::SignImageTabTag)));
    ASSERT_TRUE(under->waybillImageAuthorizeView()->isVisible());
    TRVSearchWaybillDetailViewController* top = open(kLockedPicture);
    ASSERT_TRUE(ui::user::tap(tab(top, TRVWaybillDetailRules::SignImageTabTag)));
    TRVSearchWaybillImageAuthorizeView* form = top->waybillImageAuthorizeView();
    ASSERT_TRUE(ui::user::tap(form->mobileTextField()));
    ui::user::type(form->mobileTextField(), QStringLiteral("13800138000"));
    ASSERT_TRUE(ui::user::tap(form->codeButton()));
    ASSERT_TRUE(settleUntilAlert());
    // The alert alone does not tell how many requests were made; the log must hold exactly one.
    ASSERT_TRUE(settleUntil([this] { return requestsOf(QStringLiteral("waybill.getwaybillImageCode")) == 1; }));
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    // Had both details reacted to the one answer, two alerts would stand here. The rounds before
    // this give the second time to appear.
    EXPECT_EQ(ui::user::choicesOnScreen().size(), 1) << "the code was sent for one detail";
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    ASSERT_TRUE(ui::user::tap(form->codeTextField()));
    ui::user::type(form->codeTextField(), kSmsCode);
    ASSERT_TRUE(ui::user::tap(form->submitButton()));
    ASSERT_TRUE(settleUntil([top] { return !top->signImageView()->image().isNull(); }));
    // The upper detail already has its picture; these rounds let a stray delivery reach the lower
    // one before it is checked.
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    EXPECT_TRUE(under->signImageView()->image().isNull()) << "not unlocked there";
    EXPECT_TRUE(under->waybillImageAuthorizeView()->errorLabel()->text().isEmpty());
}

// The same stub is open in two details and fetched in the upper one. The lower is once a public
// detail and once a member's, as the two are different classes.
TEST_F(WaybillDetailPanelsTest, TheStubAndBarcodeOfOneDetailReachItAlone)
{
    logIn();
    struct Case
    {
        const char* name;
        std::function<TRVSearchWaybillDetailViewController*()> under;
    } const cases[] = {
        {"a public detail", [this] { return open(kInsuredStub, 1); }},
        {"a member's detail",
         [this] {
             // Built by hand because open() creates the public class; the push and the wait for
             // the route are the same.
             auto* screen = new TRVWaybillDetailViewController(kInsuredStub, 1);
             navigation->pushViewController(screen, false);
             EXPECT_TRUE(settleUntil([screen] { return !screen->routeArray().isEmpty(); }));
             return screen;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts the barcode requests so far, since the log runs on through both cases: the first
        // expects 1 in all, the second 2.
        const int stubsBefore = requestsOf(QStringLiteral("waybill.barCode"));
        TRVSearchWaybillDetailViewController* under = c.under();
        const int routeHeight = under->detailViewHeight();
        TRVSearchWaybillDetailViewController* top = open(kInsuredStub, 1);
        ASSERT_TRUE(ui::user::tap(tab(top, TRVWaybillDetailRules::StubsTabTag)));
        ASSERT_TRUE(settleUntil([top] { return !top->stubsView()->barCodeImageView()->image().isNull(); }));
        ASSERT_TRUE(settleUntil([&] { return requestsOf(QStringLiteral("waybill.barCode")) == stubsBefore + 1; }));
        for (int round = 0; round < 3; ++round)
            ui::user::settle();
        // The lower detail is covered by the upper one in the stack, so visibility is asked
        // relative to its own view and does not depend on how the stack treats covered screens.
        EXPECT_TRUE(under->routeTableView()->isVisibleTo(under->view())) << "its route stays";
        EXPECT_FALSE(under->stubsView()->isVisibleTo(under->view()));
        EXPECT_EQ(under->detailViewHeight(), routeHeight);
        EXPECT_TRUE(under->stubsView()->barCodeImageView()->image().isNull());
        // A label without text shows that the stub's data never reached this detail, which a
        // hidden stub view alone would not prove.
        EXPECT_TRUE(under->stubsView()->label(QStringLiteral("waybillNumberLabel"))->text().isEmpty());
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
}

// The header names the route from the mainland's longest city to its longest
// district: the destination ran off the window's right edge ("…管理局黎"). Both places read
// whole between the page's margins, the arrow between them, and the latest
// step under their last line.
TEST_F(WaybillDetailPanelsTest, TheHeaderShowsTheLongestRouteWholeWithinTheWindow)
{
    using longest_values::Region;
    using longest_values::Script;
    // The store is filled before the names are set and the detail is opened. A fatal assertion
    // inside a helper returns from that helper alone, so the wrapper is needed to stop the test
    // here.
    ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), Region::Mainland, Script::Simplified));
    // From the longest city to the longest district a destination can name.
    const QString source = longest_values::longestCityName(Region::Mainland, Script::Simplified, 0);
    const QString destination = longest_values::nameIn(
        longest_values::longestPlace(Region::Mainland, platform::GazetteerPlace::District, Script::Simplified),
        Script::Simplified);
    // The update has no condition, so every waybill gets this route, the one opened below
    // included.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill SET sourceCityName = :from, destCityName = :to"),
                                     {{QStringLiteral("from"), source}, {QStringLiteral("to"), destination}}));
    TRVSearchWaybillDetailViewController* screen = open(QStringLiteral("612345678902"));
    ui::user::settle();
    // Saved before the checks, so the picture exists even when one of them fails.
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/detail-header-longest-route.png"));
    const ui::Label* from = screen->leftAddressLabel();
    const ui::Label* to = screen->rightAddressLabel();
    EXPECT_EQ(from->text(), source);
    EXPECT_EQ(to->text(), destination);
    const int pageWidth = screen->view()->width();
    for (const ui::Label* place : {from, to}) {
        SCOPED_TRACE(place->text().toStdString());
        // The lines as drawn, joined again, must give the full text; a shortened or dropped line
        // would lose characters.
        EXPECT_EQ(place->shownLines().join(QString()), place->text()) << place->shownLines().join(u'/').toStdString();
        // The height the text needs at the label's actual width must fit in its box, otherwise the
        // last line would be clipped.
        EXPECT_LE(place->heightForWidth(place->width()), place->height());
        EXPECT_GE(place->mapTo(screen->view(), QPoint(0, 0)).x(), 15);
        // Compares the last pixel column inside the label, hence the -1 on both sides: in a page
        // 320 wide it may be at most 320 - 15 - 1 = 304.
        EXPECT_LE(place->mapTo(screen->view(), QPoint(place->width() - 1, 0)).x(), pageWidth - 15 - 1)
            << "the page's right margin";
        EXPECT_EQ(lineBrokenInWord(place), QString());
        // The label's y plus its height is the first row below it, so the latest step may begin
        // exactly there but not higher.
        EXPECT_LE(place->mapTo(screen->view(), QPoint(0, place->height())).y(),
                  screen->latestRouteLabel()->mapTo(screen->view(), QPoint(0, 0)).y())
            << "above the latest step";
    }
    // Side by side, or the destination on lines of its own under the source.
    EXPECT_TRUE(from->geometry().right() < to->geometry().left() || to->y() > from->geometry().bottom());
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
}

} // namespace
