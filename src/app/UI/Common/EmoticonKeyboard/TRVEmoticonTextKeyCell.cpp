#include "UI/Common/EmoticonKeyboard/TRVEmoticonTextKeyCell.h"

#include "controls/Button.h"
#include "core/Font.h"

#include <QPainter>

TRVEmoticonTextKeyCell::TRVEmoticonTextKeyCell(QWidget* parent) : ui::EmoticonKeyCell(parent)
{
    keyButton()->setFont(ui::Font::system(14));
    keyButton()->setTitleColor(QColor(41, 41, 41));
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
