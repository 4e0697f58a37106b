/*
 * Guards the order calls and enqueues a request for each accepted one: submitting, listing,
 * changing, deleting, order details, the SMS code and appointments. The three ways to submit share
 * one test, which also decides by the order's SMS code whether the chosen way fits. A failed test
 * ends in handleFailedToValid with the observer method of that operation; for lists and changes
 * the refusal also carries the server code of the type.
 */
#include "Service/TRVServiceManager.h"

#include "Common/TRVDeviceInfo.h"
#include "Service/TRVOrderItem.h"
#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpChangeOrderRequest.h"
#include "Service/details/protocolOperation/TRVHttpDeleteOrdersRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetAppointmentRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetOrderCaptchaRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetOrderDetailRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetOrdersRequest.h"
#include "Service/details/protocolOperation/TRVHttpOrderByCaptchaRequest.h"
#include "Service/details/protocolOperation/TRVHttpOrderReuqest.h"
#include "Service/details/protocolOperation/TRVHttpOrderWithoutLoginRequest.h"

using S = TRVServiceDelegate;

namespace {

// Which submission an order takes depends on its SMS code: without one it is
// a member's plain order, with one it is confirmed by that code.
bool isSendable(const std::optional<TRVOrderItem>& order, bool withCode)
{
    // The optional is tested before it is read. Comparing with withCode makes the test strict on
    // both sides: an order whose code passes isValidate is refused by the plain submission, and
    // one whose code does not is refused by the other two. An absent code is tested as an empty
    // text.
    return order && order->isValid() && isValidate(order->orderValiCode().value_or(QString())) == withCode;
}

} // namespace

void TRVServiceManager::submitOrder(const std::optional<TRVOrderItem>& order)
{
    // An order that carries a code is refused here and not rerouted to submitOrderByCaptcha; the
    // caller has to pick the right method.
    if (!isSendable(order, false))
        return handleFailedToValid(&S::TRVHttpService_OnOrdered);
    enqueue(std::make_unique<TRVHttpOrderReuqest>(this, *order));
}

void TRVServiceManager::submitOrderByCaptcha(const std::optional<TRVOrderItem>& order)
{
    if (!isSendable(order, true))
        return handleFailedToValid(&S::TRVHttpService_OnOrderedByCaptcha);
    enqueue(std::make_unique<TRVHttpOrderByCaptchaRequest>(this, *order));
}

void TRVServiceManager::submitOrderWithoutLogin(const std::optional<TRVOrderItem>& order)
{
    // Same test as submitOrderByCaptcha. Only the request class and the observer method differ, so
    // the test cannot tell whether a member is logged in.
    if (!isSendable(order, true))
        return handleFailedToValid(&S::TRVHttpService_OnOrderedWithoutLogin);
    enqueue(std::make_unique<TRVHttpOrderWithoutLoginRequest>(this, *order));
}

void TRVServiceManager::getOrderCaptchaWithMemberNo(const QString& memberNo, const QString& mobile)
{
    if (!isValidate(memberNo) || !isValidate(mobile))
        return handleFailedToValid(&S::TRVHttpService_OnGetOrderCaptcha);
    // The last argument is fixed, so the caller has no influence on it.
    enqueue(std::make_unique<TRVHttpGetOrderCaptchaRequest>(this, memberNo, mobile, QStringLiteral("07")));
}

// Every answer, a refusal too, names the list by the code it has (or would have) sent.
void TRVServiceManager::getOrdersWithUserID(const QString& userID, int pageNo, int pageSize, int type)
{
    // Has to come before the check, since the refusal carries it. orderListCode is therefore also
    // called with types that the next line refuses.
    const QString status = TRVServerCodes::orderListCode(type);
    // Types start at 1 here, not at 0 as in the address-book calls: 1 and 2 pass, 0 and 3 are
    // refused. Page and size must be at least 1.
    if ((type != 1 && type != 2) || !isValidate(userID) || pageNo < 1 || pageSize < 1)
        return handleFailedToValid(&S::TRVHttpService_OnGetOrders, status);
    enqueue(std::make_unique<TRVHttpGetOrdersRequest>(this, userID, QString::number(pageNo),
                                                      QString::number(pageSize), status));
}

// Every answer, a refusal too, names the change by its operation code.
void TRVServiceManager::changeOrder(const QString& orderNo, int type, const QString& userID,
                                    const QString& comments)
{
    // Computed early for the refusal's sake, so orderChangeCode must cope with any int.
    const QString operation = TRVServerCodes::orderChangeCode(type);
    if ((type != 1 && type != 2) || !isValidate(orderNo) || !isValidate(userID))
        return handleFailedToValid(&S::TRVHttpService_OnChangeOrder, operation);
    // The request takes the user before the order, while this method takes the order first. The
    // comments are passed on untested.
    enqueue(std::make_unique<TRVHttpChangeOrderRequest>(this, userID, orderNo, comments, operation));
}

void TRVServiceManager::deleteOrdersWithMemberNo(const QString& memberNo, const QStringList& ordersAry)
{
    // At least one order is needed. The single numbers in the list are not tested.
    if (!isValidate(memberNo) || ordersAry.isEmpty())
        return handleFailedToValid(&S::TRVHttpService_OnDeleteOrders);
    enqueue(std::make_unique<TRVHttpDeleteOrdersRequest>(this, memberNo, ordersAry));
}

void TRVServiceManager::getOrderDetailWithOrderNo(const QString& orderNo, const QString& memberNo)
{
    if (!isValidate(orderNo) || !isValidate(memberNo))
        return handleFailedToValid(&S::TRVHttpService_OnGetOrderDetail);
    // Member and order change places between this method's parameters and the request's.
    enqueue(std::make_unique<TRVHttpGetOrderDetailRequest>(this, memberNo, orderNo));
}

// The city is required only in the mainland and Macau; elsewhere an absent
// city travels as the empty text.
void TRVServiceManager::getAppointmentWithCityCode(const QString& cityCode, const QString& districtCode)
{
    // An unknown country becomes the empty text. It equals neither code below, so no city is
    // demanded then.
    const QString country = TRVDeviceInfo::getCountryCode().value_or(QString());
    const bool needsCity = country == QLatin1String("CN") || country == QLatin1String("MC");
    // districtCode never leads to a refusal, with or without a required city.
    if (needsCity && !isValidate(cityCode))
        return handleFailedToValid(&S::TRVHttpService_OnGetAppointment);
    enqueue(std::make_unique<TRVHttpGetAppointmentRequest>(this, cityCode, districtCode));
}
