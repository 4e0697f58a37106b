#include "TextClearanceTestSupport.h"

#include "ScreenLayoutTestSupport.h"
#include "TextFitTestSupport.h"

#include "controllers/NavigationBar.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/PaintedText.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "scroll/ScrollView.h"
#include "text/TextField.h"
#include "text/TextView.h"
#include "web/WebView.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <utility>

namespace text_clearance {

// A colour this near the ground is the ground: pictures and shades vary by a few steps.
constexpr int kGroundTolerance = 10;
// A pixel this far off the blend of a text's colour and its ground is something else.
constexpr qreal kBlendTolerance = 10;
// Glyphs smooth their edges a pixel past the box their metrics give.
constexpr int kSmoothing = 1;
// So many pixels under the letters, off their blend, make a thing the text is drawn over.
constexpr int kOverPixels = 6;

// A stretch of a line drawn in one colour (a rich text's caption and its
// value differ), in window pixels.
struct Run
{
    QString text;
    QRect ink;
    QColor colour;
};

// One drawn line of a text, in window pixels: where its letters' ink lies.
struct InkLine
{
    const QWidget* widget = nullptr;
    QString text;
    QRect ink;
    // The colours its letters are drawn in (a rich text's runs may differ).
    QList<QColor> colours;
    QFont font;
    // Its stretches of one colour; none where the whole line is one.
    QList<Run> runs;
    // A line that shows pictures between its letters (a message's emoticons):
    // what lies under its letters is its own.
    bool inlinePictures = false;
    // A picture set at the line's start or end (an emoticon after the
    // words) is drawn to its own size, not to its box in the line: that side
    // is the picture's, not the letters'.
    bool pictureFirst = false;
    bool pictureLast = false;
    // The title of a control that takes no touch now, which the platform
    // draws faded on purpose, as it draws a hint: no text to read as such.
    bool faded = false;
    // Drawn on a ground its view moves under its edges (a map's district
    // names and pins' numbers as it pans): see judgeLines.
    bool onMovingGround = false;
};

QRectF trimmedInk(const QString& text, const QFont& font);

QRect toPixels(const QRectF& area)
{
    const int left = qFloor(area.left());
    const int top = qFloor(area.top());
    return QRect(QPoint(left, top), QPoint(qCeil(area.right()) - 1, qCeil(area.bottom()) - 1));
}

// The lines a label draws, placed as its paint places them.
void labelLines(const ui::Label* label, const QWidget* window, QList<InkLine>& lines)
{
    const QStringList shown = label->shownLines();
    const QFont font = label->font();
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    qreal y = (label->height() - lineHeight * shown.size()) / 2;
    const QPoint origin = label->mapTo(window, QPoint(0, 0));
    for (const QString& line : shown) {
        if (!line.trimmed().isEmpty()) {
            const qreal x = lineLeft(label->textAlignment(), label->width(), ui::textAdvance(line, font));
            const QRectF ink = trimmedInk(line, font).translated(x, y + metrics.ascent());
            lines.append({label, line, toPixels(ink.translated(origin)), {label->textColor()}, font});
        }
        y += lineHeight;
    }
}

// The ink of a line from its first to its last letter: blanks at its ends
// (a tip's leading "  ") draw nothing, though the font's box for them does.
QRectF trimmedInk(const QString& text, const QFont& font)
{
    const auto [first, last] = lettersBetweenBlanks(text);
    if (first == 0 && last == text.size())
        return lineInk(text, font);
    return lineInk(text.mid(first, last - first), font).translated(ui::textAdvance(text.left(first), font), 0);
}

// Where the letters of `line` between `from` and `to` (its text's positions) lie,
// across, from the first to the last that draws: nothing where all are blanks.
std::optional<std::pair<qreal, qreal>> lettersAcross(const QTextLine& line, const QString& text, int from, int to,
                                                     const QFont& font)
{
    while (from < to && text.at(from).isSpace())
        ++from;
    while (to > from && text.at(to - 1).isSpace())
        --to;
    if (from >= to)
        return std::nullopt;
    const QChar firstChar = text.at(from);
    const QChar lastChar = text.at(to - 1);
    // A picture set in the text (U+FFFC) fills its box; a letter's ink lies within its advance.
    const qreal leftBearing =
        firstChar == QChar::ObjectReplacementCharacter ? 0 : lineInk(QString(firstChar), font).left();
    const qreal rightBearing = lastChar == QChar::ObjectReplacementCharacter
                                   ? 0
                                   : ui::textAdvance(QString(lastChar), font) - lineInk(QString(lastChar), font).right();
    return std::make_pair(line.cursorToX(from) + leftBearing, line.cursorToX(to) - rightBearing);
}

// The lines of a laid-out document (a rich label's, a text view's), at
// `origin` in the window: each from its first to its last letter, over the
// height its letters' ink takes, with a run for each stretch of one colour.
void documentLines(const QWidget* widget, const QTextDocument& document, const QPointF& origin, const QColor& colour,
                   const QFont& font, QList<InkLine>& lines)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString blockText = block.text();
        const QList<QTextLayout::FormatRange> formats = block.textFormats();
        QList<QColor> colours{colour};
        for (const QTextLayout::FormatRange& range : formats) {
            if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                colours.append(range.format.foreground().color());
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int start = line.textStart();
            const int end = start + line.textLength();
            const auto across = lettersAcross(line, blockText, start, end, font);
            if (!across)
                continue;
            const QString text = blockText.mid(start, end - start);
            const bool pictures = text.contains(QChar::ObjectReplacementCharacter);
            QString letters = text;
            letters.remove(QChar::ObjectReplacementCharacter);
            const QRectF height = letters.trimmed().isEmpty() ? QRectF(0, -line.ascent(), 1, line.height())
                                                              : lineInk(letters.trimmed(), font);
            const QPointF at = origin + layout->position() + QPointF(0, line.y() + line.ascent());
            const auto place = [&](const std::pair<qreal, qreal>& x) {
                return toPixels(QRectF(QPointF(x.first, height.top()), QPointF(x.second, height.bottom())).translated(at));
            };
            InkLine drawn{widget, text.trimmed(), place(*across), colours, font};
            drawn.inlinePictures = pictures;
            const QString trimmed = text.trimmed();
            drawn.pictureFirst = trimmed.startsWith(QChar::ObjectReplacementCharacter);
            drawn.pictureLast = trimmed.endsWith(QChar::ObjectReplacementCharacter);
            for (const QTextLayout::FormatRange& range : formats) {
                const int from = qMax(start, range.start);
                const int to = qMin(end, range.start + range.length);
                if (from >= to)
                    continue;
                if (const auto runAcross = lettersAcross(line, blockText, from, to, font)) {
                    const QColor runColour = range.format.hasProperty(QTextFormat::ForegroundBrush)
                                                 ? range.format.foreground().color()
                                                 : colour;
                    drawn.runs.append({blockText.mid(from, to - from).trimmed(), place(*runAcross), runColour});
                }
            }
            lines.append(drawn);
        }
    }
}

