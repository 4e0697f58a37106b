#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

// Renders a view (a whole window, a screen's view, a cell) as it is on screen.
QImage renderView(QWidget* view);
// Renders it to a PNG file; false when the file could not be written.
bool saveViewPng(QWidget* view, const QString& path);
// The number of distinct colours in a picture, counted up to `limit`.
int distinctColours(const QImage& image, int limit = 64);

} // namespace ui
