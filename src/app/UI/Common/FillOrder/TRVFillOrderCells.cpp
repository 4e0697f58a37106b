/*
 * Builds the order forms' rows from a few shared helpers that place a title, a field, options or a
 * help button on a content view 320 wide and keep the result in the row's public outlets. The
 * summary rows are the exception to fixed frames: one calculation over the party's texts yields
 * both the label frames and the row's height. Stepper rows hand their field's text to
 * TRVFillOrderRules and show the step that comes back. The table at the end ties a position to a
 * maker, a class name and a reuse identifier, and row constructors look their own identifier up
 * there, so its order must match the Position enum.
 */
#include "UI/Common/FillOrder/TRVFillOrderCells.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/Image.h"
#include "text/TextField.h"

#include <QtMath>

#include <functional>

namespace {

const QColor kCellText(60, 60, 60);

// The label becomes a child of the given parent, which therefore owns it. The object name lets a
// row's part be found by name through Qt's object tree.
ui::Label* label(QWidget* parent, const QString& name, const QRect& frame, int size, const QColor& colour)
{
    auto* label = new ui::Label(parent);
    label->setObjectName(name);
    label->setGeometry(frame);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    return label;
}

} // namespace

// A row does not show the table's selection. The 320 by 44 content size is the base that the fixed
// frames are laid out against; the taller kinds resize it again in their own constructors.
TRVFillOrderCell::TRVFillOrderCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    contentView()->resize(320, 44);
}

// Restyles this one button only: moving a choice from one option to another takes a call with
// false for the old button and one with true for the new. A null button is accepted because the
// option outlets stay null in kinds that lack them.
void TRVFillOrderCell::styleOption(ui::Button* button, bool selected)
{
    if (!button)
        return;
    const QColor colour = selected ? red() : grey();
    button->setCornerRadius(2);
    button->setBorder(1, colour);
    button->setTitleColor(colour);
    button->setSelected(selected);
}

// The star's box runs from x 7 to 15, right up to the title's left edge. A title of the default
// width 80 ends at 95, where the text rows start their fields; the option rows pass 70, ending at
// 85, to stay left of the first option column at 88.
void TRVFillOrderCell::addTitle(const QString& title, int width, bool required)
{
    titleLbl = label(contentView(), QStringLiteral("titleLbl"), QRect(15, 7, width, 30), 14, kCellText);
    titleLbl->setText(title);
    // The star is made for optional rows too and merely hidden, so starLbl is non-null once
    // addTitle has run and a form can switch the mark on later.
    starLbl = label(contentView(), QStringLiteral("starLbl"), QRect(7, 7, 8, 30), 14, red());
    starLbl->setText(QStringLiteral("*"));
    starLbl->setVisible(required);
}

// Sets the one contentTF outlet, so a row calls this at most once; a second call would leave the
// first field on the row with no outlet pointing to it.
void TRVFillOrderCell::addField(const QString& placeholder, const QRect& frame)
{
    contentTF = new ui::TextField(contentView());
    contentTF->setObjectName(QStringLiteral("contentTF"));
    contentTF->setGeometry(frame);
    contentTF->setFont(ui::Font::system(14));
    contentTF->setPlaceholderText(placeholder);
    contentTF->setClearButtonMode(ui::TextField::ViewMode::WhileEditing);
}

// The option starts unchosen, and the caller stores the returned pointer in the outlet it wants.
// Rows with a default choice restyle that one button afterwards.
ui::Button* TRVFillOrderCell::addOption(const QString& name, const QString& title, const QRect& frame)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, contentView());
    button->setObjectName(name);
    button->setGeometry(frame);
    button->setFont(ui::Font::system(13));
    button->setTitle(title);
    styleOption(button, false);
    return button;
}

// Half the frame's width as corner radius makes a circle only of a square frame: 20 by 20 gives a
// radius of 10.
ui::Button* TRVFillOrderCell::addInfoButton(const QRect& frame)
{
    infoBtn = new ui::Button(ui::Button::Type::Custom, contentView());
    infoBtn->setObjectName(QStringLiteral("infoBtn"));
    infoBtn->setGeometry(frame);
    infoBtn->setTitle(QStringLiteral("?"));
    infoBtn->setTitleColor(Qt::white);
    infoBtn->setBackgroundColor(grey());
    infoBtn->setCornerRadius(frame.width() / 2.0);
    infoBtn->setFont(ui::Font::boldSystem(13));
    return infoBtn;
}

