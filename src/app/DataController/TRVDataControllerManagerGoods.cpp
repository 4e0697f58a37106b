// The goods family: a sender's goods description uploaded step by step
// (text, then each picture), and the description of an order or a waybill.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftPersistentData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailInputUIData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "DataController/Goods/TRVGoodsDataController.h"
#include "Service/TRVServiceManager.h"
#include "Service/TRVUploadMediaQueue.h"

#include <limits>

namespace {

using I = TRVDataControllerInterface;

// 0 text, 1 pictures, 2 both, 3 nothing to upload.
int mediaTypeOf(bool hasText, bool hasPictures)
{
    // Text with two pictures gives 2, text alone 0. The number of pictures does not matter, only
    // whether there are any.
    if (hasText)
        return hasPictures ? 2 : 0;
    return hasPictures ? 1 : 3;
}

// Keeps the three real kinds, 0 to 2, and turns everything else into the 3 that mediaTypeOf uses
// for nothing to upload.
int codeOrThree(int code)
{
    return code >= 0 && code <= 2 ? code : 3;
}

int integerOf(const std::optional<QString>& text)
{
    // Read as 64 bits and narrowed only inside the range of int; beyond it the result is 0.
    // Negative numbers within the range are kept, unlike in pageValue for the address books.
    const qint64 value = TRVStringUtils::integerValue(text.value_or(QString()));
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(value);
}

// A text that is present but empty counts as missing.
bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

// Hands a whole draft to the upload queue, while uploadGoodsDetailWithData sends a single step
// straight to the service.
TRVAnswerTicket TRVDataControllerManager::uploadGoodsDetailDraft(const TRVGoodsDetailDraftPersistentData& draft)
{
    const TRVAnswerTicket::Issuing issuing;
    const QString member = memberNo();
    const QStringList pictures = draft.getImagesArray();
    const int mediaType = mediaTypeOf(!draft.content().isEmpty(), !pictures.isEmpty());
    // A draft needs a member, an order and some content. If one is lacking nothing is queued, and
    // the ticket is returned as usual.
    if (member.isEmpty() || draft.orderID().isEmpty() || mediaType == 3)
        return issuing.ticket();
    uploadMediaQueue().uploadMediaWithMemberNo(member, draft.orderID(), mediaType, draft.content(), pictures);
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::uploadGoodsDetailWithData(const TRVGoodsDetailUploadInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // The caller keeps the steps in order: index and count come from its record and are not
    // compared with each other here.
    service().uploadMediaWithMemberNo(memberNo(), data->orderID().value_or(QString()),
                                      codeOrThree(data->mediaType()), codeOrThree(data->curMediaType()),
                                      data->content().value_or(QString()), data->mediaBytes(),
                                      integerOf(data->mediaIndex()), integerOf(data->mediaCount()));
    return issuing.ticket();
}

// Comes once for each answered upload, so one broadcast does not mean that the whole description
// has arrived.
void TRVDataControllerManager::TRVHttpService_OnUploadMedia(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_UploadGoodsDetailDidFinished,
                    TRVGoodsDataController().uploadGoodsDetailDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::getGoodsDetailWithData(const TRVGoodsDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    const QString mediaType = data->mediaType().value_or(QString());
    // The order goes first: with both ids given, the waybill is ignored. With neither, no request
    // is sent. The choice also decides which of the two broadcasts below will answer.
    if (hasText(data->orderID()))
        service().getOutgoingResourceWithMemberNo(memberNo(), *data->orderID(), mediaType);
    else if (hasText(data->waybillID()))
        service().getIncomingResourceWithMemberNo(memberNo(), *data->waybillID(), mediaType);
    return issuing.ticket();
}

// Answers the request made by order id. The record is built just as for a waybill; only the
// broadcast differs.
void TRVDataControllerManager::TRVHttpService_OnGetOutgoingResource(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetGoodsDetailByOrderIDDidFinished,
                    TRVGoodsDataController().goodsDetailDataWithDictionary(result, error));
}

// A separate broadcast lets a screen that asked by waybill ignore answers meant for an order.
void TRVDataControllerManager::TRVHttpService_OnGetIncomingResource(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetGoodsDetailByWaybillIDDidFinished,
                    TRVGoodsDataController().goodsDetailDataWithDictionary(result, error));
}
