/*
 * Runs the home screen inside a real navigation stack and looks at it from outside. Input comes as
 * taps and typing through ui::user, as notifications, or by calling the screen's answer callbacks
 * directly with data made in the test. SetUp puts a fresh home in the window as the root and waits
 * for its first request to end, so a test can tell an opened screen by the top of the stack.
 * Timers and animations are driven by advance(), which is why delays are checked to the
 * millisecond.
 */
#include "ScreenTestSupport.h"

#include "Common/TRVMapHelper.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"

#include "Service/details/TRVImageCache.h"
#include "UI/Common/Home/TRVHomeRules.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/StatusBar.h"
#include "controls/ImageView.h"
#include "core/View.h"
#include "overlays/ChoiceView.h"
#include "testing/Snapshot.h"
#include "text/Keyboard.h"

#include <QImage>

namespace {

// Tests start with home as the root of the stack, so topViewController() equal to home means that
// nothing was opened, and topClass() names what was.
class HomeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        // The base goes first: window and facade, both used below, belong to its setup.
        ScreenTest::SetUp();
        home = new TRVHomeViewController;
        stack = TRVNavigationController::withStandardBar(home);
        window->setRootViewController(stack);
        // On appearing the home asks for its banners; their answer (here a failure,
        // with no server) rebuilds the strip, so let it arrive before a test feeds
        // banners of its own.
        TRVHttpQueue& queue = facade.service.httpQueue();
        // The settle() inside the condition lets pending events run between two looks at the
        // queue; without it the operation could not finish while the test waits.
        ASSERT_TRUE(testing_support::waitUntil([&queue] {
            ui::user::settle();
            return queue.activeOperationCount() == 0;
        }));
        // One more turn after the queue is empty, so that work left behind by the last operation
        // is done before the test body starts.
        ui::user::settle();
    }
    // Used for both the cache entry and the item's picture address, so the two match. An empty
    // page still gives an address, ending in "/img/.png", so a banner without a page has a picture
    // all the same.
    static QString pictureUrl(const QString& page)
    {
        return QStringLiteral("http://127.0.0.1/img/") + page + QStringLiteral(".png");
    }
    // Banner pictures come from the cache at once: each its own width, to tell them apart.
    void banners(const QStringList& pages, const char* status = "1")
    {
        TRVAdvertisementImagesOutputUIData answer;
        answer.setStatus(QString::fromUtf8(status));
        QList<TRVAdvertisementImageItemOutputUIData> items;
        for (const QString& page : pages) {
            // The count of items so far gives the width: the first banner is 10x5, the second
            // 11x5, the third 12x5. A size read back from the strip therefore names its banner.
            QImage picture(10 + int(items.size()), 5, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QString path;
            EXPECT_TRUE(placeAvatarToCache(pictureUrl(page), picture, path));
            TRVAdvertisementImageItemOutputUIData item;
            item.setPicUrl(pictureUrl(page));
            // An empty name leaves the page address empty too, which makes a banner that opens
            // nothing when tapped.
            item.setPageUrl(page.isEmpty() ? QString() : QStringLiteral("http://127.0.0.1:9/") + page);
            items << item;
        }
        answer.setAdPicUrls(items);
        // Hands the answer straight to the screen's callback, so no request is involved and a test
        // can look at the strip as soon as this returns. The status goes with it: "1" is a good
        // answer, "0" a failed one.
        home->TRVDataController_GetAdvertisementImagesDidFinished(&answer);
    }
    // The page is the scroll offset divided by the strip's width, rounded down: with a width of
    // 320, offset 320 is page 1 and so is 639. Call it once the scroll animation has ended, or it
    // may still give the page being left.
    int bannerPage() const
    {
        return static_cast<int>(home->bannerScrollView()->contentOffset().x()) / home->bannerScrollView()->width();
    }
    // Names the front screen by its Qt meta-object, so the tests can compare it with plain text
    // and need no cast.
    QString topClass() const
    {
        return QString::fromLatin1(stack->topViewController()->metaObject()->className());
    }
    TRVHomeViewController* home = nullptr;
    TRVNavigationController* stack = nullptr;
};

