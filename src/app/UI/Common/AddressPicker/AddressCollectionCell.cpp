#include "UI/Common/AddressPicker/AddressCollectionCell.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Screen.h"
#include "core/WordBreaks.h"

namespace {

constexpr int kColumn = 96;
constexpr int kSpacing = AddressCollectionCell::Spacing;
constexpr int kHeight = 36;
// The name's room on both sides together: its letters keep the screen's text
// clearance from the cell's edge, and one more for their smoothing.
constexpr int kPadding = 2 * (ui::Screen::textClearance + 1);
// A size at which the names of seven characters ("广西壮族自治区", "凉山彝族自治州",
// nearly a hundred of them) stand on one line of a column within that room.
constexpr int kFontSize = 12;
// A name that two whole lines of the grid do not hold reads whole in a
// smaller size, down to what a person still reads.
constexpr int kSmallestFontSize = 10;

} // namespace

AddressCollectionCell::AddressCollectionCell(QWidget* parent)
    : ui::CollectionViewCell(reuseIdentifier(), parent)
{
    setBackgroundColor(Qt::white);
    setSelectedBackgroundColor(QColor(230, 230, 230));
    m_addressLbl = new ui::Label(contentView());
    m_addressLbl->setObjectName(QStringLiteral("addressLbl"));
    m_addressLbl->setGeometry(kPadding / 2, 0, kColumn - kPadding, kHeight);
    m_addressLbl->setTextAlignment(Qt::AlignCenter);
    m_addressLbl->setNumberOfLines(2);
    m_addressLbl->setFont(ui::Font::system(kFontSize));
    m_addressLbl->setTextColor(QColor(51, 51, 51));
    connect(m_addressLbl, &ui::Label::textChanged, this, &AddressCollectionCell::fitName);
}

void AddressCollectionCell::fitName()
{
    m_addressLbl->setFont(ui::fontFittingLines(ui::Font::system(kFontSize), {m_addressLbl->text()}, m_addressLbl->width(),
                                               m_addressLbl->height(), kSmallestFontSize));
}


QSize AddressCollectionCell::sizeForName(const QString& name)
{
    const QFont font = ui::Font::system(kFontSize);
    // As many columns as it takes for the name to stand on two lines, each word
    // whole ("嘉模堂区（氹仔）" parts at its bracket, never inside 氹仔).
    for (int columns = 1; columns < 3; ++columns) {
        const int width = columns * kColumn + (columns - 1) * kSpacing - kPadding;
        if (ui::wrapsWhole(name, font, width, 2))
            return QSize(columns * kColumn + (columns - 1) * kSpacing, kHeight);
    }
    return QSize(3 * kColumn + 2 * kSpacing, kHeight);
}

void AddressCollectionCell::resizeEvent(QResizeEvent* event)
{
    ui::CollectionViewCell::resizeEvent(event);
    m_addressLbl->setGeometry(kPadding / 2, 0, width() - kPadding, height());
    fitName();
}