// The lines of a rich text, laid out as the label's paint lays them out,
// each with the colours of its runs.
void richLines(const ui::Label* label, const QWidget* window, QList<InkLine>& lines)
{
    QTextDocument document;
    const qreal top = label->layOutRichText(document);
    documentLines(label, document, QPointF(label->mapTo(window, QPoint(0, 0))) + QPointF(0, top), label->textColor(),
                  label->font(), lines);
}

// The lines a text view draws, where its scrolled view shows them whole (a
// line half scrolled out is only scrolled).
void textViewLines(const ui::TextView* view, const QWidget* window, QList<InkLine>& lines)
{
    if (view->document()->isEmpty())
        return;
    const QWidget* port = view->viewport();
    const QPoint origin = port->mapTo(window, QPoint(0, 0));
    const QPointF scrolled(-view->horizontalScrollBar()->value(), -view->verticalScrollBar()->value());
    QList<InkLine> all;
    documentLines(view, *view->document(), QPointF(origin) + scrolled, view->palette().color(QPalette::Text),
                  view->document()->defaultFont(), all);
    const QRect shown(origin, port->size());
    for (const InkLine& line : std::as_const(all)) {
        if (shown.adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing).contains(line.ink))
            lines.append(line);
    }
}

// The lines a view's own paint drew (ui::drawText), where it drew them.
void paintedLines(const QWidget* view, const QList<ui::PaintedText>& texts, const QWidget* window, QList<InkLine>& lines)
{
    const QPoint origin = view->mapTo(window, QPoint(0, 0));
    for (const ui::PaintedText& text : texts) {
        const qreal ascent = QFontMetricsF(text.font).ascent();
        for (qsizetype i = 0; i < text.lines.size(); ++i) {
            const QString& line = text.lines.at(i);
            if (line.trimmed().isEmpty())
                continue;
            const QPointF at(text.lineBoxes.at(i).left(), text.lineBoxes.at(i).top() + ascent);
            InkLine drawn{view, line, toPixels(trimmedInk(line, text.font).translated(at).translated(origin)),
                          {text.colour}, text.font};
            drawn.onMovingGround = text.movesUnderEdges != Qt::Orientations();
            lines.append(drawn);
        }
    }
}

// The time the status strip draws, centred in it as its paint centres it.
void statusLine(const ui::StatusBar* strip, const QWidget* window, QList<InkLine>& lines)
{
    const QString time = strip->shownTime();
    if (time.isEmpty())
        return;
    const QFont font = ui::Font::boldSystem(12);
    const QFontMetricsF metrics(font);
    const QPointF at((strip->width() - ui::textAdvance(time, font)) / 2,
                     (strip->height() - metrics.height()) / 2 + metrics.ascent());
    const QColor colour = strip->drawnStyle() == ui::StatusBar::Style::Light ? QColor(Qt::white) : QColor(Qt::black);
    lines.append({strip, time, toPixels(lineInk(time, font).translated(at).translated(strip->mapTo(window, QPoint(0, 0)))),
                  {colour}, font});
}

// A button's title, placed as its paint places it; its picture is another thing beside it.
void buttonLine(const ui::Button* button, const QWidget* window, QList<InkLine>& lines)
{
    const QString title = button->currentTitle();
    const QRectF room = button->titleRect();
    if (title.trimmed().isEmpty() || room.isEmpty())
        return;
    const QFont font = button->font();
    const QString shown = ui::elidedLine(title, font, Qt::ElideMiddle, room.width() + 0.5);
    const QFontMetricsF metrics(font);
    const QPointF at(room.left() + (room.width() - ui::textAdvance(shown, font)) / 2,
                     room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent());
    const QRectF ink = trimmedInk(shown, font).translated(at);
    lines.append({button, shown, toPixels(ink.translated(button->mapTo(window, QPoint(0, 0)))),
                  {button->titleColor(button->currentState())}, font});
    lines.last().faded = !button->isEnabled();
}

