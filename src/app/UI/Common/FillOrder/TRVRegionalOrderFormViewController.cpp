/*
 * Runs a shipping order form whose rows, remark limit and pick-up booking come from a policy. The
 * table builds the cells, and cellForRow records them in m_cells, through which the other methods
 * reach the fields. The chosen sender, country code, currency and booking time live in members, so
 * a reload can redraw them. Edits, stepper presses and choices run isComplete again to switch the
 * submit button, and submitting tests it once more. Slot and order requests are held as tickets,
 * and an answer is handled only if its ticket can be taken.
 */
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "Persistence/TRVRegionWritingStyle.h"
#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemInputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "core/View.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "core/TextMeasure.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "text/Keyboard.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

using Field = TRVRegionalOrderFormViewController::Field;
// Shared by the disabled submit button and the frames of the tools.
const QColor kOrderFormGrey(200, 199, 204);

// Both the sender row's content and its measured height are made from this, so the two agree. The
// phone follows the same "P" rule as the contact sent in buttonAction_Submit.
TRVFillOrderSummaryCell::Party partyOf(const TRVAddressBookItemOutputUIData& entry)
{
    return {TRVOptionalText::text(entry.name()),
            TRVOptionalText::text(entry.phoneType()) == QLatin1String("P") ? entry.telephoneFormatString()
                                                                            : TRVOptionalText::text(entry.mobile()),
            TRVPlaceText({TRVOptionalText::text(entry.provinceName()), TRVOptionalText::text(entry.cityName()),
                          TRVOptionalText::text(entry.countyName())}),
            TRVOptionalText::text(entry.address())};
}

// A currency's name from the region's table, by its key.
QString regionalCurrencyName(const QString& key)
{
    if (key == u"港币")
        return TRVLocalizedString("港币");
    if (key == u"人民币")
        return TRVLocalizedString("人民币");
    if (key == u"澳门币")
        return TRVLocalizedString("澳门币");
    if (key == u"新台币")
        return TRVLocalizedString("新台币");
    // Any key not matched above, an empty one included, gets this name.
    return TRVLocalizedString("美元");
}

// A view that runs an action when tapped (the booking row).
class BookingTapRow : public QWidget
{
public:
    BookingTapRow(std::function<void()> tapped, QWidget* parent = nullptr) : QWidget(parent), m_tapped(std::move(tapped)) {}

protected:
    // The release counts only inside the row, so a finger dragged off it cancels the tap.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && m_tapped)
            m_tapped();
    }
    // Accepting the press makes Qt send the release here. QWidget's own handler would ignore it
    // and let it pass to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    // May be empty; the release handler tests it before the call.
    std::function<void()> m_tapped;
};

} // namespace

// The policy is moved in and read later by the table methods, the edit checks and the submission.
// No widget is made before viewDidLoad.
TRVRegionalOrderFormViewController::TRVRegionalOrderFormViewController(Policy policy, QObject* parent)
    : TRVBaseViewController(parent), m_policy(std::move(policy))
{
    // An order sent for the member who left is nobody's to wait for.
    m_submitTickets.onMemberWaitsEnded([this] { showLoadingView(false); });
}

// Both registrations are given up here, so that no notice reaches a destroyed form. The keyboard
// one starts in viewDidLoad, the data one with a request.
TRVRegionalOrderFormViewController::~TRVRegionalOrderFormViewController()
{
    resignDataControllerListener();
    resignKeyboardListener();
}

// The number chosen here selects the cell class in cellAt, both when cells are registered and when
// rows are built. Remark is also the answer for a value outside the switch.
int TRVRegionalOrderFormViewController::positionOf(Field field)
{
    switch (field) {
    case Field::Sender:
        return TRVFillOrderCells::SenderInfo;
    case Field::Content:
        return TRVFillOrderCells::SenderDeliveryContent;
    case Field::Value:
        return TRVFillOrderCells::SenderDeliveryValue;
    case Field::Weight:
        return TRVFillOrderCells::SenderWeight;
    case Field::Destination:
        return TRVFillOrderCells::SenderDestination;
    case Field::Remark:
        break;
    }
    return TRVFillOrderCells::SenderRemark;
}

// The sender row is 60 high while it shows the prompt and then as high as its entry needs.
// selectCurrency adds these heights up to place its options, so a row's height must be changed
// here.
int TRVRegionalOrderFormViewController::heightOf(Field field) const
{
    if (field != Field::Sender)
        return 44;
    return m_senderAddressBook ? TRVFillOrderSummaryCell::heightFor(partyOf(*m_senderAddressBook)) : 60;
}

void TRVRegionalOrderFormViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registKeyboardListener();
    QWidget* root = view();
    const int width = root->width();
    setTitle(TRVLocalizedString("我要寄件"));
    // Set before the table loads, because the booking row takes its text from this member.
    m_bookTime = TRVLocalizedString("马上寄出");

    // Made before the resize hook below, whose layoutViews call moves this table.
    m_fillOrderTV = new ui::TableView(ui::TableView::Style::Plain, root);
    // The screen's views at the points of its design, for the view's size.
    ui::layoutOnResize(root, [this] { layoutViews(); });
    m_fillOrderTV->setObjectName(QStringLiteral("fillOrderTV"));
    m_fillOrderTV->setGeometry(root->rect());
    // One cell of each kind is built just to read its reuse identifier and is then dropped.
    // cellForRow finds the identifier the same way, so every row it asks for has been registered.
    for (Field f : m_policy.fields) {
        const int position = positionOf(f);
        std::unique_ptr<TRVFillOrderCell> probe(TRVFillOrderCells::cellAt(position));
        m_fillOrderTV->registerCell(probe->reuseIdentifier(), [position] { return TRVFillOrderCells::cellAt(position); });
    }
    m_fillOrderTV->setDataSource(this);
    m_fillOrderTV->setDelegate(this);

    // The table's footer: the submit button.
    auto* footer = new QWidget;
    footer->resize(width, 50);
    m_submitBtn = new ui::Button(ui::Button::Type::Custom, footer);
    m_submitBtn->setObjectName(QStringLiteral("submitBtn"));
    m_submitBtn->setGeometry(15, 12, width - 30, 34);
    m_submitBtn->setCornerRadius(5);
    m_submitBtn->setFont(ui::Font::system(15));
    m_submitBtn->setTitleColor(Qt::white);
    m_submitBtn->setTitle(TRVLocalizedString("提交订单"));
    connect(m_submitBtn, &ui::Button::clicked, this, &TRVRegionalOrderFormViewController::buttonAction_Submit);
    m_fillOrderTV->setTableFooterView(footer);
    // No sender is chosen yet, so the form starts with the button off and grey.
    setSubmitEnabled(false);

    // The value's currency options hang below the value row, over the rows under it.
    if (m_policy.fields.contains(Field::Value)) {
        // Without a value row m_options stays empty, and the loops that show, hide or rename the
        // options then do nothing.
        for (int option = 0; option < TRVRegionalOrderRules::OptionCount; ++option) {
            auto* button = new ui::Button(ui::Button::Type::Custom, m_fillOrderTV);
            button->setObjectName(QStringLiteral("currencyOption%1").arg(option));
            ui::setLaidOverScreen(button);
            button->resize(68, 45);
            button->setBorder(1, QColor(217, 217, 217));
            button->setBackgroundColor(Qt::white);
            button->setFont(ui::Font::system(15));
            button->setTitleColor(Qt::black);
            button->hide();
            // The index is captured by value, so each button reports its own place in the list.
            connect(button, &ui::Button::clicked, this, [this, option] { optionPressed(option); });
            m_options << button;
        }
        for (int option = 0; option < m_options.size(); ++option)
            m_options[option]->setTitle(regionalCurrencyName(m_currency.optionKey(option)));
    }

    // The tools panel, out of sight above the table.
    m_toolsView = new QWidget(root);
    m_toolsView->setObjectName(QStringLiteral("toolsView"));
    m_toolsView->setAutoFillBackground(true);
    QPalette palette = m_toolsView->palette();
    palette.setColor(QPalette::Window, QColor(245, 245, 245));
    m_toolsView->setPalette(palette);
    // Placed one panel height above the top edge; buttonAction_HiddenOrShowToolsView moves it to 0
    // to show it.
    m_toolsView->setGeometry(0, -ToolsHeight, width, ToolsHeight);
    // The three tools share one size, the largest (from 14 down to the
    // smallest a person reads) at which each title reads whole and clear of
    // its frame: the English ones are longer.
    const int toolWidth = width / 3 - 10;
    // Taken off on both sides: the clearance for text and one more point for the frame.
    const int titleRoom = toolWidth - 2 * (ui::Screen::textClearance + 1);
    const QStringList toolTitles = {TRVLocalizedString("运费查询"), TRVLocalizedString("禁寄品"),
                                    TRVLocalizedString("服务范围")};
    int toolSize = 14;
    const auto toolsFit = [&toolTitles, titleRoom](int size) {
        return std::all_of(toolTitles.cbegin(), toolTitles.cend(), [size, titleRoom](const QString& title) {
            return ui::textAdvance(title, ui::Font::system(size)) <= titleRoom;
        });
    };
    // Stops at the smallest readable size even if a title is still too wide there, so the loop
    // always ends.
    while (toolSize > ui::Screen::smallestTextSize && !toolsFit(toolSize))
        --toolSize;
    const auto toolButton = [this, width, toolWidth, toolSize](const char* name, const QString& title, int index,
                                                               void (TRVRegionalOrderFormViewController::*action)()) {
        auto* button = new ui::Button(ui::Button::Type::Custom, m_toolsView);
        button->setObjectName(QString::fromLatin1(name));
        // Multiplying before dividing keeps the rounding small. At width 320 each button is 96
        // wide, and the third starts at 640 / 3 + 5 = 218 and ends at 314.
        button->setGeometry(index * width / 3 + 5, 20, toolWidth, 40);
        button->setFont(ui::Font::system(toolSize));
        button->setTitleColor(QColor(60, 60, 60));
        button->setBorder(0.5, kOrderFormGrey);
        button->setCornerRadius(4);
        button->setTitle(title);
        connect(button, &ui::Button::clicked, this, action);
        return button;
    };
    m_freightBtn = toolButton("freightBtn", toolTitles.at(0), 0, &TRVRegionalOrderFormViewController::goToFreightPage);
    m_forbiddenBtn = toolButton("forbiddenBtn", toolTitles.at(1), 1, &TRVRegionalOrderFormViewController::goToForbiddenPage);
    m_rangeBtn = toolButton("rangeBtn", toolTitles.at(2), 2, &TRVRegionalOrderFormViewController::goToRangePage);
    addRightBarButton(std::nullopt, this, [this] { buttonAction_HiddenOrShowToolsView(); },
                      QStringLiteral("fill_order_tool_down"), QStringLiteral("fill_order_tool_down"));

    // Comes last, when the cells are registered, the data source and delegate are set and the
    // submit button exists.
    m_fillOrderTV->reloadData();
}

