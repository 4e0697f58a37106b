/*
 * Asks for a page of incoming Hong Kong shipments, differing from
 * TRVHttpTrackIncommingShipmentRequest only in the answer method and the service name.
 */
#include "Service/details/protocolOperation/TRVHttpTrackIncommingShipmentRequest_HK.h"

TRVHttpTrackIncommingShipmentRequest_HK::TRVHttpTrackIncommingShipmentRequest_HK(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& pageNo, const QString& pageSize,
    const QString& isDelivered)
    : TRVHttpMemberListPageRequest(
          target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackIncommingShipment_HK,
          QStringLiteral("waybill.recwaybillHK"), memberNo, pageNo, pageSize, isDelivered)
{
}
