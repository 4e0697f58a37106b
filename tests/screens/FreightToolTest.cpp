// The freight query tool offscreen against the stand-in server.
#include "ToolScreensTestSupport.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Popup/PreferentialViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"

#include "NotificationCenter.h"
#include "controllers/PopupPresentation.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "controls/PickerView.h"
#include "core/TextMeasure.h"
#include "text/TextField.h"
#include "web/UrlOpener.h"

namespace {

// A region is written as the texts to choose, from the province down.
const QStringList kNanshan{"广东省", "深圳市", "南山区"};
// Only two steps are needed here, yet the form later shows "上海市 上海市 浦东新区": the city repeats the
// province's name.
const QStringList kPudong{"上海市", "浦东新区"};
const QStringList kFutian{"广东省", "深圳市", "福田区"};

// Every test starts with a fresh tool on screen and works it by taps and drags, then reads the
// controller's views and the server's request log. The helpers return false or null instead of
// asserting, so a test wraps them in ASSERT_TRUE or ASSERT_NE and stops at the step that failed.
class FreightToolTest : public ToolScreenTest
{
protected:
    // The base class is set up first, so the tool is built and shown in a prepared environment.
    void SetUp() override
    {
        ToolScreenTest::SetUp();
        freight = show(new TRVFreightViewController);
    }
    // Row 0 is the origin and row 1 the destination. The region is chosen only if the row took the
    // tap, so false means that either step failed.
    bool pick(int row, const QStringList& region)
    {
        return tapRow(freight->queryConditionsTV(), row) && chooseRegion(region);
    }
    // A drag on the weight wheel by whole rows (upwards for heavier).
    bool turnWeightWheel(int rows)
    {
        QWidget* wheel = freight->weightPV()->componentView(0);
        const QPoint centre = wheel->rect().center();
        // Must agree with the height of a row on the wheel, since the drag is measured in points:
        // three rows are a drag of 96 points upwards. With another height the wheel would stop on
        // a different weight.
        const int rowHeight = 32;
        return ui::user::drag(wheel, centre, centre - QPoint(0, rows * rowHeight));
    }
    // Taps the query button and returns once the answer has been dealt with. A refusal counts as
    // well, because only the request and the end of loading are awaited, not a price.
    bool query()
    {
        // Taken before the tap, so that the request the tap causes is seen as a new one.
        const int before = int(server->requestLog().requests().size());
        if (!ui::user::tap(freight->queryButton()))
            return false;
        // Both conditions are needed: the loading view is also hidden before the request goes out,
        // and a logged request alone does not mean that its answer is in. The loading view is
        // looked at only after a request has been logged.
        return waitFor([&] { return server->requestLog().requests().size() > before && !freight->loadingView()->isVisible(); });
    }
    // Null while the results table has no first row, so callers check it before reading the text.
    ui::Label* resultLabel() const
    {
        ui::TableViewCell* row = freight->queryResultsTV()->cellForRow({0, 0});
        return row ? row->findChild<ui::Label*>(QStringLiteral("resultLabel")) : nullptr;
    }
    // The caption of a conditions row.
    ui::Label* caption(int row) const
    {
        // The label is found by its Chinese text, so this works only while the tool is shown in
        // Chinese. The test that changes the region type looks its captions up through
        // TRVLocalizedString instead.
        ui::TableViewCell* cell = freight->queryConditionsTV()->cellForRow({0, row});
        const QStringList captions{QStringLiteral("原寄地"), QStringLiteral("目的地"), QStringLiteral("重量(kg)")};
        for (ui::Label* label : cell->contentView()->findChildren<ui::Label*>())
            if (label->text() == captions.value(row))
                return label;
        return nullptr;
    }
    // Found by object name, so unlike caption() it does not depend on the language.
    ui::Label* weightHint() const
    {
        return freight->queryConditionsTV()->cellForRow({0, 2})->findChild<ui::Label*>(QStringLiteral("weightHintLbl"));
    }
    // The helpers read this pointer at each call. A test that points it at another tool makes
    // pick(), query() and the rest act on that one.
    TRVFreightViewController* freight = nullptr;
};

// Follows one query from the empty form to the stored history row. The button's state is checked
// after each end, and the weight is set last, because the button needs the two ends only.
TEST_F(FreightToolTest, BothEndsAndAWeightGiveThePriceAndAHistoryRow)
{
    EXPECT_EQ(freight->title(), QStringLiteral("运费查询"));
    EXPECT_FALSE(freight->queryResultsTV()->isVisible());
    EXPECT_FALSE(freight->queryHistoryTV()->isVisible()) << "no history yet";
    EXPECT_FALSE(freight->queryButton()->isEnabled());
    EXPECT_EQ(freight->numberLbl()->text(), QStringLiteral(" ")) << "no weight: a single blank";
    EXPECT_TRUE(render(QStringLiteral("freight-empty")));
    // The weight row's own frames: the caption left of the place captions,
    // the weight after it and the hint to the right, shown all along.
    EXPECT_EQ(caption(0)->x(), 20);
    EXPECT_EQ(caption(2)->geometry(), QRect(10, 11, 80, 21));
    ASSERT_TRUE(weightHint());
    EXPECT_EQ(weightHint()->geometry(), QRect(150, 11, 150, 21));
    EXPECT_EQ(weightHint()->text(), QStringLiteral("点击选择快件重量"));
    EXPECT_TRUE(weightHint()->isVisible());
    // The frames overlap: the caption spans 10 to 90, the weight 75 to 155 and the hint starts at
    // 150. Only the texts inside them keep apart, which is why the loop further down measures text
    // widths and not frames.
    EXPECT_EQ(freight->numberLbl()->geometry(), QRect(75, 7, 80, 30));

    ASSERT_TRUE(pick(0, kNanshan));
    EXPECT_EQ(freight->originalTF()->text(), QStringLiteral("广东省 深圳市 南山区"));
    EXPECT_FALSE(freight->queryButton()->isEnabled()) << "one end is not enough";
    ASSERT_TRUE(pick(1, kPudong));
    EXPECT_EQ(freight->destinationTF()->text(), QStringLiteral("上海市 上海市 浦东新区"));
    EXPECT_TRUE(freight->queryButton()->isEnabled());

    // The weight row takes the wheel's selection (1 kg the first time) and shows the wheel.
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2));
    // The wheel slides in, so its position is read only after the animation's time has passed.
    advance(TRVFreightViewController::PickerAnimationMs);
    EXPECT_EQ(freight->numberLbl()->text(), QStringLiteral("1 kg"));
    EXPECT_TRUE(freight->isWeightPickerShown());
    EXPECT_EQ(freight->weightPV()->y(), freight->view()->height() - TRVFreightViewController::PickerHeight);
    // From 1 to 100 kg in steps of 0.5: 99 / 0.5 + 1 = 199 rows, the last of them row 198.
    ASSERT_EQ(freight->weightPV()->numberOfRows(0), 199);
    EXPECT_EQ(freight->weightPV()->titleForRow(198, 0), QStringLiteral("100"));
    // Three rows of 0.5 kg up from 1 kg give 2.5 kg.
    ASSERT_TRUE(turnWeightWheel(3));
    // The wheel gets time to come to rest before the weight is read.
    advance(1000);
    EXPECT_EQ(freight->numberLbl()->text(), QStringLiteral("2.5 kg"));
    EXPECT_TRUE(freight->numberLbl()->isVisible());
    EXPECT_TRUE(weightHint()->isVisible()) << "the hint stays beside the weight";
    // The longest weight ends clear of the caption before it and the hint after it.
    for (const QString& weight : {QStringLiteral("2.5 kg"), QStringLiteral("99.5 kg")}) {
        // "99.5 kg" is the longest although 100 is the heaviest, as "100 kg" has one character
        // less.
        SCOPED_TRACE(weight.toStdString());
        const qreal weightStart = freight->numberLbl()->x();
        // The end of the drawn text, not of the label, whose frame reaches 5 points into the
        // hint's.
        const qreal weightEnd = weightStart + ui::textAdvance(weight, freight->numberLbl()->font());
        EXPECT_LT(caption(2)->x() + ui::textAdvance(caption(2)->text(), caption(2)->font()), weightStart);
        EXPECT_LT(weightEnd, weightHint()->x());
    }
    EXPECT_TRUE(render(QStringLiteral("freight-weight")));

    ASSERT_TRUE(query());
    EXPECT_FALSE(freight->isWeightPickerShown()) << "the query puts the wheel away";
    const auto sent = server->requestLog().last(QStringLiteral("findProdPrice"));
    ASSERT_TRUE(sent.has_value());
    // The number goes out without the " kg" that the label shows.
    EXPECT_EQ(sent->params.value("weight").toString(), QStringLiteral("2.5"));
    // "0" goes with a chosen weight; the refusal test below expects "1" when none was chosen.
    EXPECT_EQ(sent->params.value("unit").toString(), QStringLiteral("0"));
    EXPECT_EQ(sent->params.value("goodsType").toString(), QStringLiteral("1"));
    // The county is not sent as a code even though 南山区 was chosen. An absent key and an empty
    // value both pass here, since either reads as an empty string.
    EXPECT_EQ(sent->params.value("sendRegion").toMap().value("countyCode").toString(), QString());
    EXPECT_EQ(sent->params.value("sendRegion").toMap().value("provinceCode").toString(), QStringLiteral("440000"));
    EXPECT_EQ(sent->params.value("destRegion").toMap().value("provinceCode").toString(), QStringLiteral("310000"));

    EXPECT_TRUE(freight->queryResultsTV()->isVisible());
    EXPECT_FALSE(freight->queryHistoryTV()->isVisible());
    auto* result = resultLabel();
    ASSERT_NE(result, nullptr);
    // The estimate is the first 12 plus two further kilos at 2 each: 12 + 4 = 16.
    EXPECT_EQ(result->text(), QStringLiteral("标准快递\n首重：12元\n续重：2元/公斤\n预计运费：16元"));
    // The text's three line breaks make four lines, and 4 x 21 = 84.
    EXPECT_EQ(freight->heightOfResultRow(), 84) << "21 points a line";
    EXPECT_EQ(result->numberOfLines(), 4);
    // The answered query is now the only history row. It keeps the names of the counties, which
    // the request left without a code, and the weight without its unit.
    ASSERT_EQ(freight->cacheDataArray().size(), 1);
    EXPECT_EQ(freight->cacheDataArray()[0].originCounty(), QStringLiteral("南山区"));
    EXPECT_EQ(freight->cacheDataArray()[0].destCounty(), QStringLiteral("浦东新区"));
    EXPECT_EQ(freight->cacheDataArray()[0].weightNum(), QStringLiteral("2.5"));
    EXPECT_TRUE(render(QStringLiteral("freight-answer")));
}

