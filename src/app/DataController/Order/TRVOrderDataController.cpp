/*
 * Converts the reply dictionaries of order requests into the records the screens use. The
 * dictionary is wrapped in a net record whose fields are copied over, with fillCommonFields adding
 * the outcome of the exchange; answers that carry only an outcome go straight to commonOutput.
 * Although the methods are const, list pages and deletions also work on shared state: the facade's
 * list of pending deletions and the table of cached first pages. A list page hides pending orders
 * and may refresh the cache, while a deletion's answer takes its orders out of both.
 */
#include "DataController/Order/TRVOrderDataController.h"

#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/Order/DataModel/Service/TRVBookSendTimeListOutputNetData.h"
#include "DataController/Order/DataModel/Service/TRVOrderDetailOutputNetData.h"
#include "DataController/Order/DataModel/Service/TRVOrderItemOutputNetData.h"
#include "DataController/Order/DataModel/Service/TRVOrderListOutputNetData.h"
#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"

namespace {

// The size of a cached first page.
constexpr int kCachedOrders = 5;

// Copies what list pages and change answers have in common. bookTag and orderType are left at none
// and 0 on purpose of the callers: orderList sets both afterwards, changeOrderDataWithDictionary
// keeps them so.
TRVOrderSummaryItemOutputUIData summaryFrom(const TRVOrderSummaryItemOutputNetData& entry)
{
    TRVOrderSummaryItemOutputUIData order;
    order.setOrderID(entry.orderID());
    order.setWaybillID(entry.waybillID());
    order.setOrderStatus(entry.orderStatus());
    order.setOrderTime(entry.orderTime());
    order.setCancelTime(entry.cancelTime());
    order.setIsRemind(entry.isRemind());
    order.setUpdatetime(entry.updatetime());
    return order;
}

// The paging texts stay the server's own. They are not recounted when orderList drops pending
// orders, so a page can hold fewer orders than its pageSize says.
void fillPaging(TRVOrderListOutputUIData& page, const TRVOrderListOutputNetData& reply)
{
    page.setPageNumber(reply.pageNumber());
    page.setPageSize(reply.pageSize());
    page.setTotalPage(reply.totalPage());
    page.setTotalRecord(reply.totalRecord());
}

// Used for the sender and the receiver alike. A field the reply lacks stays none in the contact,
// unlike the member account's fields, which become "".
TRVOrderContactOutputUIData contactFrom(const TRVOrderContactOutputNetData& reply)
{
    TRVOrderContactOutputUIData contact;
    contact.setProvinceName(reply.provinceName());
    contact.setContactName(reply.contactName());
    contact.setContactTel(reply.contactTel());
    contact.setCityName(reply.cityName());
    contact.setDistrictName(reply.districtName());
    contact.setAddress(reply.address());
    return contact;
}

} // namespace

// The common part of the three submission answers. memInfo stays none here, and only the converter
// for orders without login adds it.
TRVOrderItemOutputUIData TRVOrderDataController::submittedOrder(const QVariantMap& dictionary,
                                                                const platform::Error& error) const
{
    const TRVOrderItemOutputNetData reply(dictionary);
    TRVOrderItemOutputUIData order;
    fillCommonFields(order, reply, error);
    order.setOrderID(reply.orderID());
    order.setOrderMessage(reply.orderMessage());
    return order;
}

TRVOrderItemOutputUIData TRVOrderDataController::submitOrderDataWithDictionary(const QVariantMap& dictionary,
                                                                               const platform::Error& error) const
{
    return submittedOrder(dictionary, error);
}

TRVOrderItemOutputUIData
TRVOrderDataController::submitOrderDataByCaptchaWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const
{
    return submittedOrder(dictionary, error);
}

TRVOrderItemOutputUIData
TRVOrderDataController::submitOrderDataByCaptchaWithoutLoginWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const
{
    TRVOrderItemOutputUIData order = submittedOrder(dictionary, error);
    // The dictionary is read a second time because submittedOrder returns just the UI record,
    // which has no trace of the reply's member account.
    const TRVOrderItemWithoutLoginMemInfoOutputNetData reply = TRVOrderItemOutputNetData(dictionary).memInfo();
    TRVOrderItemWithoutLoginMemInfoOutputUIData member;
    member.setUserID(reply.userID().value_or(QString(QLatin1String(""))));
    member.setUsername(reply.username().value_or(QString(QLatin1String(""))));
    member.setNickName(reply.nickName().value_or(QString(QLatin1String(""))));
    member.setMobilePhone(reply.mobilePhone().value_or(QString(QLatin1String(""))));
    member.setTelePhone(reply.telePhone().value_or(QString(QLatin1String(""))));
    member.setMail(reply.mail().value_or(QString(QLatin1String(""))));
    member.setMobileIsValidation(reply.mobileIsValidation().value_or(QString(QLatin1String(""))));
    member.setIsStrongPass(reply.isStrongPass().value_or(QString(QLatin1String(""))));
    member.setIsMonthlyCard(reply.isMonthlyCard().value_or(QString(QLatin1String(""))));
    member.setDeviceId(reply.deviceId().value_or(QString(QLatin1String(""))));
    // Set without a condition, so a caller can't take the presence of memInfo as a sign that the
    // server sent an account; it has to look at the fields, for example an empty userID.
    order.setMemInfo(member);
    return order;
}

