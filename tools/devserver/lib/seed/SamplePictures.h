#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace devserver {

// Pictures the stand-in server keeps or makes, as PNG files. Drawn with lines
// only, so that no font (and no GUI application) is needed.

// A scrawled signature, different for every waybill number.
QByteArray signaturePicture(const QString& waybillNo);
// Bars that stand for the waybill number's digits.
QByteArray barcodePicture(const QString& number);
// The QR code a self-service terminal scans to print an order's waybill: the
// order number, encoded by zxing-cpp's writer, four pixels a module.
QByteArray printQrPicture(const QString& orderNo);
// An advertisement banner of 640 by 300 pixels (the banner's points at twice
// the density): a parcel on a coloured band, the colours set by the name.
QByteArray bannerPicture(const QString& name);
// The pictures served by plain GET: "/img/banner/<name>.png", as the seeded
// banner records name them; none for any other path.
std::optional<QByteArray> servedPicture(const QByteArray& path);

} // namespace devserver
