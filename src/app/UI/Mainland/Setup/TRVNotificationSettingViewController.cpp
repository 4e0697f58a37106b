/*
 * Two table screens over settings kept by DCManager. The first lists a do-not-disturb row and two
 * switches, and tapping its first row pushes the second, which lets one of three modes be picked.
 * Switch changes and picks are written to DCManager at once, so there is no confirming step. Both
 * screens build their table and rows with the same two helpers.
 */
#include "UI/Mainland/Setup/TRVNotificationSettingViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "Shell/AppDelegate.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "Kits.h"
#include "controls/Switch.h"
#include "core/Font.h"
#include "push/PushService.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {

// The table is a child of root and takes root's size as it is now; the screen passes itself as
// both source and delegate.
ui::TableView* listIn(QWidget* root, ui::TableViewDataSource* source, ui::TableViewDelegate* delegate,
                      const char* name)
{
    auto* table = new ui::TableView(ui::TableView::Style::Grouped, root);
    table->setObjectName(QString::fromLatin1(name));
    table->setDataSource(source);
    table->setDelegate(delegate);
    table->setGeometry(root->rect());
    return table;
}

ui::TableViewCell* rowCell(const QString& identifier, const QString& title)
{
    auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, identifier);
    cell->textLabel()->setFont(ui::Font::system(14));
    cell->textLabel()->setText(title);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    return cell;
}

} // namespace

TRVNotificationSettingViewController::TRVNotificationSettingViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

void TRVNotificationSettingViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("消息提醒设置"));
    auto makeSwitch = [this](const char* name, int stored) {
        auto* made = new ui::Switch(view());
        made->setObjectName(QString::fromLatin1(name));
        // The stored value is inverted: 1 means off, and 0 or anything else shows the switch as
        // on. The reset methods write the same coding back.
        made->setOn(stored != 1);
        // Kept out of sight until cellForRow places it in a row; otherwise it would show loose on
        // the view.
        made->hide();
        return made;
    };
    m_soundSwitch = makeSwitch("soundSwitch", DCManager().soundStatus());
    m_shakeSwitch = makeSwitch("shakeSwitch", DCManager().shakeStatus());
    // Connected only after the stored state is set, so loading the screen cannot write a setting
    // or register for notifications.
    connect(m_soundSwitch, &ui::Switch::valueChanged, this, &TRVNotificationSettingViewController::resetSoundStatus);
    connect(m_shakeSwitch, &ui::Switch::valueChanged, this, &TRVNotificationSettingViewController::resetShakeStatus);
    // Comes after the switches because cellForRow hands them to the rows.
    m_notificationTV = listIn(view(), this, this, "notificationTV");
}

void TRVNotificationSettingViewController::resetSoundStatus()
{
    const bool on = m_soundSwitch->isOn();
    DCManager().setSoundStatus(on ? 0 : 1);
    // Switching on registers the full set of types from AppDelegate again, while off registers
    // none. Vibration has no such step and is only stored.
    platform::Kits::push().registerForRemoteNotificationTypes(on ? AppDelegate::RemoteNotificationTypes : 0);
}

void TRVNotificationSettingViewController::resetShakeStatus()
{
    DCManager().setShakeStatus(m_shakeSwitch->isOn() ? 0 : 1);
}

int TRVNotificationSettingViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 3;
}

ui::TableViewCell* TRVNotificationSettingViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    const QString identifier = QStringLiteral("NotificationCellIdentifier");
    if (path.row == 0) {
        auto* cell = rowCell(identifier, TRVLocalizedString("免打扰设置"));
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        return cell;
    }
    // The same two switch objects go into whichever cell is built, so their state lasts across
    // rebuilt rows without reading the store again.
    ui::Switch* control = path.row == 1 ? m_soundSwitch : m_shakeSwitch;
    auto* cell = rowCell(identifier, path.row == 1 ? TRVLocalizedString("声音") : TRVLocalizedString("震动"));
    cell->setAccessoryView(control);
    control->show();
    return cell;
}

void TRVNotificationSettingViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // The switch rows ignore taps on the row itself; they act through valueChanged.
    if (path.row == 0)
        TRVPageUtility::pushViewController(new TRVNotificationDetailViewController, this, true);
}

TRVNotificationDetailViewController::TRVNotificationDetailViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

void TRVNotificationDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("免打扰设置"));
    // Read before the table exists, since cellForRow compares rows with it to place the checkmark.
    m_type = DCManager().notificationType();
    m_detailTV = listIn(view(), this, this, "detailTV");
}

int TRVNotificationDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 3;
}

ui::TableViewCell* TRVNotificationDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    // The row number is itself the stored mode: 0 for all day, 1 for 8:00-22:00, 2 for none.
    // Reordering these titles would change what a stored value means.
    const QStringList titles{TRVLocalizedString("全天接收消息提醒"), TRVLocalizedString("只在8:00-22:00间接收消息提醒"),
                             TRVLocalizedString("不接收消息提醒")};
    auto* cell = rowCell(QStringLiteral("DetailCellIdentifier"), titles.value(path.row));
    cell->setAccessoryType(path.row == m_type ? ui::TableViewCell::Accessory::Checkmark
                                              : ui::TableViewCell::Accessory::None);
    return cell;
}

void TRVNotificationDetailViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    DCManager().setNotificationType(path.row);
    // Read back from the store, so the checkmark shows what is held there; the reload then also
    // clears the mark on the former row.
    m_type = DCManager().notificationType();
    table->reloadData();
}
