#include "UI/Common/WaybillRoute/TRVRouteCities.h"

#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <QtMath>

namespace TRVRouteCities {

namespace {

// What the arrow takes of the line, clear of each place.
int arrowRoom(const Arrow& arrow)
{
    return arrow.gap + arrow.width + arrow.gap;
}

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
    // The second place on lines of its own under the first, from the room's left.
    bool stacked = false;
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

Shape shapeOf(const QString& from, const QString& to, int room, qreal size, const Arrow& arrow)
{
    const int names = qMax(0, room - arrowRoom(arrow));
    const QString measuredFrom = from.left(TRVGrowingText::kMeasuredAtMost);
    const QString measuredTo = to.left(TRVGrowingText::kMeasuredAtMost);
    const TRVGrowingText::Pair fonts = TRVGrowingText::pair(measuredFrom, measuredTo, size, names);
    const int fromAdvance = qCeil(ui::textAdvance(measuredFrom, fonts.first));
    const int toAdvance = qCeil(ui::textAdvance(measuredTo, fonts.second));
    if (fromAdvance + toAdvance <= names)
        return {{fonts.first, fromAdvance}, {fonts.second, toAdvance}};
    // Wrapped, the names take the rows' size again: the lines they add give them the room.
    const QFont font = ui::Font::system(size);
    // Two names whose words cannot stand side by side whole ("黔西南布依族苗族自治州"
    // and "海南热带雨林国家公园管理局黎母山分局", each one word) stand one over
    // the other: the first with the arrow after it, the second under it across the room.
    const int fromWord = qCeil(ui::widestWordAdvance(measuredFrom, font));
    const int toWord = qCeil(ui::widestWordAdvance(measuredTo, font));
    if (fromWord + toWord > names) {
        const Side first = wrapped(measuredFrom, font, names, names);
        const Side second = wrapped(measuredTo, font, room, room);
        return {first, second, true};
    }
    // The second keeps at least its widest word, up to half the line, whatever the first holds.
    const int toWhole = qCeil(ui::textAdvance(measuredTo, font));
    const int toLeast = TRVGrowingText::nameLeast(measuredTo, font, 0, names / 2);
    const Side first = wrapped(measuredFrom, font, names - qMin(toWhole, names / 2), names - toLeast);
    const Side second = wrapped(measuredTo, font, names - first.width, names - first.width);
    return {first, second};
}

} // namespace

int growth(const QString& from, const QString& to, int room, qreal size, Arrow arrow)
{
    const Shape shape = shapeOf(from, to, room, size, arrow);
    if (shape.stacked)
        return shape.from.height + shape.to.height - LineHeight;
    return qMax(shape.from.height, shape.to.height) - LineHeight;
}

void place(ui::Label* from, QWidget* arrow, ui::Label* to, int left, int top, int room, qreal size, Align align,
           Arrow arrowShape)
{
    const Shape shape = shapeOf(from->text(), to->text(), room, size, arrowShape);
    const int firstLine = shape.from.width + arrowRoom(arrowShape) + (shape.stacked ? 0 : shape.to.width);
    if (align == Align::Right)
        left += qMax(0, room - (shape.stacked ? qMax(firstLine, shape.to.width) : firstLine));
    // Wrapped, a place shows every line its shape counted.
    from->setNumberOfLines(0);
    to->setNumberOfLines(0);
    from->setFont(shape.from.font);
    to->setFont(shape.to.font);
    from->setGeometry(left, top, shape.from.width, shape.from.height);
    const int arrowLeft = left + shape.from.width + arrowShape.gap;
    arrow->setGeometry(arrowLeft, top + (LineHeight - arrowShape.height) / 2, arrowShape.width, arrowShape.height);
    if (shape.stacked)
        to->setGeometry(left, top + shape.from.height, shape.to.width, shape.to.height);
    else
        to->setGeometry(arrowLeft + arrowShape.width + arrowShape.gap, top, shape.to.width, shape.to.height);
}

} // namespace TRVRouteCities
