#pragma once

#include <QStringList>

class QWidget;

// Texts whose letters come nearer than kTextClearance to anything else drawn
// on their line: an icon, a frame, a divider, a cell's border, another text,
// or the window's edge; to the edge of a frame that holds them, above or below
// (a card's border under its last line); texts drawn over something that
// is not their ground (a picture's circle under a motto); and texts of a
// screen on the rows of the status strip's time, which lays no ground of its own. Judged on the window as it is
// drawn: each line's ink is placed by its font's metrics, and the window is
// rendered around it, so that whatever any view paints there is seen, not
// only the widgets' frames. Every shown text is judged, the application's own
// and the server's alike: a long address cut with an ellipsis still keeps
// clear of the chevron beside it. One line per text: "Label 'areaLabel' in
// TRVServiceAreaHistoryCell: \"Postal Code\" keeps 1 px from something drawn
// on its right at (296, 18), needs 4".
QStringList textsCrowded(QWidget* window);

// Texts drawn too faint to read against the ground they are drawn on: the
// colour their letters show on the rendered window against the colour most
// of the band around them shows, by the contrast of their luminances, paler
// than the platform's own hint grey on white (its palest text, drawn so on
// purpose). One line per stretch of one colour: "Label 'tipLabel':
// \"寄件人姓名：\" is drawn in #bebebe on #f2f2f2, a contrast of 1.66:1, needs 1.68:1".
QStringList textsFaint(QWidget* window);

// While one lives, textsCrowded and textsFaint judge each window from one
// rendering of it: a look at a settled screen asks both of every window.
class OneTextRendering
{
public:
    OneTextRendering();
    ~OneTextRendering();
    OneTextRendering(const OneTextRendering&) = delete;
    OneTextRendering& operator=(const OneTextRendering&) = delete;

private:
    bool m_owner = false;
};

// Texts drawn in a font smaller than kSmallestTextSize pixels (about the
// least a person reads on a phone of 320 points' width), whatever made them
// so small: a size fitted to the room is no excuse for a text nobody can read.
QStringList textsTooSmall(QWidget* window);

// The least room between a text's letters and anything else drawn beside them.
constexpr int kTextClearance = 4;
// The smallest text size, in pixels, a text is drawn in.
constexpr qreal kSmallestTextSize = 10;
