#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"

#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

#include <QtMath>

namespace {

QFont nameFont() { return ui::Font::system(15); }
constexpr int kPhoneSize = 14;
QFont phoneFont() { return ui::Font::system(kPhoneSize); }
QFont addressFont() { return ui::Font::system(13); }

constexpr int kLeft = 15;
constexpr int kTop = 10;
// The number ends left of the mark at the row's end.
constexpr int kPhoneRightInset = 40;
constexpr int kPhoneWidth = 135;
// The name keeps at least this much of the line however long the number is.
constexpr int kNameMinWidth = 80;
constexpr int kNameHeight = 22;
constexpr int kAddressGap = 4;
constexpr int kAddressRightInset = 45;
constexpr int kAddressHeight = 36;
constexpr int kBottom = 8;

} // namespace

TRVAddressBookRowCell::TRVAddressBookRowCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier, parent)
{
    m_nameLabel = new ui::Label(nameFont(), contentView());
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextColor(QColor(51, 51, 51));
    m_nameLabel->setNumberOfLines(0);
    m_phoneLabel = new ui::Label(phoneFont(), contentView());
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_phoneLabel->setTextColor(QColor(51, 51, 51));
    m_phoneLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_addressLabel = new ui::Label(addressFont(), contentView());
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_addressLabel->setTextColor(QColor(109, 109, 114));
    m_addressLabel->setNumberOfLines(0);
    m_accessoryImageView = new ui::ImageView(contentView());
    m_accessoryImageView->setObjectName(QStringLiteral("accessoryImageView"));
    // The list fills the labels after the row was laid out at its height.
    for (ui::Label* label : {m_nameLabel, m_phoneLabel, m_addressLabel})
        connect(label, &ui::Label::textChanged, this, &TRVAddressBookRowCell::layoutSubviews);
}

TRVAddressBookRowCell::Frames TRVAddressBookRowCell::framesFor(const QString& name, const QString& phone,
                                                               const QString& address, int width)
{
    Frames frames;
    // A number is one word: it takes the room its figures need, leaving the
    // name at least its least width (and its widest word, "Maximilian", up to
    // half the line), and a smaller size down to the floor where that room is
    // still too narrow. The name keeps two clearances from the figures.
    const int phoneRight = width - kPhoneRightInset;
    const int nameLeast = TRVGrowingText::nameLeast(name, nameFont(), kNameMinWidth, (phoneRight - kLeft) / 2);
    const int phoneRoom = phoneRight - kLeft - nameLeast - 2 * ui::Screen::textClearance;
    const TRVGrowingText::Number number = TRVGrowingText::number(phone, kPhoneSize, kPhoneWidth, phoneRoom);
    frames.phoneFont = number.font;
    const int phoneAdvance = number.advance;
    const int phoneWidth = number.width;
    frames.phone = QRect(phoneRight - phoneWidth, kTop, phoneWidth, kNameHeight);
    // The name ends clear of the number's first figure, not of its frame.
    const int phoneTextLeft = phoneRight - qMin(phoneWidth, phoneAdvance);
    const int nameWidth = qMin(frames.phone.x(), phoneTextLeft - 2 * ui::Screen::textClearance) - kLeft;
    frames.name = QRect(kLeft, kTop, nameWidth, TRVGrowingText::height(name, nameFont(), nameWidth, kNameHeight));
    const int addressWidth = width - kLeft - kAddressRightInset;
    frames.address = QRect(kLeft, frames.name.bottom() + 1 + kAddressGap, addressWidth,
                           TRVGrowingText::height(address, addressFont(), addressWidth, kAddressHeight));
    return frames;
}

int TRVAddressBookRowCell::heightFor(const QString& name, const QString& phone, const QString& address, int width)
{
    return framesFor(name, phone, address, width).address.bottom() + 1 + kBottom;
}

void TRVAddressBookRowCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    if (!m_accessoryImageView) // the base lays out while it is being made
        return;
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const Frames frames = framesFor(m_nameLabel->text(), m_phoneLabel->text(), m_addressLabel->text(), width);
    m_nameLabel->setGeometry(frames.name);
    m_phoneLabel->setFont(frames.phoneFont);
    m_phoneLabel->setGeometry(frames.phone);
    m_addressLabel->setGeometry(frames.address);
    m_accessoryImageView->setGeometry(width - 32, 30, 20, 20);
}
