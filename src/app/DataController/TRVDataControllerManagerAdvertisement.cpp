// The home banners: the cached ones at once, then the server's.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVDeviceInfo.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/Common/TRVCommonDataController.h"
#include "Service/TRVServiceManager.h"

TRVAnswerTicket TRVDataControllerManager::getAdvertisementImage()
{
    const TRVAnswerTicket::Issuing issuing;
    // The cache is looked up by country and language together, so banners of another region or
    // language are not shown. An unknown country is looked up as an empty string.
    const auto cached = TRVAdvertisementImagesOutputUIData::getCacheDataWithWithCountryCode(
        TRVDeviceInfo::getCountryCode().value_or(QString()), TRVDeviceInfo::getLanguageCode());
    // A cached record without pictures is held back, so the listeners do not clear their banners
    // while the server is being asked.
    if (cached && !cached->adPicUrls().isEmpty())
        send(&TRVDataControllerInterface::TRVDataController_GetAdvertisementImagesDidFinished, &*cached);
    // Asked even after a cached record was sent, so listeners may be called twice.
    service().getAdvertisementImage();
    return issuing.ticket();
}

// Uses the same broadcast as the cached banners.
void TRVDataControllerManager::TRVHttpService_OnGetAdvertisementImage(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    const TRVAdvertisementImagesOutputUIData images =
        TRVCommonDataController().advertisementImageDataWithDictionary(result, error);
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetAdvertisementImagesDidFinished, images);
}
