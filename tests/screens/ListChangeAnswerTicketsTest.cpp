// Two screens alive at once, the first one's request held at the stand-in
// server: the answer to another screen's request arrives first and the first
// screen does not move; then its own answer arrives and it does.
#include "MemberServerTestSupport.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "UI/Common/TRVLoadView.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Send/SendCell/TRVSendOrderCells.h"
#include "UI/Mainland/Send/TRVSendViewController.h"

#include "controls/Button.h"
#include "controls/SegmentedControl.h"
#include "table/TableView.h"

#include <functional>

namespace {

// Declared ahead because the two types need each other: the cases' functions take the fixture by
// reference, and the fixture takes ChangeCase as its parameter type.
class ListChangeAnswerTicketsTest;

// One scenario, told as three steps the test runs in order: `first` leaves a request held,
// `second` gets an answer to the same method, and `shown` turns the first screen into text that
// can be compared before and after.
struct ChangeCase
{
    const char* name;
    const char* method; // the server method of the first screen's request, held
    // Opens the first screen and makes it send its request.
    std::function<TRVBaseViewController*(ListChangeAnswerTicketsTest&)> first;
    // Another screen sends the same kind of request; the server answers it at once.
    std::function<void(ListChangeAnswerTicketsTest&)> second;
    // What a person sees of the first screen.
    std::function<QString(TRVBaseViewController*)> shown;
    // Whether the first screen's own answer changes what it shows.
    bool ownAnswerShows = true;
    // How the server answers the second screen: refused (what an unchecked
    // screen would tell), or answered (rows an unchecked list would add).
    const char* secondFault = "close";
};

// The using declarations make inherited members public, because the lambdas in kCases are not
// members of the fixture and reach it from outside.
class ListChangeAnswerTicketsTest : public MemberServerTest, public testing::WithParamInterface<ChangeCase>
{
public:
    using MemberServerTest::facade;
    using MemberServerTest::show;
    using MemberServerTest::until;

