#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QFont;
class QWidget;
namespace ui {
class Label;
}

// Every text in the window that a person cannot read whole: a visible
// ui::Label or ui::Button whose text is cut with an ellipsis, is wider than
// its frame on its one line, needs more lines than its label shows or its
// frame holds, or lies partly outside a view that holds it (a scroll view's
// rows cut at its edge are only scrolled, not cut); a navigation bar's title or an empty field's hint
// cut with an ellipsis; labels of one view whose texts lie over each other.
// One line per text: "Label 'orderNameLabel' in TRVMySendBaseCell_HMT:
// \"Order number:\" needs 96 x 17, shows 70 x 20".
QStringList textsCutOff(QWidget* window);


// Why one label's text does not read whole (empty when it does), whoever
// wrote the text: cut, or broken inside a word between its lines.
QString labelTextCut(const ui::Label* label);

// Whether `text` is the application's own: a text of the current region's
// table (or the picture picker's), whole or with its blanks filled, or such
// texts set one per line; not the server's or the member's data. `table` is
// the current region's, asked once per look at a window (textTableOfRegion).
bool isApplicationText(const QString& text, const QString& table);
QString textTableOfRegion();

// Whether a person sees any of `widget`: shown, in a shown window, and not
// wholly outside the views that hold it (a scroll view's content counts where
// the scroll view shows it).
bool isPartlyShown(const QWidget* widget);

// The part of `widget` a person sees, in its own coordinates: its frame cut
// by every view that holds it (beyond the first scroll view only the sides
// cut: a row shown in part at a list's top or bottom is scrolled, not cut).
QRectF shownPartOf(const QWidget* widget);

// Where a label's text lies within the label, in its own coordinates.
QRectF labelTextArea(const ui::Label* label);

// The ink of one line of `text` in `font`, from its start on its baseline,
// kept per text and font: every settle of a test looks at the same texts again.
QRectF lineInk(const QString& text, const QFont& font);

// Where a line of `width` starts in a frame `frame` wide, as `alignment` puts it.
qreal lineLeft(Qt::Alignment alignment, qreal frame, qreal width);

// A widget for a fault's line: its class, its name, the screen or cell class
// that holds it and the text it shows ("Label 'nameLabel' in TRVFooCell: \"Name\"").
QString describeShownText(const QWidget* widget, const QString& text);
