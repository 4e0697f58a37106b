// The order forms' 24 rows as the forms take them: the class at each
// position, its reuse identifier, its fixed texts and looks, all rendered to
// one picture.
#include "ScreenTestSupport.h"

#include "UI/Common/FillOrder/TRVFillOrderCells.h"

#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "testing/Snapshot.h"
#include "text/TextField.h"

#include <QVBoxLayout>

#include <memory>

namespace {

// Red outlines the option that starts highlighted and grey the other two; the light grey belongs
// to the steppers.
const QColor kRed(235, 29, 33);
const QColor kGrey(109, 109, 114);
const QColor kLightGrey(200, 199, 204);

// What one position must yield. The placeholder is compared where the row has a text field and is
// no summary row, and the star where the row has a star label; elsewhere those two columns go
// unread.
struct CellCase
{
    int position;
    const char* className;
    const char* identifier; // "" for the rows no form takes
    const char* title;      // titleLbl, or the prompt of a summary row
    const char* placeholder;
    bool star;
};

const CellCase kCells[] = {
    {0, "TRVFillOrderSenderInfoCell", "FillOrderSenderInfoIdentifier", "点击添加寄件人信息", "", false},
    {1, "TRVFillOrderSenderNameCell", "", "", "", false},
    {2, "TRVFillOrderSenderPhoneCell", "", "", "", true},
    {3, "TRVFillOrderSenderRegionCell", "", "", "", true},
    {4, "TRVFillOrderSenderDetailCell", "", "", "", true},
    {5, "TRVFillOrderSenderWeightCell", "FillOrderSenderWeightIdentifier", "重量(kg)", "", true},
    {6, "TRVFillOrderSenderCustomerCell", "", "", "", true},
    {7, "TRVFillOrderSenderPaymentCell", "FillOrderSenderPaymentIdentifier", "付款方式", "", true},
    {8, "TRVFillOrderSenderRemarkCell", "FillOrderSenderRemarkIdentifier", "备注", "填写备注信息，限10个字", false},
    {9, "TRVFillOrderReceiverInfoCell", "FillOrderReceiverInfoIdentifier", "点击添加收件人信息", "", false},
    {10, "TRVFillOrderReceiverNameCell", "", "", "", true},
    {11, "TRVFillOrderReceiverPhoneCell", "", "", "", true},
    {12, "TRVFillOrderReceiverRegionCell", "", "", "", true},
    {13, "TRVFillOrderReceiverDetailCell", "", "", "", true},
    {14, "TRVFillOrderOtherGoodsCell", "FillOrderOtherGoodsIdentifier", "所寄物品", "", true},
    {15, "TRVFillOrderOtherNumberCell", "FillOrderOtherNumberIdentifier", "数量", "", true},
    {16, "TRVFillOrderOtherInsuranceCell", "FillOrderOtherInsuranceIdentifier", "保价金额", "填写此项则保价", false},
    {17, "TRVFillOrderSenderDeliveryContentCell", "FillOrderSenderDeliveryContentIdentifier", "快件内容", "（必填）",
     true},
    {18, "TRVFillOrderSenderDeliveryValueCell", "FillOrderSenderDeliveryValueIdentifier", "快件价值", "（必填）", true},
    {19, "TRVFillOrderSenderDestinationCell", "FillOrderSenderDestinationIdentifier", "目的地", "收件地（必填）", true},
    {20, "TRVFillOrderShipperTypeCell", "FillOrderShipperTypeIdentifier", "寄件方式", "", true},
    {21, "TRVFillOrderMonthlyCardCell", "FillOrderMonthlyCardIdentifier", "月结卡号", "点击添加月结卡号", false},
    {22, "TRVFillOrderMobileCell", "FillOrderMobileIdentifier", "手机号", "请输入手机号", false},
    {23, "TRVFillOrderMsgCaptchaCell", "FillOrderMsgCaptchaIdentifier", "短信验证码", "请输入验证码", false},
};

QString shownTitle(TRVFillOrderCell* cell)
{
    // A summary row keeps its words in promptLbl, so it is asked first, whatever its titleLbl
    // holds.
    if (auto* summary = qobject_cast<TRVFillOrderSummaryCell*>(cell))
        return summary->promptLbl->text();
    // A row without a title label gives a null string, which QString compares equal to the empty
    // title in the table.
    return cell->titleLbl ? cell->titleLbl->text() : QString();
}

// An option or stepper button's look: corner radius 2, border width 1 of `colour`.
void expectOutlined(const ui::Button* button, const QColor& colour, qreal radius = 2)
{
    ASSERT_TRUE(button);
    EXPECT_EQ(button->layer().cornerRadius, radius) << button->objectName().toStdString();
    EXPECT_EQ(button->layer().borderWidth, 1) << button->objectName().toStdString();
    EXPECT_EQ(button->layer().borderColor, colour) << button->objectName().toStdString();
}

} // namespace

