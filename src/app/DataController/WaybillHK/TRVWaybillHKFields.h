#pragma once

// The texts a Hong Kong received-list entry has beyond the shared waybill
// texts, listed once as X(field, setter, entry key): first those the list
// cache keeps and gives back, then the pickup reservation, which it keeps
// but never gives back.
#define TRV_WAYBILL_HK_CACHED_FIELDS(X)                               \
    X(storeID, setStoreID, "storeId")                                 \
    X(storeName, setStoreName, "storeName")                           \
    X(bookDeliveryDateTime, setBookDeliveryDateTime, "bookDeliveryTime") \
    X(operationType, setOperationType, "changeType")                  \
    X(courierType, setCourierType, "employeeType")                    \
    X(notifacationTime, setNotifacationTime, "sendTm")                \
    X(notifacationType, setNotifacationType, "msgType")               \
    X(notifacationContent, setNotifacationContent, "msgContent")

#define TRV_WAYBILL_HK_RESERVE_FIELDS(X)                              \
    X(reverveStatus, setReverveStatus, "reverveStatus")               \
    X(reserveDateRange, setReserveDateRange, "reserveDateRange")      \
    X(reserveEndTime, setReserveEndTime, "reserveEndTime")

#define TRV_WAYBILL_HK_FIELDS(X)  \
    TRV_WAYBILL_HK_CACHED_FIELDS(X) \
    TRV_WAYBILL_HK_RESERVE_FIELDS(X)
