// A service point's detail against the stand-in server: what it shows, the
// like and follow, the self-pickup choice it makes for a waybill.
#include "ShopScreensTestSupport.h"
#include "location/ServerDatum.h"
#include "AddressPickerTestSupport.h"
#include "ShopTestSupport.h"
#include "LongestValues.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "NotificationCenter.h"
#include "Common/TRVNotificationNames.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Common/Shop/TRVShopCellBase.h"
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Shop/TRVShopViewController.h"
#include "Persistence/TRVPersistentManager.h"
#include "UserDefaults.h"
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

#include <functional>

using namespace shop_testing;
using namespace shop_screens_testing;

namespace {

// Runs in the fixture that signs nobody in. The point's detail loads and shows all its figures for
// a visitor, but pressing like or follow posts the login notice instead of acting. The request log
// then has no store.comment, so the refusal happened on the screen and not at the server.
TEST_F(ShopScreensTest, TheDetailShowsThePointAndLikesOnlyForAMember)
{
    // Collects one entry for each login notice posted, so two presses must leave exactly two names
    // here.
    QStringList loginAsked;
    // The callback holds a reference to the local list above, so the observer has to be taken off
    // before the test returns. The window serves as its key both here and in the removal.
    platform::NotificationCenter::defaultCenter().addObserver(
        window.get(), TRVNotificationNames::LoginViewControllerTransfer,
        [&loginAsked](const platform::Notification& n) { loginAsked << n.name; });
    auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(detail);
    // The detail is an optional that stays empty until the server's answer is taken in. Reading
    // the labels before this wait would compare them with a screen that is not filled yet.
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_EQ(detail->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    EXPECT_EQ(detail->commentLabel()->text(), QStringLiteral("赞 128"));
    EXPECT_EQ(detail->attentionLabel()->text(), QStringLiteral("关注 55"));
    EXPECT_EQ(detail->shopContentLabels()[0]->text(), QStringLiteral("寄件服务"));
    EXPECT_EQ(detail->serviceTimeLabel()->text(), QStringLiteral("09:00-21:00"));
    EXPECT_FALSE(detail->sureButton()->isVisible()) << "not in select mode";
    EXPECT_FALSE(detail->loadingView() && detail->loadingView()->isVisible());
    save("shop-detail");

    ASSERT_TRUE(ui::user::tap(detail->commentButton()));
    ASSERT_TRUE(ui::user::tap(detail->attentionButton()));
    EXPECT_EQ(loginAsked.size(), 2) << "a visitor is sent to the login";
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("store.comment")));
    // Reached only when both taps landed, since a failed ASSERT_TRUE above leaves the function
    // early. A login notice posted after this line no longer touches the list.
    platform::NotificationCenter::defaultCenter().removeObserver(window.get());
}

