/*
 * Lays out a coupon card whose height follows its texts. framesFor holds the geometry for both
 * sides: heightFor uses it to tell the table how high a row must be, and layoutSubviews uses it to
 * place the views, so the two agree as long as they get the same texts and width. It works
 * downwards, from the description to the validity to a band that holds the source and the two
 * buttons. Setting one of the three wrapping labels triggers a new layout through textChanged.
 */
#include "UI/Mainland/Notification/CouponDetail/TRVCouponCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVGrowingText.h"

#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/View.h"

#include <QtMath>

namespace {

// kCardInset and kCardTop place the card in the row; the other positions are measured inside the
// card. kTextLeft clears the picture, which ends at 8 + 74 = 82.
constexpr int kCardInset = 8;
constexpr int kCardTop = 5;
constexpr int kTextLeft = 90;
constexpr int kTextRightInset = 8;
constexpr int kButtonRightInset = 6;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 4;
constexpr int kPortMinWidth = 50;
constexpr int kActivityMinWidth = 60;
// The number label above ends at 6 + 18 = 24, which leaves 2 free.
constexpr int kDescriptionTop = 26;
constexpr int kLineHeight = 16;
constexpr int kCardBottomInset = 8;

// Measuring and drawing both take their fonts from these functions. A label given another font
// would no longer fit the height worked out for it.
QFont descriptionFont() { return ui::Font::system(12); }
QFont smallFont() { return ui::Font::system(11); }
QFont buttonFont() { return ui::Font::system(12); }

ui::Label* line(QWidget* parent, const QFont& font, const QColor& colour)
{
    auto* label = new ui::Label(font, parent);
    label->setTextColor(colour);
    return label;
}

// A framed button at least `width` wide, wider where its title needs it to
// keep clear of the frame on both sides ("Coupon").
int buttonWidth(const QString& title, int width)
{
    // Each side needs the 1-wide border, the text clearance and 1 more. The title's width is
    // rounded up so that a fraction of a pixel is not cut off.
    constexpr int side = 1 + ui::Screen::textClearance + 1;
    return qMax(width, qCeil(ui::textAdvance(title, buttonFont())) + 2 * side);
}

ui::Button* pageButton(const QString& title, QWidget* parent)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(title);
    button->setTitleColor(TRVColors::kRed);
    button->setFont(buttonFont());
    button->setBorder(1, TRVColors::kRed);
    button->setCornerRadius(2);
    return button;
}

int wrappedHeight(const QString& text, const QFont& font, int width)
{
    return TRVGrowingText::height(text, font, width, kLineHeight);
}

// Where the card's texts and buttons stand in a row `width` wide.
struct Frames
{
    QRect card;
    QRect description;
    QRect expiry;
    QRect activity;
    QRect port;
    QRect source;
};

Frames framesFor(const QString& description, const QString& expiry, const QString& source, int width)
{
    Frames frames;
    // In a row 320 wide the card is 304 wide and its text 304 - 90 - 8 = 206.
    const int cardWidth = width - 2 * kCardInset;
    const int textWidth = cardWidth - kTextLeft - kTextRightInset;
    frames.description = QRect(kTextLeft, kDescriptionTop, textWidth, wrappedHeight(description, descriptionFont(), textWidth));
    // The validity ("2027-03-01前有效") takes the card's width, and the lines
    // it needs written out in full; the merchant's short name stands beside
    // the two buttons.
    frames.expiry = QRect(kTextLeft, frames.description.bottom() + 3, textWidth, wrappedHeight(expiry, smallFont(), textWidth));
    // The buttons are placed from the right edge and the source gets what is left. With both at
    // their minimum in a 304-wide card, the port button starts at 304 - 6 - 50 = 248, the activity
    // button at 248 - 4 - 60 = 184, and the source is 184 - 4 - 90 = 90 wide. Wider titles narrow
    // the source, which may then wrap.
    const int portWidth = buttonWidth(TRVLocalizedString("优惠券"), kPortMinWidth);
    const int activityWidth = buttonWidth(TRVLocalizedString("活动详情"), kActivityMinWidth);
    const int portLeft = cardWidth - kButtonRightInset - portWidth;
    const int activityLeft = portLeft - kButtonGap - activityWidth;
    const int sourceWidth = activityLeft - kButtonGap - kTextLeft;
    const int sourceHeight = wrappedHeight(source, smallFont(), sourceWidth);
    // QRect::bottom() is top + height - 1, so + 1 means directly below, and the + 3 above leaves a
    // gap of 2.
    const int bandTop = frames.expiry.bottom() + 1;
    const int band = qMax(kButtonHeight, sourceHeight);
    // The buttons are centred in the band, which grows when the source is higher than they are.
    frames.port = QRect(portLeft, bandTop + (band - kButtonHeight) / 2, portWidth, kButtonHeight);
    frames.activity = QRect(activityLeft, frames.port.y(), activityWidth, kButtonHeight);
    frames.source = QRect(kTextLeft, bandTop + 1 + (band - sourceHeight) / 2, sourceWidth, sourceHeight);
    // With texts 16 high, the validity starts at 44, the band at 60, and the card needs 60 + 22 +
    // 8 = 90, exactly the minimum, so the row is 100. A description 32 high moves the band to 76
    // and makes the row 116.
    const int cardHeight = qMax(TRVCouponCell::Height - 2 * kCardTop, bandTop + band + kCardBottomInset);
    frames.card = QRect(kCardInset, kCardTop, cardWidth, cardHeight);
    return frames;
}

} // namespace

