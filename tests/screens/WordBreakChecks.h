#pragma once

#include <QString>
#include <QStringList>

class QWidget;
namespace ui {
class Label;
}

// Every shown wrapped label, whoever wrote its text, whose line ends inside a
// word: a Latin word anywhere but at a space or a hyphen ("Passwor" / "d"); a
// place name of Chinese characters anywhere but between its parts or at a
// bracket ("嘉模堂区（氹" / "仔）"). One line per text, as textsCutOff gives them.
QStringList textsBrokenInsideWords(QWidget* window);

// Every shown label of data (a place, a number, a name, an address: any text
// not of the region's table, whose own texts textsCutOff judges) that does not
// read whole: cut with an ellipsis or by its frame.
QStringList dataTextsCut(QWidget* window);

// Why a wrapped label's lines break a word (empty when they do not): "breaks a
// word between lines: \"嘉模堂区（氹\" / \"仔）\"".
QString lineBrokenInWord(const ui::Label* label);
