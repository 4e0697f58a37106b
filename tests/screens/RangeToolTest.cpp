// The delivery-range query tool offscreen against the stand-in server.
#include "ToolScreensTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <string>

namespace {

// Each test starts with a new range tool on screen. The helpers act on whatever range points to,
// so a test that opens a second tool can point range at it and go on using pick and query.
class RangeToolTest : public ToolScreenTest
{
protected:
    void SetUp() override
    {
        // gtest does not call the base SetUp from an override, so it is called here, before the
        // controller is created and shown.
        ToolScreenTest::SetUp();
        range = show(new TRVRangeViewController);
    }
    // Opens the region chooser from the first condition row and picks the names in order. If the
    // tap fails, the chooser is not tried. Places abroad are picked with tab 2.
    bool pick(const QStringList& region, int tab = 0)
    {
        return tapRow(range->queryConditionsTV(), 0) && chooseRegion(region, tab);
    }
    bool query()
    {
        // The count is taken before the tap so that an earlier request cannot pass for this one.
        const int before = int(server->requestLog().requests().size());
        if (!ui::user::tap(range->queryBtn()))
            return false;
        // Both conditions are needed: the loading view is also hidden before the request starts,
        // and the request is logged before its answer has been handled. True means that the query
        // has ended, not that it succeeded; the test of a failed query relies on this.
        return waitFor([&] { return server->requestLog().requests().size() > before && !range->loadingView()->isVisible(); });
    }
    TRVRangeViewController* range = nullptr;
};

TEST_F(RangeToolTest, AMainlandPlaceNeedsNoPostalCodeAndItsAnswerShowsAsRichText)
{
    EXPECT_EQ(range->title(), QStringLiteral("服务范围查询"));
    EXPECT_EQ(range->queryConditionsTV()->height(), 100);
    EXPECT_FALSE(range->queryBtn()->isEnabled());
    ASSERT_TRUE(pick({"广东省", "深圳市", "南山区"}));
    EXPECT_EQ(range->regionField()->text(), QStringLiteral("广东省 深圳市 南山区"));
    EXPECT_EQ(range->rowsOfConditionTV(), 1);
    // Section 1 holds the query button and is not part of rowsOfConditionTV, which counts only the
    // region and postal code rows.
    EXPECT_EQ(range->queryConditionsTV()->numberOfRows(1), 1) << "the button row";
    EXPECT_TRUE(range->queryBtn()->isEnabled());

    ASSERT_TRUE(query());
    const auto sent = server->requestLog().last(QStringLiteral("deliveryService"));
    // The log returns an optional, so the test must stop here when nothing was sent, before sent
    // is dereferenced.
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->params.value("countryCode").toString(), QStringLiteral("CN"));
    EXPECT_EQ(sent->params.value("provinceName").toString(), QStringLiteral("广东省"));
    EXPECT_EQ(sent->params.value("cityName").toString(), QStringLiteral("深圳市"));
    EXPECT_EQ(sent->params.value("postalCode").toString(), QString());
    // queryResult keeps the markup, while the view's plain text below has lost the <b> tags and
    // shows <br><br> as two line breaks.
    EXPECT_EQ(range->queryResult(),
              QStringLiteral("服务范围：<b>广东省 深圳市</b>：市区及各区县城区<br><br>非服务范围：<b>广东省 深圳市</b>：部分偏远乡镇、山区"));
    ASSERT_NE(range->resultView(), nullptr);
    EXPECT_EQ(range->resultView()->toPlainText(),
              QStringLiteral("服务范围：广东省 深圳市：市区及各区县城区\n\n非服务范围：广东省 深圳市：部分偏远乡镇、山区"))
        << "shown as HTML, not as its tags";
    EXPECT_FALSE(range->queryHistoryTV()->isVisible());
    ASSERT_EQ(range->cacheDataArray().size(), 1);
    EXPECT_TRUE(render(QStringLiteral("range-answer")));
}

