#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

#include <QList>

// A page of service points: the server's paging texts and the points that
// have a services code (never a missing list; the totals are the server's).
template <class Item> class TRVShopPageOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(TRVShopText, pageNumber, setPageNumber)
    TRV_SHOP_FIELD(TRVShopText, pageSize, setPageSize)
    TRV_SHOP_FIELD(TRVShopText, totalPage, setTotalPage)
    TRV_SHOP_FIELD(TRVShopText, totalRecord, setTotalRecord)
    TRV_SHOP_FIELD(QList<Item>, results, setResults)
};

// The nearby and the followed lists.
class TRVShopListOutputUIData : public TRVShopPageOutputUIData<TRVShopSummaryItemOutputUIData>
{
};

// The Hong Kong, Macau and Taiwan search.
class TRVShopSearchOutputUIData_HMT : public TRVShopPageOutputUIData<TRVShopSummaryItemOutputUIData_HMT>
{
};

// The points to which a waybill can be redirected, with the position the server sent back.
class TRVShopTransferListOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(QList<TRVShopTransferItemOutputUIData>, stores, setStores)
    TRV_SHOP_FIELD(TRVShopText, pageNumber, setPageNumber)
    TRV_SHOP_FIELD(TRVShopText, pageSize, setPageSize)
    TRV_SHOP_FIELD(TRVShopText, totalRecordCount, setTotalRecordCount)
    TRV_SHOP_FIELD(TRVShopText, longitude, setLongitude)
    TRV_SHOP_FIELD(TRVShopText, latitude, setLatitude)
};

// The number of points near a position.
class TRVShopCountOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(TRVShopText, totalCount, setTotalCount)
};

// The point's like total after a like.
class TRVShopCommentOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(TRVShopText, commentCount, setCommentCount)
};

// The point's follower total after a follow or an unfollow.
class TRVShopAttentionOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(TRVShopText, attentionCount, setAttentionCount)
};
