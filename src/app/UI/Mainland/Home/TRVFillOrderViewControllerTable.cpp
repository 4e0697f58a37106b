// The order form's table: its sections and rows, the rows' set-up and actions,
// the submit-button rule and the rules of its text fields.
#include "UI/Mainland/Home/TRVFillOrderViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVRegionWritingStyle.h"
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderFormSupport.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "table/TableView.h"

using namespace TRVFillOrderRules;
using TRVFillOrderForm::textOf;

namespace {

const QColor kFillOrderHeaderGrey(109, 109, 114);
const QColor kFillOrderHeaderBackground(245, 245, 245);

// Turns an address-book entry into the texts a summary cell draws. heightForRow and configSummary
// both go through it, so a row is measured with the same texts that are later shown in it.
TRVFillOrderSummaryCell::Party partyOf(const TRVAddressBookItemOutputUIData& entry)
{
    return {textOf(entry.name()),
            phoneText(textOf(entry.phoneType()), textOf(entry.areaCode()), textOf(entry.phone()), textOf(entry.mobile())),
            TRVPlaceText({textOf(entry.provinceName()), textOf(entry.cityName()), textOf(entry.countyName())}),
            textOf(entry.address())};
}

} // namespace

// The section callbacks look their section up in sectionList() by index and then decide by kind,
// so the order or number of sections can change there without touching index arithmetic here.
int TRVFillOrderViewController::numberOfSections(ui::TableView*) { return int(sectionList().size()); }

int TRVFillOrderViewController::numberOfRows(ui::TableView*, int section) { return int(rowsOf(section).size()); }

int TRVFillOrderViewController::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    // value() gives a default Row for an index outside the list instead of asserting.
    const Row row = rowsOf(path.section).value(path.row);
    if (row == Row::Sender || row == Row::Receiver) {
        const std::optional<TRVAddressBookItemOutputUIData>& entry =
            row == Row::Sender ? m_senderAddressBook : m_receiverAddressBook;
        // An unfilled party row has a fixed height of 60. A filled one depends on the length of
        // its texts, so the table has to ask again for the height after an entry is picked or
        // changed.
        return entry ? TRVFillOrderSummaryCell::heightFor(partyOf(*entry)) : 60;
    }
    return row == Row::ShipperType ? 65 : 44;
}

int TRVFillOrderViewController::heightForHeader(ui::TableView*, int section)
{
    // These two heights are repeated as the widget sizes in viewForHeader, so change them
    // together.
    return sectionList().value(section) == Section::Captcha ? 10 : 30;
}

int TRVFillOrderViewController::heightForFooter(ui::TableView*, int section)
{
    switch (sectionList().value(section)) {
    case Section::Shipment:
        // 54 is the 10 above the booking strip plus the strip's own 44. In the shipper-type layout
        // the height is variable, and viewForFooter builds the strip only while it equals 54.
        return isShipperTypeLayout() ? m_heightOfFooter : 54;
    case Section::Captcha:
        return 0;
    default:
        return 1;
    }
}

QWidget* TRVFillOrderViewController::viewForHeader(ui::TableView* table, int section)
{
    const Section kind = sectionList().value(section);
    auto* header = new QWidget;
    // The captcha section gets a blank spacer without a title, as tall as heightForHeader says.
    if (kind == Section::Captcha) {
        header->resize(table->width(), 10);
        return header;
    }
    header->resize(table->width(), 30);
    // A plain QWidget does not paint the Window colour of its palette unless auto-fill is on, so
    // the grey band needs both this call and the palette set below.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, kFillOrderHeaderBackground);
    header->setPalette(palette);
    auto* title = new ui::Label(header);
    title->setGeometry(15, 0, 150, 30);
    title->setFont(ui::Font::system(12));
    title->setTextColor(kFillOrderHeaderGrey);
    // The captcha section has already returned, so the last branch is left for the shipment
    // section. A new kind of section would also get the shipment title until it has a branch here.
    title->setText(kind == Section::Sender     ? TRVLocalizedString("寄件人信息")
                   : kind == Section::Receiver ? TRVLocalizedString("收件人信息")
                                               : TRVLocalizedString("快件信息"));
    return header;
}

