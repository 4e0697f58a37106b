// The order form's pieces on their own: the booking sheet, the hand-over and
// payment options with the monthly-card row, the rule popup and the
// repeat-order check's countdown.
#include "MemberServerTestSupport.h"
#include "ControlGridChecks.h"
#include "FillOrderRows.h"
#include "ScreenTestSupport.h"
#include "WeightStepperChecks.h"

#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/BookTime/BookTimeActionSheet.h"
#include "UI/Mainland/Home/FillOrder/InsuranceRulesViewController.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"

#include "controllers/NavigationController.h"
#include "controllers/PopupPresentation.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"
#include "text/TextView.h"

#include <QDate>

namespace {

using Row = TRVFillOrderRules::Row;

// Keeps the reported texts in order. Cancel adds an empty text, while a confirm with nothing to
// book adds no entry, so the tests can tell the two apart by the list's size.
class SheetListener : public BookTimeActionSheetDelegate
{
public:
    void selectedBookDateAndTimeFinished(const QString& text) override { heard << text; }
    QStringList heard;
};

// One sheet on a bare host controller, with a listener that outlives the individual steps. Each
// move of the sheet is followed by an advance of SlideMs, so that the next check or tap meets it
// at rest; a test that wants it in mid-move leaves the advance out.
class BookTimeSheetTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new ui::ViewController;
        window->setRootViewController(host);
        sheet = new BookTimeActionSheet(host->view());
        sheet->buildBookTimeActionSheet(host->view()->height());
        sheet->show();
        sheet->setBookDelegate(&listener);
    }
    // The two lists run in parallel: slots[i] belongs to days[i]. The first day and its first slot
    // become the choice, so a confirm straight after an offer books days[0] with slots[0][0].
    // QList::value gives an empty value where an entry is missing, so a first day without slots
    // leaves an empty chosen time instead of reading out of range.
    void offer(const QStringList& days, const QList<QStringList>& slots)
    {
        sheet->setDateArray(days);
        sheet->setSelectedDate(days.value(0));
        sheet->setTimeArray(slots);
        sheet->setTimeArrayOfDate(slots.value(0));
        sheet->setSelectedTime(slots.value(0).value(0));
        // Both lists are reloaded after the new data is set and before the slide, so that the rows
        // and slots the tests read come from this offer and not from the one before.
        sheet->dateTV()->reloadData();
        sheet->timeCV()->reloadData();
        sheet->animationOfSelf();
        advance(BookTimeActionSheet::SlideMs);
    }
    // Finds a slot by its text and returns the label's parent, the widget that takes the tap and
    // carries the selected frame. Hidden labels are passed over, so a label that still holds the
    // text off screen cannot match. Null means the slot is not shown, so callers assert it before
    // tapping.
    QWidget* slot(const QString& text) const
    {
        for (ui::Label* label : sheet->timeCV()->findChildren<ui::Label*>(QStringLiteral("slotLabel")))
            if (label->text() == text && label->isVisible())
                return label->parentWidget();
        return nullptr;
    }
    // Counts from the scheduler's date, not from QDate::currentDate(), so that the expected days
    // follow the clock the test runs on. A negative offset gives a past day.
    static QString day(int offset)
    {
        return platform::Scheduler::current().currentDateTime().date().addDays(offset).toString(
            QStringLiteral("yyyy-MM-dd"));
    }

    ui::ViewController* host = nullptr;
    BookTimeActionSheet* sheet = nullptr;
    SheetListener listener;
};

} // namespace

