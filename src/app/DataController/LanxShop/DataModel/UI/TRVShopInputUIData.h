#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include "DataController/LanxShop/DataModel/UI/TRVShopField.h"

#include <QString>

// The records a screen fills to ask for service points. Pages and positions
// are texts as the screens format them; the facade turns the pages into numbers.

// The points near a position. `storeType` and `serviceContent` are kept for
// the screens; the nearby list has no filter on the wire.
class TRVShopListInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, cityID, setCityID)
    TRV_SHOP_FIELD(QString, pageNumber, setPageNumber)
    TRV_SHOP_FIELD(QString, pageSize, setPageSize)
    TRV_SHOP_FIELD(QString, longitude, setLongitude)
    TRV_SHOP_FIELD(QString, latitude, setLatitude)
    TRV_SHOP_FIELD(int, storeType, setStoreType)
    TRV_SHOP_FIELD(int, serviceContent, setServiceContent)
};

// The number of points near a position.
class TRVShopCountInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, cityID, setCityID)
    TRV_SHOP_FIELD(QString, longitude, setLongitude)
    TRV_SHOP_FIELD(QString, latitude, setLatitude)
};

// The points the logged-in member follows; the stored member number is sent, not `userID`.
class TRVMyShopListInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, userID, setUserID)
    TRV_SHOP_FIELD(QString, pageNumber, setPageNumber)
    TRV_SHOP_FIELD(QString, pageSize, setPageSize)
    TRV_SHOP_FIELD(QString, longitude, setLongitude)
    TRV_SHOP_FIELD(QString, latitude, setLatitude)
};

class TRVShopDetailInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, storeID, setStoreID)
};

class TRVShopCommentInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, storeID, setStoreID)
};

// `isAttention` true asks to follow the point, false to stop following it.
class TRVShopAttentionInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, storeID, setStoreID)
    TRV_SHOP_FIELD(bool, isAttention, setIsAttention)
};

// The points to which a waybill can be redirected.
class TRVShopTransferListInputUIData : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, waybillID, setWaybillID)
    TRV_SHOP_FIELD(QString, pageNumber, setPageNumber)
    TRV_SHOP_FIELD(QString, pageSize, setPageSize)
};

// The Hong Kong, Macau and Taiwan search by county; 0 means no filter.
class TRVShopListInputUIData_HMT : public TRVInputUIData
{
    TRV_SHOP_FIELD(QString, countyID, setCountyID)
    TRV_SHOP_FIELD(QString, pageNumber, setPageNumber)
    TRV_SHOP_FIELD(QString, pageSize, setPageSize)
    TRV_SHOP_FIELD(int, storeType, setStoreType)
    TRV_SHOP_FIELD(int, serviceContent, setServiceContent)
};
