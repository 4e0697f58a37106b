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
// The system font at `size` or, where `text` is wider than `width` on one
// line, at the largest smaller whole size in which it fits, but never below
// the smallest a person reads (Screen::smallestTextSize): a word longer in one
// region's language shrinks a little instead of running into what stands
// beside it. At that floor a text may still be wider than `width`. `bold`: the
// bold system font, likewise.
QFont systemFitting(qreal size, const QString& text, qreal width, bool bold = false);
// Qt reads the machine's fonts into its own database, and looks up the
// families a font falls back to, when the first text is drawn: at launch the
// first frame's text (the status strip's clock) waited for both. Called once
// the application object exists, this does them for the system font of this
// size on a thread of its own while the launch builds its first screen (Qt's
// font database may be used from any thread), once fontconfig's own reading
// (prepareFontsInBackground) has ended, as every font of this kit waits for it;
// the application waits for the thread as it quits.
void prepareInBackground(qreal size, bool bold);
} // namespace Font

} // namespace ui