TEST_F(HomeTest, TwoBannersTurnEveryThreeSecondsThroughTheCopyOfTheFirst)
{
    banners({QStringLiteral("a"), QStringLiteral("b")});
    // With two banners the strip holds three pages: a, b and a copy of a.
    ASSERT_TRUE(home->isBannerTurning());
    struct Step
    {
        int page;
        int dot;
    } steps[] = {{1, 1}, {0, 0}, {1, 1}}; // the copy of banner 1 jumps back to page 0
    // Traced from page 0: the first turn lands on b, page 1 and dot 1. The second runs on to page
    // 2, the copy of a, and by the time of the check stands on page 0 with dot 0. The third is on
    // b again, which shows that the jump back did not stop the turning.
    for (const Step& s : steps) {
        advance(TRVHomeViewController::BannerIntervalMs - 1);
        advance(1);
        advance(1000); // the scroll animation
        EXPECT_EQ(bannerPage(), s.page);
        EXPECT_EQ(home->bannerPageControl()->currentPage(), s.dot);
    }
}

TEST_F(HomeTest, ABannerAnswerThatFailsKeepsTheBannersAndNoBannersShowThePlaceholder)
{
    // The failed answer that SetUp waited for has left the strip without banners.
    EXPECT_FALSE(home->isBannerTurning()) << "no banners, no timer";
    banners({QStringLiteral("a")});
    // The failed answer also carries an empty list. The size of 1 checked next shows that status
    // "0" is looked at before the list; otherwise banner a would be wiped out.
    banners({}, "0");
    EXPECT_EQ(home->bannerArray().size(), 1);
    EXPECT_TRUE(home->isBannerTurning());
    // A single banner turns as well, onto its own copy, so the dot has to stay at 0 and not move
    // to a second banner that does not exist.
    advance(TRVHomeViewController::BannerIntervalMs);
    advance(1000);
    EXPECT_EQ(home->bannerPageControl()->currentPage(), 0) << "one banner: the dot stays";
}

TEST_F(HomeTest, EachBannerShowsThePictureOfItsAddressAndTheCopyTheFirst)
{
    QWidget* content = home->bannerScrollView()->contentView();
    // Looks the picture up by object name at each call, since a new answer rebuilds the strip and
    // a pointer kept from before could be stale. A missing view gives an invalid QSize, so the
    // comparison fails and the test does not crash.
    const auto shown = [content](int page) {
        auto* picture = content->findChild<ui::ImageView*>(QStringLiteral("banner%1").arg(page));
        return picture ? picture->image().size() : QSize();
    };
    banners({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(shown(0), QSize(10, 5));
    EXPECT_EQ(shown(1), QSize(11, 5));
    // With n banners the copy is found under index n, here "banner2" after banner0 and banner1.
    EXPECT_EQ(shown(2), QSize(10, 5)) << "the copy of the first";

    TRVAdvertisementImagesOutputUIData answer;
    answer.setStatus(QStringLiteral("1"));
    TRVAdvertisementImageItemOutputUIData unreachable;
    unreachable.setPicUrl(QString()); // nothing to load: the placeholder stays
    answer.setAdPicUrls({unreachable});
    home->TRVDataController_GetAdvertisementImagesDidFinished(&answer);
    // The lookup uses the name "banner0" again, because the new answer with one item has replaced
    // the strip of a and b.
    EXPECT_EQ(content->findChild<ui::ImageView*>(QStringLiteral("banner0"))->image(),
              ui::Image::named(QStringLiteral("mylanx_top_bg")));
}

TEST_F(HomeTest, TappingABannerOpensItsPageOnlyWhenItHasOne)
{
    // The first banner has no page address, the second has one; both have cached pictures, so the
    // page alone makes the difference.
    banners({QStringLiteral(""), QStringLiteral("b")});
    auto* first = home->view()->findChild<ui::Button*>(QStringLiteral("bannerButton0"));
    ASSERT_TRUE(ui::user::tap(first));
    EXPECT_EQ(stack->topViewController(), home) << "no page to open";
    // Offsets go by pages of 320: to the copy at 640, back to the first at 0, then on to banner b
    // at 320. The strip ends on page 1, where bannerButton1 is in view for the tap.
    home->bannerScrollView()->setContentOffset(QPointF(640, 0));
    home->bannerScrollView()->setContentOffset(QPointF(0, 0));
    home->bannerScrollView()->setContentOffset(QPointF(320, 0));
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("bannerButton1"))));
    // An ASSERT, because the next line uses the result of the cast without a null check.
    ASSERT_EQ(topClass(), QStringLiteral("TRVWebViewController"));
    EXPECT_EQ(qobject_cast<TRVWebViewController*>(stack->topViewController())->urlStr(),
              QStringLiteral("http://127.0.0.1:9/b"));
}