    // Shows the screen and waits until `loaded` holds. The wait is an EXPECT because ASSERT cannot
    // be used in a function that returns a value: a timeout is reported, and the screen is
    // returned all the same.
    template <class Screen> Screen* open(Screen* screen, const std::function<bool(Screen*)>& loaded)
    {
        show(screen);
        EXPECT_TRUE(until([&] { return loaded(screen); }));
        return screen;
    }
    // Like open(), but puts the screen on top of the current stack, so the first screen stays
    // alive beneath it with its request pending. The clock is moved on by a transition's length
    // before the wait.
    template <class Screen> Screen* push(Screen* screen, const std::function<bool(Screen*)>& loaded)
    {
        navigation->pushViewController(screen, false);
        advance(ui::Window::TransitionMs);
        EXPECT_TRUE(until([&] { return loaded(screen); }));
        return screen;
    }
    // The row of a shown list with the id, scrolled into view.
    template <class Cell> static Cell* cellOf(ui::TableView* table, const QStringList& ids, const QString& id)
    {
        // The position in `ids` is used as the row in section 0, so `ids` must be in the table's
        // order and have one entry per row. An id that is not listed gives -1 and so a null cell;
        // a cell of another class gives null too, which is why callers test the result.
        const int row = int(ids.indexOf(id));
        if (row < 0)
            return nullptr;
        table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        return qobject_cast<Cell*>(table->cellForRow({0, row}));
    }
    // A row without an id adds an empty string instead of being skipped; this keeps the positions
    // equal to the table's rows, as cellOf() needs.
    static QStringList orders(const TRVSendViewController* list, int kind)
    {
        QStringList ids;
        for (const auto& row : list->rows(kind))
            ids << row.orderID().value_or(QString());
        return ids;
    }
    // Keeps one entry per row for cellOf(), with an empty string where the waybill has no id.
    static QStringList waybills(const TRVReciveViewController* list)
    {
        QStringList ids;
        for (const auto& row : list->rows())
            ids << row.waybillID().value_or(QString());
        return ids;
    }
    static bool loading(TRVBaseViewController* screen)
    {
        // Tests isHidden() and not isVisible(): a widget is also not visible when an ancestor is
        // hidden, and the first screen is asked about while another covers it. The parent check
        // leaves out a loading view that is not on this screen's own view.
        const TRVLoadView* spinner = screen->loadingView();
        return spinner && spinner->parentWidget() == screen->view() && !spinner->isHidden();
    }
    static bool sentRows(TRVSendViewController* list) { return !list->rows(TRVSendViewController::NotSigned).isEmpty(); }
    TRVSendViewController* openSentList(bool pushed)
    {
        // Stored as a std::function because push() and open() deduce Screen from this argument as
        // well, and deduction fails for a plain function pointer. Callers that pass a lambda name
        // Screen explicitly instead.
        const std::function<bool(TRVSendViewController*)> loaded = sentRows;
        return pushed ? push(new TRVSendViewController, loaded) : open(new TRVSendViewController, loaded);
    }
    // The top row of the not-signed segment, swiped away and confirmed.
    static void swipeToDelete(TRVSendViewController* list)
    {
        // The order matters: the swipe brings out the button, its tap raises the question, and the
        // choice confirms. A failed ASSERT leaves only this helper, so the caller goes on.
        ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
        ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    }
};

// Within a case both screens use the same server method, since an answer told apart by method
// alone is what could reach the wrong screen. Where ids are given, the two requests name different
// ones.
const ChangeCase kCases[] = {
    {"sent list hasten", "order.changeOrder",
     [](ListChangeAnswerTicketsTest& t) -> TRVBaseViewController* {
         // For this order the tap alone sends the request; the order the second list uses asks for
         // a confirmation first, though the same button is tapped.
         TRVSendViewController* list = t.openSentList(false);
         auto* cell = t.cellOf<TRVSendUnSignedOrderCell>(
             list->tableview(), t.orders(list, TRVSendViewController::NotSigned), QStringLiteral("900000000001"));
         EXPECT_TRUE(cell && ui::user::tap(cell->cancelButton()));
         return list;
     },
     [](ListChangeAnswerTicketsTest& t) {
         // The second list cancels another order; the server refuses it.
         TRVSendViewController* list = t.openSentList(true);
         auto* cell = t.cellOf<TRVSendUnSignedOrderCell>(
             list->tableview(), t.orders(list, TRVSendViewController::NotSigned), QStringLiteral("900000000002"));
         ASSERT_TRUE(cell && ui::user::tap(cell->cancelButton()));
         ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
     },
     [](TRVBaseViewController* screen) -> QString {
         auto* list = qobject_cast<TRVSendViewController*>(screen);
         // The waiting state is part of the text, so the screen's own answer shows as a change
         // even when the orders stay the same.
         return QString::fromLatin1(ListChangeAnswerTicketsTest::loading(list) ? "waiting " : "answered ") +
                ListChangeAnswerTicketsTest::orders(list, TRVSendViewController::NotSigned).join(QLatin1Char(','));
     }},
    {"sent list delete", "waybill.deleteSendWaybillsCN",
     [](ListChangeAnswerTicketsTest& t) -> TRVBaseViewController* {
         // The row leaves the list on confirmation, before the server answers. The text taken
         // while waiting already lacks it, and a successful answer changes nothing more, hence the
         // false at the end of this case.
         TRVSendViewController* list = t.openSentList(false);
         t.swipeToDelete(list);
         return list;
     },
     [](ListChangeAnswerTicketsTest& t) { t.swipeToDelete(t.openSentList(true)); },
     [](TRVBaseViewController* screen) -> QString {
         // A refusal heard as its own would bring the deleted row back.
         return ListChangeAnswerTicketsTest::orders(qobject_cast<TRVSendViewController*>(screen),
                                                    TRVSendViewController::NotSigned)
             .join(QLatin1Char(','));
     },
     false},
    {"received list cancel of a pick-up choice", "waybill.cancelChange",
     [](ListChangeAnswerTicketsTest& t) -> TRVBaseViewController* {
         // The list has to be loaded first, as the cancel button belongs to one of its rows; only
         // the request sent by the tap is held.
         auto* list = t.open<TRVReciveViewController>(
             new TRVReciveViewController, [](TRVReciveViewController* l) { return !l->rows().isEmpty(); });
         auto* cell = t.cellOf<TRVReciveUnSignedCell>(list->tableview(), t.waybills(list),
                                                      QStringLiteral("612345678909"));
         EXPECT_TRUE(cell && ui::user::tap(cell->cancelSelectButton()));
         return list;
     },
     [](ListChangeAnswerTicketsTest& t) {
         // A second received list is open; another waybill's choice is cancelled and refused.
         t.push<TRVReciveViewController>(new TRVReciveViewController,
                                         [](TRVReciveViewController* l) { return !l->rows().isEmpty(); });
         // Sent through the facade and not by a tap, so the refusal belongs to neither list's own
         // request while both are open to hear it.
         TRVWaybillCancelForwardInputUIData input;
         input.setWaybillID(QStringLiteral("612345678902"));
         t.facade.facade.cancelForwardWaybillWithData(&input);
     },
     [](TRVBaseViewController* screen) -> QString {
         // Reports the wait and the forward flag of the one waybill the first list cancelled;
         // changes to other rows do not count.
         auto* list = qobject_cast<TRVReciveViewController*>(screen);
         QString shown = QString::fromLatin1(ListChangeAnswerTicketsTest::loading(list) ? "waiting" : "answered");
         for (const auto& row : list->rows())
             if (row.waybillID() == QStringLiteral("612345678909"))
                 shown += QStringLiteral(" forwarded ") + row.forwardFlag().value_or(QString());
         return shown;
     }},
    {"self-pick-up choice and the followed points", "store.attentionList",
     [](ListChangeAnswerTicketsTest& t) -> TRVBaseViewController* {
         // Shown without waiting for rows, unlike the other cases: the held request is the one
         // that loads the followed points, so a wait for them here could not end.
         auto* choice = new TRVShopTransferViewController;
         choice->setWaybillID(QStringLiteral("612345678903"));
         t.show(choice);
         return choice;
     },
     [](ListChangeAnswerTicketsTest& t) {
         // This push waits for rows, so the second request has to succeed; the case therefore ends
         // with a null fault in place of the default refusal.
         t.push<TRVMyServicePointViewController>(
             new TRVMyServicePointViewController,
             [](TRVMyServicePointViewController* s) { return !s->myLanxShopList().isEmpty(); });
     },
     [](TRVBaseViewController* screen) -> QString {
         // The ids of the followed points, joined; they are expected to differ once the held
         // answer arrives.
         auto* choice = qobject_cast<TRVShopTransferViewController*>(screen);
         QStringList ids;
         for (const auto& shop : choice->myShops())
             ids << shop.storeID().value_or(QString());
         return ids.join(QLatin1Char(','));
     },
     true, nullptr},
};

// Takes the first screen's text three times: while its request is held, after the second screen's
// answer, and after its own. The first two must be equal; the third differs or not as
// ownAnswerShows says.
TEST_P(ListChangeAnswerTicketsTest, AnotherScreensAnswerLeavesTheFirstWaitingForItsOwn)
{
    const ChangeCase& c = GetParam();
    const QString method = QString::fromLatin1(c.method);
    ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=hold")));
    TRVBaseViewController* first = c.first(*this);
    TRVHttpQueue& queue = facade.service.httpQueue();
    // One active operation that is also the held one means the screen's other requests are over,
    // so nothing but the two answers under test can change the text later.
    ASSERT_TRUE(until([&] { return server->heldReplies() == 1 && queue.activeOperationCount() == 1; }));
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    const QString waiting = c.shown(first);

    // Ends the hold for new requests while the held reply stays back; otherwise the second
    // screen's request would be held as well.
    server->faults().clearAll();
    // Null sets no fault, so the server answers the second screen normally.
    if (c.secondFault) {
        ASSERT_TRUE(server->faults().apply(method + QLatin1Char('=') + QString::fromLatin1(c.secondFault)));
    }
    // The ASSERTs inside the case's lambda return from that lambda alone; this wrapper makes such
    // a failure end the test too.
    ASSERT_NO_FATAL_FAILURE(c.second(*this));
    // The count reaches 2 when the second request is seen, and the active operations fall back to
    // 1, the held one, when its answer is in. Either condition alone could hold too early.
    ASSERT_TRUE(until([&] { return requestsOf(method).size() >= 2 && queue.activeOperationCount() <= 1; }));
    // Gives a wrongly delivered answer time to show on the first screen before the comparison.
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    EXPECT_EQ(c.shown(first), waiting) << "another screen's answer";

    // Faults go before the release, so a request that follows from the first screen's own answer
    // is not refused and idle() can be reached.
    server->faults().clearAll();
    server->releaseHeld();
    ASSERT_TRUE(idle());
    const QString answered = c.shown(first);
    // With ownAnswerShows the change proves that the first screen was still listening; without it,
    // equality proves that its own answer did not undo what was shown.
    if (c.ownAnswerShows)
        EXPECT_NE(answered, waiting) << "its own answer";
    else
        EXPECT_EQ(answered, waiting) << "its own answer settles what it showed";
}

INSTANTIATE_TEST_SUITE_P(MainlandLists, ListChangeAnswerTicketsTest, testing::ValuesIn(kCases),
                         CaseName());

} // namespace
