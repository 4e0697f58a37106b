/*
 * Builds a history row of three labels and places them by hand: number and right-aligned time on
 * the first line, memo below across the width.
 */
#include "UI/Common/WaybillQuery/TRVSearchWaybillBaseCell.h"

#include "controls/Label.h"
#include "core/Font.h"

TRVSearchWaybillBaseCell::TRVSearchWaybillBaseCell(QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier(), parent)
{
    m_waybillNumLabel = new ui::Label(contentView());
    m_waybillNumLabel->setFont(ui::Font::system(15));
    m_waybillNumLabel->setTextColor(Qt::black);
    m_datetimeLabel = new ui::Label(contentView());
    m_datetimeLabel->setFont(ui::Font::system(12));
    m_datetimeLabel->setTextColor(QColor(190, 190, 190));
    m_datetimeLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_memosLabel = new ui::Label(contentView());
    m_memosLabel->setFont(ui::Font::system(12));
    m_memosLabel->setTextColor(QColor(109, 109, 114));
}

void TRVSearchWaybillBaseCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // A content view with no width yet is laid out as 320 wide. The time then spans 145 to 305 and
    // the memo 15 to 305, so both end 15 short of the edge.
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    m_waybillNumLabel->setGeometry(15, 6, 150, 20);
    m_datetimeLabel->setGeometry(width - 175, 6, 160, 20);
    m_memosLabel->setGeometry(15, 28, width - 30, 16);
}
