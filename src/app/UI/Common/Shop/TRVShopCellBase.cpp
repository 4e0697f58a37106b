/*
 * Draws a shop as a card whose height follows its name and address. textFrames() works out the
 * places from the texts alone, and both growth(), for the row's height, and layoutForTexts(), for
 * the views, use it, so the two agree as long as they get the same texts. The constructor makes
 * the views once; setDataShopinfo() then fills them for a shop, lays them out again and keeps the
 * shop for the call button.
 */
#include "UI/Common/Shop/TRVShopCellBase.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVGrowingText.h"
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
constexpr int kCardWidth = 304;
constexpr int kTextLeft = 72;
// The texts have 296 - 72 = 224 to share, and 8 stay free at the card's right edge.
constexpr int kTextRight = 296;
constexpr int kNameTop = 6;
constexpr int kNameLine = 20;
constexpr int kNameSize = 15;
constexpr int kIconsTop = 28;
constexpr int kIconSize = 18;
constexpr int kAddressTop = 48;
constexpr int kAddressLine = 16;
constexpr int kSmallSize = 10;
constexpr int kBarHeight = 30;

// Where the texts of a row stand, and how much the row grows for them.
struct TextFrames
{
    QRect name;
    QRect distance;
    QRect address;
    // What the name takes beyond one line; the icons and the address move down by it.
    int nameGrowth = 0;
    // What the whole row gains: the name's growth and the address's together.
    int growth = 0;
};

// Works only from its arguments and the constants above, so heights can be found without a cell.
TextFrames textFrames(const QString& name, const QString& address, const QString& distance)
{
    TextFrames frames;
    // The distance goes to the right of the icons where the name needs the whole line.
    const TRVShopNameDistance::Wrapped line =
        TRVShopNameDistance::wrap(name, ui::Font::system(kNameSize), distance, ui::Font::system(kSmallSize),
                                  kTextRight - kTextLeft, kDistanceWidth, kNameLine);
    frames.name = QRect(kTextLeft, kNameTop, line.nameWidth, line.nameHeight);
    // A name 40 high gives 20: the icons move from 28 to 48 and the address from 48 to 68.
    frames.nameGrowth = line.nameHeight - kNameLine;
    // Right-aligned at 296 either way: on the name's line if there is room beside it, otherwise
    // level with the icons, and then it moves down with them.
    frames.distance =
        line.distanceBeside
            ? QRect(kTextRight - line.distanceWidth, kNameTop, line.distanceWidth, kNameLine)
            : QRect(kTextRight - line.distanceWidth, kIconsTop + frames.nameGrowth, line.distanceWidth, kIconSize);
    const int addressWidth = kTextRight - kTextLeft;
    const int addressHeight =
        TRVGrowingText::height(address, ui::Font::system(kSmallSize), addressWidth, kAddressLine);
    frames.address = QRect(kTextLeft, kAddressTop + frames.nameGrowth, addressWidth, addressHeight);
    // With a name growth of 20 and an address 32 high this is 20 + 32 - 16 = 36; one line of each
    // gives 0.
    frames.growth = frames.nameGrowth + addressHeight - kAddressLine;
    return frames;
}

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

// m_rowHeight has to be set before initUIStyle() runs, because that ends in layoutForTexts(),
// which takes the card's height from it.
TRVShopCellBase::TRVShopCellBase(const QString& reuseIdentifier, int rowHeight, const QColor& cardColour)
    : ui::TableViewCell(Style::Default, reuseIdentifier), m_rowHeight(rowHeight)
{
    initUIStyle(cardColour);
}

// Added by the caller to the plain row height. The address must be the one the cell will show, so
// pass it through shownAddress() first: a substitute text can take more lines than an empty one.
int TRVShopCellBase::growth(const QString& name, const QString& address, const QString& distance)
{
    return textFrames(name, address, distance).growth;
}

// An address that is missing and one that is empty are treated alike: both give `none`.
QString TRVShopCellBase::shownAddress(const TRVShopItemOutputUIData& data, const QString& none)
{
    const QString address = data.address().value_or(QString());
    return address.isEmpty() ? none : address;
}

