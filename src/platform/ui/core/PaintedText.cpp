/*
 * Lays text out into lines with a box each, draws those lines, and can record them per view for
 * later reading. drawText runs the whole path: layOutText computes the lines, drawTextLines paints
 * them, and noteDrawnText stores the result in one shared table. The table fills only while noting
 * is on, and a paint event on a recorded view empties its list before new texts arrive.
 */
#include "core/PaintedText.h"

#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QWidget>

namespace ui {

namespace {

// The texts each view drew at its last paint. A view's list empties as its
// next paint begins (seen by an event filter, before the view's own paint
// runs), and the view leaves the table when it is destroyed.
class DrawnTexts : public QObject
{
public:
    static DrawnTexts& instance()
    {
        // Allocated once and never deleted, so widgets destroyed late in shutdown still find the
        // table they are connected to.
        static DrawnTexts* texts = new DrawnTexts;
        return *texts;
    }

    void note(const QWidget* view, PaintedText text)
    {
        auto it = m_texts.find(view);
        if (it == m_texts.end()) {
            auto* watched = const_cast<QWidget*>(view);
            watched->installEventFilter(this);
            // The table is keyed by the bare address, so the entry must go with the view;
            // otherwise a new widget at the same address would inherit its texts.
            connect(watched, &QObject::destroyed, this, [this, view] { m_texts.remove(view); });
            it = m_texts.insert(view, {});
        }
        it->append(std::move(text));
    }

    QList<PaintedText> of(const QWidget* view) const { return m_texts.value(view); }

    bool noting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The list is emptied but its entry stays, because a missing entry makes note()
            // connect to the view again.
            if (auto it = m_texts.find(static_cast<const QWidget*>(watched)); it != m_texts.end())
                it->clear();
        }
        // The filter only observes; returning true would keep the view from painting.
        return false;
    }

private:
    QHash<const QWidget*, QList<PaintedText>> m_texts;
};

// The lines of `text` before any eliding: its paragraphs, each wrapped
// within `width` where the flags ask for it.
QStringList linesOf(const QString& text, const QFont& font, qreal width, int flags)
{
    if (flags & Qt::TextSingleLine)
        return {QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))};
    const bool anywhere = flags & Qt::TextWrapAnywhere;
    const bool wraps = anywhere || (flags & Qt::TextWordWrap);
    QStringList lines;
    // An empty text still yields one empty line, since split returns a single empty part.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A room without width leaves the paragraph whole instead of wrapping it against nothing.
        if (!wraps || width <= 0 || textAdvance(paragraph, font) <= width) {
            lines.append(paragraph);
            continue;
        }
        for (const LineSpan& span : wrapParagraph(paragraph, font, width, anywhere)) {
            // The blanks a line was broken after draw nothing and take no room.
            QString line = paragraph.mid(span.start, span.length);
            // At least one character stays, so a line made only of blanks does not become empty.
            while (line.size() > 1 && line.back().isSpace())
                line.chop(1);
            lines.append(line);
        }
    }
    return lines;
}

} // namespace

PaintedText layOutText(const QString& text, const QFont& font, const QRectF& room, int flags,
                       Qt::TextElideMode elide)
{
    PaintedText laid;
    laid.given = text;
    laid.room = room;
    laid.font = font;
    laid.flags = flags;
    laid.lines = linesOf(text, font, room.width(), flags);
    if (elide != Qt::ElideNone) {
        for (QString& line : laid.lines) {
            // The half point of tolerance keeps a line that overruns by mere rounding from being
            // cut: in a room 100 wide, an advance of 100.4 stays whole.
            if (textAdvance(line, font) <= room.width() + 0.5)
                continue;
            line = elidedLine(line, font, elide, room.width() + 0.5);
            laid.elided = true;
        }
    }
    const qreal lineHeight = QFontMetricsF(font).height();
    const qreal height = lineHeight * laid.lines.size();
    qreal y = room.top();
    // Lines are aligned as one block: two lines of height 15 in a room 40 high start 5 below its
    // top when centred. A block taller than the room gets a negative offset and starts above it.
    if (flags & Qt::AlignBottom)
        y = room.bottom() - height;
    else if (flags & Qt::AlignVCenter)
        y = room.top() + (room.height() - height) / 2;
    for (const QString& line : std::as_const(laid.lines)) {
        // Measured again here, because eliding may have changed the line's width.
        const qreal advance = textAdvance(line, font);
        qreal x = room.left();
        if (flags & Qt::AlignRight)
            x = room.right() - advance;
        else if (flags & Qt::AlignHCenter)
            x = room.left() + (room.width() - advance) / 2;
        laid.lineBoxes.append(QRectF(x, y, advance, lineHeight));
        y += lineHeight;
    }
    return laid;
}

void drawTextLines(QPainter& painter, const PaintedText& text)
{
    QRectF drawn;
    for (const QRectF& box : text.lineBoxes)
        drawn |= box;
    // The clip is set only when the united line boxes leave the room, and it is intersected with
    // whatever clip the painter already has.
    const bool clips = !(text.flags & Qt::TextDontClip) && !text.room.contains(drawn);
    painter.save();
    painter.setFont(text.font);
    if (text.colour.isValid())
        painter.setPen(text.colour);
    if (clips)
        painter.setClipRect(text.room, Qt::IntersectClip);
    // drawText with a point places the baseline there, while drawStaticText takes the top left
    // corner, so only the former needs the ascent added to the box's top.
    const qreal ascent = QFontMetricsF(text.font).ascent();
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const QString& line = text.lines.at(i);
        const QRectF& box = text.lineBoxes.at(i);
        if (drawsFromLaidOutLine(line))
            painter.drawStaticText(box.topLeft(), laidOutLine(line, text.font));
        else
            painter.drawText(QPointF(box.left(), box.top() + ascent), line);
    }
    painter.restore();
}

void drawText(QPainter& painter, const QWidget* view, const QRectF& room, int flags, const QString& text,
              Qt::TextElideMode elide)
{
    PaintedText laid = layOutText(text, painter.font(), room, flags, elide);
    // The pen's colour is stored with the layout, so the noted text carries the colour it was
    // drawn in.
    laid.colour = painter.pen().color();
    drawTextLines(painter, laid);
    // The layout is moved away here, so this must come after drawing.
    if (view)
        noteDrawnText(view, std::move(laid));
}

void noteDrawnText(const QWidget* view, PaintedText text, const QPointF& offset)
{
    DrawnTexts& texts = DrawnTexts::instance();
    // Texts are dropped here while noting is off, so no event filter is installed on their views.
    if (!texts.noting || text.given.isEmpty())
        return;
    text.room.translate(offset);
    for (QRectF& box : text.lineBoxes)
        box.translate(offset);
    texts.note(view, std::move(text));
}

void setNotingDrawnTexts(bool noting)
{
    DrawnTexts::instance().noting = noting;
}

bool notesDrawnTexts()
{
    return DrawnTexts::instance().noting;
}

QList<PaintedText> paintedTexts(const QWidget* view)
{
    return DrawnTexts::instance().of(view);
}

} // namespace ui