TEST_F(BookTimeSheetTest, DaysAreNamedFromTheClockAndASlotTapReportsAndHides)
{
    // The second day has other slots than the first, so finding 14:00-16:00 later shows that the
    // slot list followed the day tapped.
    offer({day(0), day(1), day(2), day(3)}, {{"09:00-11:00"}, {"11:00-13:00", "14:00-16:00"}, {}, {}});
    ASSERT_TRUE(sheet->isShown());
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/booktime-sheet-days.png"));
    // Today, tomorrow and the day after have a word; the fourth day, three days ahead, has none
    // and shows its date alone.
    const char* words[] = {"今天", "明天", "后天", ""};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        ui::TableViewCell* cell = sheet->dateTV()->cellForRow({0, row});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->text(), QString::fromUtf8(words[row]));
        EXPECT_EQ(cell->detailTextLabel()->text(), day(row));
    }

    // Another day shows its slots; a slot tap reports the day and the slot.
    ASSERT_TRUE(ui::user::tap(sheet->dateTV()->cellForRow({0, 1})));
    advance(BookTimeActionSheet::SlideMs);
    ASSERT_TRUE(slot(QStringLiteral("14:00-16:00")));
    ASSERT_TRUE(ui::user::tap(slot(QStringLiteral("14:00-16:00"))));
    advance(BookTimeActionSheet::SlideMs);
    // Comparing the whole list also shows that the tap on the day reported nothing by itself: the
    // single entry comes from the slot.
    EXPECT_EQ(listener.heard, QStringList{day(1) + QStringLiteral(" 14:00-16:00")});
    EXPECT_FALSE(sheet->isShown());

    // Cancel reports the empty text.
    sheet->animationOfSelf();
    advance(BookTimeActionSheet::SlideMs);
    ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QStringLiteral("cancelButton"))));
    advance(BookTimeActionSheet::SlideMs);
    // The entry before this one was a day with a slot, so an empty last entry can only have been
    // added by cancel.
    EXPECT_EQ(listener.heard.last(), QString());
}

// The slot chosen stays when another day offers it too; a day that does not
// offer it has its first slot chosen, so that "确定" never reports a slot the
// day lacks; a day without slots reports nothing.
TEST_F(BookTimeSheetTest, AnotherDayKeepsTheSlotChosenOnlyWhereItOffersIt)
{
    // Neighbouring days share some slots: the first two share 14:00-16:00, the second and third
    // 11:00-13:00, and the last has none. That makes both the kept and the replaced choice
    // reachable.
    offer({day(0), day(1), day(2), day(3)},
          {{"09:00-11:00", "14:00-16:00"}, {"11:00-13:00", "14:00-16:00"}, {"11:00-13:00", "16:00-18:00"}, {}});
    auto* confirm = sheet->findChild<ui::Button*>(QStringLiteral("confirmButton"));
    ASSERT_NE(confirm, nullptr);
    // The steps depend on their order, as each starts from the slot the one before left chosen.
    // 14:00-16:00 survives the move to row 1; row 2 lacks it and falls to 11:00-13:00; row 0 lacks
    // that in turn and falls to 09:00-11:00.
    const struct
    {
        int dayRow;
        const char* chosen; // after the day is tapped
        const char* highlighted;
        // A null text stands for no report at all, which differs from the empty text that cancel
        // reports.
        QString heard;
    } steps[] = {
        {1, "14:00-16:00", "14:00-16:00", day(1) + QStringLiteral(" 14:00-16:00")}, // offered: kept
        {2, "11:00-13:00", "11:00-13:00", day(2) + QStringLiteral(" 11:00-13:00")}, // not offered: the first
        {0, "09:00-11:00", "09:00-11:00", day(0) + QStringLiteral(" 09:00-11:00")},
        {3, "", "", QString()}, // no slots: nothing reported
    };
    // Puts 14:00-16:00 in place of the first slot before the steps begin. Otherwise a sheet that
    // went back to the first slot on each change of day could not be told from one that keeps the
    // choice where it can.
    ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QStringLiteral("timeButton"))));
    advance(BookTimeActionSheet::SlideMs);
    ASSERT_TRUE(ui::user::tap(slot(QStringLiteral("14:00-16:00"))));
    advance(BookTimeActionSheet::SlideMs);
    ASSERT_EQ(listener.heard, QStringList{day(0) + QStringLiteral(" 14:00-16:00")});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.dayRow);
        // Emptied for each step, so that the comparison at its end sees just that step's report.
        listener.heard.clear();
        // The slot tap or the confirm of the step before has put the sheet away, so it is brought
        // up again before its buttons can be tapped.
        sheet->animationOfSelf();
        advance(BookTimeActionSheet::SlideMs);
        ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QStringLiteral("dateButton"))));
        advance(BookTimeActionSheet::SlideMs);
        // Earlier steps may have left the list scrolled elsewhere; the row is brought to the
        // middle so that the tap lands on it.
        sheet->dateTV()->scrollToRow({0, step.dayRow}, ui::TableView::ScrollPosition::Middle);
        ui::user::settle();
        ASSERT_TRUE(ui::user::tap(sheet->dateTV()->cellForRow({0, step.dayRow})));
        advance(BookTimeActionSheet::SlideMs);
        EXPECT_EQ(sheet->selectedTime(), QString::fromUtf8(step.chosen));
        // Read from the slots on screen, not from the sheet's own record, so that the frame drawn
        // and the time reported are checked against each other. It stays empty when no visible
        // slot carries the frame, as is expected of the day without slots.
        QString highlighted;
        for (ui::Label* label : sheet->timeCV()->findChildren<ui::Label*>(QStringLiteral("slotLabel")))
            if (label->isVisible() && label->parentWidget()->property("selectedFrame").toBool())
                highlighted = label->text();
        EXPECT_EQ(highlighted, QString::fromUtf8(step.highlighted));
        ASSERT_TRUE(ui::user::tap(confirm));
        advance(BookTimeActionSheet::SlideMs);
        // The null text of the last step becomes an empty list: the confirm must add no entry, not
        // even an empty one.
        EXPECT_EQ(listener.heard, step.heard.isNull() ? QStringList() : QStringList{step.heard});
        EXPECT_FALSE(sheet->isShown());
    }
}

