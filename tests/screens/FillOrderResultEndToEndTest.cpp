// The order form and its result screen from the application's start against
// the stand-in server: two forms open at once (the second from the tools
// strip's freight tool) each apply only the answers they asked for; the result
// screen's plain layout (an area without hand-over options, with and without a
// booked pick-up time) and its print layout, whose button opens the print code.
// Every screen is rendered to PNG.
#include "FillOrderEndToEndTestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"

#include "scroll/ScrollView.h"


namespace {

class FillOrderResultEndToEndTest : public FillOrderEndToEndTest
{
protected:
    // One more sender of the member's book.
    void addSender(const QString& name, const QString& mobile, const QString& province, const QString& provinceId,
                   const QString& city, const QString& cityId, const QString& county, const QString& countyId,
                   const QString& address)
    {
        // One timestamp is bound to createTm, modifiedTm and lastUseTime, so the new entry looks
        // created and last used at the same moment.
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // isDefault is '0', so the entry does not compete with the default sender and a test has
        // to pick it by its name. The values are bound by name, so the order of the list below
        // does not matter, but each placeholder needs its entry.
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO address_book (memNo, addressType, fullname, mobile, countryName, countryCode,"
                           " provinceName, provinceId, cityName, cityId, countyName, countyId, address, isDefault,"
                           " regionCode, createTm, modifiedTm, lastUseTime) VALUES ('100000001', 'S', :name,"
                           " :mobile, '中国', '1', :province, :provinceId, :city, :cityId, :county, :countyId,"
                           " :address, '0', 'CN', :now, :now, :now)"),
            {{QStringLiteral("name"), name},
             {QStringLiteral("mobile"), mobile},
             {QStringLiteral("province"), province},
             {QStringLiteral("provinceId"), provinceId},
             {QStringLiteral("city"), city},
             {QStringLiteral("cityId"), cityId},
             {QStringLiteral("county"), county},
             {QStringLiteral("countyId"), countyId},
             {QStringLiteral("address"), address},
             {QStringLiteral("now"), now}}));
    }
    // Keeps the screens that cast to the result type, in stack order. A test can then count them:
    // a second form that wrongly showed its own result would make two, which a look at top() alone
    // would miss.
    QList<SubmitSuccessViewController*> resultsInStack() const
    {
        QList<SubmitSuccessViewController*> found;
        for (ui::ViewController* screen : selectedStack()->viewControllers())
            if (auto* result = qobject_cast<SubmitSuccessViewController*>(screen))
                found << result;
        return found;
    }
    // Terminal printing paid on account, and the member's cards it asks for.
    void printOnAccount()
    {
        // If the choice fails, the macro returns here, before the wait, and the caller's own
        // wrapper sees the same failure.
        ASSERT_NO_FATAL_FAILURE(choosePrintOnAccount());
        // The card row is filled from an answer of the server, so a test may read it only after
        // this wait.
        waitIdle();
    }
    // A goods message typed in the form's editor.
    void typeGoodsMessage(const QString& message)
    {
        // The form is remembered before the editor covers it. The last line compares against it,
        // so that with two forms open, coming back to the wrong one fails here and not somewhere
        // later.
        TRVFillOrderViewController* owner = form();
        TRVGoodsDetailViewController* editor = owner->goodsVC();
        auto* goods = qobject_cast<TRVFillOrderOtherGoodsCell*>(row(Row::Goods));
        ASSERT_TRUE(goods);
        ASSERT_TRUE(ui::user::tap(goods->attachmentBtn));
        // The page change has to run its time before top() names the editor.
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(top(), editor);
        ASSERT_TRUE(ui::user::tap(editor->inputTextView()));
        ui::user::type(editor->inputTextView(), message);
        ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->view())) << "Done";
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(form(), owner);
    }
    // Reads the request log and not the store, so it shows what was sent, in the order of the log.
    // An empty list means no upload call arrived; a call without content would still count, as an
    // empty string.
    QStringList uploadedContents()
    {
        QStringList contents;
        for (const devserver::ReceivedRequest& call : server->requestLog().requests())
            if (call.method == QLatin1String("shipment.uploadMedia"))
                contents << call.params.value(QStringLiteral("content")).toString();
        return contents;
    }
};

} // namespace

