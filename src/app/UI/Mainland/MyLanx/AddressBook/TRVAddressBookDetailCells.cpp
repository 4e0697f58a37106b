/*
 * Builds and places the rows of the address form. The base constructor makes the caption; each
 * derived constructor adds its own controls, passes button taps to the block set by the form, and
 * ends with setEditEnabled(false), so the form has to enable a row when it configures it.
 * Placement happens in layoutSubviews() from fixed offsets and the current content width, and the
 * region row can also grow in height.
 */
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"
#include "UI/Common/Base/TRVColors.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Switch.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "text/TextField.h"

namespace {

// Width of the caption column. Inputs start at 15 + 70 = 85 in every row that has a text field,
// which keeps them in line; heightShowing() counts on the same value.
constexpr int kTitleWidth = 70;
// Between the contacts button's figure and its title.
constexpr int kContactGap = ui::Screen::textClearance;

// The new field belongs to its parent, as with any Qt child. The font size 14 is assumed again in
// heightShowing(), so the two have to change together.
ui::TextField* makeField(QWidget* parent, const QString& name, const QString& placeholder)
{
    auto* field = new ui::TextField(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    field->setFont(ui::Font::system(14));
    return field;
}

// Before the first layout the content may have no width yet. The fallback of 320 keeps the
// subtractions in layoutSubviews() positive, for example 320 - 70 - 25 = 225 for a number field.
int widthOf(const QWidget* content) { return content->width() > 0 ? content->width() : 320; }

} // namespace

TRVAddressBookDetailCell::TRVAddressBookDetailCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    m_titleLabel = new ui::Label(contentView());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ui::Font::system(14));
    m_titleLabel->setTextColor(titleColor());
    // A caption longer than its column (the English "Street address") takes a second line.
    m_titleLabel->setNumberOfLines(2);
}

// A disabled field takes the grey of the captions, so it reads as plain text and not as an input.
void TRVAddressBookDetailCell::styleField(ui::TextField* field, bool enabled)
{
    field->setEnabled(enabled);
    field->setTextColor(enabled ? enabledTextColor() : titleColor());
}

// --- Name and number -----------------------------------------------------------------

TRVAddressBookDetailNameMobeilCell::TRVAddressBookDetailNameMobeilCell(QWidget* parent)
    : TRVAddressBookDetailCell(reuseIdentifier(), parent)
{
    m_titleLabel->setText(TRVLocalizedString("联系人"));
    m_nameTextField = makeField(contentView(), QStringLiteral("nameTextField"), TRVLocalizedString("姓名"));
    m_mobileTitleButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_mobileTitleButton->setObjectName(QStringLiteral("mobileTitleButton"));
    m_mobileTitleButton->setFont(ui::Font::system(14));
    m_mobileTitleButton->setTitleColor(titleColor());
    // Its title starts where the titles of the other rows do.
    m_mobileTitleButton->setContentAlignment(ui::Button::Alignment::Left);
    m_mobileTextField = makeField(contentView(), QStringLiteral("mobileTextField"), TRVLocalizedString("手机号"));
    m_mobileTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_telephoneTextField =
        makeField(contentView(), QStringLiteral("telephoneTextField"), TRVLocalizedString("区号和固话号码"));
    m_telephoneTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_line = new QWidget(contentView());
    m_line->setAutoFillBackground(true);
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Window, lineColor());
    m_line->setPalette(palette);
    // The contacts button's title stands as it is.
    m_addressBookButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_addressBookButton->setObjectName(QStringLiteral("addressBookButton"));
    m_addressBookButton->setFont(ui::Font::system(14));
    m_addressBookButton->setTitle(TRVLocalizedString("选择联系人"));
    m_addressBookButton->setTitleColor(titleColor());
    m_addressBookButton->setImage(ui::Image::named(QStringLiteral("contact")));
    m_addressBookButton->setBorder(0.3, lineColor());
    // The figure and the title stand apart, the pair still centred.
    m_addressBookButton->setImageInsets(QMargins(0, 0, kContactGap / 2, 0));
    m_addressBookButton->setTitleInsets(QMargins(kContactGap / 2, 0, 0, 0));
    // The block is looked up at the tap, so it may be set or replaced after construction. It
    // receives the button's frame in contentView() coordinates, which the form needs to place its
    // chooser next to the button.
    connect(m_mobileTitleButton, &ui::Button::clicked, this, [this] {
        if (m_block)
            m_block(m_mobileTitleButton->geometry());
    });
    connect(m_addressBookButton, &ui::Button::clicked, this, [this] {
        if (m_addressBookBlock)
            m_addressBookBlock(m_addressBookButton->geometry());
    });
    // Both calls use the fields and the button made above, so they have to stay at the end.
    // setIsMobile() also gives the number kind button its first title and hides one of the two
    // number fields.
    setEditEnabled(false);
    setIsMobile(true);
}

