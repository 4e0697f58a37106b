#pragma once

#include "core/ReusableCell.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

#include <utility>

namespace ui {

class ImageView;
class Label;

// A row of a table. Standard rows show a picture, a text and a detail text in
// one of four arrangements, and an accessory at the right; custom rows place
// their own views in `contentView()`. Rows made with a reuse identifier are
// kept by their table when they scroll away and handed out again.
class TableViewCell : public ReusableCell
{
    Q_OBJECT
public:
    enum class Style { Default, Subtitle, Value1, Value2 };
    enum class Accessory { None, DisclosureIndicator, Checkmark, DetailButton };
    enum class SelectionStyle { None, Default };
    enum class EditingControl { None, Delete, Check };
    // What editing shows on the row: the editing control of a table in editing
    // mode, the delete button of a row swiped open; none of them at rest.
    enum StateFlag { StateDefault = 0, StateShowingEditControl = 1, StateShowingDeleteConfirmation = 2 };
    Q_DECLARE_FLAGS(States, StateFlag)
    // The room an editing control takes at the row's left: the content is as much narrower.
    static constexpr int EditingWidth = 38;

    explicit TableViewCell(Style style = Style::Default, const QString& reuseIdentifier = {},
                           QWidget* parent = nullptr);

    Style style() const { return m_style; }
    QWidget* contentView() const { return m_contentView; }
    Label* textLabel();
    Label* detailTextLabel();
    ImageView* imageView();

    Accessory accessoryType() const { return m_accessory; }
    void setAccessoryType(Accessory accessory);
    QWidget* accessoryView() const { return m_accessoryView; }
    // The cell takes the view; it replaces the accessory type's drawing.
    void setAccessoryView(QWidget* view);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }
    void setSelectedBackgroundColor(const QColor& color);

    void setSelected(bool selected, bool animated = false) override;
    void setHighlighted(bool highlighted, bool animated = false) override;

    // Rows that follow a sideways drag themselves (swipe rows) answer true and
    // hear the drag's horizontal distance.
    virtual bool takesHorizontalDrags() const { return false; }
    virtual void horizontalDragMoved(int dx) { Q_UNUSED(dx); }
    virtual void horizontalDragEnded(int dx) { Q_UNUSED(dx); }

    // --- set by the table ---
    void setSeparator(bool shown, int leftInset, int rightInset, const QColor& color);
    // Where the row paints its separator line; empty when it shows none.
    QRect separatorRect() const;
    QColor separatorColor() const { return m_separatorColor; }
    void setEditingControl(EditingControl control);
    EditingControl editingControl() const { return m_editingControl; }
    // Moves the content left by `offset` points (a row swiped to show its delete button).
    void setSwipeOffset(int offset);
    int swipeOffset() const { return m_swipeOffset; }
    // Tells the row, before and after, when it enters or leaves an editing state.
    void setEditingState(States state);
    States editingState() const { return m_state; }

    // Lays the row out: at once, or, while a layout batch is held (a table
    // holds one while it makes a row), once at the batch's end. A row whose
    // texts, bands and state are set one by one then lays out once for all.
    void setNeedsLayout();
    class LayoutBatch
    {
    public:
        LayoutBatch();
        ~LayoutBatch();
        LayoutBatch(const LayoutBatch&) = delete;
        LayoutBatch& operator=(const LayoutBatch&) = delete;
    };

Q_SIGNALS:
    void accessoryButtonTapped();
    // The red delete circle of editing mode was touched.
    void deleteControlTapped();

protected:
    // Places the standard views; custom rows may override and call it first.
    virtual void layoutSubviews();
    // The row is about to show, and then shows, the editing state `state`.
    virtual void willTransitionToState(States state) { Q_UNUSED(state); }
    virtual void didTransitionToState(States state) { Q_UNUSED(state); }
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void backgroundChanged();
    QRect contentArea() const;

    Style m_style;
    QWidget* m_contentView = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_detailLabel = nullptr;
    ImageView* m_imageView = nullptr;
    Accessory m_accessory = Accessory::None;
    QPointer<QWidget> m_accessoryView;
    QWidget* m_accessoryDrawing = nullptr;
    QWidget* m_editingDrawing = nullptr;
    bool m_separatorShown = false;
    QColor m_separatorColor = QColor(200, 199, 204);
    std::pair<int, int> m_separatorInsets{15, 0};
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    QColor m_background = Qt::white;
    QColor m_selectedBackground = QColor(217, 217, 217);
    EditingControl m_editingControl = EditingControl::None;
    int m_swipeOffset = 0;
    States m_state = StateDefault;
    bool m_layoutWaiting = false;
};

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::TableViewCell::States)