TEST_F(FillOrderResultEndToEndTest, TwoOpenFormsEachApplyOnlyTheirOwnAnswers)
{
    // The second form gets a sender of its own, so that the check for the last used sender can
    // tell the two forms apart.
    ASSERT_NO_FATAL_FAILURE(addSender(QStringLiteral("王五"), QStringLiteral("13700137000"), QStringLiteral("上海市"),
                                      QStringLiteral("310000"), QStringLiteral("上海市"), QStringLiteral("310100"),
                                      QStringLiteral("浦东新区"), QStringLiteral("310115"),
                                      QStringLiteral("世纪大道1号")));
    ASSERT_NO_FATAL_FAILURE(start(true));
    openForm();
    // The first form stays in the stack under the second, so this pointer is used again for the
    // checks and for the way back.
    TRVFillOrderViewController* first = form();

    // The first form: its sender, receiver, goods with a message, terminal
    // printing on account with a card number the user typed.
    pick(Row::Sender, QStringLiteral("张三"));
    pick(Row::Receiver, QStringLiteral("李四"));
    // A QPointer turns null when the sheet is deleted. Together with the later comparison, this
    // tells a sheet that was kept from one that was destroyed and built anew.
    const QPointer<BookTimeActionSheet> firstSheet = first->bookTimeSheet();
    ASSERT_TRUE(firstSheet) << "the booking times of the first sender's city came";
    typeIntoRow(Row::Goods, QStringLiteral("书籍"));
    ASSERT_NO_FATAL_FAILURE(typeGoodsMessage(QStringLiteral("第一张单的留言")));
    ASSERT_NO_FATAL_FAILURE(printOnAccount());
    TRVFillOrderCell* card = row(Row::MonthlyCard);
    ASSERT_TRUE(card);
    // The deletion below counts on these ten digits; with a longer default card some would be left
    // in front of the typed number.
    ASSERT_EQ(card->contentTF->text(), QStringLiteral("7550000001")) << "the default card";
    ASSERT_TRUE(ui::user::tap(card->contentTF));
    // The cursor goes behind the last digit first, because Backspace deletes to its left. Ten
    // presses then empty the field.
    ui::user::pressKey(card->contentTF, Qt::Key_End);
    for (int n = 0; n < 10; ++n)
        ui::user::pressKey(card->contentTF, Qt::Key_Backspace);
    // The number differs from the default card on purpose: if the second form's card answer were
    // applied here too, the field would show 7550000001 again.
    ui::user::type(card->contentTF, QStringLiteral("7559999999"));
    tapTerms();
    snapshot(QStringLiteral("t1-first-form"));

    // The second form, from the tools strip's freight tool.
    auto* tools = qobject_cast<ui::Button*>(first->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(tools);
    ASSERT_TRUE(ui::user::tap(tools));
    ASSERT_TRUE(ui::user::tap(first->toolsView()->findChild<ui::Button*>(QStringLiteral("freightBtn"))));
    waitIdle();
    // The class is compared by its meta-object name, which needs no header of that screen.
    ASSERT_EQ(QString::fromLatin1(top()->metaObject()->className()), QStringLiteral("TRVFreightViewController"));
    ASSERT_TRUE(ui::user::tap(top()->view()->findChild<ui::Button*>(QStringLiteral("filloderBtn"))));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    TRVFillOrderViewController* second = form();
    ASSERT_TRUE(second);
    // Everything below depends on two separate forms. Had the button merely led back to the first,
    // the checks for independence would prove nothing.
    ASSERT_NE(second, first);
    pick(Row::Sender, QStringLiteral("王五"));
    pick(Row::Receiver, QStringLiteral("李四"));
    ASSERT_TRUE(second->bookTimeSheet()) << "the second form's own booking times";
    typeIntoRow(Row::Goods, QStringLiteral("衣服"));
    ASSERT_NO_FATAL_FAILURE(printOnAccount());
    // The default card here shows that the second form got its own answer and did not take over
    // the number typed in the first.
    ASSERT_EQ(row(Row::MonthlyCard)->contentTF->text(), QStringLiteral("7550000001"));
    tapTerms();
    snapshot(QStringLiteral("t2-second-form"));

    // The second form's booking-time and card answers left the first alone.
    EXPECT_EQ(first->bookTimeSheet(), firstSheet.data()) << "the first form's sheet was not rebuilt";
    // Needed beside the comparison above: if the sheet had been deleted and none built, both sides
    // there would be null and equal.
    ASSERT_TRUE(firstSheet);
    // The first form is covered now, so its row is reached by naming the form and not through
    // row(), which the second form's checks use.
    TRVFillOrderCell* firstCard = rowOf(first, Row::MonthlyCard);
    ASSERT_TRUE(firstCard);
    EXPECT_EQ(firstCard->contentTF->text(), QStringLiteral("7559999999")) << "the card number typed stays";

    // One submission, from the second form.
    const int before = int(serverOrders().size());
    tapSubmit();
    waitIdle(TRVPageUtility::DelayMs);
    ASSERT_EQ(int(serverOrders().size()), before + 1);
    // The first entry is taken as the newest order. The later check that firstPlaced differs from
    // this number would fail if the list were not newest first.
    const QString placed = serverOrders().first().value(QStringLiteral("orderNo")).toString();
    const QList<SubmitSuccessViewController*> results = resultsInStack();
    ASSERT_EQ(results.size(), 1) << "one result screen";
    EXPECT_EQ(results.first(), second->successVC());
    EXPECT_EQ(top(), second->successVC());
    EXPECT_EQ(second->successVC()->orderID(), placed);
    EXPECT_TRUE(first->successVC()->orderID().isEmpty()) << "the first form placed nothing";
    // The editor's order number is an optional, so this asks for no value at all. The result
    // screen holds a plain string, which is why the line above tests for empty instead.
    EXPECT_FALSE(first->goodsVC()->orderID()) << "the first form's message is not attached to another order";
    // No message was typed in the second form, so any upload at this point could only be the first
    // form's text sent along with the wrong order.
    EXPECT_TRUE(uploadedContents().isEmpty()) << uploadedContents().join(u',').toStdString();
    const auto marked = TRVAddressBookCachePersistentData::findFirstCacheAddressBookWithType(0, 1);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->name(), QStringLiteral("王五")) << "the second form's sender is the last used";
    snapshot(QStringLiteral("t3-second-submitted"));

    // Back on the first form, its own order goes through with its message.
    selectedStack()->popToViewController(first, false);
    waitIdle();
    ASSERT_EQ(form(), first);
    tapSubmit();
    waitIdle(TRVPageUtility::DelayMs);
    ASSERT_EQ(top(), first->successVC());
    const QString firstPlaced = serverOrders().first().value(QStringLiteral("orderNo")).toString();
    // Shows that the second tap really placed a new order; without it the checks below could pass
    // on the order of the second form.
    ASSERT_NE(firstPlaced, placed);
    EXPECT_EQ(first->successVC()->orderID(), firstPlaced);
    // The typed card has outlived the other form's answers and its order, and reaches the server
    // with this order.
    EXPECT_EQ(serverOrders().first().value(QStringLiteral("monthAccount")).toString(), QStringLiteral("7559999999"));
    EXPECT_FALSE(first->goodsVC()->orderID()) << "the message went with the order (below); the editor waits for the next";
    // The message travels in a call of its own, apart from the order, so it may not have been
    // logged yet. Each poll lets pending events run first, and the assertion makes sure there is a
    // value before upload is dereferenced below.
    ASSERT_TRUE(testing_support::waitUntil([this] {
        ui::user::settle();
        return server->requestLog().last(QStringLiteral("shipment.uploadMedia")).has_value();
    }));
    waitIdle();
    const auto upload = server->requestLog().last(QStringLiteral("shipment.uploadMedia"));
    EXPECT_EQ(upload->params.value(QStringLiteral("orderNo")).toString(), firstPlaced);
    EXPECT_EQ(upload->params.value(QStringLiteral("content")).toString(), QStringLiteral("第一张单的留言"));
    snapshot(QStringLiteral("t4-first-submitted"));
}

