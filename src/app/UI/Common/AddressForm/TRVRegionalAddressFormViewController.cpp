/*
 * Runs a region's address form as a table of rows over the engine's one entry. cellForRow() fills
 * the rows from the entry, fields() reads them back, and updateAddressBookData() carries what was
 * typed into the entry. That has to happen before a reload, which draws the rows from the entry
 * again and would lose newer text. Picking a region or a number kind changes the engine and then
 * reloads. The done button takes the fields through m_save, and the form closes when the answer
 * shows that its own save succeeded.
 */
#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "text/Keyboard.h"


namespace {

const QColor kFormSeparator(220, 220, 220);

TRVBaseViewController* sharedRegionalPicker(TRVRegionalAddressFormViewController* form)
{
    return TRVAddressFormViews::regionPicker(form, form->engine().policy().pickerModuleType);
}

TRVRegionalAddressFormViewController::RegionPickerFactory& regionalPickerFactory()
{
    // One factory serves all regional forms. As a function static it is set up on first use,
    // whether the setter or a form comes first.
    static TRVRegionalAddressFormViewController::RegionPickerFactory factory = sharedRegionalPicker;
    return factory;
}

} // namespace

void TRVRegionalAddressFormViewController::setRegionPickerFactory(RegionPickerFactory factory)
{
    // An empty factory brings back the shared picker, so showAddressPicker() can call the stored
    // one without a test.
    regionalPickerFactory() = factory ? std::move(factory) : RegionPickerFactory(sharedRegionalPicker);
}

TRVRegionalAddressFormViewController::TRVRegionalAddressFormViewController(
    TRVAddressRegionPolicy policy, Rows rows, int addressBookType, int showType,
    std::optional<TRVAddressBookItemOutputUIData> entry, QObject* parent)
    : TRVBaseViewController(parent)
    , m_engine(std::move(policy), addressBookType, std::move(entry))
    , m_rows(rows)
    , m_save(this)
    , m_showType(showType)
{
}

// The listeners are resigned here so that no answer or keyboard notification reaches a form that
// is gone.
TRVRegionalAddressFormViewController::~TRVRegionalAddressFormViewController()
{
    resignDataControllerListener();
    resignKeyboardListener();
}

void TRVRegionalAddressFormViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    setTitle(m_showType == 0 ? TRVLocalizedString("新建地址") : TRVLocalizedString("地址详情"));
    ui::BarButtonItem* done = addRightBarButton(TRVLocalizedString("完成"), this, [this] { submitAddressBook(); });
    m_completeButton = qobject_cast<ui::Button*>(done->customView());
    m_save.setCompleteButton(m_completeButton);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(root->rect());
    ui::layoutOnResize(root, [this] { layoutTable(); });
    m_tableview->setSeparatorColor(kFormSeparator);
    auto* footer = new QWidget;
    footer->resize(root->width(), 1);
    m_tableview->setTableFooterView(footer);
    // The lambda outlives the loop, so it takes kind by value; a reference would dangle when the
    // table later asks for a cell.
    for (RowKind kind : {NameRow, PhoneRow, RegionRow, AddressRow, DefaultRow})
        m_tableview->registerCell(m_rows.reuseIdentifier(kind), [this, kind] { return m_rows.make(kind); });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    // A keyboard notification leads to layoutTable(), which uses the table unchecked, so listening
    // starts after the table is made.
    registDataControllerListener();
    registKeyboardListener();
    m_tableview->reloadData();
}

// --- Table ----------------------------------------------------------------------------

TRVRegionalAddressFormViewController::RowKind TRVRegionalAddressFormViewController::kindAt(const ui::IndexPath& path)
{
    // Section 1 is the default switch; in section 0 the rows run name, number, region, and row 3
    // falls to the detail address. numberOfSections() and numberOfRows() have to agree with this
    // map.
    if (path.section != 0)
        return DefaultRow;
    switch (path.row) {
    case 0:
        return NameRow;
    case 1:
        return PhoneRow;
    case 2:
        return RegionRow;
    default:
        return AddressRow;
    }
}

int TRVRegionalAddressFormViewController::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    // Book 0 alone has the default row. In another book m_defaultCell is not set by cellForRow(),
    // and fields() then gives isDefault as false.
    return addressBookType() == 0 ? 2 : 1;
}

int TRVRegionalAddressFormViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section == 0 ? 4 : 1;
}

int TRVRegionalAddressFormViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (kindAt(path) != RegionRow)
        return 44;
    // cellForRow() fills the label from regionShown() too, so the height is measured on the text
    // the row really shows. Change both together.
    return TRVAddressFormRegionCell::rowHeight(regionShown(), table->width());
}