QWidget* TRVFillOrderViewController::viewForFooter(ui::TableView* table, int section)
{
    // Only the shipment section carries the booking strip. The others get an empty widget, which
    // heightForFooter squeezes to 1 or 0.
    if (sectionList().value(section) != Section::Shipment)
        return new QWidget;
    // In the shipper-type layout the strip exists only at the full height of 54. At any other
    // height there is no footer view, and so no bookTimeLbl or bookTimeButton to be found by name.
    if (isShipperTypeLayout() && m_heightOfFooter != 54)
        return nullptr;
    auto* footer = new QWidget;
    footer->resize(table->width(), 61);
    auto* strip = new ui::View(QRect(0, 10, table->width(), 44), footer);
    strip->setObjectName(QStringLiteral("bookingStrip"));
    strip->setBackgroundColor(Qt::white);
    strip->setBorder(0.3, QColor(200, 199, 204));
    auto* caption = new ui::Label(strip);
    caption->setGeometry(15, 7, 65, 30);
    caption->setFont(ui::Font::system(15));
    caption->setText(TRVLocalizedString("预约寄件"));
    auto* value = new ui::Label(strip);
    value->setObjectName(QStringLiteral("bookTimeLbl"));
    value->setGeometry(85, 7, 220, 30);
    value->setFont(ui::Font::system(15));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label takes a copy of m_bookTime as the footer is built. A later change of the member
    // does not show by itself: the label must be set again or the footer rebuilt.
    value->setText(m_bookTime);
    // The whole strip is one button.
    auto* tap = new ui::Button(ui::Button::Type::Custom, strip);
    tap->setObjectName(QStringLiteral("bookTimeButton"));
    // The button is created after the two labels, so it lies on top of them and receives clicks
    // anywhere on the strip. Creating it earlier would let the labels cover parts of it.
    tap->setGeometry(strip->rect());
    connect(tap, &ui::Button::clicked, this, [this] { selectBookTime(); });
    return footer;
}

// --- Rows ---------------------------------------------------------------------------------

ui::TableViewCell* TRVFillOrderViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const Row row = rowsOf(path.section).value(path.row);
    // Links each row to the position of its cell in TRVFillOrderCells. A new row needs an entry
    // here: for a missing key value() answers 0, and the row would silently get the cell at
    // position 0.
    static const QHash<Row, int> positions{
        {Row::Sender, TRVFillOrderCells::SenderInfo},         {Row::Receiver, TRVFillOrderCells::ReceiverInfo},
        {Row::ShipperType, TRVFillOrderCells::ShipperType},   {Row::Payment, TRVFillOrderCells::SenderPayment},
        {Row::MonthlyCard, TRVFillOrderCells::MonthlyCard},   {Row::Weight, TRVFillOrderCells::SenderWeight},
        {Row::Goods, TRVFillOrderCells::OtherGoods},          {Row::Insurance, TRVFillOrderCells::OtherInsurance},
        {Row::Remark, TRVFillOrderCells::SenderRemark},       {Row::Mobile, TRVFillOrderCells::Mobile},
        {Row::SmsCode, TRVFillOrderCells::MsgCaptcha},
    };
    const int position = positions.value(row);
    // The same position yields both the reuse identifier and, when nothing can be reused, the new
    // cell. The unchecked casts here and in the cases below rely on that match between row and
    // cell class.
    auto* cell = static_cast<TRVFillOrderCell*>(table->dequeueReusableCell(TRVFillOrderCells::identifierAt(position)));
    if (!cell)
        cell = TRVFillOrderCells::cellAt(position);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // Each case keeps its cell in a member, because formState, fieldKind and shouldReturn find the
    // text fields through these pointers. Until the table has asked for a row, its member is
    // empty.
    switch (row) {
    case Row::Sender:
        m_senderInfoCell = static_cast<TRVFillOrderSummaryCell*>(cell);
        configSummary(m_senderInfoCell, m_senderAddressBook);
        judgeTextIsNull();
        break;
    case Row::Receiver:
        m_receiverInfoCell = static_cast<TRVFillOrderSummaryCell*>(cell);
        configSummary(m_receiverInfoCell, m_receiverAddressBook);
        break;
    case Row::Mobile:
    case Row::SmsCode:
        if (row == Row::Mobile)
            m_mobileCell = cell;
        else {
            m_msgCaptchaCell = static_cast<TRVFillOrderMsgCaptchaCell*>(cell);
            // A cell can come back here through reuse. Without the flag each pass would connect
            // the button once more, and one tap would then run buttonAction_CaptchaBtn several
            // times.
            if (!cell->property("wired").toBool()) {
                cell->setProperty("wired", true);
                connect(m_msgCaptchaCell->captchaBtn, &ui::Button::clicked, this, [this] { buttonAction_CaptchaBtn(); });
            }
        }
        // Makes this controller answer for the field's edits, so typing reaches
        // shouldChangeCharacters, shouldReturn and shouldClear.
        cell->contentTF->setDelegate(this);
        judgeTextIsNull();
        break;
    default:
        configOtherCell(cell, row);
        break;
    }
    return cell;
}