TEST_F(HomeTest, TheBoxSearchesTwelveDigitsAndWarnsOtherwise)
{
    ui::TextField* box = home->waybillTextField();
    ASSERT_TRUE(ui::user::tap(box));
    ui::user::type(box, QStringLiteral("61a2"));
    EXPECT_EQ(box->text(), QStringLiteral("612")) << "keys that are no digit are refused";
    // Three digits are in the box, so of these thirteen the first nine, 345678901, still fit and
    // the last four are refused.
    ui::user::type(box, QStringLiteral("3456789012345"));
    EXPECT_EQ(box->text(), QStringLiteral("612345678901")) << "a 13th digit is refused";
    ui::user::pressKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("61234567890")) << "deleting works at twelve";
    // Index 3 is the search button; the order of the bar's items is checked in
    // TheKeyboardBarOffersSpeechAndASearchThatKeepsTheKeyboard. With eleven digits left the search
    // has to warn and open nothing.
    ASSERT_TRUE(ui::user::tap(home->toolbar()->items()[3]->view())); // "搜索" on the keyboard's bar
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("请输入12位运单号"));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // A tap also places the caret. Near the right edge it comes after the last digit, so the typed
    // 1 makes 612345678901 again; further left it would land in the middle and give another
    // number.
    ASSERT_TRUE(ui::user::tap(box, QPoint(box->width() - 2, box->height() / 2))) << "at the end of the number";
    ui::user::type(box, QStringLiteral("1"));
    ASSERT_TRUE(ui::user::tap(home->toolbar()->items()[3]->view()));
    ASSERT_EQ(topClass(), QStringLiteral("TRVSearchWaybillDetailViewController"));
    EXPECT_EQ(qobject_cast<TRVSearchWaybillDetailViewController*>(stack->topViewController())->waybillID(),
              QStringLiteral("612345678901"));
}

TEST_F(HomeTest, AScanForThisScreenSearchesOneAndAHalfSecondsLater)
{
    auto& center = platform::NotificationCenter::defaultCenter();
    // The scan result goes out to whoever listens, and className says which screen asked for it.
    // Home has to ignore a name that is not its own, or a scan made for another screen would fill
    // this box.
    center.post(TRVNotificationNames::CodeScanFinished, QVariantList{QStringLiteral("612345678902")},
                {{QStringLiteral("className"), QStringLiteral("TRVSearchWaybillViewController")}});
    EXPECT_EQ(home->waybillTextField()->text(), QString()) << "another screen's scan";
    center.post(TRVNotificationNames::CodeScanFinished, QVariantList{QStringLiteral("612345678902")},
                {{QStringLiteral("className"), QStringLiteral("TRVHomeViewController")}});
    EXPECT_EQ(home->waybillTextField()->text(), QStringLiteral("612345678902"));
    // The number appears in the box at once, but the search waits. One millisecond before the
    // delay is over home is still in front; the next one opens the detail.
    advance(TRVHomeViewController::ScanSearchDelayMs - 1);
    EXPECT_EQ(stack->topViewController(), home);
    advance(1);
    EXPECT_EQ(topClass(), QStringLiteral("TRVSearchWaybillDetailViewController"));
}