QString TRVRegionalAddressFormViewController::regionShown() const
{
    const auto shown = m_engine.regionText();
    // The prompt stands in just when the engine gives no text at all. An empty text, as a policy
    // that shows the country's name may give, is shown as it is.
    return shown ? *shown : TRVLocalizedString("选择地区");
}

int TRVRegionalAddressFormViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 20;
}

int TRVRegionalAddressFormViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

QWidget* TRVRegionalAddressFormViewController::viewForHeader(ui::TableView* table, int section)
{
    auto* header = new QWidget;
    header->resize(table->width(), heightForHeader(table, section));
    return header;
}

ui::TableViewCell* TRVRegionalAddressFormViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const TRVAddressBookItemOutputUIData& entry = m_engine.entry();
    // The blocks set below stay with the cell, which may outlast the form, so they hold a guarded
    // pointer and test it before the call.
    QPointer<TRVRegionalAddressFormViewController> self(this);
    const RowKind kind = kindAt(path);
    // The casts below are unchecked: m_rows must make, for each kind, a cell of the class its case
    // names.
    auto* cell = static_cast<TRVAddressFormCell*>(table->dequeueReusableCell(m_rows.reuseIdentifier(kind)));
    cell->setEditEnabled(true);
    switch (kind) {
    case NameRow: {
        auto* name = static_cast<TRVAddressFormTextCell*>(cell);
        name->titleLabel()->setText(TRVLocalizedString("姓名"));
        name->textField()->setText(entry.name().value_or(QString()));
        name->textField()->setDelegate(this);
        m_nameCell = name;
        break;
    }
    case PhoneRow: {
        auto* phone = static_cast<TRVAddressFormPhoneCell*>(cell);
        phone->setIsMobile(m_engine.isMobile());
        // Both numbers are filled in whatever the kind, so the one not shown is still there for
        // fields() to read back.
        phone->textField()->setText(entry.mobile().value_or(QString()));
        phone->exterNumTextField()->setText(entry.areaCode().value_or(QString()));
        phone->telephoneTextField()->setText(entry.phone().value_or(QString()));
        for (ui::TextField* field : {phone->textField(), phone->exterNumTextField(), phone->telephoneTextField()})
            field->setDelegate(this);
        phone->setBlock([self](QRect rect) {
            if (self)
                self->showAddressBookContectPickerFromRect(rect);
        });
        m_mobeilCell = phone;
        break;
    }
    case RegionRow: {
        auto* region = static_cast<TRVAddressFormRegionCell*>(cell);
        region->titleLabel()->setText(TRVLocalizedString("所在地区"));
        region->regionLabel()->setText(regionShown());
        region->locationImageView()->setVisible(m_showType != 1);
        region->setBlock([self] {
            if (self)
                self->showAddressPicker();
        });
        m_regionCell = region;
        break;
    }
    case AddressRow: {
        auto* address = static_cast<TRVAddressFormTextCell*>(cell);
        address->titleLabel()->setText(TRVLocalizedString("详细地址"));
        address->textField()->setText(entry.address().value_or(QString()));
        address->textField()->setDelegate(this);
        m_addressCell = address;
        break;
    }
    case DefaultRow: {
        auto* byDefault = static_cast<TRVAddressFormDefaultCell*>(cell);
        byDefault->titleLabel()->setText(TRVLocalizedString("设为默认地址"));
        byDefault->defaultSwitch()->setOn(entry.isDefault());
        m_defaultCell = byDefault;
        break;
    }
    }
    if (path.row == 0)
        TRVAddressFormViews::addTopLine(cell, table->width());
    return cell;
}

void TRVRegionalAddressFormViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    if (selectingRowEndsEditing())
        endEditing();
}

// --- The entry ------------------------------------------------------------------------

TRVAddressFormEngine::Fields TRVRegionalAddressFormViewController::fields() const
{
    TRVAddressFormEngine::Fields f;
    const TRVAddressBookItemOutputUIData& entry = m_engine.entry();
    // A row never shown holds what the entry holds.
    f.name = m_nameCell ? m_nameCell->textField()->text() : entry.name().value_or(QString());
    f.mobile = m_mobeilCell ? m_mobeilCell->textField()->text() : entry.mobile().value_or(QString());
    f.areaCode = m_mobeilCell ? m_mobeilCell->exterNumTextField()->text() : entry.areaCode().value_or(QString());
    f.landline = m_mobeilCell ? m_mobeilCell->telephoneTextField()->text() : entry.phone().value_or(QString());
    // The label may hold the prompt from regionShown(), so a text here does not prove that a
    // region was chosen.
    f.region = m_regionCell ? m_regionCell->regionLabel()->text() : QString();
    f.detail = m_addressCell ? m_addressCell->textField()->text() : entry.address().value_or(QString());
    f.isDefault = m_defaultCell && m_defaultCell->defaultSwitch()->isOn();
    return f;
}

