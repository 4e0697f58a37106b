/*
 * Checks one piece of a media upload, either the text or a single photo, and queues it as a
 * request. The text is settled first, then the piece is validated with that settled text, and only
 * a valid piece is enqueued. The return value tells the caller at once whether the piece was
 * queued; a refusal is also reported through the upload callback.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpUploadMediaRequest.h"

namespace {

// The text piece of a photos-only job carries "-1" in place of the text.
QString pieceText(int mediaType, int curMediaType, const QString& content)
{
    return mediaType == 1 && curMediaType == 0 ? QStringLiteral("-1") : content;
}

bool isValidPiece(const QString& memberNo, const QString& orderNo, int mediaType, int curMediaType,
                  const QString& text, const QVariantList& imageBytes, int index, int count)
{
    if (!allValidate({memberNo, orderNo}) || mediaType < 0 || mediaType > 2 || curMediaType < 0 ||
        curMediaType > 1)
        return false;
    // A job with photos must announce at least one, even while its text piece is being sent.
    if (mediaType != 0 && count < 1)
        return false;
    if (curMediaType == 0)
        return isValidate(text);
    // The upper bound is inclusive: with a count of 3, indexes 0 to 3 pass and 4 is refused.
    return count >= 1 && index >= 0 && index <= count && !imageBytes.isEmpty();
}

} // namespace

bool TRVServiceManager::uploadMediaWithMemberNo(const QString& memberNo, const QString& orderNo,
                                                int mediaType, int curMediaType, const QString& content,
                                                const QVariantList& imageBytes, int index, int count)
{
    // Must come before the check: a photos-only job with empty content becomes "-1" here and so
    // passes the test for non-empty text.
    const QString text = pieceText(mediaType, curMediaType, content);
    if (!isValidPiece(memberNo, orderNo, mediaType, curMediaType, text, imageBytes, index, count)) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnUploadMedia);
        return false;
    }
    enqueue(std::make_unique<TRVHttpUploadMediaRequest>(this, memberNo, orderNo, QString::number(mediaType),
                                                        QString::number(curMediaType), text, imageBytes,
                                                        QString::number(index), QString::number(count)));
    return true;
}