// The titles a segmented control draws, each centred in its segment as its paint centres it.
void segmentLines(const ui::SegmentedControl* control, const QWidget* window, QList<InkLine>& lines)
{
    const QFont font = control->font();
    const QFontMetricsF metrics(font);
    const QPoint origin = control->mapTo(window, QPoint(0, 0));
    for (int i = 0; i < control->numberOfSegments(); ++i) {
        const QRect segment = control->segmentRect(i);
        const QString title = ui::elidedLine(control->titles().at(i), font, Qt::ElideRight, segment.width() - 6);
        if (title.trimmed().isEmpty())
            continue;
        const QPointF at(segment.left() + (segment.width() - ui::textAdvance(title, font)) / 2,
                         segment.top() + (segment.height() - metrics.height()) / 2 + metrics.ascent());
        const QColor colour = i == control->selectedIndex() ? QColor(Qt::white) : control->tintColor();
        lines.append({control, title, toPixels(trimmedInk(title, font).translated(at).translated(origin)), {colour}, font});
        lines.last().faded = !control->isEnabled() || !control->isSegmentEnabled(i);
    }
}

// The colours a line's letters take on `ground`: their own colour and every
// blend their smoothed edges make with the ground, found by drawing the same
// line in the same font on that ground (the blends follow the text engine's
// gamma, not a straight mix). Kept per line, colours and font.
const QSet<QRgb>& blendsOf(const InkLine& line, QRgb ground)
{
    static QHash<QString, QSet<QRgb>> kept;
    QString key = line.font.key() + QLatin1Char('|') + QString::number(ground, 16) + QLatin1Char('|') + line.text;
    for (const QColor& colour : line.colours)
        key += QLatin1Char('|') + QString::number(colour.rgba(), 16);
    auto it = kept.constFind(key);
    if (it == kept.constEnd()) {
        const QFontMetricsF metrics(line.font);
        QImage sample(QSize(qCeil(ui::textAdvance(line.text, line.font)) + 4, qCeil(metrics.height()) + 2),
                      QImage::Format_ARGB32_Premultiplied);
        QSet<QRgb> blends{ground | 0xff000000u};
        for (const QColor& colour : line.colours) {
            sample.fill(QColor::fromRgb(ground));
            QPainter painter(&sample);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(line.font);
            painter.setPen(colour);
            // At a quarter pixel too: the screen places lines between pixels.
            painter.drawText(QPointF(2, metrics.ascent() + 1), line.text);
            painter.end();
            // Most of the sample is its ground, in long runs: each run's colour is kept once.
            for (int y = 0; y < sample.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(sample.constScanLine(y));
                for (int x = 0; x < sample.width(); ++x)
                    if (x == 0 || row[x] != row[x - 1])
                        blends.insert(row[x] | 0xff000000u);
            }
        }
        it = kept.insert(key, blends);
    }
    return *it;
}

// Asked for every pixel near every text at every settle: plain comparisons,
// which the tests' unoptimised build keeps cheap where a call to std::max
// over a list is not.
int difference(QRgb a, QRgb b)
{
    const int red = qRed(a) > qRed(b) ? qRed(a) - qRed(b) : qRed(b) - qRed(a);
    const int green = qGreen(a) > qGreen(b) ? qGreen(a) - qGreen(b) : qGreen(b) - qGreen(a);
    const int blue = qBlue(a) > qBlue(b) ? qBlue(a) - qBlue(b) : qBlue(b) - qBlue(a);
    const int most = red > green ? red : green;
    return most > blue ? most : blue;
}

// Whether a pixel is one of the colours a line's letters take on its ground,
// within the blend tolerance: anything else drawn there is far from all of
// them. Made once per line judged; a line's few hundred pixels come in few
// colours, each looked up once.
class LetterColours
{
public:
    LetterColours(const InkLine& line, QRgb ground) : m_blends(blendsOf(line, ground)) {}

    bool contains(QRgb pixel)
    {
        if (m_blends.contains(pixel))
            return true;
        if (const auto known = m_known.constFind(pixel); known != m_known.constEnd())
            return *known;
        const bool near = std::any_of(m_blends.cbegin(), m_blends.cend(),
                                      [pixel](QRgb blend) { return difference(pixel, blend) <= kBlendTolerance; });
        m_known.insert(pixel, near);
        return near;
    }

private:
    const QSet<QRgb>& m_blends;
    QHash<QRgb, bool> m_known;
};

// The pixel of a line's ink farthest from its ground: the colour its letters
// show, which a layer over the screen (a dimming cover, a fade) may have
// changed from the colour they were given.
QRgb strongestInk(const QImage& image, const QRect& ink, QRgb ground)
{
    const QRect area = ink.intersected(image.rect());
    QRgb strongest = ground;
    int most = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel like the one before it is no farther from the ground.
            if (x > area.left() && row[x] == row[x - 1])
                continue;
            if (const int off = difference(row[x] | 0xff000000u, ground); off > most) {
                most = off;
                strongest = row[x] | 0xff000000u;
            }
        }
    }
    return strongest;
}

// The colour most of `counts` shows, leaving out the colours the letters are
// given: a dense line on a ground that shades from row to row (a title on a
// gradient) may show its own colour more often than any one shade of its ground.
QRgb mostShown(const QHash<QRgb, int>& counts, const QList<QColor>& letters)
{
    const auto isLetters = [&letters](QRgb colour) {
        return std::any_of(letters.cbegin(), letters.cend(), [colour](const QColor& letter) {
            return difference(colour, letter.rgb() | 0xff000000u) <= kBlendTolerance;
        });
    };
    QRgb shown = 0xffffffffu;
    int most = -1;
    for (const bool leaveOut : {true, false}) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most && !(leaveOut && isLetters(it.key()))) {
                most = it.value();
                shown = it.key();
            }
        }
        // A text drawn in its ground's own colour: its ground is that colour.
        if (most >= 0)
            break;
    }
    return shown;
}