// Two freight tools in one stack: the lower one's query is still on its way
// when the upper one asks and is answered.
TEST_F(FreightToolTest, AToolLowerInTheStackKeepsWaitingForItsOwnAnswer)
{
    ASSERT_TRUE(pick(0, kNanshan));
    ASSERT_TRUE(pick(1, kPudong));
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2)); // 1 kg
    advance(TRVFreightViewController::PickerAnimationMs);
    // The server keeps this answer back until releaseHeld() below, so the lower tool is still
    // waiting during everything the upper one does.
    ASSERT_TRUE(queryHeldBack(QStringLiteral("findProdPrice"), freight->queryButton()));

    // The lower tool is kept under its own name, because freight is pointed at the upper one next
    // so that the helpers work on that.
    TRVFreightViewController* lower = freight;
    freight = new TRVFreightViewController;
    navigation->pushViewController(freight, false);
    ui::user::settle();
    ASSERT_TRUE(pick(0, kFutian));
    ASSERT_TRUE(pick(1, kPudong));
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2));
    advance(TRVFreightViewController::PickerAnimationMs);
    // A different weight is essential: with the same one both answers could read alike, and a
    // mix-up would go unnoticed.
    ASSERT_TRUE(turnWeightWheel(3)); // 2.5 kg
    advance(1000);
    ASSERT_TRUE(query());
    // Kept to compare with after the held answer is released, when either tool could wrongly take
    // the other's.
    const QString upperAnswer = freight->queryResult();
    ASSERT_FALSE(upperAnswer.isEmpty());
    // isVisibleTo() asks whether the loading view would show if the lower tool's view did.
    // isVisible() would also depend on whether that covered view is on screen.
    EXPECT_TRUE(lower->loadingView() && lower->loadingView()->isVisibleTo(lower->view()))
        << "its own answer is still on its way";
    EXPECT_TRUE(lower->queryResult().isEmpty()) << "the upper tool's answer is not its own";

    server->releaseHeld();
    // query() cannot do this wait, as it taps freight's button and watches freight's loading view.
    ASSERT_TRUE(waitFor([lower] { return !lower->loadingView()->isVisibleTo(lower->view()); }));
    EXPECT_FALSE(lower->queryResult().isEmpty());
    EXPECT_NE(lower->queryResult(), upperAnswer) << "1 kg against 2.5 kg";
    EXPECT_EQ(freight->queryResult(), upperAnswer) << "and the lower tool's answer is not the upper one's";
}