void TRVAddressBookDetailNameMobeilCell::setEditEnabled(bool enabled)
{
    // The base call stores the flag that editEnabled() returns. The hidden number field is styled
    // along with the visible one, so a later setIsMobile() shows it in the right state.
    TRVAddressBookDetailCell::setEditEnabled(enabled);
    for (ui::TextField* field : {m_nameTextField, m_mobileTextField, m_telephoneTextField})
        styleField(field, enabled);
}

void TRVAddressBookDetailNameMobeilCell::setIsMobile(bool isMobile)
{
    // Switching the kind changes visibility and the button's title but leaves the text of both
    // fields alone, so a number typed under the other kind is still there to be read.
    m_isMobile = isMobile;
    m_mobileTitleButton->setTitle(isMobile ? TRVLocalizedString("手机") : TRVLocalizedString("固话"));
    m_mobileTextField->setVisible(isMobile);
    m_telephoneTextField->setVisible(!isMobile);
    m_telephoneTextField->raise();
}

void TRVAddressBookDetailNameMobeilCell::layoutSubviews()
{
    TRVAddressBookDetailCell::layoutSubviews();
    const int width = widthOf(contentView());
    m_titleLabel->setGeometry(15, 0, kTitleWidth, 44);
    // The contacts button is as wide as its picture and title need, apart and
    // clear of its border (at least 100); the name takes what is left.
    const int buttonWidth =
        qMax(100, m_addressBookButton->sizeThatFits().width() + kContactGap + 2 * ui::Screen::framedTextInset);
    // With a width of 320 and the smallest button of 100, the name field is 320 - 70 - 30 - 100 =
    // 120 wide and ends at 205, while the button runs from 208 to 308. A wider button title takes
    // its space from the name.
    m_nameTextField->setGeometry(15 + kTitleWidth, 0, width - kTitleWidth - 30 - buttonWidth, 44);
    m_addressBookButton->setGeometry(width - 12 - buttonWidth, 8, buttonWidth, 28);
    m_line->setGeometry(15, 44, width - 15, 1);
    m_mobileTitleButton->setGeometry(15, 44, kTitleWidth - 10, 44);
    // Both number fields share one frame, as just one of them shows at a time.
    m_mobileTextField->setGeometry(15 + kTitleWidth, 44, width - kTitleWidth - 25, 44);
    m_telephoneTextField->setGeometry(15 + kTitleWidth, 44, width - kTitleWidth - 25, 44);
}

// --- Region ------------------------------------------------------------------------

TRVAddressBookDetailRegionCell::TRVAddressBookDetailRegionCell(QWidget* parent)
    : TRVAddressBookDetailCell(reuseIdentifier(), parent)
{
    m_titleLabel->setText(TRVLocalizedString("所在地区"));
    m_regionTextField = makeField(contentView(), QStringLiteral("regionTextField"), TRVLocalizedString("请选择省市"));
    // Disabled for good, so that it takes no typing; setEditEnabled() below leaves this state
    // alone.
    m_regionTextField->setEnabled(false);
    // A located region is written whole, down to its district, in a smaller font where it must.
    m_regionTextField->setAdjustsFontSizeToFitWidth(true);
    // The whole row opens the picker; the field only shows the region.
    m_regionButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_regionButton->setObjectName(QStringLiteral("regionButton"));
    m_autoSetRegionButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_autoSetRegionButton->setObjectName(QStringLiteral("autoSetRegionButton"));
    m_autoSetRegionButton->setImage(ui::Image::named(QStringLiteral("position")));
    connect(m_regionButton, &ui::Button::clicked, this, [this] {
        if (m_block)
            m_block();
    });
    connect(m_autoSetRegionButton, &ui::Button::clicked, this, [this] {
        if (m_autoRegionBlock)
            m_autoRegionBlock();
    });
    setEditEnabled(false);
}

void TRVAddressBookDetailRegionCell::setEditEnabled(bool enabled)
{
    TRVAddressBookDetailCell::setEditEnabled(enabled);
    // Does not go through styleField(), since that would enable the field for typing. The button
    // gets the enabled state and the field just the matching colour.
    m_regionButton->setEnabled(enabled);
    m_regionTextField->setTextColor(enabled ? enabledTextColor() : titleColor());
}

void TRVAddressBookDetailRegionCell::setAutoSetRegionButtonEnable(bool enabled)
{
    // Picture and enabled state change together, so the user can see whether a tap will locate.
    m_autoSetRegionButton->setImage(
        ui::Image::named(enabled ? QStringLiteral("home_waybill_location") : QStringLiteral("position")));
    m_autoSetRegionButton->setEnabled(enabled);
}

