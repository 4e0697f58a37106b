#pragma once

#include "Service/details/TRVHttpMemberListPageRequest.h"

// "waybill.sendwaybill": one page of the shipments the member sent, delivered or
// not ("isSign" "1" or "0").
class TRVHttpTrackOutgoingShipmentRequest : public TRVHttpMemberListPageRequest
{
public:
    TRVHttpTrackOutgoingShipmentRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                        const QString& pageNo, const QString& pageSize,
                                        const QString& isDelivered);

    const QString& isDelivered() const { return listCode(); }
};