// Two range tools in one stack: the lower one's query is still on its way
// when the upper one asks and is answered.
TEST_F(RangeToolTest, AToolLowerInTheStackKeepsWaitingForItsOwnAnswer)
{
    ASSERT_TRUE(pick({"广东省", "深圳市", "南山区"}));
    // The server keeps this answer back until releaseHeld, so the lower tool is certain to be
    // still waiting while the upper one asks and is answered.
    ASSERT_TRUE(queryHeldBack(QStringLiteral("deliveryService"), range->queryBtn()));

    // pick and query go through range, so the first tool is kept under its own name before range
    // moves to the second.
    TRVRangeViewController* lower = range;
    range = new TRVRangeViewController;
    navigation->pushViewController(range, false);
    ui::user::settle();
    ASSERT_TRUE(pick({"北京市", "朝阳区"}));
    ASSERT_TRUE(query());
    const QString upperAnswer = range->queryResult();
    ASSERT_TRUE(upperAnswer.contains(QStringLiteral("北京市"))) << upperAnswer.toStdString();
    // The lower tool is covered by the upper one, so isVisible could be false for that reason
    // alone. isVisibleTo asks whether the loading view would show if the tool's own view were
    // shown.
    EXPECT_TRUE(lower->loadingView() && lower->loadingView()->isVisibleTo(lower->view()))
        << "its own answer is still on its way";
    EXPECT_TRUE(lower->queryResult().isEmpty()) << "the upper tool's answer is not its own";

    server->releaseHeld();
    ASSERT_TRUE(waitFor([lower] { return !lower->loadingView()->isVisibleTo(lower->view()); }));
    EXPECT_TRUE(lower->queryResult().contains(QStringLiteral("深圳市")));
    // The late answer must reach only the tool that asked for it and leave the upper tool's text
    // as it was.
    EXPECT_EQ(range->queryResult(), upperAnswer);
}