// Works in two passes over one set of rows. The loop makes each row, checks it against kCells and
// stacks it in a column; the later checks fetch the same rows back from that column by position,
// and the picture is taken of them all at the end.
TEST_F(ScreenTest, TheOrderFormsTakeTwentyFourRowsByPositionWithTheirIdentifiersTextsAndLooks)
{
    // Adding a row to the column makes it a child of the sheet, so the rows go with the sheet even
    // when an assertion ends the test early.
    auto sheet = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(sheet.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(c.className);
        TRVFillOrderCell* cell = TRVFillOrderCells::cellAt(c.position);
        ASSERT_TRUE(cell);
        // The name is known for every position, even where the row made is a plain one: position 1
        // answers TRVFillOrderSenderNameCell, yet the check below asks for a
        // TRVFillOrderPlainCell.
        EXPECT_EQ(TRVFillOrderCells::classNameAt(c.position), QString::fromLatin1(c.className));
        if (*c.identifier)
            EXPECT_EQ(QString::fromLatin1(cell->metaObject()->className()), QString::fromLatin1(c.className))
                << "the row made at the position is of its class";
        else
            EXPECT_TRUE(qobject_cast<TRVFillOrderPlainCell*>(cell)) << "a row no form takes has no look of its own";
        EXPECT_EQ(TRVFillOrderCells::identifierAt(c.position), QString::fromLatin1(c.identifier));
        EXPECT_EQ(cell->reuseIdentifier(), QString::fromLatin1(c.identifier)) << "the row carries the identifier";
        EXPECT_EQ(shownTitle(cell), QString::fromUtf8(c.title));
        // Summary rows, positions 0 and 9, are left out: their words are a prompt, compared above
        // as the title.
        if (cell->contentTF && !qobject_cast<TRVFillOrderSummaryCell*>(cell)) {
            EXPECT_EQ(cell->contentTF->placeholderText(), QString::fromUtf8(c.placeholder));
        }
        if (cell->starLbl) {
            // The sheet has not been shown, so isVisible would be false for every star. isHidden
            // tells whether the star itself was hidden.
            EXPECT_EQ(!cell->starLbl->isHidden(), c.star);
        }
        // The fixed size keeps the layout from stretching or squeezing a row, and the sheet's
        // height below is summed from these heights.
        cell->setFixedSize(320, cell->contentView()->height());
        column->addWidget(cell);
    }
    // Positions run from 0 to 23, so 24 and -1 are the nearest values outside; both must give no
    // row instead of a neighbour.
    EXPECT_FALSE(TRVFillOrderCells::cellAt(24));
    EXPECT_FALSE(TRVFillOrderCells::cellAt(-1));
    EXPECT_TRUE(TRVFillOrderCells::identifierAt(24).isEmpty());

    // The looks the rows set themselves.
    const auto at = [&](int position) {
        // The column is indexed by insertion order, which equals the position as long as kCells
        // lists all rows from 0 upwards without a gap. Leaving out position 3 would make at(7)
        // return the row of position 8.
        return qobject_cast<TRVFillOrderCell*>(column->itemAt(position)->widget());
    };
    for (int stepper : {TRVFillOrderCells::SenderWeight, TRVFillOrderCells::OtherNumber}) {
        SCOPED_TRACE(stepper);
        TRVFillOrderCell* cell = at(stepper);
        EXPECT_EQ(cell->contentTF->layer().borderWidth, 1);
        EXPECT_EQ(cell->contentTF->layer().borderColor, kLightGrey);
        expectOutlined(cell->minusBtn, kLightGrey);
        expectOutlined(cell->addBtn, kLightGrey);
    }
    // The weight moves in halves and starts with a decimal, "1.0"; the count starts as a whole
    // "1". The stepper test below relies on the three characters of "1.0".
    EXPECT_EQ(at(TRVFillOrderCells::SenderWeight)->contentTF->text(), QStringLiteral("1.0"));
    EXPECT_EQ(at(TRVFillOrderCells::OtherNumber)->contentTF->text(), QStringLiteral("1"));
    const struct
    {
        int position;
        const char* titles[3];
    } options[] = {
        {TRVFillOrderCells::SenderPayment, {"寄付现结", "到付", "寄付月结"}},
        {TRVFillOrderCells::ShipperType, {"上门收件", "终端打印", "邻舍寄"}},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.position);
        TRVFillOrderCell* cell = at(o.position);
        const ui::Button* buttons[] = {cell->subjoinBtn1, cell->subjoinBtn2, cell->subjoinBtn3};
        // The titles stand in the order of subjoinBtn1 to subjoinBtn3. The first option starts
        // highlighted, so n == 0 expects red for both outline and title, and the others grey.
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(buttons[n]->title(), QString::fromUtf8(o.titles[n]));
            expectOutlined(buttons[n], n == 0 ? kRed : kGrey);
            EXPECT_EQ(buttons[n]->titleColor(), n == 0 ? kRed : kGrey);
        }
    }
    // The note speaks of 上门收件, the first option, which is the one highlighted at the start.
    EXPECT_EQ(at(TRVFillOrderCells::ShipperType)->noteLbl->text(), QStringLiteral("收派员将会在1小时内上门收件"));
    // This row and the two after it are cast to their own classes to reach the parts checked, and
    // a failed cast ends the test before the pointer is used.
    auto* code = qobject_cast<TRVFillOrderMsgCaptchaCell*>(at(TRVFillOrderCells::MsgCaptcha));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->captchaBtn->title(), QStringLiteral("发送验证码"));
    // The pressed state is asked for as well, so the wording must not change under the finger.
    EXPECT_EQ(code->captchaBtn->title(ui::Button::State::Highlighted), QStringLiteral("发送验证码"));
    EXPECT_EQ(code->captchaBtn->layer().cornerRadius, 3);
    EXPECT_FALSE(code->captchaBtn->isEnabled());
    auto* value = qobject_cast<TRVFillOrderSenderDeliveryValueCell*>(at(TRVFillOrderCells::SenderDeliveryValue));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->currencyBtn->layer().borderWidth, 1);
    EXPECT_EQ(value->currencyBtn->layer().borderColor, QColor(217, 217, 217));
    auto* goods = qobject_cast<TRVFillOrderOtherGoodsCell*>(at(TRVFillOrderCells::OtherGoods));
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->numberLbl->layer().cornerRadius, 8);
    EXPECT_TRUE(goods->attachmentBtn);

    // With no margins and a spacing of 1, the height is that of the 24 rows plus 23 gaps.
    sheet->resize(320, sheet->sizeHint().height());
    ui::user::settle();
    ui::saveViewPng(sheet.get(), testing_support::outputFolder() + QStringLiteral("/fillorder-cell-set.png"));
}

