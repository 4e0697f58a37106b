// The memo editor, the order detail and the member's waybill detail against
// the stand-in server.
#include "TextFitTestSupport.h"
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "UI/Common/OrderDetail/TRVMySendDetailCells.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"

#include "NotificationCenter.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "table/TableView.h"
#include "text/TextView.h"

#include "store/Store.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString memoOf(const QString& number)
{
    return TRVWaybillMemoPersistentData::waybillMemoByWaybillID(number).value_or(QStringLiteral("<none>"));
}

// --- The memo editor

class MemoEditorTest : public ScreenTest
{
protected:
    // Puts a plain screen under the editor, so that it is opened by a push as in use. Each call
    // replaces the window's root with a new stack, and `editor` then points to the newest editor.
    TRVSearchWaybillDetailMemoEditViewController* open(const QString& number)
    {
        auto* root = new TRVBaseViewController;
        auto* stack = new TRVNavigationController(root);
        window->setRootViewController(stack);
        editor = new TRVSearchWaybillDetailMemoEditViewController(number);
        stack->pushViewController(editor, false);
        ui::user::settle();
        return editor;
    }
    TRVSearchWaybillDetailMemoEditViewController* editor = nullptr;
};

TEST_F(MemoEditorTest, TenCharactersAtMostAndDoneStoresThem)
{
    open(QStringLiteral("612345678901"));
    EXPECT_EQ(editor->title(), QStringLiteral("备注"));
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("10"));
    ASSERT_TRUE(ui::user::tap(editor->textview()));
    ui::user::type(editor->textview(), QStringLiteral("门卫室代收快递1"));
    EXPECT_EQ(editor->textview()->text(), QStringLiteral("门卫室代收快递1"));
    // The counter shows what is left of ten: the seven Chinese characters and one digit make
    // eight, which leaves 2. The two digits typed next bring it to 0.
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("2"));
    ui::user::type(editor->textview(), QStringLiteral("23"));
    EXPECT_EQ(editor->textview()->text(), QStringLiteral("门卫室代收快递123"));
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("0"));
    ui::user::type(editor->textview(), QStringLiteral("4"));
    EXPECT_EQ(editor->textview()->text(), QStringLiteral("门卫室代收快递123")) << "the eleventh is refused";
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("0"));
    ui::user::pressKey(editor->textview(), Qt::Key_Backspace);
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("1"));
    // Typing alone must not touch the store; the memo is written by the button tapped below.
    EXPECT_EQ(memoOf(QStringLiteral("612345678901")), QStringLiteral("<none>")) << "nothing stored before 完成";

    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->customView())) << "完成";
    // The backspace took the last digit, so nine characters are stored and not the ten typed
    // before.
    EXPECT_EQ(memoOf(QStringLiteral("612345678901")), QStringLiteral("门卫室代收快递12"));
}

TEST_F(MemoEditorTest, PasteBeyondTheLimitIsRefusedWholeAndAnEmptyMemoIsStoredEmpty)
{
    // Stored before the editor opens, because the editor takes its first text and counter from the
    // store: three characters leave 7.
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(QStringLiteral("612345678902"));
    memo.setMemo(QStringLiteral("放门口"));
    memo.update();
    open(QStringLiteral("612345678902"));
    EXPECT_EQ(editor->textview()->text(), QStringLiteral("放门口"));
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("7")) << "what the stored memo leaves";
    // Asks the editor directly whether eight characters may go in at position 3. Three and eight
    // make eleven, one over the limit, and the answer covers the whole paste, so it is not
    // shortened to the seven that would fit.
    EXPECT_FALSE(editor->shouldChangeText(editor->textview(), 3, 0, QStringLiteral("一二三四五六七八")))
        << "a paste of eight onto three";
    // The refusal itself brings the counter to 0, although the text has not changed.
    EXPECT_EQ(editor->numLabel()->text(), QStringLiteral("0"));
    // Replaces the three characters from position 0 with nothing, which is a deletion and is
    // allowed. The question does not edit the text, so the test empties it by hand on the next
    // line.
    EXPECT_TRUE(editor->shouldChangeText(editor->textview(), 0, 3, QString()));
    editor->textview()->setText(QString());
    editor->completeButtonTouched();
    EXPECT_EQ(memoOf(QStringLiteral("612345678902")), QString()) << "kept as an empty memo";
}