TEST_F(RangeToolTest, ACountryAbroadAsksForAPostalCodeBeforeTheQuery)
{
    ASSERT_TRUE(pick({"美国"}, 2));
    EXPECT_EQ(range->rowsOfConditionTV(), 2);
    EXPECT_EQ(range->queryConditionsTV()->height(), 146);
    EXPECT_FALSE(range->queryBtn()->isEnabled()) << "no postal code yet";
    ASSERT_NE(range->postalCodeField(), nullptr);
    ASSERT_TRUE(ui::user::tap(range->postalCodeField()));
    ui::user::type(range->postalCodeField(), QStringLiteral("9"));
    EXPECT_TRUE(range->queryBtn()->isEnabled()) << "one character is enough";
    // Typing adds to what is there: "9" and then "0001" make the 90001 checked in the request.
    ui::user::type(range->postalCodeField(), QStringLiteral("0001"));
    EXPECT_TRUE(render(QStringLiteral("range-postal-code")));
    ASSERT_TRUE(query());
    EXPECT_EQ(server->requestLog().last(QStringLiteral("deliveryService"))->params.value("postalCode").toString(),
              QStringLiteral("90001"));
    EXPECT_TRUE(range->resultView()->toPlainText().contains(QStringLiteral("邮编 90001")));

    // Back to a mainland place: the postal code row and its text go.
    ASSERT_TRUE(pick({"北京市", "朝阳区"}));
    EXPECT_EQ(range->rowsOfConditionTV(), 1);
    // The text has to go along with the row, or the next query for Beijing would still carry the
    // American postal code.
    EXPECT_EQ(range->postalCode(), QString());

    // A history row with a postal code brings the row back, filled, without asking.
    const int asked = int(server->requestLog().requests().size());
    ASSERT_TRUE(ui::user::tap(range->navigationController()->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"))));
    EXPECT_TRUE(range->queryHistoryTV()->isVisible());
    // Row 0 is the American query. Beijing was picked after it but never queried, so it left no
    // history entry.
    ASSERT_TRUE(tapRow(range->queryHistoryTV(), 0));
    EXPECT_EQ(int(server->requestLog().requests().size()), asked);
    EXPECT_EQ(range->rowsOfConditionTV(), 2);
    ASSERT_NE(range->postalCodeField(), nullptr);
    EXPECT_EQ(range->postalCodeField()->text(), QStringLiteral("90001"));
}

TEST_F(RangeToolTest, ClearingAllHistoryAsksFirst)
{
    ASSERT_TRUE(pick({"上海市", "黄浦区"}));
    ASSERT_TRUE(query());
    EXPECT_EQ(range->queryResult(), QStringLiteral("服务范围：<b>上海市</b>：<font color=\"#eb1d21\">全境派送</font>"))
        << "nothing about places not served";
    ASSERT_TRUE(ui::user::tap(range->navigationController()->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"))));
    ASSERT_EQ(range->cacheDataArray().size(), 1);
    auto* clearAll = range->queryHistoryTV()->findChild<ui::Button*>(QStringLiteral("clearHistoryButton"));
    ASSERT_NE(clearAll, nullptr);
    struct Case
    {
        const char* answer;
        int rowsLeft;
    };
    // The order matters: cancelling must come first and leave the one row, as after confirming
    // there would be no row left to show that cancelling keeps it.
    for (const Case& c : {Case{"取消", 1}, Case{"确定", 0}}) {
        SCOPED_TRACE(c.answer);
        // The button is looked up again in each round, so the tap does not depend on a pointer
        // found before the previous answer was handled.
        clearAll = range->queryHistoryTV()->findChild<ui::Button*>(QStringLiteral("clearHistoryButton"));
        ASSERT_NE(clearAll, nullptr);
        ASSERT_TRUE(ui::user::tap(clearAll));
        // An alert reads as title, message and buttons, divided by bars, with commas between the
        // buttons. An alert without a title starts with a bar.
        EXPECT_EQ(alertsOnScreen(), QStringList{"提示|清空全部?|取消,确定"});
        ASSERT_TRUE(ui::user::pressChoiceButton(QString::fromUtf8(c.answer)));
        ui::user::settle();
        EXPECT_EQ(range->cacheDataArray().size(), c.rowsLeft);
        EXPECT_TRUE(range->queryHistoryTV()->isVisible()) << "the empty list stays";
    }
}

// A failed query says why; the result list stays, emptied at the query, so
// that an earlier answer does not pass for this region's.
TEST_F(RangeToolTest, AFailedQuerySaysWhyAndShowsNoEarlierAnswer)
{
    ASSERT_TRUE(pick({"上海市", "黄浦区"}));
    ASSERT_TRUE(query());
    // Without an earlier answer on screen, the checks for an empty result below would prove
    // nothing.
    ASSERT_FALSE(range->queryResult().isEmpty());

    ASSERT_TRUE(pick({"北京市", "朝阳区"}));
    // The fault is set only after the first query has succeeded. The second request is still
    // logged before its connection closes, so query() returns true here as well.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("deliveryService=close")));
    ASSERT_TRUE(query());
    EXPECT_EQ(alertsOnScreen(), QStringList{"|网络异常|确定"});
    EXPECT_TRUE(range->queryResultsTV()->isVisible());
    EXPECT_FALSE(range->queryHistoryTV()->isVisible());
    EXPECT_EQ(range->queryResult(), QString());
    ASSERT_NE(range->resultView(), nullptr);
    EXPECT_EQ(range->resultView()->toPlainText(), QString());
    EXPECT_TRUE(render(QStringLiteral("range-failed")));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    ui::user::settle();
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    // Two entries: Shanghai, which was answered, and Beijing, whose query failed.
    EXPECT_EQ(range->cacheDataArray().size(), 2) << "the region is remembered as it is asked";
}

// "我要寄件" of the range and freight tools opens the order form of the
// region. In the United States too it opens the overseas form (only the home's
// tile says ordering is not open there): whether an order is taken is the
// server's answer.
TEST_F(RangeToolTest, TheOrderFormFollowsTheRegionInEveryCountryOfTheTools)
{
    struct Case
    {
        const char* name;
        int regionType;
        int country;
        // Compared with the name from Qt's meta object, so the pushed class needs its own
        // Q_OBJECT; without it the name of a base class would be reported.
        const char* form; // the class pushed
    };
    // Region types 1 and 2 are those that orderFormForRegion maps to HMT and Overseas. Countries 5
    // and 4 share type 2 and must open the same form.
    const Case cases[] = {
        {"Hong Kong", 1, 2, "TRVFillOrderViewController_HMT"},
        {"Japan", 2, 5, "TRVFillOrderViewController_OS"},
        {"United States", 2, 4, "TRVFillOrderViewController_OS"},
    };
    // The store is a single shared instance, so the user id set here holds for all six runs, while
    // region type and country are overwritten before each tap.
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    store.setM_userID(QStringLiteral("M1001"));
    for (const bool freightTool : {false, true}) {
        ui::ViewController* tool = range;
        ui::Button* orderNow = range->filloderBtn();
        // The range tool is already on screen from SetUp and goes first. For the second round the
        // freight tool is shown, and both tool and its order button must be switched together.
        if (freightTool) {
            auto* freight = show(new TRVFreightViewController_HMT);
            tool = freight;
            orderNow = freight->filloderBtn();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(freightTool ? "freight tool, " : "range tool, ") + c.name);
            store.setM_regionType(c.regionType);
            store.setM_countryCode(c.country);
            ASSERT_TRUE(ui::user::tap(orderNow));
            advance(1000);
            // Checked before the top controller, so that if an alert stopped the order, its text
            // appears in the failure output.
            EXPECT_TRUE(alertsOnScreen().isEmpty()) << alertsOnScreen().join(QLatin1Char('\n')).toStdString();
            ASSERT_NE(navigation->topViewController(), tool) << "no order form";
            EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), c.form);
            // The form is removed so that the same button can be tapped for the next country. This
            // relies on the tool being the root of the stack.
            navigation->popToRootViewController(false);
            ui::user::settle();
        }
    }
}

} // namespace