// --- Summaries ------------------------------------------------------------------------

namespace {
// The design's row: the name (15 pt) and the phone (14 pt) on a first line at
// y 6, the region and the street (12 pt) on a second at y 31, each line 22
// high, in a row 60 high; the second line runs from x 15 to 295.
constexpr int kSummaryHeight = 60;
// The values below are shared by the frame calculation and the label constructor. The font sizes
// in particular must stay common to both, or texts would be measured at one size and drawn at
// another.
constexpr int kSummaryLeft = 15;
constexpr int kSummaryTop = 6;
constexpr int kSummaryLineHeight = 22;
constexpr int kSummaryLineGap = 3;
// What is left under the second line in the design's row: 60 - (6 + 2 * 22 + 3) = 7. Taller rows
// keep the same margin.
constexpr int kSummaryBottom = kSummaryHeight - (kSummaryTop + 2 * kSummaryLineHeight + kSummaryLineGap);
constexpr int kSummaryNameWidth = 110;
constexpr int kSummaryNameGap = 5;
constexpr int kSummaryPhoneSize = 14;
constexpr int kSummaryPhoneRight = 290;
// The phone's usual width, 290 - (15 + 110 + 5) = 160.
constexpr int kSummaryPhoneWidth = kSummaryPhoneRight - (kSummaryLeft + kSummaryNameWidth + kSummaryNameGap);
// However long the number, the name keeps this much of the first line (and
// its widest word, up to half the line).
constexpr int kSummaryNameMinWidth = 80;
constexpr int kSummaryPlaceRight = 295;
constexpr int kSummaryPlaceGap = 6;
constexpr int kSummaryPlaceSize = 12;
constexpr int kSummaryNameSize = 15;
} // namespace

// Works purely on the texts and the constants, without touching a label, so a row's height can be
// known before any row exists. The order matters: the phone's width settles the name's, the taller
// of the two settles where the second line starts, and the region settles where the street goes.
TRVFillOrderSummaryCell::Frames TRVFillOrderSummaryCell::framesFor(const Party& party)
{
    Frames frames;
    const QFont nameFont = ui::Font::system(kSummaryNameSize);
    // The cap for a wide word is half of the first line, (290 - 15) / 2 = 137 in whole numbers.
    const int nameLeast = TRVGrowingText::nameLeast(party.name, nameFont, kSummaryNameMinWidth,
                                                    (kSummaryPhoneRight - kSummaryLeft) / 2);
    // The widest the phone may become once the name has its least share: with a least of 80 that
    // is 290 - 15 - 80 - 5 = 190.
    const int phoneRoom = kSummaryPhoneRight - kSummaryLeft - nameLeast - kSummaryNameGap;
    const TRVGrowingText::Number number =
        TRVGrowingText::number(party.phone, kSummaryPhoneSize, kSummaryPhoneWidth, phoneRoom);
    frames.phoneFont = number.font;
    // The phone is set against the right edge at 290 and grows leftwards, taking its width from
    // the name.
    frames.phone = QRect(kSummaryPhoneRight - number.width, kSummaryTop, number.width, kSummaryLineHeight);
    // The name gets what the phone leaves. A phone 160 wide starts at 130 and leaves 130 - 5 - 15
    // = 110, the design's width; one 180 wide starts at 110 and leaves 90.
    const int nameWidth = frames.phone.x() - kSummaryNameGap - kSummaryLeft;
    frames.name = QRect(kSummaryLeft, kSummaryTop, nameWidth,
                        TRVGrowingText::height(party.name, nameFont, nameWidth, kSummaryLineHeight));

    // The region and the street share the second line while both fit on it,
    // the region at most two thirds of it; else each takes lines of its own,
    // the street under the region, and wraps between its words.
    const QFont placeFont = ui::Font::system(kSummaryPlaceSize);
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the + 1. With
    // both parts 22 high from y 6 the bottom is 27, and the second line starts at 27 + 1 + 3 = 31.
    // A wrapped name pushes it down.
    const int placeTop = qMax(frames.name.bottom(), frames.phone.bottom()) + 1 + kSummaryLineGap;
    const int line = kSummaryPlaceRight - kSummaryLeft;
    // Rounding up keeps a fraction of a point from making a label narrower than its text. Only the
    // first kMeasuredAtMost characters are measured, which bounds the work for a very long text.
    const auto advance = [&placeFont](const QString& text) {
        return qCeil(ui::textAdvance(text.left(TRVGrowingText::kMeasuredAtMost), placeFont));
    };
    const int regionAdvance = party.region.isEmpty() ? 0 : advance(party.region);
    // With no region there is no gap either, so the street starts at the left edge.
    const int regionGap = regionAdvance > 0 ? kSummaryPlaceGap : 0;
    // The line is 280 wide, so the region may take at most 186 of it. A region of 100 leaves 280 -
    // 100 - 6 = 174 for the street; a street of 175 already sends both to lines of their own, and
    // so does a region of 187 however short the street.
    const bool oneLine =
        regionAdvance <= line * 2 / 3 && advance(party.street) <= line - regionAdvance - regionGap;
    // On a shared line the region has already passed the two-thirds test and keeps its own width.
    // On a line of its own it is cut to the full 280 and wraps beyond that.
    const int regionWidth = oneLine ? regionAdvance : qMin(regionAdvance, line);
    frames.region = QRect(kSummaryLeft, placeTop, regionWidth,
                          TRVGrowingText::height(party.region, placeFont, regionWidth, kSummaryLineHeight));
    const int streetLeft = oneLine ? kSummaryLeft + regionWidth + regionGap : kSummaryLeft;
    // The street drops below the region only when there is a region to drop below. An empty region
    // with a street too long for one line leaves the street at the top of the second line, where
    // it wraps, with no blank line above it.
    const int streetTop = oneLine || regionWidth == 0 ? placeTop : frames.region.bottom() + 1;
    const int streetWidth = kSummaryPlaceRight - streetLeft;
    frames.street = QRect(streetLeft, streetTop, streetWidth,
                          TRVGrowingText::height(party.street, placeFont, streetWidth, kSummaryLineHeight));
    return frames;
}

