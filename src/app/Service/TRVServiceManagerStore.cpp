/*
 * Guards the store calls and enqueues a request for each accepted one: searching nearby, among
 * followed stores or by county, counting, reading details, and marking stores. Positions are
 * handled as text and tested only by isValidate, so no numeric range is applied to them here. The
 * paged searches share one page test. Arguments that fail are reported through handleFailedToValid
 * to the observer method of that operation, and no request is made.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpFavoriteStoreRequest.h"
#include "Service/details/protocolOperation/TRVHttpFollowStoreRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCountOfNearbyShopRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetStoreDetailRequest.h"
#include "Service/details/protocolOperation/TRVHttpQueryFollowStoreRequest.h"
#include "Service/details/protocolOperation/TRVHttpQueryNearbyStoreRequest.h"
#include "Service/details/protocolOperation/TRVHttpSearchStoreRequest.h"

using S = TRVServiceDelegate;

namespace {
bool isPage(int currentPage, int pageSize)
{
    // Pages count from 1, so page 1 with size 1 is the smallest accepted pair. There is no upper
    // limit for the size.
    return currentPage >= 1 && pageSize >= 1;
}
} // namespace

void TRVServiceManager::queryNearbyStoreWithCityCode(const QString& cityCode, const QString& longitude,
                                                     const QString& latitude, int currentPage, int pageSize)
{
    // The position is required but the city is not: cityCode is passed on as given and never
    // causes a refusal.
    if (!isValidate(longitude) || !isValidate(latitude) || !isPage(currentPage, pageSize))
        return handleFailedToValid(&S::TRVHttpService_OnQueryNearbyStore);
    enqueue(std::make_unique<TRVHttpQueryNearbyStoreRequest>(
        this, cityCode, longitude, latitude, QString::number(currentPage), QString::number(pageSize)));
}

void TRVServiceManager::queryFollowStoreWithMemberNo(const QString& memberNo, const QString& longitude,
                                                     const QString& latitude, int currentPage, int pageSize)
{
    // Here the member number is required in addition to the position, since the search is about
    // that member's stores.
    if (!isValidate(memberNo) || !isValidate(longitude) || !isValidate(latitude) ||
        !isPage(currentPage, pageSize))
        return handleFailedToValid(&S::TRVHttpService_OnQueryFollowStore);
    enqueue(std::make_unique<TRVHttpQueryFollowStoreRequest>(
        this, memberNo, longitude, latitude, QString::number(currentPage), QString::number(pageSize)));
}

void TRVServiceManager::favoriteStoreWithStoreId(const QString& storeId, const QString& memberNo)
{
    if (!isValidate(storeId) || !isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnFavoriteStore);
    // Favouring takes no flag, whereas following carries one; the two are separate requests with
    // separate answers.
    enqueue(std::make_unique<TRVHttpFavoriteStoreRequest>(this, storeId, memberNo));
}

void TRVServiceManager::followStoreWithStoreId(const QString& storeId, const QString& memberNo, bool isFollow)
{
    if (!isValidate(storeId) || !isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnFollowStore);
    // One request serves both directions: followCode turns the flag into the code for following or
    // for no longer following.
    enqueue(std::make_unique<TRVHttpFollowStoreRequest>(this, storeId, memberNo,
                                                        TRVServerCodes::followCode(isFollow)));
}

void TRVServiceManager::getStoreDetailWithStoreId(const QString& storeId, const QString& memberNo)
{
    // The member number is left untested, so details can be asked for without one.
    if (!isValidate(storeId))
        return handleFailedToValid(&S::TRVHttpService_OnGetStoreDetail);
    enqueue(std::make_unique<TRVHttpGetStoreDetailRequest>(this, storeId, memberNo));
}

void TRVServiceManager::getCountOfNearbyShopWithCityCode(const QString& cityCode, const QString& latitude,
                                                         const QString& longitude)
{
    if (!isValidate(latitude) || !isValidate(longitude))
        return handleFailedToValid(&S::TRVHttpService_OnGetCountOfNearbyShop);
    // Latitude comes before longitude in this call, the reverse of both paged position searches.
    // All are QString, so swapped values would compile and go out unnoticed.
    enqueue(std::make_unique<TRVHttpGetCountOfNearbyShopRequest>(this, cityCode, latitude, longitude));
}

void TRVServiceManager::queryShopWithCountyId(const QString& countyId, int storeType, int serviceType,
                                              int currentPage, int pageSize)
{
    // storeType runs from 1 to 6 and serviceType from 1 to 4: the pair 6 and 4 passes, while 7 or
    // 0 in either place is refused. A new kind needs a wider bound here and an entry in the
    // matching code function.
    if (!isValidate(countyId) || storeType < 1 || storeType > 6 || serviceType < 1 || serviceType > 4 ||
        !isPage(currentPage, pageSize))
        return handleFailedToValid(&S::TRVHttpService_OnSearchStore);
    // Both numbers are turned into codes only now, so storeKindCode and storeServiceCode see
    // accepted values only.
    enqueue(
        std::make_unique<TRVHttpSearchStoreRequest>(this, countyId, TRVServerCodes::storeKindCode(storeType),
                                                    TRVServerCodes::storeServiceCode(serviceType),
                                                    QString::number(currentPage), QString::number(pageSize)));
}