TEST_F(HomeTest, TheCameraButtonOpensTheSharedScannerForThisScreen)
{
    auto* button = home->view()->findChild<ui::Button*>(QStringLiteral("scanButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(ui::user::tap(button));
    EXPECT_EQ(topClass(), QStringLiteral("TRVCodeScanViewController"));
    // This is the name that home accepts as className when a scan comes back, as the test before
    // shows, so the two have to stay the same.
    EXPECT_EQ(TRVCodeScanViewController::shared()->requesterClassName(), QStringLiteral("TRVHomeViewController"));
}

TEST_F(HomeTest, SpokenDigitsAreAddedUpToTwelve)
{
    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    ui::user::type(home->waybillTextField(), QStringLiteral("1234567890"));
    ASSERT_TRUE(ui::user::tap(home->toolbar()->items()[0]->view())); // the microphone
    // Lets the tap on the microphone take effect before lastRecognizer() is asked for.
    ui::user::settle();
    // Ten digits are in the box, so there is room for two. The character 五 and the space are
    // skipped, 1 and 2 are added and 345 is dropped, giving 123456789012. Were 五 turned into a 5,
    // the number would end in 51.
    ASSERT_TRUE(kits.speech.lastRecognizer()->hear(QStringLiteral("五 12345")));
    ui::user::settle();
    EXPECT_EQ(home->waybillTextField()->text(), QStringLiteral("123456789012"));
}

TEST_F(HomeTest, TheNearbyStripShowsTheCountNearTheFix)
{
    // A new location sets off the count, and the label shows the loading text until an answer
    // comes.
    platform::NotificationCenter::defaultCenter().post(
        TRVMapHelper::userLocationNotification(),
        QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0310100")},
                    {QStringLiteral("latitude"), 31.2035},
                    {QStringLiteral("longitude"), 121.5903}});
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("加载中..."));
    // "1" with a total of 0 is a good answer and says that nothing was found, while "0" and no
    // status at all both give the network text. Apart from a real count, the caption falls back to
    // its plain form.
    struct Case
    {
        const char* status;
        const char* total;
        const char* number;
        const char* caption;
    } cases[] = {
        {"1", "3", "发现3个", "您附近共有3家澜迅服务点"},
        {"1", "0", "暂未发现", "附近服务点"},
        {"0", "", "网络不给力啊，亲!", "附近服务点"},
        {"", "", "网络不给力啊，亲!", "附近服务点"}, // a failed exchange
    };
    // Raised before each use, so the four cases carry the tickets 9001 to 9004 and none is taken
    // for the answer to an earlier one.
    quint64 asked = 9000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TRVShopCountOutputUIData answer;
        // An empty status is left unset, so the fourth case differs from the third, where the
        // status is there and says "0".
        if (*c.status)
            answer.setStatus(QString::fromUtf8(c.status));
        answer.setTotalCount(QString::fromUtf8(c.total));
        answer.setTicket(home->answerTickets().hold(TRVAnswerTicket(++asked))); // the answer to its own request
        home->TRVDataController_GetNearShopCountDidFinished(&answer);
        EXPECT_EQ(home->shopNumLabel()->text(), QString::fromUtf8(c.number));
        EXPECT_EQ(home->shopLabel()->text(), QString::fromUtf8(c.caption));
    }
}