// Uses the same frames that the layout applies, so a row given this height holds its labels. A
// street wrapped to a height of 44 from y 31 ends at 74 and gives 74 + 1 + 7 = 82; the single-line
// case gives exactly 60.
int TRVFillOrderSummaryCell::heightFor(const Party& party)
{
    const Frames frames = framesFor(party);
    return qMax(kSummaryHeight, qMax(frames.region.bottom(), frames.street.bottom()) + 1 + kSummaryBottom);
}

// The prefix tells the two summary kinds' labels apart by object name, as in senderNameLbl and
// receiverNameLbl. A new row shows its prompt, with the party's labels hidden.
TRVFillOrderSummaryCell::TRVFillOrderSummaryCell(const QString& reuseIdentifier, const QString& prompt,
                                                 const QString& prefix)
    : TRVFillOrderCell(reuseIdentifier)
{
    contentView()->resize(320, kSummaryHeight);
    setAccessoryType(Accessory::DisclosureIndicator);
    promptLbl = label(contentView(), prefix + QStringLiteral("PromptLbl"), QRect(15, 15, 260, 30), 15, grey());
    promptLbl->setText(prompt);
    // The empty frames are placeholders, since layoutSubviews computes the real ones from the
    // texts.
    nameLbl = label(contentView(), prefix + QStringLiteral("NameLbl"), QRect(), kSummaryNameSize, kCellText);
    phoneLbl = label(contentView(), prefix + QStringLiteral("PhoneLbl"), QRect(), kSummaryPhoneSize, kCellText);
    regionLbl = label(contentView(), prefix + QStringLiteral("RegionLbl"), QRect(), kSummaryPlaceSize, grey());
    addressLbl = label(contentView(), prefix + QStringLiteral("AddressLbl"), QRect(), kSummaryPlaceSize, grey());
    // Zero lines means no limit, which lets these labels wrap into the heights computed for them.
    // The phone is left out because it stays on one line and is fitted by its font and width.
    for (ui::Label* part : {nameLbl, regionLbl, addressLbl})
        part->setNumberOfLines(0);
    for (ui::Label* part : {nameLbl, phoneLbl, regionLbl, addressLbl})
        part->hide();
    layoutSubviews();
}