// The weight stepper as a person uses it: stepped up past 999 its plus stops,
// and a step back down lets it step again.
TEST_F(ScreenTest, TheWeightsPlusStopsAbove999AndStepsAgainOnceMinusBringsTheWeightBack)
{
    auto* host = new ui::ViewController;
    window->setRootViewController(host);
    TRVFillOrderCell* cell = TRVFillOrderCells::cellAt(TRVFillOrderCells::SenderWeight);
    ASSERT_TRUE(cell);
    // The row needs a place in a real window for taps and keys to reach it. The view owns it from
    // here on, and since setParent hides a widget, show() has to follow.
    cell->setParent(host->view());
    cell->setGeometry(0, 100, 320, cell->contentView()->height());
    cell->show();
    ui::user::settle();

    ASSERT_TRUE(ui::user::tap(cell->contentTF));
    // End puts the cursor behind the last character, and three Backspaces then clear "1.0"
    // exactly. A longer starting text would leave digits in front of the typed 998.5.
    ui::user::pressKey(cell->contentTF, Qt::Key_End);
    for (int typed = 0; typed < 3; ++typed)
        ui::user::pressKey(cell->contentTF, Qt::Key_Backspace);
    ui::user::type(cell->contentTF, QStringLiteral("998.5"));
    // Each entry is the button tapped, then the text and the state of plus afterwards. From 998.5
    // a plus gives 999.0, which is not above 999, so plus stays on; the next gives 999.5 and turns
    // it off. A minus back to 999.0 turns it on again, and the round is repeated to show that this
    // holds more than once.
    const struct
    {
        ui::Button* button;
        const char* weight;
        bool plusEnabled;
    } steps[] = {
        {cell->addBtn, "999.0", true},   {cell->addBtn, "999.5", false}, {cell->minusBtn, "999.0", true},
        {cell->addBtn, "999.5", false},  {cell->minusBtn, "999.0", true}, {cell->minusBtn, "998.5", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.weight);
        // The order of the steps matters: plus is tapped only after a state in which it is
        // enabled, never straight after 999.5.
        ASSERT_TRUE(ui::user::tap(step.button));
        EXPECT_EQ(cell->contentTF->text(), QString::fromLatin1(step.weight));
        EXPECT_EQ(cell->addBtn->isEnabled(), step.plusEnabled);
        // Minus has to stay enabled at 999.5 too, where it is the one stepper button left to bring
        // the weight down.
        EXPECT_TRUE(cell->minusBtn->isEnabled());
    }
}