// A stored memo opens with the counter at what it leaves of the ten, and the
// counter follows the text from there; it used to read "10" whatever the memo held.
TEST_F(MemoEditorTest, TheCounterOpensAtWhatTheStoredMemoLeaves)
{
    // Each row gives the counter on opening and after one Backspace: four stored characters leave
    // 6 and then 7, ten leave 0 and then 1. With no text there is nothing to delete, so the
    // counter stays at 10.
    const struct
    {
        const char* number;
        const char* memo; // none: no row for the number
        const char* counter;
        const char* afterOneDeleted;
    } cases[] = {
        {"612345678910", nullptr, "10", "10"},
        {"612345678911", "", "10", "10"},
        {"612345678912", "放门口给", "6", "7"},
        {"612345678913", "门卫室代收快递123", "0", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // A null memo writes no row and "" writes an empty one; the editor must open the same way
        // for both.
        if (c.memo) {
            TRVWaybillMemoPersistentData memo;
            memo.setWaybillID(QString::fromLatin1(c.number));
            memo.setMemo(QString::fromUtf8(c.memo));
            memo.update();
        }
        open(QString::fromLatin1(c.number));
        EXPECT_EQ(editor->textview()->text(), QString::fromUtf8(c.memo ? c.memo : ""));
        EXPECT_EQ(editor->numLabel()->text(), QString::fromLatin1(c.counter));
        ASSERT_TRUE(ui::user::tap(editor->textview()));
        // The cursor is moved to the end so that Backspace removes the last character wherever the
        // tap had put it.
        editor->textview()->setCursorPosition(int(editor->textview()->text().size()));
        ui::user::pressKey(editor->textview(), Qt::Key_Backspace);
        EXPECT_EQ(editor->numLabel()->text(), QString::fromLatin1(c.afterOneDeleted));
    }
}

// --- The order detail

class OrderDetailTest : public MemberServerTest
{
protected:
    // Returns without waiting for the server's answer, so a test can still see the cover; those
    // that need the data wait until the cover is gone.
    TRVMySendDetailViewController* open(const QString& order)
    {
        auto* root = show(new TRVBaseViewController);
        detail = new TRVMySendDetailViewController(order);
        TRVPageUtility::pushViewController(detail, root, false);
        ui::user::settle();
        return detail;
    }
    // Finds a label by its name in the cell at `row`. A missing row, or a cell of another type
    // such as a contact's, gives "<no row>", so a wrong row shows up as a failed comparison and
    // not as a crash.
    QString value(int row, const char* label) const
    {
        auto* cell = qobject_cast<TRVMySendDetailCell*>(detail->tableview()->cellForRow({0, row}));
        return cell ? cell->label(QString::fromLatin1(label))->text() : QStringLiteral("<no row>");
    }
    TRVMySendDetailViewController* detail = nullptr;
};

TEST_F(OrderDetailTest, ElectronicOrderShowsBothContactsAndTheMonthlyCard)
{
    open(QStringLiteral("900000000003"));
    // The answer has not come yet, so the cover is up; its going marks the moment from which the
    // rows can be read.
    EXPECT_TRUE(detail->coverView()->isVisible());
    ASSERT_TRUE(until([this] { return !detail->coverView()->isVisible(); }));
    EXPECT_EQ(detail->waybillType(), 1);
    // The five rows are sender, receiver, payment, order and waybill. An order of type 0 has four,
    // which moves payment to row 1 and the order to row 2.
    EXPECT_EQ(detail->tableview()->numberOfRows(0), 5);
    EXPECT_EQ(detail->heightForRowAtIndexPath({0, 2}), 220) << "a monthly account";
    auto* sender = qobject_cast<TRVMySendDetailUserCell*>(detail->tableview()->cellForRow({0, 0}));
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->nickTitleLabel()->text(), QStringLiteral("寄件人:"));
    EXPECT_EQ(sender->nickLabel()->text(), QStringLiteral("张三"));
    EXPECT_EQ(sender->addressLabel()->text(), QStringLiteral("上海市上海市浦东新区张江路88号"));
    auto* receiver = qobject_cast<TRVMySendDetailUserCell*>(detail->tableview()->cellForRow({0, 1}));
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->nickTitleLabel()->text(), QStringLiteral("收件人:"));
    EXPECT_EQ(receiver->phoneLabel()->text(), QStringLiteral("13900139000"));
    EXPECT_EQ(value(2, "paymentTypeLabel"), QStringLiteral("寄付月结"));
    EXPECT_EQ(value(2, "monthCardNumberLabel"), QStringLiteral("0210000001"));
    EXPECT_EQ(value(3, "orderNumLabel"), QStringLiteral("900000000003"));
    EXPECT_EQ(value(3, "orderStatusLabel"), QStringLiteral("下单成功"));
    EXPECT_EQ(value(4, "waybillNumLabel"), QStringLiteral("运单号暂未生成"));
    snapshot(QStringLiteral("order-detail"));

    // Another screen's order is not shown here.
    TRVOrderDetailOutputUIData other;
    // The foreign answer is handed straight to the callback with status "1" and type "0". If it
    // were taken, the number would change and the rows would no longer be five, and both are
    // checked below.
    other.setStatus(QStringLiteral("1"));
    other.setOrderID(QStringLiteral("900000000004"));
    other.setOrderType(QStringLiteral("0"));
    detail->TRVDataController_GetOrderDetailDidFinished(&other);
    EXPECT_EQ(detail->orderDetailData().orderID(), QStringLiteral("900000000003"));
    EXPECT_EQ(detail->tableview()->numberOfRows(0), 5);
}

