#pragma once

#include "Service/details/TRVHttpMemberListPageRequest.h"

// "order.getOrders": a page of the member's finished ("1") or unfinished ("0")
// orders, the list's code sent as "status"; the answer repeats it.
class TRVHttpGetOrdersRequest : public TRVHttpMemberListPageRequest
{
public:
    TRVHttpGetOrdersRequest(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& pageNo,
                            const QString& pageSize, const QString& type);

    const QString& type() const { return listCode(); }
};
