#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"

TRVAddressBookRowCell::TRVAddressBookRowCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier, parent)
{
    m_nameLabel = new ui::Label(ui::Font::system(15), contentView());
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextColor(QColor(51, 51, 51));
    m_phoneLabel = new ui::Label(ui::Font::system(14), contentView());
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_phoneLabel->setTextColor(QColor(51, 51, 51));
    m_phoneLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_addressLabel = new ui::Label(ui::Font::system(13), contentView());
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_addressLabel->setTextColor(QColor(109, 109, 114));
    m_addressLabel->setNumberOfLines(2);
    m_accessoryImageView = new ui::ImageView(contentView());
    m_accessoryImageView->setObjectName(QStringLiteral("accessoryImageView"));
}

void TRVAddressBookRowCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    m_nameLabel->setGeometry(15, 10, width - 190, 22);
    m_phoneLabel->setGeometry(width - 175, 10, 135, 22);
    m_addressLabel->setGeometry(15, 36, width - 60, 36);
    m_accessoryImageView->setGeometry(width - 32, 30, 20, 20);
}
