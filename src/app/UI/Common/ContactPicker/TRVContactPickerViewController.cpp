#include "UI/Common/ContactPicker/TRVContactPickerViewController.h"

#include "Common/TRVLocalizedString.h"

#include "Kits.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {

const QString kCellID = QStringLiteral("ContactPhoneCell");

} // namespace

TRVContactPickerViewController::TRVContactPickerViewController(QObject* parent) : TRVBaseViewController(parent) {}

QString TRVContactPickerViewController::displayName(const platform::Contact& person)
{
    return person.lastName + person.middleName + person.firstName;
}

void TRVContactPickerViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("选择联系人"));
    navigationItem()->setLeftItem(ui::BarButtonItem::withTitle(TRVLocalizedString("取消"), [this] { cancelButtonTouched(); }));
    // The book as the store gave it, shared rather than copied person by person
    // when everyone in it has a number.
    m_people = platform::Kits::contacts().contacts();
    m_people.removeIf([](const platform::Contact& person) { return person.phones.isEmpty(); });

    QWidget* root = view();
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(root->rect());
    m_tableview->registerCell(kCellID, [] {
        return new ui::TableViewCell(ui::TableViewCell::Style::Value1, kCellID);
    });
    // Rows of one height: laying them out asks none of them, however many there are.
    m_tableview->setUniformRowHeight(RowHeight);
    m_tableview->setSectionFooterHeight(0);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    m_emptyLabel = new ui::Label(TRVLocalizedString("通讯录中没有带电话号码的联系人"), root);
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setTextAlignment(Qt::AlignCenter);
    m_emptyLabel->setTextColor(QColor(109, 109, 114));
    m_emptyLabel->setFont(ui::Font::system(14));
    m_emptyLabel->setGeometry(0, 120, root->width(), 20);
    m_emptyLabel->setVisible(m_people.isEmpty());
}

// The picker closes itself, so that it can always be closed: the opener that
// would close it may be gone (its closing a second time does nothing).
void TRVContactPickerViewController::cancelButtonTouched()
{
    m_pick.handOverAndDismiss(this, [this] {
        if (m_delegate)
            m_delegate->contactPickerDidCancel(this);
    });
}

int TRVContactPickerViewController::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    return int(m_people.size());
}

int TRVContactPickerViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section >= 0 && section < m_people.size() ? int(m_people.at(section).phones.size()) : 0;
}

ui::TableViewCell* TRVContactPickerViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(kCellID);
    const platform::ContactPhone& phone = m_people.at(path.section).phones.at(path.row);
    cell->textLabel()->setText(phone.number);
    cell->detailTextLabel()->setText(phone.label);
    return cell;
}

int TRVContactPickerViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return HeaderHeight;
}

QString TRVContactPickerViewController::titleForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    return section >= 0 && section < m_people.size() ? displayName(m_people.at(section)) : QString();
}

void TRVContactPickerViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    if (path.section < 0 || path.section >= m_people.size())
        return;
    const platform::Contact& person = m_people.at(path.section);
    if (path.row < 0 || path.row >= person.phones.size())
        return;
    // With nobody left to take the number, the choice only closes the picker.
    m_pick.handOverAndDismiss(this, [this, &person, &path] {
        if (m_delegate)
            m_delegate->contactPicker(this, person, person.phones.at(path.row));
    });
}