// A form left without a sender hears the other form's order too: it takes
// nothing from it (it has no sender to mark as last used).
TEST_F(FillOrderResultEndToEndTest, AFormWithoutASenderTakesNothingFromAnotherFormsOrder)
{
    // No default sender: a new form starts without one.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE address_book SET isDefault = '0'")));
    // The start comes after the update, so the application cannot read the old default sender.
    ASSERT_NO_FATAL_FAILURE(start(true));
    openForm();
    TRVFillOrderViewController* first = form();
    // Checks the starting condition itself: with a sender already filled in, the test would run
    // through without ever trying the case it is for.
    ASSERT_TRUE(rowOf(first, Row::Sender)->findChild<ui::Label*>(QStringLiteral("senderPromptLbl"))->isVisible())
        << "no sender chosen";

    // The same way to a second form as in the test above: tools strip, freight tool, then that
    // screen's button for a new order.
    auto* tools = qobject_cast<ui::Button*>(first->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(tools);
    ASSERT_TRUE(ui::user::tap(tools));
    ASSERT_TRUE(ui::user::tap(first->toolsView()->findChild<ui::Button*>(QStringLiteral("freightBtn"))));
    waitIdle();
    ASSERT_TRUE(ui::user::tap(top()->view()->findChild<ui::Button*>(QStringLiteral("filloderBtn"))));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    TRVFillOrderViewController* second = form();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    pick(Row::Sender, QStringLiteral("张三"));
    pick(Row::Receiver, QStringLiteral("李四"));
    typeIntoRow(Row::Goods, QStringLiteral("书籍"));
    tapTerms();
    tapSubmit();
    waitIdle(TRVPageUtility::DelayMs);

    const QList<SubmitSuccessViewController*> results = resultsInStack();
    // Only the form that placed the order may show a result. A second entry would mean the first
    // form had taken the answer as its own.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first(), second->successVC());
    EXPECT_EQ(second->successVC()->orderID(), serverOrders().first().value(QStringLiteral("orderNo")).toString());
    EXPECT_TRUE(first->successVC()->orderID().isEmpty());
    snapshot(QStringLiteral("t5-no-sender-first-form"));
}

// An area without hand-over options gives the plain form; its result names
// the order number with the courier's visit, or with the pick-up time booked.
TEST_F(FillOrderResultEndToEndTest, ThePlainResultNamesTheOrderNumberWithOrWithoutABookedTime)
{
    // The address decides the layout here: it has to lie in an area for which the server's data
    // offers no hand-over choice, which is asserted after the sender is picked.
    ASSERT_NO_FATAL_FAILURE(addSender(QStringLiteral("赵六"), QStringLiteral("13600136000"), QStringLiteral("北京市"),
                                      QStringLiteral("110000"), QStringLiteral("北京市"), QStringLiteral("110100"),
                                      QStringLiteral("朝阳区"), QStringLiteral("110105"),
                                      QStringLiteral("建国路2号")));
    ASSERT_NO_FATAL_FAILURE(start(true));
    openForm();
    pick(Row::Sender, QStringLiteral("赵六"));
    TRVFillOrderViewController* orderForm = form();
    // Stops the test at once if the area does offer choices, since the row set, the texts and the
    // order type expected below belong to the plain layout.
    ASSERT_FALSE(orderForm->isShipperTypeLayout()) << "no hand-over options in this area";
    EXPECT_EQ(orderForm->submitType(), 0u);
    ASSERT_TRUE(orderForm->bookTimeSheet()) << "the booking times of the sender's city came";

    // Both cases run on the same form, one after the other. The one without a time comes first,
    // while no slot has been chosen on the form yet.
    const struct
    {
        const char* name;
        bool booked;
    } cases[] = {{"without a booked time", false}, {"with a booked time", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty when nothing is booked, and is then also the bookDate expected from the
        // server, so one comparison serves both cases.
        QString booked;
        if (c.booked) {
            ASSERT_TRUE(ui::user::tap(orderForm->fillOrderTV()->findChild<ui::Button*>(QStringLiteral("bookTimeButton"))));
            // The sheet slides in over this time; its rows are tapped only once it has arrived.
            advance(BookTimeActionSheet::SlideMs);
            BookTimeActionSheet* sheet = orderForm->bookTimeSheet();
            ASSERT_TRUE(sheet->isShown());
            // Rows count from zero, so this taps the second day listed in the sheet's only section
            // used here.
            ASSERT_TRUE(ui::user::tap(sheet->dateTV()->cellForRow({0, 1})));
            advance(BookTimeActionSheet::SlideMs);
            // The search by name may also return labels that are not on screen, so the first
            // visible one is taken. The tap goes to its parent, the slot itself, as the label only
            // carries the text.
            QWidget* firstSlot = nullptr;
            for (ui::Label* slot : sheet->timeCV()->findChildren<ui::Label*>(QStringLiteral("slotLabel")))
                if (!firstSlot && slot->isVisible())
                    firstSlot = slot->parentWidget();
            ASSERT_TRUE(firstSlot);
            ASSERT_TRUE(ui::user::tap(firstSlot));
            advance(BookTimeActionSheet::SlideMs);
            ASSERT_TRUE(orderForm->isCanBook());
            // The booked text depends on the day the test runs, so it is read from the form and
            // not written out; the server's order and the result's text must then both repeat it.
            booked = orderForm->bookTime();
        }
        snapshot(QStringLiteral("p1-plain-form-") + (c.booked ? QStringLiteral("booked") : QStringLiteral("now")));
        // No receiver, goods or terms were filled in before this tap, because the plain layout
        // does not ask for them.
        tapSubmit();
        waitIdle(TRVPageUtility::DelayMs);
        auto* result = qobject_cast<SubmitSuccessViewController*>(top());
        ASSERT_TRUE(result);
        const QVariantMap placed = serverOrders().first();
        const QString number = placed.value(QStringLiteral("orderNo")).toString();
        EXPECT_EQ(result->orderID(), number);
        EXPECT_EQ(placed.value(QStringLiteral("orderType")).toString(), QStringLiteral("0"));
        EXPECT_EQ(placed.value(QStringLiteral("bookDate")).toString(), booked);
        // Giving both values to one arg() call replaces %1 and %2 in a single pass, so nothing
        // inside the order number can be taken for a placeholder.
        EXPECT_EQ(result->infoLbl()->text(),
                  c.booked ? QStringLiteral("您的订单已提交成功，订单号：%1，预约上门取件时间：%2").arg(number, booked)
                           : QStringLiteral("您的订单已提交成功，订单号：%1，我们已通知收派员上门收件，请静心等候。")
                                 .arg(number));
        // The alignment is a set of flags; masking it tests the horizontal part and leaves the
        // vertical part open.
        EXPECT_TRUE(result->infoLbl()->textAlignment() & Qt::AlignLeft);
        EXPECT_EQ(result->searchOrderBtn()->title(), QStringLiteral("查看订单"));
        // The panel and the note stand in for each other: while goods can still be added the panel
        // shows and the note is hidden.
        EXPECT_TRUE(result->attachmentView()->isVisible()) << "no goods photos or text yet";
        EXPECT_FALSE(result->noteLbl()->isVisible());
        EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
        snapshot(QStringLiteral("p2-plain-result-") + (c.booked ? QStringLiteral("booked") : QStringLiteral("now")));
        // Goes back to the very same form, sender still chosen, so the next case only has to add
        // its booking and submit again.
        selectedStack()->popToViewController(orderForm, false);
        waitIdle();
        ASSERT_EQ(form(), orderForm);
    }
}

// Printing at a terminal: the result shows the server's confirmation and its
// button opens the print code of the order.
TEST_F(FillOrderResultEndToEndTest, ThePrintResultOpensThePrintCodeOfTheOrder)
{
    // The pointer to member tells the helper which button of a form row to use, so one helper
    // serves the tests of different hand-over choices.
    ASSERT_NO_FATAL_FAILURE(placeBooksOrder(&TRVFillOrderCell::subjoinBtn2, 2));
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    const QString number = serverOrders().first().value(QStringLiteral("orderNo")).toString();
    EXPECT_EQ(result->orderID(), number);
    EXPECT_EQ(result->infoLbl()->text(),
              QStringLiteral("下单成功，订单号：%1，请到附近澜迅智能终端扫码打印运单").arg(number));
    // Centred here but left-aligned on the plain result, so this also tells the two layouts apart.
    EXPECT_TRUE(result->infoLbl()->textAlignment() & Qt::AlignHCenter);
    // The same button that reads 查看订单 on the plain result has another title here, and the tap
    // below shows that it has another target too.
    EXPECT_EQ(result->searchOrderBtn()->title(), QStringLiteral("查看二维码"));
    snapshot(QStringLiteral("q1-print-result"));

    ASSERT_TRUE(ui::user::tap(result->searchOrderBtn()));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    auto* code = qobject_cast<TRVPrintQRCodeViewController*>(top());
    ASSERT_TRUE(code);
    EXPECT_EQ(code->orderId(), number);
    snapshot(QStringLiteral("q2-print-code"));
}

// An order placed without goods photos or text offers them on its result: the
// panel (lifted by its shadow) opens the goods editor for the order, and once
// a message is written and done, the result comes back without the panel.
TEST_F(FillOrderResultEndToEndTest, ThePhotoButtonAttachesGoodsToTheOrderAndThePanelGoes)
{
    ASSERT_NO_FATAL_FAILURE(placeBooksOrder(&TRVFillOrderCell::subjoinBtn1, 1));
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    const QString number = serverOrders().first().value(QStringLiteral("orderNo")).toString();
    ASSERT_TRUE(result->attachmentView()->isVisible());
    // The height with the panel. Once the goods are attached it is 480, that is 88 less, so the
    // page does not keep an empty stretch to scroll through.
    EXPECT_EQ(result->scrollView()->contentSize(), QSize(320, 568));

    // The shadow falls down and to the right of the panel, not above it.
    const QImage shot = result->view()->grab().toImage();
    // The picture is of the result's whole view, so the panel's place is mapped into that view's
    // coordinates. Using them as pixel positions holds while one unit is one pixel.
    const QRect panel(result->attachmentView()->mapTo(result->view(), QPoint(0, 0)), result->attachmentView()->size());
    // QRect::bottom() is the last row inside the panel, so these samples lie four pixels outside
    // its lower and upper edge, in the middle of its width.
    const QColor below = shot.pixelColor(panel.center().x(), panel.bottom() + 4);
    const QColor above = shot.pixelColor(panel.center().x(), panel.top() - 4);
    // Asks for a clear difference and not just any: with 251 above, 240 below passes, while 241
    // does not.
    EXPECT_LT(below.lightness() + 10, above.lightness()) << "a shadow under the panel";
    snapshot(QStringLiteral("r1-result-with-panel"));

    ASSERT_TRUE(ui::user::tap(result->photoBtn()));
    advance(TRVPageUtility::DelayMs);
    auto* editor = qobject_cast<TRVGoodsDetailViewController*>(top());
    ASSERT_TRUE(editor) << "the photo button opens the goods editor";
    // A missing order number becomes an empty string and fails the comparison, where reading the
    // empty optional directly would be undefined.
    EXPECT_EQ(editor->orderID().value_or(QString()), number);
    ASSERT_TRUE(ui::user::tap(editor->inputTextView()));
    ui::user::type(editor->inputTextView(), QStringLiteral("易碎，请轻放"));
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->view())) << "Done";
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), result);
    // Comparing the whole list demands exactly one upload, so a message sent twice fails as well.
    EXPECT_EQ(uploadedContents(), QStringList{QStringLiteral("易碎，请轻放")});
    EXPECT_FALSE(result->attachmentView()->isVisible()) << "the goods are attached";
    EXPECT_TRUE(result->noteLbl()->isVisible());
    EXPECT_EQ(result->scrollView()->contentSize(), QSize(320, 480));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    snapshot(QStringLiteral("r2-result-after-goods"));
}

