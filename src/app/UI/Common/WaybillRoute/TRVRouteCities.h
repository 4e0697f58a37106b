#pragma once

#include <QString>

class QWidget;
namespace ui {
class Label;
}

// A row's route: where a shipment comes from, an arrow, where it goes. The two
// places stand on one line, smaller down to the floor where two long names
// need it (autonomous prefectures); where even the floor cannot hold both (two
// long countries), each wraps between its words in its share of the line and
// the row grows by the lines they add; where the two names' words cannot stand
// side by side whole (a prefecture and a national park's branch, each one
// word), the second stands under the first, the arrow after the first. A row asks `growth` for its height and
// `place` for its frames: both come from one shape, so a list's height and
// its row's layout agree.
namespace TRVRouteCities {

// The line's height while both places stand on one line.
inline constexpr int LineHeight = 20;
// The places' size on the rows of the lists.
inline constexpr qreal TextSize = 12;

// Where the line stands in its room: from the room's left (most rows), or
// ending at its right (a row whose title holds the left).
enum class Align { Left, Right };

// The arrow between the places and the gap it keeps from each (a page's
// header draws a larger one than the lists' rows).
struct Arrow
{
    int width = 20;
    int height = 10;
    int gap = 8;
};

// How much higher than LineHeight the route from `from` to `to` stands in
// `room`, the width from the first place's left to the line's right end.
int growth(const QString& from, const QString& to, int room, qreal size = TextSize, Arrow arrow = {});

// Sets the places' fonts and frames and the arrow's between them, in the room
// of `room` from (`left`, `top`); the arrow keeps to the first line.
void place(ui::Label* from, QWidget* arrow, ui::Label* to, int left, int top, int room, qreal size = TextSize,
           Align align = Align::Left, Arrow arrowShape = {});

} // namespace TRVRouteCities