// The colour most of the band around a line shows beside its letters: what
// they are drawn on. Counted beside the letters only, where they leave the
// ground bare: a dense line (a word of four characters) shows its own colour,
// or a dimmed shade of it, more than its ground.
QRgb groundOf(const QImage& image, const QRect& band, const QRect& ink, const QList<QColor>& letters)
{
    // Counted by runs: most of a band is long runs of its ground.
    QHash<QRgb, int> counts;
    const auto count = [&](int left, int right) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = left; x <= right;) {
                const QRgb colour = row[x] | 0xff000000u;
                int run = 1;
                while (x + run <= right && (row[x + run] | 0xff000000u) == colour)
                    ++run;
                counts[colour] += run;
                x += run;
            }
        }
    };
    count(band.left(), qMin(band.right(), ink.left() - 1));
    count(qMax(band.left(), ink.right() + 1), band.right());
    // A line with no room beside it in the window: its band is all there is.
    if (counts.isEmpty())
        count(band.left(), band.right());
    return mostShown(counts, letters);
}

QString describe(const InkLine& line)
{
    constexpr qsizetype kShown = 40;
    const QString text = line.text.size() > kShown ? line.text.left(kShown) + QStringLiteral("…") : line.text;
    return describeShownText(line.widget, text);
}

// The ground of each row of the band around a line, found when first asked:
// where a ground shades from row to row (a gradient behind a title), a pixel
// of its row's own shade is ground too. A row whose most shown colour is no
// shade of the line's ground (a picture's circle behind part of a motto) is
// something the text is drawn over, not its ground.
class RowGrounds
{
public:
    RowGrounds(const QImage& image, const InkLine& line, QRgb ground)
        : m_image(image), m_band(line.ink.adjusted(-kTextClearance, 0, kTextClearance, 0)), m_ink(line.ink),
          m_ground(ground), m_letters(line.colours)
    {
    }

    bool isGround(QRgb pixel, int y)
    {
        auto known = m_grounds.constFind(y);
        if (known == m_grounds.constEnd())
            known = m_grounds.insert(
                y, groundOf(m_image, QRect(m_band.left(), y, m_band.width(), 1).intersected(m_image.rect()), m_ink,
                            m_letters));
        return difference(*known, m_ground) <= kShade && difference(pixel, *known) <= kGroundTolerance;
    }

private:
    // How far a row's shade of the ground may lie from the line's ground.
    static constexpr int kShade = 2 * kGroundTolerance;
    const QImage& m_image;
    QRect m_band;
    QRect m_ink;
    QRgb m_ground;
    QList<QColor> m_letters;
    QHash<int, QRgb> m_grounds;
};

// The nearest thing drawn within the clearance on one side of a line
// (`step` -1: its left, +1: its right), as the columns of ground between them.
std::optional<std::pair<int, QPoint>> nearestBeside(const QImage& image, const InkLine& line, QRgb ground, int step,
                                                    const QRegion& marks, LetterColours& letters)
{
    RowGrounds rows(image, line, ground);
    const int start = step < 0 ? line.ink.left() : line.ink.right();
    for (int distance = 1; distance <= kTextClearance; ++distance) {
        const int x = start + step * distance;
        if (x < 0 || x >= image.width())
            return std::nullopt;
        for (int y = qMax(0, line.ink.top()); y <= qMin(image.height() - 1, line.ink.bottom()); ++y) {
            if (marks.contains(QPoint(x, y)))
                continue;
            const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xff000000u;
            if (difference(pixel, ground) <= kGroundTolerance)
                continue;
            // Next to the letters their own smoothing may show.
            if (distance <= kSmoothing && letters.contains(pixel))
                continue;
            if (rows.isGround(pixel, y))
                continue;
            return std::make_pair(distance - 1, QPoint(x, y));
        }
    }
    return std::nullopt;
}

// The rows where a view that holds a line draws the edges of its frame (a
// card's border, a framed box's), where that frame spans the line: a text
// inside keeps its room from them above and below as beside it. What other
// views draw over or under a text (a tab's icon over its caption, a badge's
// round rim, a list's divider) is their design's.
QSet<int> frameRows(const InkLine& line, const QWidget* window)
{
    QSet<int> rows;
    for (const QWidget* holder = line.widget->parentWidget(); holder && holder != window;
         holder = holder->parentWidget()) {
        const auto* view = qobject_cast<const ui::View*>(holder);
        const auto* textView = qobject_cast<const ui::TextView*>(holder);
        const bool framed = (view && view->layer().borderWidth > 0) ||
                            (textView && textView->layer().borderWidth > 0) ||
                            holder->styleSheet().contains(QLatin1String("border:"));
        if (!framed)
            continue;
        const QRect frame(holder->mapTo(window, QPoint(0, 0)), holder->size());
        if (frame.left() <= line.ink.left() && frame.right() >= line.ink.right())
            rows << frame.top() << frame.bottom();
    }
    return rows;
}

// The nearest edge of a frame that holds a line within the clearance above it
// (`step` -1) or below it (+1), as the rows of ground between them, where it
// is drawn across the line's letters.
std::optional<std::pair<int, QPoint>> nearestOver(const QImage& image, const InkLine& line, QRgb ground, int step,
                                                  const QSet<int>& frames, LetterColours& letters)
{
    RowGrounds rows(image, line, ground);
    const int start = step < 0 ? line.ink.top() : line.ink.bottom();
    const int left = qMax(0, line.ink.left());
    const int right = qMin(image.width() - 1, line.ink.right());
    for (int distance = 1; distance <= kTextClearance; ++distance) {
        const int y = start + step * distance;
        if (y < 0 || y >= image.height() || left > right)
            return std::nullopt;
        if (!frames.contains(y))
            continue;
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto drawn = [&](int x) {
            const QRgb pixel = row[x] | 0xff000000u;
            if (difference(pixel, ground) <= kGroundTolerance)
                return false;
            if (distance <= kSmoothing && letters.contains(pixel))
                return false;
            return !rows.isGround(pixel, y);
        };
        bool across = true;
        for (int x = left; x <= right && across; ++x)
            across = drawn(x);
        if (across)
            return std::make_pair(distance - 1, QPoint(left, y));
    }
    return std::nullopt;
}