// --- Table ----------------------------------------------------------------------------

int TRVRegionalOrderFormViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Folding takes away the rows alone; the header keeps its height, so the arrow that unfolds
    // them stays within reach.
    return m_rowsShown ? int(m_policy.fields.size()) : 0;
}

int TRVRegionalOrderFormViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // A row index outside the policy's list falls back to Remark, here and in the other table
    // methods.
    return heightOf(m_policy.fields.value(path.row, Field::Remark));
}

int TRVRegionalOrderFormViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // selectCurrency starts its sum with this same 30, and viewForHeader sizes the header to it.
    // Change the three together.
    return 30;
}

QWidget* TRVRegionalOrderFormViewController::viewForHeader(ui::TableView* table, int section)
{
    auto* header = new QWidget;
    header->resize(table->width(), 30);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, QColor(245, 245, 245));
    header->setPalette(palette);
    auto* title = new ui::Label(TRVLocalizedString("寄件人信息"), header);
    title->setGeometry(15, 0, 150, 30);
    title->setFont(ui::Font::system(12));
    title->setTextColor(QColor(109, 109, 114));
    m_arrowButton = new ui::Button(ui::Button::Type::Custom, header);
    m_arrowButton->setObjectName(QStringLiteral("arrowButton"));
    m_arrowButton->setGeometry(table->width() - 40, 4, 30, 22);
    m_arrowButton->setProperty("tag", section);
    // The picture is chosen only while the header is built, so after m_rowsShown changes the table
    // must be reloaded to turn the arrow.
    m_arrowButton->setImage(ui::Image::named(m_rowsShown ? QStringLiteral("fill_order_arrow_up")
                                                         : QStringLiteral("fill_order_arrow_down")));
    connect(m_arrowButton, &ui::Button::clicked, this, &TRVRegionalOrderFormViewController::buttonAction_HiddenOrShowCells);
    return header;
}

int TRVRegionalOrderFormViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // The sum of the 10 point gap and the 44 point row laid out in makeBookingRow.
    return m_policy.booksPickUp ? 54 : 0;
}

QWidget* TRVRegionalOrderFormViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_policy.booksPickUp ? makeBookingRow() : nullptr;
}

// Builds the row anew with the current m_bookTime and points the members at the newest widgets. A
// changed time is therefore shown by reloading the table, not by writing to the label.
QWidget* TRVRegionalOrderFormViewController::makeBookingRow()
{
    const int width = m_fillOrderTV->width();
    auto* footer = new QWidget;
    footer->resize(width, 54);
    auto* row = new BookingTapRow([this] { selectBookTime(); }, footer);
    row->setObjectName(QStringLiteral("bookTimeRow"));
    row->setGeometry(0, 10, width, 44);
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, Qt::white);
    row->setPalette(palette);
    auto* title = new ui::Label(TRVLocalizedString("预约寄件"), row);
    title->setGeometry(15, 7, 120, 30);
    title->setFont(ui::Font::system(15));
    // Both labels let the mouse through; otherwise a tap on the words would not reach the row
    // beneath.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* time = new ui::Label(m_bookTime, row);
    time->setObjectName(QStringLiteral("bookTimeLbl"));
    // Starting at 85 with a width of width - 100, the label ends 15 points before the right edge.
    time->setGeometry(85, 7, width - 100, 30);
    time->setFont(ui::Font::system(15));
    time->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    time->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bookTimeRow = row;
    m_bookTimeLbl = time;
    return footer;
}