// Makes the views once for the cell's life; their texts and pictures come with setDataShopinfo().
void TRVShopCellBase::initUIStyle(const QColor& cardColour)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(242, 242, 242));
    QWidget* content = contentView();
    auto* card = new ui::View(content);
    card->setObjectName(QStringLiteral("mainView"));
    card->setBackgroundColor(cardColour);
    card->setCornerRadius(2);
    card->setBorder(1, kLineGrey);
    m_mainView = card;

    m_shopImageView = new ui::ImageView(card);
    m_shopImageView->setObjectName(QStringLiteral("shopImageView"));
    m_shopImageView->setGeometry(8, 8, 56, 56);
    m_shopNameLabel = new ui::Label(card);
    m_shopNameLabel->setObjectName(QStringLiteral("shopNameLabel"));
    m_shopNameLabel->setFont(ui::Font::system(kNameSize));
    m_shopNameLabel->setNumberOfLines(0);
    m_distanceLabel = new ui::Label(card);
    m_distanceLabel->setObjectName(QStringLiteral("distanceLabel"));
    m_distanceLabel->setFont(ui::Font::system(kSmallSize));
    m_distanceLabel->setTextColor(QColor(118, 118, 118));
    m_distanceLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i) {
        auto* icon = new ui::ImageView(card);
        icon->setObjectName(QStringLiteral("shopContentImageView%1").arg(i));
        m_contentImageViews.append(icon);
    }
    m_shopAddressLabel = new ui::Label(card);
    m_shopAddressLabel->setObjectName(QStringLiteral("shopAddressLabel"));
    m_shopAddressLabel->setFont(ui::Font::system(kSmallSize));
    m_shopAddressLabel->setTextColor(QColor(118, 118, 118));
    m_shopAddressLabel->setNumberOfLines(0);

    // layoutForTexts() places the bar by index, so the order of appending counts: 0 the line
    // across, 1 the divider, 2 the route button, 3 the call button.
    m_bar.append(line(card, QRect()));
    m_bar.append(line(card, QRect()));
    m_gotoButton = barButton(TRVLocalizedString("到这里去"), card);
    m_gotoButton->setObjectName(QStringLiteral("gotoButton"));
    connect(m_gotoButton, &ui::Button::clicked, this, [this] { routeTouched(); });
    m_callButton = barButton(TRVLocalizedString("电话"), card);
    m_callButton->setObjectName(QStringLiteral("callButton"));
    connect(m_callButton, &ui::Button::clicked, this, &TRVShopCellBase::callButtonTouched);
    m_bar << m_gotoButton << m_callButton;
    layoutForTexts();
}

// The card grows by the lines its name and address add; the icons move down
// under the name, and the buttons' bar stays at the card's bottom.
void TRVShopCellBase::layoutForTexts()
{
    // Reads the texts back from the labels, so they must be set before this runs.
    const TextFrames frames = textFrames(m_shopNameLabel->text(), m_shopAddressLabel->text(), m_distanceLabel->text());
    m_shopNameLabel->setGeometry(frames.name);
    m_distanceLabel->setGeometry(frames.distance);
    for (int i = 0; i < m_contentImageViews.size(); ++i)
        m_contentImageViews[i]->setGeometry(kTextLeft + 24 * i, kIconsTop + frames.nameGrowth, kIconSize, kIconSize);
    m_shopAddressLabel->setGeometry(frames.address);
    // The card leaves 5 above and 5 below in a row of m_rowHeight plus growth. With a row height
    // of 130 and a growth of 20 the card is 140 high and the bar starts at 110.
    const int cardHeight = m_rowHeight - 10 + frames.growth;
    m_mainView->setGeometry(8, 5, kCardWidth, cardHeight);
    const int barTop = cardHeight - kBarHeight;
    m_bar[0]->setGeometry(0, barTop, kCardWidth, 1);
    m_bar[1]->setGeometry(kCardWidth / 2, barTop + 6, 1, 18);
    // The buttons cover 1 to 151 and 153 to 303, leaving the middle of the 304 wide card, at 152,
    // to the divider.
    m_bar[2]->setGeometry(1, barTop + 1, 150, 28);
    m_bar[3]->setGeometry(153, barTop + 1, 150, 28);
}

// Sets every part that depends on the shop, as a reused cell still shows the one before.
void TRVShopCellBase::setDataShopinfo(const TRVShopItemOutputUIData& data)
{
    // Kept for callButtonTouched(), which needs the phone number later.
    m_dataShopinfo = data;
    TRVWebImage::setImageWithURL(m_shopImageView, data.storeImageUrl().value_or(QString()),
                                 ui::Image::named(QStringLiteral("lanxshop_none")));
    m_shopNameLabel->setText(data.storeName().value_or(QString()));
    m_shopAddressLabel->setText(shownAddress(data, emptyAddressText()));
    m_distanceLabel->setText(distanceText(data));
    // Only after the three texts are set, since the frames are measured from them.
    layoutForTexts();
    // The card has three places: icons beyond the third are not shown, and places without one get
    // an empty image, which clears what an earlier shop left there.
    const QStringList icons = TRVShopRules::serviceIcons(data.serviceDisplayTemplate());
    for (int i = 0; i < m_contentImageViews.size(); ++i)
        m_contentImageViews[i]->setImage(i < icons.size() ? ui::Image::named(icons[i]) : ui::Image());
}

// The number is both the alert's message and what is dialled. For a shop without one the button
// does nothing.
void TRVShopCellBase::callButtonTouched()
{
    const QString phone = m_dataShopinfo.phone().value_or(QString());
    if (!phone.isEmpty())
        TRVCallAlert::offer(this, QString(), phone, phone);
}
