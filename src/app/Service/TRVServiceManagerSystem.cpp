#include "Service/TRVServiceManager.h"

#include "Service/details/protocolOperation/TRVHttpGetAdvertisementImageRequest.h"

void TRVServiceManager::getAdvertisementImage() { enqueue(std::make_unique<TRVHttpGetAdvertisementImageRequest>(this)); }
