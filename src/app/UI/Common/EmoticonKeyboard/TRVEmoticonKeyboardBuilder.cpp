/*
 * Builds one keyboard, keeps it in a static guarded pointer and moves one popup over its pressed
 * picture keys. sharedEmoticonsKeyboard() fills the slot through build(), which also registers the
 * handler for a change of pressed key. That handler is not passed the keyboard, so it fetches it
 * from the slot, and it creates the popup in the window the keyboard then stands in. Both slots
 * become null when their widget is destroyed, and the next use makes a new one.
 */
#include "UI/Common/EmoticonKeyboard/TRVEmoticonKeyboardBuilder.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/EmoticonKeyboard/TRVEmoticonKeyPopupView.h"
#include "UI/Common/EmoticonKeyboard/TRVEmoticonTextKeyCell.h"
#include "UI/Common/WBTextView/TRVEmoticonKeys.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "text/EmoticonKeyboardView.h"

#include <QPointer>

namespace {

QPointer<ui::EmoticonKeyboardView>& keyboardSlot()
{
    static QPointer<ui::EmoticonKeyboardView> keyboard;
    return keyboard;
}

QPointer<TRVEmoticonKeyPopupView>& popupSlot()
{
    static QPointer<TRVEmoticonKeyPopupView> popup;
    return popup;
}

// Keeps the keyboard between uses: a text view that lets it go does not
// delete a keyboard that has a parent of its own.
QWidget* holder()
{
    static QPointer<QWidget> widget;
    if (!widget)
        widget = new QWidget;
    return widget;
}

ui::EmoticonKeyboardView* build()
{
    auto* keyboard = new ui::EmoticonKeyboardView(holder());
    keyboard->hide();

    ui::EmoticonKeyItemGroup pictures;
    for (const TRVEmoticonKeys::Entry& entry : TRVEmoticonKeys::shared().entries())
        pictures.keyItems.append({ui::Image::named(entry.imageName), QString(), entry.key});
    pictures.image = ui::Image::named(QStringLiteral("keyboard_emotion"));
    pictures.selectedImage = ui::Image::named(QStringLiteral("keyboard_emotion_selected"));

    ui::EmoticonKeyItemGroup texts;
    for (const QString& text : TRVEmoticonKeys::textKeys())
        texts.keyItems.append({ui::Image(), text, text});
    ui::EmoticonKeyLayout layout;
    // The third of a unit needs a QSizeF; three such heights add up to 142, where whole numbers
    // would give 141.
    layout.itemSize = QSizeF(80, 47.0 + 1.0 / 3.0);
    texts.keyItemLayout = layout;
    texts.keyItemCellFactory = [](QWidget* parent) { return new TRVEmoticonTextKeyCell(parent); };
    texts.image = ui::Image::named(QStringLiteral("keyboard_text"));
    texts.selectedImage = ui::Image::named(QStringLiteral("keyboard_text_selected"));
    texts.keysPattern = ui::Image::named(QStringLiteral("keyboard_grid_bg"));

    // The pictures must stay first: the key handler shows the popup only for the first group of
    // this list, which it recognises by address, not by content.
    keyboard->setKeyItemGroups({pictures, texts});
    keyboard->setPressedKeyCellChanged(&TRVEmoticonKeyboardBuilder::sharedEmotionsKeyboardKeyItemGroup);

    using Tool = ui::EmoticonKeyboardView::ToolButton;
    ui::Button* toggle = keyboard->toolButton(Tool::KeyboardSwitch);
    toggle->setImage(ui::Image::named(QStringLiteral("keyboard_switch")));
    toggle->setImage(ui::Image::named(QStringLiteral("keyboard_switch_pressed")), ui::Button::State::Highlighted);
    ui::Button* erase = keyboard->toolButton(Tool::Delete);
    erase->setImage(ui::Image::named(QStringLiteral("keyboard_del")));
    erase->setImage(ui::Image::named(QStringLiteral("keyboard_del_pressed")), ui::Button::State::Highlighted);
    ui::Button* space = keyboard->toolButton(Tool::Space);
    space->setTitle(TRVLocalizedString("Space"));
    space->setFont(ui::Font::system(15));
    space->setTitleColor(Qt::darkGray);
    space->setBackgroundImage(ui::Image::named(QStringLiteral("keyboard_segment_normal")).stretchable(10, 0));
    // Buttons are fetched by group index, so the groups must be set before this loop; with the two
    // above, i takes 0 and 1.
    for (int i = 0; i < keyboard->keyItemGroups().size(); ++i) {
        ui::Button* segment = keyboard->groupButton(i);
        segment->setBackgroundImage(ui::Image::named(QStringLiteral("keyboard_segment_normal")).stretchable(10, 0));
        segment->setBackgroundImage(ui::Image::named(QStringLiteral("keyboard_segment_selected")).stretchable(10, 0),
                                    ui::Button::State::Selected);
    }
    keyboard->setDividerImage(ui::Image::named(QStringLiteral("keyboard_segment_normal_selected")), false, true);
    keyboard->setDividerImage(ui::Image::named(QStringLiteral("keyboard_segment_selected_normal")), true, false);
    keyboard->setBackgroundImage(ui::Image::named(QStringLiteral("keyboard_bg")).stretchable(1, 0));
    return keyboard;
}

} // namespace

