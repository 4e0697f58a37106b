#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// The readers of the "store." replies. Every field is read from the wrapped
// reply when asked, by the text-value rule: none when the key is missing, ""
// for null, the decimal text of a number.

#define TRV_SHOP_READ(name, key, read) \
    std::optional<QString> name() const { return read(QStringLiteral(key)); }

// One element of "result"."results".
class TRVShopSummaryItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_SHOP_READ(storeID, "store_id", textWithDataDicKey)
    TRV_SHOP_READ(deptCode, "deptCode", textWithDataDicKey)
    TRV_SHOP_READ(virtualAddr, "virtualAddr", textWithDataDicKey)
    TRV_SHOP_READ(storeName, "store_name", textWithDataDicKey)
    TRV_SHOP_READ(address, "address", textWithDataDicKey)
    TRV_SHOP_READ(storeImageUrl, "store_picUrl", textWithDataDicKey)
    TRV_SHOP_READ(phone, "phone", textWithDataDicKey)
    TRV_SHOP_READ(serviceContent, "service_content_type", textWithDataDicKey)
    TRV_SHOP_READ(supportPay, "store_type", textWithDataDicKey)
    TRV_SHOP_READ(longitude, "longitude", textWithDataDicKey)
    TRV_SHOP_READ(latitude, "latitude", textWithDataDicKey)
    TRV_SHOP_READ(distance, "distance", textWithDataDicKey)
};

// One element of the redirect list: the same keys.
class TRVShopTransferItemOutputNetData : public TRVShopSummaryItemOutputNetData
{
public:
    using TRVShopSummaryItemOutputNetData::TRVShopSummaryItemOutputNetData;
};

// A reply whose "result" holds a list of points under "results", read once
// when the reader is made; none unless that is a list with an element.
template <class Item> class TRVShopPageOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVShopPageOutputNetData(const QVariantMap& dictionary)
        : TRVOutputNetData(dictionary),
          m_results(resultItemsWithKey<Item>(QStringLiteral("results")))
    {
    }
    const std::optional<QList<Item>>& results() const { return m_results; }

private:
    std::optional<QList<Item>> m_results;
};

// The nearby and followed lists.
class TRVShopListOutputNetData : public TRVShopPageOutputNetData<TRVShopSummaryItemOutputNetData>
{
public:
    using TRVShopPageOutputNetData::TRVShopPageOutputNetData;
    TRV_SHOP_READ(pageNumber, "pageNo", textWithResultDicKey)
    TRV_SHOP_READ(pageSize, "pageSize", textWithResultDicKey)
    TRV_SHOP_READ(totalPage, "totalPage", textWithResultDicKey)
    TRV_SHOP_READ(totalRecord, "totalRecord", textWithResultDicKey)
};

// The Hong Kong, Macau and Taiwan search: the same shape.
class TRVShopSearchOutputNetData_HMT : public TRVShopListOutputNetData
{
public:
    using TRVShopListOutputNetData::TRVShopListOutputNetData;
};

// The redirect list.
class TRVShopTransferListOutputNetData : public TRVShopPageOutputNetData<TRVShopTransferItemOutputNetData>
{
public:
    using TRVShopPageOutputNetData::TRVShopPageOutputNetData;
    TRV_SHOP_READ(pageNumber, "curPage", textWithResultDicKey)
    TRV_SHOP_READ(pageSize, "pageSize", textWithResultDicKey)
    TRV_SHOP_READ(totalRecordCount, "totalCount", textWithResultDicKey)
    TRV_SHOP_READ(longitude, "longitude", textWithResultDicKey)
    TRV_SHOP_READ(latitude, "latitude", textWithResultDicKey)
};

// One point in full; the two flags stay texts here.
class TRVShopDetailOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_SHOP_READ(storeID, "store_id", textWithResultDicKey)
    TRV_SHOP_READ(storeName, "store_name", textWithResultDicKey)
    TRV_SHOP_READ(address, "detailAddress", textWithResultDicKey)
    TRV_SHOP_READ(storeIconUrl, "store_picUrl", textWithResultDicKey)
    TRV_SHOP_READ(storeImageUrl, "store_imageUrl", textWithResultDicKey)
    TRV_SHOP_READ(phone, "phone", textWithResultDicKey)
    TRV_SHOP_READ(serviceContent, "service_content_type", textWithResultDicKey)
    TRV_SHOP_READ(supportPay, "store_type", textWithResultDicKey)
    TRV_SHOP_READ(virtualAddr, "virtualAddr", textWithResultDicKey)
    TRV_SHOP_READ(serviceTime, "service_time", textWithResultDicKey)
    TRV_SHOP_READ(storeType, "store_type", textWithResultDicKey)
    TRV_SHOP_READ(serviceTimeFes, "serviceTimeFes", textWithResultDicKey)
    TRV_SHOP_READ(serviceTimeSat, "serviceTimeSat", textWithResultDicKey)
    TRV_SHOP_READ(serviceTimeSun, "serviceTimeSun", textWithResultDicKey)
    TRV_SHOP_READ(commentCount, "comment_total", textWithResultDicKey)
    TRV_SHOP_READ(attentionCount, "attention_total", textWithResultDicKey)
    TRV_SHOP_READ(longitude, "longitude", textWithResultDicKey)
    TRV_SHOP_READ(latitude, "latitude", textWithResultDicKey)
    TRV_SHOP_READ(isAttention, "isAttention", textWithResultDicKey)
    TRV_SHOP_READ(isComment, "commentStatus", textWithResultDicKey)
};

class TRVShopCountOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_SHOP_READ(totalCount, "totalCount", textWithResultDicKey)
};

class TRVShopCommentOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_SHOP_READ(commentCount, "comment_total", textWithResultDicKey)
};

class TRVShopAttentionOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_SHOP_READ(attentionCount, "attention_total", textWithResultDicKey)
};

#undef TRV_SHOP_READ