// An offer that still holds yesterday (a server a little behind the clock)
// names it with no word, also in a row that named today a moment before.
TEST_F(BookTimeSheetTest, ADayAlreadyGoneHasNoWordEvenInAReusedRow)
{
    offer({day(0), day(1), day(2)}, {{"09:00-11:00"}, {}, {}});
    ASSERT_EQ(sheet->dateTV()->cellForRow({0, 0})->textLabel()->text(), QStringLiteral("今天"));
    // The second offer goes to the same sheet, so row 0 passes from today to yesterday. If a row
    // set its word only for a named day, the old "今天" would still stand there.
    offer({day(-1), day(0), day(1)}, {{"09:00-11:00"}, {}, {}});
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/booktime-sheet-yesterday.png"));
    const char* words[] = {"", "今天", "明天"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        ui::TableViewCell* cell = sheet->dateTV()->cellForRow({0, row});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->text(), QString::fromUtf8(words[row]));
        // Row 0 is yesterday, so row numbers run one ahead of the day offsets: row 1 is day(0),
        // row 2 is day(1).
        EXPECT_EQ(cell->detailTextLabel()->text(), day(row - 1));
    }
}

// The first tap decides what is reported. A second one during the slide must neither add a report
// nor turn the sheet round, whichever of the two buttons it hits.
TEST_F(BookTimeSheetTest, ASecondTapWhileTheSheetSlidesDownReportsNothingAndKeepsItGoing)
{
    // The offer in each case chooses its first slot, 09:00-11:00, so this is what a confirm
    // reports.
    const QString booked = day(1) + QStringLiteral(" 09:00-11:00");
    const struct
    {
        const char* first;
        const char* second;
        // A list holding one empty text is cancel's report; it is not the same as an empty list.
        QStringList heard;
    } cases[] = {
        {"confirmButton", "confirmButton", {booked}},
        {"confirmButton", "cancelButton", {booked}},
        {"cancelButton", "confirmButton", {QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        listener.heard.clear();
        offer({day(1)}, {{"09:00-11:00", "11:00-13:00"}});
        ASSERT_TRUE(sheet->isShown());
        ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QString::fromLatin1(c.first))));
        // No time passes between the two taps, so the second button is still in its place and
        // really receives the tap.
        ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QString::fromLatin1(c.second))))
            << "the sheet has not moved yet";
        advance(BookTimeActionSheet::SlideMs);
        EXPECT_EQ(listener.heard, c.heard);
        EXPECT_FALSE(sheet->isShown());
        // Being marked as hidden is not enough: a slide reversed or cut off by the second tap
        // would leave the top edge above the host's bottom.
        EXPECT_GE(sheet->y(), host->view()->height()) << "the sheet is down";
    }
}

// Unlike cancel, which reports an empty text, a confirm with no slot to give leaves the listener's
// list empty.
TEST_F(BookTimeSheetTest, ConfirmWithoutSlotsOnlyHides)
{
    offer({day(2)}, {{}});
    ASSERT_TRUE(ui::user::tap(sheet->findChild<ui::Button*>(QStringLiteral("confirmButton"))));
    advance(BookTimeActionSheet::SlideMs);
    EXPECT_TRUE(listener.heard.isEmpty());
    EXPECT_FALSE(sheet->isShown());
}

