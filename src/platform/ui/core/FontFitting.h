#pragma once

#include <QFont>
#include <QStringList>

namespace ui {

// `font` at the largest size, from its own down to `smallest`, at which
// every one of `texts` fits `width` on one line (at `smallest` where none
// does): a caption, a tab or a place name that must read whole in a fixed
// room takes a smaller size rather than being cut, and never one below what
// a person still reads.
QFont fontFittingWidth(const QFont& font, const QStringList& texts, qreal width, qreal smallest);

// `font` at the largest size, from its own down to `smallest`, at which
// every one of `texts` wraps within `width` on the lines `height` holds, no
// word broken (at `smallest` where none does): a place name in a box of two
// lines reads whole, parted at its bracket or between its words.
QFont fontFittingLines(const QFont& font, const QStringList& texts, qreal width, qreal height, qreal smallest);

} // namespace ui
