#include "UI/Common/EmoticonKeyboard/TRVEmoticonTextKeyCell.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Screen.h"

#include <QPainter>

TRVEmoticonTextKeyCell::TRVEmoticonTextKeyCell(QWidget* parent) : ui::EmoticonKeyCell(parent)
{
    keyButton()->setFont(ui::Font::system(14));
    keyButton()->setTitleColor(QColor(41, 41, 41));
}

void TRVEmoticonTextKeyCell::setKeyItem(const ui::EmoticonKeyItem& item)
{
    ui::EmoticonKeyCell::setKeyItem(item);
    fitTitle();
}

void TRVEmoticonTextKeyCell::resizeEvent(QResizeEvent* event)
{
    ui::EmoticonKeyCell::resizeEvent(event);
    fitTitle();
}

// A long emoticon ("(o゜▽゜)o☆") would run into the grid's lines between the
// keys: it takes a smaller size, clear of them, as far as the floor.
void TRVEmoticonTextKeyCell::fitTitle()
{
    keyButton()->setFont(ui::fontFittingWidth(ui::Font::system(14), {keyItem().title},
                                              width() - 2 * ui::Screen::framedTextInset,
                                              ui::Screen::smallestTextSize));
}

void TRVEmoticonTextKeyCell::setSelected(bool selected)
{
    ui::EmoticonKeyCell::setSelected(selected);
    update();
}

void TRVEmoticonTextKeyCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!isSelected())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(211, 211, 211));
}
