/*
 * Queues the requests that track shipments, page through incoming and outgoing lists, and delete
 * entries from them. Each method validates its arguments, then either reports a refusal to the
 * operation's delegate callback or enqueues one request. Where a method serves several lists, it
 * works out the list code before validating, so that the refusal and the request carry the same
 * code. Page numbers, page sizes and types arrive as integers and leave as text.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpDeleteShipmentsAndWaybillsRequest.h"
#include "Service/details/protocolOperation/TRVHttpDeleteShipmentsRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetShipmentDetailRequest.h"
#include "Service/details/protocolOperation/TRVHttpTrackIncommingShipmentRequest.h"
#include "Service/details/protocolOperation/TRVHttpTrackOutgoingShipmentAndWaybillRequest.h"
#include "Service/details/protocolOperation/TRVHttpTrackOutgoingShipmentRequest.h"
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest.h"

using TRVServerCodes::deliveredCode;
using TRVServerCodes::sentListCode;

// The member number of the route query and of the lists is not checked: the
// route query works for nobody logged in, and the server answers the lists.

void TRVServiceManager::trackShipmentWithWaybillID(const QString& waybillID, const QString& memberNo)
{
    // Only the waybill number is required; the member number is handed on even when empty.
    if (!isValidate(waybillID)) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackShipment);
        return;
    }
    enqueue(std::make_unique<TRVHttpTrackShipmentRequest>(this, memberNo, waybillID));
}

void TRVServiceManager::getWaybillDetailWithMemberNo(const QString& memberNo, const QString& waybillNo)
{
    // Unlike the route query above, the detail needs a member number as well as the waybill
    // number.
    if (!isValidate(memberNo) || !isValidate(waybillNo)) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetWaybillDetail);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetShipmentDetailRequest>(this, memberNo, waybillNo));
}

void TRVServiceManager::getIncommingShipmentesWithUserID(const QString& memberNo, int pageNo, int pageSize,
                                                         bool isDelivered)
{
    // Worked out ahead of the check because both outcomes need it: the refusal passes it to the
    // callback, the request sends it.
    const QString code = deliveredCode(isDelivered);
    // Pages count from 1, so page 0 is refused, as is a page size of 0. There is no upper limit
    // here.
    if (pageNo < 1 || pageSize < 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackIncommingShipment, code);
        return;
    }
    enqueue(std::make_unique<TRVHttpTrackIncommingShipmentRequest>(this, memberNo, QString::number(pageNo),
                                                                   QString::number(pageSize), code));
}

void TRVServiceManager::getOutgoingShipmentesWithMemberNo(const QString& memberNo, int pageNo, int pageSize,
                                                          bool isDelivered)
{
    // The same code function serves the incoming list; what separates the two directions is the
    // callback and the request class, not the code.
    const QString code = deliveredCode(isDelivered);
    if (pageNo < 1 || pageSize < 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackOutgoingShipment, code);
        return;
    }
    enqueue(std::make_unique<TRVHttpTrackOutgoingShipmentRequest>(this, memberNo, QString::number(pageNo),
                                                                  QString::number(pageSize), code));
}

void TRVServiceManager::getOutgoingShipmentesAndWayBillWithMemberNo(const QString& memberNo, int pageNo,
                                                                    int pageSize, int type)
{
    // Runs before the type is range-checked, so sentListCode is also called with types outside 0
    // to 2, and whatever it gives for them goes into the refusal.
    const QString code = sentListCode(type);
    // Types 0, 1 and 2 are accepted, one more than the delivered flag of the two lists above can
    // express.
    if (pageNo < 1 || pageSize < 1 || type < 0 || type > 2) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackOutgoingShipmentAndWaybill, code);
        return;
    }
    enqueue(std::make_unique<TRVHttpTrackOutgoingShipmentAndWaybillRequest>(
        this, memberNo, QString::number(pageNo), QString::number(pageSize), code));
}

void TRVServiceManager::deleteShipmentsWithMemberNo(const QString& memberNo, const QStringList& shipmentsAry,
                                                    int type)
{
    // Here the code is the type's plain decimal text, so type 1 is sent as "1". The combined
    // delete below maps its type through sentListCode instead; the two are not interchangeable.
    const QString code = QString::number(type);
    // An empty list is refused, but its entries are not looked at: a list holding one empty text
    // passes. Only types 0 and 1 exist here, so 2 is refused with the code "2".
    if (!isValidate(memberNo) || !isValidate(shipmentsAry) || type < 0 || type > 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnDeleteShipments, code);
        return;
    }
    enqueue(std::make_unique<TRVHttpDeleteShipmentsRequest>(this, memberNo, shipmentsAry, code));
}

// A refusal carries the same list code as a sent request would: the facade
// routes the answer to a list by it, and the type's own decimal text would
// name another list (type 1, signed for, is list code "2"; "1" is the list of
// shipments not yet signed for).
void TRVServiceManager::deleteShipmentsAndWaybillsWithMemberNo(const QString& memberNo,
                                                               const QStringList& shipmentsAry, int type)
{
    const QString code = sentListCode(type);
    // The accepted range is one wider than in the plain delete, matching the types of the combined
    // outgoing list.
    if (!isValidate(memberNo) || !isValidate(shipmentsAry) || type < 0 || type > 2) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnDeleteShipmentsAndWaybills, code);
        return;
    }
    enqueue(std::make_unique<TRVHttpDeleteShipmentsAndWaybillsRequest>(this, memberNo, shipmentsAry, code));
}