// The incoming list opens the choice; a recommended point in select mode
// redirects the waybill and the screens go back to the list.
TEST_F(MemberShopScreensTest, TheSelfPickupChoiceRedirectsTheWaybillToAPoint)
{
    TRVShopTransferViewController* choice = openSelfPickupChoice();
    ASSERT_FALSE(choice->shops().isEmpty());
    // The root of the stack is kept before anything more is opened, so that the end of the test
    // can tell a return to this very screen from a return to another of the same kind.
    ui::ViewController* incoming = navigation->viewControllers().constFirst();
    EXPECT_EQ(choice->tableView()->numberOfRows(0), 2) << "the followed points (one in Shanghai, one in Hong Kong)";
    EXPECT_FALSE(choice->loadingView() && choice->loadingView()->isVisible());
    // The recommended points are asked for on behalf of one waybill: the number the choice was
    // opened with must travel in the request, not just stand on the screen.
    const auto recommended = server->requestLog().last(QStringLiteral("store.changes"));
    ASSERT_TRUE(recommended);
    EXPECT_EQ(recommended->params.value(QStringLiteral("waybillNo")).toString(), QStringLiteral("612345678902"));
    save("shop-transfer");

    // The table has two sections: 0 holds the followed points counted above, 1 the recommended
    // ones. Row 0 of section 1 therefore stands for the first entry of shops(), whose number is
    // read next and compared with the redirect.
    auto* row = choice->tableView()->cellForRow({1, 0});
    ASSERT_NE(row, nullptr);
    const QString point = choice->shops().first().storeID().value_or(QString());
    ASSERT_TRUE(ui::user::tap(row));
    // The next page opens after a delay, not within the tap. Without moving the clock by DelayMs,
    // the top of the stack would still be the choice and the cast below would give null.
    advance(TRVPageUtility::DelayMs);
    auto* detail = qobject_cast<TRVShopDetailsViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    // The detail must know it was opened to choose a point and for which waybill. In the visitor's
    // test above the same screen, opened with a point's number alone, hides this button.
    EXPECT_TRUE(detail->bSelectShop());
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678902"));
    ASSERT_TRUE(detail->sureButton()->isVisible());
    // The button shows before the detail's answer is in. The tap waits until the loading view is
    // gone, so that it falls on a screen that has finished loading.
    ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }))
        << "the detail's answer ends its loading view";
    ASSERT_TRUE(ui::user::tap(detail->sureButton()));
    // A logged request proves that the redirect was sent, not that its answer has come back. The
    // wait on the loading view further down covers the second half.
    ASSERT_TRUE(waitFor([this] { return server->requestLog().last(QStringLiteral("waybill.change")).has_value(); }));
    const auto redirect = server->requestLog().last(QStringLiteral("waybill.change"));
    EXPECT_EQ(redirect->params.value(QStringLiteral("store_id")).toString(), point);
    EXPECT_EQ(redirect->params.value(QStringLiteral("waybillNo")).toString(), QStringLiteral("612345678902"));
    // The department's code has to go along with the point's number; the test asks that it is
    // filled, not for a particular value.
    EXPECT_FALSE(redirect->params.value(QStringLiteral("deptCode")).toString().isEmpty());
    ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }))
        << "the answer came";
    // Two spans of time pass here: first the delay before the screens go back, then the length of
    // the transition. Looking at the stack sooner could find the detail or the choice still on
    // top.
    advance(TRVPageUtility::DelayMs);
    advance(ui::Window::TransitionMs);
    EXPECT_EQ(navigation->topViewController(), incoming) << "back to the incoming list";
}

