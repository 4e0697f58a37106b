/*
 * Runs the form that adds or changes one address book entry. Typed text lives in the table's
 * cells, while m_engine holds the entry, the region, the number kind and the area codes.
 * updateAddressBookData() carries the text from the cells to the engine, and configureCells()
 * reloads the rows from the engine, so a reload without a store before it would lose what was
 * typed. Saving goes through m_save, whose answers come back in the data controller callbacks and
 * end in entrySaved(), which leaves the page or first reads the book again.
 */
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressPhoneRules.h"
#include "UI/Common/Base/TRVButtonUtility.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/AddressForm/TRVAddressFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAnZhiBaoView.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "controls/Toolbar.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "overlays/AlertView.h"
#include "speech/SpeechService.h"
#include "table/TableView.h"
#include "text/Keyboard.h"

#include "core/LayoutOnResize.h"

#include <cmath>

namespace {

const QColor kDetailSeparator(220, 220, 220);

// A function-local static, built on first use and shared by all instances of the form. It starts
// with the standard picker from TRVAddressFormViews.
TRVAddressBookDetailViewController::RegionPickerFactory& regionPickerFactory()
{
    static TRVAddressBookDetailViewController::RegionPickerFactory factory = [](TRVAddressBookDetailViewController* form,
                                                                                int moduleType) {
        return TRVAddressFormViews::regionPicker(form, moduleType);
    };
    return factory;
}

} // namespace

void TRVAddressBookDetailViewController::setRegionPickerFactory(RegionPickerFactory factory)
{
    // Applies to forms already open as well, since showAddressPicker() asks for the factory at
    // each tap. An empty function is allowed and means that no picker is pushed.
    regionPickerFactory() = std::move(factory);
}

// An addressBookType of 0 is the sender's book and 1 the recipient's. A showType of 0 is a new
// entry, other values open an entry's details, and 1 also hides the locate button.
TRVAddressBookDetailViewController::TRVAddressBookDetailViewController(
    int addressBookType, int showType, std::optional<TRVAddressBookItemOutputUIData> entry, QObject* parent)
    : TRVBaseViewController(parent)
    , m_engine(TRVAddressRegionPolicy::mainland(), addressBookType, std::move(entry))
    , m_save(this)
    , m_showType(showType)
{
}

TRVAddressBookDetailViewController::~TRVAddressBookDetailViewController()
{
    // The listeners and the recognizer are detached here so that none of them calls a form that is
    // gone.
    resignDataControllerListener();
    resignKeyboardListener();
    if (m_recognizer)
        m_recognizer->setDelegate(nullptr);
}

void TRVAddressBookDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    const int width = root->width();
    if (m_showType != 0)
        setTitle(TRVLocalizedString("地址详情"));
    else
        // Whole titles, not "新增%@地址" around the role: English writes the role
        // in lower case inside a title ("New sender address").
        setTitle(addressBookType() == 0 ? TRVLocalizedString("新增寄件人地址") : TRVLocalizedString("新增收件人地址"));

    ui::BarButtonItem* done = addRightBarButton(TRVLocalizedString("完成"), this, [this] { submitAddressBook(); });
    // The cast gives null if the bar item's view is not a ui::Button. m_save gets the button
    // because it runs the saving that the button starts.
    m_completeButton = qobject_cast<ui::Button*>(done->customView());
    m_save.setCompleteButton(m_completeButton);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(root->rect());
    // Uses the same height as keyboardWillChangeFrame(), so a resize with the keyboard open does
    // not push the lower rows behind it.
    ui::layoutOnResize(root, [this, root] {
        m_tableview->setGeometry(0, 0, root->width(), root->height() - m_keyboardHeight);
    });
    m_tableview->setSeparatorColor(kDetailSeparator);
    auto* footer = new QWidget;
    footer->resize(width, 1);
    m_tableview->setTableFooterView(footer);
    m_tableview->registerCell(TRVAddressBookDetailNameMobeilCell::reuseIdentifier(),
                              [] { return new TRVAddressBookDetailNameMobeilCell; });
    m_tableview->registerCell(TRVAddressBookDetailRegionCell::reuseIdentifier(),
                              [] { return new TRVAddressBookDetailRegionCell; });
    m_tableview->registerCell(TRVAddressBookDetailAddressCell::reuseIdentifier(),
                              [] { return new TRVAddressBookDetailAddressCell; });
    m_tableview->registerCell(TRVAddressBookDetailDefaultCell::reuseIdentifier(),
                              [] { return new TRVAddressBookDetailDefaultCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    // "microphone" and its words are the accessory's own, not looked up.
    m_toolbar = new ui::Toolbar(root);
    m_toolbar->hide();
    m_toolbar->resize(width, 44);
    m_toolbar->setItems(
        {ui::BarButtonItem::withImage(ui::Image::named(QStringLiteral("microphone")), [this] { showMic(); }),
         ui::BarButtonItem::withTitle(TRVLocalizedString("试试语音输入吧！"), [this] { showMic(); })});
    // There may be no recognizer on hand, hence the null checks in the destructor,
    // viewWillDisappear() and showMic().
    m_recognizer = platform::Kits::speech().createRecognizer();
    if (m_recognizer)
        m_recognizer->setDelegate(this);

    // Has to come before getAllCitiesID(): the answer arrives inside that call, and a form not yet
    // listening would miss it and have no area codes for editing landline numbers. The reload is
    // last because cellForRow() needs the registered cells and the toolbar.
    registDataControllerListener();
    registKeyboardListener();
    DCManager().getAllCitiesID();
    configureCells();
}

void TRVAddressBookDetailViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    // Ends speech input when the page goes, so that nothing more is dictated into a form out of
    // sight.
    if (m_recognizer)
        m_recognizer->cancel();
}

void TRVAddressBookDetailViewController::setAllowAutoLocation(bool allow)
{
    // The engine keeps the flag so that cellForRow() can give it to a rebuilt cell. The cell on
    // show is updated directly, as nothing reloads here, and it is null until the table has asked
    // for it.
    m_engine.setAllowAutoLocation(allow);
    if (m_regionCell)
        m_regionCell->setAutoSetRegionButtonEnable(allow);
}

// --- Table ----------------------------------------------------------------------------

int TRVAddressBookDetailViewController::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    // The second section holds the default switch, which just the sender's book has.
    return addressBookType() == 0 ? 2 : 1;
}

int TRVAddressBookDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section == 0 ? 3 : 1;
}

int TRVAddressBookDetailViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // Measured from the engine's region and not from the field, so a new region has to be in the
    // engine before the table reloads. Without a region the text is empty.
    if (path.section == 0 && path.row == 1)
        return TRVAddressBookDetailRegionCell::heightShowing(m_engine.regionText().value_or(QString()), table->width());
    // The name row is 88 high because its cell stacks two lines of 44, the name and the number.
    return path.section == 0 && path.row == 0 ? 88 : 44;
}

int TRVAddressBookDetailViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section == 0 ? 20 : 40;
}

int TRVAddressBookDetailViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

QWidget* TRVAddressBookDetailViewController::viewForHeader(ui::TableView* table, int section)
{
    auto* header = new QWidget;
    header->resize(table->width(), heightForHeader(table, section));
    // The link stands above the default switch, so it appears in the sender's form alone.
    if (section == 1) {
        auto* link = new ui::Button(ui::Button::Type::Custom, header);
        link->setObjectName(QStringLiteral("anZhiBaoButton"));
        link->setGeometry(header->rect());
        link->setContentAlignment(ui::Button::Alignment::Right);
        link->setContentInsets(QMargins(110, 0, 15, 0));
        link->setFont(ui::Font::system(12));
        link->setTitleColor(QColor(51, 153, 255));
        link->setTitle(TRVLocalizedString("什么是安址宝?"));
        connect(link, &ui::Button::clicked, this, &TRVAddressBookDetailViewController::showAnzhibaoInfo);
        m_anZhiBaoButton = link;
    }
    return header;
}

