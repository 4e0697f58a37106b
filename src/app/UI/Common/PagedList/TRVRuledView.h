#pragma once

#include "core/View.h"

#include <QColor>
#include <QList>
#include <QRect>

// A plain view that paints its fill and the thin lines a row draws across it
// (under a block, between two parts): a list row opens with none of them as a
// widget of its own, each of which would be made, polished and shown.
class TRVRuledView : public ui::View
{
    Q_OBJECT
public:
    explicit TRVRuledView(QWidget* parent = nullptr);

    // Adds a line in the view's points; the answer names it for setLine.
    int addLine(const QColor& colour);
    void setLine(int line, const QRect& place);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line
    {
        QRect place;
        QColor colour;
    };
    QList<Line> m_lines;
};
