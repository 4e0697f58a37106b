/*
 * Adds a separator to the base route row: setSeparatorLeft stores its left end and lays the row
 * out at once, and layoutSubviews places it after the base class has arranged its own views.
 */
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell_HMT.h"

#include "core/View.h"

TRVSearchWaybillDetailBaseCell_HMT::TRVSearchWaybillDetailBaseCell_HMT(QWidget* parent)
    : TRVSearchWaybillDetailBaseCell(parent)
{
    auto* line = new ui::View(contentView());
    line->setObjectName(QStringLiteral("routeSeparator"));
    line->setBackgroundColor(QColor(220, 220, 220));
    m_separator = line;
}

void TRVSearchWaybillDetailBaseCell_HMT::setSeparatorLeft(int left)
{
    m_separatorLeft = left;
    layoutSubviews();
}

void TRVSearchWaybillDetailBaseCell_HMT::layoutSubviews()
{
    TRVSearchWaybillDetailBaseCell::layoutSubviews();
    QWidget* content = contentView();
    m_separator->setGeometry(m_separatorLeft, content->height() - 1, qMax(0, content->width() - m_separatorLeft), 1);
    // Raised last, so the row's other views do not cover it.
    m_separator->raise();
}