// Sets texts and frames only. It does not reveal the party's labels or hide the prompt, so
// switching between the two states is up to the owner, and so is giving the row the height from
// heightFor.
void TRVFillOrderSummaryCell::show(const Party& party)
{
    nameLbl->setText(party.name);
    phoneLbl->setText(party.phone);
    regionLbl->setText(party.region);
    addressLbl->setText(party.street);
    layoutSubviews();
}

// Reads the party back from the labels instead of keeping a copy, so a later layout pass follows
// whatever texts the labels hold at that time.
void TRVFillOrderSummaryCell::layoutSubviews()
{
    TRVFillOrderCell::layoutSubviews();
    // addressLbl is the last label the constructor assigns, so once it is set the other four exist
    // too. A new label created after it would not be covered by this test.
    if (!addressLbl) // the base lays out while it is being made
        return;
    const Frames frames = framesFor({nameLbl->text(), phoneLbl->text(), regionLbl->text(), addressLbl->text()});
    nameLbl->setGeometry(frames.name);
    // The phone's font is the only one that depends on the text, so it is set anew on each layout;
    // a short number following a long one gets its own font back.
    phoneLbl->setFont(frames.phoneFont);
    phoneLbl->setGeometry(frames.phone);
    regionLbl->setGeometry(frames.region);
    addressLbl->setGeometry(frames.street);
}

TRVFillOrderSenderInfoCell::TRVFillOrderSenderInfoCell()
    : TRVFillOrderSummaryCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderInfo), TRVLocalizedString("点击添加寄件人信息"),
                              QStringLiteral("sender"))
{
}

TRVFillOrderReceiverInfoCell::TRVFillOrderReceiverInfoCell()
    : TRVFillOrderSummaryCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::ReceiverInfo),
                              TRVLocalizedString("点击添加收件人信息"), QStringLiteral("receiver"))
{
}

// --- Steppers ---------------------------------------------------------------------------

TRVFillOrderStepperCell::TRVFillOrderStepperCell(const QString& reuseIdentifier, const QString& title)
    : TRVFillOrderCell(reuseIdentifier)
{
    // The controls stand in one band with gaps of 4: minus from 150 to 178, the field from 182 to
    // 262, plus from 266 to 294.
    addTitle(title, 80, true);
    minusBtn = new ui::Button(ui::Button::Type::Custom, contentView());
    minusBtn->setObjectName(QStringLiteral("minusBtn"));
    minusBtn->setGeometry(150, 8, 28, 28);
    minusBtn->setTitle(QStringLiteral("-"));
    addField(QString(), QRect(182, 8, 80, 28));
    contentTF->setAlignment(Qt::AlignCenter);
    contentTF->setBorder(1, lightGrey());
    // Overrides the mode addField has just set, so it must come after that call. The field is only
    // 80 wide and its number is centred.
    contentTF->setClearButtonMode(ui::TextField::ViewMode::Never);
    addBtn = new ui::Button(ui::Button::Type::Custom, contentView());
    addBtn->setObjectName(QStringLiteral("addBtn"));
    addBtn->setGeometry(266, 8, 28, 28);
    addBtn->setTitle(QStringLiteral("+"));
    for (ui::Button* button : {minusBtn, addBtn}) {
        button->setCornerRadius(2);
        button->setBorder(1, lightGrey());
        button->setTitleColor(kCellText);
        // A colour of its own for the disabled state greys the sign out when a step or a typed
        // weight switches the button off.
        button->setTitleColor(lightGrey(), ui::Button::State::Disabled);
        button->setFont(ui::Font::system(18));
    }
    // The lambdas call pure virtual methods. That works because a click can only arrive after the
    // concrete row is fully constructed; calling them directly from this constructor would not.
    connect(minusBtn, &ui::Button::clicked, this, [this] { minusBtnPressed(); });
    connect(addBtn, &ui::Button::clicked, this, [this] { addBtnPressed(); });
}

// The step's button states are optional: an unset one leaves that button as it was, while the text
// is replaced each time.
void TRVFillOrderStepperCell::apply(const TRVFillOrderRules::Step& step)
{
    contentTF->setText(step.text);
    if (step.minusEnabled)
        minusBtn->setEnabled(*step.minusEnabled);
    if (step.addEnabled)
        addBtn->setEnabled(*step.addEnabled);
}

