#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace ui {

// The size a text takes in a font: on one line when `maxWidth` is 0 or less,
// else wrapped at words within that width, cut to `maxLines` lines when above 0.
QSizeF measureText(const QString& text, const QFont& font, qreal maxWidth = 0, int maxLines = 0);

} // namespace ui
