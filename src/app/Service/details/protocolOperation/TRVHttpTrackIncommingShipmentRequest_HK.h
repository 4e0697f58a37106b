#pragma once

#include "Service/details/TRVHttpMemberListPageRequest.h"

// "waybill.recwaybillHK": one page of the Hong Kong shipments addressed to the
// member, delivered or not.
class TRVHttpTrackIncommingShipmentRequest_HK : public TRVHttpMemberListPageRequest
{
public:
    TRVHttpTrackIncommingShipmentRequest_HK(TRVHttpRequestDelegate* target, const QString& memberNo,
                                            const QString& pageNo, const QString& pageSize,
                                            const QString& isDelivered);

    const QString& isDelivered() const { return listCode(); }
};