// Pixels under the letters that are neither their ground nor the letters.
int pixelsUnder(const QImage& image, const InkLine& line, QRgb ground, const QRegion& marks, LetterColours& letters,
                QPoint& first)
{
    const QRect area = line.ink.intersected(image.rect());
    RowGrounds rows(image, line, ground);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A row is mostly runs of one colour: its verdict holds along the run.
        QRgb last = 0;
        bool lastOwn = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = row[x] | 0xff000000u;
            if (x == area.left() || pixel != last) {
                last = pixel;
                lastOwn = letters.contains(pixel) || rows.isGround(pixel, y);
            }
            if (lastOwn || marks.contains(QPoint(x, y)))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
        }
    }
    return count;
}

// Whether a line is shown whole: a text cut by what holds it is the fit
// check's, and one in a row half scrolled out of its list is only scrolled.
// A line's ink may stand a pixel past the views that hold it, but not past a
// scrolling view's edge: a line scrolled a pixel out of its list is cut there,
// and what shows beyond that edge (a bar over the list) is not beside it.
bool wholeInView(const InkLine& line, const QWidget* window)
{
    QRect seen = window->rect();
    QRect scrolledIn = window->rect();
    for (const QWidget* view = line.widget; view && view != window; view = view->parentWidget()) {
        const QRect frame(view->mapTo(window, QPoint(0, 0)), view->size());
        seen &= frame;
        if (qobject_cast<const ui::ScrollView*>(view))
            scrolledIn &= frame;
    }
    return seen.adjusted(-1, -1, 1, 1).contains(line.ink) && scrolledIn.contains(line.ink);
}

// Whether `upper` is drawn after `lower`: it comes later among the children
// of the view that holds both.
bool drawnAfter(const QWidget* upper, const QWidget* lower)
{
    QList<const QWidget*> lowerUp;
    for (const QWidget* view = lower; view; view = view->parentWidget())
        lowerUp.append(view);
    const QWidget* upperChild = upper;
    for (const QWidget* holder = upper->parentWidget(); holder; holder = holder->parentWidget()) {
        if (const qsizetype at = lowerUp.indexOf(holder); at > 0) {
            const QObjectList& order = holder->children();
            return order.indexOf(upperChild) > order.indexOf(lowerUp.at(at - 1));
        }
        upperChild = holder;
    }
    return false;
}

// A line something else lays its panel over (an alert's dim layer, a sheet, a
// bar a row is scrolled under) is hidden there, not crowded: not judged.
bool underPanel(const InkLine& line, const QList<const QWidget*>& panels, const QWidget* window)
{
    for (const QWidget* panel : panels) {
        if (panel == line.widget || panel->isAncestorOf(line.widget) || line.widget->isAncestorOf(panel))
            continue;
        const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
        if (area.intersects(line.ink) && drawnAfter(panel, line.widget))
            return true;
    }
    return false;
}

// A web page draws what its page says, out of the kit's reach, and is not rendered here.
QRegion webPages(QWidget* window)
{
    QRegion pages;
    for (const ui::WebView* page : window->findChildren<ui::WebView*>()) {
        if (page->isVisible())
            pages += QRect(page->mapTo(window, QPoint(0, 0)), page->size());
    }
    return pages;
}

// A picture view left shown with no picture (the start-up picture once its
// one showing is over) draws nothing: it hides no text under it. One with a
// ground or a frame of its own (a list's header pinned over the rows that
// scroll under it) draws them, and hides what lies under it.
bool emptyPicture(const QWidget* widget)
{
    const auto* picture = qobject_cast<const ui::ImageView*>(widget);
    return picture && !picture->isAnimating() && picture->image().isNull() && !picture->autoFillBackground() &&
           !picture->testAttribute(Qt::WA_StyledBackground) && !picture->layer().isVisible();
}

// Buttons whose design sets their picture right beside their title, with no
// room between: the title keeps its room from everything else, not from its
// own button's picture. Named one by one, each with its reason.
struct PictureBesideTitle
{
    const char* className;
    const char* objectName;
    const char* reason;
};
const QList<PictureBesideTitle> kPictureBesideTitle = {
    {"ui::Button", "clearButton",
     "the clear-all band over a list: the design sets its bin picture and its title side by side, with no insets"},
};

// Buttons (and a badge) whose design fixes a rounded pill around their title, with its
// insets: the title keeps its room from what lies outside its own view, not
// from the pill's ends. Named one by one, each with its reason.
struct PillByDesign
{
    const char* className;
    const char* reason;
};
constexpr PillByDesign kPillByDesign[] = {
    {"TRVBubbleButton", "a courier's tags: the design sets their insets (13 and 6 points) and centres the title, tally "
                        "included, in the pill; its round ends curve in beside the foot of the characters"},
    {"TRVTabbarBadgeView", "a tab's count, drawn by the badge on its own picture sized to the number (20 points "
                           "wider, no narrower than it is high), as the platform's badge: the picture's round rim "
                           "curves in beside a single digit"},
};

