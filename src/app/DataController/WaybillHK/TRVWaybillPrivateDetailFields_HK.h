#pragma once

// The Hong Kong member detail's texts, listed once as X(field, setter, reply
// key) in the order the converter copies them from the reply's "result".
#define TRV_WAYBILL_PRIVATE_DETAIL_HK_FIELDS(X)            \
    X(waybillID, setWaybillID, "waybillNo")                \
    X(waybillStatus, setWaybillStatus, "waybillStatus")    \
    X(waybillMessage, setWaybillMessage, "waybillMessage") \
    X(exceptTime, setExceptTime, "exceptTime")             \
    X(reserveSeekInfo, setReserveSeekInfo, "reserveSeekInfo") \
    X(reserveStatus, setReserveStatus, "reserveStatus")    \
    X(wqsImageTag, setWqsImageTag, "wqsImageTag")

// A pickup reservation, as "reserve.userSeek" and "reserve.userSeekInfo" answer it.
#define TRV_RESERVE_PICKUP_HK_FIELDS(X)                     \
    X(waybillID, setWaybillID, "waybillNo")                 \
    X(shelfID, setShelfID, "selfNo")                        \
    X(storeName, setStoreName, "storeName")                 \
    X(address, setAddress, "storeAddress")                  \
    X(reserveDate, setReserveDate, "reserveDate")           \
    X(reserveTimeRange, setReserveTimeRange, "reserveTimeRange")

// Accessors and members of a record whose texts are listed by one of the lists above.
#define TRV_HK_TEXT_ACCESSORS(field, setter, key)                              \
    const std::optional<QString>& field() const { return m_##field; }          \
    void setter(std::optional<QString> value) { m_##field = std::move(value); }
#define TRV_HK_TEXT_MEMBER(field, setter, key) std::optional<QString> m_##field;
#define TRV_HK_TEXT_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithResultDicKey(QStringLiteral(key)); }
#define TRV_HK_TEXT_COPY(field, setter, key) record.setter(reply.field());
