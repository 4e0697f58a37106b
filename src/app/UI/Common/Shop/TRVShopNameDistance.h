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

// Lays `name` and `distance` (its text set) on their line: `distance` no
// narrower than `designWidth`, its right edge and the name's left edge kept.
void lay(ui::Label* name, ui::Label* distance, int designWidth);

// How wide the distance `text` in `font` stands on its line: its figure and
// the gap before it, no narrower than `designWidth`.
int distanceWidth(const QString& text, const QFont& font, int designWidth);

} // namespace TRVShopNameDistance