// Null until cellForRow has built the row, so callers test the result before use.
TRVFillOrderCell* TRVRegionalOrderFormViewController::cell(Field field) const { return m_cells.value(field).data(); }

ui::Button* TRVRegionalOrderFormViewController::currencyButton() const
{
    auto* value = qobject_cast<TRVFillOrderSenderDeliveryValueCell*>(cell(Field::Value));
    return value ? value->currencyBtn : nullptr;
}

TRVFillOrderSummaryCell* TRVRegionalOrderFormViewController::senderInfoCell() const
{
    // Rests on cellAt giving a summary cell for the sender's position. A null cell stays null
    // through the cast.
    return static_cast<TRVFillOrderSummaryCell*>(cell(Field::Sender));
}

ui::TextField* TRVRegionalOrderFormViewController::field(Field f) const
{
    TRVFillOrderCell* row = cell(f);
    return row ? row->contentTF : nullptr;
}

// A row that is not built reads as empty, which isComplete treats as not filled in.
QString TRVRegionalOrderFormViewController::text(Field f) const
{
    ui::TextField* textField = field(f);
    return textField ? textField->text() : QString();
}

// Finds the row by comparing pointers with the fields in m_cells. A null or foreign text field
// gives no value, and the delegate methods then allow what was asked.
std::optional<Field> TRVRegionalOrderFormViewController::fieldOf(const ui::TextField* textField) const
{
    for (Field f : m_policy.fields)
        if (textField && field(f) == textField)
            return f;
    return std::nullopt;
}

ui::TableViewCell* TRVRegionalOrderFormViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const Field f = m_policy.fields.value(path.row, Field::Remark);
    const int position = positionOf(f);
    std::unique_ptr<TRVFillOrderCell> probe(TRVFillOrderCells::cellAt(position));
    auto* row = static_cast<TRVFillOrderCell*>(table->dequeueReusableCell(probe->reuseIdentifier()));
    row->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // The weight starts empty on these forms, not at the cell's own first step.
    if (f == Field::Weight && !m_cells.contains(f))
        row->contentTF->clear();
    // Recorded after the weight test above, which uses the map to tell a first build from a later
    // one; a reload would otherwise wipe a typed weight. It must also come before configSender and
    // currencyButton, which find the row through the map.
    m_cells[f] = row;
    // The sender row has no typing to wire up, so it is filled from the chosen entry and returned
    // early.
    if (f == Field::Sender) {
        row->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        configSender();
        return row;
    }
    row->contentTF->setDelegate(this);
    if (ui::Button* currency = currencyButton()) {
        currency->setTitle(regionalCurrencyName(m_currency.nameKey()));
        if (f == Field::Value) {
            // The row may be built again with the same button. A second connection would run
            // selectCurrency twice per press, opening the options and closing them at once.
            currency->disconnect(this);
            connect(currency, &ui::Button::clicked, this, &TRVRegionalOrderFormViewController::selectCurrency);
        }
    }
    if (f == Field::Value || f == Field::Weight)
        row->contentTF->setKeyboardType(ui::TextField::KeyboardType::DecimalPad);
    if (f == Field::Weight) {
        // The steppers write the weight themselves: the submit button follows
        // them as it follows a typed weight.
        for (ui::Button* step : {row->minusBtn, row->addBtn})
            if (step)
                connect(step, &ui::Button::clicked, this, &TRVRegionalOrderFormViewController::judgeTextIsNull,
                        Qt::UniqueConnection);
    }
    if (f == Field::Destination) {
        // Chosen from the sheet only; a tap on the field is the row's.
        row->contentTF->setEnabled(false);
        row->contentTF->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (f == Field::Remark) {
        // There are two texts, for 10 and for 50 characters, and every limit other than 10 shows
        // the second. A policy with a third limit needs a text of its own.
        row->contentTF->setPlaceholderText(m_policy.remarkLimit == 10
                                               ? TRVLocalizedString("填写备注信息，限10个字")
                                               : TRVLocalizedString("填写备注信息，限50个字"));
    }
    return row;
}

