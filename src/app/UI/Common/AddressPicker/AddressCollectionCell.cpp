#include "UI/Common/AddressPicker/AddressCollectionCell.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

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

// The widest word of letters or digits in `name`: a line may break between
// Chinese characters, never inside such a word.
qreal widestWord(const QString& name, const QFont& font)
{
    qreal widest = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool inWord = i < name.size() && name.at(i).isLetterOrNumber() && name.at(i).script() != QChar::Script_Han;
        if (inWord && start < 0)
            start = i;
        if (!inWord && start >= 0) {
            widest = qMax(widest, ui::textAdvance(name.mid(start, i - start), font));
            start = -1;
        }
    }
    return widest;
}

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
}


QSize AddressCollectionCell::sizeForName(const QString& name)
{
    // Measured once per name: a picker opened again lays out the same names.
    const QFont font = ui::Font::system(kFontSize);
    const int needed = qRound(ui::textAdvance(name, font)) + kPadding;
    const qreal word = widestWord(name, font);
    // Two lines of one column hold about twice its width, and each word whole on its line.
    for (int columns = 1; columns < 3; ++columns) {
        const int width = columns * kColumn + (columns - 1) * kSpacing - kPadding;
        if (needed <= 2 * width - kColumn / 4 && word <= width - 1)
            return QSize(columns * kColumn + (columns - 1) * kSpacing, kHeight);
    }
    return QSize(3 * kColumn + 2 * kSpacing, kHeight);
}

void AddressCollectionCell::resizeEvent(QResizeEvent* event)
{
    ui::CollectionViewCell::resizeEvent(event);
    m_addressLbl->setGeometry(kPadding / 2, 0, width() - kPadding, height());
}
