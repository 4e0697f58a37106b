#pragma once

#include "DataController/Order/TRVOrderField.h"

#include <QVariantMap>

#include <optional>

// One uploaded picture of a draft as the server describes it: its address,
// position, checksum and upload status. Drafts keep their pictures as joined
// path texts; this record reads such a description.
class TRVGoodsDetailDraftImage
{
    TRV_ORDER_FIELD(TRVOrderText, url, setUrl)
    TRV_ORDER_FIELD(TRVOrderText, index, setIndex)
    TRV_ORDER_FIELD(TRVOrderText, md5, setMd5)
    TRV_ORDER_FIELD(TRVOrderText, status, setStatus)

public:
    // From "url", "index", "md5" and "status"; none for an empty dictionary.
    static std::optional<TRVGoodsDetailDraftImage> goodsImageWithDictionary(const QVariantMap& dictionary);
};