TRVCouponCell::TRVCouponCell() : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    m_card = new ui::View(content);
    m_card->setBackgroundColor(Qt::white);
    m_card->setBorder(1, QColor(220, 220, 220));
    m_couponIV = new ui::ImageView(m_card);
    m_couponIV->setGeometry(8, 8, 74, 74);
    m_couponNoLbl = line(m_card, ui::Font::system(14), Qt::black);
    // 206 is the text width in a row 320 wide; layoutSubviews adjusts it to the real width.
    m_couponNoLbl->setGeometry(kTextLeft, 6, 206, 18);
    m_descriptLbl = line(m_card, descriptionFont(), QColor(109, 109, 114));
    m_descriptLbl->setNumberOfLines(0);
    m_expiryDateLbl = line(m_card, smallFont(), QColor(109, 109, 114));
    m_expiryDateLbl->setNumberOfLines(0);
    m_portBtn = pageButton(TRVLocalizedString("优惠券"), m_card);
    m_portBtn->setObjectName(QStringLiteral("portBtn"));
    m_activityBtn = pageButton(TRVLocalizedString("活动详情"), m_card);
    m_activityBtn->setObjectName(QStringLiteral("activityBtn"));
    m_sourceLbl = line(m_card, smallFont(), QColor(109, 109, 114));
    m_sourceLbl->setNumberOfLines(0);
    // The list fills the labels after the row was laid out at its height.
    for (ui::Label* label : {m_descriptLbl.data(), m_expiryDateLbl.data(), m_sourceLbl.data()})
        connect(label, &ui::Label::textChanged, this, &TRVCouponCell::layoutSubviews);
    layoutSubviews();
}

// The texts must be the very ones later set on the labels, or the card will not fit the row. The
// card's top margin is counted again below it.
int TRVCouponCell::heightFor(const QString& description, const QString& expiry, const QString& source, int width)
{
    return framesFor(description, expiry, source, width).card.height() + 2 * kCardTop;
}

void TRVCouponCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // m_sourceLbl is the last view the constructor makes, so once it is set all the views placed
    // below exist. A view created after it would need this check moved.
    if (!m_sourceLbl) // the base lays out while it is being made
        return;
    // 320 serves until the content view has a width of its own.
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const Frames frames = framesFor(m_descriptLbl->text(), m_expiryDateLbl->text(), m_sourceLbl->text(), width);
    m_card->setGeometry(frames.card);
    m_couponNoLbl->resize(frames.description.width(), m_couponNoLbl->height());
    m_descriptLbl->setGeometry(frames.description);
    m_expiryDateLbl->setGeometry(frames.expiry);
    m_portBtn->setGeometry(frames.port);
    m_activityBtn->setGeometry(frames.activity);
    m_sourceLbl->setGeometry(frames.source);
}