// The window's part a line's own button takes, where its design fixes a pill around the title.
QRegion ownPill(const InkLine& line, const QWidget* window)
{
    const bool named = std::any_of(std::begin(kPillByDesign), std::end(kPillByDesign), [&line](const PillByDesign& by) {
        return line.widget->inherits(by.className);
    });
    if (!named)
        return {};
    return QRegion(QRect(line.widget->mapTo(window, QPoint(0, 0)), line.widget->size()));
}

// The part of the window a line's own button's picture takes, where its design sets it beside the title.
QRegion ownPicture(const InkLine& line, const QWidget* window)
{
    const auto* button = qobject_cast<const ui::Button*>(line.widget);
    if (!button)
        return {};
    const bool named = std::any_of(kPictureBesideTitle.cbegin(), kPictureBesideTitle.cend(), [button](const auto& by) {
        return button->inherits(by.className) && button->objectName() == QLatin1String(by.objectName);
    });
    if (!named)
        return {};
    return QRegion(toPixels(button->imageRect()).adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing))
        .translated(button->mapTo(window, QPoint(0, 0)));
}

// What a line of no letter or digit is to the texts beside it.
enum class Mark { None, Punctuation, Symbol };

// Punctuation alone (a required field's "*") is written with the words it
// stands by, as a stop is: it belongs to them, neither judged nor in their
// way. A symbol ("▾", "›", "|") is a picture drawn with a font: it stands in
// the way of a text beside it as an icon does, and is no text to judge itself.
Mark markOf(const QString& text)
{
    bool punctuation = true;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (c.isLetterOrNumber())
            return Mark::None;
        punctuation = punctuation && c.isPunct();
    }
    return punctuation ? Mark::Punctuation : Mark::Symbol;
}

// The texts that `line`'s words go on with beside it (a link after a
// sentence's start, a value after a caption's colon), at no more than the
// room a sentence leaves between its words: they do not crowd it there.
QRegion sentencePartners(const InkLine& line, const QList<InkLine>& texts)
{
    QRegion partners;
    for (const InkLine& other : texts) {
        if (other.widget == line.widget)
            continue;
        const int shared = qMin(line.ink.bottom(), other.ink.bottom()) - qMax(line.ink.top(), other.ink.top()) + 1;
        if (shared < 0.4 * qMin(line.ink.height(), other.ink.height()))
            continue;
        const bool otherAfter = other.ink.center().x() > line.ink.center().x();
        const InkLine& before = otherAfter ? line : other;
        const InkLine& after = otherAfter ? other : line;
        if (!continuesSentence(before.widget, after.widget))
            continue;
        const int gap = after.ink.left() - before.ink.right() - 1;
        const int wordSpace = qCeil(QFontMetricsF(before.font).horizontalAdvance(QLatin1Char(' ')));
        if (gap >= 0 && gap <= wordSpace + kSmoothing)
            partners += other.ink.adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
    }
    return partners;
}

// Relative luminance of a colour on a screen, as the contrast of texts is measured.
qreal luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const qreal c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