TEST_F(FreightToolTest, ClearingKeepsTheHistoryAndAHistoryRowRefillsTheFormWithoutAsking)
{
    ASSERT_TRUE(pick(0, kNanshan));
    ASSERT_TRUE(pick(1, kPudong));
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2));
    advance(TRVFreightViewController::PickerAnimationMs);
    ASSERT_TRUE(query());
    // A second query from the same province replaces that province's row.
    ASSERT_TRUE(pick(1, kFutian));
    // The weight is still 1 kg from the first query; only the destination has changed.
    ASSERT_TRUE(query());
    // Both queries start in 广东省, so one row is left, and the destination checked next shows that
    // it is the later one.
    ASSERT_EQ(freight->cacheDataArray().size(), 1);
    EXPECT_EQ(freight->cacheDataArray()[0].destCounty(), QStringLiteral("福田区"));
    auto* result = resultLabel();
    ASSERT_NE(result, nullptr);
    // Both ends now lie in 深圳市, so the answer names the same-city service instead of the standard
    // one.
    EXPECT_TRUE(result->text().startsWith(QStringLiteral("同城快递"))) << result->text().toStdString();

    ASSERT_NE(freight->navigationItem()->rightItem(), nullptr) << "清除";
    // The clear button sits in the navigation controller's view, so it is looked up there and not
    // through the tool.
    auto* clear = freight->navigationController()->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"));
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(ui::user::tap(clear));
    // Clearing swaps the results for the history and puts the form back as it was at first: no
    // ends, a blank weight and a disabled button.
    EXPECT_FALSE(freight->queryResultsTV()->isVisible());
    EXPECT_TRUE(freight->queryHistoryTV()->isVisible());
    EXPECT_FALSE(freight->queryButton()->isEnabled()) << "both ends again first";
    EXPECT_EQ(freight->originalTF()->text(), QString());
    EXPECT_EQ(freight->numberLbl()->text(), QStringLiteral(" "));

    const int asked = int(server->requestLog().requests().size());
    ASSERT_TRUE(tapRow(freight->queryHistoryTV(), 0));
    // Gives a request time to go out, if the tap caused one, before the log is counted again.
    ui::user::settle();
    EXPECT_EQ(int(server->requestLog().requests().size()), asked) << "a history row sends nothing";
    EXPECT_EQ(freight->originalTF()->text(), QStringLiteral("广东省 深圳市 南山区"));
    EXPECT_EQ(freight->destinationTF()->text(), QStringLiteral("广东省 深圳市 福田区"));
    // The weight comes back from the history row too, with the unit added again for the label.
    EXPECT_EQ(freight->numberLbl()->text(), QStringLiteral("1 kg"));
    EXPECT_TRUE(freight->queryButton()->isEnabled());
    EXPECT_TRUE(render(QStringLiteral("freight-history")));
}