// The starting state is set by hand: weight 1.0 with the minus button off. The text is set before
// the connection is made, so followTypedWeight plays no part in it.
TRVFillOrderSenderWeightCell::TRVFillOrderSenderWeightCell()
    : TRVFillOrderStepperCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderWeight), TRVLocalizedString("重量(kg)"))
{
    contentTF->setKeyboardType(ui::TextField::KeyboardType::DecimalPad);
    contentTF->setText(QStringLiteral("1.0"));
    minusBtn->setEnabled(false);
    connect(contentTF, &ui::TextField::editingChanged, this, &TRVFillOrderSenderWeightCell::followTypedWeight);
}

// Sets both buttons from the text as it stands and leaves the text alone, so it does not disturb
// someone in the middle of typing. A step goes through apply instead, which rewrites the text and
// may leave a button untouched.
void TRVFillOrderSenderWeightCell::followTypedWeight()
{
    const TRVFillOrderRules::StepperButtons buttons = TRVFillOrderRules::weightButtons(contentTF->text());
    minusBtn->setEnabled(buttons.minusEnabled);
    addBtn->setEnabled(buttons.addEnabled);
}

void TRVFillOrderSenderWeightCell::minusBtnPressed()
{
    // Editing ends before the text is read, so the step starts from the text as editing left it.
    contentTF->resignFirstResponder();
    apply(TRVFillOrderRules::weightStep(contentTF->text(), false));
}

void TRVFillOrderSenderWeightCell::addBtnPressed()
{
    contentTF->resignFirstResponder();
    apply(TRVFillOrderRules::weightStep(contentTF->text(), true));
}

TRVFillOrderOtherNumberCell::TRVFillOrderOtherNumberCell()
    : TRVFillOrderStepperCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::OtherNumber), TRVLocalizedString("数量"))
{
    contentTF->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    contentTF->setText(QStringLiteral("1"));
}

// Same course as the weight's steps, but under the rules for whole counts. The flag passed to the
// rule picks the direction: false steps down, true steps up.
void TRVFillOrderOtherNumberCell::minusBtnPressed()
{
    contentTF->resignFirstResponder();
    apply(TRVFillOrderRules::numberStep(contentTF->text(), false));
}

void TRVFillOrderOtherNumberCell::addBtnPressed()
{
    contentTF->resignFirstResponder();
    apply(TRVFillOrderRules::numberStep(contentTF->text(), true));
}

// --- Options ----------------------------------------------------------------------------

TRVFillOrderSenderPaymentCell::TRVFillOrderSenderPaymentCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderPayment))
{
    // The three options are 65 wide in columns at 88, 160 and 232, which leaves gaps of 7 and ends
    // the last one at 297. The first is styled as chosen at the end, so a new row has exactly one
    // choice.
    addTitle(TRVLocalizedString("付款方式"), 70, true);
    // In the hand-over options' columns, which stand right above them.
    subjoinBtn1 = addOption(QStringLiteral("subjoinBtn1"), TRVLocalizedString("寄付现结"),
                            QRect(kOptionColumns[0], 8, kOptionWidth, 28));
    subjoinBtn2 = addOption(QStringLiteral("subjoinBtn2"), TRVLocalizedString("到付"),
                            QRect(kOptionColumns[1], 8, kOptionWidth, 28));
    subjoinBtn3 = addOption(QStringLiteral("subjoinBtn3"), TRVLocalizedString("寄付月结"),
                            QRect(kOptionColumns[2], 8, kOptionWidth, 28));
    styleOption(subjoinBtn1, true);
}

// Static, so a form can ask for the frame without a row. The result covers x 232 to 277 after the
// terminal print, or 160 to 205 in its place. It moves nothing itself, and the help button keeps
// the position it was given until someone moves it.
QRect TRVFillOrderShipperTypeCell::storeDropOffFrame(bool afterTerminalPrint)
{
    // The store drop-off is narrower than the other options: the "?" that
    // explains it stands right of it.
    return QRect(afterTerminalPrint ? kOptionColumns[2] : kOptionColumns[1], 7, 45, 30);
}

