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
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
               ? 0
               : static_cast<int>(value);
}

} // namespace

void TRVDataControllerManager::getCouponsListWithData(const TRVPrivilegeCouponsListInputUIData* data)
{
    if (!data || data->couponStatus() < 0 || data->couponStatus() > 4)
        return;
    service().getCouponWithMemberNo(memberNo(), kCouponListTypes[data->couponStatus()]);
}

void TRVDataControllerManager::getScore()
{
    service().getUserPointWithMemberNo(memberNo());
}

void TRVDataControllerManager::getPointDetailListWithData(const TRVPointDetailListInputUIData* data)
{
    if (!data || data->pointType() < 0 || data->pointType() > 2)
        return;
    service().getPointDetailWithMemberNo(memberNo(), pointPageValue(data->pageNumber()),
                                         pointPageValue(data->pageSize()), data->pointType());
}

void TRVDataControllerManager::getScoreRule()
{
    service().getPointRuleWithTimestamp(QString::fromLatin1(kPointRuleTimestamp));
}

void TRVDataControllerManager::getCheckStatus()
{
    service().getCheckinStatusWithMemberNo(memberNo());
}

void TRVDataControllerManager::earnScoreByCheckin()
{
    service().checkinWithMemberNo(memberNo());
}

void TRVDataControllerManager::getUsageOfCoupon()
{
    service().getUsageOfCouponWithMemberNo(memberNo());
}

void TRVDataControllerManager::getOrderPrivilegeDetailWithData(const TRVOrderPrivilegeDetailInputUIData* data)
{
    if (data && !data->couponsID().isEmpty())
        service().getUserCouponsWithMemberNo(memberNo(), data->couponsID());
}

void TRVDataControllerManager::getOutSidePrivilegeList()
{
    service().getMyCouponsWithMemberNo(memberNo());
}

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

void TRVDataControllerManager::TRVHttpService_OnGetUserCoupons(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetOrderPrivilegeDetailDidFinished,
                    TRVPrivilegeDataController().orderPrivilegeDetailWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetMyCoupons(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_GetOutSidePrivilegeListDidFinished,
                    TRVPrivilegeDataController().outSidePrivilegeListWithDictionary(result, error));
}
