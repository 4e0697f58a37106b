/*
 * Runs the table and the delete confirmation of a managed list, with the entries themselves left
 * to the subclass. A swipe goes from commitEditingStyle to the subclass's deleteEntryWithIndex,
 * which can call confirmDeletion; the alert's answer comes back through clickedButtonAtIndex and
 * ends in deleteConfirmed. The mode flag gates swiping, while the stored id and member count carry
 * the choice across the alert.
 */
#include "UI/Common/PagedList/TRVManagedList.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "table/TableView.h"

TRVManagedList::TRVManagedList(TRVBaseViewController* screen, bool managing, Rows rows, int rowHeight,
                               int deleteAlertTag)
    : m_screen(screen)
    , m_isEditMode(managing)
    , m_rows(rows)
    , m_rowHeight(rowHeight)
    , m_deleteAlertTag(deleteAlertTag)
{
}

void TRVManagedList::editButtonTouched()
{
    m_isEditMode = true;
    refreshUI();
    m_screen->removeLeftBarButton();
    m_screen->navigationItem()->setLeftItem(
        ui::BarButtonItem::withTitle(TRVLocalizedString("完成"), [this] { completeButtonTouched(); }));
}

void TRVManagedList::completeButtonTouched()
{
    m_isEditMode = false;
    if (ui::TableView* table = tableview())
        table->setEditing(false);
    refreshUI();
    m_screen->removeLeftBarButton();
    m_screen->addBackBarButton();
}

int TRVManagedList::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    if (m_rows == Rows::SectionPerEntry)
        return entryCount();
    // With 3 entries this is one section of 3 rows, against 3 sections of one row in the other
    // layout; an empty list has no section either way.
    return entryCount() == 0 ? 0 : 1;
}

int TRVManagedList::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_rows == Rows::SectionPerEntry ? 1 : entryCount();
}

bool TRVManagedList::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return isEditMode();
}

void TRVManagedList::commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path)
{
    if (style != ui::EditingStyle::Delete)
        return;
    const int index = entryIndex(path);
    // An index outside the current entries deletes nothing, yet the table's editing still ends
    // below.
    if (isEditMode() && index >= 0 && index < entryCount())
        deleteEntryWithIndex(index);
    table->setEditing(false);
}

int TRVManagedList::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return m_rowHeight;
}

int TRVManagedList::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

int TRVManagedList::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

void TRVManagedList::confirmDeletion(const QString& id)
{
    m_deleteID = id;
    // Remembered with the id so that deleteID() turns empty if the member changes while the alert
    // is up.
    m_deleteMember = TRVMemberChange::count();
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("确定删除") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    alert->setTag(m_deleteAlertTag);
    alert->show(m_screen);
}

void TRVManagedList::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (alert->tag() != m_deleteAlertTag)
        return;
    // Read before the clear, which runs on cancel too, so an answered alert leaves no id behind
    // for a later one.
    const QString id = deleteID();
    m_deleteID.clear();
    if (buttonIndex != 1 || id.isEmpty())
        return;
    deleteConfirmed(id);
}