TRVFillOrderShipperTypeCell::TRVFillOrderShipperTypeCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::ShipperType))
{
    // Taller than the usual 44 to make room for the note, which runs from y 40 to 60 under the
    // options.
    contentView()->resize(320, 65);
    addTitle(TRVLocalizedString("寄件方式"), 70, true);
    subjoinBtn1 = addOption(QStringLiteral("subjoinBtn1"), TRVLocalizedString("上门收件"),
                            QRect(kOptionColumns[0], 7, kOptionWidth, 30));
    subjoinBtn2 = addOption(QStringLiteral("subjoinBtn2"), TRVLocalizedString("终端打印"),
                            QRect(kOptionColumns[1], 7, kOptionWidth, 30));
    subjoinBtn3 = addOption(QStringLiteral("subjoinBtn3"), TRVLocalizedString("邻舍寄"), storeDropOffFrame(true));
    // The store drop-off's frame is narrower than its title at the options'
    // size: a smaller size keeps the title clear of the frame.
    subjoinBtn3->setFont(ui::fontFittingWidth(subjoinBtn3->font(), {subjoinBtn3->title()},
                                              subjoinBtn3->width() - 2 * ui::Screen::framedTextInset,
                                              ui::Screen::smallestTextSize));
    styleOption(subjoinBtn1, true);
    noteLbl = label(contentView(), QStringLiteral("noteLbl"), QRect(15, 40, 270, 20), 12, grey());
    noteLbl->setText(TRVLocalizedString("收派员将会在1小时内上门收件"));
    // Stands at x 284, 7 right of where the store drop-off ends in its default column (232 + 45 =
    // 277).
    addInfoButton(QRect(284, 12, 20, 20));
}

// --- Text rows --------------------------------------------------------------------------

TRVFillOrderSenderRemarkCell::TRVFillOrderSenderRemarkCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderRemark))
{
    addTitle(TRVLocalizedString("备注"));
    addField(TRVLocalizedString("填写备注信息，限10个字"), QRect(95, 7, 210, 30));
}

// The field ends at 265, the picture runs from 272 to 302 and the count from 299, overlapping the
// picture by 3. The count is created after the picture because Qt stacks later siblings on top.
TRVFillOrderOtherGoodsCell::TRVFillOrderOtherGoodsCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::OtherGoods))
{
    addTitle(TRVLocalizedString("所寄物品"), 80, true);
    addField(QString(), QRect(95, 7, 170, 30));
    attachmentBtn = new ui::Button(ui::Button::Type::Custom, contentView());
    attachmentBtn->setObjectName(QStringLiteral("attachmentBtn"));
    attachmentBtn->setGeometry(272, 7, 30, 30);
    attachmentBtn->setImage(ui::Image::named(QStringLiteral("fill_order_goods_info")));
    // The photo count sits at the picture's upper right corner, beside it: laid on
    // the picture it would hide the picture's corner and read as part of it.
    // 18 across: in a 16-point disc the digit came within 3 points of its rim.
    // Its top clear of the divider over the row: at the row's top it sat on
    // the line between the weight and the goods.
    numberLbl = label(contentView(), QStringLiteral("numberLbl"), QRect(299, 4, 18, 18), 10, Qt::white);
    numberLbl->setTextAlignment(Qt::AlignCenter);
    numberLbl->setBackgroundColor(red());
    numberLbl->setCornerRadius(8);
    // Hidden and without a text until the owner has a count to show.
    numberLbl->hide();
}

TRVFillOrderOtherInsuranceCell::TRVFillOrderOtherInsuranceCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::OtherInsurance))
{
    addTitle(TRVLocalizedString("保价金额"));
    // The field is kept to 180, ending at 275, to leave room for the help button at 284. Rows with
    // nothing on the right use 210 instead.
    addField(TRVLocalizedString("填写此项则保价"), QRect(95, 7, 180, 30));
    contentTF->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    addInfoButton(QRect(284, 12, 20, 20));
}

TRVFillOrderMonthlyCardCell::TRVFillOrderMonthlyCardCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::MonthlyCard))
{
    addTitle(TRVLocalizedString("月结卡号"));
    addField(TRVLocalizedString("点击添加月结卡号"), QRect(95, 7, 190, 30));
}

TRVFillOrderMobileCell::TRVFillOrderMobileCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::Mobile))
{
    addTitle(TRVLocalizedString("手机号"));
    addField(TRVLocalizedString("请输入手机号"), QRect(95, 7, 210, 30));
    contentTF->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
}

