// The order form from the application's start against the stand-in server: a
// member fills the form from the address book, books a pick-up time and
// submits; a guest orders with an SMS code and becomes the server's member; a
// sender mobile with many orders today must pass the SMS check; a goods
// message typed before submitting goes to the new order; the card row
// picks from the member's cards, which can be managed on the way. Every screen
// and popup is rendered to PNG.
#include "FillOrderEndToEndTestSupport.h"
#include "ScreenLayoutTestSupport.h"

#include "DataController/TRVDataControllerManager.h"
#include "UI/Mainland/Home/FillOrder/InsuranceRulesViewController.h"

#include "text/TextView.h"

TEST_F(FillOrderEndToEndTest, AMemberPicksAddressesBooksAPickUpTimeAndSubmits)
{
    // A failed ASSERT inside a helper only returns from that helper. The wrapper ends the test as
    // well, so nothing below runs on an application that did not launch or log in.
    ASSERT_NO_FATAL_FAILURE(start(true));
    openForm();
    snapshot(QStringLiteral("1-form"));

    // The tools strip drops under the bar and goes again.
    auto* tools = qobject_cast<ui::Button*>(form()->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(tools);
    ASSERT_TRUE(ui::user::tap(tools));
    EXPECT_TRUE(form()->isShowToolsView());
    // The strip moves by its y alone: 0 puts it in view at the top of the form, and minus its own
    // height puts it just above the visible area.
    EXPECT_EQ(form()->toolsView()->y(), 0);
    snapshot(QStringLiteral("1-tools-strip"));
    ASSERT_TRUE(ui::user::tap(tools));
    EXPECT_EQ(form()->toolsView()->y(), -form()->toolsView()->height());

    // The strip's freight button opens the freight tool and hides the strip.
    ASSERT_TRUE(ui::user::tap(tools));
    auto* freight = form()->toolsView()->findChild<ui::Button*>(QStringLiteral("freightBtn"));
    ASSERT_TRUE(freight);
    // Taken before the tap because form() gives null once the freight tool is on top.
    TRVFillOrderViewController* orderForm = form();
    ASSERT_TRUE(ui::user::tap(freight));
    waitIdle();
    EXPECT_FALSE(orderForm->isShowToolsView());
    ASSERT_NE(top(), orderForm);
    EXPECT_EQ(QString::fromLatin1(top()->metaObject()->className()), QStringLiteral("TRVFreightViewController"));
    snapshot(QStringLiteral("1-freight-tool"));
    // Popping to the kept pointer and then comparing it with form() shows that the same form came
    // back, not a fresh one with its fields lost.
    selectedStack()->popToViewController(orderForm, false);
    waitIdle();
    ASSERT_EQ(form(), orderForm);

    // The sender comes first: the shipper-type layout checked next depends on the sender's region,
    // and the booking times used further down are those of the sender's city.
    pick(Row::Sender, QStringLiteral("张三"));
    // Pudong's county row offers courier pick-up and terminal printing.
    ASSERT_TRUE(form()->isShipperTypeLayout());
    EXPECT_TRUE(form()->isEOrder());
    EXPECT_TRUE(form()->isSelfOrder());
    EXPECT_EQ(form()->submitType(), 1u);
    EXPECT_EQ(form()->fillOrderTV()->numberOfSections(), 3);
    pick(Row::Receiver, QStringLiteral("李四"));
    EXPECT_EQ(row(Row::Receiver)->findChild<ui::Label*>(QStringLiteral("receiverNameLbl"))->text(), QStringLiteral("李四"));

    // Weight by the stepper, goods, insured value and remark.
    TRVFillOrderCell* weight = row(Row::Weight);
    ASSERT_TRUE(weight);
    // The 1.5 that the stepper leaves in the field is the figure expected in the order's weight
    // column at the end.
    ASSERT_TRUE(ui::user::tap(weight->addBtn));
    EXPECT_EQ(weight->contentTF->text(), QStringLiteral("1.5"));
    typeIntoRow(Row::Goods, QStringLiteral("书籍"));
    // Six digits are typed and the field keeps the first five, so 200001 becomes 20000. The stored
    // secureValue is compared with that shortened figure.
    typeIntoRow(Row::Insurance, QStringLiteral("200001"));
    EXPECT_EQ(row(Row::Insurance)->contentTF->text(), QStringLiteral("20000")) << "a sixth digit is refused";
    typeIntoRow(Row::Remark, QStringLiteral("请下午来"));
    EXPECT_FALSE(form()->submitBtn()->isEnabled()) << "the terms are not ticked yet";
    tapTerms();
    EXPECT_TRUE(form()->submitBtn()->isEnabled());

    // The insurance rules popup.
    ASSERT_TRUE(ui::user::tap(row(Row::Insurance)->infoBtn));
    // The clock has to pass the popup's animation time before its buttons are tapped or its
    // picture is taken; the same wait follows the closing tap.
    advance(ui::PopupPresentation::DurationMs);
    EXPECT_EQ(form()->insuranceRulesVC()->titleLbl()->text(), QStringLiteral("保价服务"));
    // One company, one number: the rules name the hotline the member tab calls.
    const QString rules = form()->insuranceRulesVC()->insuranceTV()->text();
    EXPECT_TRUE(rules.contains(QStringLiteral("客服热线：") + TRVDataControllerManager::getInstance().hotline().value(0)))
        << rules.toStdString();
    EXPECT_FALSE(rules.contains(QStringLiteral("400-811-1111")));
    snapshot(QStringLiteral("3-insurance-rules"));
    ASSERT_TRUE(ui::user::tap(form()->insuranceRulesVC()->cancelBtn()));
    advance(ui::PopupPresentation::DurationMs);

    // A pick-up time: tomorrow's first slot.
    ASSERT_TRUE(form()->bookTimeSheet()) << "the booking times of the sender's city came";
    auto* strip = form()->fillOrderTV()->findChild<ui::Button*>(QStringLiteral("bookTimeButton"));
    ASSERT_TRUE(strip);
    ASSERT_TRUE(ui::user::tap(strip));
    advance(BookTimeActionSheet::SlideMs);
    BookTimeActionSheet* sheet = form()->bookTimeSheet();
    ASSERT_TRUE(sheet->isShown());
    snapshot(QStringLiteral("4-booking-days"));
    // 取消 and 确定 stand side by side, each whole: a touch anywhere on 取消 reaches it.
    auto* cancel = sheet->findChild<ui::Button*>(QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    // The points lie 4 pixels inside two opposite corners and at the centre. A neighbour
    // overlapping just one edge would leave the centre reachable, so testing the centre alone
    // would miss it.
    for (const QPoint at : {QPoint(4, 4), cancel->rect().center(), QPoint(cancel->width() - 4, cancel->height() - 4)})
        EXPECT_TRUE(ui::user::isReachable(cancel, at)) << at.x() << "," << at.y();
    EXPECT_EQ(controlsDrawnOver(sheet->window()), QStringList());
    // Tomorrow is counted from the test clock, which advance moves, and written in the format of
    // the sheet's date list.
    const QString tomorrow = testing_support::clock().currentDateTime().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    ASSERT_EQ(sheet->dateArray().value(1), tomorrow);
    // Section 0, row 1 is the table's row for entry 1 of dateArray, which the line above has just
    // proved to be tomorrow.
    ASSERT_TRUE(ui::user::tap(sheet->dateTV()->cellForRow({0, 1})));
    advance(BookTimeActionSheet::SlideMs);
    snapshot(QStringLiteral("5-booking-slots"));
    auto slots = sheet->timeCV()->findChildren<ui::Label*>(QStringLiteral("slotLabel"));
    ASSERT_FALSE(slots.isEmpty());
    QWidget* firstSlot = nullptr;
    // The slot text alone is not enough to find the right label, so hidden ones are passed over.
    // The label's parent is kept because the touch is meant for the whole slot, not its text.
    for (ui::Label* slot : slots)
        if (slot->text() == QStringLiteral("09:00-11:00") && slot->isVisible())
            firstSlot = slot->parentWidget();
    ASSERT_TRUE(firstSlot);
    ASSERT_TRUE(ui::user::tap(firstSlot));
    advance(BookTimeActionSheet::SlideMs);
    // Day and slot joined by one space: with the clock on 2024-05-31 this is "2024-06-01
    // 09:00-11:00". The same string must appear in the form, on its label and in the order's
    // bookDate.
    const QString booked = tomorrow + QStringLiteral(" 09:00-11:00");
    EXPECT_EQ(form()->bookTime(), booked);
    EXPECT_TRUE(form()->isCanBook());
    EXPECT_FALSE(sheet->isShown());
    auto* bookLabel = form()->fillOrderTV()->findChild<ui::Label*>(QStringLiteral("bookTimeLbl"));
    ASSERT_TRUE(bookLabel);
    EXPECT_EQ(bookLabel->text(), booked);
    snapshot(QStringLiteral("6-form-filled"));

    // Counted before submitting, so the check for exactly one new order holds whatever orders the
    // store already has.
    const int before = int(serverOrders().size());
    tapSubmit();
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    snapshot(QStringLiteral("7-submitted"));
    const QList<QVariantMap> orders = serverOrders();
    ASSERT_EQ(orders.size(), before + 1);
    // serverOrders sorts by orderNo descending, so the first row is the highest number, expected
    // to be the order just placed.
    const QVariantMap placed = orders.first();
    EXPECT_EQ(result->orderID(), placed.value(QStringLiteral("orderNo")).toString());
    EXPECT_EQ(result->infoLbl()->text(), result->orderMsg());
    EXPECT_TRUE(result->infoLbl()->text().contains(result->orderID())) << "the confirmation names the order";
    EXPECT_TRUE(result->attachmentView()->isVisible()) << "no goods photos yet";
    EXPECT_EQ(placed.value(QStringLiteral("bookTag")).toString(), QStringLiteral("2"));
    EXPECT_EQ(placed.value(QStringLiteral("bookDate")).toString(), booked);
    EXPECT_EQ(placed.value(QStringLiteral("orderType")).toString(), QStringLiteral("1"));
    EXPECT_EQ(placed.value(QStringLiteral("goodsName")).toString(), QStringLiteral("书籍"));
    EXPECT_EQ(placed.value(QStringLiteral("weight")).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(placed.value(QStringLiteral("secureValue")).toString(), QStringLiteral("20000"));
    EXPECT_EQ(placed.value(QStringLiteral("orderMemo")).toString(), QStringLiteral("请下午来"));
    // The receiver is stored as JSON text in a single column. Text that does not parse gives an
    // empty object, so the name comparison below fails instead of crashing.
    const QJsonObject destination =
        QJsonDocument::fromJson(placed.value(QStringLiteral("destInfo")).toString().toUtf8()).object();
    EXPECT_EQ(destination.value(QStringLiteral("contactName")).toString(), QStringLiteral("李四"));

    // "查看订单" goes on to the sent list, where the new order is the server's.
    ASSERT_TRUE(ui::user::tap(result->searchOrderBtn()));
    waitIdle();
    EXPECT_EQ(QString::fromLatin1(top()->metaObject()->className()), QStringLiteral("TRVSendViewController"));
    snapshot(QStringLiteral("8-sent-list"));
}

TEST_F(FillOrderEndToEndTest, AGuestOrdersWithAnSmsCodeAndIsLoggedInAsTheServersMember)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    openForm();
    EXPECT_FALSE(form()->isShipperTypeLayout()) << "no sender yet";
    // Three sections without a sender; the count is expected to be four once the sender's region
    // brings the shipper types.
    EXPECT_EQ(form()->fillOrderTV()->numberOfSections(), 3);
    snapshot(QStringLiteral("g1-guest-form"));

    // A guest's sender is typed into the address form.
    ASSERT_TRUE(ui::user::tap(row(Row::Sender)));
    advance(0);
    auto* address = qobject_cast<TRVAddressBookDetailViewController*>(top());
    ASSERT_TRUE(address);
    typeInto(address->nameMobeilCell()->nameTextField(), QStringLiteral("访客甲"));
    typeInto(address->nameMobeilCell()->mobileTextField(), QStringLiteral("13612345678"));
    TRVUserLocationInfo here;
    here.setProvince(QStringLiteral("广东省"));
    here.setCity(QStringLiteral("深圳市"));
    here.setDistrict(QStringLiteral("南山区"));
    here.setStreet(QStringLiteral("科苑路"));
    here.setNumber(QStringLiteral("15号"));
    // The location must be in the facade before the region button is tapped, because that button
    // is the only step here that gives the address its region.
    facade.facade.setUserLocationInfo(here);
    ASSERT_TRUE(ui::user::tap(address->regionCell()->autoSetRegionButton()));
    auto* done = qobject_cast<ui::Button*>(address->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(done);
    ASSERT_TRUE(ui::user::tap(done));
    waitIdle();
    // The wait has three parts in a fixed order: the work started by the button, the page delay,
    // then whatever the return to the form starts. Only after that is form() expected to be
    // non-null.
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_TRUE(form());
    // Shenzhen's city row offers courier pick-up and store drop-off.
    ASSERT_TRUE(form()->isShipperTypeLayout());
    EXPECT_EQ(form()->fillOrderTV()->numberOfSections(), 4);
    // The guest never typed a number on the order form itself; the row is expected to have taken
    // it from the sender.
    TRVFillOrderCell* mobile = row(Row::Mobile);
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->contentTF->text(), QStringLiteral("13612345678")) << "the sender's mobile";

    // The receiver, also typed.
    ASSERT_TRUE(ui::user::tap(row(Row::Receiver)));
    advance(0);
    // A new address screen is on top, so the pointer is fetched again; the one used for the sender
    // belongs to a screen already left.
    address = qobject_cast<TRVAddressBookDetailViewController*>(top());
    ASSERT_TRUE(address);
    typeInto(address->nameMobeilCell()->nameTextField(), QStringLiteral("收件乙"));
    typeInto(address->nameMobeilCell()->mobileTextField(), QStringLiteral("13587654321"));
    // The location set for the sender is still in the facade, so the same button fills the
    // receiver's region without further setup.
    ASSERT_TRUE(ui::user::tap(address->regionCell()->autoSetRegionButton()));
    done = qobject_cast<ui::Button*>(address->navigationItem()->rightItem()->customView());
    ASSERT_TRUE(ui::user::tap(done));
    waitIdle();
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_TRUE(form());
    typeIntoRow(Row::Goods, QStringLiteral("衣服"));
    tapTerms();

    // A number that is not a mainland mobile asks for nothing.
    ASSERT_TRUE(ui::user::tap(mobile->contentTF));
    // End puts the caret behind the last digit, so one Backspace turns 13612345678 into the
    // ten-digit 1361234567.
    ui::user::pressKey(mobile->contentTF, Qt::Key_End);
    ui::user::pressKey(mobile->contentTF, Qt::Key_Backspace);
    auto* codeCell = qobject_cast<TRVFillOrderMsgCaptchaCell*>(row(Row::SmsCode));
    ASSERT_TRUE(codeCell);
    ASSERT_TRUE(ui::user::tap(codeCell->captchaBtn));
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QStringLiteral("手机号无效"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(codeCell->captchaBtn->isEnabled()) << "no countdown started";
    // Looked up again because row() also scrolls: reaching the code row may have moved the mobile
    // row off the screen, where it could not be tapped.
    mobile = row(Row::Mobile);
    ASSERT_TRUE(ui::user::tap(mobile->contentTF));
    ui::user::pressKey(mobile->contentTF, Qt::Key_End);
    ui::user::type(mobile->contentTF, QStringLiteral("8"));
    ASSERT_EQ(mobile->contentTF->text(), QStringLiteral("13612345678"));

    // A code request that fails sends no code: the button serves again at once.
    codeCell = qobject_cast<TRVFillOrderMsgCaptchaCell*>(row(Row::SmsCode));
    ASSERT_TRUE(codeCell);
    // The fault is set for the code request alone, and it is cleared below before the request that
    // has to succeed.
    server->faults().set(QStringLiteral("user.sendPublicCaptcha"), devserver::Fault{devserver::Fault::Kind::Close});
    ASSERT_TRUE(ui::user::tap(codeCell->captchaBtn));
    // Has to be checked before waitIdle: the button is grey only while the request is open, and
    // the failure enables it again.
    EXPECT_FALSE(codeCell->captchaBtn->isEnabled()) << "grey while asked";
    waitIdle();
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QStringLiteral("验证码获取失败"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(codeCell->captchaBtn->isEnabled());
    EXPECT_EQ(form()->secondsCountDown(), 90);
    // A whole second passes to prove that no timer is running. A tick would have written the
    // remaining seconds into the disabled title, as it does after the successful request below.
    advance(1000);
    EXPECT_EQ(codeCell->captchaBtn->title(ui::Button::State::Disabled), QStringLiteral("发送验证码"))
        << "no tick comes";
    server->faults().clearAll();

    // The SMS code: an alert, then a 90-step countdown on the button.
    ASSERT_TRUE(codeCell->captchaBtn->isEnabled());
    ASSERT_TRUE(ui::user::tap(codeCell->captchaBtn));
    waitIdle();
    EXPECT_FALSE(codeCell->captchaBtn->isEnabled());
    snapshot(QStringLiteral("g2-code-sent"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // The first tick shows the full 90, not 89, which is why the countdown needs one tick more
    // than its number of seconds.
    advance(1000);
    EXPECT_EQ(codeCell->captchaBtn->title(ui::Button::State::Disabled), QStringLiteral("90秒后重发"));
    EXPECT_FALSE(form()->submitBtn()->isEnabled()) << "no code typed yet";
    typeInto(codeCell->contentTF, QStringLiteral("1234567"));
    EXPECT_EQ(codeCell->contentTF->text(), QStringLiteral("123456")) << "six characters at most";
    snapshot(QStringLiteral("g3-guest-filled"));

    // Kept because the result screen will cover the form, while its countdown is still read at the
    // end of the test.
    TRVFillOrderViewController* orderForm = form();
    tapSubmit();
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    snapshot(QStringLiteral("g4-guest-submitted"));
    ASSERT_TRUE(facade.facade.isLogin()) << "the guest is the server's member now";
    // The guest typed no user name, so the new member is looked up by the mobile, which the server
    // uses as userName. The member number found must also be the user ID the application saved.
    const auto member = server->store().select(QStringLiteral("SELECT memNo FROM member WHERE userName = '13612345678'"));
    ASSERT_TRUE(member && !member->isEmpty());
    const QString memberNo = member->first().value(QStringLiteral("memNo")).toString();
    EXPECT_EQ(TRVPersistentManager::getInstance().m_userID(), memberNo);
    // Limited to the new member, whose only order must be this one. A guest order stored without
    // its owner would not be found here.
    const QList<QVariantMap> orders = serverOrders(QStringLiteral("memNo = '%1'").arg(memberNo));
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first().value(QStringLiteral("orderNo")).toString(), result->orderID());
    EXPECT_EQ(orders.first().value(QStringLiteral("goodsName")).toString(), QStringLiteral("衣服"));

    // The countdown runs on under the result screen and ends after 91 ticks.
    advance(89 * 1000);
    EXPECT_EQ(orderForm->secondsCountDown(), 0) << "the button shows 0, one tick before the end";
    advance(1000);
    EXPECT_EQ(orderForm->secondsCountDown(), 90);
}

TEST_F(FillOrderEndToEndTest, ARepeatedSenderMobileMustPassTheSmsCheck)
{
    // A sender of the member's book whose mobile is not the member's own, with five orders today.
    const QString today = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Inserted before start(), so that the address book already holds 王五 when the form asks for
    // it. The row belongs to member 100000001, who must be the one logged in for the pick to find
    // it.
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("INSERT INTO address_book (memNo, addressType, fullname, mobile, countryName, countryCode,"
                       " provinceName, provinceId, cityName, cityId, countyName, countyId, address, isDefault,"
                       " regionCode, createTm, modifiedTm, lastUseTime) VALUES ('100000001', 'S', '王五',"
                       " '13700137000', '中国', '1', '上海市', '310000', '上海市', '310100', '浦东新区', '310115',"
                       " '世纪大道1号', '0', 'CN', :now, :now, :now)"),
        {{QStringLiteral("now"), today}}));
    // The numbers run from 800000000000 to 800000000004, so no two orders clash. contactTel
    // repeats the mobile of 王五, which ties the orders to that sender. The last check takes the
    // first row by descending orderNo, so a new order's number must sort above these five.
    for (int n = 0; n < 5; ++n)
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT INTO member_order (orderNo, memNo, orderTm, sendInfo) VALUES (:no, '100000001',"
                           " :now, :sender)"),
            {{QStringLiteral("no"), QString::number(800000000000 + n)},
             {QStringLiteral("now"), today},
             {QStringLiteral("sender"), QStringLiteral(R"({"contactTel":"13700137000"})")}}));
    ASSERT_NO_FATAL_FAILURE(start(true));
    openForm();
    pick(Row::Sender, QStringLiteral("王五"));
    pick(Row::Receiver, QStringLiteral("李四"));
    typeIntoRow(Row::Goods, QStringLiteral("文件"));
    tapTerms();
    const int before = int(serverOrders().size());

    // This submit ends in the popup, not on the result screen. The form stays on top of the stack,
    // so form() can still be used on the next line.
    tapSubmit();
    // Kept for the whole test: once the result screen is on top, form() is null, but the popup's
    // state is still checked.
    TRVSpiteOrderVerifyViewController* check = form()->spiteVC();
    ASSERT_TRUE(check->isViewLoaded());
    advance(ui::PopupPresentation::DurationMs);
    ASSERT_TRUE(check->view()->isVisible()) << "the server asked for the check";
    EXPECT_EQ(check->mobileTF()->text(), QStringLiteral("13700137000"));
    EXPECT_TRUE(check->desLbl()->text().contains(QStringLiteral("13700137000")));
    EXPECT_EQ(int(serverOrders().size()), before) << "nothing placed yet";
    snapshot(QStringLiteral("r1-repeat-check"));

    // A code request that fails sends no code: the button serves again at once.
    server->faults().set(QStringLiteral("order.sendOrderCode"), devserver::Fault{devserver::Fault::Kind::Close});
    ASSERT_TRUE(ui::user::tap(check->captchaBtn()));
    EXPECT_FALSE(check->captchaBtn()->isEnabled()) << "grey while asked";
    waitIdle();
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QStringLiteral("验证码获取失败"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_FALSE(check->isCountingDown());
    EXPECT_TRUE(check->captchaBtn()->isEnabled());
    EXPECT_EQ(check->captchaBtn()->title(), QStringLiteral("发送验证码"));
    server->faults().clearAll();

    ASSERT_TRUE(ui::user::tap(check->captchaBtn()));
    waitIdle();
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(check->isCountingDown());
    advance(1000);
    EXPECT_EQ(check->captchaBtn()->title(ui::Button::State::Disabled), QStringLiteral("90秒后重发"));

    // A wrong code first: the error line, the popup stays.
    typeInto(check->captchaTF(), QStringLiteral("000000"));
    ASSERT_TRUE(check->submitBtn()->isEnabled());
    ASSERT_TRUE(ui::user::tap(check->submitBtn()));
    waitIdle();
    EXPECT_EQ(check->errorLbl()->text(), QStringLiteral("您输入的验证码错误，请重新验证！"));
    EXPECT_TRUE(check->submitBtn()->isEnabled());
    EXPECT_EQ(check->submitBtn()->title(), QStringLiteral("提交"));
    snapshot(QStringLiteral("r2-wrong-code"));

    ASSERT_TRUE(ui::user::tap(check->captchaTF()));
    // The caret goes to the end first, so that six Backspaces remove exactly the six zeros. Any
    // digit left over would keep the submit button enabled and spoil the next check.
    ui::user::pressKey(check->captchaTF(), Qt::Key_End);
    for (int n = 0; n < 6; ++n)
        ui::user::pressKey(check->captchaTF(), Qt::Key_Backspace);
    EXPECT_FALSE(check->submitBtn()->isEnabled()) << "an empty code cannot be sent";
    ui::user::type(check->captchaTF(), QStringLiteral("123456"));
    ASSERT_TRUE(ui::user::tap(check->submitBtn()));
    waitIdle();
    // Both times are added because the order's success closes the popup and also moves on to the
    // result screen.
    advance(TRVPageUtility::DelayMs + ui::PopupPresentation::DurationMs);
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    EXPECT_FALSE(check->isCountingDown()) << "the popup's countdown ends with it";
    EXPECT_TRUE(check->captchaTF()->text().isEmpty());
    snapshot(QStringLiteral("r3-submitted"));
    const QList<QVariantMap> orders = serverOrders();
    ASSERT_EQ(int(orders.size()), before + 1);
    EXPECT_EQ(orders.first().value(QStringLiteral("orderNo")).toString(), result->orderID());
}

TEST_F(FillOrderEndToEndTest, TheCardRowPicksAMembersCardAndTheCardsCanBeManagedOnTheWay)
{
    start(true);
    openForm();
    pick(Row::Sender, QStringLiteral("张三"));
    pick(Row::Receiver, QStringLiteral("李四"));
    ASSERT_TRUE(form()->isShipperTypeLayout());
    // row() gives null for a kind the current layout does not contain, so a missing row can be
    // tested directly.
    EXPECT_FALSE(row(Row::MonthlyCard)) << "no card row before the monthly settlement";

    // Printing at a terminal may be paid on account, which adds the card row
    // with the member's default card.
    TRVFillOrderCell* shipperType = row(Row::ShipperType);
    ASSERT_TRUE(shipperType);
    // The second shipper option switches submitType to 2, and it comes before the payment because
    // paying on account is offered here with terminal printing.
    ASSERT_TRUE(ui::user::tap(shipperType->subjoinBtn2));
    EXPECT_EQ(form()->submitType(), 2u);
    TRVFillOrderCell* payment = row(Row::Payment);
    ASSERT_TRUE(payment);
    ASSERT_TRUE(ui::user::tap(payment->subjoinBtn3));
    // The card number comes with the server's answer, so the row is read only when the requests
    // have finished.
    waitIdle();
    TRVFillOrderCell* card = row(Row::MonthlyCard);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->contentTF->text(), QStringLiteral("7550000001"));
    snapshot(QStringLiteral("c1-card-row"));

    // The row's title opens the member's cards to pick from.
    ASSERT_TRUE(ui::user::tap(card, QPoint(30, card->height() / 2)));
    advance(0);
    waitIdle();
    auto* list = qobject_cast<TRVMyCardViewController*>(top());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->mode(), TRVMyCardViewController::PickMode);
    EXPECT_EQ(list->title(), QStringLiteral("选择月结卡号"));
    ASSERT_TRUE(list->editView()->isVisible());
    EXPECT_EQ(list->editButton()->title(), QStringLiteral("管理月结卡号"));
    EXPECT_EVERY_CONTROL_IN_REACH(delegate->window());
    snapshot(QStringLiteral("c2-pick-a-card"));

    // Managing for the moment: "完成" goes back to picking.
    ASSERT_TRUE(ui::user::tap(list->editButton()));
    EXPECT_TRUE(list->isEditMode());
    EXPECT_EQ(list->title(), QStringLiteral("管理月结卡号"));
    ASSERT_TRUE(list->navigationItem()->leftItem());
    EXPECT_EQ(list->navigationItem()->leftItem()->title(), QStringLiteral("完成"));
    snapshot(QStringLiteral("c3-managing-cards"));
    // This only ends managing; the list stays on top, so the same pointer is used for the second
    // round.
    ASSERT_TRUE(ui::user::tap(list->navigationItem()->leftItem()->view()));
    EXPECT_FALSE(list->isEditMode());
    EXPECT_EQ(list->title(), QStringLiteral("选择月结卡号"));

    // Managing again, a card is added; the list's answer puts it back to picking.
    ASSERT_TRUE(ui::user::tap(list->editButton()));
    ASSERT_TRUE(ui::user::tap(list->navigationItem()->rightItem()->view())) << "添加";
    advance(0);
    auto* cardForm = qobject_cast<TRVMyCardDetailViewController*>(top());
    ASSERT_TRUE(cardForm);
    typeInto(cardForm->cardTextfield(), QStringLiteral("7558880000"));
    ui::user::pressKey(cardForm->cardTextfield(), Qt::Key_Return);
    // The memo is typed below without tapping its field, so the text reaches it only if Return
    // really moved the keyboard there.
    ASSERT_TRUE(ui::user::hasKeyboard(cardForm->memoTextfield())) << "Return moves on to the memo";
    ui::user::type(cardForm->memoTextfield(), QStringLiteral("分部"));
    snapshot(QStringLiteral("c4-new-card"));
    ASSERT_TRUE(ui::user::tap(cardForm->navigationItem()->rightItem()->view())) << "完成";
    waitIdle();
    // The delay lets the card form close after the save is answered; the second waitIdle then lets
    // the list finish loading, which is what ends managing.
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_EQ(top(), list);
    EXPECT_FALSE(list->isEditMode()) << "back to picking";
    EXPECT_EQ(list->title(), QStringLiteral("选择月结卡号"));
    // Stops the test unless there are two cards, since the next lines read index 1, which must not
    // be done on a shorter list.
    ASSERT_EQ(list->cardList().size(), 2);
    EXPECT_EQ(list->cardList()[1].cardNumber(), QStringLiteral("7558880000"));
    EXPECT_EQ(list->cardList()[1].memo(), QStringLiteral("分部"));
    snapshot(QStringLiteral("c5-picking-again"));

    // The card tapped is the form's.
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 1})));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    ASSERT_TRUE(form());
    // Fetched again instead of reusing the earlier pointer, because the form may have rebuilt its
    // rows while the list was on top.
    card = row(Row::MonthlyCard);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->contentTF->text(), QStringLiteral("7558880000"));
    snapshot(QStringLiteral("c6-card-picked"));
}

