#pragma once

#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/FillOrder/TRVFillOrderRules.h"

#include "table/TableViewCell.h"

#include <QColor>

namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// The order forms' rows, one class per kind, taken by position
// (`TRVFillOrderCells::cellAt`) and reused by identifier. A row knows only its
// fixed look; the form that owns it fills it, shows or hides its parts and
// attaches its own actions. Outlets a kind has not are null.
class TRVFillOrderCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QColor red() { return TRVColors::kRed; }
    static QColor grey() { return QColor(109, 109, 114); }
    static QColor lightGrey() { return QColor(200, 199, 204); }

    explicit TRVFillOrderCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    ui::Label* titleLbl = nullptr;
    ui::Label* starLbl = nullptr;
    ui::TextField* contentTF = nullptr;
    ui::Button* subjoinBtn = nullptr;
    ui::Button* subjoinBtn1 = nullptr;
    ui::Button* subjoinBtn2 = nullptr;
    ui::Button* subjoinBtn3 = nullptr;
    ui::Button* infoBtn = nullptr;
    ui::Button* minusBtn = nullptr;
    ui::Button* addBtn = nullptr;
    ui::Label* noteLbl = nullptr;

    // Marks an option button chosen (red border and title) or not (grey).
    static void styleOption(ui::Button* button, bool selected);

    // The columns the option rows share, hand-over over payment, and an option's width.
    static constexpr int kOptionColumns[] = {88, 160, 232};
    static constexpr int kOptionWidth = 65;

protected:
    void addTitle(const QString& title, int width = 80, bool required = false);
    void addField(const QString& placeholder, const QRect& frame);
    ui::Button* addOption(const QString& name, const QString& title, const QRect& frame);
    ui::Button* addInfoButton(const QRect& frame);
};

// Sender and receiver summaries: a prompt until an entry is chosen, then its
// name, phone, region and address.
class TRVFillOrderSummaryCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    // What the row shows of a chosen entry; the forms read the labels' texts
    // back when they build the order.
    struct Party
    {
        QString name;
        QString phone;
        QString region; // province, city and district
        QString street;
    };
    // The row's height at the design's 60, or taller where a text of `party`
    // wraps to more lines than the design's one.
    static int heightFor(const Party& party);

    TRVFillOrderSummaryCell(const QString& reuseIdentifier, const QString& prompt, const QString& prefix);

    // The entry's texts on the row: the name and the phone on the first line,
    // the region (as wide as its text, most of the line at most) and the
    // street after it on the second. A text too long for its room wraps
    // between its words and the lines below move down; a region and street
    // that do not fit on one line take lines of their own.
    void show(const Party& party);

    ui::Label* promptLbl = nullptr;
    ui::Label* nameLbl = nullptr;
    ui::Label* phoneLbl = nullptr;
    ui::Label* regionLbl = nullptr;
    ui::Label* addressLbl = nullptr;

protected:
    void layoutSubviews() override;

private:
    struct Frames
    {
        QRect name;
        QRect phone;
        QFont phoneFont;
        QRect region;
        QRect street;
    };
    static Frames framesFor(const Party& party);
};

class TRVFillOrderSenderInfoCell : public TRVFillOrderSummaryCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderInfoCell();
};

class TRVFillOrderReceiverInfoCell : public TRVFillOrderSummaryCell
{
    Q_OBJECT
public:
    TRVFillOrderReceiverInfoCell();
};

// A row with a text field between a minus and a plus button.
class TRVFillOrderStepperCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderStepperCell(const QString& reuseIdentifier, const QString& title);
    virtual void minusBtnPressed() = 0;
    virtual void addBtnPressed() = 0;

protected:
    void apply(const TRVFillOrderRules::Step& step);
};

class TRVFillOrderSenderWeightCell : public TRVFillOrderStepperCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderWeightCell();
    void minusBtnPressed() override;
    void addBtnPressed() override;
    // The buttons follow a weight typed or put in by the form, whatever the
    // steps left them at.
    void followTypedWeight();
};

class TRVFillOrderOtherNumberCell : public TRVFillOrderStepperCell
{
    Q_OBJECT
public:
    TRVFillOrderOtherNumberCell();
    void minusBtnPressed() override;
    void addBtnPressed() override;
};

class TRVFillOrderSenderPaymentCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderPaymentCell();
};

class TRVFillOrderShipperTypeCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderShipperTypeCell();

    // Where the store drop-off stands: after the terminal print where both
    // are offered, else in the terminal print's column.
    static QRect storeDropOffFrame(bool afterTerminalPrint);
};

class TRVFillOrderSenderRemarkCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderRemarkCell();
};

class TRVFillOrderOtherGoodsCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderOtherGoodsCell();
    ui::Button* attachmentBtn = nullptr;
    ui::Label* numberLbl = nullptr;
};

class TRVFillOrderOtherInsuranceCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderOtherInsuranceCell();
};

class TRVFillOrderMonthlyCardCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderMonthlyCardCell();
};

class TRVFillOrderMobileCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderMobileCell();
};

class TRVFillOrderMsgCaptchaCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderMsgCaptchaCell();
    ui::Button* captchaBtn = nullptr;
};

// The regional forms' rows.
class TRVFillOrderSenderDeliveryContentCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderDeliveryContentCell();
};

class TRVFillOrderSenderDeliveryValueCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderDeliveryValueCell();
    ui::Button* currencyBtn = nullptr;
};

class TRVFillOrderSenderDestinationCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderSenderDestinationCell();
};

// Rows no form takes today; they keep their outlets and no look of their own.
class TRVFillOrderPlainCell : public TRVFillOrderCell
{
    Q_OBJECT
public:
    TRVFillOrderPlainCell(bool star, bool field, bool button, bool twoOptions);
};

#define TRV_FILL_ORDER_PLAIN_CELL(Name, star, field, button, twoOptions)                                  \
    class Name : public TRVFillOrderPlainCell                                                            \
    {                                                                                                    \
    public:                                                                                              \
        Name() : TRVFillOrderPlainCell(star, field, button, twoOptions) {}                               \
    };
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderSenderNameCell, false, true, true, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderSenderPhoneCell, true, true, false, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderSenderRegionCell, true, true, true, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderSenderDetailCell, true, true, false, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderSenderCustomerCell, true, false, false, true)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderReceiverNameCell, true, true, true, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderReceiverPhoneCell, true, true, false, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderReceiverRegionCell, true, true, false, false)
TRV_FILL_ORDER_PLAIN_CELL(TRVFillOrderReceiverDetailCell, true, true, false, false)
#undef TRV_FILL_ORDER_PLAIN_CELL

namespace TRVFillOrderCells {

// Positions of the rows the forms take.
enum Position {
    SenderInfo = 0,
    SenderWeight = 5,
    SenderPayment = 7,
    SenderRemark = 8,
    ReceiverInfo = 9,
    OtherGoods = 14,
    OtherNumber = 15,
    OtherInsurance = 16,
    SenderDeliveryContent = 17,
    SenderDeliveryValue = 18,
    SenderDestination = 19,
    ShipperType = 20,
    MonthlyCard = 21,
    Mobile = 22,
    MsgCaptcha = 23,
    Count = 24
};

// A new row of the kind at `position` (0 to 23), nullptr outside.
TRVFillOrderCell* cellAt(int position);
// The class name of the row at `position`.
QString classNameAt(int position);
// The reuse identifier of the row at `position`; empty for the rows no form
// takes and outside 0 to 23. The forms dequeue by it without making a row.
QString identifierAt(int position);

} // namespace TRVFillOrderCells