ui::TableViewCell* TRVAddressBookDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const TRVAddressBookItemOutputUIData& entry = m_engine.entry();
    // The blocks below are stored in the cells and may be called when the form is already gone.
    // The guarded pointer turns null then, and the tap does nothing.
    QPointer<TRVAddressBookDetailViewController> self(this);
    TRVAddressBookDetailCell* cell = nullptr;
    if (path.section == 0 && path.row == 0) {
        // The static casts in this method hold because viewDidLoad() registered each identifier
        // with a factory for exactly that cell type. Whoever changes a registration has to change
        // the cast as well.
        auto* name = static_cast<TRVAddressBookDetailNameMobeilCell*>(
            table->dequeueReusableCell(TRVAddressBookDetailNameMobeilCell::reuseIdentifier()));
        name->setEditEnabled(true);
        name->nameTitleLabel()->setText(TRVLocalizedString("姓名"));
        name->nameTextField()->setText(entry.name().value_or(QString()));
        name->nameTextField()->setDelegate(this);
        // Both numbers are filled in whatever the kind is, so switching the kind shows the other
        // number at once.
        name->setIsMobile(m_engine.isMobile());
        name->mobileTextField()->setText(entry.mobile().value_or(QString()));
        name->telephoneTextField()->setText(m_engine.landlineText());
        name->mobileTextField()->setDelegate(this);
        name->telephoneTextField()->setDelegate(this);
        name->setBlock([self](QRect rect) {
            if (self)
                self->showAddressBookContectPickerFromRect(rect);
        });
        name->setAddressBookBlock([self](QRect) {
            if (self)
                self->showSystemAddressBook();
        });
        // The cells are remembered because fields() reads the typed text from them and the text
        // field callbacks compare against their fields.
        m_nameMobeilCell = name;
        cell = name;
    } else if (path.section == 0 && path.row == 1) {
        auto* region = static_cast<TRVAddressBookDetailRegionCell*>(
            table->dequeueReusableCell(TRVAddressBookDetailRegionCell::reuseIdentifier()));
        region->setEditEnabled(true);
        region->titleLabel()->setText(TRVLocalizedString("所在地区"));
        if (const auto text = m_engine.regionText())
            region->regionTextField()->setText(*text);
        // A showType of 1 shows the region without the locate button.
        region->autoSetRegionButton()->setVisible(m_showType != 1);
        region->setAutoSetRegionButtonEnable(m_engine.allowAutoLocation());
        region->setBlock([self] {
            if (self)
                self->showAddressPicker();
        });
        region->setAutoRegionBlock([self] {
            if (!self)
                return;
            // Locating replaces the street text, so it is switched off after one use. Typing,
            // clearing or dictating a street switches it on again.
            self->setAllowAutoLocation(false);
            self->autoSetRegion();
        });
        m_regionCell = region;
        cell = region;
    } else if (path.section == 0) {
        auto* address = static_cast<TRVAddressBookDetailAddressCell*>(
            table->dequeueReusableCell(TRVAddressBookDetailAddressCell::reuseIdentifier()));
        address->setEditEnabled(true);
        address->titleLabel()->setText(TRVLocalizedString("详细地址"));
        address->textField()->setText(entry.address().value_or(QString()));
        address->textField()->setDelegate(this);
        address->textField()->setInputAccessoryView(m_toolbar);
        m_addressCell = address;
        cell = address;
    } else {
        auto* byDefault = static_cast<TRVAddressBookDetailDefaultCell*>(
            table->dequeueReusableCell(TRVAddressBookDetailDefaultCell::reuseIdentifier()));
        byDefault->setEditEnabled(true);
        byDefault->titleLabel()->setText(TRVLocalizedString("设为默认地址"));
        byDefault->defaultSwitch()->setOn(entry.isDefault());
        m_defaultCell = byDefault;
        cell = byDefault;
    }
    if (path.row == 0)
        TRVAddressFormViews::addTopLine(cell, table->width());
    return cell;
}

