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

} // namespace ui