qreal contrast(QRgb a, QRgb b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The least contrast a text keeps with its ground: that of the platform's own
// hint grey on white, the palest text it draws, on purpose (an empty field's
// hint, which nobody should take for typed text). The accessibility
// guidelines ask 3:1 of large text and 4.5:1 of small, but the phone's design
// draws its secondary texts lighter still (a caption in RGB 190 on white, a
// blue link on white, a white title on a disabled grey button), and they are
// read: a text paler than the platform's palest is not, whatever its role.
qreal leastContrast()
{
    static const qreal least = contrast(QColor(199, 199, 205).rgb(), QColor(Qt::white).rgb());
    return least;
}

// The colour a stretch's letters show: the pixel of its ink farthest from
// its ground, or the colour it was given where that pixel is only its
// smoothing short of it (small letters never cover a pixel whole).
QRgb drawnColour(const Run& run, QRgb strongest)
{
    const QRgb given = run.colour.rgb() | 0xff000000u;
    return difference(strongest, given) <= kBlendTolerance ? given : strongest;
}

struct Judged
{
    QStringList crowded;
    QStringList faint;
};

// `strongest` is the strongest ink of the whole line (strongestInk), which a
// line of one stretch shares with it.
void judgeContrast(const QImage& image, const InkLine& line, QRgb ground, QRgb strongest, QStringList& faults)
{
    if (line.faded)
        return;
    const QList<Run> runs = line.runs.isEmpty() ? QList<Run>{{line.text, line.ink, line.colours.first()}} : line.runs;
    for (const Run& run : runs) {
        if (run.ink.isEmpty() || markOf(run.text) != Mark::None)
            continue;
        // A stretch that shows nothing of its colour is not drawn (faded out
        // to nothing): no text to read, pale or not.
        const QRgb given = run.colour.rgb() | 0xff000000u;
        const QRgb runStrongest = run.ink == line.ink ? strongest : strongestInk(image, run.ink, ground);
        if (difference(runStrongest, ground) <= kGroundTolerance && difference(given, ground) > kBlendTolerance)
            continue;
        const QRgb drawn = drawnColour(run, runStrongest);
        const qreal ratio = contrast(drawn, ground);
        // Two hundredths: the contrasts are told to that.
        if (ratio + 0.005 >= leastContrast())
            continue;
        faults << describeShownText(line.widget, run.text.size() > 40 ? run.text.left(40) + QStringLiteral("…") : run.text) +
                      QStringLiteral(" is drawn in %1 on %2, a contrast of %3:1, needs %4:1")
                          .arg(QColor::fromRgb(drawn).name(), QColor::fromRgb(ground).name())
                          .arg(ratio, 0, 'f', 2)
                          .arg(leastContrast(), 0, 'f', 2);
    }
}

// A line's fault for something drawn `where` ("on its left", "below it"), the rows or columns of ground between.
QString tooNear(const InkLine& line, const std::pair<int, QPoint>& found, const QString& where)
{
    return describe(line) + QStringLiteral(" keeps %1 px from something drawn %2 at (%3, %4), needs %5")
                                .arg(found.first)
                                .arg(where)
                                .arg(found.second.x())
                                .arg(found.second.y())
                                .arg(kTextClearance);
}

void judgeCrowding(const QImage& image, QWidget* window, InkLine& line, QRgb ground, QRgb strongest,
                   const QRegion& ignored, QStringList& faults)
{
    const int left = line.ink.left();
    const int right = window->width() - 1 - line.ink.right();
    if (qMin(left, right) < kTextClearance) {
        faults << describe(line) + QStringLiteral(" keeps %1 px from the window's %2 edge, needs %3")
                                       .arg(qMax(0, qMin(left, right)))
                                       .arg(left < right ? QStringLiteral("left") : QStringLiteral("right"))
                                       .arg(kTextClearance);
        return;
    }
    line.colours.append(QColor::fromRgb(strongest));
    LetterColours letters(line, ground);
    for (const int step : {-1, 1}) {
        if ((step < 0 && line.pictureFirst) || (step > 0 && line.pictureLast))
            continue;
        if (const auto beside = nearestBeside(image, line, ground, step, ignored, letters))
            faults << tooNear(line, *beside, step < 0 ? QStringLiteral("on its left") : QStringLiteral("on its right"));
    }
    QPoint first;
    if (!line.inlinePictures && pixelsUnder(image, line, ground, ignored, letters, first) >= kOverPixels) {
        faults << describe(line) + QStringLiteral(" is drawn over something other than its ground at (%1, %2): "
                                                  "%3 under letters of %4 on %5")
                                       .arg(first.x())
                                       .arg(first.y())
                                       .arg(QColor::fromRgb(image.pixel(first)).name(), line.colours.first().name(),
                                            QColor::fromRgb(ground).name());
        // What the letters lie on reaches over and under them: one fault.
        return;
    }
    // The border of the card that holds the text, under its last line or over its first.
    const QSet<int> frames = frameRows(line, window);
    for (const int step : {-1, 1}) {
        if (const auto over = nearestOver(image, line, ground, step, frames, letters))
            faults << tooNear(line, *over, step < 0 ? QStringLiteral("above it") : QStringLiteral("below it"));
    }
}

// The caret of a text view being typed in stands right by its letters (or
// its hint's, while empty): it is the typing's own mark, in no text's way.
QRegion carets(QWidget* window)
{
    QRegion found;
    for (const ui::TextView* view : window->findChildren<ui::TextView*>()) {
        if (view->isVisible() && view->isEditable() && view->hasFocus())
            found += view->cursorRect()
                         .translated(view->viewport()->mapTo(window, QPoint(0, 0)))
                         .adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
    }
    return found;
}

// The rows the status strip's time takes, with its clearance above and
// below: the strip's own, across the window, where the phone also draws its
// carrier and battery. The strip lays no ground of its own: a text of the
// screen there, under no bar or strip's ground of the screen's, is drawn
// among the strip's marks, not under them.
std::optional<std::pair<int, int>> clockRows(const QList<InkLine>& lines)
{
    for (const InkLine& line : lines) {
        if (qobject_cast<const ui::StatusBar*>(line.widget))
            return std::make_pair(line.ink.top() - kTextClearance, line.ink.bottom() + kTextClearance);
    }
    return std::nullopt;
}

QString onClockRows(const InkLine& line, const std::pair<int, int>& rows)
{
    return describe(line) + QStringLiteral(" is drawn at y %1 to %2, on the status strip's time (y %3 to %4), "
                                           "needs %5 px clear of it")
                                .arg(line.ink.top())
                                .arg(line.ink.bottom() + 1)
                                .arg(rows.first + kTextClearance)
                                .arg(rows.second - kTextClearance + 1)
                                .arg(kTextClearance);
}

Judged judgeLines(QWidget* window, const QList<InkLine>& lines)
{
    Judged judged;
    const QRegion pages = webPages(window);
    QList<const QWidget*> panels;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !emptyPicture(widget) && (drawsOwnPanel(widget) || ui::isLaidOverScreen(widget)))
            panels.append(widget);
    }
    QRegion marks = carets(window);
    QRegion bands;
    QList<InkLine> texts;
    QList<InkLine> shown;
    const auto clock = clockRows(lines);
    for (const InkLine& line : lines) {
        if (line.ink.isEmpty())
            continue;
        if (const Mark mark = markOf(line.text); mark != Mark::None) {
            if (mark == Mark::Punctuation)
                marks += line.ink.adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
            continue;
        }
        texts.append(line);
        // Beside its letters and above and below them.
        const QRect band = line.ink.adjusted(-kTextClearance - 1, -kTextClearance - 1, kTextClearance + 1,
                                             kTextClearance + 1);
        if (!pages.intersected(band).isEmpty() || !wholeInView(line, window) || underPanel(line, panels, window))
            continue;
        if (clock && !qobject_cast<const ui::StatusBar*>(line.widget) && !line.onMovingGround &&
            line.ink.top() <= clock->second && line.ink.bottom() >= clock->first) {
            judged.crowded << onClockRows(line, *clock);
            continue;
        }
        bands += band.intersected(window->rect());
        shown.append(line);
    }
    if (shown.isEmpty())
        return judged;
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The region's corner is drawn at the offset given: at its own place, the image keeps window coordinates.
    window->render(&image, bands.boundingRect().topLeft(), bands,
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (InkLine& line : shown) {
        const QRgb ground = groundOf(image, line.ink.adjusted(-kTextClearance, 0, kTextClearance, 0).intersected(image.rect()), line.ink,
                                    line.colours);
        const QRgb strongest = strongestInk(image, line.ink, ground);
        judgeContrast(image, line, ground, strongest, judged.faint);
        // The status strip lies over whatever the screen puts under it: only
        // whether its time can be read is the screen's to answer. A text on a
        // ground its view moves (a map's names, drawn with a halo of the ground's
        // colour over its streets, and its pins' numbers) lies among what that
        // ground carries (streets, markers, lines) and under what stands over
        // the view (its buttons, the status strip), and every pan moves it
        // against them, as on any map: its halo keeps it readable, and whether it
        // is read whole, big enough and strong enough on its ground is judged.
        if (!qobject_cast<const ui::StatusBar*>(line.widget) && !line.onMovingGround)
            judgeCrowding(image, window, line, ground, strongest,
                          marks + ownPicture(line, window) + ownPill(line, window) + sentencePartners(line, texts),
                          judged.crowded);
    }
    return judged;
}

