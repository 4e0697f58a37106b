// The Hong Kong, Macau, Taiwan and overseas waybill pages, the courier rating
// and the regional home tabs, against the stand-in server with the seeded
// member logged in.
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "WordBreakChecks.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "UI/Common/Home/TRVHomeRules.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"
#include "UI/Mainland/Search/TRVSearchWaybillImageView.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "scroll/ZoomingScrollView.h"
#include "store/Store.h"
#include "table/TableView.h"

#include <QApplication>
#include <QWheelEvent>

#include <functional>

namespace {

// The tests that put two pages on one stack tell the answers apart by step count: two for this
// number against three for the Macau one. The seeded counts must therefore stay different.
const QString kHongKongOnTheWay = QStringLiteral("812345678901");  // two steps
const QString kHongKongSigned = QStringLiteral("812345678902");    // delivered, with a signature picture
const QString kHongKongReserved = QStringLiteral("812345678903");  // the member's pickup reservation
const QString kMacauDelivered = QStringLiteral("812345678914");    // three steps, delivered
const QString kMainlandDelivered = QStringLiteral("612345678901"); // another courier

// Tests set the country first, then build their screens through open or show. The stack under test
// is `navigation`, which open both reads and, through show, causes to be created.
class RegionalWaybillScreensTest : public MemberServerTest
{
protected:
    // The code lives in a singleton, so it outlasts the screen built after it and has to be set
    // again for a case of another region. The cases below use 1 for the mainland, 2 for Hong Kong,
    // 3 for Macau, 4 for the US and 5 for Japan.
    void setCountry(int code) { TRVPersistentManager::getInstance().setM_countryCode(code); }
    // Pushes `screen` over the stack and waits for its answers.
    template <class Screen> Screen* open(Screen* screen)
    {
        // With no stack yet, show makes the screen the start of one; later calls push on top of
        // it. A loop that sets `navigation` to null between its cases therefore starts over with
        // an empty stack instead of piling up the pages of earlier cases.
        if (!navigation)
            show(screen);
        else
            navigation->pushViewController(screen, false);
        ui::user::settle();
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this function
        // has to return the screen. The waiting comes in steps: the window settles, the requests
        // finish, then advance(0) gives work that is already due its turn without moving the
        // clock.
        EXPECT_TRUE(idle());
        advance(0);
        return screen;
    }
    // Reads the label and not the page's stored number, so the tests compare what the member would
    // see.
    static QString number(TRVWaybillRouteViewController* page) { return page->waybillNumLabel()->text(); }
    // Gives the exact class of the top screen as text. A table of cases can then name the screen
    // it expects without including its header, and a subclass does not pass for its base.
    QString topClass() const { return QString::fromLatin1(navigation->topViewController()->metaObject()->className()); }
};

// Two pages of the same kind on one stack both hear every route answer: each
// shows only the answer to its own request for its own number.
TEST_F(RegionalWaybillScreensTest, EachRoutePageShowsOnlyTheAnswerForItsOwnWaybill)
{
    // One country serves all four kinds of page here, since the case is about whose answer is
    // taken and not about the region.
    setCountry(3);
    struct Case
    {
        const char* label;
        // A factory and not a ready page, because each case needs two pages of its kind, with
        // different numbers.
        std::function<TRVWaybillRouteViewController*(const QString&)> make;
    };
    const Case cases[] = {
        {"public tracking", [](const QString& n) { return new TRVSearchWaybillDetailViewController_HMT(n); }},
        {"Macau and Taiwan detail", [](const QString& n) { return new TRVWaybillDetailViewController_MT(n, 0); }},
        {"Hong Kong detail", [](const QString& n) { return new TRVWaybillDetailViewController_HK(n, 0); }},
        {"overseas detail", [](const QString& n) { return new TRVWaybillDetailViewController_OS(n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Pages left over from the case before would still be listening for route answers, so each
        // kind starts on a stack of its own.
        navigation = nullptr;
        TRVWaybillRouteViewController* under = open(c.make(kHongKongOnTheWay));
        // The lower page must have its own answer before the second request goes out; otherwise
        // the checks below could pass or fail for the wrong reason.
        ASSERT_EQ(number(under), kHongKongOnTheWay);
        // This request brings three steps. Had the lower page taken them too, it would now show
        // the Macau number and three rows where it should still have its own number and two.
        TRVWaybillRouteViewController* over = open(c.make(kMacauDelivered));
        EXPECT_EQ(number(over), kMacauDelivered);
        EXPECT_EQ(over->routeArray().size(), 3);
        EXPECT_EQ(number(under), kHongKongOnTheWay) << "the page under took the answer of the page over it";
        EXPECT_EQ(under->routeArray().size(), 2);
        // The picture is a further witness: the number above is delivered, so a page that had
        // taken its answer would no longer be at this state.
        EXPECT_EQ(under->routeImageName(), QStringLiteral("delivering"));
        EXPECT_TRUE(alertsOnScreen().isEmpty());
    }
}

// A failed query is told with the server's words and the page goes back; the
// query history keeps only numbers that were answered.
TEST_F(RegionalWaybillScreensTest, AFailedQueryIsToldAndThePageGoesBack)
{
    setCountry(2);
    // An answered page goes underneath, which gives the failing one somewhere to return to and the
    // history its single entry.
    auto* under = open(new TRVSearchWaybillDetailViewController_HMT(kHongKongOnTheWay));
    auto* unknown = open(new TRVSearchWaybillDetailViewController_HMT(QStringLiteral("899999999999")));
    ASSERT_EQ(navigation->topViewController(), unknown);
    // The failing page stays on top while its message is open; going back waits for the button.
    ASSERT_EQ(alertsOnScreen().size(), 1);
    EXPECT_TRUE(alertsOnScreen().first().contains(QStringLiteral("899999999999"))) << "the server's message";
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    // The clock is moved by hand, 99 ms and then 1 ms, so the two checks pin the return to exactly
    // 100 ms after the button. A shorter delay fails the first check and a longer one fails the
    // second.
    advance(99);
    EXPECT_EQ(navigation->topViewController(), unknown) << "a tenth of a second later";
    advance(1);
    EXPECT_EQ(navigation->topViewController(), under);
    QStringList answered;
    for (const auto& row : facade.facade.queryWaybillHistoryArray())
        answered << row.waybillID();
    // Two numbers were asked for and one is kept, so a number is not stored merely because it was
    // searched.
    EXPECT_EQ(answered, QStringList{kHongKongOnTheWay});
}

// Each route row carries one separator, also when rows are drawn again.
TEST_F(RegionalWaybillScreensTest, EveryRouteRowHasOneSeparatorUnderTheLineButTheLastAcrossTheList)
{
    setCountry(4);
    auto* page = open(new TRVWaybillDetailViewController_OS(kMacauDelivered));
    // The second pass runs after the rows were drawn again. A cell that added a line each time it
    // was filled would pass the first time and show two the second.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ui::TableView* table = page->tableview();
        ASSERT_EQ(table->numberOfRows(0), 3);
        for (int row = 0; row < 3; ++row) {
            auto* cell = qobject_cast<TRVSearchWaybillDetailBaseCell_HMT*>(table->cellForRow({0, row}));
            ASSERT_NE(cell, nullptr);
            // The search goes through all descendants by object name, so a surplus line is found
            // wherever in the row it was added.
            const QList<QWidget*> lines = cell->contentView()->findChildren<QWidget*>(QStringLiteral("routeSeparator"));
            ASSERT_EQ(lines.size(), 1);
            // Of the three rows, 0 and 1 start their line at 36, leaving the route drawing at the
            // left free, and row 2 starts at 0.
            EXPECT_EQ(lines.first()->x(), row == 2 ? 0 : 36);
            // QRect::right() is the last column inside the rectangle, one less than its edge: in a
            // table 320 wide, a line that reaches the side has a right of 319.
            EXPECT_EQ(lines.first()->geometry().right(), table->width() - 1);
        }
        if (pass == 0)
            ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/os-own-detail.png"));
        // Back from the memo editor: the page asks again and draws its rows again.
        page->searchWaybill();
        ASSERT_TRUE(idle());
        advance(0);
    }
}

// The server's route steps as the detail shows them: English keeps a blank
// between its words, Chinese loses the stray blanks beside its characters.
TEST_F(RegionalWaybillScreensTest, ARouteStepKeepsTheBlanksBetweenEnglishWordsAndLosesThoseBesideChinese)
{
    const struct
    {
        int country;
        QString waybill;
        QStringList steps; // latest first, as the rows are
    } cases[] = {
        {4, QStringLiteral("712345678901"), {QStringLiteral("Arrived at the New York hub"), QStringLiteral("Picked up")}},
        {3, kMacauDelivered,
         {QStringLiteral("快件已簽收，簽收人：本人"), QStringLiteral("快件已到達澳門轉運中心"), QStringLiteral("快件已收寄")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waybill.toStdString());
        setCountry(c.country);
        navigation = nullptr;
        auto* page = open(new TRVWaybillDetailViewController_OS(c.waybill));
        ui::TableView* table = page->tableview();
        QStringList shown;
        // Collects the rows the table reports and compares them as one list, so a missing, surplus
        // or misplaced step fails as surely as a wrong text.
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            const auto* cell = qobject_cast<TRVSearchWaybillDetailBaseCell_HMT*>(table->cellForRow({0, row}));
            ASSERT_NE(cell, nullptr);
            shown << cell->routeLabel()->text();
        }
        EXPECT_EQ(shown, c.steps);
    }
}

// A waybill's latest step between the longest cities of its region: the
// detail's header shows it whole, wrapped between its words, and grows for it;
// its time, and the memo line under it, move down with it. The step had one
// line, 240 wide on the mainland's page, 255 on the others'.
TEST_F(RegionalWaybillScreensTest, TheHeaderShowsTheLongestLatestStepWhole)
{
    using longest_values::Region;
    using longest_values::Script;
    // Replaces the text of the step with the newest scan time, the one the header shows. It has to
    // run before the page is opened, because the page gets its steps from the server when it
    // opens.
    const auto setLatestStep = [this](const QString& waybill, const QString& step) {
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE waybill_route SET routeMsg = :message WHERE waybillNo = :no AND scanDateTime ="
                           " (SELECT MAX(scanDateTime) FROM waybill_route WHERE waybillNo = :no)"),
            {{"message", step}, {"no", waybill}}));
    };
    // Both widgets are mapped to window coordinates, since they may have different parents and
    // their own y values would not compare. Touching counts as below: an upper widget at y 100
    // with a height of 20 ends at 120, and a lower one starting at 120 passes.
    const auto below = [](const QWidget* lower, const QWidget* upper) {
        return lower->mapTo(lower->window(), QPoint()).y() >= upper->mapTo(upper->window(), QPoint(0, upper->height())).y();
    };
    {
        SCOPED_TRACE("mainland");
        const QString step = longest_values::longestRouteStep(Region::Mainland, Script::Simplified);
        setLatestStep(kMainlandDelivered, step);
        setCountry(1);
        auto* page = open(new TRVWaybillDetailViewController(kMainlandDelivered));
        // Blanks are taken out of both sides, so this checks that no character is lost and leaves
        // open where the blanks fall. The step is copied first because remove() changes the string
        // it is called on.
        EXPECT_EQ(page->latestRouteLabel()->text().remove(u' '), QString(step).remove(u' '));
        // The label's text would be whole even if the drawing cut it off. More than one shown line
        // is what proves that it was wrapped.
        EXPECT_GT(page->latestRouteLabel()->shownLines().size(), 1);
        EXPECT_TRUE(below(page->latestRouteDatetimeLabel(), page->latestRouteLabel()));
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the texts that were cut.
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
    const struct
    {
        // These pages share a base class, so one loop can check them through the same header
        // widgets. The mainland page is checked separately above, without the memo button and the
        // list.
        const char* where;
        int country;
        QString waybill;
        QString step;
        std::function<TRVWaybillRouteViewController*(const QString&)> make;
    } cases[] = {
        {"Macau", 3, kMacauDelivered, longest_values::longestRouteStep(Region::Mainland, Script::Traditional),
         [](const QString& n) { return new TRVWaybillDetailViewController_MT(n); }},
        {"overseas", 4, QStringLiteral("712345678901"), longest_values::longestRouteStep(Region::Overseas, Script::English),
         [](const QString& n) { return new TRVWaybillDetailViewController_OS(n); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The step is stored first and the page made afterwards; the other way round the page
        // would show the seeded step.
        setLatestStep(c.waybill, c.step);
        setCountry(c.country);
        navigation = nullptr;
        TRVWaybillRouteViewController* page = open(c.make(c.waybill));
        EXPECT_EQ(page->latestRouteLabel()->text().remove(u' '), QString(c.step).remove(u' '));
        EXPECT_GT(page->latestRouteLabel()->shownLines().size(), 1);
        // The checks form a chain down the page: step, time, memo button, route list. If the
        // header failed to grow with the wrapped step, one of the links would overlap the next.
        EXPECT_TRUE(below(page->latestRouteDatetimeLabel(), page->latestRouteLabel()));
        EXPECT_TRUE(below(page->memoButton(), page->latestRouteDatetimeLabel()));
        EXPECT_TRUE(below(page->tableview(), page->memoButton())) << "the route list under the header";
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    }
}

TEST_F(RegionalWaybillScreensTest, TheReservationShowsItsLinesAndTheBlockGrowsWithThem)
{
    setCountry(2);
    auto* page = open(new TRVWaybillDetailViewController_HK(kHongKongReserved, 0));
    // The message is three lines in one text: the state, the reserved time, then the service point
    // with its shelf number.
    EXPECT_EQ(page->waybillMessageTextView()->text(),
              QStringLiteral("已預約取件\n2026-12-14 14:00-16:00\n旺角服務點 貨架號 B-12"));
    // Needed beside the next check, whose sum would also hold for a message that took no height at
    // all.
    EXPECT_GT(page->waybillMessageHeight(), 0);
    // The block is a fixed 112 plus whatever the message needs, so a message 60 high makes it 172.
    EXPECT_EQ(page->waybillViewHeight(), 112 + page->waybillMessageHeight());
    EXPECT_EQ(page->signImageHeight(), 0) << "no signature picture on this waybill";
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/hk-detail-reserved.png"));
}

// The signature row opens for a waybill with a picture and shows it over the
// window; a picture another page asked for opens nothing on this one.
TEST_F(RegionalWaybillScreensTest, TheSignatureRowOpensForAPictureAndShowsOnlyItsOwnAnswer)
{
    setCountry(2);
    // Both pages show the same waybill on purpose. The number in an answer cannot tell them apart
    // here, so each has to know its own request.
    auto* under = open(new TRVWaybillDetailViewController_HK(kHongKongSigned, 0));
    // The row is open before anything is tapped; its height depends on the waybill having a
    // picture, not on the picture having been fetched.
    ASSERT_EQ(under->signImageHeight(), TRVWaybillDetailViewController_HK::SignImageRowHeight);
    auto* over = open(new TRVWaybillDetailViewController_HK(kHongKongSigned, 0));
    ASSERT_TRUE(ui::user::tap(over->signImageButton()));
    ASSERT_TRUE(idle());
    advance(0);
    // Counts over the whole window, so a popover raised by either page is found. The two checks
    // after it say which page it belongs to.
    EXPECT_EQ(window->findChildren<TRVPopoverView*>().size(), 1) << "the page under opened the picture too";
    ASSERT_NE(over->signaturePopover(), nullptr);
    EXPECT_EQ(under->signaturePopover(), nullptr);
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.querywaybillImage")).last().value(QStringLiteral("type")),
              QStringLiteral("S"));
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/hk-detail-signature.png"));
}

// The signature opens fitted to its box (scale 1, the whole picture in view),
// not enlarged from its top-left corner; a pinch then keeps the scale
// between 1.9 and 3.0.
TEST_F(RegionalWaybillScreensTest, TheSignatureOpensWholeAndIsBoundedOnlyOncePinched)
{
    setCountry(2);
    auto* detail = open(new TRVWaybillDetailViewController_HK(kHongKongSigned, 0));
    ASSERT_TRUE(ui::user::tap(detail->signImageButton()));
    ASSERT_TRUE(idle());
    advance(0);
    ASSERT_NE(detail->signaturePopover(), nullptr);
    auto* picture = window->findChild<TRVSearchWaybillImageView*>(QStringLiteral("signaturePictureView"));
    ASSERT_NE(picture, nullptr);
    ui::ZoomingScrollView* scroll = picture->scrollView();
    // The limits of 1.9 and 3.0 must not be in force yet. A view that applied its lower limit on
    // opening would start at 1.9 and show only part of the signature.
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1.0) << "opened at the initial scale";
    EXPECT_EQ(picture->imageView()->geometry(), QRect(QPoint(), scroll->size())) << "the whole picture in its box";
    EXPECT_EQ(scroll->contentOffset(), QPointF());

    // A pinch (the wheel with Control held) in, then far out.
    const QPointF centre(scroll->width() / 2.0, scroll->height() / 2.0);
    // Control with the wheel stands in for two fingers. A delta of 120 is one notch of a usual
    // wheel, positive to enlarge and negative to shrink, and the pointer is held at the centre of
    // the view.
    const auto pinch = [&](int delta) {
        QWheelEvent wheel(centre, scroll->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll, &wheel);
        ui::user::settle();
    };
    // A single notch takes the scale from 1.0 to at least 1.9, past the range between them.
    pinch(120);
    EXPECT_GE(scroll->zoomScale(), 1.9);
    EXPECT_LE(scroll->zoomScale(), 3.0);
    // More notches than the range needs, so the scale runs against its upper limit and must stop
    // exactly there.
    for (int i = 0; i < 5; ++i)
        pinch(120);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 3.0);
    // Eight notches out go well past the lower limit. The scale stops at 1.9 and does not return
    // to the 1.0 it opened with.
    for (int i = 0; i < 8; ++i)
        pinch(-120);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1.9) << "once zoomed, never below 1.9";
}