// An order that carries its goods already is not offered the photo panel: the
// note stands in its place from the result's first showing, and nothing of the
// hidden panel, its shadow neither, is drawn over the note.
TEST_F(FillOrderResultEndToEndTest, AnOrderWithGoodsShowsTheNoteWithNothingOfThePanelOverIt)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    openForm();
    pick(Row::Sender, QStringLiteral("张三"));
    pick(Row::Receiver, QStringLiteral("李四"));
    typeIntoRow(Row::Goods, QStringLiteral("书籍"));
    // The message is typed before submitting, unlike in the test above, so the result has to start
    // without the panel and not merely lose it later.
    ASSERT_NO_FATAL_FAILURE(typeGoodsMessage(QStringLiteral("易碎，请轻放")));
    tapTerms();
    tapSubmit();
    waitIdle(TRVPageUtility::DelayMs);
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->attachmentView()->isVisible()) << "the order carries a message already";
    ASSERT_TRUE(result->noteLbl()->isVisible());
    // The shadow is looked up as a widget with its own name, so its visibility is checked apart
    // from the panel's.
    auto* shadow = result->view()->findChild<QWidget*>(QStringLiteral("attachmentViewShadow"));
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->isVisible()) << "the hidden panel's shadow";

    // The note's page is as clean as the page below where the panel would end.
    const QImage shot = result->view()->grab().toImage();
    const QRect note(result->noteLbl()->mapTo(result->view(), QPoint(0, 0)), result->noteLbl()->size());
    // A hidden widget keeps its position and size, so this still gives the area where the panel
    // would stand.
    const QRect panel(result->attachmentView()->mapTo(result->view(), QPoint(0, 0)),
                      result->attachmentView()->size());
    // The reference colour is taken 40 pixels below the panel's lower edge, well away from the
    // points compared with it, which go at most 3 pixels beyond that edge.
    const QColor page = shot.pixelColor(note.right() - 4, panel.bottom() + 40);
    // Two points lie at the lower edge of the note, and one just outside the panel's lower right
    // corner, the side to which its shadow falls. They must equal the page colour exactly, so even
    // a faint trace shows up.
    for (const QPoint& at :
         {QPoint(note.right() - 4, note.bottom() - 4), QPoint(note.center().x(), note.bottom() - 2),
          QPoint(panel.right() + 3, panel.bottom() + 3)})
        EXPECT_EQ(shot.pixelColor(at), page) << "no shadow at " << at.x() << "," << at.y();
    snapshot(QStringLiteral("r3-result-of-an-order-with-goods"));
}
