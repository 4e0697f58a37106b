#pragma once

#include <QStringList>

class QWidget;

// What lies over the window without a screen that shows it: an overlay (a
// popover, a sheet, a chooser, a note) whose screen left or was destroyed, one
// raised by no screen that is not an alert of the application's own, and a view put
// straight on the window outside the kit's layers. One line each:
// "TRVPopoverView 'TRVPopoverView' lies over the window after
// TRVWaybillDetailViewController_HK left it".
QStringList overlaysWithoutAShownOwner(QWidget* window);