namespace {

// The ticket the next operation started gets: tickets are numbered in turn.
TRVAnswerTicket upcomingTicket()
{
    // The probe takes a number for itself, and the next operation gets the one after it: if the
    // probe is 7, the result is 8. The prediction holds only while nothing else takes a ticket
    // before the request it is meant for.
    const TRVAnswerTicket::Issuing probe;
    return TRVAnswerTicket(probe.ticket().value() + 1);
}

// A signed-in member with a sender already filled in. The member and the county are stored before
// the form is made, and the sender's city and county ids match the stored county, so the form
// opens with the hand-over options that county offers.
class FillOrderFormTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        TRVPersistentManager::getInstance().setM_countryCode(0);
        TRVPersistentManager::getInstance().setM_isFirstLoad(false);
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
        // Nanshan offers every hand-over.
        TRVThreeInOnePersistentData county;
        county.setCity_id(QStringLiteral("440300"));
        county.setCode(QStringLiteral("440305"));
        county.setCodeType(QStringLiteral("A"));
        county.setE_Order(QStringLiteral("1"));
        county.setSelf_Order(QStringLiteral("1"));
        county.setLinshe_Order(QStringLiteral("1"));
        ASSERT_TRUE(county.update());
        form = new TRVFillOrderViewController;
        window->setRootViewController(new ui::NavigationController(form));
        ui::user::settle();
        TRVAddressBookItemOutputUIData sender;
        sender.setName(QStringLiteral("张三"));
        sender.setPhoneType(QStringLiteral("M"));
        sender.setMobile(QStringLiteral("13800138000"));
        sender.setCityID(QStringLiteral("440300"));
        sender.setCountyID(QStringLiteral("440305"));
        sender.setAddress(QStringLiteral("科苑路15号"));
        form->refreshTableView(sender);
        ui::user::settle();
        // The booking times of the city cannot come (no server): the form says so.
        dismissAlert();
    }
    // The alert follows a request's failure, so it is waited for and not expected at once. An
    // ASSERT here ends just this function; the calling test goes on with its failure recorded. The
    // alert has to go before the form is tapped again.
    static void dismissAlert()
    {
        ASSERT_TRUE(testing_support::waitUntil([] {
            ui::user::settle();
            return !ui::user::choicesOnScreen().isEmpty();
        }));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        ui::user::settle();
    }
    TRVFillOrderCell* row(Row kind) { return fillOrderRow(form, kind); }
    // Options count from 1 to 3, left to right, and are turned into an index without a check, so
    // another number would read past the array.
    void tapOption(Row kind, int option)
    {
        TRVFillOrderCell* cell = row(kind);
        ASSERT_TRUE(cell);
        ui::Button* buttons[] = {cell->subjoinBtn1, cell->subjoinBtn2, cell->subjoinBtn3};
        ui::Button* button = buttons[option - 1];
        // Looks up which widget really lies at the button's centre. It serves the failure message
        // alone: when a tap is refused, the message names what covers the button and how far down
        // the window it stands.
        const QPoint at = button->mapTo(window.get(), button->rect().center());
        QWidget* found = window->childAt(at);
        ASSERT_TRUE(ui::user::tap(button)) << (found ? found->metaObject()->className() : "none") << " "
                                           << (found ? found->objectName().toStdString() : "") << " visible "
                                           << button->isVisible() << " at " << at.y();
    }

    TRVFillOrderViewController* form = nullptr;
};

} // namespace

