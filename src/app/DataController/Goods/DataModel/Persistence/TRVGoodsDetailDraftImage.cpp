/*
 * Reads the server's description of one uploaded picture into a record of four optional texts.
 */
#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftImage.h"

#include "DataController/Common/TRVOutputNetData.h"

std::optional<TRVGoodsDetailDraftImage> TRVGoodsDetailDraftImage::goodsImageWithDictionary(const QVariantMap& dictionary)
{
    // Only a wholly empty dictionary gives none; one lacking some of the keys still gives a
    // record.
    if (dictionary.isEmpty())
        return std::nullopt;
    const auto text = [&dictionary](const char* key) {
        return TRVOutputNetData::textValue(TRVOutputNetData::stringValueWithDictionary(&dictionary, QLatin1String(key)));
    };
    TRVGoodsDetailDraftImage image;
    image.setUrl(text("url"));
    image.setIndex(text("index"));
    image.setMd5(text("md5"));
    image.setStatus(text("status"));
    return image;
}