// Each placed order is handed to the goods-message editor: what was typed goes
// up under the new order's number; an order without a message attaches
// nothing, so the editor is still free for the next order.
TEST_F(FillOrderEndToEndTest, AGoodsMessageTypedBeforeSubmittingGoesUpWithTheNewOrder)
{
    start(true);
    openForm();
    pick(Row::Sender, QStringLiteral("张三"));
    pick(Row::Receiver, QStringLiteral("李四"));
    typeIntoRow(Row::Goods, QStringLiteral("书籍"));
    tapTerms();
    // The form has a single editor for all its orders. The pointer is kept to prove further down
    // that the same one opens and that it is free again after each order.
    TRVGoodsDetailViewController* editor = form()->goodsVC();
    ASSERT_TRUE(editor);

    // A first order without a message.
    tapSubmit();
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    const QString first = result->orderID();
    EXPECT_TRUE(result->attachmentView()->isVisible()) << "the result offers to add photos";
    EXPECT_FALSE(editor->orderID()) << "nothing was attached to " << first.toStdString();
    // last() gives an empty optional when no such request was logged, so this proves that an order
    // without a message uploads nothing.
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("shipment.uploadMedia")));
    // Back to the same form with its fields and ticked terms still in place. That is why the
    // second submit needs no new input: tapSubmit itself asserts that the button is enabled.
    selectedStack()->popViewController(false);
    waitIdle();
    ASSERT_TRUE(form());

    // A second order with a message typed in the editor first.
    auto* goods = qobject_cast<TRVFillOrderOtherGoodsCell*>(row(Row::Goods));
    ASSERT_TRUE(goods);
    ASSERT_TRUE(ui::user::tap(goods->attachmentBtn));
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(top(), editor);
    ASSERT_TRUE(ui::user::tap(editor->inputTextView()));
    ui::user::type(editor->inputTextView(), QStringLiteral("易碎请轻放"));
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->view())) << "Done";
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    tapSubmit();
    result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    const QString second = result->orderID();
    ASSERT_NE(second, first);
    EXPECT_FALSE(result->attachmentView()->isVisible()) << "the order carries a message already";
    EXPECT_FALSE(editor->orderID()) << "the message went with " << second.toStdString() << "; the editor waits for the next order";
    // The upload may still be under way when the result screen appears. Each round settles the
    // events first, so that the request can go out, and then looks for it in the log.
    ASSERT_TRUE(testing_support::waitUntil([this] {
        ui::user::settle();
        return server->requestLog().last(QStringLiteral("shipment.uploadMedia")).has_value();
    }));
    waitIdle();
    // Read again outside the loop; the optional can be used without a further check because the
    // wait above succeeded only once it held a value.
    const auto upload = server->requestLog().last(QStringLiteral("shipment.uploadMedia"));
    EXPECT_EQ(upload->params.value(QStringLiteral("orderNo")).toString(), second);
    EXPECT_EQ(upload->params.value(QStringLiteral("content")).toString(), QStringLiteral("易碎请轻放"));
    snapshot(QStringLiteral("g-goods-message-submitted"));
}
