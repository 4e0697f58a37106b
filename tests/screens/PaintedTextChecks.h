#pragma once

#include <QString>
#include <QStringList>

class QWidget;
namespace ui {
class Label;
struct PaintedText;
} // namespace ui

// Every text a view's own paint drew (ui::drawText: a badge's number, a
// bubble's tag, an alert's message, a callout's place) that a person cannot
// read whole, judged as a label is: cut with an ellipsis, wider than its room
// on its line, more lines than its room holds where it is clipped to it, lying
// outside what of the view is shown (a row that did not grow, the window's
// edge; not where the view moves it under its edges, as a map pans its names
// and pins: hidden there, not cut), or broken inside a word between its
// lines. The application's texts
// and data alike; a misshapen reply's word (longer than kLongestWord) is not
// judged. One line per text, as textsCutOff gives them.
QStringList paintedTextsCut(QWidget* window);
// Why one drawn text of `view` does not read whole (empty when it does).
QString paintedTextCut(const QWidget* view, const ui::PaintedText& text);

// Every shown label of rich text whose laid-out document does not read whole
// in the frame the label has: taller than the label (its lines clipped above
// and below, as the label centres the document), wider than it (a word no
// line holds), outside what of the label is shown, or a line ending inside a
// word of one of its paragraphs.
QStringList richTextsCut(QWidget* window);
QString richTextCut(const ui::Label* label);

// Every shown row of a list whose texts run past its bottom: a row measured
// for its height at another width than it is laid out at (a list in a mode
// that narrows its rows, under the picking marks, measured at the table's
// full width) or for fewer lines than its texts take. The row's cut texts are
// faults of their own too; this names the row, its height and width, and the
// list's mode.
QStringList rowsShorterThanTheirTexts(QWidget* window);

// Every shown text on a screen of one script that names a place of the
// gazetteer in the other (a district's box showing simplified "香洲区" on a
// traditional screen, "香洲區" on a simplified one): a place the application
// names is written in the screen's script, whatever found it (the region
// database in the phone's language, the map service in the place's own).
// Only a text made of places' names alone is judged (an address a person
// wrote stays as written), and only a name with a character the screen's
// script never writes in a place's name ("台北市" is traditional too).
// English screens show names as their data gives them. The check cannot tell
// a place the server sent from one the application chose; what the server
// sends is shown as it sends it, and the tests' stores hold each region's
// data in the script its server writes (longest_values::fillStore, by region
// and script), so one region's data is not shown on another's screens.
QStringList placesInAnotherScript(QWidget* window);
// The first place `text` names in the script other than `table`'s ("Mainland"
// simplified, "HMT" traditional), or nothing.
QString placeInAnotherScript(const QString& text, const QString& table);
