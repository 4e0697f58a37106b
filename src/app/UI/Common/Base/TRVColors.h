#pragma once

#include <QColor>

// Colours the screens share.
namespace TRVColors {

// The brand red: filled buttons, the titles and borders of outlined ones, tints and figures to notice.
inline const QColor kRed(235, 29, 33);

// The palest grey a text is drawn in. The design's pale greys (RGB 190 on the
// screens' grey 242, RGB 220 on white) are paler than the platform's own hint
// and go unread; this one reads on the grey as the design's grey reads on white.
inline const QColor kPaleText(170, 170, 170);

} // namespace TRVColors
