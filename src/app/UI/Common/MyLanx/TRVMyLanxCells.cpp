/*
 * Builds and fills the member tab's four kinds of row. Each constructor makes the child widgets
 * once, updateWithDictionary pours a Member or a menu Row into them, and layoutSubviews places
 * them again whenever the size or content calls for it. The score and menu rows also carry an
 * enabled look, which updateWithDictionary turns into colours and images, so setEnabledLook has to
 * come before it. The rows decide nothing about the member: texts come ready from the rules, and
 * clicks go out through the blocks the owner sets.
 */
#include "UI/Common/MyLanx/TRVMyLanxCells.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVDataController.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

namespace {

// A plain child QWidget paints no background of its own, so auto-fill is what makes the palette's
// grey visible. The caller gives the line its geometry; the parent owns it.
QWidget* lineView(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    line->setPalette(palette);
    return line;
}

using TRVColors::kRed;

} // namespace

TRVMyLanxLoginCell::TRVMyLanxLoginCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setBackgroundColor(kRed);
    m_noteLabel = new ui::Label(TRVLocalizedString("您还未登录，赶紧登录吧！"), contentView());
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setTextColor(Qt::white);
    m_noteLabel->setFont(ui::Font::system(15));
    m_loginButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setCornerRadius(3);
    // The alpha works out as int(140.25) = 140, so the red of the row shines through the button.
    m_loginButton->setBackgroundColor(QColor(202, 252, 211, int(0.55 * 255)));
    m_loginButton->setFont(ui::Font::system(14));
    m_loginButton->setTitleColor(QColor(3, 28, 6));
    m_loginButton->setTitle(TRVLocalizedString("立即登录"));
    // The row itself asks for the login; the button lets the touch through to it.
    m_loginButton->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRVMyLanxLoginCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // The button is made after the label, so a non-null button means both children exist.
    if (!m_loginButton) // the base lays out while it is being made
        return;
    m_noteLabel->setGeometry(15, 10, width() - 30, 20);
    m_loginButton->setGeometry(15, 36, 90, 26);
}

TRVMyLanxUserInfoCell::TRVMyLanxUserInfoCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setBackgroundColor(kRed);
    setAccessoryType(Accessory::DisclosureIndicator);
    m_usernameLabel = new ui::Label(contentView());
    m_usernameLabel->setObjectName(QStringLiteral("usernameLabel"));
    m_usernameLabel->setTextColor(Qt::white);
    // Both labels get their geometry here once, as this row has no layout of its own: they stay
    // 250 wide whatever the row's width. The name ends at 36 and the grade starts at 40.
    m_usernameLabel->setGeometry(15, 12, 250, 24);
    // A long name (the server takes twenty characters) takes a smaller size
    // down to the floor, as a bar's title does, and reads whole on its line.
    TRVGrowingText::fitsItsLine(m_usernameLabel, 17);
    m_userlevelLabel = new ui::Label(contentView());
    m_userlevelLabel->setObjectName(QStringLiteral("userlevelLabel"));
    m_userlevelLabel->setFont(ui::Font::system(12));
    m_userlevelLabel->setTextColor(Qt::white);
    m_userlevelLabel->setGeometry(15, 40, 250, 18);
}

// The grade shown is looked up from gradeCode; member.userlevel is not read here. Both texts are
// set on each call, even when empty, so that a reused row drops the previous member's name and
// grade.
void TRVMyLanxUserInfoCell::updateWithDictionary(const TRVMyLanxRules::Member& member)
{
    const QString grade = TRVDataController::localizedText(member.gradeCode);
    m_userlevelLabel->setText(grade);
    m_userlevelLabel->setVisible(!grade.isEmpty());
    m_usernameLabel->setText(TRVMyLanxRules::displayName(member));
}