// Two rating screens on one stack: each takes only its own courier and its
// own rating's answer.
TEST_F(RegionalWaybillScreensTest, ARatingScreenTakesOnlyItsOwnCourierAndItsOwnAnswer)
{
    setCountry(3);
    // Only the waybill number is filled in. The name and employee number checked below have to
    // come from the server's answer.
    TRVCourierDetailItem macau;
    macau.setWaybillID(kMacauDelivered);
    auto* under = open(new TRVReviewCourierViewController_HMT(macau));
    ASSERT_EQ(under->nameLabel()->text(), QStringLiteral("陳師傅"));
    TRVCourierDetailItem mainland;
    mainland.setWaybillID(kMainlandDelivered);
    auto* over = open(new TRVReviewCourierViewController_HMT(mainland));
    EXPECT_EQ(over->nameLabel()->text(), QStringLiteral("張師傅"));
    // Both courier answers have arrived by now. The lower screen keeps the first courier, although
    // it was listening when the second came in.
    EXPECT_EQ(under->nameLabel()->text(), QStringLiteral("陳師傅")) << "another screen's courier";
    EXPECT_EQ(under->employeeLabel()->text(), TRVLocalizedString("工号") + QStringLiteral(":  E1003"));

    // The test chooses no stars: the rating can be sent in the state in which the screen opens.
    ASSERT_TRUE(over->button()->isEnabled());
    ASSERT_TRUE(ui::user::tap(over->button()));
    ASSERT_TRUE(idle());
    advance(0);
    // One message for one rating. Two would mean that the lower screen had reported the answer as
    // well; the texts are joined so that a failure shows them.
    ASSERT_EQ(alertsOnScreen().size(), 1) << alertsOnScreen().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    // Long enough for the upper screen to leave after its message, and for a wrong second message
    // from the lower one to appear.
    advance(500);
    EXPECT_EQ(navigation->topViewController(), under);
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << "the screen under showed another screen's answer";
}

