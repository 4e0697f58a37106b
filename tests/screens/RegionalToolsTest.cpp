// The tools of Hong Kong, Macau and Taiwan offscreen against the stand-in
// server: the tools page, the service families and their links, the freight
// query with its typed weight and goods type, the delivery range with its
// failures and history, and the hot line.
#include "TextFitTestSupport.h"
#include "ToolScreensTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Popup/PreferentialViewController.h"
#include "UI/HKMCTW/LanxService/TRVServiceItemViewController_HMT.h"
#include "UI/HKMCTW/LanxService/TRVServiceViewController_HMT.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include "controllers/PopupPresentation.h"
#include "controls/Button.h"
#include "text/TextField.h"
#include "text/TextView.h"
#include "web/UrlOpener.h"

#include <string>

namespace {

// Starts a test in Hong Kong and gives it the steps the tools share. The helpers answer with a
// bool instead of asserting, so a test wraps them in ASSERT_TRUE and stops at the line that
// failed. A test about another country sets its code again before it makes the screen.
class RegionalToolsTest : public ToolScreenTest
{
protected:
    // The base's SetUp goes first, so Hong Kong is set over whatever country that leaves behind.
    void SetUp() override
    {
        ToolScreenTest::SetUp();
        TRVDataControllerManager::getInstance().setCountryCode(2); // Hong Kong
    }
    // Chooses one end of the freight query: row 0 is the origin and row 1 the destination. The
    // tests pass tab 0 for mainland places, 1 for Hong Kong and Taiwan and 2 for Japan. If the row
    // can't be tapped, the region picker is not touched and the answer is false.
    bool pickEnd(TRVFreightViewController_HMT* freight, int row, const QStringList& names, int tab = 0)
    {
        return tapRow(freight->queryConditionsTV(), row) && chooseRegion(names, tab);
    }
    // Puts the keyboard into the weight field with a tap, as a person does.
    bool focusWeight(TRVFreightViewController_HMT* freight)
    {
        // The goods type takes index 2 when it is asked for and pushes the weight down: with five
        // rows the weight is row 3, with four it is row 2. The row is scrolled into view first, so
        // that the tap can reach the field.
        const int row = freight->rowsOfConditionTV() == 5 ? 3 : 2;
        freight->queryConditionsTV()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Middle);
        return freight->numberTF() && ui::user::tap(freight->numberTF()) && ui::user::hasKeyboard(freight->numberTF());
    }
    // Taps the query button and waits until the request is logged and the loading view is gone.
    // True means that the query is over, not that it succeeded: the test of a failed range query
    // relies on this. The screen has to be a TRVBaseViewController, whose loading view is watched.
    bool queryAndWait(ui::Button* button, ui::ViewController* screen)
    {
        // Counted before the tap, so that a request sent at once still counts as new. The loading
        // view alone would not do: it is hidden before the query starts as well.
        const int before = int(server->requestLog().requests().size());
        if (!button || !ui::user::tap(button))
            return false;
        auto* base = qobject_cast<TRVBaseViewController*>(screen);
        return waitFor([&] {
            return server->requestLog().requests().size() > before && !base->loadingView()->isVisible();
        });
    }
};