// A member on the far side of the world from a point they follow, in
// Argentina's Entre Ríos, saw its distance cut ("2001…m" of "20015087m"): the
// rows keep the design's room for the distance where it suffices and take the
// rest from the name's line where the figure needs it.
TEST_F(MemberShopScreensTest, APointOnTheFarSideOfTheWorldShowsItsWholeDistance)
{
    // The stand-in measures on the ground: the point's map position turned back to where it
    // stands, and the caller's far-side position, which no mainland shift moves. Half the
    // Earth's circumference lies between the point where it stands and that point's antipode.
    const platform::GeoCoordinate there = longest_values::farthestFrom(
        platform::wgs84FromServer(kZhangjiangOnTheMap, platform::ServerSide::Mainland));
    // Both pairs of coordinates get the same far-side figures, so whichever pair a screen reads,
    // it measures from the same spot.
    TRVUserLocationInfo here;
    here.setLatitude(there.latitude);
    here.setLongitude(there.longitude);
    here.setGLatitude(there.latitude);
    here.setGLongitude(there.longitude);
    // The position is set before either screen is made, because each case opens its screen inside
    // the loop and the distances are worked out for the caller's place.
    facade.facade.setUserLocationInfo(here);
    const struct
    {
        const char* screen;
        // Each opener returns null when the row is missing or of another class; the loop asserts
        // on that before it reads a label.
        std::function<TRVShopCellBase*()> open; // the Zhangjiang row, shown
        const char* distance;
    } cases[] = {
        {"the self-pickup choice",
         [this]() -> TRVShopCellBase* {
             // Section 0 is the followed points, and its first row is the Zhangjiang point. The
             // name is checked again in the loop, so a change in the order fails there and not as
             // a puzzling distance.
             return qobject_cast<TRVShopCellBase*>(openSelfPickupChoice()->tableView()->cellForRow({0, 0}));
         },
         "20015114m"},
        {"the followed points",
         [this]() -> TRVShopCellBase* {
             auto* followed = new TRVMyServicePointViewController;
             show(followed);
             // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not
             // compile in a lambda that returns a pointer. A failed wait is recorded and the code
             // goes on to look for the row.
             EXPECT_TRUE(waitFor([followed] { return !followed->myLanxShopList().isEmpty(); }));
             ui::user::settle();
             return qobject_cast<TRVShopCellBase*>(followed->tableview()->cellForRow({0, 0}));
         },
         "20015.1km"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        TRVShopCellBase* row = c.open();
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
        // Half a great circle is π times the radius: 3.14159265 × 6371008.8 m gives 20015114 m.
        // One screen writes the metres in full, the other writes kilometres to one place, so
        // 20015.114 becomes 20015.1km.
        EXPECT_EQ(row->distanceLabel()->text(), QString::fromLatin1(c.distance)) << "half the Earth's circumference";
        EXPECT_EQ(labelTextCut(row->distanceLabel()), QString());
        // The name is checked together with the distance because the two share a line: room given
        // to the longer figure is taken from the name, which must still read whole.
        EXPECT_EQ(labelTextCut(row->shopNameLabel()), QString());
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        save("shop-far-side-of-the-world");
    }
}

// A picture button of the bar shows its whole picture: the magnifier of the
// self-pickup choice and the map of the nearby list, not their top half.
TEST_F(MemberShopScreensTest, TheBarsPictureButtonsShowTheirWholePicture)
{
    const struct
    {
        const char* name;
        // Each screen is made inside the loop, just before it is shown. The choice is given its
        // waybill number first, as it is opened here directly and not from the incoming list.
        std::function<TRVBaseViewController*()> make;
        const char* picture;
    } cases[] = {
        {"the self-pickup choice",
         [] {
             auto* choice = new TRVShopTransferViewController;
             choice->setWaybillID(QStringLiteral("612345678902"));
             return choice;
         },
         "navigationbar_button_search_normal"},
        {"the nearby list", [] { return new TRVShopNearViewController; }, "navigationbar_button_map_normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.make());
        auto* button = navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        const QImage picture = ui::Image::named(QString::fromLatin1(c.picture)).image();
        ASSERT_FALSE(picture.isNull());
        // Equal sizes are what let the loops below compare point (x, y) of the button with the
        // same point of the picture, with no scaling or offset between them.
        EXPECT_EQ(button->size(), picture.size()) << "the picture is drawn into the button's whole size";
        const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int missing = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Points that are not nearly opaque let the bar behind show through, so their
                // drawn colour is a mixture and says nothing about whether the picture is there.
                if (qAlpha(picture.pixel(x, y)) < 250)
                    continue;
                ++opaque;
                // A point outside the grabbed image counts as missing, so a button that is too
                // short fails here as well. For the others the grey values may differ by up to 40:
                // a picture point of 255 drawn as 220 passes, drawn as 200 it is missing.
                if (!drawn.valid(x, y) || qAbs(qGray(drawn.pixel(x, y)) - qGray(picture.pixel(x, y))) > 40)
                    ++missing;
            }
        }
        // A picture without a single opaque point would give zero missing and pass without having
        // compared anything.
        ASSERT_GT(opaque, 0);
        EXPECT_EQ(missing, 0) << "of " << opaque << " drawn points of the picture";
        // Skips the 21 characters of "navigationbar_button_", which both picture names begin with,
        // leaving "search_normal" or "map_normal" for the snapshot's name. A picture with another
        // prefix would need another count. The joined bytes live until the call ends, which is as
        // long as the pointer is needed.
        save(QByteArray(QByteArray("shop-bar-picture-") + (c.picture + 21)).constData());
    }
}

