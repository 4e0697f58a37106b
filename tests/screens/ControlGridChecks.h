#pragma once

#include <QStringList>

class QWidget;

// Option controls of one form that stand in rows under each other and do not
// keep one grid: framed buttons of one look (the same class, title size,
// corners and border: an option group, a row of segment-like choices) in one
// row that do not share their top and bottom edges, and such a control over
// one in the next row of the grid, across the same column, that does not
// share its left edge, or its right edge where the two are of one kind (one
// class; a check box under a button keeps the column's left edge only). Rows
// of a list (the same cell repeated, each its own item) are no grid of each
// other. One line per pair: "Button 'subjoinBtn2' in
// TRVFillOrderSenderPaymentCell: \"到付\" begins at x 164, out of line with
// Button 'subjoinBtn2' in TRVFillOrderShipperTypeCell: \"终端打印\" above it at x 160".
QStringList controlsOutOfLine(QWidget* window);
