#pragma once

#include "TextLookup.h"
#include "scroll/ScrollView.h"
#include "table/IndexPath.h"

#include <QString>

class QWidget;

namespace ui {

class TableView;
class TableViewCell;

enum class EditingStyle { None, Delete };

// Supplies a table's rows. Only the row count and the rows are required.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView* table)
    {
        Q_UNUSED(table);
        return 1;
    }
    virtual int numberOfRows(TableView* table, int section) = 0;
    // A row, usually from dequeueReusableCell; the table takes a row without a parent.
    virtual TableViewCell* cellForRow(TableView* table, const IndexPath& path) = 0;
    virtual QString titleForHeader(TableView* table, int section)
    {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return {};
    }
    virtual QString titleForFooter(TableView* table, int section)
    {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return {};
    }
    // Rows that can be edited can be swiped to show their delete button.
    virtual bool canEditRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return false;
    }
    // The delete button of a row was touched.
    virtual void commitEditingStyle(TableView* table, EditingStyle style, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(style);
        Q_UNUSED(path);
    }
};

// Shapes a table and hears its touches. A height answer of `Default` (the
// default) leaves the table's own height.
class TableViewDelegate : public ScrollViewDelegate
{
public:
    static constexpr int Default = -1;

    virtual int heightForRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return Default;
    }
    // A height to place the row at until it comes into view, answered without
    // reading the row; `Default` leaves the table's estimatedRowHeight.
    virtual int estimatedHeightForRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return Default;
    }
    virtual int heightForHeader(TableView* table, int section)
    {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return Default;
    }
    virtual int heightForFooter(TableView* table, int section)
    {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return Default;
    }
    // Views for section headers and footers; one without a parent becomes the
    // table's, one with a parent goes back to it when it leaves the table.
    virtual QWidget* viewForHeader(TableView* table, int section)
    {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return nullptr;
    }
    virtual QWidget* viewForFooter(TableView* table, int section)
    {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return nullptr;
    }
    virtual void willDisplayCell(TableView* table, TableViewCell* cell, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(cell);
        Q_UNUSED(path);
    }
    virtual void didSelectRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }
    virtual void didDeselectRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }
    virtual void accessoryButtonTapped(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }
    virtual EditingStyle editingStyleForRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return EditingStyle::Delete;
    }
    virtual QString titleForDeleteConfirmation(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return platform::lookUpText(QStringLiteral("删除"));
    }
    virtual void willBeginEditingRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }
    virtual void didEndEditingRow(TableView* table, const IndexPath& path)
    {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }
};

} // namespace ui
