#pragma once

#include <QByteArray>
#include <QString>

namespace devserver {

// Pictures the stand-in server keeps or makes, as PNG files. Drawn with lines
// only, so that no font (and no GUI application) is needed.

// A scrawled signature, different for every waybill number.
QByteArray signaturePicture(const QString& waybillNo);
// Bars that stand for the waybill number's digits.
QByteArray barcodePicture(const QString& number);

} // namespace devserver