TEST_F(FillOrderFormTest, TheHandOverOptionsSetTheSubmitTypeTheBookingStripAndTheCardRow)
{
    // The steps below tap the hand-over row, which rests on this layout; the county stored in
    // SetUp offers all three ways.
    ASSERT_TRUE(form->isShipperTypeLayout());
    // The steps build on one another. The submit type follows the hand-over option, so payment
    // taps leave it at 2. The card row appears with payment option 3 and goes with option 2, and
    // also when the hand-over changes: after the drop-off has reset the payment, picking up does
    // not bring the card row back.
    const struct
    {
        const char* name;
        Row row;
        int option;
        unsigned submitType;
        int footer;
        bool cardRow;
        bool explained; // the shipper-type row offers its "?"
    } steps[] = {
        {"terminal print", Row::ShipperType, 2, 2, 1, false, false},
        {"terminal print on account", Row::Payment, 3, 2, 1, true, false},
        {"receiver pays removes the card row", Row::Payment, 2, 2, 1, false, false},
        {"on account again", Row::Payment, 3, 2, 1, true, false},
        {"store drop-off resets the payment", Row::ShipperType, 3, 3, 1, false, true},
        {"pick-up offers the booking strip again", Row::ShipperType, 1, 1, 54, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        tapOption(step.row, step.option);
        EXPECT_EQ(form->submitType(), step.submitType);
        EXPECT_EQ(form->heightOfFooter(), step.footer);
        // Fetched after the tap and not kept from an earlier step, since changing an option may
        // lay the rows out anew.
        TRVFillOrderCell* shipperType = row(Row::ShipperType);
        ASSERT_TRUE(shipperType);
        EXPECT_EQ(shipperType->infoBtn->isVisible(), step.explained);
        if (step.explained) {
            // The store drop-off's explanation.
            ASSERT_TRUE(ui::user::tap(shipperType->infoBtn));
            // The popup has to finish coming in before its button is tapped, and to finish leaving
            // before the next step, whose tap would otherwise meet the popup instead of the form.
            advance(ui::PopupPresentation::DurationMs);
            EXPECT_EQ(form->insuranceRulesVC()->titleLbl()->text(), QStringLiteral("邻舍寄"));
            ASSERT_TRUE(ui::user::tap(form->insuranceRulesVC()->cancelBtn()));
            advance(ui::PopupPresentation::DurationMs);
        }
        EXPECT_EQ(form->rowsOf(2).contains(Row::MonthlyCard), step.cardRow);
        if (step.cardRow) {
            // The card row is the third of its group. The place is checked only where the row is
            // expected, as indexOf gives -1 for a missing one.
            EXPECT_EQ(form->rowsOf(2).indexOf(Row::MonthlyCard), 2);
        }
    }
}

// With the terminal print chosen a member pays in any of three ways: the
// payment options stand right under the three hand-over options, each in its
// column, as the check at every settle asks of any grid of options.
TEST_F(FillOrderFormTest, ThePaymentOptionsStandInTheHandOverOptionsColumns)
{
    // The third payment option is there only with the right hand-over, so terminal print is chosen
    // before the columns are compared.
    tapOption(Row::ShipperType, 2);
    TRVFillOrderCell* shipperType = row(Row::ShipperType);
    TRVFillOrderCell* payment = row(Row::Payment);
    ASSERT_TRUE(shipperType && payment);
    ASSERT_TRUE(payment->subjoinBtn3->isVisible()) << "寄付月结 is offered to a member printing at a terminal";
    // The two rows are separate cells, each with its own coordinates; mapped to the window, their
    // buttons can be compared directly.
    const auto frame = [this](const ui::Button* button) {
        return QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    };
    const ui::Button* above[] = {shipperType->subjoinBtn1, shipperType->subjoinBtn2, shipperType->subjoinBtn3};
    const ui::Button* below[] = {payment->subjoinBtn1, payment->subjoinBtn2, payment->subjoinBtn3};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(below[column]->title().toStdString());
        ASSERT_TRUE(above[column]->isVisible());
        EXPECT_EQ(frame(below[column]).left(), frame(above[column]).left());
        // The store drop-off, narrower for the "?" beside it, ends its row.
        if (column < 2) {
            EXPECT_EQ(frame(below[column]).right(), frame(above[column]).right());
        }
    }
    EXPECT_EQ(controlsOutOfLine(window.get()), QStringList());
}

// The weight starts at 1.0: typed up to 999 and stepped to the cap, then typed back down.
TEST_F(FillOrderFormTest, TheWeightsPlusFollowsAWeightTypedBelowTheCap)
{
    TRVFillOrderCell* weight = row(Row::Weight);
    ASSERT_TRUE(weight);
    // The field needs the focus before keys and typed text reach it.
    ASSERT_TRUE(ui::user::tap(weight->contentTF));
    // "1.0" to "991.0", then down to "99" and up to "999".
    ui::user::pressKey(weight->contentTF, Qt::Key_Home);
    ui::user::type(weight->contentTF, QStringLiteral("99"));
    ui::user::pressKey(weight->contentTF, Qt::Key_End);
    // The three presses take "991.0" to "991.", then "991", then "99"; the 9 typed next makes
    // "999".
    for (int key = 0; key < 3; ++key)
        ui::user::pressKey(weight->contentTF, Qt::Key_Backspace);
    ui::user::type(weight->contentTF, QStringLiteral("9"));
    expectPlusFollowsATypedWeight(weight);
}