void TRVAddressBookDetailViewController::configureCells()
{
    m_tableview->reloadData();
}

// --- The entry ------------------------------------------------------------------------

TRVAddressFormEngine::Fields TRVAddressBookDetailViewController::fields() const
{
    // A row whose cell does not exist yet leaves its part at the default of Fields.
    TRVAddressFormEngine::Fields f;
    if (m_nameMobeilCell) {
        f.name = m_nameMobeilCell->nameTextField()->text();
        f.mobile = m_nameMobeilCell->mobileTextField()->text();
        f.landline = m_nameMobeilCell->telephoneTextField()->text();
    }
    if (m_regionCell)
        f.region = m_regionCell->regionTextField()->text();
    if (m_addressCell)
        f.detail = m_addressCell->textField()->text();
    // The recipient's form has no default switch, so its m_defaultCell is not set and the value is
    // false.
    f.isDefault = m_defaultCell && m_defaultCell->defaultSwitch()->isOn();
    return f;
}

void TRVAddressBookDetailViewController::updateAddressBookData()
{
    // Call this before a change that ends in configureCells(); otherwise the reload puts the
    // entry's older values over what the user has typed.
    m_engine.update(fields());
}

void TRVAddressBookDetailViewController::submitAddressBook()
{
    // Closes the keyboard first, then reads the cells once. The same snapshot is checked by
    // ready() and passed to send(), so what is sent is what was checked.
    endEditing();
    const TRVAddressFormEngine::Fields current = fields();
    // When the entry is not ready the form stays open with its text unchanged.
    if (!m_save.ready(m_engine, current))
        return;
    // Logged out, a valid entry is only announced, not stored.
    if (!DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(pickUpFirstCreatedAddressBookNotification(),
                                                           QVariant::fromValue(m_engine.entry()));
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    // The second argument tells an opened entry from a new one.
    m_save.send(m_engine, m_showType != 0, current);
}

void TRVAddressBookDetailViewController::TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data)
{
    // Nothing happens on the page unless saved() accepts the answer for this kind, so an add and
    // an update are told apart.
    if (m_save.saved(TRVAddressFormSave::Kind::Added, data))
        entrySaved();
}

void TRVAddressBookDetailViewController::TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (m_save.saved(TRVAddressFormSave::Kind::Updated, data))
        entrySaved();
}

// A first address is announced once its book has been read again.
void TRVAddressBookDetailViewController::entrySaved()
{
    // For a first address the page stays open here: the book's type is put on the entry, which
    // observers will receive, and the page closes later from firstPageAnswered().
    if (m_showType == 0 && m_isFirstAddressBook) {
        m_engine.entry().setAddressBookType(addressBookType());
        getAddressBookWithType(addressBookType());
        return;
    }
    TRVPageUtility::popViewController(navigationController(), true);
}

void TRVAddressBookDetailViewController::getAddressBookWithType(int type)
{
    // Another type or a logged-out member sends no request, and no loading view is shown that
    // would then wait for an answer.
    if ((type != 0 && type != 1) || !DCManager().isLogin())
        return;
    TRVAddressBookListInputUIData input;
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("5"));
    showLoadingView(true);
    // The ticket of the request is held so that firstPageAnswered() can tell this form's own
    // answer from one that another page asked for.
    answerTickets().hold(type == 0 ? DCManager().getSenderAddressBookListWithData(&input)
                                      : DCManager().getReciverAddressBookListWithData(&input));
}

void TRVAddressBookDetailViewController::TRVDataController_GetSenderAddressBookListDidFinished(
    const TRVOutputUIData* data)
{
    firstPageAnswered(0, data);
}

void TRVAddressBookDetailViewController::TRVDataController_GetReciverAddressBookListDidFinished(
    const TRVOutputUIData* data)
{
    firstPageAnswered(1, data);
}

