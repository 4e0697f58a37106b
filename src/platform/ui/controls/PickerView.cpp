/*
 * Builds one wheel per component from a data source and tells the delegate which rows a person
 * picks. reloadAllComponents matches the wheels to the source's component count, reloadComponent
 * fetches their row counts and heights, and layoutColumns shares out the width. A wheel holds its
 * own selection and asks the picker for titles while it paints, so a changed title needs only a
 * repaint. Mouse input ends in choose, which reports a change through userSelected; selectRow sets
 * the wheel directly and reports nothing.
 */
#include "controls/PickerView.h"

#include "core/Font.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace ui {

// One wheel: the rows around the chosen one, a drag turns it by whole rows.
class PickerWheel : public QWidget
{
public:
    PickerWheel(PickerView* picker, int component) : QWidget(picker), m_picker(picker), m_component(component)
    {
        setObjectName(QStringLiteral("component%1").arg(component));
    }

    int rows = 0;
    int selected = 0;
    int rowHeight = PickerView::RowHeight;

    void setSelected(int row)
    {
        // An empty wheel also holds 0, which is why PickerView::selectedRow checks the row count
        // before it trusts this number.
        selected = rows > 0 ? qBound(0, row, rows - 1) : 0;
        update();
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // One event turns one row, whatever the size of its delta; turning up goes to the row
        // before.
        const int steps = event->angleDelta().y() > 0 ? -1 : event->angleDelta().y() < 0 ? 1 : 0;
        event->accept();
        choose(selected + steps);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        m_pressY = event->position().y();
        m_drag = 0;
        m_dragged = false;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_drag = event->position().y() - m_pressY;
        // Once past 6 pixels it stays a drag, so coming back to the start is not taken for a touch
        // on a row.
        m_dragged = m_dragged || qAbs(m_drag) > 6;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const qreal drag = m_drag;
        // Cleared before the choice, so that the next paint sets the chosen row squarely in the
        // band.
        m_drag = 0;
        if (m_dragged) {
            // Dragging down brings earlier rows: 70 pixels at a row height of 32 round to 2 rows,
            // so row 5 gives way to row 3.
            choose(selected - qRound(drag / rowHeight));
            return;
        }
        // A touch on a row away from the band turns the wheel to it.
        const int offset = qFloor((event->position().y() - (height() - rowHeight) / 2.0) / rowHeight);
        // In a height of 216 with rows of 32 the band starts at 92: a touch at 130 gives 1, the
        // next row, and one at 80 gives -1. Rounding down matters there, as cutting towards zero
        // would make it 0.
        choose(selected + offset);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The top of the chosen row, moved along by a drag under way; the other rows are placed
        // from it.
        const qreal centre = (height() - rowHeight) / 2.0 + m_drag;
        QFontMetricsF metrics(font());
        for (int row = 0; row < rows; ++row) {
            const qreal y = centre + (row - selected) * rowHeight;
            // Rows wholly out of view are passed over before their titles are asked for.
            if (y + rowHeight < 0 || y > height())
                continue;
            // Measured from the band in half heights: in a height of 216 a row 32 away is at about
            // 0.3 and gets an opacity of about 0.76.
            const qreal distance = qAbs(y - (height() - rowHeight) / 2.0) / (height() / 2.0);
            QColor ink = row == selected && m_drag == 0 ? QColor(0, 0, 0) : QColor(120, 120, 120);
            ink.setAlphaF(qMax(0.15, 1.0 - distance * 0.8));
            painter.setPen(ink);
            painter.setFont(font());
            painter.drawText(QRectF(4, y, width() - 8, rowHeight), Qt::AlignCenter,
                             metrics.elidedText(m_picker->titleForRow(row, m_component), Qt::ElideRight, width() - 8));
        }
    }

private:
    void choose(int row)
    {
        if (rows <= 0)
            return;
        row = qBound(0, row, rows - 1);
        const bool changed = row != selected;
        // Runs even when the row is the same, since a short drag has to be painted back into
        // place. It also comes before the report, so a delegate that reads selectedRow gets the
        // new row.
        setSelected(row);
        if (changed)
            m_picker->userSelected(m_component, row);
    }