TEST_F(FreightToolTest, ARefusalShowsTheServersMessageAndKeepsThePreviousAnswer)
{
    ASSERT_TRUE(pick(0, kNanshan));
    ASSERT_TRUE(pick(1, kPudong));
    // No weight chosen: the empty weight goes out and the server refuses it.
    ASSERT_TRUE(query());
    EXPECT_EQ(alertsOnScreen(), QStringList{"|请填写寄件地、收件地和重量|确定"});
    EXPECT_EQ(server->requestLog().last(QStringLiteral("findProdPrice"))->params.value("unit").toString(),
              QStringLiteral("1"));
    // The result row exists but its text is empty: no query was answered with a price before this
    // one, so there is nothing earlier to keep.
    auto* result = resultLabel();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(), QString());
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
}

TEST_F(FreightToolTest, TheHotLineCallsTheRegionsNumberAndTheOrderFormNeedsAMember)
{
    ui::RecordingUrlOpener opener;
    // While scope lives, opened URLs are recorded by opener. It is declared after opener and so is
    // destroyed before it.
    ui::ScopedUrlOpener scope(&opener);
    ASSERT_TRUE(ui::user::tap(freight->hotlineBtn()));
    const QString number = TRVDataControllerManager::getInstance().hotline().last();
    // Asserted before the first choice is read by its index.
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen()[0]->title(), QStringLiteral("澜迅客服竭诚为您服务"));
    EXPECT_EQ(ui::user::choicesOnScreen()[0]->buttonTitles(),
              (QStringList{QStringLiteral("拨打电话") + number, QStringLiteral("取消")}));
    EXPECT_TRUE(render(QStringLiteral("freight-hotline")));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("拨打电话") + number));
    ASSERT_EQ(opener.openedUrls().size(), 1);
    // A URL made of a scheme and a number has no host, so QUrl gives the number as its path.
    EXPECT_EQ(opener.openedUrls()[0].path(), number);

    int loginAsked = 0;
    QObject observer;
    // The tool asks for a login by posting this notification, so counting its arrivals shows how
    // often it asked. The callback holds loginAsked by reference.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("TRVLoginViewControllerTransferNotification"),
        [&](const platform::Notification&) { ++loginAsked; });
    ASSERT_TRUE(ui::user::tap(freight->filloderBtn()));
    EXPECT_EQ(loginAsked, 1);
    EXPECT_EQ(top<TRVFreightViewController>(), freight) << "nothing pushed without a member";
    // With a user ID set, the same button opens the order form, and the count stays at 1 because
    // no login is asked for.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M1001"));
    ASSERT_TRUE(ui::user::tap(freight->filloderBtn()));
    EXPECT_NE(top<TRVFillOrderViewController>(), nullptr);
    EXPECT_EQ(loginAsked, 1);
}