// The button starts disabled on a grey ground, and enabling it and giving it another colour is
// left to the owner. Its title stays white when disabled so that it remains readable on that
// ground.
TRVFillOrderMsgCaptchaCell::TRVFillOrderMsgCaptchaCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::MsgCaptcha))
{
    addTitle(TRVLocalizedString("短信验证码"));
    addField(TRVLocalizedString("请输入验证码"), QRect(95, 7, 115, 30));
    contentTF->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    captchaBtn = new ui::Button(ui::Button::Type::Custom, contentView());
    captchaBtn->setObjectName(QStringLiteral("captchaBtn"));
    captchaBtn->setGeometry(215, 8, 92, 28);
    captchaBtn->setTitle(TRVLocalizedString("发送验证码"));
    captchaBtn->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    captchaBtn->setTitleColor(Qt::white);
    captchaBtn->setTitleColor(Qt::white, ui::Button::State::Disabled);
    captchaBtn->setFont(ui::Font::system(13));
    captchaBtn->setCornerRadius(3);
    captchaBtn->setBackgroundColor(QColor(170, 170, 170));
    captchaBtn->setEnabled(false);
}

TRVFillOrderSenderDeliveryContentCell::TRVFillOrderSenderDeliveryContentCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderDeliveryContent))
{
    addTitle(TRVLocalizedString("快件内容"), 80, true);
    addField(TRVLocalizedString("（必填）"), QRect(95, 7, 210, 30));
}

TRVFillOrderSenderDeliveryValueCell::TRVFillOrderSenderDeliveryValueCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderDeliveryValue))
{
    addTitle(TRVLocalizedString("快件价值"), 80, true);
    addField(TRVLocalizedString("（必填）"), QRect(95, 7, 140, 30));
    // Made without a title: the owner supplies the currency. The field ends at 235 to clear the
    // button at 240.
    currencyBtn = new ui::Button(ui::Button::Type::Custom, contentView());
    currencyBtn->setObjectName(QStringLiteral("currencyBtn"));
    currencyBtn->setGeometry(240, 8, 65, 28);
    currencyBtn->setBorder(1, QColor(217, 217, 217));
    currencyBtn->setTitleColor(kCellText);
}

TRVFillOrderSenderDestinationCell::TRVFillOrderSenderDestinationCell()
    : TRVFillOrderCell(TRVFillOrderCells::identifierAt(TRVFillOrderCells::SenderDestination))
{
    addTitle(TRVLocalizedString("目的地"), 80, true);
    addField(TRVLocalizedString("收件地（必填）"), QRect(95, 7, 210, 30));
}

// Passes no identifier to the base, in keeping with the empty identifiers these kinds have in the
// table. Only the parts asked for are made, so the other outlets stay null; title and star exist
// in each of them, with an empty title.
TRVFillOrderPlainCell::TRVFillOrderPlainCell(bool star, bool field, bool button, bool twoOptions)
{
    addTitle(QString(), 80, star);
    if (field)
        addField(QString(), QRect(95, 7, 180, 30));
    if (button)
        subjoinBtn = addOption(QStringLiteral("subjoinBtn"), QString(), QRect(280, 8, 28, 28));
    if (twoOptions) {
        subjoinBtn1 = addOption(QStringLiteral("subjoinBtn1"), QString(), QRect(95, 8, 70, 28));
        subjoinBtn2 = addOption(QStringLiteral("subjoinBtn2"), QString(), QRect(175, 8, 70, 28));
    }
}

