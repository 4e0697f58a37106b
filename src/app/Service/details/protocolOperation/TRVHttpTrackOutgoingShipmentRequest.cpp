/*
 * Asks for a page of the shipments the member sent, by giving the base class an answer method, a
 * service name and the caller's page values.
 */
#include "Service/details/protocolOperation/TRVHttpTrackOutgoingShipmentRequest.h"

// A delivered list is asked for with "1", an undelivered one with "0"; the text is handed to the
// base as its last argument.
TRVHttpTrackOutgoingShipmentRequest::TRVHttpTrackOutgoingShipmentRequest(TRVHttpRequestDelegate* target,
                                                                         const QString& memberNo,
                                                                         const QString& pageNo,
                                                                         const QString& pageSize,
                                                                         const QString& isDelivered)
    : TRVHttpMemberListPageRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackOutgoingShipment,
                                   QStringLiteral("waybill.sendwaybill"), memberNo, pageNo, pageSize,
                                   isDelivered)
{
}
