#pragma once

class QFont;
class QString;
namespace ui {
class Label;
}

// A service point's name and its distance share one line, the distance at the
// right. The server's figure reaches half the Earth's circumference
// ("20015087m" for a point on the far side of the world), wider than the
// room the design gives it: the distance keeps its whole figure, growing
// leftwards from its right edge, and the name takes what is left of the line.
namespace TRVShopNameDistance {

// The room between the name and the distance's figure, the clearance every text keeps.
inline constexpr int Gap = 4;

// How wide the distance `text` in `font` stands on its line: its figure and
// the gap before it, no narrower than `designWidth`.
int distanceWidth(const QString& text, const QFont& font, int designWidth);

// A long name wraps between its words beside the distance. Where its longest
// word is wider than the room the distance leaves it, the name takes the
// whole line and the distance goes down to the line under it.
struct Wrapped
{
    int distanceWidth = 0;
    bool distanceBeside = true;
    int nameWidth = 0;
    int nameHeight = 0; // at least the line's
};
// `name` in `nameFont` and `distance` in `distanceFont` on a line `line`
// wide and `lineHeight` high, the distance no narrower than `designWidth`.
// A name of one line, as most are, is measured without wrapping it.
Wrapped wrap(const QString& name, const QFont& nameFont, const QString& distance, const QFont& distanceFont, int line,
             int designWidth, int lineHeight);
// Lays `name` and `distance` (their texts set) so, from the name's left edge
// to the distance's right edge, the name's line as high as `lineHeight`; a
// distance that goes down stands at `belowTop` moved down by as much as the
// name grew. Answers how much taller the name stands than its line.
int layWrapping(ui::Label* name, ui::Label* distance, int designWidth, int lineHeight, int belowTop);

} // namespace TRVShopNameDistance