    PickerView* m_picker;
    int m_component;
    qreal m_pressY = 0;
    qreal m_drag = 0;
    bool m_dragged = false;
};

PickerView::PickerView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickerView"));
    setFont(Font::system(20));
    resize(320, 216);
}

void PickerView::reloadAllComponents()
{
    const int count = m_source ? qMax(0, m_source->numberOfComponents(this)) : 0;
    // Extra wheels go from the end; those that stay keep their selection through the reload.
    while (m_columns.size() > count)
        delete m_columns.takeLast();
    while (m_columns.size() < count) {
        auto* wheel = new PickerWheel(this, int(m_columns.size()));
        wheel->setFont(font());
        // A child made after its parent is on screen stays hidden until shown.
        wheel->show();
        m_columns.append(wheel);
    }
    for (int c = 0; c < count; ++c)
        reloadComponent(c);
    layoutColumns();
}

void PickerView::reloadComponent(int component)
{
    if (component < 0 || component >= m_columns.size())
        return;
    PickerWheel* wheel = m_columns[component];
    wheel->rows = m_source ? qMax(0, m_source->numberOfRows(this, component)) : 0;
    const int height = m_delegate ? m_delegate->rowHeightForComponent(this, component) : PickerViewDelegate::Default;
    wheel->rowHeight = height > 0 ? height : RowHeight;
    // Setting the row again fits it to the new count: row 9 of a wheel that now has 5 rows becomes
    // 4.
    wheel->setSelected(wheel->selected);
}

int PickerView::numberOfRows(int component) const
{
    return component >= 0 && component < m_columns.size() ? m_columns[component]->rows : 0;
}

int PickerView::selectedRow(int component) const
{
    if (component < 0 || component >= m_columns.size() || m_columns[component]->rows == 0)
        return -1;
    return m_columns[component]->selected;
}

void PickerView::selectRow(int row, int component, bool)
{
    if (component >= 0 && component < m_columns.size())
        m_columns[component]->setSelected(row);
}

QString PickerView::titleForRow(int row, int component)
{
    return m_delegate ? m_delegate->titleForRow(this, row, component) : QString();
}

QWidget* PickerView::componentView(int component) const { return m_columns.value(component); }

void PickerView::userSelected(int component, int row)
{
    if (m_delegate)
        m_delegate->didSelectRow(this, row, component);
}

void PickerView::layoutColumns()
{
    const int count = int(m_columns.size());
    if (count == 0)
        return;
    QList<int> widths;
    int fixed = 0;
    int flexible = 0;
    for (int c = 0; c < count; ++c) {
        const int w = m_delegate ? m_delegate->widthForComponent(this, c) : PickerViewDelegate::Default;
        widths.append(w);
        if (w > 0)
            fixed += w;
        else
            ++flexible;
    }
    // Columns without a width of their own split the rest: 320 with one column of 100 and two open
    // ones gives those 110 each.
    const int share = flexible ? qMax(0, width() - fixed) / flexible : 0;
    // When all widths are fixed the group is centred: two columns of 100 in 320 start at 60.
    int x = count > 0 && flexible == 0 ? qMax(0, (width() - fixed) / 2) : 0;
    for (int c = 0; c < count; ++c) {
        const int w = widths[c] > 0 ? widths[c] : share;
        m_columns[c]->setGeometry(x, 0, w, height());
        x += w;
    }
}

void PickerView::resizeEvent(QResizeEvent*) { layoutColumns(); }

void PickerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The band of the chosen rows.
    const qreal top = (height() - RowHeight) / 2.0;
    // The wheels fill no background, so these lines show through them.
    painter.fillRect(QRectF(0, top, width(), 0.5), QColor(200, 199, 204));
    painter.fillRect(QRectF(0, top + RowHeight, width(), 0.5), QColor(200, 199, 204));
}

} // namespace ui
