#pragma once

#include <QString>

// What a forwarding names besides the waybill, listed once as
// X(field, setter, request key): the service point and the screen's mark.
#define TRV_WAYBILL_FORWARD_INPUT_FIELDS(X)        \
    X(storeID, setStoreID, "store_id")             \
    X(storeName, setStoreName, "store_name")       \
    X(virtualAddr, setVirtualAddr, "virtualAddr")  \
    X(deptCode, setDeptCode, "deptCode")           \
    X(type, setType, "type")

#define TRV_WAYBILL_INPUT_TEXT_ACCESSORS(field, setter, key)    \
    const QString& field() const { return m_##field; }          \
    void setter(const QString& value) { m_##field = value; }
#define TRV_WAYBILL_INPUT_TEXT_MEMBER(field, setter, key) QString m_##field;