void TRVRegionalOrderFormViewController::configSender()
{
    // Without a sender row there is nothing to draw; the entry stays in its member for the next
    // build.
    TRVFillOrderSummaryCell* sender = senderInfoCell();
    if (!sender)
        return;
    const bool chosen = m_senderAddressBook.has_value();
    // The prompt and the four labels share the row, so exactly one of the two sets is visible.
    sender->promptLbl->setVisible(!chosen);
    for (ui::Label* label : {sender->nameLbl, sender->phoneLbl, sender->regionLbl, sender->addressLbl})
        label->setVisible(chosen);
    if (!chosen)
        return;
    sender->show(partyOf(*m_senderAddressBook));
}

void TRVRegionalOrderFormViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    // Puts the keyboard away before another page or a sheet comes up.
    endEditing();
    const Field f = m_policy.fields.value(path.row, Field::Remark);
    if (f == Field::Sender) {
        TRVRegionalAddressBookViewController* book = makeAddressBook();
        book->setDelegate(this);
        // Type 0 marks the list as opened for the sender. AddressBookViewController turns down
        // choices from a list of another type.
        book->setAddressBookType(0);
        TRVPageUtility::pushViewController(book, this, true);
    } else if (f == Field::Destination) {
        // Made at the first choice, below the view as it is sized then.
        if (!m_destinationSheet) {
            m_destinationSheet = (new ShareComponentActionSheet(view()))->buildDestinationActionSheet();
            m_destinationSheet->setShareDelegate(this);
            m_destinationSheet->setBaseVC(this);
            m_destinationSheet->show();
        }
        // Runs at each tap, for a sheet just made and for one kept from before.
        m_destinationSheet->animationOfSelf();
    }
}

void TRVRegionalOrderFormViewController::buttonAction_HiddenOrShowCells()
{
    m_rowsShown = !m_rowsShown;
    // The options lie over the table and do not move with its rows, so they would hang over the
    // wrong place once the rows fold.
    for (ui::Button* option : m_options)
        option->hide();
    m_fillOrderTV->reloadData();
}

// --- Submit button --------------------------------------------------------------------

bool TRVRegionalOrderFormViewController::isComplete(std::optional<Field> edited, const QString& proposed) const
{
    // Tested apart from the rows because the sender lives in a member and has no text field to
    // read.
    if (!m_senderAddressBook)
        return false;
    for (Field f : m_policy.fields) {
        // The sender was tested above, and a remark may be left empty.
        if (f == Field::Sender || f == Field::Remark)
            continue;
        // During an edit the field still holds its old text, so the edited row is judged by the
        // proposed one. The first letter typed into an empty content row counts at once this way.
        const QString value = edited && *edited == f ? proposed : text(f);
        if (value.isEmpty())
            return false;
    }
    return true;
}

// State and colour are set together here, so the button is red exactly when it can be pressed.
void TRVRegionalOrderFormViewController::setSubmitEnabled(bool enabled)
{
    m_submitBtn->setEnabled(enabled);
    m_submitBtn->setBackgroundColor(enabled ? TRVColors::kRed : kOrderFormGrey);
}

// Reads the fields as they stand, which suits changes already made, such as a stepper press or a
// chosen destination. Typing goes through shouldChangeCharacters, which passes the coming text.
void TRVRegionalOrderFormViewController::judgeTextIsNull() { setSubmitEnabled(isComplete()); }

bool TRVRegionalOrderFormViewController::shouldChangeCharacters(ui::TextField* textField, int location, int length,
                                                                const QString& replacement)
{
    const auto f = fieldOf(textField);
    // A field that belongs to no row has no rule, so its edit is accepted and the button is left
    // alone.
    if (!f)
        return true;
    const QString proposed = TRVRegionalOrderRules::proposedText(textField->text(), location, length, replacement);
    bool accepted = true;
    if (*f == Field::Weight)
        accepted = TRVRegionalOrderRules::acceptsWeight(proposed, replacement);
    else if (*f == Field::Remark)
        accepted = TRVRegionalOrderRules::acceptsRemark(proposed, replacement, m_policy.remarkLimit);
    // The button follows the text the field will hold; a refused edit leaves it as it is.
    setSubmitEnabled(isComplete(*f, accepted ? proposed : textField->text()));
    return accepted;
}

// Asked before the field is emptied, so the button is judged as if the text were already gone.
// Clearing the remark alone cannot switch it off.
bool TRVRegionalOrderFormViewController::shouldClear(ui::TextField* textField)
{
    const auto f = fieldOf(textField);
    if (f)
        setSubmitEnabled(isComplete(*f, QString()));
    return true;
}

bool TRVRegionalOrderFormViewController::shouldReturn(ui::TextField* textField)
{
    textField->resignFirstResponder();
    const auto f = fieldOf(textField);
    if (!f)
        return true;
    // On to the next row that takes typing.
    for (int i = int(m_policy.fields.indexOf(*f)) + 1; i < m_policy.fields.size(); ++i) {
        const Field next = m_policy.fields.at(i);
        // These two are chosen from a page or a sheet, so the focus steps over them.
        if (next == Field::Destination || next == Field::Sender)
            continue;
        if (ui::TextField* nextField = field(next))
            nextField->becomeFirstResponder();
        // The search ends at the first typing row. After the last one the keyboard simply stays
        // away, as the focus was given up above.
        break;
    }
    return true;
}

