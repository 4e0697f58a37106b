// Goods descriptions arrive piece by piece: first the text ("curMediaType"
// "0"), then one photo per piece as its JPEG bytes, one signed number per byte,
// with the MD5 of those numbers written out. The server checks what the
// protocol lets it check and keeps the pieces; a new text piece starts the
// order's description afresh.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QCryptographicHash>
#include <QImage>

#include <cmath>

namespace devserver {

namespace {

// The photo's bytes from the numbers of "imageBytes", and the text they were
// summed from; none when an element is not a whole number from -128 to 127.
std::optional<std::pair<QByteArray, QByteArray>> bytesOf(const QVariant& value)
{
    // The type is checked before toList(), which would turn a missing field into an empty list.
    // That would look like the empty list a text piece has to send.
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QByteArray bytes;
    // Both results grow in step: the elements -1, -40, 5 give the bytes FF D8 05 and the text
    // "-1-405", with no separator between the numbers.
    QByteArray digits;
    for (const QVariant& element : value.toList()) {
        bool ok = false;
        const double number = element.toDouble(&ok);
        if (!ok || element.typeId() == QMetaType::QString || number != std::floor(number) || number < -128 ||
            number > 127)
            return std::nullopt;
        const int byte = static_cast<int>(number);
        bytes.append(static_cast<char>(byte));
        digits.append(QByteArray::number(byte));
    }
    return std::make_pair(bytes, digits);
}

bool isJpeg(const QByteArray& bytes)
{
    // The two leading bytes are a cheap first test. The full decoding then refuses data that
    // merely begins like a JPEG.
    return bytes.startsWith("\xFF\xD8") && !QImage::fromData(bytes, "JPEG").isNull();
}

QJsonObject uploadMedia(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString order = call.param(QStringLiteral("orderNo"));
    if (member.isEmpty())
        return memberMissing();
    const QString mediaType = call.param(QStringLiteral("mediaType"));
    const QString piece = call.param(QStringLiteral("curMediaType"));
    bool countOk = false;
    bool indexOk = false;
    const int count = call.param(QStringLiteral("count")).toInt(&countOk);
    const int index = call.param(QStringLiteral("index")).toInt(&indexOk);
    // Read from call.params directly, because the list is needed as a list and param() gives text.
    const auto bytes = bytesOf(call.params.value(QStringLiteral("imageBytes")));
    // "!bytes" means that the numbers were malformed; an empty but proper list passes here and is
    // judged by kind of piece below. A count of 0 is allowed and describes goods without photos.
    if (order.isEmpty() || !QStringList{"0", "1", "2"}.contains(mediaType) ||
        (piece != u"0" && piece != u"1") || !countOk || !indexOk || count < 0 || !bytes)
        return badParameter(QStringLiteral("上传参数有误"));
    // The sum is taken over the written-out numbers, not over the photo's bytes. It is compared as
    // upper-case hex, so a client sending lower-case digits is refused.
    const QString md5 = QString::fromLatin1(
        QCryptographicHash::hash(bytes->second, QCryptographicHash::Md5).toHex().toUpper());
    if (md5 != call.param(QStringLiteral("mediaMd5")))
        return badParameter(QStringLiteral("文件校验失败"));

    const QJsonObject answer{{QStringLiteral("orderNo"), order},
                             {QStringLiteral("index"), QString::number(index)}};
    if (piece == u"0") {
        if (index != 0 || !bytes->first.isEmpty() || call.param(QStringLiteral("content")).isEmpty())
            return badParameter(QStringLiteral("文字描述有误"));
        // The && chain stops at the first statement that fails, so the new text is not inserted
        // unless both deletions went through. Photos of the earlier description have to go too, or
        // they would appear under the new text.
        const bool kept = store.transaction([&] {
            return store.exec(QStringLiteral("DELETE FROM goods_media_file WHERE orderNo = :order"),
                              {{QStringLiteral("order"), order}}) &&
                   store.exec(QStringLiteral("DELETE FROM goods_media WHERE orderNo = :order"),
                              {{QStringLiteral("order"), order}}) &&
                   insertRow(store, QStringLiteral("goods_media"),
                             {{QStringLiteral("orderNo"), order},
                              {QStringLiteral("memNo"), member},
                              {QStringLiteral("mediaType"), mediaType},
                              {QStringLiteral("content"), call.param(QStringLiteral("content"))},
                              {QStringLiteral("count"), count}});
        });
        return kept ? Envelope::success(answer, QStringLiteral("上传成功"))
                    : storeFailure(call.method, store.errorString());
    }

    // Order and member must both match, so a photo sent under another member number than the text
    // gets the same "text first" reply as one sent too early.
    const auto goods = store.select(
        QStringLiteral("SELECT count FROM goods_media WHERE orderNo = :order AND memNo = :member"),
        {{QStringLiteral("order"), order}, {QStringLiteral("member"), member}});
    if (!goods)
        return storeFailure(call.method, store.errorString());
    if (goods->isEmpty())
        return Envelope::failure(QStringLiteral("请先上传文字描述"));
    // Index 0 belongs to the text. With a count of 3 the photos are 1, 2 and 3, in whatever order
    // they arrive; with a count of 0 every photo is refused.
    if (index < 1 || index > goods->first().value(QStringLiteral("count")).toInt())
        return badParameter(QStringLiteral("图片序号有误"));
    if (!isJpeg(bytes->first))
        return badParameter(QStringLiteral("图片格式不正确"));
    // The "md5" kept is the one checked above, so it does not equal an MD5 taken over the "bytes"
    // column.
    if (!insertRow(store, QStringLiteral("goods_media_file"),
                   {{QStringLiteral("orderNo"), order},
                    {QStringLiteral("idx"), index},
                    {QStringLiteral("md5"), md5},
                    {QStringLiteral("bytes"), bytes->first}},
                   true))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(answer, QStringLiteral("上传成功"));
}

} // namespace

void addMediaUploadMethods(MethodTable& table)
{
    table.add(QStringLiteral("shipment.uploadMedia"), uploadMedia);
}

} // namespace devserver
