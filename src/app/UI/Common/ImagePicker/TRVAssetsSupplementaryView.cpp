/*
 * Keeps a single centred label fitted to the footer at each resize: with the inset of 8, a 320 by
 * 44 footer gives a 304 by 28 label.
 */
#include "UI/Common/ImagePicker/TRVAssetsSupplementaryView.h"

#include "controls/Label.h"
#include "core/Font.h"

TRVAssetsSupplementaryView::TRVAssetsSupplementaryView(QWidget* parent) : QWidget(parent)
{
    m_label = new ui::Label(this);
    m_label->setObjectName(QStringLiteral("assetsFooterLabel"));
    m_label->setFont(ui::Font::system(18));
    m_label->setTextAlignment(Qt::AlignCenter);
}

void TRVAssetsSupplementaryView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(rect().adjusted(Inset, Inset, -Inset, -Inset));
}