int TRVAddressBookDetailRegionCell::heightShowing(const QString& region, int width)
{
    // Static, so that the table can ask for the height without a cell. The width has to match the
    // field's frame in layoutSubviews(): in a list 375 wide the text gets 375 - 70 - 60 = 245. If
    // the two differ, a long region is measured for a different space than it is drawn in.
    return ui::TextField::heightShowingWhole(region, ui::Font::system(14), QSize(width - kTitleWidth - 60, 44), true);
}

void TRVAddressBookDetailRegionCell::layoutSubviews()
{
    TRVAddressBookDetailCell::layoutSubviews();
    const int width = widthOf(contentView());
    // Follows the row height that heightShowing() gave, but does not go below one line of 44. The
    // caption and the locate button stay in that first line.
    const int height = qMax(44, contentView()->height());
    m_titleLabel->setGeometry(15, 0, kTitleWidth, 44);
    m_regionTextField->setGeometry(15 + kTitleWidth, 0, width - kTitleWidth - 60, height);
    // Same frame as the field. The button is created after it and so lies on top, which is how it
    // gets the taps. At a width of 320 both run from 85 to 275, and the locate button starts at
    // 276.
    m_regionButton->setGeometry(15 + kTitleWidth, 0, width - kTitleWidth - 60, height);
    m_autoSetRegionButton->setGeometry(width - 44, 0, 44, 44);
}

// --- Detail address ----------------------------------------------------------------

TRVAddressBookDetailAddressCell::TRVAddressBookDetailAddressCell(QWidget* parent)
    : TRVAddressBookDetailCell(reuseIdentifier(), parent)
{
    m_titleLabel->setText(TRVLocalizedString("详细地址"));
    m_textField = makeField(contentView(), QStringLiteral("textField"), TRVLocalizedString("请填写所在街道以及详细地址"));
    m_textField->setClearButtonMode(ui::TextField::ViewMode::WhileEditing);
    setEditEnabled(false);
}

void TRVAddressBookDetailAddressCell::setEditEnabled(bool enabled)
{
    TRVAddressBookDetailCell::setEditEnabled(enabled);
    styleField(m_textField, enabled);
}

void TRVAddressBookDetailAddressCell::layoutSubviews()
{
    TRVAddressBookDetailCell::layoutSubviews();
    const int width = widthOf(contentView());
    m_titleLabel->setGeometry(15, 0, kTitleWidth, 44);
    // Ends 10 before the right edge, like the number fields: 85 + 225 = 310 in a width of 320.
    m_textField->setGeometry(15 + kTitleWidth, 0, width - kTitleWidth - 25, 44);
}

// --- Default switch ----------------------------------------------------------------

TRVAddressBookDetailDefaultCell::TRVAddressBookDetailDefaultCell(QWidget* parent)
    : TRVAddressBookDetailCell(reuseIdentifier(), parent)
{
    m_defaultSwitch = new ui::Switch(contentView());
    m_defaultSwitch->setObjectName(QStringLiteral("defaultSwitch"));
    m_defaultSwitch->setOn(false);
    setEditEnabled(false);
}

void TRVAddressBookDetailDefaultCell::layoutSubviews()
{
    TRVAddressBookDetailCell::layoutSubviews();
    const int width = widthOf(contentView());
    // No input sits beside this caption, so it may be wider than the usual column. At a width of
    // 320 it ends at 215 and the switch starts at 254.
    m_titleLabel->setGeometry(15, 0, 200, 44);
    m_defaultSwitch->setGeometry(width - 66, 6, 51, 31);
}

// --- Delete ----------------------------------------------------------------------

TRVAddressBookDetailDeleteCell::TRVAddressBookDetailDeleteCell(QWidget* parent)
    : TRVAddressBookDetailCell(QString(), parent)
{
    // Replaces the grey set by the base constructor.
    m_titleLabel->setTextColor(TRVColors::kRed);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    // The button has no title of its own: the label below it shows the words, and the button,
    // created later and of the same size, takes the taps.
    m_deleteButton = new ui::Button(ui::Button::Type::Custom, contentView());
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    connect(m_deleteButton, &ui::Button::clicked, this, [this] {
        if (m_block)
            m_block();
    });
    setEditEnabled(false);
}

void TRVAddressBookDetailDeleteCell::layoutSubviews()
{
    TRVAddressBookDetailCell::layoutSubviews();
    m_titleLabel->setGeometry(contentView()->rect());
    m_deleteButton->setGeometry(contentView()->rect());
}