TEST_F(HomeTest, MemberTilesAskForALoginAndTheOthersOpenTheirScreens)
{
    // The cases run with no user logged in. The two tiles with nullptr need a member; the other
    // five open without one.
    struct Case
    {
        const char* tile;
        const char* opens; // nullptr: the login is asked for
    } cases[] = {
        {"fillOrderTile", "TRVFillOrderViewController"}, {"receiveTile", nullptr},
        {"messageTile", "TRVServiceWebController"},      {"searchTile", "TRVSearchWaybillViewController"},
        {"sendTile", nullptr},                           {"toolTile", "TRVToolViewController"},
        {"storeView", "TRVShopMapViewController"},
    };
    int loginAsks = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, TRVNotificationNames::LoginViewControllerTransfer,
        [&](const platform::Notification&) { ++loginAsks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Taken anew for each tile, so the check below asks for exactly one login request from
        // this tap, whatever the tiles before it did.
        const int before = loginAsks;
        ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QString::fromLatin1(c.tile))));
        if (c.opens) {
            EXPECT_EQ(topClass(), QString::fromLatin1(c.opens));
            // Back to home without an animation, so the next tile is on the screen when it is
            // tapped.
            stack->popToRootViewController(false);
            ui::user::settle();
        } else {
            EXPECT_EQ(loginAsks, before + 1);
            EXPECT_EQ(stack->topViewController(), home);
        }
    }
    // The same home that asked for a login on sendTile now opens it, so the login is looked up at
    // the tap and not kept from when the screen was made.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("sendTile"))));
    EXPECT_EQ(topClass(), QStringLiteral("TRVSendViewController"));
}

TEST_F(HomeTest, AnExpiredLoginLogsOutAndTellsTheShell)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    int fails = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, TRVNotificationNames::AuthorizeFail,
                                                              [&](const platform::Notification&) { ++fails; });
    TRVOutputUIData expired;
    // Calls the callback directly with an empty answer: the call alone means that the login has
    // expired. It has to do two things, clear the login and post AuthorizeFail exactly once.
    home->TRVDataController_AuthorizeFaildDidFinished(&expired);
    EXPECT_FALSE(facade.facade.isLogin());
    EXPECT_EQ(fails, 1);
}

TEST_F(HomeTest, TheKeyboardBarOffersSpeechAndASearchThatKeepsTheKeyboard)
{
    ui::Toolbar* bar = home->toolbar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(home->waybillTextField()->inputAccessoryView(), bar);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 320, 44));
    const QList<ui::BarButtonItem*> items = bar->items();
    // The other tests reach into the bar by position, 0 for the microphone and 3 for the search,
    // so a change of order here breaks them too.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->kind(), ui::BarButtonItem::Kind::Image);
    EXPECT_EQ(items[1]->title(), QStringLiteral("试试语音输入吧！"));
    EXPECT_EQ(items[2]->kind(), ui::BarButtonItem::Kind::FlexibleSpace);
    EXPECT_EQ(items[3]->title(), QStringLiteral("搜索"));

    ui::TextField* box = home->waybillTextField();
    ASSERT_TRUE(ui::user::tap(box));
    EXPECT_TRUE(bar->isVisible()) << "docked above the keyboard while the box is edited";
    ui::user::type(box, QStringLiteral("61234"));
    ASSERT_TRUE(ui::user::tap(items[3]->view()));
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1) << "five digits are no waybill number";
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // The microphone and the text beside it both start speech. The index serves as the count as
    // well: one start after item 0, two after item 1, which also shows that the same recognizer is
    // used again.
    for (int item : {0, 1}) {
        SCOPED_TRACE(item);
        // Speech has closed the keyboard and the bar goes with it, so the box is tapped again
        // before the next item can be reached.
        ASSERT_TRUE(ui::user::tap(box));
        ui::user::settle();
        ASSERT_TRUE(ui::user::tap(items[item]->view()));
        ui::user::settle();
        EXPECT_FALSE(box->isEditing()) << "speech takes the place of the keyboard";
        ASSERT_NE(kits.speech.lastRecognizer(), nullptr);
        EXPECT_EQ(kits.speech.lastRecognizer()->starts(), item + 1);
    }
    ASSERT_TRUE(ui::user::tap(box));
    // The five digits typed earlier are still there after the alert and two rounds of speech. With
    // these seven they make 612346789012, twelve digits, so the same button now opens the detail.
    ui::user::type(box, QStringLiteral("6789012"));
    ASSERT_TRUE(ui::user::tap(items[3]->view()));
    EXPECT_EQ(topClass(), QStringLiteral("TRVSearchWaybillDetailViewController"));
}