// A scan finished for the Hong Kong home fills its box and searches 1.2 s
// later, letters and all; one finished for another screen leaves it alone.
TEST_F(RegionalWaybillScreensTest, TheHomeTakesOnlyItsOwnScanAndSearchesItLater)
{
    setCountry(2);
    auto* home = show(new TRVHomeViewController_HMT);
    ASSERT_TRUE(idle());
    auto& center = platform::NotificationCenter::defaultCenter();
    // The notification reaches every listener, and className in its extra data names the screen
    // that the scan was meant for.
    center.post(TRVNotificationNames::CodeScanFinished, QVariantList{kHongKongOnTheWay},
                {{QStringLiteral("className"), QStringLiteral("TRVSearchWaybillViewController_HMT")}});
    // Waits the full delay before looking, so a search wrongly scheduled by this scan would have
    // opened its page by now.
    advance(TRVHomeViewController_HMT::ScanSearchDelayMs);
    EXPECT_EQ(home->waybillTextField()->text(), QString()) << "another screen's scan";
    EXPECT_EQ(navigation->topViewController(), home);

    center.post(TRVNotificationNames::CodeScanFinished, QVariantList{QStringLiteral("AB1234567890")},
                {{QStringLiteral("className"), QStringLiteral("TRVHomeViewController_HMT")}});
    // The box is filled at once, before the clock moves; only the search waits.
    EXPECT_EQ(home->waybillTextField()->text(), QStringLiteral("AB1234567890"));
    // One millisecond short of the delay and then the last one, which pins the search to the exact
    // moment.
    advance(TRVHomeViewController_HMT::ScanSearchDelayMs - 1);
    EXPECT_EQ(navigation->topViewController(), home);
    advance(1);
    auto* page = qobject_cast<TRVSearchWaybillDetailViewController_HMT*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->waybillID(), QStringLiteral("AB1234567890"));
    ASSERT_TRUE(idle());
    advance(0);
    // The server does not know this number, so its message has to be closed and the 100 ms before
    // the page goes back have to pass. Otherwise both would still be pending when the test ends.
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定"))) << "no such waybill";
    advance(100);
}

