#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QStaticText>
#include <QString>

namespace ui {

struct LineSpan;

// The size a text takes in a font: on one line when `maxWidth` is 0 or less,
// else wrapped at words within that width, cut to `maxLines` lines when above 0.
QSizeF measureText(const QString& text, const QFont& font, qreal maxWidth = 0, int maxLines = 0);

// How wide one line of text is in a font (QFontMetricsF::horizontalAdvance),
// measured once per text and font: screens show the same texts in the same
// fonts every time they open (titles, pin numbers, place names), and each
// measuring shapes the whole text again.
qreal textAdvance(const QString& text, const QFont& font);
// One line of plain text laid out in a font, kept the same way: drawing the
// line again costs no new layout.
QStaticText laidOutLine(const QString& text, const QFont& font);
// One line cut to `width` with an ellipsis where `mode` puts it
// (QFontMetricsF::elidedText), kept the same way: a list shows the same long
// texts in the same widths each time it opens.
QString elidedLine(const QString& text, const QFont& font, Qt::TextElideMode mode, qreal width);
// A paragraph's lines wrapped within `width` (wrapParagraph), kept the same
// way: a list's rows wrap the same long names and addresses in the same
// widths each time it opens.
QList<LineSpan> wrappedLines(const QString& paragraph, const QFont& font, qreal width, bool anywhere = false);

// The height a plain text takes in a text document `width` wide, without a
// margin, its tabs stopping every `tabDistance` and its lines wrapped at words
// or anywhere, as a text view lays it out; kept the same way. A list whose
// rows grow for a notice asks it for each row it shows, and a text view made
// only to measure costs a widget, its scroll bars and a copy of its document.
qreal plainDocumentHeight(const QString& text, const QFont& font, qreal width, qreal tabDistance);

// Whether a text is one plain line, holding nothing that a layout treats
// specially: breaks, controls, soft hyphens, elision marks.
bool isPlainLine(const QString& text);
// Whether a line can be drawn from its kept layout where drawText would put it:
// a plain line without spaces at its ends, which aligning a drawn text treats apart.
bool drawsFromLaidOutLine(const QString& line);

} // namespace ui