// --- Sender, destination, currency ---------------------------------------------------

void TRVRegionalOrderFormViewController::AddressBookViewController(TRVRegionalAddressBookViewController* list,
                                                                   const TRVAddressBookItemOutputUIData& item)
{
    // A null list passes and its item is taken as the sender; only a list known to be of another
    // type is turned down.
    if (list && list->addressBookType() != 0)
        return;
    // Stored first: the button's rule, the slot request and the redrawn row below all read this
    // member.
    m_senderAddressBook = item;
    judgeTextIsNull();
    if (m_policy.booksPickUp)
        askForSlots();
    m_fillOrderTV->reloadData();
}

// A sender must be chosen before this call, since the entry is read without a test.
// AddressBookViewController stores it just before calling.
void TRVRegionalOrderFormViewController::askForSlots()
{
    TRVBookSendTimeListInputUIData input;
    const int country = DCManager().countryCode();
    // For country codes 1 and 2 the slots are asked by the entry's county, elsewhere by its city;
    // the other code is not set.
    if (country == 1 || country == 2)
        input.setDistrictCode(TRVOptionalText::text(m_senderAddressBook->countyID()));
    else
        input.setCityID(TRVOptionalText::text(m_senderAddressBook->cityID()));
    // Listening starts before the request goes out, so its answer finds a listener.
    registDataControllerListener();
    // A new sender's slots replace the old one's: only the latest request counts.
    m_slotTickets.clear();
    m_slotTickets.hold(DCManager().getBookSendTimeListWithData(&input));
}

// The sheet's delegate asks for share content; this form uses the sheet only to choose a
// destination, so this and the media data below are empty.
QString TRVRegionalOrderFormViewController::shareComponentActionSheet(ShareComponentActionSheet*, int) { return {}; }

QByteArray TRVRegionalOrderFormViewController::mediaDataForShare() { return {}; }

void TRVRegionalOrderFormViewController::selectedDestinationCountry(const QString& name, const QString& code)
{
    if (ui::TextField* destination = field(Field::Destination))
        destination->setText(name);
    // The code is kept beside the shown name, because the submission sends both: the name from the
    // field and the code from here.
    m_countryCode = code;
    judgeTextIsNull();
    m_fillOrderTV->reloadData();
}

void TRVRegionalOrderFormViewController::selectCurrency()
{
    // The options are shown and hidden together, so the first one speaks for all. The second press
    // on the button closes them again.
    const bool show = !m_options.isEmpty() && m_options.first()->isHidden();
    // Below the value row, which moves down with a sender's row grown for a long entry.
    const int top = 30 + heightOf(Field::Sender) + heightOf(Field::Content) + heightOf(Field::Value);
    // With no sender chosen the first option lies at 30 + 60 + 44 + 44 = 178. This counts on the
    // rows starting with sender, content and value.
    for (int option = 0; option < m_options.size(); ++option) {
        ui::Button* button = m_options[option];
        // An option is 68 wide, which leaves 15 at the right edge. Steps of 44 with a height of 45
        // let neighbouring borders overlap by one point.
        button->move(m_fillOrderTV->width() - 83, top + option * 44);
        button->setVisible(show);
        if (show)
            button->raise();
    }
}

void TRVRegionalOrderFormViewController::optionPressed(int option)
{
    // The choice is applied first, because the option titles and the button's title below are read
    // from m_currency afterwards. All titles are written again, not just the pressed one.
    m_currency.press(option);
    for (int i = 0; i < m_options.size(); ++i) {
        m_options[i]->setTitle(regionalCurrencyName(m_currency.optionKey(i)));
        m_options[i]->hide();
    }
    if (ui::Button* currency = currencyButton())
        currency->setTitle(regionalCurrencyName(m_currency.nameKey()));
}

// --- Booking --------------------------------------------------------------------------

void TRVRegionalOrderFormViewController::selectBookTime()
{
    endEditing();
    // Until a sender's slots have arrived there is no sheet, and a tap on the row only ends the
    // editing.
    if (m_bookTimeSheet) {
        m_bookTimeSheet->raise();
        m_bookTimeSheet->animationOfSelf();
    }
}

