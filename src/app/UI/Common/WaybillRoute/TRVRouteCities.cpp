#include "UI/Common/WaybillRoute/TRVRouteCities.h"

#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QtMath>

namespace TRVRouteCities {

namespace {

// The arrow, 20 wide, 8 clear of each place.
constexpr int kArrowGap = 8;
constexpr int kArrowWidth = 20;
constexpr int kArrowHeight = 10;
constexpr int kArrowRoom = kArrowGap + kArrowWidth + kArrowGap;

struct Side
{
    QFont font;
    int width = 0;
    int height = LineHeight;
};

struct Shape
{
    Side from;
    Side to;
};

// `text` wrapped between its words within `share`, or within its widest word
// where that is wider, up to `most`.
Side wrapped(const QString& text, const QFont& font, int share, int most)
{
    const QString measured = text.left(TRVGrowingText::kMeasuredAtMost);
    const int width = TRVGrowingText::nameLeast(measured, font, qMax(1, share), qMax(1, most));
    const int drawn = qCeil(ui::measureText(measured, font, width).width());
    return {font, qMin(width, qMax(1, drawn)), TRVGrowingText::height(measured, font, width, LineHeight)};
}

Shape shapeOf(const QString& from, const QString& to, int room, qreal size)
{
    const int names = qMax(0, room - kArrowRoom);
    const QString measuredFrom = from.left(TRVGrowingText::kMeasuredAtMost);
    const QString measuredTo = to.left(TRVGrowingText::kMeasuredAtMost);
    const TRVGrowingText::Pair fonts = TRVGrowingText::pair(measuredFrom, measuredTo, size, names);
    const int fromAdvance = qCeil(ui::textAdvance(measuredFrom, fonts.first));
    const int toAdvance = qCeil(ui::textAdvance(measuredTo, fonts.second));
    if (fromAdvance + toAdvance <= names)
        return {{fonts.first, fromAdvance}, {fonts.second, toAdvance}};
    // Wrapped, the names take the rows' size again: the lines they add give them the room.
    const QFont font = ui::Font::system(size);
    // The second keeps at least its widest word, up to half the line, whatever the first holds.
    const int toWhole = qCeil(ui::textAdvance(measuredTo, font));
    const int toLeast = TRVGrowingText::nameLeast(measuredTo, font, 0, names / 2);
    const Side first = wrapped(measuredFrom, font, names - qMin(toWhole, names / 2), names - toLeast);
    const Side second = wrapped(measuredTo, font, names - first.width, names - first.width);
    return {first, second};
}

} // namespace

int growth(const QString& from, const QString& to, int room, qreal size)
{
    const Shape shape = shapeOf(from, to, room, size);
    return qMax(shape.from.height, shape.to.height) - LineHeight;
}

void place(ui::Label* from, QWidget* arrow, ui::Label* to, int left, int top, int room, qreal size, Align align)
{
    const Shape shape = shapeOf(from->text(), to->text(), room, size);
    if (align == Align::Right)
        left += qMax(0, room - (shape.from.width + kArrowRoom + shape.to.width));
    // Wrapped, a place shows every line its shape counted.
    from->setNumberOfLines(0);
    to->setNumberOfLines(0);
    from->setFont(shape.from.font);
    to->setFont(shape.to.font);
    from->setGeometry(left, top, shape.from.width, shape.from.height);
    const int arrowLeft = left + shape.from.width + kArrowGap;
    arrow->setGeometry(arrowLeft, top + (LineHeight - kArrowHeight) / 2, kArrowWidth, kArrowHeight);
    to->setGeometry(arrowLeft + kArrowWidth + kArrowGap, top, shape.to.width, shape.to.height);
}

} // namespace TRVRouteCities