void TRVFillOrderViewController::configSummary(TRVFillOrderSummaryCell* cell,
                                               const std::optional<TRVAddressBookItemOutputUIData>& entry)
{
    // The prompt and the four labels exclude each other. Both sides are set on every call, since a
    // reused cell may still show the state of an earlier entry.
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    cell->promptLbl->setVisible(!entry);
    for (ui::Label* label : {cell->nameLbl, cell->phoneLbl, cell->regionLbl, cell->addressLbl})
        label->setVisible(entry.has_value());
    if (!entry)
        return;
    cell->show(partyOf(*entry));
}

// Sets up the rows that are neither a party nor part of the captcha section. Buttons are connected
// once, while the visible state is taken from the members on every call, so a reloaded row shows
// the current choice.
void TRVFillOrderViewController::configOtherCell(TRVFillOrderCell* cell, Row row)
{
    // Actions are attached once per row object; the row keeps them across reuse.
    const bool wire = !cell->property("wired").toBool();
    cell->setProperty("wired", true);
    switch (row) {
    case Row::Payment:
        m_senderPaymentCell = cell;
        if (wire) {
            connect(cell->subjoinBtn1, &ui::Button::clicked, this, [this] { buttonAction_PaymentBtn(1); });
            connect(cell->subjoinBtn2, &ui::Button::clicked, this, [this] { buttonAction_PaymentBtn(2); });
            connect(cell->subjoinBtn3, &ui::Button::clicked, this, [this] { buttonAction_PaymentBtn(3); });
        }
        // All three buttons are compared with m_payMethodType, so at most one is drawn as chosen,
        // and none if the value matches no option.
        TRVFillOrderCell::styleOption(cell->subjoinBtn1, m_payMethodType == SenderCash);
        TRVFillOrderCell::styleOption(cell->subjoinBtn2, m_payMethodType == ReceiverPays);
        TRVFillOrderCell::styleOption(cell->subjoinBtn3, m_payMethodType == MonthlySettlement);
        // On account only for a member printing at a terminal.
        cell->subjoinBtn3->setVisible(isShipperTypeLayout() && submitType() == TerminalPrint &&
                                      TRVDataControllerManager::getInstance().isLogin());
        break;
    case Row::ShipperType: {
        m_shipperTypeCell = cell;
        if (wire) {
            connect(cell->subjoinBtn1, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeBtn(1); });
            connect(cell->subjoinBtn2, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeBtn(2); });
            connect(cell->subjoinBtn3, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeBtn(3); });
            connect(cell->infoBtn, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeInstructions(); });
        }
        const unsigned type = submitType();
        cell->subjoinBtn2->setVisible(m_capabilities.selfOrder);
        // The drop-off button's place depends on the same flag that shows or hides the button
        // before it. Both must be given the same value, or the frame will not fit what is visible.
        cell->subjoinBtn3->setGeometry(TRVFillOrderShipperTypeCell::storeDropOffFrame(m_capabilities.selfOrder));
        cell->subjoinBtn3->setVisible(m_capabilities.linSheOrder);
        // The type is unsigned, and any value below CourierPickUp is drawn as courier pick-up too.
        // The note below follows suit: a type that is neither terminal nor store gets the courier
        // text.
        TRVFillOrderCell::styleOption(cell->subjoinBtn1, type <= CourierPickUp);
        TRVFillOrderCell::styleOption(cell->subjoinBtn2, type == TerminalPrint);
        TRVFillOrderCell::styleOption(cell->subjoinBtn3, type == StoreDropOff);
        cell->noteLbl->setText(type == TerminalPrint  ? TRVLocalizedString("寻找附近澜迅智能终端，扫二维码打印运单")
                               : type == StoreDropOff ? TRVLocalizedString("请您到附近邻舍店打印运单寄件")
                                                      : TRVLocalizedString("收派员将会在1小时内上门收件"));
        // Only the store drop-off has an explanation of its own.
        cell->infoBtn->setVisible(type == StoreDropOff);
        break;
    }
    case Row::Weight:
        m_senderWeightCell = cell;
        break;
    case Row::Remark:
        m_senderRemarkCell = cell;
        break;
    case Row::Goods:
        m_otherGoodsCell = static_cast<TRVFillOrderOtherGoodsCell*>(cell);
        cell->contentTF->setPlaceholderText(isShipperTypeLayout() ? TRVLocalizedString("填写托寄物名称")
                                                                  : TRVLocalizedString("请填写托寄物名称"));
        if (wire)
            connect(m_otherGoodsCell->attachmentBtn, &ui::Button::clicked, this,
                    [this] { buttonAction_AttachmentBtn(); });
        // The picture and the count live in members, not in the cell, so they are put back
        // whenever the row is handed out.
        resetAttachmentButtonImage();
        break;
    case Row::Insurance:
        m_otherInsuranceCell = cell;
        if (wire)
            connect(cell->infoBtn, &ui::Button::clicked, this, [this] { buttonAction_InsuranceRules(); });
        break;
    case Row::MonthlyCard:
        m_monthlyCardCell = cell;
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        break;
    default:
        break;
    }
    // Not every row handled here has a text field, hence the test.
    if (cell->contentTF)
        cell->contentTF->setDelegate(this);
    // Comes last because formState reads the texts through the cell members assigned above. Called
    // earlier, it would miss the field of this very row.
    judgeTextIsNull();
}

