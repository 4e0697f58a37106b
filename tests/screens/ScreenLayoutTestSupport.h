#pragma once

#include <QStringList>

class QWidget;

// Controls a person sees drawn over each other in the window: a button's
// face over another button's, a text over a button's title or picture, over
// a field's text room, a switch, a segmented control or a check box. What a
// panel of its own covers (a sheet over a form, an alert's dim layer) hides
// what lies under it and is no overlap; nor is a row scrolled under a fixed
// bar (the reach check sees that the row can come out from under it).
// One line per pair: "Button 'confirmButton' in BookTimeActionSheet: \"确定\"
// is drawn over Button 'cancelButton': \"取消\"".
QStringList controlsDrawnOver(QWidget* window);

// Scrolling views a person can touch whose last row (or last control, for a
// scroll view of controls) does not come wholly into view when the view is
// scrolled to its end: the content ends before it, the view runs past the
// window's edge, or something fixed lies over the view's foot.
QStringList scrollEndsOutOfReach(QWidget* window);
