#pragma once

#include <QFont>
#include <QString>

namespace ui {

// Fonts in points (one point one pixel). Families the machine lacks fall back
// to its sans-serif font, with a CJK font behind it for Chinese texts.
namespace Font {
QFont system(qreal size);
QFont boldSystem(qreal size);
QFont named(const QString& family, qreal size);
// The font's size in points, whether it was given in points or in pixels.
qreal size(const QFont& font);
} // namespace Font

} // namespace ui