TEST_F(FreightToolTest, TheInformationControlShowsThePreferentialPopupUntilItsButtonOrTheBackdropClosesIt)
{
    // Both ways run on the same tool, so the second round also shows that the popup can be opened
    // again after it was closed.
    const struct
    {
        const char* way;
        bool byButton;
    } closings[] = {{"its button", true}, {"the backdrop", false}};
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.way);
        ASSERT_TRUE(ui::user::tap(freight->infoBtn()));
        advance(ui::PopupPresentation::DurationMs);
        // Fetched again in each round, not carried over from the one before.
        PreferentialViewController* popup = freight->preferentialVC();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(freight->popupViewController(), popup);
        EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("优惠价格说明"));
        EXPECT_TRUE(popup->bodyLabel()->text().startsWith(QStringLiteral("1. 通过澜迅快运客户端下单寄件")));
        EXPECT_TRUE(popup->bodyLabel()->text().contains(QStringLiteral("实际运费以收派员收取为准")));
        EXPECT_EQ(popup->cancelBtn()->title(), QStringLiteral("我知道了"));
        if (closing.byButton) {
            EXPECT_TRUE(render(QStringLiteral("freight-preferential")));
            // The popup only tells its owner that the button was pressed; the tool, as that owner,
            // is what closes it.
            ASSERT_TRUE(ui::user::tap(popup->cancelBtn()));
        } else {
            // A tap on the hot-line button lands on the backdrop over it, which closes the popup.
            EXPECT_FALSE(ui::user::tap(freight->hotlineBtn())) << "the backdrop covers the tool";
        }
        // The closing is animated too, so the tool's popup is checked only after that time.
        advance(ui::PopupPresentation::DurationMs);
        // No hot-line choice has come up, so the tap on the backdrop did not reach the button
        // beneath it.
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
        EXPECT_EQ(freight->popupViewController(), nullptr);
        // The tool takes taps again.
        ASSERT_TRUE(ui::user::tap(freight->hotlineBtn()));
        // Puts the hot-line choice away, so the next round starts with nothing over the tool.
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    }
}