// A point that only takes shipments to send cannot hold the waybill: choosing
// it says so and the choice stays, with nothing sent.
TEST_F(MemberShopScreensTest, ThePointsThatOnlySendAreRefusedForSelfPickup)
{
    // The statement has no condition, so every point in the store becomes one that only sends,
    // whichever comes first in the list. It runs before the choice opens, so that the list is
    // loaded with the changed value.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE transfer_store SET service_content_type = '1'")));
    TRVShopTransferViewController* choice = openSelfPickupChoice();
    ASSERT_FALSE(choice->shops().isEmpty());
    ASSERT_EQ(choice->shops().first().serviceContent(), QStringLiteral("1"));

    auto* row = choice->tableView()->cellForRow({1, 0});
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui::user::tap(row));
    // The same delay after which a point that can hold the waybill opens its detail. Once it has
    // passed, the later check that the choice is still on top also rules out a page that was
    // merely late.
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QString());
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("该服务点不支持自取"));
    save("shop-transfer-send-only");
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(navigation->topViewController(), choice) << "no detail opened";
    // The log is searched after the message is closed, so confirming the message must not send the
    // redirect either.
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("waybill.change")));
}

// The flowers button works as a switch: the first press gives, the next one takes back. Both go
// out as the same request and differ in isAdd, and each press brings a notice that goes away by
// itself. The courier's name and telephone come with the server's answer, so the screen starts
// without them.
TEST_F(MemberShopScreensTest, FlowersAreGivenThenTakenBackWithTheNoticeOfEach)
{
    TRVCourierDetailItem item;
    item.setWaybillID(QStringLiteral("612345678902"));
    item.setIsSendOut(false);
    auto* review = new TRVReviewCourierViewController(item);
    show(review);
    // Checked straight after the screen is shown, with no wait between, because these two lines
    // are about the state before the answer. A wait placed above them would let the courier's
    // details arrive.
    EXPECT_FALSE(review->mobileLabel()->isVisible()) << "no mobile known before the answer";
    EXPECT_TRUE(review->nameLabel()->text().isEmpty());
    // The button becoming enabled is the sign that the courier's details have arrived; the name
    // and telephone are read only after it.
    ASSERT_TRUE(waitFor([review] { return review->flowersButton()->isEnabled(); }));
    ui::user::settle();
    EXPECT_EQ(review->nameLabel()->text(), QStringLiteral("李师傅"));
    EXPECT_TRUE(review->mobileLabel()->isVisible());

    const struct
    {
        const char* name;
        QString isAdd;
    } presses[] = {{"give", QStringLiteral("1")}, {"take back", QStringLiteral("0")}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        // Both passes wait for the same method. With the first request still in the log, the
        // second pass would find it at once and read isAdd as 1 where 0 is expected.
        server->requestLog().clear();
        ASSERT_TRUE(ui::user::tap(review->flowersButton()));
        ASSERT_NE(review->warmingView(), nullptr) << "the notice comes with the press";
        ASSERT_TRUE(waitFor([this] { return server->requestLog().last(QStringLiteral("user.sendFlowersEggs")).has_value(); }));
        const auto sent = server->requestLog().last(QStringLiteral("user.sendFlowersEggs"));
        EXPECT_EQ(sent->params.value(QStringLiteral("isAdd")).toString(), press.isAdd);
        EXPECT_EQ(sent->params.value(QStringLiteral("evaluateType")).toString(), QStringLiteral("1"));
        // The answer to the first press has to be in before the second one, as the second is
        // expected to undo what the first did.
        ASSERT_TRUE(waitFor([review] { return !(review->loadingView() && review->loadingView()->isVisible()); }));
        // Moves the clock by the notice's whole time. The notice must be gone by the end of the
        // pass, or the next pass would take the old one for the notice of its own press.
        advance(TRVReviewCourierViewController::NoticeMs);
        EXPECT_EQ(review->warmingView(), nullptr) << "the notice fades away";
    }
    save("shop-review");
}

