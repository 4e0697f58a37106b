// The service points: nearby, counted, followed, in detail, liked, followed or
// not, those a waybill can be redirected to, and the county search.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/LanxShop/TRVShopDataController.h"
#include "Service/TRVServiceManager.h"

#include <limits>

namespace {

// Taiwan, Hong Kong and Macau have one code for the whole region.
QString cityCodeFor(int countryCode, const QString& cityID)
{
    switch (countryCode) {
    case 1:
        return QStringLiteral("886");
    case 2:
        return QStringLiteral("852");
    case 3:
        return QStringLiteral("853");
    default:
        return cityID;
    }
}

// A page text's leading number; out-of-range values become 0, which the service manager refuses.
int pageValue(const QString& text)
{
    const qint64 value = TRVStringUtils::integerValue(text);
    return value < 0 || value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

} // namespace

void TRVDataControllerManager::getShopListByData(const TRVShopListInputUIData* data)
{
    if (!data)
        return;
    service().queryNearbyStoreWithCityCode(cityCodeFor(countryCode(), data->cityID()), data->longitude(),
                                           data->latitude(), pageValue(data->pageNumber()),
                                           pageValue(data->pageSize()));
}

void TRVDataControllerManager::getNearShopCountWithData(const TRVShopCountInputUIData* data)
{
    if (!data)
        return;
    service().getCountOfNearbyShopWithCityCode(cityCodeFor(countryCode(), data->cityID()), data->latitude(),
                                               data->longitude());
}

void TRVDataControllerManager::getMyShopListByData(const TRVMyShopListInputUIData* data)
{
    if (!data)
        return;
    service().queryFollowStoreWithMemberNo(memberNo(), data->longitude(), data->latitude(),
                                           pageValue(data->pageNumber()), pageValue(data->pageSize()));
}

void TRVDataControllerManager::commentShopWithData(const TRVShopCommentInputUIData* data)
{
    if (data)
        service().favoriteStoreWithStoreId(data->storeID(), memberNo());
}

void TRVDataControllerManager::attentionShopWithData(const TRVShopAttentionInputUIData* data)
{
    if (data)
        service().followStoreWithStoreId(data->storeID(), memberNo(), data->isAttention());
}

void TRVDataControllerManager::getShopDetailByData(const TRVShopDetailInputUIData* data)
{
    if (data)
        service().getStoreDetailWithStoreId(data->storeID(), memberNo());
}

void TRVDataControllerManager::getTransferDeliveryShopListWithData(const TRVShopTransferListInputUIData* data)
{
    if (!data)
        return;
    service().getTransferDeliveryStoreWithMemberNo(memberNo(), data->waybillID(), pageValue(data->pageNumber()),
                                                   pageValue(data->pageSize()));
}

void TRVDataControllerManager::HMT_getShopListByData(const TRVShopListInputUIData_HMT* data)
{
    if (!data)
        return;
    // 6 and 4 stand for "every kind" and "every service" on the wire.
    const int storeType = data->storeType() >= 1 && data->storeType() <= 5 ? data->storeType() : 6;
    const int serviceType = data->serviceContent() >= 1 && data->serviceContent() <= 3 ? data->serviceContent() : 4;
    service().queryShopWithCountyId(data->countyID(), storeType, serviceType, pageValue(data->pageNumber()),
                                    pageValue(data->pageSize()));
}

void TRVDataControllerManager::TRVHttpService_OnQueryNearbyStore(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetShopListDidFinished,
                    TRVShopDataController().shopListDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetCountOfNearbyShop(const platform::Error& error,
                                                                     const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetNearShopCountDidFinished,
                    TRVShopDataController().nearShopCountDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnQueryFollowStore(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetMyShopListDidFinished,
                    TRVShopDataController().myShopListDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnFavoriteStore(const platform::Error& error,
                                                              const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_CommentShopDidFinished,
                    TRVShopDataController().commentShopDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnFollowStore(const platform::Error& error,
                                                            const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_AttentionShopDidFinished,
                    TRVShopDataController().attentionShopDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetStoreDetail(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetShopDetailDidFinished,
                    TRVShopDataController().shopDetailDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetTransferDeliveryStore(const platform::Error& error,
                                                                         const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetTransferDeliveryShopListDidFinished,
                    TRVShopDataController().transferDeliveryShopDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnSearchStore(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_HMT_GetShopListDidFinished,
                    TRVShopDataController().HMT_searchShopDataWithDictionary(result, error));
}