void TRVAddressBookDetailViewController::firstPageAnswered(int book, const TRVOutputUIData* data)
{
    // Only the re-read this form asked for after its own save, and the
    // server's answer to it, not the cached page heard inside the call.
    const auto* page = dynamic_cast<const TRVAddressBookListOutputUIData*>(data);
    // The tests run from left to right, so take() is not reached for the other book or for a
    // cached page. Data that is not a list leaves page null and is judged by its ticket alone.
    if (book != addressBookType() || (page && page->isCache()) || !answerTickets().take(data))
        return;
    // Whether the reading succeeded is not asked: the address itself is already saved, so the form
    // announces it and leaves either way.
    showLoadingView(false);
    announceAndGoBack();
}

void TRVAddressBookDetailViewController::announceAndGoBack()
{
    // Posted before any page is popped, while the form and its entry are certain to exist.
    platform::NotificationCenter::defaultCenter().post(pickUpFirstCreatedAddressBookNotification(),
                                                       QVariant::fromValue(m_engine.entry()));
    ui::NavigationController* navigation = navigationController();
    if (!m_forceBackToFillOrder || !navigation) {
        TRVPageUtility::popViewController(navigation, true);
        return;
    }
    const QList<ui::ViewController*> stack = navigation->viewControllers();
    // Goes back two pages at once. With the form at index 2 the target is index 0. At index 1, or
    // when the form is not in the stack (indexOf gives -1), the result is negative and a plain pop
    // by one page is used instead.
    const int index = int(stack.indexOf(this));
    if (index - 2 < 0)
        TRVPageUtility::popViewController(navigation, true);
    else
        TRVPageUtility::popViewController(navigation, stack.at(index - 2), false);
}

// The mainland's city ids come from the bundled database, answered inside the
// call and alike whoever asked: any such answer serves this form.
void TRVAddressBookDetailViewController::TRVDataController_GetCitiesIDDidFinished(const TRVOutputUIData* data)
{
    // The cast gives null for null data and for another type of answer, and both are ignored like
    // a failed one. The area codes set earlier then stay as they are.
    const auto* region = dynamic_cast<const TRVRegionOutputUIData*>(data);
    if (!region || !region->isSuccess())
        return;
    QStringList ids;
    // An answer without results counts as an empty list, and an item without an id adds an empty
    // string.
    for (const TRVRegionOutputItemUIData& item : region->results().value_or(QList<TRVRegionOutputItemUIData>()))
        ids.append(item.cityID().value_or(QString()));
    m_engine.setAreaCodesFromCityIDs(ids);
}

// --- Region ---------------------------------------------------------------------------

void TRVAddressBookDetailViewController::showAddressPicker()
{
    endEditing();
    // Stores the typed name and number now, because choosing a region ends in a reload that fills
    // the cells from the engine.
    updateAddressBookData();
    const RegionPickerFactory& factory = regionPickerFactory();
    // Without a factory, or when the factory returns null, the page simply stays.
    if (TRVBaseViewController* picker = factory ? factory(this, m_engine.policy().pickerModuleType) : nullptr)
        TRVPageUtility::pushViewController(picker, this, true);
}

void TRVAddressBookDetailViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& region, int owner)
{
    Q_UNUSED(owner);
    // The old street belongs to the old region. It has to be emptied before
    // updateAddressBookData() below, which would otherwise read it from the field and store it
    // again.
    if (m_addressCell)
        m_addressCell->textField()->setText(QString());
    m_engine.choosePickedRegion(region);
    updateAddressBookData();
    configureCells();
}

void TRVAddressBookDetailViewController::autoSetRegion()
{
    // The first store saves what has been typed before the engine takes over the located region.
    // The second one, further down, is needed because the located street has been written to the
    // field but has to reach the entry before the reload.
    updateAddressBookData();
    TRVDataControllerManager& facade = DCManager();
    // The engine gets the location and a lookup from names to region codes as arguments and
    // returns the text for the street field.
    const QString detail = m_engine.chooseLocatedRegion(
        facade.userLocationInfo(), [&facade](const QString& province, const QString& city, const QString& county) {
            return facade.getCodesWithProvinceName(province, city, county);
        });
    if (m_addressCell)
        m_addressCell->textField()->setText(detail);
    updateAddressBookData();
    configureCells();
}

