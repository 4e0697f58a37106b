#pragma once

#include "Service/TRVGoodsItem.h"
#include "Service/details/TRVHttpRequest.h"

// "findProdPrice": the freight of goods of a weight and type between two regions.
class TRVHttpQueryFreightRequest : public TRVHttpRequest
{
public:
    TRVHttpQueryFreightRequest(TRVHttpRequestDelegate* target, const TRVGoodsItem& goodsItem);

    // The request's own copy; its null fields are completed when the body is built.
    const TRVGoodsItem& goodsItem() const { return m_goodsItem; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    TRVGoodsItem m_goodsItem;
};
