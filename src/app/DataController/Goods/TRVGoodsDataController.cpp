/*
 * Turns raw goods replies into the records the screens use. Both converters wrap the dictionary in
 * a reader, fill the common fields from the reply and the transport error, then copy the specific
 * texts across. The description converter also replaces the envelope's status with the upload
 * status when the answer succeeded.
 */
#include "DataController/Goods/TRVGoodsDataController.h"

#include "DataController/Goods/DataModel/Service/TRVGoodsDetailOutputNetData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"

TRVGoodsDetailUploadOutputUIData
TRVGoodsDataController::uploadGoodsDetailDataWithDictionary(const QVariantMap& dictionary,
                                                            const platform::Error& error) const
{
    const TRVOutputNetData reply(dictionary);
    TRVGoodsDetailUploadOutputUIData step;
    fillCommonFields(step, reply, error);
    // The fallback applies only when the reader returns none. A text that is present but empty
    // stays empty, even for index and count, whose fallback is "0".
    const auto field = [&reply](const char* key, const char* missing) {
        return reply.textWithDataDicKey(QLatin1String(key)).value_or(QString::fromLatin1(missing));
    };
    step.setUserID(field("memNo", ""));
    step.setOrderID(field("orderNo", ""));
    step.setMediaType(field("mediaType", ""));
    step.setCurMediaType(field("curMediaType", ""));
    step.setMediaIndex(field("index", "0"));
    step.setMediaCount(field("count", "0"));
    step.setMediaMd5(field("mediaMd5", ""));
    return step;
}

TRVGoodsDetailOutputUIData TRVGoodsDataController::goodsDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const
{
    const TRVGoodsDetailOutputNetData reply(dictionary);
    QList<TRVGoodsDetailImageOutputUIData> files;
    // Entries keep the reply's order, and a reply without pictures leaves the list empty.
    for (const TRVGoodsDetailImageOutputNetData& entry : reply.fileList()) {
        TRVGoodsDetailImageOutputUIData file;
        file.setImageName(entry.imageName());
        file.setImageUrl(entry.imageUrl());
        file.setThumbnailUrl(entry.thumbnailUrl());
        file.setVideoName(entry.videoName());
        file.setVideoUrl(entry.videoUrl());
        file.setMediaType(entry.mediaType());
        file.setMediaIndex(entry.mediaIndex());
        files << file;
    }
    TRVGoodsDetailOutputUIData detail;
    fillCommonFields(detail, reply, error);
    // The description's own status says whether it is ready to show, but only
    // within an answer that succeeded: a failed one stays a failure.
    if (detail.isSuccess()) {
        // This overwrites the status that isSuccess() has just judged, so the test has to come
        // first. The two calls below come after it because they must work on the upload status,
        // not on the envelope's.
        detail.setStatus(reply.uploadStatus());
        failMisshapenSuccess(detail, reply);
        ensureFailureMessage(detail);
    }
    // These texts are copied for failed answers too, so their presence does not show that the
    // request succeeded.
    detail.setGoodsID(reply.goodsID());
    detail.setOrderID(reply.orderID());
    detail.setWaybillID(reply.waybillID());
    detail.setContent(reply.content());
    detail.setSenderName(reply.senderName());
    detail.setFileList(files);
    return detail;
}
