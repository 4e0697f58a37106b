// The exchange-rate tool and its currency chooser offscreen against the stand-in server.
#include "ToolScreensTestSupport.h"

#include "UI/Common/QueryTool/TRVQueryToolRules.h"
#include "UI/Mainland/Tool/Rate/TRVChangeCurrencyViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateCell.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"

#include "Scheduler.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "text/TextField.h"

namespace {

class RateToolTest : public ToolScreenTest
{
protected:
    void SetUp() override
    {
        ToolScreenTest::SetUp();
        rate = show(new TRVRateViewController);
    }
    bool query()
    {
        // Counted before the tap, so that a request logged while the tap is still being handled
        // counts as new.
        const int before = int(server->requestLog().requests().size());
        if (!ui::user::tap(queryButton()))
            return false;
        // Both halves are needed. The loading view is hidden before a request starts as well as
        // after its answer, so alone it could end the wait too early; the grown log alone would
        // end it before the answer is in the row.
        return waitFor([&] { return server->requestLog().requests().size() > before && !rate->loadingView()->isVisible(); });
    }
    // The bar's query button of the tool on top.
    ui::Button* queryButton() const
    {
        // Every tool on the stack has a bar button of this same object name, so the search can
        // find several; the visible one belongs to the tool on top.
        for (auto* button : navigation->view()->findChildren<ui::Button*>(QStringLiteral("rightBarButton")))
            if (button->isVisible())
                return button;
        return nullptr;
    }
    // Swipes a currency row to the right and chooses `currency` in the chooser.
    bool change(TRVRateCell* row, const QString& currency)
    {
        // The sign gives the direction: 200 goes to the right, and -200 would go to the left,
        // which opens no chooser.
        if (!ui::user::swipe(row, 200))
            return false;
        auto* chooser = top<TRVChangeCurrencyViewController>();
        if (!chooser)
            return false;
        // A row out of sight may have no cell, so each is scrolled to the middle before its cell
        // is asked for, and a null cell is passed over.
        for (int i = 0; i < chooser->currencyTV()->numberOfRows(0); ++i) {
            const ui::IndexPath path{0, i};
            chooser->currencyTV()->scrollToRow(path, ui::TableView::ScrollPosition::Middle);
            auto* cell = static_cast<TRVCurrencyCell*>(chooser->currencyTV()->cellForRow(path));
            if (cell && cell->currencyLbl()->text() == currency) {
                if (!ui::user::tap(cell))
                    return false;
                // Gives the chooser time to leave; the line after it then makes sure that the tool
                // under test, and no other screen, is back on top.
                advance(500);
                return top<TRVRateViewController>() == rate;
            }
        }
        // Reached when no row matches. The text is compared whole, name and code, as in "港币 HKD".
        return false;
    }
    // Repointed in the test with two tools, since query() waits on this tool's loading view.
    TRVRateViewController* rate = nullptr;
};

TEST_F(RateToolTest, FirstShowAnAmountConvertedOnADateAndTheRateOfAnotherDay)
{
    // Worked out from the scheduler's date, so the test holds on whichever day it runs. The index
    // in this list is also the row in the date picker.
    const QStringList dates = TRVQueryToolRules::rateDates(platform::Scheduler::current().currentDateTime());
    EXPECT_EQ(rate->dateArray(), dates);
    EXPECT_EQ(rate->sourceRateCell()->currencyCodeLbl()->text(), QStringLiteral("人民币 CNY"));
    EXPECT_EQ(rate->sourceRateCell()->currencyCodeLbl()->textColor(), QColor(235, 29, 33));
    EXPECT_TRUE(rate->sourceRateCell()->numberTF()->isEnabled());
    EXPECT_EQ(rate->destRateCell()->currencyCodeLbl()->text(), QStringLiteral("美元 USD"));
    EXPECT_FALSE(rate->destRateCell()->numberTF()->isEnabled()) << "it only shows the answer";
    EXPECT_EQ(rate->dateCell()->dateTF()->text(), dates[0]);
    EXPECT_TRUE(render(QStringLiteral("rate-first")));

    // An empty amount goes as "0".
    ASSERT_TRUE(query());
    EXPECT_EQ(server->requestLog().last(QStringLiteral("exchangeRate"))->params.value("money").toString(), QStringLiteral("0"));

    ASSERT_TRUE(tapRow(rate->queryConditionsTV(), 0));
    ASSERT_TRUE(ui::user::tap(rate->sourceRateCell()->numberTF()));
    ui::user::type(rate->sourceRateCell()->numberTF(), QStringLiteral("710"));
    ASSERT_TRUE(query());
    auto sent = server->requestLog().last(QStringLiteral("exchangeRate"));
    EXPECT_EQ(sent->params.value("sourceCurrency").toString(), QStringLiteral("CNY"));
    EXPECT_EQ(sent->params.value("destCurrency").toString(), QStringLiteral("USD"));
    EXPECT_EQ(sent->params.value("money").toString(), QStringLiteral("710"));
    EXPECT_EQ(sent->params.value("date").toString(), dates[0]);
    const QString today = rate->destRateCell()->numberTF()->text();
    EXPECT_FALSE(today.isEmpty());
    // 710 yuan for about 100 dollars is a rate near 7.1. The bounds of 99 and 101 let through
    // rates from about 7.03 (710 / 101) to 7.17 (710 / 99).
    EXPECT_GT(today.toDouble(), 99.0);
    EXPECT_LT(today.toDouble(), 101.0);

    // The date row shows the picker with exactly three dates; another date, another rate.
    ASSERT_TRUE(tapRow(rate->queryConditionsTV(), 3));
    ASSERT_TRUE(rate->datePV()->isVisible());
    ASSERT_EQ(rate->datePV()->numberOfRows(0), 3);
    QString other;
    // The first day's answer is `today`, so at most two more days are tried, and the loop ends at
    // the first that differs. The drag is not trusted to move exactly one row: the expected date
    // is looked up at the row the picker reports.
    for (int day = 1; day < 3 && other.isEmpty(); ++day) {
        QWidget* wheel = rate->datePV()->componentView(0);
        ASSERT_TRUE(ui::user::drag(wheel, wheel->rect().center(), wheel->rect().center() - QPoint(0, 32)));
        advance(1000);
        EXPECT_EQ(rate->dateCell()->dateTF()->text(), dates[rate->datePV()->selectedRow(0)]);
        ASSERT_TRUE(query());
        if (rate->destRateCell()->numberTF()->text() != today)
            other = rate->destRateCell()->numberTF()->text();
    }
    EXPECT_FALSE(other.isEmpty()) << "the rates of the three days are not all alike";
    EXPECT_TRUE(render(QStringLiteral("rate-answer")));
}

// Two rate tools in one stack: the lower one's query is still on its way
// when the upper one asks and is answered.
TEST_F(RateToolTest, AToolLowerInTheStackKeepsWaitingForItsOwnAnswer)
{
    // The ASSERTs in here leave only the lambda, so the callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to end the test as well.
    const auto amountIn = [this](TRVRateViewController* tool, const QString& amount) {
        rate = tool;
        ASSERT_TRUE(tapRow(tool->queryConditionsTV(), 0));
        ASSERT_TRUE(ui::user::tap(tool->sourceRateCell()->numberTF()));
        ui::user::type(tool->sourceRateCell()->numberTF(), amount);
    };
    TRVRateViewController* lower = rate;
    ASSERT_NO_FATAL_FAILURE(amountIn(lower, QStringLiteral("710")));
    // The lower tool is still on top here, so queryButton() finds its button. Its reply stays at
    // the server until releaseHeld().
    ASSERT_TRUE(queryHeldBack(QStringLiteral("exchangeRate"), queryButton()));

    auto* upper = new TRVRateViewController;
    navigation->pushViewController(upper, false);
    ui::user::settle();
    ASSERT_NO_FATAL_FAILURE(amountIn(upper, QStringLiteral("1")));
    ASSERT_TRUE(query());
    const QString upperAnswer = upper->destRateCell()->numberTF()->text();
    ASSERT_FALSE(upperAnswer.isEmpty());
    // isVisibleTo() leaves out whether the covered tool itself is on screen; isVisible() is false
    // for any widget under a hidden parent.
    EXPECT_TRUE(lower->loadingView() && lower->loadingView()->isVisibleTo(lower->view()))
        << "its own answer is still on its way";
    EXPECT_TRUE(lower->destRateCell()->numberTF()->text().isEmpty()) << "the upper tool's answer is not its own";

    server->releaseHeld();
    ASSERT_TRUE(waitFor([lower] { return !lower->loadingView()->isVisibleTo(lower->view()); }));
    // The amounts are chosen far apart: 710 yuan gives about 100 dollars and 1 yuan about 0.14, so
    // an answer in the wrong tool would show.
    EXPECT_GT(lower->destRateCell()->numberTF()->text().toDouble(), 99.0);
    EXPECT_EQ(upper->destRateCell()->numberTF()->text(), upperAnswer);
}

TEST_F(RateToolTest, CurrenciesAreChosenBySwipingTheirRowToTheRight)
{
    ASSERT_TRUE(ui::user::swipe(rate->destRateCell(), -200));
    EXPECT_EQ(top<TRVRateViewController>(), rate) << "a swipe to the left does nothing";

    ASSERT_TRUE(ui::user::swipe(rate->destRateCell(), 200));
    auto* chooser = top<TRVChangeCurrencyViewController>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->title(), QStringLiteral("切换货币"));
    ASSERT_EQ(chooser->currencyTV()->numberOfRows(0), 11);
    QStringList marked;
    // Marks are gathered from the top row down, so the expected list has to be in the chooser's
    // order, CNY before USD.
    for (int i = 0; i < 11; ++i) {
        const ui::IndexPath path{0, i};
        chooser->currencyTV()->scrollToRow(path, ui::TableView::ScrollPosition::Middle);
        auto* cell = static_cast<TRVCurrencyCell*>(chooser->currencyTV()->cellForRow(path));
        ASSERT_NE(cell, nullptr);
        if (cell->markLbl()->isVisibleTo(cell))
            marked << cell->currencyLbl()->text();
    }
    EXPECT_EQ(marked, (QStringList{"人民币 CNY", "美元 USD"})) << "both currencies in use";
    chooser->currencyTV()->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Top);
    EXPECT_TRUE(render(QStringLiteral("rate-chooser")));
    // Back without a choice changes nothing.
    chooser->backBarButtonTouched();
    advance(500);
    ASSERT_EQ(top<TRVRateViewController>(), rate);
    EXPECT_EQ(rate->selectedCurrencyCodeSecond(), QStringLiteral("USD"));

    // The source keeps its amount; the destination's amount starts again at "0".
    ASSERT_TRUE(ui::user::tap(rate->sourceRateCell()->numberTF()));
    ui::user::type(rate->sourceRateCell()->numberTF(), QStringLiteral("100"));
    ASSERT_TRUE(query());
    ASSERT_TRUE(change(rate->sourceRateCell(), QStringLiteral("港币 HKD")));
    EXPECT_EQ(rate->selectedCurrencyCodeFirst(), QStringLiteral("HKD"));
    EXPECT_EQ(rate->sourceRateCell()->currencyCodeLbl()->text(), QStringLiteral("港币 HKD"));
    EXPECT_EQ(rate->sourceRateCell()->numberTF()->text(), QStringLiteral("100"));
    ASSERT_TRUE(change(rate->destRateCell(), QStringLiteral("欧元 EUR")));
    EXPECT_EQ(rate->selectedCurrencyCodeSecond(), QStringLiteral("EUR"));
    // The query before the two changes had put an answer here, so "0" shows a reset and not a
    // field that was never filled.
    EXPECT_EQ(rate->destRateCell()->numberTF()->text(), QStringLiteral("0"));
    ASSERT_TRUE(query());
    const auto sent = server->requestLog().last(QStringLiteral("exchangeRate"));
    EXPECT_EQ(sent->params.value("sourceCurrency").toString(), QStringLiteral("HKD"));
    EXPECT_EQ(sent->params.value("destCurrency").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(sent->params.value("money").toString(), QStringLiteral("100"));
    EXPECT_NE(rate->destRateCell()->numberTF()->text(), QStringLiteral("0"));

    // The currency of the other row may be chosen too.
    ASSERT_TRUE(change(rate->destRateCell(), QStringLiteral("港币 HKD")));
    EXPECT_EQ(rate->selectedCurrencyCodeSecond(), QStringLiteral("HKD"));
}

TEST_F(RateToolTest, ARefusalShowsTheServersMessageAndKeepsTheConvertedAmount)
{
    // Changing the destination sets its amount to "0"; that is the value the refusal has to leave
    // alone at the end.
    ASSERT_TRUE(change(rate->destRateCell(), QStringLiteral("澳门币 MOP")));
    ASSERT_TRUE(ui::user::tap(rate->sourceRateCell()->numberTF()));
    ui::user::type(rate->sourceRateCell()->numberTF(), QStringLiteral("-5"));
    ASSERT_TRUE(query());
    // query() waits for the log and the loading view only, so the alert gets a wait of its own.
    ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    // An alert reads as title, message and buttons with a bar between them; nothing before the
    // first bar means it has no title.
    EXPECT_EQ(alertsOnScreen(), QStringList{"|不支持的币种或金额|确定"});
    EXPECT_EQ(rate->destRateCell()->numberTF()->text(), QStringLiteral("0"));
}

} // namespace
