/*
 * Sends one piece of a shipment's description and labels the answer so that it can be matched to
 * that piece. The constructor only stores the values. Both the body and the result dictionary take
 * their checksum from md5(), which computes it once through mediaMd5() and keeps it.
 */
#include "Service/details/protocolOperation/TRVHttpUploadMediaRequest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/TRVImageCache.h"

TRVHttpUploadMediaRequest::TRVHttpUploadMediaRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                     const QString& orderNo, const QString& mediaType,
                                                     const QString& curMediaType, const QString& content,
                                                     const QVariantList& imageBytes, const QString& index,
                                                     const QString& count)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnUploadMedia,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("shipment.uploadMedia")),
      m_memberNo(memberNo), m_orderNo(orderNo), m_mediaType(mediaType), m_curMediaType(curMediaType),
      m_content(content), m_imageAry(imageBytes), m_index(index), m_count(count)
{
}

// Static, so a checksum can be had for a list without building a request. An empty list gives an
// empty text, which is still hashed.
QString TRVHttpUploadMediaRequest::mediaMd5(const QVariantList& imageBytes)
{
    QString text;
    // Four characters are enough for any signed byte, the longest being "-100" to "-128", so the
    // text need not grow while it is filled. The bytes -1 and -40, for example, become "-1-40".
    text.reserve(imageBytes.size() * 4);
    for (const QVariant& value : imageBytes) {
        // A caller may hand the numbers over as their texts; they are summed as written.
        if (value.typeId() == QMetaType::QString)
            text += value.toString();
        else
            text += QString::number(value.toLongLong());
    }
    return getHashFromAvatarURL(text);
}

const QString& TRVHttpUploadMediaRequest::md5()
{
    // The optional tells "not yet computed" apart from any stored text. The image list has no
    // setter, so the kept value cannot go stale. There is no lock: the first call writes the
    // member and must not overlap with another.
    if (!m_md5)
        m_md5 = mediaMd5(m_imageAry);
    return *m_md5;
}

void TRVHttpUploadMediaRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Text and photo pieces use the same set of keys, so content and imageBytes are both present
    // whatever curMediaType says.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("orderNo"), m_orderNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("mediaType"), m_mediaType},
                                                            {QStringLiteral("curMediaType"), m_curMediaType},
                                                            {QStringLiteral("content"), m_content},
                                                            {QStringLiteral("imageBytes"), m_imageAry},
                                                            {QStringLiteral("index"), m_index},
                                                            {QStringLiteral("count"), m_count},
                                                            {QStringLiteral("mediaMd5"), md5()}});
}

// Every upload answer reaches every upload worker; the order number and the
// index let each one take only the answer to its own piece.
void TRVHttpUploadMediaRequest::onCreateResultDict(QVariantMap& result)
{
    // The base class fills the result first; the inserts below would replace entries of the same
    // name.
    TRVHttpRequest::onCreateResultDict(result);
    // Reuses the checksum made for the body if there is one, and otherwise computes it now, so the
    // two hooks do not depend on their order.
    result.insert(QStringLiteral("mediaMd5"), md5());
    result.insert(QStringLiteral("mediaType"), m_mediaType);
    result.insert(QStringLiteral("curMediaType"), m_curMediaType);
    result.insert(QStringLiteral("index"), m_index);
    result.insert(QStringLiteral("count"), m_count);
    result.insert(QStringLiteral("orderNo"), m_orderNo);
}
