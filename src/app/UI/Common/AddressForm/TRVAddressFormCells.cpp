/*
 * Builds the rows of an address form and places their parts by fixed offsets from the row's edges.
 * The base row supplies the title, the field style and a usable width; the derived rows add their
 * inputs and place them in layoutSubviews. Taps leave through blocks the form sets, and no row
 * checks what was typed. The region row can grow, so its height for the list and its own layout
 * both come from regionShape, and they agree as long as both get the same text and width.
 */
#include "UI/Common/AddressForm/TRVAddressFormCells.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "text/TextField.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {
constexpr int kFormTitleWidth = 102;
constexpr int kRegionSize = 14;
constexpr qreal kFormTitleFontSize = 14;
// The floor for fitTitle: a title starts at 14 and shrinks no further than this.
constexpr qreal kFormSmallestTitleFontSize = 11;
// The room a title keeps from the field's text after it.
constexpr int kFormTitleRoom = 4;
constexpr int kFormRowHeight = 44;
// A place of more than two lines grows its row, and keeps this room above and below.
constexpr int kRegionInset = 8;

// The chosen place ("香港 澳門半島 聖方濟各堂區（路環）") reads whole: on two
// lines in the row's height, parted between its names or at its bracket, at
// a smaller size down to the floor where two lines at the place's size are
// too narrow; a longer one (the English names a phone in English picks) wraps
// on the lines it needs at the place's size, and the row grows for them.
struct RegionShape
{
    QFont font;
    int rowHeight = kFormRowHeight;
};

// Tries the place on two lines first: the size is fitted to the 44 high row, then the text is
// measured at that size. If it still needs more than two lines, the fitted size is dropped and the
// row grows at size 14. The insets come off the least height and go back on, 28 + 16 = 44, so a
// grown row starts from the plain height; a text 60 high gives 76.
RegionShape regionShape(const QString& place, int width)
{
    const QFont size = ui::Font::system(kRegionSize);
    const QFont fitted = ui::fontFittingLines(size, {place}, width, kFormRowHeight, ui::Screen::smallestTextSize);
    // Line spacing can be fractional, so it is rounded up before doubling: at 16.4 two lines may
    // take 34, and a text of two lines is not mistaken for three.
    if (TRVGrowingText::height(place, fitted, width, 0) <= 2 * qCeil(QFontMetricsF(fitted).lineSpacing()))
        return {fitted, kFormRowHeight};
    return {size, TRVGrowingText::height(place, size, width, kFormRowHeight - 2 * kRegionInset) + 2 * kRegionInset};
}

// The 15 margin and the title lie to the left, and 40 stays free at the right for the location
// picture. In a row 375 wide the label gets 218, from 117 to 335, and the picture starts at 341.
int regionLabelWidth(int contentWidth)
{
    return contentWidth - 15 - kFormTitleWidth - 40;
}
} // namespace

// The title is refitted on every text change, because the derived constructors set their text
// after this one has run.
TRVAddressFormCell::TRVAddressFormCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    m_titleLabel = new ui::Label(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ui::Font::system(kFormTitleFontSize));
    m_titleLabel->setTextColor(titleColor());
    connect(m_titleLabel, &ui::Label::textChanged, this, &TRVAddressFormCell::fitTitle);
}

// Fits from the full size, not from the current font, so a title that was shrunk grows back once
// its text gets shorter or its label wider. It reads the label's width, so layouts set the title's
// geometry before calling it.
void TRVAddressFormCell::fitTitle()
{
    const QFont fitted = ui::fontFittingWidth(ui::Font::system(kFormTitleFontSize), {m_titleLabel->text()},
                                              m_titleLabel->width() - kFormTitleRoom, kFormSmallestTitleFontSize);
    if (m_titleLabel->font() != fitted)
        m_titleLabel->setFont(fitted);
}

void TRVAddressFormCell::styleField(ui::TextField* field, bool enabled)
{
    field->setEnabled(enabled);
    field->setTextColor(enabled ? enabledTextColor() : titleColor());
}

ui::TextField* TRVAddressFormCell::makeField(QWidget* parent, const QString& name)
{
    auto* field = new ui::TextField(parent);
    field->setObjectName(name);
    field->setFont(ui::Font::system(14));
    field->setTextColor(titleColor());
    return field;
}

// Until the content view has a width, 320 stands in, so the widths worked out from it stay
// positive.
int TRVAddressFormCell::contentWidth() const
{
    return contentView()->width() > 0 ? contentView()->width() : 320;
}

// --- Name and detail address ---------------------------------------------------------