// A like or a follow the server refuses says so in its own words, whatever
// the server's message, and leaves the counts as they were.
TEST_F(MemberShopScreensTest, ARefusedLikeOrFollowSaysSoAndKeepsTheCounts)
{
    const struct
    {
        const char* method;
        // A pointer to the getter, not to a button: every pass makes a new detail, so the button
        // can only be looked up once that detail exists.
        ui::Button* (TRVShopDetailsViewController::*button)() const;
        QString alert;
    } cases[] = {
        {"store.comment", &TRVShopDetailsViewController::commentButton, QStringLiteral("|点赞失败, 请稍后再试")},
        {"store.attention", &TRVShopDetailsViewController::attentionButton, QStringLiteral("|关注失败, 请稍后再试")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The fault names one method, so the detail itself still loads and just the press gets an
        // unreadable answer. It has to be in place before the tap.
        server->faults().apply(QString::fromLatin1(c.method) + QStringLiteral("=garbage"));
        auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1003"));
        show(detail);
        ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
        // Waits for the load's own loading view to end, so that the check after the alert speaks
        // of the press and not of the load.
        ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }));
        // Both counts are noted before the press and both compared after it: a refused like must
        // not move the follows, nor a refused follow the likes.
        const QString likes = detail->commentLabel()->text();
        const QString follows = detail->attentionLabel()->text();
        ASSERT_TRUE(ui::user::tap((detail->*c.button)()));
        ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        EXPECT_EQ(alertsOnScreen(), (QStringList{c.alert}));
        EXPECT_FALSE(detail->loadingView() && detail->loadingView()->isVisible());
        EXPECT_EQ(detail->commentLabel()->text(), likes);
        EXPECT_EQ(detail->attentionLabel()->text(), follows);
        // Closes the alert before the next pass, which waits for any choice on screen and would
        // otherwise be satisfied by this one.
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        server->faults().clearAll();
    }
}

