#pragma once

#include "Service/details/TRVHttpRequest.h"

#include <QVariantList>

#include <optional>

// "shipment.uploadMedia": one piece of a goods description, the text ("curMediaType"
// "0") or one photo ("1") as its JPEG bytes, one signed number per byte. The
// answer carries back what identifies the piece: the order number, the piece
// type, the index, the count, the job's media type and the checksum.
class TRVHttpUploadMediaRequest : public TRVHttpRequest
{
public:
    TRVHttpUploadMediaRequest(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& orderNo,
                              const QString& mediaType, const QString& curMediaType, const QString& content,
                              const QVariantList& imageBytes, const QString& index, const QString& count);

    // The checksum of a piece: the upper-case MD5 of its byte numbers written
    // one after another in decimal, signs included, without separator.
    static QString mediaMd5(const QVariantList& imageBytes);

    const QString& memberNo() const { return m_memberNo; }
    const QString& orderNo() const { return m_orderNo; }
    const QString& mediaType() const { return m_mediaType; }
    const QString& curMediaType() const { return m_curMediaType; }
    const QString& content() const { return m_content; }
    const QVariantList& imageAry() const { return m_imageAry; }
    const QString& index() const { return m_index; }
    const QString& count() const { return m_count; }
    // Worked out on first use, on the thread that runs the request: a photo's
    // text of numbers is several times the photo and stays off the main thread.
    const QString& md5();

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_orderNo;
    QString m_mediaType;
    QString m_curMediaType;
    QString m_content;
    QVariantList m_imageAry;
    QString m_index;
    QString m_count;
    std::optional<QString> m_md5;
};