TEST_F(HomeTest, TheReturnKeyClosesTheKeyboardBeforeSearchingAndTheBarsSearchDoesNot)
{
    ui::TextField* box = home->waybillTextField();
    QStringList hides; // the screen in front when the keyboard went
    QObject observer;
    // WillHide is posted as the keyboard goes, so the class noted at that moment tells which came
    // first, the push or the closing. The detail in front means the search opened it with the
    // keyboard still up; home in front means the keyboard went first.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::Keyboard::WillHideNotification, [&](const platform::Notification&) { hides << topClass(); });
    const struct
    {
        const char* name;
        std::function<void()> search;
        const char* frontWhenHidden;
    } cases[] = {
        {"the bar's search", [&] { EXPECT_TRUE(ui::user::tap(home->toolbar()->items()[3]->view())); },
         "TRVSearchWaybillDetailViewController"},
        {"the return key", [&] { ui::user::pressKey(box, Qt::Key_Return); }, "TRVHomeViewController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box still holds twelve digits after the first case and would refuse the ones typed
        // for the second.
        box->setText(QString());
        ASSERT_TRUE(ui::user::tap(box));
        ui::user::type(box, QStringLiteral("612345678901"));
        // Drops what was noted before the search, so that the first entry belongs to it.
        hides.clear();
        c.search();
        ui::user::settle();
        EXPECT_EQ(topClass(), QStringLiteral("TRVSearchWaybillDetailViewController"));
        // value(0) gives an empty string when the keyboard did not hide at all, so that shows up
        // as a failed comparison and not as an index error.
        EXPECT_EQ(hides.value(0), QString::fromLatin1(c.frontWhenHidden));
        // No server here: the route's failure comes as an alert, which the user closes.
        ASSERT_TRUE(testing_support::waitUntil([] {
            ui::user::settle();
            return !ui::user::choicesOnScreen().isEmpty();
        }));
        ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitle(0)));
        stack->popToRootViewController(false);
        ui::user::settle();
    }
}

TEST_F(HomeTest, EditingMovesTheBoxUpOverTheBannerAndDimsTheRest)
{
    ui::Button* cover = home->coverView();
    QWidget* row = home->view()->findChild<QWidget*>(QStringLiteral("waybillView"));
    // Measured in home's view and not in the scrolled content, so it gives the place where the row
    // is seen.
    const auto rowTop = [&] { return row->mapTo(home->view(), QPoint(0, 0)).y(); };
    const int rest = 20; // under the status strip
    EXPECT_EQ(home->contentScrollViewTopMarginConstraint(), rest);
    EXPECT_EQ(rowTop(), rest + TRVHomeViewController::BannerHeight);
    EXPECT_FALSE(cover->isVisible());

    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(ui::alpha(cover), 0) << "fades in from nothing";
    // Half-way the cover's alpha has to lie strictly between 0 and CoverAlpha; a jump to either
    // end would pass the checks at the start and the end but not here. The two halves add up to
    // the whole only while EditingAnimationMs is even.
    advance(TRVHomeViewController::EditingAnimationMs / 2);
    EXPECT_GT(ui::alpha(cover), 0);
    EXPECT_LT(ui::alpha(cover), TRVHomeViewController::CoverAlpha);
    EXPECT_LT(home->contentScrollViewTopMarginConstraint(), rest);
    advance(TRVHomeViewController::EditingAnimationMs / 2);
    EXPECT_DOUBLE_EQ(ui::alpha(cover), TRVHomeViewController::CoverAlpha);
    // The content moves up by the banner's height, so the row goes from 20 + BannerHeight to 20
    // and covers the place of the banner.
    EXPECT_EQ(home->contentScrollViewTopMarginConstraint(), rest - TRVHomeViewController::BannerHeight);
    EXPECT_EQ(rowTop(), rest) << "the box sits under the status strip";
    EXPECT_EQ(cover->y(), rowTop() + row->height()) << "the cover starts below the box";

    // The cover is a button: tapping it ends the editing. Its alpha is still full right after the
    // tap, because the way back has only begun.
    ASSERT_TRUE(ui::user::tap(cover));
    EXPECT_FALSE(home->waybillTextField()->isEditing());
    EXPECT_DOUBLE_EQ(ui::alpha(cover), TRVHomeViewController::CoverAlpha);
    advance(TRVHomeViewController::EditingAnimationMs - 1);
    EXPECT_TRUE(cover->isVisible()) << "hidden only when the animation ends";
    advance(1);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(home->contentScrollViewTopMarginConstraint(), rest);
    EXPECT_EQ(rowTop(), rest + TRVHomeViewController::BannerHeight);

    // Editing that ends half-way turns back from where the box is.
    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    advance(TRVHomeViewController::EditingAnimationMs / 2);
    // Ends the editing without a tap on the cover, in the middle of the way up. After one full
    // animation time the layout has to be at rest, although it never reached the top.
    home->waybillTextField()->resignFirstResponder();
    advance(TRVHomeViewController::EditingAnimationMs);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(home->contentScrollViewTopMarginConstraint(), rest);
    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    advance(TRVHomeViewController::EditingAnimationMs);
    EXPECT_TRUE(cover->isVisible()) << "the older animation's end does not hide the new cover";
}

