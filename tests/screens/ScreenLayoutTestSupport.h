#pragma once

#include <utility>

#include <QStringList>

class QWidget;

// Controls a person sees drawn over each other in the window: a button's
// face over another button's, a text over a button's title or picture, over
// a field's text room, a switch, a segmented control or a check box. What a
// panel of its own covers (a sheet over a form, an alert's dim layer) hides
// what lies under it and is no overlap; nor is a row scrolled under a fixed
// bar (the reach check sees that the row can come out from under it).
// One line per pair: "Button 'confirmButton' in BookTimeActionSheet: \"确定\"
// is drawn over Button 'cancelButton': \"取消\"".
QStringList controlsDrawnOver(QWidget* window);

// Scrolling views a person can touch whose last row (or last control, for a
// scroll view of controls) does not come wholly into view when the view is
// scrolled to its end: the content ends before it, the view runs past the
// window's edge, or something fixed lies over the view's foot.
QStringList scrollEndsOutOfReach(QWidget* window);

// Captions that come too near what they name: a label of the application's
// own text (a caption) whose drawn text keeps less than 4 px from the text
// or control beside it on the same line (a value's text, a field's text or
// hint, a button, a switch), measured on what is drawn, not on the frames. A
// caption that ends with a colon is joined to its value as the region writes
// "caption: value" ("寄件人:陳大文"): the colon parts them, and only running
// into the value is a fault; so is a text followed by a link, a button that
// draws only its title, which goes on with the text's sentence. A mark of no
// letter or digit (a required field's "*") is no value. One line per pair: "Label 'streetCaption' in
// TRVAddressBookDetailViewController: \"Street address\" keeps 0 px from
// Label 'streetLabel': \"350 Fifth Avenue\", needs 4".
QStringList captionsTooClose(QWidget* window);

// Whether `widget` paints a panel of its own over what lies under it: a
// filled background, a visible layer, a picture, the keyboard, or the kit's
// dim layers of alerts, sheets, popovers and popups.
bool drawsOwnPanel(const QWidget* widget);

// Whether `next`, standing after the text `text` on its line, goes on with
// the text's words rather than standing beside them: a value after a caption
// that ends with a colon ("寄件人:" "陳大文"), a link after a sentence's start
// (a button that draws only its title: "注册即视为同意" "澜迅用户协议").
bool continuesSentence(const QWidget* text, const QWidget* next);

// Where a line's letters begin and end, as positions in its text: blanks at
// its ends draw nothing (a tip's leading "  "), though the font's box for them does.
std::pair<qsizetype, qsizetype> lettersBetweenBlanks(const QString& text);

// The least room between a caption's text and what lies beside it.
constexpr int kCaptionGap = 4;
