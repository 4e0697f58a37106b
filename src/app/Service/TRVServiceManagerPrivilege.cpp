/*
 * Guards the calls for points, check-in, coupons and monthly cards and enqueues a request for each
 * accepted one. Nearly all of them need a member number; the point rules are asked for by time
 * stamp alone. Arguments that fail are reported through handleFailedToValid to the observer method
 * of that operation, and nothing is enqueued. Numeric types and flags are turned into server codes
 * by functions of TRVServerCodes, which the using directive lets this code call without a prefix.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpChangeMonthlyCardRequest.h"
#include "Service/details/protocolOperation/TRVHttpCheckinRequest.h"
#include "Service/details/protocolOperation/TRVHttpDeleteMonthlyCardRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCheckinStatusRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCouponRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetMonthlyCardsRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetMyCouponsRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetPointDetailRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetPointRuleRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetUsageOfCouponRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetUserCouponsRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetUserPointRequest.h"

using S = TRVServiceDelegate;

using namespace TRVServerCodes;

void TRVServiceManager::getPointDetailWithMemberNo(const QString& memberNo, int currentPage, int pageSize,
                                                   int type)
{
    // The bounds are looser than a page count from 1: page 0 and size 0 both pass, and only
    // negative values are refused. The type may be 0, 1 or 2.
    if (!isValidate(memberNo) || currentPage < 0 || pageSize < 0 || type < 0 || type > 2)
        return handleFailedToValid(&S::TRVHttpService_OnGetPointDetail);
    // The type is converted after the check, so pointDetailCode sees only 0 to 2. The refusal
    // above carries no type, which is why the code is not needed earlier.
    enqueue(std::make_unique<TRVHttpGetPointDetailRequest>(this, memberNo, QString::number(currentPage),
                                                           QString::number(pageSize), pointDetailCode(type)));
}

void TRVServiceManager::getCheckinStatusWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetCheckinStatus);
    enqueue(std::make_unique<TRVHttpGetCheckinStatusRequest>(this, memberNo));
}

void TRVServiceManager::checkinWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnCheckin);
    // Checking in and asking for the check-in status are separate requests with separate answers;
    // this call does not enqueue a status query of its own.
    enqueue(std::make_unique<TRVHttpCheckinRequest>(this, memberNo));
}

void TRVServiceManager::getUserPointWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetUserPoint);
    enqueue(std::make_unique<TRVHttpGetUserPointRequest>(this, memberNo));
}

void TRVServiceManager::getPointRuleWithTimestamp(const QString& timestamp)
{
    // A time stamp is required here, unlike in getThreeInOneCityWithUpdateTime, which enqueues its
    // request without testing one.
    if (!isValidate(timestamp))
        return handleFailedToValid(&S::TRVHttpService_OnGetPointRule);
    enqueue(std::make_unique<TRVHttpGetPointRuleRequest>(this, timestamp));
}

// A refusal names the list as the caller did (its decimal text); an answer names the status sent.
void TRVServiceManager::getCouponWithMemberNo(const QString& memberNo, int type)
{
    // Types 0 to 3 pass. A refused type 4 is reported as "4", so an observer has to expect two
    // notations: the caller's number in a refusal and the status code in an answer.
    if (!isValidate(memberNo) || type < 0 || type > 3)
        return handleFailedToValid(&S::TRVHttpService_OnGetCoupon, QString::number(type));
    // couponStatusCode is called only for accepted types, unlike orderListCode, whose result the
    // refusal needs as well.
    enqueue(std::make_unique<TRVHttpGetCouponRequest>(this, memberNo, couponStatusCode(type)));
}

void TRVServiceManager::getUsageOfCouponWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetUsageOfCoupon);
    enqueue(std::make_unique<TRVHttpGetUsageOfCouponRequest>(this, memberNo));
}

void TRVServiceManager::getUserCouponsWithMemberNo(const QString& memberNo, const QString& couponNo)
{
    // Both the member and the coupon number are needed; getMyCouponsWithMemberNo is the call that
    // does with the member alone.
    if (!isValidate(memberNo) || !isValidate(couponNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetUserCoupons);
    enqueue(std::make_unique<TRVHttpGetUserCouponsRequest>(this, memberNo, couponNo));
}

void TRVServiceManager::getMyCouponsWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetMyCoupons);
    enqueue(std::make_unique<TRVHttpGetMyCouponsRequest>(this, memberNo));
}

void TRVServiceManager::changeMonthlyCardWithMemberNo(const QString& memberNo, const QString& cardNum,
                                                      const QString& cardId, const QString& note,
                                                      bool isDefault)
{
    // Only the member and the card number are required. cardId and note go on untested, so a
    // caller may leave them empty without being refused.
    if (!isValidate(memberNo) || !isValidate(cardNum))
        return handleFailedToValid(&S::TRVHttpService_OnChangeMonthlyCard);
    // The flag travels as a code from cardDefaultCode, not as a bool.
    enqueue(std::make_unique<TRVHttpChangeMonthlyCardRequest>(this, memberNo, cardNum, cardId, note,
                                                              cardDefaultCode(isDefault)));
}

void TRVServiceManager::deleteMonthlyCardWithMemberNo(const QString& memberNo, const QString& cardId)
{
    // A card is deleted by its cardId, not by the cardNum that changeMonthlyCardWithMemberNo
    // insists on.
    if (!isValidate(memberNo) || !isValidate(cardId))
        return handleFailedToValid(&S::TRVHttpService_OnDeleteMonthlyCard);
    enqueue(std::make_unique<TRVHttpDeleteMonthlyCardRequest>(this, memberNo, cardId));
}

void TRVServiceManager::getMonthlyCardsWithMemberNo(const QString& memberNo)
{
    if (!isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetMonthlyCards);
    enqueue(std::make_unique<TRVHttpGetMonthlyCardsRequest>(this, memberNo));
}