// Goes through the four tiles by tapping, then holds one tile to see its colours and what a
// release inside and outside does. Of the four, the freight tile opens a screen of the region's
// own; the others open the screens shared with the mainland.
TEST_F(RegionalToolsTest, TheToolsPageOpensTheRegionalFreightAndTheSharedScreens)
{
    auto* tools = show(new TRVToolViewController_HMT);
    EXPECT_EQ(tools->title(), QStringLiteral("工具"));
    EXPECT_EQ(tools->freightTitleLabel()->text(), QStringLiteral("運費查詢")) << "in the region's own texts";
    EXPECT_EQ(tools->serviceTitleLabel()->text(), QStringLiteral("服務介紹"));
    EXPECT_TRUE(render(QStringLiteral("hmt-tools")));
    struct Case
    {
        ui::Button* entry;
        const char* opens;
    };
    // The names are compared with the class name of the object on top, so a subclass would not
    // pass for its base: TRVRangeViewController_HMT in place of TRVRangeViewController fails here.
    const Case cases[] = {{tools->freightBtn(), "TRVFreightViewController_HMT"},
                          {tools->rangeBtn(), "TRVRangeViewController"},
                          {tools->rateBtn(), "TRVRateViewController"},
                          {tools->serviceBtn(), "TRVServiceViewController"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        ASSERT_TRUE(ui::user::tap(c.entry));
        // The wait outlasts the page utility's delay by 500 ms, so the push has happened before
        // the top screen is read.
        advance(TRVPageUtility::DelayMs + 500);
        EXPECT_EQ(QString::fromLatin1(navigation->topViewController()->metaObject()->className()),
                  QString::fromLatin1(c.opens));
        EXPECT_EQ(c.entry->layer().backgroundColor, QColor(Qt::white)) << "white again after the push";
        // Back without animation, so that the next turn's tap lands on the tools page again.
        navigation->popViewController(false);
        ui::user::settle();
    }
    // Held, a tile is grey; let go outside, it is white and opens nothing.
    ASSERT_TRUE(ui::user::touchDown(tools->rangeBtn()));
    EXPECT_EQ(tools->rangeBtn()->layer().backgroundColor, QColor(224, 224, 224));
    ui::user::release();
    advance(TRVPageUtility::DelayMs + 500);
    ASSERT_NE(top<TRVRangeViewController>(), nullptr) << "let go inside opens the tool";
    navigation->popViewController(false);
    ui::user::settle();
    const QPoint centre = tools->rangeBtn()->rect().center();
    // The points are in the tile's own coordinates: the finger goes down at its centre and is
    // lifted 300 below, outside the tile.
    ASSERT_TRUE(ui::user::drag(tools->rangeBtn(), centre, centre + QPoint(0, 300)));
    advance(500);
    EXPECT_EQ(tools->rangeBtn()->layer().backgroundColor, QColor(Qt::white));
    EXPECT_EQ(top<TRVToolViewController_HMT>(), tools) << "let go outside opens nothing";
}

// Opens the last family in each region, since that is the row that changes: Taiwan has its own
// title and type 5 there, the other regions a common title and type 3. The first three titles are
// the same keys everywhere.
TEST_F(RegionalToolsTest, TheServiceFamiliesFollowTheCountry)
{
    struct Case
    {
        int country;
        bool taiwan;
        int lastType;
    };
    const Case cases[] = {{1, true, 5}, {2, false, 3}, {3, false, 3}, {5, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // Set before the titles are looked up and the screen is made, because both follow the
        // country. The expected titles come from the same lookup as the app's, so this test checks
        // which text stands in which row, not how it is written.
        TRVDataControllerManager::getInstance().setCountryCode(c.country);
        const QStringList titles{TRVLocalizedString("产品介绍"), TRVLocalizedString("增值服务"),
                                 TRVLocalizedString("电商物流"),
                                 c.taiwan ? TRVLocalizedString("自寄自取服务") : TRVLocalizedString("物流解决方案")};
        auto* families = show(new TRVServiceViewController_HMT);
        EXPECT_EQ(families->title(), TRVLocalizedString("澜迅服务"));
        EXPECT_EQ(families->titleArr(), titles);
        EXPECT_EQ(families->serviceTV()->numberOfRows(0), titles.size());
        // The row is found by its text, so a list in the wrong order would show in the type
        // checked below.
        ASSERT_TRUE(tapRowWithText(families->serviceTV(), titles.last()));
        auto* links = top<TRVServiceItemViewController_HMT>();
        ASSERT_NE(links, nullptr);
        EXPECT_EQ(links->serviceType(), c.lastType);
        EXPECT_EQ(links->title(), titles.last());
        // Requests still under way are finished here, before the next turn changes the country.
        ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    }
    TRVDataControllerManager::getInstance().setCountryCode(0);
    auto* mainland = show(new TRVServiceViewController_HMT);
    EXPECT_TRUE(mainland->titleArr().isEmpty()) << "no family for the mainland";
    EXPECT_EQ(mainland->serviceTV()->numberOfRows(0), 0);
    // The answer is 4 although both arguments are 2: a family's type is not its row's index and
    // has to come from this function.
    EXPECT_EQ(TRVServiceViewController_HMT::serviceTypeForRow(2, 2), 4);
}

// A secure link used to get the endpoint put in front of it; another screen's
// link list used to be appended to this one's.
TEST_F(RegionalToolsTest, TheLinksAreThoseOfTheFamilyAskedForAndASecureLinkIsUsedAsItIs)
{
    // The type is given before the screen is shown, so it is already known when the screen
    // appears.
    auto* links = new TRVServiceItemViewController_HMT;
    links->setServiceType(5); // Taiwan's "自寄自取服务"
    show(links);
    // This goes through the same data controller while the screen is open. Both lists have arrived
    // by the time of the checks, so exactly two titles means that the list of type 0 was neither
    // added nor put in place of this one.
    TRVDataControllerManager::getInstance().getToolListWithType(0); // another screen's list
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    ui::user::settle();
    EXPECT_EQ(links->titleArray(), (QStringList{"常見問題", "自取點一覽"}));
    ASSERT_EQ(links->urlArray().size(), 2);
    // The page of this server in the region's script; the other site's page as it is.
    EXPECT_EQ(links->urlArray()[0], server->rootUrl() + QStringLiteral("pages/service/3.html?script=hant"));
    EXPECT_EQ(links->urlArray()[1], QStringLiteral("https://www.trelvo.example/tw/pickup.html"));
    EXPECT_FALSE(links->loadingView()->isVisible());
    EXPECT_TRUE(render(QStringLiteral("hmt-service-links")));
}

// Follows one query from the empty form to the answer, the cleared form and the history. The fifth
// row depends on the ends: it is missing while both are in the mainland, comes with Hong Kong as
// the destination, goes when the form is cleared and returns with the remembered query.
TEST_F(RegionalToolsTest, AnEndOutsideTheMainlandAsksForTheGoodsTypeAndTheWeightIsANumber)
{
    auto* freight = show(new TRVFreightViewController_HMT);
    EXPECT_EQ(freight->title(), QStringLiteral("運費查詢"));
    EXPECT_EQ(freight->rowsOfConditionTV(), 4);
    // The picker names the mainland's places in the screen's characters, on a
    // phone in simplified Chinese too; the field shows them so.
    ASSERT_TRUE(pickEnd(freight, 0, {"廣東省", "深圳市", "南山區"}));
    EXPECT_EQ(freight->originalTF()->text(), QStringLiteral("廣東省 深圳市 南山區"));
    EXPECT_EQ(freight->rowsOfConditionTV(), 4) << "both ends in the mainland so far";
    ASSERT_TRUE(pickEnd(freight, 1, {"香港"}, 1));
    EXPECT_EQ(freight->rowsOfConditionTV(), 5);
    // The table grows with its rows, 44 for each: five rows make 220.
    EXPECT_EQ(freight->queryConditionsTV()->height(), 5 * 44);
    EXPECT_EQ(freight->destinationTF()->text().trimmed(), QStringLiteral("香港"));
    // Both ends are known, but the weight is still missing; the button is enabled once that is
    // typed.
    EXPECT_FALSE(freight->queryButton()->isEnabled());

    // The goods-type row takes the picker's row at once and brings the picker up.
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2));
    advance(TRVFreightViewController_HMT::PickerAnimationMs);
    EXPECT_TRUE(freight->isTypePickerShown());
    EXPECT_EQ(freight->deliveryTypeTF()->text(), QStringLiteral("文件"));
    // The form keeps the code beside the name shown: "文件" is "0", and that code is what the
    // request carries below.
    EXPECT_EQ(freight->inputUIData().goodsType(), QStringLiteral("0"));
    EXPECT_TRUE(render(QStringLiteral("hmt-freight-goods-type")));

    // The weight: up to three decimals, and one point.
    ASSERT_TRUE(focusWeight(freight));
    advance(TRVFreightViewController_HMT::PickerAnimationMs);
    EXPECT_FALSE(freight->isTypePickerShown()) << "typing puts the picker away";
    struct Step
    {
        const char* keys;
        const char* field;
        bool refused;
    };
    // Typed one after another into the same field. "1.2" stands; "." would be a second point and
    // is refused; "34" makes 1.234, the full three decimals; "5" would make 1.2345 and is refused.
    // A refused key leaves the text as it was.
    const Step steps[] = {{"1.2", "1.2", false}, {".", "1.2", true}, {"34", "1.234", false}, {"5", "1.234", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        ui::user::type(freight->numberTF(), QString::fromUtf8(s.keys));
        EXPECT_EQ(freight->numberTF()->text(), QString::fromUtf8(s.field));
        if (s.refused) {
            // An alert reads as title, message and buttons with bars between them; this one has no
            // title, hence the leading bar.
            EXPECT_EQ(alertsOnScreen(), QStringList{"|快件重量必須是數字，允許保留三位小數！|確定"});
            ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
            ui::user::settle();
            // The alert took over from the field, so it is tapped again before the next keys are
            // typed.
            ASSERT_TRUE(ui::user::tap(freight->numberTF()));
        } else {
            EXPECT_TRUE(alertsOnScreen().isEmpty());
        }
    }
    EXPECT_TRUE(freight->queryButton()->isEnabled());

    ASSERT_TRUE(queryAndWait(freight->queryButton(), freight));
    // The request is read from the server's log, which shows what was really sent: the weight as
    // typed, the goods type's code, and the destination as a country code inside its region.
    const auto sent = server->requestLog().last(QStringLiteral("findProdPrice"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->params.value("weight").toString(), QStringLiteral("1.234"));
    EXPECT_EQ(sent->params.value("goodsType").toString(), QStringLiteral("0"));
    EXPECT_EQ(sent->params.value("destRegion").toMap().value("countryCode").toString(), QStringLiteral("HK"));
    EXPECT_EQ(freight->queryResult(), QStringLiteral("港澳台快遞<br>首重：30元<br>續重：10元/公斤<br>預計運費：40元"));
    // Three "<br>" make four lines of 21 each, so the row is 84 high.
    EXPECT_EQ(freight->heightOfResultRow(), 4 * 21);
    EXPECT_TRUE(render(QStringLiteral("hmt-freight-answer")));
    ASSERT_EQ(freight->cacheDataArray().size(), 1);
    EXPECT_EQ(freight->cacheDataArray()[0].goodsTypeDes(), QStringLiteral("文件"));
    EXPECT_EQ(freight->cacheDataArray()[0].weightNum(), QStringLiteral("1.234"));

    // "清除" empties the form; the remembered query comes back with its goods type.
    ASSERT_TRUE(ui::user::tap(navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"))));
    // With the ends emptied, nothing asks for the goods type any more, and the form is back to
    // four rows.
    EXPECT_EQ(freight->rowsOfConditionTV(), 4);
    ASSERT_TRUE(freight->queryHistoryTV()->isVisible());
    EXPECT_TRUE(render(QStringLiteral("hmt-freight-history")));
    ASSERT_TRUE(tapRow(freight->queryHistoryTV(), 0));
    EXPECT_EQ(freight->rowsOfConditionTV(), 5);
    EXPECT_EQ(freight->deliveryTypeTF()->text(), QStringLiteral("文件"));
    EXPECT_EQ(freight->numberTF()->text(), QStringLiteral("1.234"));
    EXPECT_TRUE(freight->queryButton()->isEnabled());
}

// The destination is chosen first and the origin changed to Taiwan afterwards, since it is a
// destination already shown that has to be emptied.
TEST_F(RegionalToolsTest, ATaiwanOriginEmptiesTheShownDestinationAndAnotherScreensAnswerIsNotShown)
{
    auto* freight = show(new TRVFreightViewController_HMT);
    ASSERT_TRUE(pickEnd(freight, 1, {"日本"}, 2));
    EXPECT_EQ(freight->rowsOfConditionTV(), 5) << "an end given by its country alone";
    ASSERT_TRUE(pickEnd(freight, 0, {"台灣"}, 1));
    EXPECT_EQ(freight->originalTF()->text().trimmed(), QStringLiteral("台灣"));
    EXPECT_EQ(freight->destinationTF()->text(), QString()) << "a destination from Taiwan is chosen again";

    // The same destination is accepted again once the origin is Taiwan, so the emptying does not
    // forbid it.
    ASSERT_TRUE(pickEnd(freight, 1, {"日本"}, 2));
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2));
    advance(TRVFreightViewController_HMT::PickerAnimationMs);
    ASSERT_TRUE(focusWeight(freight));
    ui::user::type(freight->numberTF(), QStringLiteral("2"));

    // Another screen's freight answer comes first: nothing of it shows here.
    TRVFreightInputUIData other;
    other.setUnit(QStringLiteral("0"));
    other.setWeight(QStringLiteral("9"));
    other.setGoodsType(QStringLiteral("1"));
    TRVFreightRegionInputUIData beijing;
    beijing.setCountryCode(QStringLiteral("CN"));
    beijing.setProvinceCode(QStringLiteral("110000"));
    beijing.setCityCode(QStringLiteral("010"));
    other.setSendRegion(beijing);
    other.setDestRegion(beijing);
    // Sent through the shared data controller and not by this screen's button. Both ends are
    // Beijing, so its answer would differ from the screen's own, which starts with "國際快遞".
    TRVDataControllerManager::getInstance().searchFreightWithData(&other);
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    ui::user::settle();
    EXPECT_TRUE(freight->queryResult().isEmpty());

    // The screen's own query has to work after the foreign answer, which shows that the screen
    // passed over that answer and did not stop listening.
    ASSERT_TRUE(queryAndWait(freight->queryButton(), freight));
    EXPECT_TRUE(freight->queryResult().startsWith(QStringLiteral("國際快遞"))) << freight->queryResult().toStdString();
}

// The range answer's "<br>" used to become line feeds, which rich text shows as blanks.
TEST_F(RegionalToolsTest, TheRangeAnswerKeepsItsLineBreaks)
{
    auto* range = show(new TRVRangeViewController_HMT);
    EXPECT_EQ(range->title(), QStringLiteral("服務範圍查詢"));
    EXPECT_FALSE(range->queryBtn()->isEnabled());
    ASSERT_TRUE(tapRow(range->queryConditionsTV(), 0) && chooseRegion({"香港"}, 1));
    // A region is all this query needs, so the button is enabled as soon as one is chosen.
    EXPECT_TRUE(range->queryBtn()->isEnabled());
    ASSERT_TRUE(queryAndWait(range->queryBtn(), range));
    EXPECT_EQ(range->queryResult(), QStringLiteral("<b>香港</b><br>全境派送<br>離島及偏遠地區另加1個工作日"));
    ASSERT_NE(range->resultView(), nullptr);
    // The stored answer keeps its markup, so the view's plain text is what proves the breaks: two
    // "<br>" give three lines, and the bold tags are gone.
    EXPECT_EQ(range->resultView()->toPlainText(), QStringLiteral("香港\n全境派送\n離島及偏遠地區另加1個工作日"));
    EXPECT_TRUE(render(QStringLiteral("hmt-range-answer")));
    ASSERT_EQ(range->cacheDataArray().size(), 1);

    ASSERT_TRUE(ui::user::tap(navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"))));
    EXPECT_FALSE(range->queryBtn()->isEnabled());
    EXPECT_TRUE(range->queryHistoryTV()->isVisible());
    ASSERT_TRUE(tapRow(range->queryHistoryTV(), 0));
    EXPECT_EQ(range->regionField()->text().trimmed(), QStringLiteral("香港"));
    EXPECT_TRUE(range->queryBtn()->isEnabled());
}

// The regional range screen keeps its last answer: another screen's answer
// shows nothing here, and a query that fails says why and leaves the last
// answer on screen.
TEST_F(RegionalToolsTest, AFailedRangeQueryKeepsTheLastAnswerAndAnotherScreensIsNotShown)
{
    auto* range = show(new TRVRangeViewController_HMT);
    ASSERT_TRUE(tapRow(range->queryConditionsTV(), 0) && chooseRegion({"香港"}, 1));
    ASSERT_TRUE(queryAndWait(range->queryBtn(), range));
    // The stored answer and the text in the view are kept separately, because either could change
    // without the other.
    const QString answer = range->queryResult();
    ASSERT_TRUE(answer.contains(QStringLiteral("香港"))) << answer.toStdString();
    ASSERT_NE(range->resultView(), nullptr);
    const QString shown = range->resultView()->toPlainText();

    TRVScopeInputUIData macau;
    macau.setCountryCode(QStringLiteral("MO"));
    macau.setProvinceName(QStringLiteral("澳门"));
    // Macau's answer goes to the shared data controller while Hong Kong's is on screen; a screen
    // that took any range answer would now show Macau.
    TRVDataControllerManager::getInstance().searchScopeWithData(&macau);
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    ui::user::settle();
    EXPECT_EQ(range->queryResult(), answer) << "another screen's answer";
    EXPECT_EQ(range->resultView()->toPlainText(), shown);
    EXPECT_TRUE(alertsOnScreen().isEmpty());

    // The fault is set after both good answers have arrived, so it meets just the next query. The
    // form still holds Hong Kong, and the button asks for it again.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("deliveryService=close")));
    ASSERT_TRUE(queryAndWait(range->queryBtn(), range));
    EXPECT_EQ(alertsOnScreen(), QStringList{"|網絡異常|確定"});
    EXPECT_TRUE(range->queryResultsTV()->isVisible());
    EXPECT_EQ(range->queryResult(), answer);
    ASSERT_NE(range->resultView(), nullptr);
    EXPECT_EQ(range->resultView()->toPlainText(), shown);
    EXPECT_TRUE(render(QStringLiteral("hmt-range-failed")));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("確定")));
    ui::user::settle();
    EXPECT_EQ(range->resultView()->toPlainText(), shown);
}

// The history keeps one region a province: a later query in a province
// takes the earlier one's row, in its place. Its header offers no clearing.
TEST_F(RegionalToolsTest, TheRangeHistoryKeepsTheLatestRegionOfAProvinceAndCannotBeCleared)
{
    auto* range = show(new TRVRangeViewController_HMT);
    // One whole query: opens the region row, chooses the place on tab 1 and waits for the answer.
    // It stops at the first step that fails.
    const auto ask = [&](const QStringList& region) {
        return tapRow(range->queryConditionsTV(), 0) && chooseRegion(region, 1) &&
               queryAndWait(range->queryBtn(), range);
    };
    ASSERT_TRUE(ask({"台灣", "臺北市"}));
    // Hong Kong comes between the two Taiwan queries to tell the places apart: replacing Taipei
    // where it stands leaves Kaohsiung first, while removing it and adding Kaohsiung at the end
    // would leave Hong Kong first.
    ASSERT_TRUE(ask({"香港"}));
    ASSERT_TRUE(ask({"台灣", "高雄市"}));
    EXPECT_TRUE(range->queryResult().contains(QStringLiteral("高雄市")))
        << range->queryResult().toStdString();

    ASSERT_TRUE(ui::user::tap(navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"))));
    ASSERT_TRUE(range->queryHistoryTV()->isVisible());
    ASSERT_EQ(range->cacheDataArray().size(), 2) << "one region a province";
    EXPECT_EQ(range->cacheDataArray()[0].queryCity(), QStringLiteral("高雄市"))
        << "in the earlier one's place";
    EXPECT_EQ(range->cacheDataArray()[0].queryProvince(), QStringLiteral("台湾"))
        << "kept as the region database of the phone's language gave it";
    EXPECT_EQ(range->cacheDataArray()[1].queryProvince(), QStringLiteral("香港"));
    // Its row names the place in the screen's characters.
    QStringList rows;
    for (const ui::Label* kept : range->queryHistoryTV()->findChildren<ui::Label*>(QStringLiteral("historyPlace")))
        rows << kept->text().trimmed();
    EXPECT_TRUE(rows.contains(QStringLiteral("台灣 高雄市"))) << rows.join(u'|').toStdString();
    auto* header = range->queryHistoryTV()->findChild<ui::Label*>(QStringLiteral("headerLabel"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), QStringLiteral("歷史查詢"));
    // The header's label was found just above, so the header is built and the button is really
    // absent from it.
    EXPECT_EQ(range->queryHistoryTV()->findChild<ui::Button*>(QStringLiteral("clearHistoryButton")), nullptr)
        << "no \"清空全部\" here";
    EXPECT_TRUE(render(QStringLiteral("hmt-range-history")));

    // The row puts the later region back into the form.
    ASSERT_TRUE(tapRow(range->queryHistoryTV(), 0));
    EXPECT_TRUE(range->regionField()->text().contains(QStringLiteral("高雄市")));
}

// The notes on discounted prices read whole below the popup's title and above
// its button, in traditional Chinese and in English (about twice the lines).
TEST_F(RegionalToolsTest, ThePreferentialNotesReadWholeInTheRegionsWords)
{
    for (const int country : {2, 4}) {
        SCOPED_TRACE(country);
        TRVDataControllerManager::getInstance().setCountryCode(country);
        auto* freight = show(new TRVFreightViewController_HMT);
        ASSERT_TRUE(ui::user::tap(freight->infoBtn()));
        // The popup has finished its movement by then, so the positions measured below are final.
        advance(ui::PopupPresentation::DurationMs);
        PreferentialViewController* popup = freight->preferentialVC();
        ASSERT_NE(popup, nullptr);
        const ui::Label* body = popup->bodyLabel();
        EXPECT_EQ(popup->titleLabel()->text(), TRVLocalizedString("优惠价格说明"));
        // The first note at the start and the last at the end show that the body holds the notes
        // from beginning to end; whether they are all visible is measured next.
        EXPECT_TRUE(body->text().startsWith(TRVLocalizedString("1. 通过澜迅快运客户端下单寄件，可享受运费优惠。")));
        EXPECT_TRUE(body->text().endsWith(TRVLocalizedString("3. 月结客户按合同约定的价格结算。")));
        EXPECT_TRUE(labelTextCut(body).isEmpty()) << labelTextCut(body).toStdString();
        // The text's area is in the label's own coordinates; moved by the label's position, it can
        // be compared with the title's and the button's.
        const QRectF text = labelTextArea(body).translated(body->pos());
        EXPECT_GE(text.top(), popup->titleLabel()->geometry().bottom()) << "no line under the title";
        EXPECT_LE(text.bottom(), popup->cancelBtn()->y()) << "no line under the button";
        EXPECT_TRUE(render(QStringLiteral("preferential-%1").arg(country)));
        ASSERT_TRUE(ui::user::tap(popup->cancelBtn()));
        advance(ui::PopupPresentation::DurationMs);
        EXPECT_EQ(freight->popupViewController(), nullptr);
    }
}

// The regional tools' hot line: a sheet in the region's words that calls the
// country's number, or nobody on "取消".
TEST_F(RegionalToolsTest, TheHotLineSheetsCallTheCountrysNumber)
{
    // Records the addresses instead of opening them. It is declared before the scoped opener that
    // points to it, so it is destroyed after it.
    ui::RecordingUrlOpener phone;
    ui::ScopedUrlOpener inPlace(&phone);
    const struct
    {
        int country;
        const char* number;
    } countries[] = {{1, "0800-268-268"}, {2, "2730-6808"}, {3, "2872-6808"}};
    for (const bool rangeTool : {false, true}) {
        for (const auto& c : countries) {
            SCOPED_TRACE(std::string(rangeTool ? "range, " : "freight, ") + std::to_string(c.country));
            TRVDataControllerManager::getInstance().setCountryCode(c.country);
            ui::Button* hotline = rangeTool ? show(new TRVRangeViewController_HMT)->hotlineBtn()
                                            : show(new TRVFreightViewController_HMT)->hotlineBtn();
            const QString call = QStringLiteral("撥打電話") + QString::fromLatin1(c.number);
            // "取消" comes first and the call second, on the same screen, which also shows that the
            // sheet opens again after being dismissed.
            for (const bool calls : {false, true}) {
                ASSERT_TRUE(ui::user::tap(hotline));
                EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("瀾迅客服竭誠為您服務||") + call +
                                                        QStringLiteral(",取消")});
                // The recorder is shared by all turns, so a turn looks at the growth and not at
                // the total: after the first call the list holds one address, and the next "取消"
                // must leave it at one.
                const int opened = int(phone.openedUrls().size());
                ASSERT_TRUE(ui::user::pressChoiceButton(calls ? call : QStringLiteral("取消")));
                ui::user::settle();
                EXPECT_TRUE(alertsOnScreen().isEmpty());
                if (!calls) {
                    EXPECT_EQ(phone.openedUrls().size(), opened) << "nobody called";
                    continue;
                }
                ASSERT_EQ(phone.openedUrls().size(), opened + 1);
                EXPECT_EQ(
                    phone.openedUrls().last(),
                    ui::UrlOpener::urlFromString(QStringLiteral("tel://") + QString::fromLatin1(c.number)));
            }
        }
    }
}

} // namespace
