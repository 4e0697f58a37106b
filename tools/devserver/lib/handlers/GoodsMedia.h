#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace devserver {

class Store;

// Photos of goods descriptions are kept in the store and served by plain GET
// under "/media/<order number>/<index>.jpg", so that the pictures a goods
// description names can be fetched like any other picture.

// The photo's URL, with "{server}" standing for this server's root.
QString goodsPictureUrl(const QString& orderNo, int index);
// The JPEG bytes kept for a request path; none when the path names no photo.
std::optional<QByteArray> goodsPicture(Store& store, const QByteArray& path);

} // namespace devserver
