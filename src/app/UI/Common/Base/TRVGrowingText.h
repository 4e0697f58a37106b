#pragma once

#include <QFont>
#include <QString>

namespace ui {
class Label;
}

// A row whose height follows a text of data (a name, an address, a message's
// title) asks here how tall the text stands wrapped between its words.
namespace TRVGrowingText {

// Far more characters than any source of a row's text holds (an address
// book's detail address is read back whole at 200): a row grows for a text
// up to this length. A longer one is a misshapen reply, such as a number of a
// hundred thousand digits; measuring it whole at every layout of every row
// would take seconds, and no row could show it anyway.
inline constexpr int kMeasuredAtMost = 1000;

// The height of `text` in `font` wrapped as a label wraps it within `width`,
// at least `least`; with `maxLines`, as a label of that many lines at most
// shows it. A text on one line, as most are, is answered without wrapping it:
// a list asks every row's height each time it lays out.
int height(const QString& text, const QFont& font, int width, int least, int maxLines = 0);

// A number (a phone, a mobile) beside a name on a row's line: one word, which
// no wrapping may split, so it takes the room its figures need.
struct Number
{
    QFont font;
    int width = 0;   // of its frame: at least the row's own, at most the room
    int advance = 0; // of its figures in `font`
};
// `text` in the system font at `size` or, where `room` is too narrow for it,
// a smaller size down to the floor; framed at least `least` wide.
Number number(const QString& text, qreal size, int least, int room);

// A label of one line that shows a figure or a name of data (a points total,
// a member's name): each text it is given takes the system font at `size` or,
// where the label is too narrow for it, a smaller size down to the floor, so
// that a long one reads whole on its line.
void fitsItsLine(ui::Label* label, qreal size, bool bold = false);

// The least width a name beside such a number keeps: `least`, or its widest
// word where that is wider (so no word of it is broken), up to `most`.
int nameLeast(const QString& name, const QFont& font, int least, int most);

// Two names on one line, as wide as their texts (a route's cities, an arrow
// between them): the system font at `size` for each or, where the two are
// wider than `room` together, smaller, down to the floor, each in the room the
// other leaves it and at least half of it.
struct Pair
{
    QFont first;
    QFont second;
};
Pair pair(const QString& first, const QString& second, qreal size, int room);

} // namespace TRVGrowingText
