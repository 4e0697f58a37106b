// The service points: nearby, counted, followed, in detail, liked, followed or
// not, those a waybill can be redirected to, and the county search.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/LanxShop/TRVServerPosition.h"
#include "DataController/LanxShop/TRVShopDataController.h"
#include "Service/TRVServiceManager.h"

#include <limits>

namespace {

// Taiwan, Hong Kong and Macau have one code for the whole region.
QString cityCodeFor(int countryCode, const QString& cityID)
{
    // The numbers follow the same order as the hotline table, where 0 is the mainland. Country 2
    // with city "755" gives "852", the city being ignored; country 0 with the same city gives
    // "755" unchanged.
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
    // The range is tested on the 64-bit value before narrowing, because a cast alone could turn a
    // huge number into a plausible page: 4294967297 would wrap to 1. Here it becomes 0, as does
    // -3, while 20 stays 20.
    const qint64 value = TRVStringUtils::integerValue(text);
    return value < 0 || value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

} // namespace

// Lists the points near a position. The city code depends on the country set at the time of the
// call, so the same input can ask for another area after setCountryCode.
TRVAnswerTicket TRVDataControllerManager::getShopListByData(const TRVShopListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // Checked after the Issuing object is made, so that null input also returns a ticket, though
    // without a service call.
    if (!data)
        return issuing.ticket();
    // The screen's coordinates are converted before they are sent. The result has named fields,
    // which helps because the service calls below do not agree on the order of the two values.
    const TRVServerPosition at = TRVServerPosition::sent(data->longitude(), data->latitude());
    service().queryNearbyStoreWithCityCode(cityCodeFor(countryCode(), data->cityID()), at.longitude, at.latitude,
                                           pageValue(data->pageNumber()), pageValue(data->pageSize()));
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getNearShopCountWithData(const TRVShopCountInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    const TRVServerPosition at = TRVServerPosition::sent(data->longitude(), data->latitude());
    // Latitude comes before longitude in this call, the reverse of queryNearbyStoreWithCityCode
    // and queryFollowStoreWithMemberNo. Copying the argument list from one of those would swap the
    // coordinates.
    service().getCountOfNearbyShopWithCityCode(cityCodeFor(countryCode(), data->cityID()), at.latitude,
                                               at.longitude);
    return issuing.ticket();
}

// The member number selects the followed points, so no city code is sent; the position still goes
// along. Whether there is a member is not checked here.
TRVAnswerTicket TRVDataControllerManager::getMyShopListByData(const TRVMyShopListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    const TRVServerPosition at = TRVServerPosition::sent(data->longitude(), data->latitude());
    service().queryFollowStoreWithMemberNo(memberNo(), at.longitude, at.latitude, pageValue(data->pageNumber()),
                                           pageValue(data->pageSize()));
    return issuing.ticket();
}

// What the facade calls a comment is a favourite on the service side: no text is sent, just the
// point and the member.
TRVAnswerTicket TRVDataControllerManager::commentShopWithData(const TRVShopCommentInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().favoriteStoreWithStoreId(data->storeID(), memberNo());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::attentionShopWithData(const TRVShopAttentionInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // The flag from the input goes along unchanged, so this one method serves both of its values.
    if (data)
        service().followStoreWithStoreId(data->storeID(), memberNo(), data->isAttention());
    return issuing.ticket();
}

// The member number accompanies the point here as well, although the input holds only the point.
TRVAnswerTicket TRVDataControllerManager::getShopDetailByData(const TRVShopDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getStoreDetailWithStoreId(data->storeID(), memberNo());
    return issuing.ticket();
}

// The choice of points depends on the waybill and the member; neither a position nor a city is
// sent.
TRVAnswerTicket TRVDataControllerManager::getTransferDeliveryShopListWithData(const TRVShopTransferListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getTransferDeliveryStoreWithMemberNo(memberNo(), data->waybillID(), pageValue(data->pageNumber()),
                                                   pageValue(data->pageSize()));
    return issuing.ticket();
}

// Searches by county instead of by position, with filters for the kind of point and the service it
// offers. Filter values outside the known ranges widen the search instead of stopping it.
TRVAnswerTicket TRVDataControllerManager::HMT_getShopListByData(const TRVShopListInputUIData_HMT* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // 6 and 4 stand for "every kind" and "every service" on the wire.
    const int storeType = data->storeType() >= 1 && data->storeType() <= 5 ? data->storeType() : 6;
    // Services 1 to 3 pass unchanged and anything else becomes 4, so 2 stays 2 while 0 and 7 both
    // ask for every service. The store type above works the same way with 1 to 5 and 6. A new kind
    // on the wire needs both its range and its catch-all value reconsidered.
    const int serviceType = data->serviceContent() >= 1 && data->serviceContent() <= 3 ? data->serviceContent() : 4;
    service().queryShopWithCountyId(data->countyID(), storeType, serviceType, pageValue(data->pageNumber()),
                                    pageValue(data->pageSize()));
    return issuing.ticket();
}

// The data controller is created for this one reply and gone afterwards, so nothing is carried in
// it from one reply to the next.
void TRVDataControllerManager::TRVHttpService_OnQueryNearbyStore(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    // The member pointer picks the listener method that will hear the answer, and the converted
    // record has to fit that method's parameter. The two must be changed together.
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

// The favourite reply comes back to the listeners under the facade's word, as the comment event,
// matching commentShopWithData.
void TRVDataControllerManager::TRVHttpService_OnFavoriteStore(const platform::Error& error,
                                                              const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_CommentShopDidFinished,
                    TRVShopDataController().commentShopDataWithDictionary(result, error));
}

// Likewise the follow reply is announced as the attention event. It passes no storing step, so a
// screen takes the new state from the record.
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

// Has its own event and converter, apart from the nearby and followed lists, so a screen showing
// one of those is not handed redirect points.
void TRVDataControllerManager::TRVHttpService_OnGetTransferDeliveryStore(const platform::Error& error,
                                                                         const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetTransferDeliveryShopListDidFinished,
                    TRVShopDataController().transferDeliveryShopDataWithDictionary(result, error));
}

// The county search answers through the HMT event and not through the one of the nearby list,
// though both deliver lists of points.
void TRVDataControllerManager::TRVHttpService_OnSearchStore(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_HMT_GetShopListDidFinished,
                    TRVShopDataController().HMT_searchShopDataWithDictionary(result, error));
}
