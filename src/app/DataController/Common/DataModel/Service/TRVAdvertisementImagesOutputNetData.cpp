#include "DataController/Common/DataModel/Service/TRVAdvertisementImagesOutputNetData.h"

TRVAdvertisementImagesOutputNetData::TRVAdvertisementImagesOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary)
{
    const auto items = resultListWithKey(QStringLiteral("adPicUrls"));
    if (!items)
        return;
    m_adPicUrls.emplace();
    for (const QVariant& item : *items)
        m_adPicUrls->append(TRVAdvertisementImageItemOutputNetData(item.toMap()));
}
