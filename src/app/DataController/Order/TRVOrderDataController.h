#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVBookSendTimeListOutputUIData;
class TRVOrderDetailOutputUIData;
class TRVOrderItemOutputUIData;
class TRVOrderListOutputUIData;

// Converters of the order family's answers; one is made per answer. Every
// record carries the reply's status and error code and the message to show
// ("网络异常" when the exchange failed), and the reply's fields as sent.
class TRVOrderDataController : public TRVDataController
{
public:
    // A member's plain order and an order confirmed by SMS code: the order's
    // number and the server's note; no member information.
    TRVOrderItemOutputUIData submitOrderDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
    TRVOrderItemOutputUIData submitOrderDataByCaptchaWithDictionary(const QVariantMap& dictionary,
                                                                    const platform::Error& error) const;
    // An order placed without login: also the member account the server
    // attached, always present, each of its fields "" when the reply lacks it.
    TRVOrderItemOutputUIData submitOrderDataByCaptchaWithoutLoginWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const;

    // The order SMS code was sent, or not: the answer's status only.
    TRVOutputUIData orderCaptchaDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    // The bookable days with their slots, in the server's order.
    TRVBookSendTimeListOutputUIData bookSendTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                                       const platform::Error& error) const;

    // A page of historical (kind 1) or unfinished (kind 2) orders, without the
    // orders whose deletion is under way. A page that says it is page "1"
    // replaces the kind's cached first page, whatever its status.
    TRVOrderListOutputUIData finishedOrderListDataWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const;
    TRVOrderListOutputUIData unFinishedOrderListDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const;
    // The reminded or cancelled order as a one-order page: no filter, no
    // cache, no bookTag, orderType 0.
    TRVOrderListOutputUIData changeOrderDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
    // The status of a deletion. The order numbers the answer carries back
    // leave the facade's pending deletions and the first-page cache, whatever
    // the status.
    TRVOutputUIData deleteOrderDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    // One order with its sender and receiver (present even when the reply lacks them).
    TRVOrderDetailOutputUIData orderDetailDataWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;

private:
    TRVOrderItemOutputUIData submittedOrder(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOrderListOutputUIData orderList(const QVariantMap& dictionary, const platform::Error& error,
                                       int orderType) const;
};
