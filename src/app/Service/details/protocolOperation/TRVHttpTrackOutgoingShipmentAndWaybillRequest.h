#pragma once

#include "Service/details/TRVHttpMemberListPageRequest.h"

// "waybill.sendwaybillCN": one page of one of the member's three lists of
// sent orders and waybills ("0" cancelled, "1" not yet signed for, "2" signed
// for).
class TRVHttpTrackOutgoingShipmentAndWaybillRequest : public TRVHttpMemberListPageRequest
{
public:
    TRVHttpTrackOutgoingShipmentAndWaybillRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                  const QString& pageNo, const QString& pageSize,
                                                  const QString& type);

    const QString& type() const { return listCode(); }
};