// --- Number kind and contacts ---------------------------------------------------------

void TRVAddressBookDetailViewController::showAddressBookContectPickerFromRect(QRect rect)
{
    // The rectangle is in the coordinates of this contentView(), so the two have to be passed
    // together.
    if (m_nameMobeilCell)
        TRVAddressFormViews::showNumberKindChooser(m_nameMobeilCell->contentView(), rect, this);
}

void TRVAddressBookDetailViewController::addressBookContectPicker(TRVAddressBookContectPickerView* picker, int index)
{
    Q_UNUSED(picker);
    // Stored while the engine still has the old number kind, so both numbers survive the switch
    // and the reload.
    updateAddressBookData();
    m_engine.chooseNumberKind(index);
    configureCells();
}

void TRVAddressBookDetailViewController::showSystemAddressBook()
{
    endEditing();
    // contactPicker() reloads without reading the cells, so a typed street or region has to be
    // stored before the contacts open.
    updateAddressBookData();
    auto* picker = new TRVContactPickerViewController;
    picker->setPeoplePickerDelegate(this);
    TRVPageUtility::presentModalViewController(TRVNavigationController::withStandardBar(picker), this, true);
}

void TRVAddressBookDetailViewController::contactPickerDidCancel(TRVContactPickerViewController* picker)
{
    TRVPageUtility::dismissModalViewController(picker->navigationController(), true);
}

void TRVAddressBookDetailViewController::contactPicker(TRVContactPickerViewController* picker,
                                                       const platform::Contact& person,
                                                       const platform::ContactPhone& phone)
{
    TRVPageUtility::dismissModalViewController(picker->navigationController(), true);
    // Do not store the fields between this line and the reload: they still show the old name and
    // number and would replace those of the chosen contact.
    m_engine.takeContact(TRVAddressPhoneRules::contactName(person.firstName, person.middleName, person.lastName),
                         phone.number);
    configureCells();
}

// --- Fields ---------------------------------------------------------------------------

bool TRVAddressBookDetailViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                                const QString& replacement)
{
    // Returning true lets the field make the change itself, false means it is refused or already
    // done. A typed street makes locating available again.
    if (m_addressCell && field == m_addressCell->textField()) {
        setAllowAutoLocation(true);
        return true;
    }
    if (!m_nameMobeilCell)
        return true;
    // Judges the inserted text alone, not the number that would result from it.
    if (field == m_nameMobeilCell->mobileTextField())
        return TRVAddressPhoneRules::acceptsReplacement(replacement);
    if (field == m_nameMobeilCell->telephoneTextField()) {
        // editLandline() works out the whole new text and cursor position with the help of the
        // known area codes. The form writes both itself and returns false, as the field would
        // otherwise apply the same change a second time. A refused edit leaves text and cursor
        // untouched.
        const TRVAddressPhoneRules::Edit edit =
            TRVAddressPhoneRules::editLandline(field->text(), location, length, replacement, m_engine.areaCodes());
        if (!edit.refused) {
            field->setText(edit.text);
            field->setCursorPosition(edit.cursor);
        }
        return false;
    }
    return true;
}

bool TRVAddressBookDetailViewController::shouldClear(ui::TextField* field)
{
    // Emptying the street with its clear button counts as an edit too, so locating becomes
    // available again as it does after typing.
    if (m_addressCell && field == m_addressCell->textField())
        setAllowAutoLocation(true);
    return true;
}

