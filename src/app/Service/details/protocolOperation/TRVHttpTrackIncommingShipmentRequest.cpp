/*
 * Asks for a page of the member's incoming shipments. The constructor is all there is here: it
 * hands the answer method, the service name and the page values to TRVHttpMemberListPageRequest.
 */
#include "Service/details/protocolOperation/TRVHttpTrackIncommingShipmentRequest.h"

// isDelivered is passed as the base's last argument; the class reads it back through listCode().
TRVHttpTrackIncommingShipmentRequest::TRVHttpTrackIncommingShipmentRequest(TRVHttpRequestDelegate* target,
                                                                           const QString& memberNo,
                                                                           const QString& pageNo,
                                                                           const QString& pageSize,
                                                                           const QString& isDelivered)
    : TRVHttpMemberListPageRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackIncommingShipment,
                                   QStringLiteral("waybill.recwaybill"), memberNo, pageNo, pageSize,
                                   isDelivered)
{
}