void TRVFillOrderViewController::resetAttachmentButtonImage()
{
    if (!m_otherGoodsCell)
        return;
    // Either pictures or a written description lights the icon, but only pictures are counted.
    // With no images and a text length of 12 the icon is lit and the number stays hidden; with 2
    // images it shows 2.
    const bool light = m_numberOfImages > 0 || m_lenghtOfContent > 0;
    const ui::Image picture =
        ui::Image::named(light ? QStringLiteral("fill_order_goods_info_light") : QStringLiteral("fill_order_goods_info"));
    m_otherGoodsCell->attachmentBtn->setImage(picture);
    // The same picture is set for the pressed state, so the icon does not change while the button
    // is held.
    m_otherGoodsCell->attachmentBtn->setImage(picture, ui::Button::State::Highlighted);
    m_otherGoodsCell->numberLbl->setVisible(m_numberOfImages > 0);
    m_otherGoodsCell->numberLbl->setText(QString::number(m_numberOfImages));
}

void TRVFillOrderViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // Editing is ended before anything is pushed, and also for rows that have no action of their
    // own.
    view()->setFocus();
    endEditing();
    const Row row = rowsOf(path.section).value(path.row);
    if (row == Row::Sender || row == Row::Receiver) {
        const int type = row == Row::Sender ? 0 : 1;
        // Remembers which party is being filled in, 0 for the sender and 1 for the receiver. The
        // same number is the address type given to the screens below, so it has to be set before
        // they open.
        m_selectedSection = type;
        const std::optional<TRVAddressBookItemOutputUIData>& chosen =
            type == 0 ? m_senderAddressBook : m_receiverAddressBook;
        // A logged-in user with cached addresses of this type picks from the list; with none, a
        // blank form opens. A guest goes straight to the form, which starts from the entry already
        // chosen, if there is one.
        if (TRVDataControllerManager::getInstance().isLogin()) {
            const auto cached = TRVAddressBookCachePersistentData::findCacheAddressBookWithType(type);
            // No cached object and an empty one are treated alike: both lead to the blank form.
            if (cached && !cached->isEmpty()) {
                auto* list = new TRVAddressBookViewController(type, TRVAddressBookViewController::PickMode);
                list->setDelegate(this);
                TRVPageUtility::pushViewController(list, this, true);
                return;
            }
            auto* form = new TRVAddressBookDetailViewController(type, 0, std::nullopt);
            form->setIsFirstAddressBook(true);
            TRVPageUtility::pushViewController(form, this, true);
            return;
        }
        // The second argument goes with the third: 1 when an existing entry is passed, 0 when
        // there is none.
        auto* form = new TRVAddressBookDetailViewController(type, chosen ? 1 : 0, chosen);
        form->setIsFirstAddressBook(true);
        TRVPageUtility::pushViewController(form, this, true);
        return;
    }
    if (row == Row::MonthlyCard) {
        auto* cards = new TRVMyCardViewController(TRVMyCardViewController::PickMode);
        cards->setDelegate(this);
        TRVPageUtility::pushViewController(cards, this, true);
    }
}

