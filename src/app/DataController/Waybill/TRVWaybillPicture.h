#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantList>

#include <optional>

// The pictures of the waybill answers (signatures, barcodes, terminal prints)
// as the server sends them, made into files and images. The converters use the
// same reading to tell an answer without a usable picture from a real one.
namespace TRVWaybillPicture {

// The file behind a list of byte numbers: the low eight bits of each, so that
// signed (-1) and unsigned (255) byte values give the same byte. None when an
// element is not a whole number.
std::optional<QByteArray> bytesFromNumbers(const QVariantList& numbers);
// The picture in a file's bytes, in whatever format the platform reads; a null
// image when there is none.
QImage decode(const QByteArray& bytes);
QImage decodeNumbers(const QVariantList& numbers);
// The picture in a Base64 text; a null image for a text that is not Base64.
QImage decodeBase64(const QString& text);

} // namespace TRVWaybillPicture