void TRVRegionalAddressFormViewController::updateAddressBookData()
{
    m_engine.update(fields());
}

void TRVRegionalAddressFormViewController::submitAddressBook()
{
    // Ending the editing first closes the field being typed in. The fields are then read once, so
    // what is checked is also what is sent.
    endEditing();
    const TRVAddressFormEngine::Fields current = fields();
    if (m_save.ready(m_engine, current))
        m_save.send(m_engine, m_showType != 0, current);
}

void TRVRegionalAddressFormViewController::TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data)
{
    // False covers both another form's answer and a refusal; either way the form stays open with
    // what was typed.
    if (m_save.saved(TRVAddressFormSave::Kind::Added, data))
        TRVPageUtility::popViewController(navigationController(), true);
}

void TRVRegionalAddressFormViewController::TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (m_save.saved(TRVAddressFormSave::Kind::Updated, data))
        TRVPageUtility::popViewController(navigationController(), true);
}

// --- Region and phone kind ------------------------------------------------------------

void TRVRegionalAddressFormViewController::showAddressPicker()
{
    endEditing();
    // What was typed goes into the entry now, since the reload after a pick draws the rows from
    // it.
    updateAddressBookData();
    if (TRVBaseViewController* picker = regionalPickerFactory()(this))
        TRVPageUtility::pushViewController(picker, this, true);
}

void TRVRegionalAddressFormViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& region, int owner)
{
    Q_UNUSED(owner);
    updateAddressBookData();
    m_engine.choosePickedRegion(region);
    // update() is what copies the chosen region into the entry, so it has to run again after the
    // choice and before the reload, which reads the region row from the entry. Without it the row
    // would show the former region.
    updateAddressBookData();
    m_tableview->reloadData();
}

void TRVRegionalAddressFormViewController::showAddressBookContectPickerFromRect(QRect rect)
{
    if (m_mobeilCell)
        TRVAddressFormViews::showNumberKindChooser(m_mobeilCell->contentView(), rect, this);
}

void TRVRegionalAddressFormViewController::addressBookContectPicker(TRVAddressBookContectPickerView* picker, int index)
{
    Q_UNUSED(picker);
    // What is being typed stays: the fields go into the entry before the rows are shown again.
    m_engine.chooseNumberKind(index, fields());
    m_tableview->reloadData();
}

// --- Fields ---------------------------------------------------------------------------

bool TRVRegionalAddressFormViewController::shouldReturn(ui::TextField* field)
{
    // Return walks down the form: with a landline from name to area code, number and detail
    // address, with a mobile from name to mobile number and detail address. The detail address has
    // no next field and ends the editing, as any field does while the phone or address row has not
    // been made.
    ui::TextField* next = nullptr;
    if (m_mobeilCell && m_addressCell) {
        const bool mobile = m_mobeilCell->isMobile();
        if (m_nameCell && field == m_nameCell->textField())
            next = mobile ? m_mobeilCell->textField() : m_mobeilCell->exterNumTextField();
        else if (field == m_mobeilCell->textField() || field == m_mobeilCell->telephoneTextField())
            next = m_addressCell->textField();
        else if (field == m_mobeilCell->exterNumTextField())
            next = mobile ? m_addressCell->textField() : m_mobeilCell->telephoneTextField();
    }
    if (next)
        next->becomeFirstResponder();
    else
        endEditing();
    return false;
}

void TRVRegionalAddressFormViewController::didEndEditing(ui::TextField* field)
{
    Q_UNUSED(field);
    // Keeps the entry current field by field, so a row that is drawn again shows what was typed.
    updateAddressBookData();
}

void TRVRegionalAddressFormViewController::keyboardWillChangeFrame(const platform::Notification& notification)
{
    // Kept in a member, so a later resize of the view still leaves room for the keyboard.
    m_keyboardHeight = TRVAddressFormViews::keyboardHeight(notification);
    layoutTable();
}

// The rows end where the keyboard begins.
void TRVRegionalAddressFormViewController::layoutTable()
{
    // A view 667 high with a keyboard of 216 leaves the table 451, so the last rows can be
    // scrolled into sight above the keyboard.
    m_tableview->setGeometry(0, 0, view()->width(), view()->height() - m_keyboardHeight);
}
