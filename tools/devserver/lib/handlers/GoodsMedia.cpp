/*
 * Writes the address of a goods picture, with a "{server}" mark for the caller to expand, and
 * finds a picture's stored bytes by the path of a request.
 */
#include "handlers/GoodsMedia.h"

#include "store/Store.h"

#include <QRegularExpression>
#include <QUrl>

namespace devserver {

QString goodsPictureUrl(const QString& orderNo, int index)
{
    return QStringLiteral("{server}media/%1/%2.jpg")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(orderNo)))
        .arg(index);
}

std::optional<QByteArray> goodsPicture(Store& store, const QByteArray& path)
{
    // The pattern ends at ".jpg", so the path must come without its query. At most four digits
    // keep the index within an int.
    static const QRegularExpression shape(QStringLiteral("^/media/([^/]+)/([0-9]{1,4})\\.jpg$"));
    const QRegularExpressionMatch match = shape.match(QString::fromLatin1(path));
    if (!match.hasMatch())
        return std::nullopt;
    const auto rows = store.select(
        QStringLiteral("SELECT bytes FROM goods_media_file WHERE orderNo = :order AND idx = :index"),
        {{QStringLiteral("order"), QUrl::fromPercentEncoding(match.captured(1).toLatin1())},
         {QStringLiteral("index"), match.captured(2).toInt()}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first().value(QStringLiteral("bytes")).toByteArray();
}

} // namespace devserver