TEST_F(FillOrderFormTest, TheDefaultCardFillsTheCardRowAndTerminalPrintOnAccountNeedsIt)
{
    // The receiver row opens the address form (no cached entries); the entry comes back from it.
    ASSERT_TRUE(ui::user::tap(row(Row::Receiver)));
    ui::NavigationController* stack = form->navigationController();
    // Makes sure the tap really opened another screen, so that the return below is a real one.
    ASSERT_NE(stack->topViewController(), form);
    TRVAddressBookItemOutputUIData receiver;
    receiver.setName(QStringLiteral("李四"));
    // Hands the entry over as the address screen would, then goes back without animation, so no
    // time has to be advanced. The return raises another alert, which must be dismissed before the
    // options can be tapped.
    form->AddressBookViewController(nullptr, receiver);
    stack->popToViewController(form, false);
    ui::user::settle();
    dismissAlert();
    tapOption(Row::ShipperType, 2);
    tapOption(Row::Payment, 3);
    TRVFillOrderCell* goods = row(Row::Goods);
    ASSERT_TRUE(goods);
    ASSERT_TRUE(ui::user::tap(goods->contentTF));
    ui::user::type(goods->contentTF, QStringLiteral("书"));
    // The terms box lies at the end of the form, so the list is scrolled to its bottom. The offset
    // is the content's height less the table's, held at 0 where the content is the shorter.
    form->fillOrderTV()->setContentOffset(
        QPointF(0, qMax(0, form->fillOrderTV()->contentSize().height() - form->fillOrderTV()->height())));
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(form->termsCBV()));
    // Receiver, goods and terms are already given here, so the card is what the button still waits
    // for; the check near the end, after the card has come, is the other half of this one.
    EXPECT_FALSE(form->submitBtn()->isEnabled()) << "terminal print on account without a card";

    // The form's request for the cards finds no server: that failure changes nothing.
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    ASSERT_TRUE(row(Row::MonthlyCard));
    EXPECT_TRUE(row(Row::MonthlyCard)->contentTF->text().isEmpty()) << "a failure changes nothing";

    // The default card is put second, so a form that simply took the first would show 111 and
    // fail.
    TRVCardItemOutputUIData other;
    other.setCardNumber(QStringLiteral("111"));
    other.setIsDefault(QStringLiteral("0"));
    TRVCardItemOutputUIData preferred;
    preferred.setCardNumber(QStringLiteral("7551234567"));
    preferred.setIsDefault(QStringLiteral("1"));
    TRVCardListOutputUIData cards;
    cards.setStatus(QStringLiteral("1"));
    cards.setResults({other, preferred});
    // The card list another screen asked for is not the form's.
    form->TRVDataController_GetCardListDidFinished(&cards);
    // This answer has a good status and a default card but no ticket of the form's, so the empty
    // row shows that the ticket decides.
    EXPECT_TRUE(row(Row::MonthlyCard)->contentTF->text().isEmpty()) << "another screen's cards";

    // Asked again, the form takes its own answer, given before the request can fail.
    const TRVAnswerTicket asked = upcomingTicket();
    // Starts a new request, which takes the ticket foreseen above. The answer is handed in
    // directly, before the event loop can deliver the request's own failure.
    form->buttonAction_PaymentBtn(3);
    TRVCardListOutputUIData refused;
    refused.setStatus(QStringLiteral("0"));
    // The refusal carries the default card too, so the row stays empty because of the status and
    // not for want of a card.
    refused.setResults({preferred});
    refused.setTicket(asked);
    form->TRVDataController_GetCardListDidFinished(&refused);
    EXPECT_TRUE(row(Row::MonthlyCard)->contentTF->text().isEmpty()) << "a refusal changes nothing";
    form->buttonAction_PaymentBtn(3);
    // The second press took the next number: if the refusal answered ticket 8, this list answers
    // 9. A request added between the two presses would shift the count and make the form ignore
    // these cards.
    cards.setTicket(TRVAnswerTicket(asked.value() + 1));
    form->TRVDataController_GetCardListDidFinished(&cards);
    EXPECT_EQ(row(Row::MonthlyCard)->contentTF->text(), QStringLiteral("7551234567"));
    form->fillOrderTV()->setContentOffset(
        QPointF(0, qMax(0, form->fillOrderTV()->contentSize().height() - form->fillOrderTV()->height())));
    ui::user::settle();
    EXPECT_TRUE(form->submitBtn()->isEnabled()) << "with a card, terms ticked";
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/fillorder-card-row.png"));
}

