#include "UI/Common/Shop/TRVShopCellBase.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Common/Shop/TRVCallAlert.h"
#include "UI/Common/Shop/TRVShopNameDistance.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

namespace {

const QColor kLineGrey(220, 220, 220);
constexpr int kDistanceWidth = 54;

QWidget* line(QWidget* parent, const QRect& frame)
{
    auto* view = new ui::View(parent);
    view->setBackgroundColor(kLineGrey);
    view->setGeometry(frame);
    return view;
}

ui::Button* barButton(const QString& title, QWidget* parent)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(title);
    button->setTitle(title, ui::Button::State::Highlighted);
    button->setTitleColor(QColor(118, 118, 118));
    button->setBackgroundImage(ui::Image::filled(QColor(211, 211, 211)), ui::Button::State::Highlighted);
    button->setFont(ui::Font::system(13));
    return button;
}

} // namespace

TRVShopCellBase::TRVShopCellBase(const QString& reuseIdentifier, int rowHeight, const QColor& cardColour)
    : ui::TableViewCell(Style::Default, reuseIdentifier)
{
    initUIStyle(rowHeight, cardColour);
}

void TRVShopCellBase::initUIStyle(int rowHeight, const QColor& cardColour)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(242, 242, 242));
    QWidget* content = contentView();
    auto* card = new ui::View(content);
    card->setObjectName(QStringLiteral("mainView"));
    card->setBackgroundColor(cardColour);
    card->setCornerRadius(2);
    card->setBorder(1, kLineGrey);
    const int cardHeight = rowHeight - 10;
    card->setGeometry(8, 5, 304, cardHeight);
    m_mainView = card;

    m_shopImageView = new ui::ImageView(card);
    m_shopImageView->setObjectName(QStringLiteral("shopImageView"));
    m_shopImageView->setGeometry(8, 8, 56, 56);
    m_shopNameLabel = new ui::Label(card);
    m_shopNameLabel->setObjectName(QStringLiteral("shopNameLabel"));
    m_shopNameLabel->setFont(ui::Font::system(15));
    m_shopNameLabel->setGeometry(72, 6, 170, 20);
    m_distanceLabel = new ui::Label(card);
    m_distanceLabel->setObjectName(QStringLiteral("distanceLabel"));
    m_distanceLabel->setFont(ui::Font::system(10));
    m_distanceLabel->setTextColor(QColor(118, 118, 118));
    m_distanceLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_distanceLabel->setGeometry(296 - kDistanceWidth, 6, kDistanceWidth, 20);
    for (int i = 0; i < 3; ++i) {
        auto* icon = new ui::ImageView(card);
        icon->setObjectName(QStringLiteral("shopContentImageView%1").arg(i));
        icon->setGeometry(72 + 24 * i, 28, 18, 18);
        m_contentImageViews.append(icon);
    }
    m_shopAddressLabel = new ui::Label(card);
    m_shopAddressLabel->setObjectName(QStringLiteral("shopAddressLabel"));
    m_shopAddressLabel->setFont(ui::Font::system(10));
    m_shopAddressLabel->setTextColor(QColor(118, 118, 118));
    m_shopAddressLabel->setGeometry(72, 48, 224, 16);

    const int barTop = cardHeight - 30;
    line(card, QRect(0, barTop, 304, 1));
    line(card, QRect(152, barTop + 6, 1, 18));
    m_gotoButton = barButton(TRVLocalizedString("到这里去"), card);
    m_gotoButton->setObjectName(QStringLiteral("gotoButton"));
    m_gotoButton->setGeometry(1, barTop + 1, 150, 28);
    connect(m_gotoButton, &ui::Button::clicked, this, [this] { routeTouched(); });
    m_callButton = barButton(TRVLocalizedString("电话"), card);
    m_callButton->setObjectName(QStringLiteral("callButton"));
    m_callButton->setGeometry(153, barTop + 1, 150, 28);
    connect(m_callButton, &ui::Button::clicked, this, &TRVShopCellBase::callButtonTouched);
}

void TRVShopCellBase::setDataShopinfo(const TRVShopItemOutputUIData& data)
{
    m_dataShopinfo = data;
    TRVWebImage::setImageWithURL(m_shopImageView, data.storeImageUrl().value_or(QString()),
                                 ui::Image::named(QStringLiteral("lanxshop_none")));
    m_shopNameLabel->setText(data.storeName().value_or(QString()));
    const QString address = data.address().value_or(QString());
    m_shopAddressLabel->setText(address.isEmpty() ? emptyAddressText() : address);
    m_distanceLabel->setText(distanceText(data));
    TRVShopNameDistance::lay(m_shopNameLabel, m_distanceLabel, kDistanceWidth);
    const QStringList icons = TRVShopRules::serviceIcons(data.serviceDisplayTemplate());
    for (int i = 0; i < m_contentImageViews.size(); ++i)
        m_contentImageViews[i]->setImage(i < icons.size() ? ui::Image::named(icons[i]) : ui::Image());
}

void TRVShopCellBase::callButtonTouched()
{
    const QString phone = m_dataShopinfo.phone().value_or(QString());
    if (!phone.isEmpty())
        TRVCallAlert::offer(this, QString(), phone, phone);
}
