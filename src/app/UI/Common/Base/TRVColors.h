#pragma once

#include <QColor>

// Colours the screens share.
namespace TRVColors {

// The brand red: filled buttons, the titles and borders of outlined ones, tints and figures to notice.
inline const QColor kRed(235, 29, 33);

} // namespace TRVColors
