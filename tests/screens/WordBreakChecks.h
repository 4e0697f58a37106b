#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QWidget;
namespace ui {
class Label;
}

// Every shown wrapped label, whoever wrote its text, whose line ends inside a
// word: a Latin word anywhere but at a space or a hyphen ("Passwor" / "d"); a
// place name of Chinese characters anywhere but between its parts or at a
// bracket ("嘉模堂区（氹" / "仔）"). One line per text, as textsCutOff gives them.
QStringList textsBrokenInsideWords(QWidget* window);

// Every shown text of data (a place, a number, a name, an address, a date:
// any text not of the region's table, whose own texts textsCutOff judges) on a
// label, a button or a navigation bar's title that does not read whole: cut
// with an ellipsis or by its frame, or broken inside a word. A text no real
// reply holds (one with a run longer than kLongestWord) is not judged.
QStringList dataTextsCut(QWidget* window);

// The longest word of a real reply, in characters: no field the application
// lets a member write is longer than an order's remark (300 characters, the
// order form's limit), and no text the server makes holds a word near it (its
// longest numbers are 12-digit waybills; its route steps, names and addresses
// are words of a few characters). A text with a longer run where no line may
// break (a 100,000-digit number) is a misshapen reply, which the screens must
// survive but need not show whole.
inline constexpr qsizetype kLongestWord = 300;

// Whether `text` holds a run of more than kLongestWord characters where no line may break.
bool holdsMisshapenWord(const QString& text);

// Why a wrapped label's lines break a word (empty when they do not): "breaks a
// word between lines: \"嘉模堂区（氹\" / \"仔）\"".
QString lineBrokenInWord(const ui::Label* label);
// The same for `lines` shown of `text` wrapped at `width` in `font`.
QString linesBrokenInWord(const QStringList& lines, const QString& text, const QFont& font, qreal width);

// Why `lines` shown of `text` wrapped at `width` in `font` end a line inside a
// word wider than the whole line (empty when none does): "a word wider than
// its room: \"Maximilian\" needs 80 wide, has 78 (\"Maximilia\" / \"n\")". Its
// text does not read whole: a smaller size, down to the kit's floor, or more
// room holds it. A misshapen reply's word (longer than kLongestWord) is not
// judged.
QString wordWiderThanRoom(const QStringList& lines, const QString& text, const QFont& font, qreal width);
