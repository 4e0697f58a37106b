#include "UI/Common/AddressPicker/AddressCollectionCell.h"

#include "controls/Label.h"
#include "core/Font.h"

AddressCollectionCell::AddressCollectionCell(QWidget* parent)
    : ui::CollectionViewCell(reuseIdentifier(), parent)
{
    setBackgroundColor(Qt::white);
    setSelectedBackgroundColor(QColor(230, 230, 230));
    m_addressLbl = new ui::Label(contentView());
    m_addressLbl->setObjectName(QStringLiteral("addressLbl"));
    m_addressLbl->setGeometry(2, 0, 92, 36);
    m_addressLbl->setTextAlignment(Qt::AlignCenter);
    m_addressLbl->setNumberOfLines(2);
    m_addressLbl->setFont(ui::Font::system(13));
    m_addressLbl->setTextColor(QColor(51, 51, 51));
}
