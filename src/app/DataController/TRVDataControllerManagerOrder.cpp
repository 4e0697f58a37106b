// The order family: the three submissions, the order SMS code, the pickup
// times, the member's order lists with their cached first pages, reminders,
// cancellations, deletions and the detail of one order.
#include "DataController/TRVDataControllerManager.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemInputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/Order/TRVOrderDataController.h"
#include "DataController/Order/TRVOrderSubmission.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"

#include <limits>

namespace {

using Kind = TRVOrderSubmission::Kind;
using I = TRVDataControllerInterface;

// A page text's leading number; out-of-range values become 0, which the service manager refuses.
int pageNumberValue(const TRVOrderText& text)
{
    const qint64 value = TRVStringUtils::integerValue(text.value_or(QString()));
    // Negative numbers become 0 here too, so "-3" and "3000000000" both go as 0. An absent text is
    // read as an empty one.
    return value < 0 || value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

// Type 1 is the historical list and anything else counts as unfinished. That is enough because
// getOrderListWithData lets only 1 and 2 through and the answer handlers pass a constant.
TRVBroadcast orderListBroadcast(int orderType)
{
    return orderType == 1 ? &I::TRVDataController_GetHistoricalOrderListDidFinished
                          : &I::TRVDataController_GetUnfinishedOrderListDidFinished;
}

// The reply's routing code, as the service manager copied it from the request.
QString routingType(const QVariantMap& result)
{
    // A missing key reads as "", which matches none of the callers' comparisons. toString() also
    // turns a number into text, so 1 and "1" route alike.
    return result.value(QStringLiteral("type")).toString();
}

} // namespace

// --- Submissions ----------------------------------------------------------------

TRVAnswerTicket TRVDataControllerManager::submitOrderWithData(const TRVOrderItemInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    // The conversion can yield no order. Then no request goes out, and the caller gets only the
    // ticket.
    if (const auto order = TRVOrderSubmission::orderItemFromInput(*data, Kind::LoggedIn))
        service().submitOrder(order);
    return issuing.ticket();
}

// Differs from submitOrderWithData in the kind the input is converted for and in the service call;
// the two belong together and must change together.
TRVAnswerTicket TRVDataControllerManager::submitOrderByCaptchaWithData(const TRVOrderItemInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    if (const auto order = TRVOrderSubmission::orderItemFromInput(*data, Kind::ByCaptcha))
        service().submitOrderByCaptcha(order);
    return issuing.ticket();
}

// The answer to this submission does more than report a result:
// TRVHttpService_OnOrderedWithoutLogin may change the stored login.
TRVAnswerTicket TRVDataControllerManager::submitOrderByCaptchaWithoutLoginWithData(const TRVOrderItemInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    if (const auto order = TRVOrderSubmission::orderItemFromInput(*data, Kind::WithoutLogin))
        service().submitOrderWithoutLogin(order);
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnOrdered(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_SubmitOrderDidFinished,
                    TRVOrderDataController().submitOrderDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnOrderedByCaptcha(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_SubmitOrderByCaptchaDidFinished,
                    TRVOrderDataController().submitOrderDataByCaptchaWithDictionary(result, error));
}

// The guest's order belongs to the member the server names: that member is
// logged in here, in place of any other stored one.
void TRVDataControllerManager::TRVHttpService_OnOrderedWithoutLogin(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    const TRVOrderItemOutputUIData order =
        TRVOrderDataController().submitOrderDataByCaptchaWithoutLoginWithDictionary(result, error);
    // Status "0" with code "001" goes out as a failed authorization instead of a submission
    // result. The return keeps the second broadcast from following and leaves the stored member
    // untouched.
    if (order.status() == QLatin1String("0") && order.errorCode() == QLatin1String("001")) {
        send(&I::TRVDataController_AuthorizeFaildDidFinished, &order);
        return;
    }
    // A default record stands in when the answer has no member info, so the lines below need no
    // further checks for its absence.
    const TRVOrderItemWithoutLoginMemInfoOutputUIData member = order.memInfo().value_or(
        TRVOrderItemWithoutLoginMemInfoOutputUIData());
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // Only an answer that names a member may replace the one on the device: a
    // refusal or a lost connection carries no member and must not log anyone out.
    const bool namesMember = !member.userID().isEmpty();
    // compareUserID() is asked only when there is an ID to compare. The old member is logged out
    // before the new values are written; in the other order logout() would act on the new member.
    if (namesMember && !compareUserID(member.userID())) {
        store.logout();
        setReLoginRemind(true);
    }
    // Both conditions are needed: a successful answer without a member ID would otherwise
    // overwrite the stored ID with an empty one.
    if (order.isSuccess() && namesMember) {
        // Written before isLogin() is asked below, so that the prefetch is decided after the new
        // member is in place.
        store.setM_userID(member.userID());
        store.setM_userName(member.username());
        store.setM_nickName(member.nickName());
        // The number is stored only when the server marks it validated with "1"; otherwise the
        // stored one is not written here.
        if (member.mobileIsValidation() == QLatin1String("1"))
            store.setBindMobile(member.mobilePhone());
        setHasPwd(false);
        // The order form offers the new member's own addresses next.
        if (isLogin())
            prefetchAddressBooks();
    }
    // Sent last, so a listener that reads the stored member already meets the new one. Failures
    // other than "0" with "001" are reported here as well.
    send(&I::TRVDataController_SubmitOrderByCaptchaWithoutLoginDidFinished, &order);
}

// --- Order code and pickup times -------------------------------------------------

TRVAnswerTicket TRVDataControllerManager::getOrderCaptchaWithData(const TRVOrderCaptchaInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // An absent mobile number goes to the service manager as "" and does not stop the request.
    if (data)
        service().getOrderCaptchaWithMemberNo(memberNo(), data->senderMobile().value_or(QString()));
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetOrderCaptcha(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetOrderCaptchaDidFinished,
                    TRVOrderDataController().orderCaptchaDataWithDictionary(result, error));
}

// City and district may each be absent and are then sent as ""; only a null record stops the
// request.
TRVAnswerTicket TRVDataControllerManager::getBookSendTimeListWithData(const TRVBookSendTimeListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getAppointmentWithCityCode(data->cityID().value_or(QString()),
                                             data->districtCode().value_or(QString()));
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetAppointment(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetBookSendTimeListDidFinished,
                    TRVOrderDataController().bookSendTimeListDataWithDictionary(result, error));
}

// --- Lists ---------------------------------------------------------------------

TRVAnswerTicket TRVDataControllerManager::getOrderListWithData(const TRVOrderListInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // 1 asks for historical orders, 2 for unfinished ones. Another value gets a ticket but neither
    // a cached page nor a request.
    if (!data || (data->orderType() != 1 && data->orderType() != 2))
        return issuing.ticket();
    // An absent page number does not equal "1", so it skips the cache.
    if (data->pageNumber() == QLatin1String("1")) {
        const auto cached = TRVOrderListOutputUIData::getCacheDataWithType(data->orderType());
        // A cached record may exist without an order list, so the list is tested before it is
        // dereferenced. An empty list is not shown ahead of the server's answer.
        if (cached && cached->orders() && !cached->orders()->isEmpty())
            send(orderListBroadcast(data->orderType()), &*cached);
    }
    // The type goes out as 1 or 2, but the answer is routed by "1" or "0": unfinished orders are 2
    // in this call and "0" in the reply.
    service().getOrdersWithUserID(memberNo(), pageNumberValue(data->pageNumber()),
                                  pageNumberValue(data->pageSize()), data->orderType());
    return issuing.ticket();
}

// Passes the answer on by its routing code. A code other than "1" or "0" ends here without a
// broadcast.
void TRVDataControllerManager::TRVHttpService_OnGetOrders(const platform::Error& error, const QVariantMap& result)
{
    const QString type = routingType(result);
    if (type == QLatin1String("1"))
        TRVHttpService_OnGetHistoricalOrders(error, result);
    else if (type == QLatin1String("0"))
        TRVHttpService_OnGetUnfinishedOrders(error, result);
}

void TRVDataControllerManager::TRVHttpService_OnGetHistoricalOrders(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    broadcastAnswer(orderListBroadcast(1), TRVOrderDataController().finishedOrderListDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetUnfinishedOrders(const platform::Error& error,
                                                                    const QVariantMap& result)
{
    // orderListBroadcast() takes the facade's number, so unfinished is 2 here and not the "0" of
    // the routing code.
    broadcastAnswer(orderListBroadcast(2),
                    TRVOrderDataController().unFinishedOrderListDataWithDictionary(result, error));
}

// --- Changes, deletion, detail ---------------------------------------------------

TRVAnswerTicket TRVDataControllerManager::changeOrderWithData(const TRVOrderChangeInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data || (data->operationType() != 1 && data->operationType() != 2))
        return issuing.ticket();
    // Order ID and memo are optional and go as "" when absent; only the operation type is checked
    // here, and it must be 1 or 2.
    service().changeOrder(data->orderID().value_or(QString()), data->operationType(), memberNo(),
                          data->memo().value_or(QString()));
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnChangeOrder(const platform::Error& error, const QVariantMap& result)
{
    // These codes are not the facade's operation types: "3" is a known code here, although
    // changeOrderWithData refuses an operation type of 3.
    const QString type = routingType(result);
    if (type == QLatin1String("2"))
        TRVHttpService_OnReminderOrder(error, result);
    else if (type == QLatin1String("3"))
        TRVHttpService_OnDeleteOrder(error, result);
}

// Shares its parser and broadcast with the cancellation, so a listener cannot tell the two apart
// by the broadcast alone.
void TRVDataControllerManager::TRVHttpService_OnReminderOrder(const platform::Error& error,
                                                              const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_ChangeOrderDidFinished,
                    TRVOrderDataController().changeOrderDataWithDictionary(result, error));
}

// The cancellation; the name is the one its callers know.
void TRVDataControllerManager::TRVHttpService_OnDeleteOrder(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_ChangeOrderDidFinished,
                    TRVOrderDataController().changeOrderDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::deleteOrderWithData(const TRVOrderDeleteInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data || data->orderIDs().isEmpty())
        return issuing.ticket();
    // The IDs join the shared list before it is sent, so the request also repeats earlier IDs
    // still in it: with A kept, deleting B sends A and B.
    orderFilterArray().append(data->orderIDs());
    service().deleteOrdersWithMemberNo(memberNo(), orderFilterArray());
    return issuing.ticket();
}

// Answers deleteOrderWithData. The similarly named TRVHttpService_OnDeleteOrder answers a
// cancellation and uses another broadcast.
void TRVDataControllerManager::TRVHttpService_OnDeleteOrders(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_DeleteOrderDidFinished,
                    TRVOrderDataController().deleteOrderDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::getOrderDetailWithData(const TRVOrderDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // Only a null record stops the request; an absent order ID is sent as "".
    if (data)
        service().getOrderDetailWithOrderNo(data->orderID().value_or(QString()), memberNo());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetOrderDetail(const platform::Error& error,
                                                               const QVariantMap& result)
{
    broadcastAnswer(&I::TRVDataController_GetOrderDetailDidFinished,
                    TRVOrderDataController().orderDetailDataWithDictionary(result, error));
}