// The lines of every text shown in the window.
QList<InkLine> shownLines(QWidget* window)
{
    QList<InkLine> lines;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !isPartlyShown(widget))
            continue;
        // A view that draws its texts itself says what it drew, whatever else it is.
        if (const QList<ui::PaintedText> painted = ui::paintedTexts(widget); !painted.isEmpty()) {
            paintedLines(widget, painted, window, lines);
            continue;
        }
        if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
            if (label->text().trimmed().isEmpty())
                continue;
            if (label->isRichText())
                richLines(label, window, lines);
            else
                labelLines(label, window, lines);
        } else if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
            buttonLine(button, window, lines);
        } else if (const auto* control = qobject_cast<const ui::SegmentedControl*>(widget)) {
            segmentLines(control, window, lines);
        } else if (const auto* view = qobject_cast<const ui::TextView*>(widget)) {
            textViewLines(view, window, lines);
        } else if (const auto* strip = qobject_cast<const ui::StatusBar*>(widget)) {
            // Over a window left with no screen at all (a test's end, never
            // the application's) no screen asks the strip for its look.
            const auto* shown = qobject_cast<const ui::Window*>(window);
            if (!shown || shown->rootViewController())
                statusLine(strip, window, lines);
        }
    }
    return lines;
}

// The judgements of the windows looked at while a OneTextRendering lives.
QHash<const QWidget*, Judged>* sharedJudgements = nullptr;

Judged judgeWindow(QWidget* window)
{
    if (!window || !window->isVisible())
        return {};
    if (sharedJudgements) {
        if (auto it = sharedJudgements->constFind(window); it != sharedJudgements->constEnd())
            return *it;
    }
    Judged judged = judgeLines(window, shownLines(window));
    if (sharedJudgements)
        sharedJudgements->insert(window, judged);
    return judged;
}

// Texts whose design sets them below the floor: they are not shrunk to fit,
// and they keep the size their design gives them. Named one by one, each with
// its reason.
struct SmallByDesign
{
    const char* className;
    const char* reason;
};
constexpr SmallByDesign kSmallByDesign[] = {
    {"TRVBubbleButton", "a courier's tags are sized by how often they were given, the least given at 8 points"},
};

bool smallByDesign(const QWidget* widget)
{
    return std::any_of(std::begin(kSmallByDesign), std::end(kSmallByDesign), [widget](const SmallByDesign& small) {
        return widget->inherits(small.className);
    });
}

} // namespace text_clearance

OneTextRendering::OneTextRendering()
{
    if (!text_clearance::sharedJudgements) {
        text_clearance::sharedJudgements = new QHash<const QWidget*, text_clearance::Judged>;
        m_owner = true;
    }
}

OneTextRendering::~OneTextRendering()
{
    if (m_owner) {
        delete text_clearance::sharedJudgements;
        text_clearance::sharedJudgements = nullptr;
    }
}

QStringList textsCrowded(QWidget* window) { return text_clearance::judgeWindow(window).crowded; }

QStringList textsFaint(QWidget* window) { return text_clearance::judgeWindow(window).faint; }

QStringList textsTooSmall(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    const auto judge = [&faults](const QWidget* widget, const QString& text, const QFont& font) {
        const qreal size = ui::Font::size(font);
        if (!text.trimmed().isEmpty() && size < kSmallestTextSize)
            faults << describeShownText(widget, text) +
                          QStringLiteral(" is drawn %1 px high, the least is %2").arg(size).arg(kSmallestTextSize);
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !isPartlyShown(widget) || text_clearance::smallByDesign(widget))
            continue;
        if (const QList<ui::PaintedText> painted = ui::paintedTexts(widget); !painted.isEmpty()) {
            for (const ui::PaintedText& text : painted)
                judge(widget, text.given, text.font);
            continue;
        }
        if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
            if (!label->isRichText())
                judge(label, label->text(), label->font());
        } else if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
            judge(button, button->currentTitle(), button->font());
        } else if (const auto* control = qobject_cast<const ui::SegmentedControl*>(widget)) {
            judge(control, control->titles().join(QStringLiteral(" | ")), control->font());
        } else if (const auto* field = qobject_cast<const ui::TextField*>(widget)) {
            if (field->text().isEmpty())
                judge(field, field->placeholderText(), field->placeholderFont());
            else
                judge(field, field->text(), field->font());
        } else if (const auto* bar = qobject_cast<const ui::NavigationBar*>(widget)) {
            judge(bar, bar->title(), bar->titleFontInUse());
        }
    }
    return faults;
}
