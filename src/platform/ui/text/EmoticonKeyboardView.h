#pragma once

#include "core/Image.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class Button;
class ImageView;
class PageControl;
class TextView;

// One key of an emoticon keyboard: a picture or a title, and the text it types.
struct EmoticonKeyItem
{
    Image image;
    QString title;
    QString textToInput;
};

// A key as drawn: a button showing the item. Groups may use a subclass.
class EmoticonKeyCell : public QWidget
{
    Q_OBJECT
public:
    explicit EmoticonKeyCell(QWidget* parent = nullptr);

    const EmoticonKeyItem& keyItem() const { return m_item; }
    virtual void setKeyItem(const EmoticonKeyItem& item);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    Button* keyButton() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EmoticonKeyItem m_item;
    Button* m_button = nullptr;
    bool m_selected = false;
};

// How a group's keys stand on a page; without one the keyboard's default grid
// of 7 columns by 3 rows serves.
struct EmoticonKeyLayout
{
    QSizeF itemSize;
    qreal itemSpacing = 0;
    qreal lineSpacing = 0;
    QMargins pageInsets;
};

struct EmoticonKeyItemGroup
{
    QList<EmoticonKeyItem> keyItems;
    Image image;
    Image selectedImage;
    std::optional<EmoticonKeyLayout> keyItemLayout;
    // Makes the group's key cells; plain cells when unset.
    std::function<EmoticonKeyCell*(QWidget* parent)> keyItemCellFactory;
    // Tiled behind the group's keys, from the page's top left corner.
    Image keysPattern;
};

// A keyboard of emoticon keys, installed as a text view's input view: groups
// of keys behind a group selector, page by page, every page ending with the
// delete key "[删除]". A key replaces the text view's selection with its text
// as typing does (the text view's delegate is asked first, so a length limit
// holds); delete removes the selection, else the whole key text that ends at
// the caret, else one character. It acts on the text view that has the
// keyboard.
class EmoticonKeyboardView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Height = 216;
    static constexpr int ToolbarHeight = 37;
    static inline const QString DeleteKeyText = QStringLiteral("[删除]");

    enum class ToolButton { KeyboardSwitch, Delete, Space };
    using PressedKeyCellChanged =
        std::function<void(const EmoticonKeyItemGroup& group, EmoticonKeyCell* from, EmoticonKeyCell* to)>;

    explicit EmoticonKeyboardView(QWidget* parent = nullptr);

    void setKeyItemGroups(const QList<EmoticonKeyItemGroup>& groups);
    const QList<EmoticonKeyItemGroup>& keyItemGroups() const { return m_groups; }
    void setPressedKeyCellChanged(PressedKeyCellChanged block) { m_pressedChanged = std::move(block); }
    void setBackgroundImage(const Image& image);
    Button* toolButton(ToolButton which) const;
    // The group selector's segment of a group.
    Button* groupButton(int group) const { return m_groupButtons.value(group); }
    // The picture between two segments, by whether the left and the right one
    // is the selected group.
    void setDividerImage(const Image& image, bool leftSelected, bool rightSelected);
    // The divider to the right of a group's segment; null after the last.
    ImageView* groupDivider(int group) const { return m_dividers.value(group); }

    int selectedGroup() const { return m_group; }
    void selectGroup(int group);
    int numberOfPages() const;
    int currentPage() const { return m_page; }
    void setCurrentPage(int page);
    // The keys of the page on screen, the delete key last.
    QList<EmoticonKeyCell*> keyCells() const { return m_cells; }
    QWidget* keyArea() const { return m_keyArea; }
    // The layout the current group's pages use.
    EmoticonKeyLayout currentLayout() const;

    // What a key does to the text view that has the keyboard.
    bool inputText(const QString& text);
    bool deleteBackward();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int keysPerPage() const;
    void rebuildPage();
    void layoutBar();
    void showSelection();
    void paintKeysPattern();
    EmoticonKeyCell* cellAt(QPoint keyAreaPoint) const;
    void setPressed(EmoticonKeyCell* cell);
    void keyTapped(EmoticonKeyCell* cell);
    static TextView* target();

    QList<EmoticonKeyItemGroup> m_groups;
    int m_group = 0;
    int m_page = 0;
    QWidget* m_keyArea = nullptr;
    PageControl* m_pageControl = nullptr;
    QList<EmoticonKeyCell*> m_cells;
    QList<Button*> m_groupButtons;
    QList<ImageView*> m_dividers;
    // By left selected, right selected.
    Image m_dividerImages[2][2];
    Button* m_switchButton = nullptr;
    Button* m_deleteButton = nullptr;
    Button* m_spaceButton = nullptr;
    Image m_background;
    PressedKeyCellChanged m_pressedChanged;
    QPointer<EmoticonKeyCell> m_pressed;
    QPoint m_pressPoint;
    bool m_tracking = false;
};

} // namespace ui