// --- Submit rule and fields ---------------------------------------------------------------

ui::TextField* TRVFillOrderViewController::fieldOf(TRVFillOrderCell* cell) const
{
    // Null for a row that has no cell yet, and also for a cell without a text field, so callers
    // must test the result.
    return cell ? cell->contentTF : nullptr;
}

// Takes a snapshot of everything the submit rule looks at. Choices come from members and texts
// straight from the live fields; a row without a cell counts as empty text, not as an error.
FormState TRVFillOrderViewController::formState() const
{
    // This local helper hides the file-wide textOf on purpose of type: it takes a cell, not a
    // stored value. It expects a cell that has a text field and tests only the cell itself.
    const auto textOf = [](const QPointer<TRVFillOrderCell>& cell) {
        return cell ? cell->contentTF->text() : QString();
    };
    FormState state;
    state.shipperTypeLayout = isShipperTypeLayout();
    state.loggedIn = TRVDataControllerManager::getInstance().isLogin();
    state.senderChosen = m_senderAddressBook.has_value();
    state.receiverChosen = m_receiverAddressBook.has_value();
    // A missing terms box counts as not ticked.
    state.termsTicked = m_termsCBV && m_termsCBV->isChecked();
    state.payMethod = m_payMethodType;
    state.submitType = int(submitType());
    state.weight = textOf(m_senderWeightCell);
    state.goods = m_otherGoodsCell ? m_otherGoodsCell->contentTF->text() : QString();
    state.monthlyCard = textOf(m_monthlyCardCell);
    state.mobile = textOf(m_mobileCell);
    state.smsCode = m_msgCaptchaCell ? m_msgCaptchaCell->contentTF->text() : QString();
    return state;
}

// Takes the state as an argument instead of reading it, so that the field callbacks can judge a
// text that is not yet in the field. Before the submit button exists the call does nothing.
void TRVFillOrderViewController::applySubmitState(const FormState& state)
{
    if (m_submitBtn)
        TRVAccountFormViews::paint(m_submitBtn, submitEnabled(state), TRVFillOrderCell::red());
}

// Judges the form as it stands now. It suits calls made outside an edit; during one the fields
// still hold the old text, so shouldChangeCharacters and shouldClear patch a state of their own.
void TRVFillOrderViewController::judgeTextIsNull() { applySubmitState(formState()); }