bool TRVAddressBookDetailViewController::shouldReturn(ui::TextField* field)
{
    // Return walks through the form: from the name to the visible number, from there to the
    // street, and from the street it closes the keyboard. If the street cell does not exist yet,
    // return in a number field closes the keyboard too.
    if (m_nameMobeilCell && field == m_nameMobeilCell->nameTextField()) {
        // The number field on show takes the keyboard.
        ui::TextField* number = m_engine.isMobile() ? m_nameMobeilCell->mobileTextField()
                                                    : m_nameMobeilCell->telephoneTextField();
        number->becomeFirstResponder();
    } else if (m_nameMobeilCell && m_addressCell
               && (field == m_nameMobeilCell->mobileTextField() || field == m_nameMobeilCell->telephoneTextField())) {
        m_addressCell->textField()->becomeFirstResponder();
    } else {
        endEditing();
    }
    return false;
}

void TRVAddressBookDetailViewController::didEndEditing(ui::TextField* field)
{
    Q_UNUSED(field);
    // Keeps the entry up to date whenever a field is left, so a reload that follows shows the
    // latest text.
    updateAddressBookData();
}

// --- Speech and the keyboard ------------------------------------------------------------

void TRVAddressBookDetailViewController::showMic()
{
    // Remembered before endEditing(), because the street field gives up the keyboard there and the
    // spoken text should go in where the user was typing.
    if (m_addressCell)
        m_detailCursor = m_addressCell->textField()->cursorPosition();
    endEditing();
    // Without a recognizer a tap on the microphone just closes the keyboard.
    if (!m_recognizer)
        return;
    m_recognizer->setParameter(QStringLiteral("iat"), platform::SpeechRecognizer::domainKey());
    m_recognizer->setParameter(QStringLiteral("plain"), platform::SpeechRecognizer::resultTypeKey());
    // Addresses read best without spoken punctuation.
    m_recognizer->setParameter(QStringLiteral("0"), platform::SpeechRecognizer::punctuationKey());
    m_recognizer->start();
}

void TRVAddressBookDetailViewController::onResults(const QVariantList& results, bool isLast)
{
    Q_UNUSED(isLast);
    if (results.isEmpty() || !m_addressCell)
        return;
    // The spoken text is a key of the first result, not a value. QVariantMap sorts its keys and
    // lastKey() needs at least one, hence the test for an empty map.
    const QVariantMap pieces = results.first().toMap();
    const QString spoken = pieces.isEmpty() ? QString() : pieces.lastKey();
    if (spoken.isEmpty())
        return;
    ui::TextField* field = m_addressCell->textField();
    QString text = field->text();
    // The text may have become shorter since the cursor was remembered. With 12 remembered and 8
    // characters left, the speech goes in at 8; if it is 5 long, the cursor then stands at 13.
    const int at = qBound(0, m_detailCursor, int(text.size()));
    text.insert(at, spoken);
    field->setText(text);
    m_detailCursor = at + int(spoken.size());
    field->setCursorPosition(m_detailCursor);
    // The text was set by code, so it is stored here without waiting for the field to be left.
    updateAddressBookData();
    // The first result with text ends the session, so one tap on the microphone adds one piece of
    // speech.
    m_recognizer->cancel();
    setAllowAutoLocation(true);
}

void TRVAddressBookDetailViewController::keyboardWillChangeFrame(const platform::Notification& notification)
{
    // The height is kept for the resize handler in viewDidLoad(). A view 667 high with a keyboard
    // of 260 leaves 407 for the table.
    m_keyboardHeight = TRVAddressFormViews::keyboardHeight(notification);
    m_tableview->setGeometry(0, 0, view()->width(), view()->height() - m_keyboardHeight);
}

// --- The private-address note ---------------------------------------------------------

void TRVAddressBookDetailViewController::showAnzhibaoInfo()
{
    // The form keeps no pointer to the popover once raiseOverlay() has it, so each tap on the link
    // builds a new one.
    auto* popover = new TRVPopoverView(TRVAnZhiBaoView::anZhiBaoView());
    popover->setHorizontalAlignment(1);
    popover->setVorizontalAlignment(1);
    popover->setCornerRadius(5);
    raiseOverlay(popover);
}
