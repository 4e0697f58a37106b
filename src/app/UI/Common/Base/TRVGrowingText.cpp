/*
 * Measures texts of data and picks fonts for them, so that rows can grow and single lines can
 * shrink to fit. Apart from the connection fitsItsLine() leaves on its label, nothing is
 * remembered between calls.
 */
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <QFontMetricsF>
#include <QtMath>

namespace TRVGrowingText {

int height(const QString& text, const QFont& font, int width, int least, int maxLines)
{
    const QString measured = text.left(kMeasuredAtMost);
    // The quick answer needs a text without line breaks, since one with them may be narrow and
    // still take several lines.
    if (!measured.isEmpty() && !measured.contains(QLatin1Char('\n')) && ui::textAdvance(measured, font) <= width)
        return qMax(least, qCeil(QFontMetricsF(font).height()));
    return qMax(least, qCeil(ui::measureText(measured, font, width, maxLines).height()));
}

Number number(const QString& text, qreal size, int least, int room)
{
    Number number;
    number.font = ui::Font::systemFitting(size, text, room);
    number.advance = qCeil(ui::textAdvance(text, number.font));
    // The inner qMax keeps the upper bound from falling below the lower: with `least` 80 and
    // `room` 60 the width is 80.
    number.width = qBound(least, number.advance, qMax(least, room));
    return number;
}

void fitsItsLine(ui::Label* label, qreal size, bool bold)
{
    // Reads the label's width at each run, so the label needs its width before its text is set.
    const auto fit = [label, size, bold] {
        label->setFont(ui::Font::systemFitting(size, label->text(), label->width(), bold));
    };
    fit();
    QObject::connect(label, &ui::Label::textChanged, label, fit);
}

int nameLeast(const QString& name, const QFont& font, int least, int most)
{
    const int widest = qCeil(ui::widestWordAdvance(name.left(kMeasuredAtMost), font));
    // `most` caps only the word: with `least` 60 and `most` 100, a word 130 wide gives 100.
    return qMax(least, qMin(widest, most));
}

Pair pair(const QString& first, const QString& second, qreal size, int room)
{
    const QFont font = ui::Font::system(size);
    const qreal half = qreal(room) / 2;
    const auto fitting = [&](const QString& text, const QString& other) {
        // With a room of 200 and texts 150 and 60 wide, the first is fitted into 200 - 60 = 140
        // and the second into 200 - 100 = 100.
        return ui::Font::systemFitting(size, text, room - qMin(ui::textAdvance(other, font), half));
    };
    return {fitting(first, second), fitting(second, first)};
}

} // namespace TRVGrowingText