void TRVRegionalOrderFormViewController::TRVDataController_GetBookSendTimeListDidFinished(const TRVOutputUIData* data)
{
    // askForSlots drops the older tickets, so a late answer for an earlier sender stops here and
    // cannot replace the newer slots.
    if (!m_slotTickets.take(data))
        return;
    const auto* list = dynamic_cast<const TRVBookSendTimeListOutputUIData*>(data);
    // The cast gives null for an answer of another type, which is handled like a failed one. The
    // dates, times and sheet from before are left as they were.
    if (!list || !list->isSuccess()) {
        TRVMessageAlert::show(this, TRVMessageAlert::textOf(data));
        return;
    }
    // The two lists run in step: m_timeArr at an index holds the slots of the day at that index in
    // m_dateArr. They must be cleared and filled together.
    m_dateArr.clear();
    m_timeArr.clear();
    for (const TRVBookSendTimeItemOutputUIData& day : list->bookTimeList()) {
        m_dateArr << TRVOptionalText::text(day.date());
        QStringList slots;
        // A day without a time list adds an empty list of slots, which keeps the indexes in step.
        for (const QVariant& slot : day.timeList().value_or(QVariantList()))
            slots << slot.toString();
        m_timeArr << slots;
    }
    // The sheet of an earlier sender gives way to the new one.
    if (m_bookTimeSheet)
        m_bookTimeSheet->deleteLater();
    m_bookTimeSheet = BookTimeActionSheet::offering(view(), m_dateArr, m_timeArr, this);
}