TRVOutputUIData TRVOrderDataController::orderCaptchaDataWithDictionary(const QVariantMap& dictionary,
                                                                      const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

TRVBookSendTimeListOutputUIData
TRVOrderDataController::bookSendTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const
{
    // The conversion is a shared template; the three arguments name the page to build, the record
    // of one day and the net record that reads the reply.
    return bookTimeList<TRVBookSendTimeListOutputUIData, TRVBookSendTimeItemOutputUIData,
                        TRVBookSendTimeListOutputNetData>(dictionary, error);
}

// Serves both list kinds; orderType marks each order and also picks which cached first page may be
// replaced.
TRVOrderListOutputUIData TRVOrderDataController::orderList(const QVariantMap& dictionary,
                                                           const platform::Error& error, int orderType) const
{
    const TRVOrderListOutputNetData reply(dictionary);
    const QStringList& pending = TRVDataControllerManager::getInstance().orderFilterArray();
    QList<TRVOrderSummaryItemOutputUIData> orders;
    for (const TRVOrderSummaryItemOutputNetData& entry : reply.orders()) {
        // An entry without an order number can't be matched against the pending deletions, so it
        // stays in the page.
        if (entry.orderID() && pending.contains(*entry.orderID()))
            continue;
        TRVOrderSummaryItemOutputUIData order = summaryFrom(entry);
        order.setBookTag(entry.bookTag());
        order.setOrderType(orderType);
        orders.append(order);
    }
    TRVOrderListOutputUIData page;
    fillCommonFields(page, reply, error);
    fillPaging(page, reply);
    page.setOrders(orders);
    // This has to come after the paging and the orders are set, since the decision reads the page
    // number and the cache is written from the page itself. The orders are already filtered, so a
    // pending one isn't cached again: of ten sent with one pending, the first five of the
    // remaining nine are stored. An empty first page holds an empty list, not none, and therefore
    // clears the cached one.
    if (replacesCachedFirstPage(page, page.pageNumber()))
        page.cacheResultsWithRange(0, kCachedOrders, orderType);
    return page;
}

TRVOrderListOutputUIData TRVOrderDataController::finishedOrderListDataWithDictionary(const QVariantMap& dictionary,
                                                                                    const platform::Error& error) const
{
    return orderList(dictionary, error, 1);
}

TRVOrderListOutputUIData
TRVOrderDataController::unFinishedOrderListDataWithDictionary(const QVariantMap& dictionary,
                                                              const platform::Error& error) const
{
    return orderList(dictionary, error, 2);
}

TRVOrderListOutputUIData TRVOrderDataController::changeOrderDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error) const
{
    const TRVOrderListOutputNetData reply(dictionary);
    QList<TRVOrderSummaryItemOutputUIData> orders;
    // Pending deletions are not consulted here, so the changed order reaches the caller even while
    // its deletion is under way.
    for (const TRVOrderSummaryItemOutputNetData& entry : reply.orders())
        orders.append(summaryFrom(entry));
    TRVOrderListOutputUIData page;
    fillCommonFields(page, reply, error);
    fillPaging(page, reply);
    page.setOrders(orders);
    return page;
}

TRVOutputUIData TRVOrderDataController::deleteOrderDataWithDictionary(const QVariantMap& dictionary,
                                                                     const platform::Error& error) const
{
    // Without an "ids" entry the variant is invalid, and both the pending list and the cache are
    // left alone; the status is still returned.
    const QVariant sent = dictionary.value(QStringLiteral("ids"));
    if (sent.isValid()) {
        const QStringList ids = sent.toStringList();
        // The reference is to the facade's own list, so removing here changes what later list
        // pages and cache reads hide. A copy would leave the orders hidden.
        QStringList& pending = TRVDataControllerManager::getInstance().orderFilterArray();
        for (const QString& id : ids)
            pending.removeAll(id);
        // The cached rows must go together with the pending entries: once an order is no longer
        // pending, getCacheDataWithType would show a row left behind.
        TRVMyOrderPersistentData::deleteCacheOrderWithIDs(ids);
    }
    return commonOutput(dictionary, error);
}

TRVOrderDetailOutputUIData TRVOrderDataController::orderDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const
{
    const TRVOrderDetailOutputNetData reply(dictionary);
    TRVOrderDetailOutputUIData detail;
    fillCommonFields(detail, reply, error);
    detail.setOrderID(reply.orderID());
    detail.setWaybillID(reply.waybillID());
    detail.setBookTag(reply.bookTag());
    detail.setBookDate(reply.bookDate());
    detail.setCancelMark(reply.cancelMark());
    detail.setGoodsName(reply.goodsName());
    detail.setGoodsNum(reply.goodsNum());
    detail.setGoodsWeight(reply.goodsWeight());
    detail.setSecurePrice(reply.securePrice());
    detail.setOrderDate(reply.orderDate());
    detail.setOrderMemo(reply.orderMemo());
    // This code and orderStatus below are kept as raw texts, because the record's description
    // methods compare and parse them when a screen asks.
    detail.setPayMethod(reply.payMethod());
    detail.setMonthAccount(reply.monthAccount());
    detail.setOrderType(reply.orderType());
    detail.setOrderStatus(reply.orderStatus());
    detail.setDestCity(reply.destCity());
    detail.setTotalValue(reply.totalValue());
    // contactFrom returns a record in any case, so both contacts hold a value and a missing party
    // shows only as fields that are none.
    detail.setSendInfo(contactFrom(reply.sendInfo()));
    detail.setDestInfo(contactFrom(reply.destInfo()));
    return detail;
}