TRVAddressFormTextCell::TRVAddressFormTextCell(const QString& reuseIdentifier, const QString& title, QWidget* parent)
    : TRVAddressFormCell(reuseIdentifier, parent)
{
    m_titleLabel->setText(title);
    m_textField = makeField(contentView(), QStringLiteral("textField"));
    // Comes after the field is made, since it styles the field. Inside a constructor the call
    // reaches this class's own version, so an override in a further subclass would not run here.
    setEditEnabled(false);
}

void TRVAddressFormTextCell::setEditEnabled(bool enabled)
{
    TRVAddressFormCell::setEditEnabled(enabled);
    styleField(m_textField, enabled);
}

void TRVAddressFormTextCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    m_titleLabel->setGeometry(15, 0, kFormTitleWidth, 44);
    fitTitle();
    // The field runs from the title's end to 15 short of the right edge: in a row 375 wide it
    // starts at 117 and is 243 wide.
    m_textField->setGeometry(15 + kFormTitleWidth, 7, contentWidth() - 30 - kFormTitleWidth, 30);
}

// --- Phone ---------------------------------------------------------------------------

TRVAddressFormPhoneCell::TRVAddressFormPhoneCell(const QString& reuseIdentifier, QWidget* parent)
    : TRVAddressFormCell(reuseIdentifier, parent)
{
    // The kind button takes the title's place in this row, so the inherited label stays hidden.
    m_titleLabel->hide();
    m_titleButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_titleButton->setObjectName(QStringLiteral("titleButton"));
    m_titleButton->setFont(ui::Font::system(14));
    m_titleButton->setTitleColor(titleColor());
    m_titleButton->setContentAlignment(ui::Button::Alignment::Left);
    m_textField = makeField(contentView(), QStringLiteral("textField"));
    m_exterNumTextField = makeField(contentView(), QStringLiteral("exterNumTextField"));
    m_exterNumTextField->setPlaceholderText(TRVLocalizedString("区号"));
    m_telephoneTextField = makeField(contentView(), QStringLiteral("telephoneTextField"));
    m_telephoneTextField->setPlaceholderText(TRVLocalizedString("电话号码"));
    m_line = new QWidget(contentView());
    m_line->setObjectName(QStringLiteral("line"));
    // A plain child QWidget paints no background of its own; with this set it fills itself with
    // the palette's Window colour, which draws the divider.
    m_line->setAutoFillBackground(true);
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Window, titleColor());
    m_line->setPalette(palette);
    connect(m_titleButton, &ui::Button::clicked, this, &TRVAddressFormPhoneCell::changePhoneTypeButtonTouched);
    // Sets the button's title and which fields show, so it needs the button, the fields and the
    // divider to exist already.
    setIsMobile(true);
    setEditEnabled(false);
}

// The hidden fields are styled too, so a later change of kind shows them in the right state
// without another call.
void TRVAddressFormPhoneCell::setEditEnabled(bool enabled)
{
    TRVAddressFormCell::setEditEnabled(enabled);
    for (ui::TextField* field : {m_textField, m_exterNumTextField, m_telephoneTextField})
        styleField(field, enabled);
}

// The mobile field and the landline group share the same stretch of the row, so one side is hidden
// whenever the other shows, and the shown side is raised above it.
void TRVAddressFormPhoneCell::setIsMobile(bool isMobile)
{
    m_isMobile = isMobile;
    m_titleButton->setTitle(isMobile ? TRVLocalizedString("手机") : TRVLocalizedString("固话"));
    m_textField->setVisible(isMobile);
    m_exterNumTextField->setVisible(!isMobile);
    m_line->setVisible(!isMobile);
    m_telephoneTextField->setVisible(!isMobile);
    if (isMobile) {
        m_textField->raise();
    } else {
        m_exterNumTextField->raise();
        m_line->raise();
        m_telephoneTextField->raise();
    }
}

void TRVAddressFormPhoneCell::changePhoneTypeButtonTouched()
{
    // Calling an empty std::function throws, so a tap before the form has set its block does
    // nothing.
    if (m_block)
        m_block(m_titleButton->geometry());
}

// Both kinds are placed whichever is showing, so setIsMobile needs no new layout. In a row 375
// wide the mobile field spans 117 to 360; the area code spans 117 to 192, the divider stands at
// 196 and the landline number spans 204 to 360.
void TRVAddressFormPhoneCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int left = 15 + kFormTitleWidth;
    m_titleButton->setGeometry(15, 7, kFormTitleWidth - 10, 30);
    m_textField->setGeometry(left, 7, contentWidth() - 15 - left, 30);
    m_exterNumTextField->setGeometry(left, 7, 75, 30);
    m_line->setGeometry(left + 79, 14, 1, 16);
    m_telephoneTextField->setGeometry(left + 87, 7, contentWidth() - 15 - left - 87, 30);
}

