#pragma once

#include "Service/details/TRVHttpMemberListPageRequest.h"

// "waybill.recwaybill": one page of the shipments addressed to the member, delivered
// or not ("isSign" "1" or "0").
class TRVHttpTrackIncommingShipmentRequest : public TRVHttpMemberListPageRequest
{
public:
    TRVHttpTrackIncommingShipmentRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                         const QString& pageNo, const QString& pageSize,
                                         const QString& isDelivered);

    const QString& isDelivered() const { return listCode(); }
};