TRVMyLanxScoreCell::TRVMyLanxScoreCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    // Each half is a button of its own, so the row as a whole shows no selection.
    setSelectionStyle(SelectionStyle::None);
    // Builds one half. The pointers come in by reference, so the same steps fill the members of
    // either side. Icon and labels are children of the button, which makes their coordinates
    // relative to their half: the layout can use the same numbers for both. The name gives the
    // object names, for example "score" gives "scoreButton" and "scoreNumberLabel".
    auto half = [this](ui::Button*& button, ui::ImageView*& icon, ui::Label*& number, ui::Label*& title,
                       const QString& name, const QString& text) {
        button = new ui::Button(ui::Button::Type::Custom, contentView());
        button->setObjectName(name + QStringLiteral("Button"));
        icon = new ui::ImageView(button);
        number = new ui::Label(button);
        number->setObjectName(name + QStringLiteral("NumberLabel"));
        number->setFont(ui::Font::system(12));
        number->setTextColor(kRed);
        number->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title = new ui::Label(text, button);
        title->setObjectName(name + QStringLiteral("TitleLabel"));
        title->setFont(ui::Font::system(14));
    };
    half(m_scoreButton, m_scoreIcon, m_scoreNumberLabel, m_scoreTitleLabel, QStringLiteral("score"),
         TRVLocalizedString("积分"));
    half(m_discountButton, m_discountIcon, m_discountNumberLabel, m_discountTitleLabel, QStringLiteral("discount"),
         TRVLocalizedString("优惠劵"));
    // Made last, because layoutSubviews takes a null line to mean that the row is still being
    // built.
    m_line = lineView(contentView());
    // The block is looked up at the click, not now, so it may be set or replaced later. The test
    // matters because calling an empty std::function throws.
    connect(m_scoreButton, &ui::Button::clicked, this, [this] {
        if (m_showMyScoreBlock)
            m_showMyScoreBlock();
    });
    connect(m_discountButton, &ui::Button::clicked, this, [this] {
        if (m_showMyDiscountBlock)
            m_showMyDiscountBlock();
    });
}

void TRVMyLanxScoreCell::updateWithDictionary(const TRVMyLanxRules::Member& member)
{
    const QColor titleColor = m_enabled ? QColor(109, 109, 114) : QColor(190, 190, 190);
    m_scoreTitleLabel->setTextColor(titleColor);
    m_discountTitleLabel->setTextColor(titleColor);
    m_scoreIcon->setImage(ui::Image::named(m_enabled ? QStringLiteral("score_enable") : QStringLiteral("score_unable")));
    m_discountIcon->setImage(
        ui::Image::named(m_enabled ? QStringLiteral("discount_enable") : QStringLiteral("discount_unable")));
    m_scoreNumberLabel->setVisible(m_enabled);
    m_discountNumberLabel->setVisible(m_enabled);
    // This is the gap below the 18 high title. In a row 52 high, 8 puts the title at 52 - 8 - 18 =
    // 26, under the number that ends at 22; with the number hidden, 17 puts it at 17 with 17 left
    // below, which centres it.
    m_titleBottom = m_enabled ? 8 : 17;
    m_scoreNumberLabel->setText(member.score);
    m_discountNumberLabel->setText(member.discount);
    // The layout depends on the look and on how wide the numbers are, and new texts need not
    // change the row's size. It therefore runs here directly, after both texts are set.
    layoutSubviews();
}

void TRVMyLanxScoreCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    if (!m_line)
        return;
    const int half = width() / 2;
    const int h = height();
    m_scoreButton->setGeometry(0, 0, half, h);
    // The right half takes the odd pixel: a width of 375 gives 187 and 188, so no gap is left at
    // the edge.
    m_discountButton->setGeometry(half, 0, width() - half, h);
    // The texts start clear of the icon and end clear of the line between the
    // halves (and of the screen's edge): "网络不给力啊，亲!" reads in full there,
    // a longer text takes a smaller size first. A figure still too wide there
    // (a points total of nineteen digits, as the server counts them in 64
    // bits) takes the half's top line from the icon's edge, and the icon
    // stands beside its title below it: one word, it is never cut.
    constexpr int iconLeft = 20;
    constexpr int iconSize = 24;
    constexpr int textLeft = iconLeft + iconSize + 2 * ui::Screen::textClearance;
    constexpr int textRight = ui::Screen::textClearance + 1;
    for (auto [icon, number, title] : {std::tuple{m_scoreIcon, m_scoreNumberLabel, m_scoreTitleLabel},
                                       std::tuple{m_discountIcon, m_discountNumberLabel, m_discountTitleLabel}}) {
        title->setGeometry(textLeft, h - m_titleBottom - 18, 90, 18);
        // With a half of 160 and a clearance c this is 160 - (44 + 2c) - (c + 1) = 115 - 3c.
        const int beside = half - textLeft - textRight;
        QFont font = ui::Font::systemFitting(12, number->text(), beside);
        // The fitted font may still be too wide, so the text is measured again with it. A disabled
        // row takes this branch whatever its text, since its number is hidden and the icon should
        // stay centred.
        if (!m_enabled || ui::textAdvance(number->text(), font) <= beside) {
            icon->setGeometry(iconLeft, (h - iconSize) / 2, iconSize, iconSize);
            number->setGeometry(textLeft, 6, beside, 16);
        } else {
            // Starting at the icon's edge gains the icon and its two clearances: for a half of 160
            // it gives 139 - c instead of 115 - 3c. The font is fitted afresh from 12, so the text
            // shrinks no more than this wider place needs.
            const int across = half - iconLeft - textRight;
            font = ui::Font::systemFitting(12, number->text(), across);
            number->setGeometry(iconLeft, 3, across, 16);
            // The icon is 6 taller than the title, so it starts 3 above it: in a row 52 high at
            // 23, clear of the number that ends at 19.
            icon->setGeometry(iconLeft, title->y() + (title->height() - iconSize) / 2, iconSize, iconSize);
        }
        number->setFont(font);
    }
    m_line->setGeometry(half, 8, 1, h - 16);
}

TRVMyLanxBaseCell::TRVMyLanxBaseCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setAccessoryType(Accessory::DisclosureIndicator);
    m_icon = new ui::ImageView(contentView());
    m_icon->setObjectName(QStringLiteral("icon"));
    m_cellTitle = new ui::Label(contentView());
    m_cellTitle->setObjectName(QStringLiteral("cellTitle"));
    m_cellTitle->setFont(ui::Font::system(15));
    // The line belongs to the cell, not to the content view, so it is placed in the cell's own
    // coordinates and can run to the right edge under the accessory.
    m_line = lineView(this);
}

// Despite its name, highlightImage is the icon of the enabled look, not of a pressed row. The
// chosen name is kept so that iconName() can tell which of the two is shown.
void TRVMyLanxBaseCell::updateWithDictionary(const TRVMyLanxRules::Row& row)
{
    m_cellTitle->setTextColor(m_enabled ? QColor(60, 60, 60) : QColor(190, 190, 190));
    m_iconName = m_enabled ? row.highlightImage : row.image;
    m_icon->setImage(ui::Image::named(m_iconName));
    m_cellTitle->setText(row.title);
}

void TRVMyLanxBaseCell::setBottomLine(bool last)
{
    m_lastInSection = last;
    layoutSubviews();
}

void TRVMyLanxBaseCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    if (!m_line)
        return;
    m_icon->setGeometry(15, (height() - 22) / 2, 22, 22);
    // This leaves 43 free on the right (47 + width - 90) for the disclosure arrow.
    m_cellTitle->setGeometry(47, 0, width() - 90, height());
    const int left = m_lastInSection ? 0 : 8;
    m_line->setGeometry(left, height() - 1, width() - left, 1);
    // The line and the content view are siblings, so it has to be raised or the content view could
    // cover it.
    m_line->raise();
}
