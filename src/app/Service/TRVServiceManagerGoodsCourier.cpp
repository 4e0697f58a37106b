/*
 * Guards the calls about goods lists and couriers and enqueues a request for each accepted one.
 * The identifying texts are tested together by allValidate, and the numeric choices by range; only
 * then are the numbers turned into server codes. A failed test is answered through
 * handleFailedToValid with the observer method of that operation, and the early return keeps the
 * request from being enqueued.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpGetCourierDetailRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetIncomingResourceRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetOutgoingResourceRequest.h"
#include "Service/details/protocolOperation/TRVHttpReviewCourierRequest.h"
#include "Service/details/protocolOperation/TRVHttpSendFlowersEggsRequest.h"

// The media type of the goods lists and the ratings of a review pass as the
// caller gives them.

void TRVServiceManager::getOutgoingResourceWithMemberNo(const QString& memberNo, const QString& orderNo,
                                                        const QString& mediaType)
{
    // Only the two numbers are tested; mediaType does not take part in the decision.
    if (!allValidate({memberNo, orderNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetOutgoingResource);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetOutgoingResourceRequest>(this, memberNo, orderNo, mediaType));
}

void TRVServiceManager::getIncomingResourceWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                        const QString& mediaType)
{
    // Same rule as for the outgoing list, but the goods are found by waybill number instead of
    // order number, and the refusal goes to a different observer method.
    if (!allValidate({memberNo, waybillNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetIncomingResource);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetIncomingResourceRequest>(this, memberNo, waybillNo, mediaType));
}

void TRVServiceManager::getCourierDetailWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                     int type)
{
    // The type must be 0 or 1, the same range that sendFlowerEggsWithMemberNo uses for its own
    // type before calling sideCode.
    if (!allValidate({memberNo, waybillNo}) || type < 0 || type > 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetCourierDetail);
        return;
    }
    // sideCode sees only 0 or 1 here, since other values have already been refused.
    enqueue(std::make_unique<TRVHttpGetCourierDetailRequest>(this, memberNo, waybillNo,
                                                             TRVServerCodes::sideCode(type)));
}

// The courier's name, the cooperation rating and the review text may be empty.
void TRVServiceManager::reviewCourierWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                  const QString& employeeID, const QString& employeeName,
                                                  const QString& image, const QString& attitude,
                                                  const QString& speed, const QString& service,
                                                  const QString& cooperation, const QString& review)
{
    // A text left out of this list is optional. Adding employeeName, cooperation or review to it
    // would refuse reviews that are accepted now.
    if (!allValidate({memberNo, waybillNo, employeeID, image, attitude, speed, service})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnReviewCourier);
        return;
    }
    // All these arguments after the manager are QString, so the compiler would not notice two of
    // them swapped; keep the order of the request's constructor.
    enqueue(std::make_unique<TRVHttpReviewCourierRequest>(this, memberNo, waybillNo, employeeID, employeeName,
                                                          image, attitude, speed, service, cooperation,
                                                          review));
}

// An operation type other than giving or taking back is not refused: an
// impression tag goes without one, with "isAdd" empty.
void TRVServiceManager::sendFlowerEggsWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                   const QString& employeeName, const QString& employeeID,
                                                   int evaluateType, int operationType, const QString& tagId,
                                                   const QString& tagName, int type)
{
    // evaluateType may be 0 to 2 and type 0 or 1: evaluateType 2 with type 1 passes, evaluateType
    // 3 or type 2 is refused. operationType, tagId and tagName are not tested.
    if (!allValidate({memberNo, waybillNo, employeeID}) || evaluateType < 0 || evaluateType > 2 || type < 0 ||
        type > 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnSendFlowersEggs);
        return;
    }
    // The request takes employeeID before employeeName, the reverse of this method's parameters.
    // Both are QString, so a mix-up would compile. operationCode gets operationType unchecked and
    // so has to cope with any int.
    enqueue(std::make_unique<TRVHttpSendFlowersEggsRequest>(
        this, memberNo, waybillNo, employeeID, employeeName, TRVServerCodes::evaluationCode(evaluateType),
        TRVServerCodes::operationCode(operationType), tagId, tagName, TRVServerCodes::sideCode(type)));
}
