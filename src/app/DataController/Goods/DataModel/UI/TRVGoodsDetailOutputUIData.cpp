/*
 * Gathers a goods description's picture addresses as URLs, in file order, leaving out entries
 * whose address is missing, empty or invalid under strict parsing.
 */
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"

std::optional<QList<QUrl>> TRVGoodsDetailOutputUIData::imagesURLArray() const
{
    QList<QUrl> urls;
    for (const TRVGoodsDetailImageOutputUIData& file : fileList()) {
        const QUrl url(file.imageUrl().value_or(QString()), QUrl::StrictMode);
        if (file.imageUrl() && !file.imageUrl()->isEmpty() && url.isValid())
            urls << url;
    }
    return urls.isEmpty() ? std::nullopt : std::optional<QList<QUrl>>(urls);
}