// A single popup goes through all the types, so text left from an earlier one would show. Types 1
// and 2 open with the same words and are told apart by the title. The unknown type 7 falls back to
// the text of type 1.
TEST(InsuranceRulesPopup, TheContentFollowsTheTypeOnEveryAppearanceAndNoDelegateIgnoresTheButton)
{
    InsuranceRulesViewController popup;
    const struct
    {
        unsigned type;
        const char* title;
        const char* opening;
    } cases[] = {
        {0, "保价服务", "在快递服务过程中"},
        {3, "《快件运单契约条款》", "1. 特别声明"},
        {2, "邻舍寄", "亲爱的用户"},
        {1, "终端打印", "亲爱的用户"},
        {7, "终端打印", "亲爱的用户"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        popup.setInfoType(c.type);
        // Runs the appearance steps without presenting anything. The pair that follows takes the
        // popup off again, so the next round counts as a new appearance and the content has to be
        // set afresh.
        popup.beginAppearanceTransition(true, false);
        popup.endAppearanceTransition();
        popup.beginAppearanceTransition(false, false);
        popup.endAppearanceTransition();
        EXPECT_EQ(popup.titleLbl()->text(), QString::fromUtf8(c.title));
        EXPECT_TRUE(popup.insuranceTV()->text().startsWith(QString::fromUtf8(c.opening)));
    }
    popup.cancelButtonPressed(); // no delegate: nothing happens
}

namespace {

// Stands for the screen that shows the popup. Closing on cancel is the delegate's work, so it is
// done here, and the count tells a cancel, which comes through the delegate, from a tap on the
// backdrop, which does not.
class Owner : public TRVBaseViewController, public TRVSecondPopupDelegate
{
public:
    void cancelButtonClicked(ui::ViewController*) override
    {
        ++cancels;
        dismissPopup(ui::PopupAnimation::SlideFromBottom);
    }
    int cancels = 0;
};

class RepeatCheckTest : public MemberServerTest
{
protected:
    // The screen the popup is for, at the window's root, told about `check`
    // for the sender's number 13700137000.
    Owner* ownerOf(TRVSpiteOrderVerifyViewController& check)
    {
        // The window gets the owner as its root, while the popup belongs to the test's own stack
        // and is gone before the fixture is torn down.
        auto* owner = new Owner;
        window->setRootViewController(owner);
        check.setDelegate(owner);
        check.setMobileStr(QStringLiteral("13700137000"));
        return owner;
    }
};

} // namespace

TEST_F(RepeatCheckTest, TheCountdownStopsWhenThePopupGoesAndNeverRunsTwice)
{
    TRVSpiteOrderVerifyViewController check;
    Owner* owner = ownerOf(check);
    const auto show = [&] {
        owner->presentPopup(&check, ui::PopupAnimation::Fade);
        advance(ui::PopupPresentation::DurationMs);
    };
    // Waits for the server's answer to become an alert. A failed ASSERT leaves only this lambda,
    // so the test itself goes on to its later checks.
    const auto answerAlert = [] {
        ASSERT_TRUE(testing_support::waitUntil([] {
            ui::user::settle();
            return !ui::user::choicesOnScreen().isEmpty();
        }));
        EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QStringLiteral("验证码获取成功"));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    };
    // Another form's popup, made and laid out too, hears the same answers and keeps silent.
    TRVSpiteOrderVerifyViewController otherFormsCheck;
    ASSERT_TRUE(otherFormsCheck.view());
    show();
    ASSERT_TRUE(ui::user::tap(check.captchaBtn()));
    answerAlert();
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    // The queue has been drained by now, so an alert raised by the other popup for the same answer
    // would be on screen.
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "one answer, one alert";
    advance(3000);
    // The count starts at 90, so three seconds leave 87.
    EXPECT_EQ(check.secondsCountDown(), 87);
    EXPECT_FALSE(check.captchaBtn()->isEnabled());

    // Cancel: the countdown ends with the popup; shown again, the button is usable.
    ASSERT_TRUE(ui::user::tap(check.cancelBtn()));
    advance(ui::PopupPresentation::DurationMs);
    EXPECT_EQ(owner->cancels, 1);
    EXPECT_FALSE(check.isCountingDown());
    show();
    EXPECT_TRUE(check.captchaBtn()->isEnabled());

    // A tap on the backdrop closes it too, and stops the countdown.
    ASSERT_TRUE(ui::user::tap(check.captchaBtn()));
    answerAlert();
    advance(1000);
    // Confirms that the countdown is running, as otherwise the check after the popup has closed
    // would pass without proving anything.
    ASSERT_TRUE(check.isCountingDown());
    auto* backdrop = window->findChild<ui::PopupPresentation*>();
    ASSERT_TRUE(backdrop);
    // A point near the corner, clear of the popup's own box, so that the backdrop gets the tap.
    ASSERT_TRUE(ui::user::tap(backdrop, QPoint(5, 5)));
    advance(ui::PopupPresentation::DurationMs);
    EXPECT_FALSE(check.isCountingDown());
    EXPECT_EQ(owner->cancels, 1) << "the backdrop tells nobody";

    // Pressed twice across a presentation, one second is still one step.
    show();
    ASSERT_TRUE(ui::user::tap(check.captchaBtn()));
    answerAlert();
    advance(2000);
    // Two seconds from 90 leave 88. A timer left over from one of the earlier presentations would
    // count along and give 86.
    EXPECT_EQ(check.secondsCountDown(), 88);
}