// The sender's address wraps between its words and its row grows for it: the
// sample's "上海市上海市浦东新区张江路88号" needed 214 of the line's 210, and an
// address in the mainland's longest province, city and district needs three
// lines. The rows under it move down, each whole.
TEST_F(OrderDetailTest, TheSendersAddressReadsWholeInARowGrownForIt)
{
    using longest_values::Region;
    using longest_values::Script;
    using Level = platform::GazetteerPlace;
    // Gives the longest mainland place name of a level in simplified script, so the case follows
    // the place data and not a name written down here.
    const auto name = [](Level::Level level) {
        return longest_values::nameIn(longest_values::longestPlace(Region::Mainland, level, Script::Simplified),
                                      Script::Simplified);
    };
    const struct
    {
        const char* what;
        QString province, city, district;
    } cases[] = {
        {"the sample", QStringLiteral("上海市"), QStringLiteral("上海市"), QStringLiteral("浦东新区")},
        {"the longest places", name(Level::Province), name(Level::City), name(Level::District)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject sender{{"provinceName", c.province}, {"cityName", c.city}, {"districtName", c.district},
                                 {"address", QStringLiteral("张江路88号")}, {"contactName", QStringLiteral("张三")},
                                 {"contactTel", QStringLiteral("13800138000")}};
        // Rewrites the sender stored with the order before the screen opens, so the address under
        // test arrives through an ordinary answer of the server.
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member_order SET sendInfo = :info WHERE orderNo = :no"),
                                         {{"info", QString::fromUtf8(QJsonDocument(sender).toJson(QJsonDocument::Compact))},
                                          {"no", QStringLiteral("900000000004")}}));
        open(QStringLiteral("900000000004"));
        ASSERT_TRUE(until([this] { return !detail->coverView()->isVisible(); }));
        auto* row = qobject_cast<TRVMySendDetailUserCell*>(detail->tableview()->cellForRow({0, 0}));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->addressLabel()->text(), c.province + c.city + c.district + QStringLiteral("张江路88号"));
        // Translates the label's bottom edge into the row's coordinates; a row that had not grown
        // with the wrapped address would end above it.
        EXPECT_LE(row->addressLabel()->mapTo(row, QPoint(0, row->addressLabel()->height())).y(), row->height());
        // Looks over the whole window, so texts in the rows below the sender's are covered as
        // well.
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        navigation = nullptr;
    }
}

TEST_F(OrderDetailTest, OrdinaryOrderHasFourRowsAndAnUnknownOrderGoesBack)
{
    // The same steps as for the electronic order, but with type 0: the rows after the first
    // contact sit one place higher.
    open(QStringLiteral("900000000004"));
    ASSERT_TRUE(until([this] { return !detail->coverView()->isVisible(); }));
    EXPECT_EQ(detail->waybillType(), 0);
    EXPECT_EQ(detail->tableview()->numberOfRows(0), 4);
    EXPECT_EQ(value(1, "paymentTypeLabel"), QStringLiteral("寄付现结"));
    EXPECT_EQ(value(2, "orderStatusLabel"), QStringLiteral("已预约"));
    navigation->popViewController(false);
    ui::user::settle();

    open(QStringLiteral("900000009999"));
    // An unknown order ends in an alert, so the wait is for the alert and not for the cover to go.
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|订单不存在|确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // The screen closes only some time after the button is pressed, so the clock has to pass that
    // delay before the stack is counted.
    advance(TRVPageUtility::DelayMs);
    // The one left is the plain screen that open() put under the detail.
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "closed after the failure";
}

