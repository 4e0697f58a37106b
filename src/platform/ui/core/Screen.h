#pragma once

#include <QRect>

namespace ui {

// The phone the screens are laid out for: 320 by 568 points, one point one
// pixel. The bars have the heights the screens' layouts assume.
namespace Screen {
inline constexpr int width = 320;
inline constexpr int height = 568;
inline constexpr int statusBarHeight = 20;
inline constexpr int navigationBarHeight = 44;
inline constexpr int tabBarHeight = 49;
inline constexpr int toolbarHeight = 44;
// The least room a text's letters keep from anything else drawn on their line
// (an icon, a frame, a divider, another text) and from the screen's edge.
inline constexpr int textClearance = 4;
// The smallest size a text fitted to its room is drawn in: below it a person no longer reads it.
inline constexpr int smallestTextSize = 10;
// What a text centred in a framed box (a bordered button, a chosen cell) keeps
// on each side inside the box: its clearance, the frame's line and a pixel the
// centring may round away.
inline constexpr int framedTextInset = textClearance + 2;

inline QRect bounds() { return QRect(0, 0, width, height); }
// What a screen shown under the status and navigation bars has for its content.
inline QRect contentBounds() { return QRect(0, 0, width, height - statusBarHeight - navigationBarHeight); }
} // namespace Screen

} // namespace ui