// Forgets the sender and the booking, which belonged to the member before. Typed texts, the
// destination and the currency are not touched here.
void TRVRegionalOrderFormViewController::memberDidChange()
{
    m_senderAddressBook.reset();
    m_dateArr.clear();
    m_timeArr.clear();
    m_isCanBook = false;
    m_bookTime = TRVLocalizedString("马上寄出");
    // The members above are reset even for a form not yet opened; the table and the submit button
    // exist only after viewDidLoad.
    if (!isViewLoaded())
        return;
    if (m_bookTimeSheet)
        m_bookTimeSheet->deleteLater();
    // Cleared at once, because deleteLater destroys the sheet only later and selectBookTime must
    // not raise it meanwhile.
    m_bookTimeSheet = nullptr;
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

void TRVRegionalOrderFormViewController::selectedBookDateAndTimeFinished(const QString& chosen)
{
    // An empty choice means sending at once: the booking flag goes off and the standard words come
    // back.
    m_isCanBook = !chosen.isEmpty();
    m_bookTime = m_isCanBook ? chosen : TRVLocalizedString("马上寄出");
    m_fillOrderTV->reloadData();
}

void TRVRegionalOrderFormViewController::SuccessViewController(SubmitSuccessViewController_HMT*, int) {}

// --- Submit ---------------------------------------------------------------------------

void TRVRegionalOrderFormViewController::buttonAction_Submit()
{
    // Ends typing first, so the fields are no longer being edited when the rule and the order read
    // them.
    endEditing();
    // The sender, weight and rows rule holds here too: nothing goes without them.
    if (!isComplete() || m_submitTickets.isWaiting())
        return;
    // Stays up until the answer arrives or the wait ends with the member, which the constructor's
    // callback handles.
    showLoadingView(true);
    // The entry is there to read, because isComplete has just refused a form without a sender.
    const TRVAddressBookItemOutputUIData& entry = *m_senderAddressBook;
    // The contact is the chosen entry's, not what a row happens to show.
    TRVOrderContactInputUIData sender;
    sender.setContactName(TRVOptionalText::text(entry.name()));
    sender.setContactTel(TRVOptionalText::text(entry.phoneType()) == QLatin1String("P")
                             ? entry.telephoneFormatString()
                             : TRVOptionalText::text(entry.mobile()));
    sender.setCountryCode(TRVOptionalText::text(entry.countryID()));
    sender.setCountryName(TRVOptionalText::text(entry.countryName()));
    sender.setProviceCode(TRVOptionalText::text(entry.provinceID()));
    sender.setProviceName(TRVOptionalText::text(entry.provinceName()));
    sender.setCityCode(TRVOptionalText::text(entry.cityID()));
    sender.setCityName(TRVOptionalText::text(entry.cityName()));
    // The address entry's county is sent as the order's district.
    sender.setDistrictCode(TRVOptionalText::text(entry.countyID()));
    sender.setDistrictName(TRVOptionalText::text(entry.countyName()));
    sender.setAddress(TRVOptionalText::text(entry.address()));

    TRVOrderItemInputUIData order;
    order.setBookTag(m_isCanBook ? QStringLiteral("2") : QStringLiteral("1"));
    // Without a booking m_bookTime holds words for the screen, not a time, so an empty date is
    // sent with tag "1".
    order.setBookDate(m_isCanBook ? m_bookTime : QString());
    order.setPayMethod(1);
    order.setCurrencyCode(m_currency.code());
    // Rows the policy leaves out are not read. Value, content and receiver are set only where the
    // form has the row for them.
    if (m_policy.fields.contains(Field::Value))
        order.setCurrencyValue(text(Field::Value));
    order.setConSign(QStringLiteral("0"));
    order.setGoodsWeight(TRVRegionalOrderRules::orderedWeight(text(Field::Weight)));
    order.setOrderPlatform(QStringLiteral("14"));
    order.setProductType(QStringLiteral("T4"));
    order.setMemo(text(Field::Remark));
    if (m_policy.fields.contains(Field::Content))
        order.setGoodsName(text(Field::Content));
    order.setSender(sender);
    if (m_policy.fields.contains(Field::Destination)) {
        // The receiver carries the destination's country code and name and nothing more, as the
        // form asks for no other part.
        TRVOrderContactInputUIData receiver;
        receiver.setCountryCode(m_countryCode);
        receiver.setCountryName(text(Field::Destination));
        order.setReceiver(receiver);
    }
    registDataControllerListener();
    // The held ticket is what isWaiting looks at to refuse a second press and what the answer
    // below must match.
    m_submitTickets.hold(DCManager().submitOrderWithData(&order));
}

void TRVRegionalOrderFormViewController::TRVDataController_SubmitOrderDidFinished(const TRVOutputUIData* data)
{
    // Only the answer to this form's own submission, while it waits.
    if (!m_submitTickets.take(data))
        return;
    // Taken down before the answer is judged, so that a failure does not leave the form covered.
    showLoadingView(false);
    const auto* answer = dynamic_cast<const TRVOrderItemOutputUIData*>(data);
    // After a failure the entries stay as they are, so the order can be sent again.
    if (!answer || !answer->isSuccess()) {
        TRVMessageAlert::show(this, TRVMessageAlert::textOf(data));
        return;
    }
    // The earlier success page is handed to the maker along with the order number. The time is
    // passed only if the policy books pick-ups and one was chosen; otherwise it is empty.
    m_successVC = TRVRegionScreens::make(TRVRegionScreens::makers().orderAccepted, m_successVC.data(),
                                         TRVOptionalText::text(answer->orderID()),
                                         m_policy.booksPickUp && m_isCanBook ? m_bookTime : QString(), this);
    TRVPageUtility::pushViewController(m_successVC, this, true);
}

// --- Tools and keyboard ---------------------------------------------------------------

void TRVRegionalOrderFormViewController::buttonAction_HiddenOrShowToolsView()
{
    m_isShowToolsView = !m_isShowToolsView;
    // The width is read anew from the view, so the panel fits even if the view was resized since
    // viewDidLoad.
    m_toolsView->setGeometry(0, m_isShowToolsView ? 0 : -ToolsHeight, view()->width(), ToolsHeight);
    // Lifts the panel above the table and any sheet added to the view after it.
    m_toolsView->raise();
}

// A tools page opened puts the panel away with its flag, so that the next
// press of the bar button shows it again.
void TRVRegionalOrderFormViewController::closeToolsView()
{
    m_isShowToolsView = false;
    m_toolsView->setGeometry(0, -ToolsHeight, view()->width(), ToolsHeight);
}

void TRVRegionalOrderFormViewController::goToFreightPage()
{
    // Closed before the page is pushed, so the form is found with the panel away on coming back.
    closeToolsView();
    TRVPageUtility::pushViewController(TRVRegionScreens::make(TRVRegionScreens::makers().freightTool), this, true);
}

void TRVRegionalOrderFormViewController::goToRangePage()
{
    closeToolsView();
    TRVPageUtility::pushViewController(TRVRegionScreens::make(TRVRegionScreens::makers().rangeTool), this, true);
}

void TRVRegionalOrderFormViewController::goToForbiddenPage()
{
    closeToolsView();
    TRVPageUtility::pushViewController(TRVRegionScreens::make(TRVRegionScreens::makers().forbiddenTool), this, true);
}

void TRVRegionalOrderFormViewController::keyboardWillShow(const platform::Notification& notification)
{
    // A notification without the frame gives an empty rectangle and so a height of 0, which leaves
    // the table at full size.
    m_keyboardHeight = notification.userInfo.value(ui::Keyboard::FrameEndKey).toRect().height();
    layoutViews();
}

void TRVRegionalOrderFormViewController::keyboardWillHide(const platform::Notification&)
{
    m_keyboardHeight = 0;
    layoutViews();
}

void TRVRegionalOrderFormViewController::layoutViews()
{
    // Keeps the table above the keyboard: a view 640 high with a keyboard of 216 leaves 424. The
    // height is held in a member, so a resize while typing keeps that room free.
    m_fillOrderTV->setGeometry(0, 0, view()->width(), view()->height() - m_keyboardHeight);
}