TEST_F(OrderDetailTest, NoOrderNumberAsksNothingLeavesNoCoverAndCloses)
{
    // With an empty number the alert is there as soon as open() returns, so nothing is waited for;
    // the server's log then confirms that no request went out.
    open(QString());
    EXPECT_FALSE(detail->coverView()->isVisible()) << "no answer is coming to take it away";
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|暂无相关订单信息|确定")});
    EXPECT_TRUE(server->requestLog().requestsJson(QStringLiteral("order.getOrderDetails")).isEmpty());
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "closed";
}

TEST_F(OrderDetailTest, AWaybillRowOfTwelveDigitsOpensTheMembersWaybill)
{
    open(QStringLiteral("O61000002"));
    ASSERT_TRUE(until([this] { return !detail->coverView()->isVisible(); }));
    // The waybill's row is the last one for both types of order, row 4 of five or row 3 of four,
    // so counting from the end does not depend on the type.
    const int last = detail->tableview()->numberOfRows(0) - 1;
    EXPECT_EQ(value(last, "waybillNumLabel"), QStringLiteral("612345678901"));
    ASSERT_TRUE(ui::user::tap(detail->tableview()->cellForRow({0, last})));
    auto* waybill = top<TRVWaybillDetailViewController>();
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(waybill->waybillID(), QStringLiteral("612345678901"));
    // Type 1 opens the waybill as one the member sent, type 0 as one received; the tests of the
    // waybill detail below pass the same values.
    EXPECT_EQ(waybill->waybillType(), 1);
}

// --- The member's waybill detail

class MemberWaybillDetailTest : public MemberServerTest
{
protected:
    TRVWaybillDetailViewController* open(const QString& number, int type)
    {
        auto* root = show(new TRVBaseViewController);
        detail = new TRVWaybillDetailViewController(number, type);
        TRVPageUtility::pushViewController(detail, root, false);
        ui::user::settle();
        // Ends on a route or on an alert, so a refused number does not hold the test until the
        // wait runs out; the test itself then checks which of the two came.
        EXPECT_TRUE(until([this] { return !detail->routeArray().isEmpty() || !ui::user::choicesOnScreen().isEmpty(); }));
        return detail;
    }
    TRVWaybillDetailViewController* detail = nullptr;
};

TEST_F(MemberWaybillDetailTest, DeliveredReceivedWaybillOffersRatingPictureAndShare)
{
    open(QStringLiteral("612345678901"), 0);
    EXPECT_EQ(detail->title(), QStringLiteral("快件详情"));
    EXPECT_EQ(detail->waybillNumLabel()->text(), QStringLiteral("612345678901"));
    EXPECT_EQ(labelTextCut(detail->waybillNumLabel()), QString()) << "the number reads whole beside the memo";
    EXPECT_TRUE(detail->isEvaluateEnabled()) << "delivered and a member";
    // The tab for the signature picture comes with delivery: the received waybill still on its
    // way, in the next test, has only the route tab.
    EXPECT_EQ(detail->tabTags(), (QList<int>{TRVWaybillDetailRules::RouteTabTag, TRVWaybillDetailRules::SignImageTabTag}));
    snapshot(QStringLiteral("member-waybill-detail"));

    ASSERT_TRUE(ui::user::tap(detail->shareButton()));
    // The sheet slides in, so the clock is moved by the length of the slide before its buttons are
    // used.
    advance(ShareComponentActionSheet::SlideMs);
    ASSERT_NE(detail->shareSheet(), nullptr);
    EXPECT_TRUE(detail->shareSheet()->isShown());
    snapshot(QStringLiteral("member-waybill-share"));
    ASSERT_TRUE(ui::user::tap(detail->shareSheet()->findChild<ui::Button*>(QStringLiteral("shareToWeibo"))));
    ASSERT_FALSE(kits.weibo.sentMessages().isEmpty());
    const QStringList lines = kits.weibo.sentMessages().last().text.split(QLatin1Char('\n'));
    // The number, at least one route line and the empty piece after the last line break make
    // three: "a\nb\n" splits into "a", "b" and "".
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("运单号:612345678901"));
    const auto& first = detail->routeArray().first();
    // A route line is made of place, message and scan time in that order, and the first one shared
    // is the first one in routeArray().
    EXPECT_EQ(lines.at(1), QStringLiteral("%1 %2 %3").arg(*first.address(), *first.routeMsg(), *first.scanDateTime()));
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends in a line break";

    // Gives the sheet time to slide away again before the tabs beneath it are tapped.
    advance(ShareComponentActionSheet::SlideMs);
    auto* signTab = detail->functionTabView()->findChild<ui::Button*>(QStringLiteral("tab1001"));
    ASSERT_TRUE(ui::user::tap(signTab));
    // The picture is fetched only after the tab is tapped, so it has to be waited for.
    ASSERT_TRUE(until([this] { return !detail->signImageView()->image().isNull(); }));
    EXPECT_TRUE(requestsOf(QStringLiteral("waybill.validatebillImage")).isEmpty()) << "no SMS code for the member";

    ASSERT_TRUE(ui::user::tap(detail->evaluateButton()));
    auto* review = top<TRVReviewCourierViewController>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->data().waybillID(), QStringLiteral("612345678901"));
    // Type 0, given to open(), reaches the review as "not sent out".
    EXPECT_FALSE(review->data().isSendOut());
}

