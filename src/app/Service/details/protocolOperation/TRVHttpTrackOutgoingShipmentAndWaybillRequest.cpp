/*
 * Asks for a page of the member's sent orders and waybills through the shared list request.
 */
#include "Service/details/protocolOperation/TRVHttpTrackOutgoingShipmentAndWaybillRequest.h"

// The type takes the place that isDelivered has in the sibling lists, so for cancelled orders "0"
// goes to the base there.
TRVHttpTrackOutgoingShipmentAndWaybillRequest::TRVHttpTrackOutgoingShipmentAndWaybillRequest(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& pageNo, const QString& pageSize,
    const QString& type)
    : TRVHttpMemberListPageRequest(target,
                                   &TRVHttpRequestDelegate::TRVHttpService_OnTrackOutgoingShipmentAndWaybill,
                                   QStringLiteral("waybill.sendwaybillCN"), memberNo, pageNo, pageSize, type)
{
}