// Two details open at once, the lower one's answer still on its way when the
// upper one's comes: each shows its own point.
TEST_F(ShopScreensTest, ADetailShowsOnlyItsOwnPointsAnswer)
{
    // The server receives the request but keeps its reply back until releaseHeld, which fixes the
    // order of the two answers instead of leaving it to timing.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.detail=hold")));
    auto* lower = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(lower);
    // The hold must have caught the lower detail's request before the faults are cleared. Cleared
    // sooner, the request could be answered at once and the two details would no longer overlap.
    ASSERT_TRUE(waitFor([this] { return server->heldReplies() == 1; }));
    // Clearing the faults lets later requests through, while the reply already held stays held:
    // the upper detail gets its answer and the lower one goes on waiting.
    server->faults().clearAll();
    auto* upper = new TRVShopDetailsViewController(QStringLiteral("S1002"));
    navigation->pushViewController(upper, false);
    ASSERT_TRUE(waitFor([upper] { return upper->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_EQ(upper->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
    EXPECT_FALSE(lower->storeDetail().has_value()) << "another point's detail";
    EXPECT_TRUE(lower->shopNameLabel()->text().isEmpty());
    // The lower page is covered by the upper one, so isVisible would be false whatever its loading
    // view does. isVisibleTo asks whether the loading view would show if the page itself did.
    EXPECT_TRUE(lower->loadingView() && lower->loadingView()->isVisibleTo(lower->view()));

    // The late answer arrives while the other detail is on top. The lower one must take it, and
    // the upper one must keep the name it already shows.
    server->releaseHeld();
    ASSERT_TRUE(waitFor([lower] { return lower->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_EQ(lower->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    EXPECT_EQ(upper->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
}

// A detail that could not be loaded has no place to show: its map and route
// buttons wait for one.
TEST_F(ShopScreensTest, TheMapAndRouteButtonsWaitForAKnownPoint)
{
    // The load fails without an answer, so the detail stays empty while the loading view still
    // goes away. That is the state in which the two buttons must do nothing.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.detail=close")));
    auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(detail);
    ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }));
    server->faults().clearAll();
    ASSERT_FALSE(detail->storeDetail().has_value());
    EXPECT_FALSE(detail->routeButton()->isEnabled());
    auto* mapButton = navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"));
    ASSERT_NE(mapButton, nullptr);
    EXPECT_FALSE(mapButton->isEnabled());
    // The results of these two taps are left unchecked, since the buttons are disabled. What
    // counts is that no page has opened once the usual delay has passed.
    ui::user::tap(detail->routeButton());
    ui::user::tap(mapButton);
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(navigation->topViewController(), detail) << "no route to (0, 0)";
    save("shop-detail-failed");

    // Loaded again, the point is known and both buttons show it.
    detail->searchStore();
    // The same screen recovers without being opened again, and the map button found earlier is the
    // one that becomes enabled.
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_TRUE(detail->routeButton()->isEnabled());
    EXPECT_TRUE(mapButton->isEnabled());
    ASSERT_TRUE(ui::user::tap(detail->routeButton()));
    advance(TRVPageUtility::DelayMs);
    auto* map = qobject_cast<TRVShopDetailsMapViewController*>(navigation->topViewController());
    ASSERT_NE(map, nullptr);
    // The map page has to be handed the loaded point, and the number below shows that it is the
    // one this detail was opened for.
    ASSERT_TRUE(map->storeDetail());
    EXPECT_EQ(map->storeDetail()->storeID(), QStringLiteral("S1001"));
}

// The page scrolls; pulled down, the header picture grows around its centre.
TEST_F(ShopScreensTest, PullingTheDetailDownStretchesItsHeader)
{
    auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(detail);
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    ui::ScrollView* page = detail->scrollView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(detail->headerFrame(), QRect(0, 0, 320, 80));
    EXPECT_EQ(detail->shopImageView()->geometry(), QRect(0, 0, 320, 80));

    // A pull of p points makes the header 80 + 2p high and, keeping its 4:1 shape, 320 + 8p wide,
    // with its corner at (-4p, -p). For p = 40 that is 640 by 160 at (-160, -40), whose centre is
    // (160, 40), the same as at rest. The last case returns the page to rest before the drag
    // below.
    const struct
    {
        int offset;
        QRect header; // in the page's coordinates
    } cases[] = {
        {-40, QRect(-160, -40, 640, 160)},
        {-10, QRect(-40, -10, 400, 100)},
        {0, QRect(0, 0, 320, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        page->setContentOffset(QPointF(0, c.offset));
        ui::user::settle();
        EXPECT_EQ(detail->headerFrame(), c.header);
        // Taking the offset away turns page coordinates into screen ones: at -40 the header's top
        // moves from -40 to 0, so the picture fills the gap the pull opens and leaves no strip
        // above it.
        EXPECT_EQ(detail->shopImageView()->geometry(), c.header.translated(0, -c.offset)) << "on screen";
    }

    // A person's pull: the header grows with the pull, its top at the page's top edge.
    const QPoint from(160, 200);
    // The distance the page really moved is read back from it, not assumed to equal the finger's
    // 120 points. The height is then checked against that figure: a page pulled by 50 would need a
    // header 180 high.
    ASSERT_TRUE(ui::user::drag(page, from, from + QPoint(0, 120)));
    const int pulled = -qRound(page->contentOffset().y());
    ASSERT_GT(pulled, 0);
    EXPECT_EQ(detail->headerFrame().height(), 2 * pulled + 80);
    EXPECT_EQ(detail->shopImageView()->y(), 0);
    save("shop-detail-pulled");
}

} // namespace