TEST_F(MemberWaybillDetailTest, OnTheWayReceivedWaybillCannotBeRatedAndOthersAnswersAreIgnored)
{
    open(QStringLiteral("612345678904"), 0);
    // For a received waybill the rating depends on delivery; the sent one with this same number
    // can be rated in the next test.
    EXPECT_FALSE(detail->isEvaluateEnabled());
    EXPECT_EQ(detail->tabTags(), QList<int>{TRVWaybillDetailRules::RouteTabTag});
    // The bar stays in sight, grey, and takes no touch.
    ASSERT_TRUE(detail->evaluateButton()->isVisible());
    EXPECT_EQ(detail->evaluateButton()->title(), QStringLiteral("评价收派员"));
    EXPECT_EQ(detail->evaluateButton()->layer().backgroundColor, QColor(118, 118, 118));
    // The result of the tap is left unchecked, since the button is meant to take no touch. Passing
    // the delay afterwards makes sure that a review opening late would be noticed too.
    ui::user::tap(detail->evaluateButton());
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(top<TRVWaybillDetailViewController>(), detail) << "no review opens";
    snapshot(QStringLiteral("member-waybill-not-delivered"));
    // Kept so that the text can be compared after the foreign answer below.
    const QString latest = detail->latestRouteLabel()->text();

    // An answer for another number, with a different state and a single empty route item. Taking
    // it would change the number and the latest route, so both are compared with what stood there
    // before.
    TRVWaybillPrivateDetailOutputUIData other;
    other.setStatus(QStringLiteral("1"));
    other.setWaybillID(QStringLiteral("612345678901"));
    other.setWaybillStatus(QStringLiteral("4"));
    other.setRouter({TRVWaybillRouteItemOutputUIData()});
    detail->TRVDataController_GetWaybillPrivateDetailDidFinished(&other);
    EXPECT_EQ(detail->waybillNumLabel()->text(), QStringLiteral("612345678904"));
    EXPECT_EQ(detail->latestRouteLabel()->text(), latest);
    EXPECT_FALSE(detail->isEvaluateEnabled());
}

TEST_F(MemberWaybillDetailTest, SentWaybillRatesWhateverItsStateAndTheMemoButtonOpensTheEditor)
{
    // The number is that of the undelivered waybill above, so the only difference is type 1:
    // rating is open before delivery, and the stub tab stands beside the route.
    open(QStringLiteral("612345678904"), 1);
    EXPECT_TRUE(detail->isEvaluateEnabled());
    EXPECT_EQ(detail->tabTags(), (QList<int>{TRVWaybillDetailRules::RouteTabTag, TRVWaybillDetailRules::StubsTabTag}));
    ASSERT_TRUE(ui::user::tap(detail->memoButton()));
    auto* editor = top<TRVSearchWaybillDetailMemoEditViewController>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ui::user::tap(editor->textview()));
    ui::user::type(editor->textview(), QStringLiteral("加急"));
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->customView())) << "完成";
    // The editor closes after a delay; once it has passed, the same detail object must be on top
    // again and show the new memo.
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(top<TRVWaybillDetailViewController>(), detail);
    EXPECT_EQ(detail->memoTextField()->text(), QStringLiteral("加急")) << "shown on return";
    EXPECT_TRUE(idle());

    // The waybill was the member's: after a logout nobody rates it here.
    TRVPersistentManager::getInstance().logout();
    // The logout takes effect on the screens through pending events, so they have to run before
    // the top of the stack is looked at.
    ui::user::settle();
    EXPECT_EQ(top<TRVWaybillDetailViewController>(), nullptr) << "the detail left with the member";
}

} // namespace
