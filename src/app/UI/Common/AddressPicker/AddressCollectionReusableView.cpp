/*
 * Builds a grey strip with one label at a fixed place; no text is set here, so it comes through
 * titleLbl().
 */
#include "UI/Common/AddressPicker/AddressCollectionReusableView.h"

#include "controls/Label.h"
#include "core/Font.h"

#include <QPalette>

AddressCollectionReusableView::AddressCollectionReusableView(QWidget* parent)
    : QWidget(parent)
{
    // Without this a child widget leaves its palette's Window colour unpainted.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(242, 242, 242));
    setPalette(palette);
    m_titleLbl = new ui::Label(this);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setGeometry(10, 0, 300, 30);
    m_titleLbl->setFont(ui::Font::system(13));
    m_titleLbl->setTextColor(QColor(109, 109, 114));
}
