/*
 * Lays out one account-screen row in its content view: the constructor makes the icon and title
 * once, setIcon refills them on each use, and layoutSubviews places them.
 */
#include "UI/Common/MyLanx/TRVMyAccountBaseCell.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

TRVMyAccountBaseCell::TRVMyAccountBaseCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier(), parent)
{
    m_icon = new ui::ImageView(contentView());
    m_icon->setObjectName(QStringLiteral("icon"));
    m_cellTitle = new ui::Label(contentView());
    m_cellTitle->setObjectName(QStringLiteral("cellTitle"));
    m_cellTitle->setFont(ui::Font::system(15));
    setSelectionStyle(SelectionStyle::None);
}

void TRVMyAccountBaseCell::setIcon(const QString& imageName, const QString& title, QWidget* accessoryView)
{
    m_icon->setImage(ui::Image::named(imageName));
    m_cellTitle->setText(title);
    // Null means "leave as is", so a caller reusing a row clears the old accessory itself first.
    if (accessoryView)
        setAccessoryView(accessoryView);
}

void TRVMyAccountBaseCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int height = contentView()->height();
    m_icon->setGeometry(15, (height - 22) / 2, 22, 22);
    // The title starts 10 after the icon (15 + 22 + 10 = 47) and stops 5 short of the right edge.
    m_cellTitle->setGeometry(47, 0, contentView()->width() - 52, height);
}