// The tiles take what the home leaves below its banner (and its waybill box
// and nearby strip), in two columns of h, floor(h) and ceil(h).
TEST_F(RegionalWaybillScreensTest, TheRegionalHomeTilesFillTheScreenDownToTheTabBar)
{
    struct Case
    {
        const char* label;
        int country;
        std::function<TRVBaseViewController*()> make;
        // What stands between the banner and the tiles differs: 86 on the Hong Kong home and
        // nothing overseas, so the overseas tiles have more height to share.
        double above; // waybill box and nearby strip
    };
    const Case cases[] = {
        {"Hong Kong", 2, [] { return new TRVHomeViewController_HMT; }, 86},
        {"overseas", 5, [] { return new TRVHomeViewController_OS; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setCountry(c.country);
        TRVBaseViewController* home = show(c.make());
        ASSERT_TRUE(idle());
        // The expected heights come from the same rules for a screen 568 high with a tab bar of
        // 49, so the check is that the laid out tiles follow them.
        const TRVHomeRules::TileHeights h = TRVHomeRules::tileHeights(568, 49, 150, c.above, 20);
        // Tiles side by side share a height, which makes three different heights for six tiles.
        const struct
        {
            const char* tile;
            double height;
        } tiles[] = {{"fillOrderTile", h.fillOrder}, {"searchTile", h.fillOrder}, {"receiveTile", h.receive},
                     {"sendTile", h.receive},        {"messageTile", h.message},  {"toolTile", h.message}};
        int lowest = 0;
        for (const auto& t : tiles) {
            SCOPED_TRACE(t.tile);
            auto* tile = home->view()->findChild<ui::Button*>(QString::fromLatin1(t.tile));
            ASSERT_NE(tile, nullptr);
            // The rules give fractions while widgets have whole pixels, so the height is compared
            // after rounding.
            EXPECT_EQ(tile->height(), qRound(t.height));
            lowest = qMax(lowest, tile->mapTo(window.get(), QPoint(0, tile->height())).y());
        }
        // The lowest edge must be at 519, the top of the tab bar. This catches gaps and rounding
        // that the separate heights would not show.
        EXPECT_EQ(lowest, 568 - 49);
    }
}

// A tap has one of three outcomes, read from the case: a screen opens, a message is shown, or,
// with both left null, the login is asked for.
TEST_F(RegionalWaybillScreensTest, HomeTilesOpenTheirScreensAndTheMembersTilesAskForALogin)
{
    // The fixture starts with the member logged in, and the login is only asked for without one.
    TRVPersistentManager::getInstance().logout();
    struct Case
    {
        const char* label;
        int country;
        std::function<TRVBaseViewController*()> make;
        const char* tile;
        const char* opens; // nullptr: the login is asked for
        const char* alert; // a message shown instead
    };
    const Case cases[] = {
        {"Hong Kong send", 2, [] { return new TRVHomeViewController_HMT; }, "fillOrderTile", nullptr, nullptr},
        {"Hong Kong received", 2, [] { return new TRVHomeViewController_HMT; }, "receiveTile", nullptr, nullptr},
        {"Hong Kong sent", 2, [] { return new TRVHomeViewController_HMT; }, "sendTile", nullptr, nullptr},
        {"Hong Kong track", 2, [] { return new TRVHomeViewController_HMT; }, "searchTile",
         "TRVSearchWaybillViewController_HMT", nullptr},
        {"Hong Kong service", 2, [] { return new TRVHomeViewController_HMT; }, "messageTile",
         "TRVServiceViewController_HMT", nullptr},
        {"Hong Kong tools", 2, [] { return new TRVHomeViewController_HMT; }, "toolTile", "TRVToolViewController_HMT",
         nullptr},
        {"Hong Kong nearby", 2, [] { return new TRVHomeViewController_HMT; }, "storeView",
         "TRVShopNearViewController_HMT", nullptr},
        {"US send", 4, [] { return new TRVHomeViewController_OS; }, "fillOrderTile", nullptr, "寄件功能即将开启"},
        {"Japan send", 5, [] { return new TRVHomeViewController_OS; }, "fillOrderTile", nullptr, nullptr},
        {"overseas received", 5, [] { return new TRVHomeViewController_OS; }, "receiveTile", nullptr, nullptr},
        {"overseas track", 5, [] { return new TRVHomeViewController_OS; }, "searchTile",
         "TRVSearchWaybillViewController_OS", nullptr},
        {"overseas tools", 5, [] { return new TRVHomeViewController_OS; }, "toolTile", "TRVToolViewController",
         nullptr},
    };
    int loginAsks = 0;
    QObject observer;
    // The login is requested by a notification, so the test counts these and needs no login screen
    // to open.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, TRVNotificationNames::LoginViewControllerTransfer, [&](const platform::Notification&) { ++loginAsks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setCountry(c.country);
        TRVBaseViewController* home = show(c.make());
        ASSERT_TRUE(idle());
        advance(0);
        // The counter runs on through all the cases, so each compares with its own starting value.
        // From 3, a member's tile must give 4, while a tile that shows a message leaves 3.
        const int before = loginAsks;
        ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QString::fromLatin1(c.tile))));
        if (c.opens) {
            EXPECT_EQ(topClass(), QString::fromLatin1(c.opens));
            EXPECT_FALSE(navigation->isNavigationBarHidden());
        } else {
            EXPECT_EQ(navigation->topViewController(), home);
            EXPECT_EQ(loginAsks, before + (c.alert ? 0 : 1));
            if (c.alert) {
                // The button's word in the region's language too.
                ASSERT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') +
                                                        TRVLocalizedString(c.alert) + QLatin1Char('|') +
                                                        TRVLocalizedString("确定")});
                // Left open, the message would still be on the screen for the case after it.
                ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
            }
        }
    }
    // A member opens the received list of the country.
    TRVPersistentManager::getInstance().setM_userID(kMemberNo);
    // Among these countries only 2 opens the Hong Kong list; 3 and 1 share the other one.
    for (const auto& [country, opens] : {std::pair{2, "TRVReciveViewController_HK"}, std::pair{3, "TRVReciveViewController_MT"},
                                         std::pair{1, "TRVReciveViewController_MT"}}) {
        SCOPED_TRACE(country);
        setCountry(country);
        TRVBaseViewController* home = show(new TRVHomeViewController_HMT);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("receiveTile"))));
        EXPECT_EQ(topClass(), QString::fromLatin1(opens));
    }
}

} // namespace