// The line under the fields tells what became of the code request: a request
// that failed, or was refused without words, says so and never that a code is
// on its way.
TEST_F(RepeatCheckTest, TheLineUnderTheFieldsSaysWhatBecameOfTheCodeRequest)
{
    TRVSpiteOrderVerifyViewController check;
    Owner* owner = ownerOf(check);
    owner->presentPopup(&check, ui::PopupAnimation::Fade);
    advance(ui::PopupPresentation::DurationMs);
    struct Case
    {
        const char* name;
        std::optional<devserver::Fault::Kind> fault;
        bool refusedWithoutWords;
        const char* title;
        const char* line;
    };
    // The sent case has to come last: a code that was sent starts the countdown, which disables
    // the button the next case would tap.
    const Case cases[] = {
        {"no reply", devserver::Fault::Kind::Close, false, "验证码获取失败", "网络异常"},
        {"a refusal without words", std::nullopt, true, "验证码获取失败", "网络异常"},
        {"sent", std::nullopt, false, "验证码获取成功", "短信验证码已发往您的手机，请注意查收！"},
    };
    // A copy and not a reference, because the loop replaces the entry under this name and the real
    // handler is needed again for the cases that do not refuse.
    const devserver::MethodEntry sendCode = *server->methods().find(QStringLiteral("order.sendOrderCode"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults stay set until cleared, so the closed connection of the first case would
        // otherwise spoil the next ones.
        server->faults().clearAll();
        if (c.fault)
            server->faults().set(QStringLiteral("order.sendOrderCode"), devserver::Fault{*c.fault});
        // Registered anew in each case, with either the refusing handler or the original one, so
        // the refusal does not carry over into the sent case.
        server->methods().add(
            QStringLiteral("order.sendOrderCode"),
            c.refusedWithoutWords ? devserver::Handler([](const devserver::Call&, devserver::Store&) {
                // The empty message leaves the popup nothing to quote, so it has to find words of
                // its own.
                return devserver::Envelope::failure(QString(), devserver::Envelope::kBadParameter);
            })
                                  : sendCode.handler);
        ASSERT_TRUE(ui::user::tap(check.captchaBtn()));
        ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QString::fromUtf8(c.title));
        const bool sent = QString::fromUtf8(c.title) == QStringLiteral("验证码获取成功");
        // Success has a title and no message, while a failure must have one; both directions are
        // covered by comparing with `sent`.
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message().isEmpty(), sent)
            << "a failure is told in words";
        // The line is shown for success as well as for failure, so its text, not its presence,
        // tells the outcome.
        EXPECT_TRUE(check.errorLbl()->isVisible());
        EXPECT_EQ(check.errorLbl()->text(), QString::fromUtf8(c.line));
        // The alert is closed before the next case, which needs the popup's button free and
        // expects exactly one alert on screen.
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    }
}
