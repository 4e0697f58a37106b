/*
 * Reads the banner list out of the reply once, at construction; the getter then only returns it.
 */
#include "DataController/Common/DataModel/Service/TRVAdvertisementImagesOutputNetData.h"

TRVAdvertisementImagesOutputNetData::TRVAdvertisementImagesOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_adPicUrls(resultItemsWithKey<TRVAdvertisementImageItemOutputNetData>(QStringLiteral("adPicUrls")))
{
}
