// The member's coupons, points, point history and rules, daily check-in and
// partner privileges. Nothing is kept on the device.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Privilege/DataModel/UI/TRVOrderPrivilegeOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeInputUIData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/Privilege/TRVPrivilegeDataController.h"
#include "Service/TRVServiceManager.h"

#include <limits>

namespace {

// The service manager's coupon list types by coupon filter 0 to 4. Coupons in
// effect (2) have no list type of their own: 4 is refused by the service manager.
constexpr int kCouponListTypes[] = {0, 1, 4, 2, 3};

// The timestamp the point rules are asked with; the server checks its digest.
const char* const kPointRuleTimestamp = "138895623569";

// A page text's leading number; "" and one beyond the integer range go as 0.
int pointPageValue(const QString& text)
{
    const qint64 value = TRVStringUtils::integerValue(text);
    // Compared in 64 bits before the cast, so "3000000000" goes as 0 instead of wrapping to a
    // negative number. A negative number within the range is passed on as it is.
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(value);
}

} // namespace

// The coupon filter is translated through kCouponListTypes before it is sent: filter 3 is asked
// for as 2, and filter 4 as 3.
TRVAnswerTicket TRVDataControllerManager::getCouponsListWithData(const TRVPrivilegeCouponsListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // The range test also guards the table lookup below, which has five entries; the two must be
    // changed together.
    if (!data || data->couponStatus() < 0 || data->couponStatus() > 4)
        return issuing.ticket();
    service().getCouponWithMemberNo(memberNo(), kCouponListTypes[data->couponStatus()]);
    return issuing.ticket();
}

// Only starts the request; the points arrive later in TRVHttpService_OnGetUserPoint and go to
// listeners from there.
TRVAnswerTicket TRVDataControllerManager::getScore()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getUserPointWithMemberNo(memberNo());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getPointDetailListWithData(const TRVPointDetailListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // Types 0 to 2 are accepted and sent unchanged, unlike the coupon filter, which is translated
    // first.
    if (!data || data->pointType() < 0 || data->pointType() > 2)
        return issuing.ticket();
    service().getPointDetailWithMemberNo(memberNo(), pointPageValue(data->pageNumber()),
                                         pointPageValue(data->pageSize()), data->pointType());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getScoreRule()
{
    const TRVAnswerTicket::Issuing issuing;
    // No member number goes along: the rules are asked for with the fixed timestamp alone, so the
    // call is the same for whichever member is logged in.
    service().getPointRuleWithTimestamp(QString::fromLatin1(kPointRuleTimestamp));
    return issuing.ticket();
}

// Only asks for the state and does not check in; that is left to earnScoreByCheckin().
TRVAnswerTicket TRVDataControllerManager::getCheckStatus()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getCheckinStatusWithMemberNo(memberNo());
    return issuing.ticket();
}

// Sends the check-in without asking for the status first, so a caller that wants to avoid a
// repeated one has to call getCheckStatus() itself.
TRVAnswerTicket TRVDataControllerManager::earnScoreByCheckin()
{
    const TRVAnswerTicket::Issuing issuing;
    service().checkinWithMemberNo(memberNo());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getUsageOfCoupon()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getUsageOfCouponWithMemberNo(memberNo());
    return issuing.ticket();
}

// With no record or an empty coupon ID no request goes out, and the caller is left with a ticket
// that no answer will follow.
TRVAnswerTicket TRVDataControllerManager::getOrderPrivilegeDetailWithData(const TRVOrderPrivilegeDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data && !data->couponsID().isEmpty())
        service().getUserCouponsWithMemberNo(memberNo(), data->couponsID());
    return issuing.ticket();
}

// Served by the service manager's getMyCoupons call and answered in TRVHttpService_OnGetMyCoupons.
// It is separate from getCouponsListWithData, which has its own request, parser and broadcast.
TRVAnswerTicket TRVDataControllerManager::getOutSidePrivilegeList()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getMyCouponsWithMemberNo(memberNo());
    return issuing.ticket();
}

// The handlers from here on share one shape: a temporary TRVPrivilegeDataController turns the
// error and the map into a UI record, and broadcastAnswer() takes it on. Because the error goes
// into the parser, a failed request follows the same path as a successful one.
void TRVDataControllerManager::TRVHttpService_OnGetCoupon(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetCouponsListDidFinished,
                    TRVPrivilegeDataController().couponsListDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetUserPoint(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetScoreDidFinished,
                    TRVPrivilegeDataController().scoreDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetPointDetail(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetPointDetailListDidFinished,
                    TRVPrivilegeDataController().pointDetailListWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetPointRule(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetScoreRuleDidFinished,
                    TRVPrivilegeDataController().scoreRuleDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetCheckinStatus(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetCheckStatusDidFinished,
                    TRVPrivilegeDataController().checkInStatusDataWithDictionary(result, error));
}

// Has a broadcast of its own, so listeners of the check-in status are not told of the new check-in
// here and have to ask for the status again.
void TRVDataControllerManager::TRVHttpService_OnCheckin(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_EarnScoreByCheckinDidFinished,
                    TRVPrivilegeDataController().checkInPointDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetUsageOfCoupon(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetUsageOfCouponDidFinished,
                    TRVPrivilegeDataController().usageOfCouponDataWithDictionary(result, error));
}

// Answers getOrderPrivilegeDetailWithData and not a list request, although its name is close to
// those of the two other coupon handlers.
void TRVDataControllerManager::TRVHttpService_OnGetUserCoupons(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetOrderPrivilegeDetailDidFinished,
                    TRVPrivilegeDataController().orderPrivilegeDetailWithDictionary(result, error));
}

// Answers getOutSidePrivilegeList; partner privileges have their own parser and broadcast, apart
// from the member's coupon list.
void TRVDataControllerManager::TRVHttpService_OnGetMyCoupons(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetOutSidePrivilegeListDidFinished,
                    TRVPrivilegeDataController().outSidePrivilegeListWithDictionary(result, error));
}
