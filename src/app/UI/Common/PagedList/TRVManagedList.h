#pragma once

#include "Persistence/TRVMemberChange.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include <QString>

class TRVBaseViewController;

// The table side of a list whose entries are managed (a row opens the entry,
// a swipe deletes it after a confirmation) or picked: rows of one height, no
// section header or footer, and the delete confirmation kept by the entry's id,
// so that "确定" deletes the entry swiped even when a reload has moved it, and
// deletes nothing once the member who swiped it has left. A picking list
// manages for the moment from its bar under the rows: "完成" then stands in
// for the back button and leads back to picking.
class TRVManagedList : public ui::TableViewDataSource,
                       public ui::TableViewDelegate,
                       public ui::AlertViewDelegate
{
public:
    // Where an entry sits: a section of its own, or a row of the one section.
    enum class Rows { SectionPerEntry, OneSection };

    ~TRVManagedList() override = default;

    // Managing rather than picking: only then does a swipe delete.
    bool isEditMode() const { return m_isEditMode; }
    // Managing for the moment: the list shows so, and "完成" replaces the back button.
    void editButtonTouched();
    // "完成": picking again, no row left open, and the back button back.
    void completeButtonTouched();
    // The list drawn anew in its mode.
    virtual void refreshUI() = 0;
    virtual ui::TableView* tableview() const = 0;
    // The entry awaiting the delete confirmation; empty for none.
    QString deleteID() const { return TRVMemberChange::since(m_deleteMember) ? QString() : m_deleteID; }

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

protected:
    // `screen` is the list's own screen, whose left bar item follows the mode.
    TRVManagedList(TRVBaseViewController* screen, bool managing, Rows rows, int rowHeight, int deleteAlertTag);

    // The entry on the row.
    int entryIndex(const ui::IndexPath& path) const { return m_rows == Rows::SectionPerEntry ? path.section : path.row; }
    virtual int entryCount() const = 0;
    // A swipe while managing asks about the entry on the row.
    virtual void deleteEntryWithIndex(int index) = 0;
    // Asks "确定删除?" about the entry with the id; "确定" hands it to deleteConfirmed.
    void confirmDeletion(const QString& id);
    virtual void deleteConfirmed(const QString& id) = 0;
    void forgetDeletion() { m_deleteID.clear(); }

private:
    TRVBaseViewController* m_screen;
    bool m_isEditMode;
    Rows m_rows;
    int m_rowHeight;
    int m_deleteAlertTag;
    QString m_deleteID;
    TRVMemberChange::Count m_deleteMember = 0; // the member change count when it was swiped
};