// Recognises a field by comparing pointers with the cells created so far. Goods is the fallback
// for whatever matches nothing, so a new row with a field needs its own test here or it will
// follow the goods rules.
Field TRVFillOrderViewController::fieldKind(const ui::TextField* field) const
{
    if (m_senderWeightCell && field == m_senderWeightCell->contentTF)
        return Field::Weight;
    if (m_otherInsuranceCell && field == m_otherInsuranceCell->contentTF)
        return Field::Insurance;
    if (m_senderRemarkCell && field == m_senderRemarkCell->contentTF)
        return Field::Remark;
    if (m_mobileCell && field == m_mobileCell->contentTF)
        return Field::Mobile;
    if (m_msgCaptchaCell && field == m_msgCaptchaCell->contentTF)
        return Field::SmsCode;
    if (m_monthlyCardCell && field == m_monthlyCardCell->contentTF)
        return Field::MonthlyCard;
    return Field::Goods;
}

bool TRVFillOrderViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                        const QString& replacement)
{
    const Field kind = fieldKind(field);
    // The field still holds its old text at this point. The outcome is worked out first, so that
    // the submit button follows the keystroke being handled and does not lag one behind.
    const QString after = textAfterChange(field->text(), location, length, replacement);
    FormState state = formState();
    switch (kind) {
    case Field::Weight:
        state.weight = after;
        break;
    case Field::Goods:
        state.goods = after;
        break;
    case Field::MonthlyCard:
        state.monthlyCard = after;
        break;
    case Field::Mobile:
        state.mobile = after;
        break;
    case Field::SmsCode:
        state.smsCode = after;
        break;
    // Insurance and remark end up here: their texts are not copied into the state, so typing in
    // them does not alter it.
    default:
        break;
    }
    applySubmitState(state);
    // Asking for a code needs a non-empty number and a countdown standing at its full start value.
    // Once the counter has moved away from kCountdownSeconds, typing in the mobile field cannot
    // enable the button.
    if (kind == Field::Mobile && m_msgCaptchaCell)
        TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn,
                                   !after.isEmpty() && m_secondsCountDown == kCountdownSeconds, TRVFillOrderCell::red());
    const TextChange change = textChange(kind, field->text(), location, length, replacement);
    // The rule may answer with a complete text of its own, which is written here. The returned
    // flag separately tells the field whether to apply the typed characters.
    if (change.fieldText) {
        field->setText(*change.fieldText);
        // The cast gives null when the weight row has no cell, so nothing is followed then.
        if (auto* weight = qobject_cast<TRVFillOrderSenderWeightCell*>(m_senderWeightCell.data()))
            weight->followTypedWeight();
    }
    return change.allowed;
}

// Moves the focus down the form. In the shipper-type layout the path is weight, goods, insurance,
// remark, mobile; otherwise it is goods, remark, mobile. From any other field the keyboard just
// closes.
bool TRVFillOrderViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    const Field kind = fieldKind(field);
    const bool shipper = isShipperTypeLayout();
    TRVFillOrderCell* next = nullptr;
    if (shipper && kind == Field::Weight)
        next = m_otherGoodsCell;
    else if (kind == Field::Goods)
        next = shipper ? m_otherInsuranceCell.data() : m_senderRemarkCell.data();
    else if (shipper && kind == Field::Insurance)
        next = m_senderRemarkCell;
    else if (kind == Field::Remark)
        next = m_mobileCell;
    // The path ends early if the next row has no cell, for instance when the form has no mobile
    // row. The field has already given up the focus by then.
    if (next && next->contentTF)
        next->contentTF->becomeFirstResponder();
    return true;
}

bool TRVFillOrderViewController::shouldClear(ui::TextField* field)
{
    const Field kind = fieldKind(field);
    // As with typing, the field is not yet empty here, so the cleared text is put into the
    // snapshot before the submit rule is applied.
    FormState state = formState();
    if (kind == Field::Weight)
        state.weight.clear();
    else if (kind == Field::Goods)
        state.goods.clear();
    else if (kind == Field::MonthlyCard)
        state.monthlyCard.clear();
    else if (kind == Field::Mobile)
        state.mobile.clear();
    else if (kind == Field::SmsCode)
        state.smsCode.clear();
    applySubmitState(state);
    // An empty number can never be sent a code, so the button is disabled without looking at the
    // countdown.
    if (kind == Field::Mobile && m_msgCaptchaCell)
        TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn, false, TRVFillOrderCell::red());
    return true;
}