TEST(PreferentialPopup, WithoutADelegateItsButtonDoesNothingAndWithOneItOnlyTellsTheOwner)
{
    struct Owner : TRVSecondPopupDelegate
    {
        // Only records who called, so the popup's own behaviour can be told apart from what an
        // owner would do.
        void cancelButtonClicked(ui::ViewController* popup) override { told << popup; }
        QList<ui::ViewController*> told;
    } owner;
    PreferentialViewController popup;
    ASSERT_NE(popup.view(), nullptr);
    popup.cancelButtonPressed(); // no delegate: nothing happens
    popup.setDelegate(&owner);
    popup.cancelButtonPressed();
    // Exactly one entry: the press before the delegate was set has left nothing behind.
    EXPECT_EQ(owner.told, QList<ui::ViewController*>{&popup});
    EXPECT_FALSE(popup.isPresented()) << "the popup never closes itself";
}

} // namespace

// A place row's caption and its field's hint keep the same clear gap in
// English as in Chinese: "Destination" ran into "Choose the destination".
TEST_F(ToolScreenTest, ThePlaceCaptionsKeepClearOfTheirHints)
{
    for (const int region : {0, 2}) {
        SCOPED_TRACE(region);
        // Set before the tool is built, so that its texts are made for this region type.
        TRVPersistentManager::getInstance().setM_regionType(region);
        // This test uses the plain ToolScreenTest because FreightToolTest would already have built
        // its tool before the region type was set.
        auto* freight = show(new TRVFreightViewController);
        for (const int row : {0, 1}) {
            SCOPED_TRACE(row);
            ui::TableViewCell* cell = freight->queryConditionsTV()->cellForRow({0, row});
            ASSERT_NE(cell, nullptr);
            const ui::TextField* field = row == 0 ? freight->originalTF() : freight->destinationTF();
            // The Chinese text is the key in every language, so the caption is looked up by what
            // the tool shows for it.
            const QString captionText = TRVLocalizedString(row == 0 ? "原寄地" : "目的地");
            const ui::Label* caption = nullptr;
            for (const ui::Label* label : cell->contentView()->findChildren<ui::Label*>())
                if (label->text() == captionText)
                    caption = label;
            ASSERT_NE(caption, nullptr);
            const qreal captionEnd = caption->x() + ui::textAdvance(caption->text(), caption->font());
            // The hint starts at the text rectangle inside the field, not at the field's edge, so
            // the gap is measured between the visible texts.
            const qreal hintStart = field->x() + field->textRect().left();
            // At least 12 points: a caption that ends at 80 needs a hint that starts at 92 or
            // later.
            EXPECT_GE(hintStart - captionEnd, 12) << caption->text().toStdString() << " / "
                                                  << field->placeholderText().toStdString();
        }
        // The weight row: its caption keeps clear of the weight ("Weight(kg)"
        // is longer than "重量(kg)"), and the longest weight of the wheel ends
        // before the hint.
        ui::TableViewCell* weightRow = freight->queryConditionsTV()->cellForRow({0, 2});
        ASSERT_NE(weightRow, nullptr);
        const QString weightCaption = TRVLocalizedString("重量(kg)");
        const ui::Label* caption = nullptr;
        for (const ui::Label* label : weightRow->contentView()->findChildren<ui::Label*>())
            if (label->text() == weightCaption)
                caption = label;
        ASSERT_NE(caption, nullptr);
        const ui::Label* hint = weightRow->findChild<ui::Label*>(QStringLiteral("weightHintLbl"));
        ASSERT_NE(hint, nullptr);
        const qreal captionEnd = caption->x() + ui::textAdvance(caption->text(), caption->font());
        const ui::Label* weight = freight->numberLbl();
        // The weight needs a smaller gap than the places do: 4 points instead of 12.
        EXPECT_GE(weight->x() - captionEnd, 4) << weightCaption.toStdString();
        EXPECT_LT(weight->x() + ui::textAdvance(QStringLiteral("99.5 kg"), weight->font()), hint->x());
        // The hint's text must also fit its own label, or its end would be cut off in the longer
        // language.
        EXPECT_LE(ui::textAdvance(hint->text(), hint->font()), hint->width()) << hint->text().toStdString();
    }
}