// --- Region --------------------------------------------------------------------------

TRVAddressFormRegionCell::TRVAddressFormRegionCell(const QString& reuseIdentifier, QWidget* parent)
    : TRVAddressFormCell(reuseIdentifier, parent)
{
    m_titleLabel->setText(TRVLocalizedString("所在地区"));
    m_regionLabel = new ui::Label(contentView());
    m_regionLabel->setObjectName(QStringLiteral("regionLabel"));
    m_regionLabel->setFont(ui::Font::system(kRegionSize));
    m_regionLabel->setNumberOfLines(0);
    m_regionLabel->setTextColor(titleColor());
    // Set before the connection below is made: the layout it triggers uses the picture and the
    // button, which do not exist yet.
    m_regionLabel->setText(TRVLocalizedString("选择地区"));
    // The form fills the place after the row was laid out.
    connect(m_regionLabel, &ui::Label::textChanged, this, &TRVAddressFormRegionCell::layoutSubviews);
    m_locationImageView = new ui::ImageView(ui::Image::named(QStringLiteral("address_location")), contentView());
    m_locationImageView->setObjectName(QStringLiteral("locationImageView"));
    m_regionButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_regionButton->setObjectName(QStringLiteral("regionButton"));
    connect(m_regionButton, &ui::Button::clicked, this, &TRVAddressFormRegionCell::regionButtonTouched);
    setEditEnabled(false);
}

// `width` must be the content view's width, as the layout subtracts the same margins from it;
// another width could wrap the place on a different number of lines than the row has room for.
int TRVAddressFormRegionCell::rowHeight(const QString& place, int width)
{
    return regionShape(place, regionLabelWidth(width)).rowHeight;
}

// The label has no enabled look of its own here, so it takes the fields' colours, while the button
// decides whether a tap counts.
void TRVAddressFormRegionCell::setEditEnabled(bool enabled)
{
    TRVAddressFormCell::setEditEnabled(enabled);
    m_regionButton->setEnabled(enabled);
    m_regionLabel->setTextColor(enabled ? enabledTextColor() : titleColor());
}

void TRVAddressFormRegionCell::regionButtonTouched()
{
    if (m_block)
        m_block();
}

void TRVAddressFormRegionCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int left = 15 + kFormTitleWidth;
    m_titleLabel->setGeometry(15, 0, kFormTitleWidth, 44);
    fitTitle();
    const RegionShape shape = regionShape(m_regionLabel->text(), regionLabelWidth(contentWidth()));
    // A plain row gives the label its whole 44. A grown one keeps 8 free above and below: a row of
    // 76 puts a label 60 high at 8.
    const int inset = shape.rowHeight > kFormRowHeight ? kRegionInset : 0;
    m_regionLabel->setGeometry(left, inset, regionLabelWidth(contentWidth()), shape.rowHeight - 2 * inset);
    if (m_regionLabel->font() != shape.font)
        m_regionLabel->setFont(shape.font);
    // Centred in the row's height: at 12 in a row of 44, at 28 in a row of 76. The title keeps its
    // place in the top 44.
    m_locationImageView->setGeometry(contentWidth() - 34, (shape.rowHeight - 20) / 2, 20, 20);
    // The button covers the label and the picture up to the row's end, and is raised so that it
    // takes the taps on both.
    m_regionButton->setGeometry(left, 0, contentWidth() - left, shape.rowHeight);
    m_regionButton->raise();
}

// --- Default ---------------------------------------------------------------------------

TRVAddressFormDefaultCell::TRVAddressFormDefaultCell(const QString& reuseIdentifier, const QString& title,
                                                     QWidget* parent)
    : TRVAddressFormCell(reuseIdentifier, parent)
{
    m_titleLabel->setText(title);
    m_defaultSwitch = new ui::Switch(contentView());
    m_defaultSwitch->setObjectName(QStringLiteral("defaultSwitch"));
    m_defaultSwitch->setOn(false);
    setEditEnabled(false);
}

// The title may run up to 9 short of the switch. In a row 375 wide it ends at 300, and the switch
// spans 309 to 360.
void TRVAddressFormDefaultCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    m_titleLabel->setGeometry(15, 0, contentWidth() - 90, 44);
    fitTitle();
    m_defaultSwitch->setGeometry(contentWidth() - 66, 7, 51, 31);
}
