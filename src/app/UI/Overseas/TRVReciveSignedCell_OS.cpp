#include "UI/Overseas/TRVReciveSignedCell_OS.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "UI/Common/PagedList/TRVRuledView.h"

TRVReciveSignedCell_OS::TRVReciveSignedCell_OS() : TRVReciveCellBase(reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    // The memo only shows: nothing on the row opens its editor.
    memoEditButton()->hide();
    datetimeLabel()->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_line = m_mainView->addLine(QColor(220, 220, 220));
}

namespace {

constexpr int kStatusMargins = 30;
constexpr int kStatusLineHeight = 24;

} // namespace

int TRVReciveSignedCell_OS::rowHeight(const QString& step, int width)
{
    return RowHeight + statusGrowth(step, width - kStatusMargins, kStatusLineHeight);
}

void TRVReciveSignedCell_OS::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const int height = rowHeight(statusLabel()->text(), width);
    m_mainView->setGeometry(0, 0, width, height);
    // The time stands on the number's line, at its right: the latest route
    // step ("Delivered, signed by the receiver") has the whole row below.
    waybillNumLabel()->setGeometry(15, 8, width - 185, 24);
    datetimeLabel()->setGeometry(width - 170, 8, 155, 24);
    placeMemoLabel(QRect(35, 32, width - 50, 20));
    placeMemoImage(QRect(15, 35, 14, 14));
    // A step that wraps takes the lines it needs, and the row's foot moves down with it.
    statusLabel()->setGeometry(15, 56, width - kStatusMargins, kStatusLineHeight + height - RowHeight);
    m_mainView->setLine(m_line, QRect(8, height - 1, width - 8, 1));
}
