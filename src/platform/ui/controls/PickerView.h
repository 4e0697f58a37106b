#pragma once

#include "core/Delegate.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace ui {

class PickerView;

class PickerViewDataSource
{
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView* picker) = 0;
    virtual int numberOfRows(PickerView* picker, int component) = 0;
};

// Names the rows and hears the choices. `Default` keeps the picker's own measure.
class PickerViewDelegate
{
public:
    static constexpr int Default = -1;
    virtual ~PickerViewDelegate() = default;
    virtual QString titleForRow(PickerView* picker, int row, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(row);
        Q_UNUSED(component);
        return {};
    }
    virtual int widthForComponent(PickerView* picker, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(component);
        return Default;
    }
    virtual int rowHeightForComponent(PickerView* picker, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(component);
        return Default;
    }
    // The user settled a wheel on a row.
    virtual void didSelectRow(PickerView* picker, int row, int component)
    {
        Q_UNUSED(picker);
        Q_UNUSED(row);
        Q_UNUSED(component);
    }
};

// Wheels of rows side by side, the chosen row of each in the middle band.
// A user turns a wheel with the mouse wheel, by dragging it, or by touching
// a row above or below the band.
class PickerView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 32;

    explicit PickerView(QWidget* parent = nullptr);

    void setDataSource(PickerViewDataSource* source) { m_source = source; }
    void setDelegate(PickerViewDelegate* delegate) { m_delegate = delegate; }
    void reloadAllComponents();
    void reloadComponent(int component);
    int numberOfComponents() const { return int(m_columns.size()); }
    int numberOfRows(int component) const;
    int selectedRow(int component) const;
    // From code: the delegate is not told.
    void selectRow(int row, int component, bool animated = false);
    QString titleForRow(int row, int component);
    // The wheel of a component, for touches.
    QWidget* componentView(int component) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PickerWheel;
    void userSelected(int component, int row);
    void layoutColumns();

    Delegate<PickerViewDataSource> m_source;
    Delegate<PickerViewDelegate> m_delegate;
    QList<class PickerWheel*> m_columns;
};

} // namespace ui