ui::EmoticonKeyboardView* TRVEmoticonKeyboardBuilder::sharedEmoticonsKeyboard()
{
    QPointer<ui::EmoticonKeyboardView>& keyboard = keyboardSlot();
    // The slot is filled only after build() returns, so nothing build() calls may ask for the
    // shared keyboard: it would find the slot empty and build another.
    if (!keyboard)
        keyboard = build();
    return keyboard;
}

void TRVEmoticonKeyboardBuilder::sharedEmotionsKeyboardKeyItemGroup(const ui::EmoticonKeyItemGroup& group,
                                                                    ui::EmoticonKeyCell* from, ui::EmoticonKeyCell* to)
{
    ui::EmoticonKeyboardView* keyboard = sharedEmoticonsKeyboard();
    // The popup rises above the keyboard's top edge over the first row, so it
    // stands in the keyboard's window rather than inside the keyboard.
    QWidget* stage = keyboard->window();
    QPointer<TRVEmoticonKeyPopupView>& popup = popupSlot();
    // The popup is placed in its parent's coordinates, so one left in a former window is deleted
    // and made anew. Deleting a null pointer does nothing.
    if (!popup || popup->parentWidget() != stage) {
        delete popup;
        popup = new TRVEmoticonKeyPopupView(stage);
        popup->setGeometry(0, 0, 83, 110);
        popup->hide();
    }
    // The selection moves in both groups, so this comes before the picture test; either cell may
    // be null.
    if (from)
        from->setSelected(false);
    if (to)
        to->setSelected(true);
    // Only the picture group shows the enlarged key.
    if (keyboard->keyItemGroups().isEmpty() || &group != &keyboard->keyItemGroups().first())
        return;
    popup->raise();
    // The delete key is a key of the page like any other: it rises too.
    if (!to) {
        popup->hide();
        return;
    }
    popup->setKeyItem(to->keyItem());
    const QRect cell(to->mapTo(stage, QPoint(0, 0)), to->size());
    // Centres the popup on the key and lines up their lower edges; the 1 is added because
    // QRect::bottom() is top + height - 1. A 40 by 50 key at (100, 300) has centre x 119 and
    // bottom 349, so the popup goes to x 119 - 41 = 78 and y 350 - 110 = 240.
    popup->move(cell.center().x() - popup->width() / 2, cell.bottom() + 1 - popup->height());
    popup->show();
}

TRVEmoticonKeyPopupView* TRVEmoticonKeyboardBuilder::popupView()
{
    // Null until the key handler first runs, and again once the popup's window is destroyed.
    return popupSlot();
}