TEST_F(HomeTest, TheTilesFillTheScreenDownToTheTabBar)
{
    // Window height 568 and tab bar height 49 go in here and come back in the last check: the
    // tiles have to end at 519. The rule gives one height per row, shared by its two tiles.
    const TRVHomeRules::TileHeights h = TRVHomeRules::tileHeights(568, 49, 150, 86, 20);
    const struct
    {
        const char* tile;
        double height;
    } cases[] = {
        {"fillOrderTile", h.fillOrder}, {"searchTile", h.fillOrder}, {"receiveTile", h.receive},
        {"sendTile", h.receive},        {"messageTile", h.message},  {"toolTile", h.message},
    };
    int lowest = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        auto* tile = home->view()->findChild<ui::Button*>(QString::fromLatin1(c.tile));
        ASSERT_NE(tile, nullptr);
        // The rule works in fractions while a widget has whole pixels, hence the rounding.
        EXPECT_EQ(tile->height(), qRound(c.height));
        // The point at y = height() lies just under the tile. Mapped to the window it is the first
        // line not covered, so it can be compared with the tab bar's top directly.
        lowest = qMax(lowest, tile->mapTo(window.get(), QPoint(0, tile->height())).y());
    }
    EXPECT_EQ(lowest, 568 - 49) << "the last row ends where the tab bar begins";
}

TEST_F(HomeTest, TheStatusBarHasDarkTextOnEveryAppearance)
{
    EXPECT_EQ(window->statusBar()->style(), ui::StatusBar::Style::Dark);
    // toolTile opens without a login, so it is an easy way to leave home and come back to it.
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("toolTile"))));
    EXPECT_EQ(window->statusBar()->style(), ui::StatusBar::Style::Light) << "the other screens' light text";
    stack->popToRootViewController(false);
    ui::user::settle();
    EXPECT_EQ(window->statusBar()->style(), ui::StatusBar::Style::Dark);
    // The body starts under the 20 pixels of the status strip and takes the rest of the view: 548
    // of 568.
    EXPECT_EQ(home->contentScrollView()->geometry(), QRect(0, 20, 320, home->view()->height() - 20))
        << "the body follows the view as the navigation bar comes and goes";
    EXPECT_EQ(home->view()->height(), 568);
}

TEST_F(HomeTest, RendersWithItsKeyboardBarWhileTheBoxIsEdited)
{
    banners({QStringLiteral("a")});
    // The picture is not compared with another; the test asks that both states can be drawn and
    // saved.
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/home.png")));
    // The height is set on the shared keyboard, so it is put back to 0 at the end, or later tests
    // would run with a keyboard of 216.
    ui::Keyboard::shared().setSoftKeyboardHeight(216);
    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    ui::user::type(home->waybillTextField(), QStringLiteral("6123"));
    // Waits for the full animation, so the picture shows the box at the top and the cover at its
    // final alpha.
    advance(TRVHomeViewController::EditingAnimationMs);
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/home-editing.png")));
    ui::Keyboard::shared().setSoftKeyboardHeight(0);
}

} // namespace
