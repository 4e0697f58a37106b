#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

namespace ui {

// A text a view's own paint draws (a badge's number, a bubble's tag, an
// alert's message, a row's places drawn by the row): what it was given and
// what it shows, line by line, where. Views that draw a text themselves draw
// it through `drawText` below, so that whoever looks at a screen (the screen
// tests' checks) knows every text on it as it knows a label's, and judges it
// the same way: whole, unbroken inside a word, inside its room and in view.
struct PaintedText
{
    // The text the view was given.
    QString given;
    // What it shows, line by line (cut with an ellipsis where `elided`).
    QStringList lines;
    // Each line's box: from its start to its advance, the font's height, in
    // the view's coordinates.
    QList<QRectF> lineBoxes;
    // The room the view gave the text, in its coordinates.
    QRectF room;
    QFont font;
    QColor colour;
    // The QPainter::drawText flags the view asked for.
    int flags = 0;
    // A line was cut with an ellipsis to fit the room.
    bool elided = false;
    // Where the view moves the text under its edges as what it shows moves
    // (a map's district names and pins' numbers as the map pans, as a list's
    // rows scroll): along these, the view's edges and those of what holds it
    // hide part of the text without cutting it.
    Qt::Orientations movesUnderEdges;
};

// How `text` stands in `room` in `font`, as QPainter::drawText(room, flags,
// text) places it: on its lines (a line feed starts one), wrapped between
// words as the kit's labels wrap (`wrapParagraph`) where the flags ask for
// Qt::TextWordWrap or Qt::TextWrapAnywhere, each line cut with an ellipsis
// where `elide` asks and it is wider than the room, aligned by the flags
// (vertically at the top unless they say otherwise).
PaintedText layOutText(const QString& text, const QFont& font, const QRectF& room, int flags,
                       Qt::TextElideMode elide = Qt::ElideNone);

// Draws laid-out lines in the painter's pen, clipped to their room where they
// run out of it (unless the flags say Qt::TextDontClip), as drawText clips.
void drawTextLines(QPainter& painter, const PaintedText& text);

// Lays `text` out in the painter's font, draws it, and notes it as drawn by
// `view` (see paintedTexts). The one way a view's own paint draws a text.
void drawText(QPainter& painter, const QWidget* view, const QRectF& room, int flags, const QString& text,
              Qt::TextElideMode elide = Qt::ElideNone);

// Notes a text laid out earlier and drawn into a kept picture that `view`
// paints now (a callout bubble drawn once per text), moved by `offset`
// into the view's coordinates.
void noteDrawnText(const QWidget* view, PaintedText text, const QPointF& offset = QPointF());

// Whether views' drawn texts are noted at all: off in the application, which
// never reads them; the screen tests turn it on before anything is shown.
void setNotingDrawnTexts(bool noting);
bool notesDrawnTexts();

// The texts `view` drew at its last paint, in the order drawn; none while
// noting is off or before the view painted.
QList<PaintedText> paintedTexts(const QWidget* view);

} // namespace ui