namespace TRVFillOrderCells {

namespace {

// The class name is plain text kept beside the maker, not derived from it, so renaming a class
// means changing both.
struct Entry
{
    const char* className;
    const char* identifier; // empty for the rows no form takes
    std::function<TRVFillOrderCell*()> make;
};

// The maker is stored, not run, so filling the table constructs no row. That matters because row
// constructors call identifierAt and so need the table finished: making a row while the table was
// still being initialised would enter that initialisation again.
template <class Cell> Entry entry(const char* name, const char* identifier = "")
{
    return {name, identifier, [] { return new Cell; }};
}

// Built once, on first use. The index is the position: an entry inserted in the middle shifts
// those after it, and the Position enum must be renumbered with it, or rows would be made of one
// kind and register under another kind's identifier.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> all{
        entry<TRVFillOrderSenderInfoCell>("TRVFillOrderSenderInfoCell", "FillOrderSenderInfoIdentifier"),
        entry<TRVFillOrderSenderNameCell>("TRVFillOrderSenderNameCell"),
        entry<TRVFillOrderSenderPhoneCell>("TRVFillOrderSenderPhoneCell"),
        entry<TRVFillOrderSenderRegionCell>("TRVFillOrderSenderRegionCell"),
        entry<TRVFillOrderSenderDetailCell>("TRVFillOrderSenderDetailCell"),
        entry<TRVFillOrderSenderWeightCell>("TRVFillOrderSenderWeightCell", "FillOrderSenderWeightIdentifier"),
        entry<TRVFillOrderSenderCustomerCell>("TRVFillOrderSenderCustomerCell"),
        entry<TRVFillOrderSenderPaymentCell>("TRVFillOrderSenderPaymentCell", "FillOrderSenderPaymentIdentifier"),
        entry<TRVFillOrderSenderRemarkCell>("TRVFillOrderSenderRemarkCell", "FillOrderSenderRemarkIdentifier"),
        entry<TRVFillOrderReceiverInfoCell>("TRVFillOrderReceiverInfoCell", "FillOrderReceiverInfoIdentifier"),
        entry<TRVFillOrderReceiverNameCell>("TRVFillOrderReceiverNameCell"),
        entry<TRVFillOrderReceiverPhoneCell>("TRVFillOrderReceiverPhoneCell"),
        entry<TRVFillOrderReceiverRegionCell>("TRVFillOrderReceiverRegionCell"),
        entry<TRVFillOrderReceiverDetailCell>("TRVFillOrderReceiverDetailCell"),
        entry<TRVFillOrderOtherGoodsCell>("TRVFillOrderOtherGoodsCell", "FillOrderOtherGoodsIdentifier"),
        entry<TRVFillOrderOtherNumberCell>("TRVFillOrderOtherNumberCell", "FillOrderOtherNumberIdentifier"),
        entry<TRVFillOrderOtherInsuranceCell>("TRVFillOrderOtherInsuranceCell", "FillOrderOtherInsuranceIdentifier"),
        entry<TRVFillOrderSenderDeliveryContentCell>("TRVFillOrderSenderDeliveryContentCell", "FillOrderSenderDeliveryContentIdentifier"),
        entry<TRVFillOrderSenderDeliveryValueCell>("TRVFillOrderSenderDeliveryValueCell", "FillOrderSenderDeliveryValueIdentifier"),
        entry<TRVFillOrderSenderDestinationCell>("TRVFillOrderSenderDestinationCell", "FillOrderSenderDestinationIdentifier"),
        entry<TRVFillOrderShipperTypeCell>("TRVFillOrderShipperTypeCell", "FillOrderShipperTypeIdentifier"),
        entry<TRVFillOrderMonthlyCardCell>("TRVFillOrderMonthlyCardCell", "FillOrderMonthlyCardIdentifier"),
        entry<TRVFillOrderMobileCell>("TRVFillOrderMobileCell", "FillOrderMobileIdentifier"),
        entry<TRVFillOrderMsgCaptchaCell>("TRVFillOrderMsgCaptchaCell", "FillOrderMsgCaptchaIdentifier"),
    };
    return all;
}

} // namespace

// Each call makes a fresh row without a parent, so it belongs to the caller until it is placed
// under one. Positions such as -1 and 24 give nullptr, which the caller has to check.
TRVFillOrderCell* cellAt(int position)
{
    // The range is tested while the position is still signed; a negative number cast to size_t
    // first would become a huge index.
    if (position < 0 || position >= int(entries().size()))
        return nullptr;
    return entries()[size_t(position)].make();
}

QString classNameAt(int position)
{
    if (position < 0 || position >= int(entries().size()))
        return {};
    return QString::fromLatin1(entries()[size_t(position)].className);
}

// Also called from the row constructors, so the identifier a row is built with and the one a form
// asks for come from the same entry. An empty result may mean a position outside the table or a
// kind without an identifier.
QString identifierAt(int position)
{
    if (position < 0 || position >= int(entries().size()))
        return {};
    return QString::fromLatin1(entries()[size_t(position)].identifier);
}

} // namespace TRVFillOrderCells
