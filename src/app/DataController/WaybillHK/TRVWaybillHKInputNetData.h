#pragma once

#include "DataController/Common/TRVInputNetParams.h"
#include "DataController/Waybill/DataModel/Service/TRVMemberWaybillInputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillForwardFields.h"

#include <QString>

// The parameters of a Hong Kong member's requests about one undelivered
// waybill, "" for a text not set; a copy carries every field. The service
// layer builds what it sends itself: these records are the request formats
// written down, for the requests, tools and tests that build one.

// Texts beyond the member and the waybill, listed once as X(field, setter, request key).
#define TRV_WAYBILL_FORWARD_HK_INPUT_FIELDS(X)    \
    X(storeID, setStoreID, "store_id")            \
    X(storeName, setStoreName, "store_name")      \
    X(deptCode, setDeptCode, "deptCode")          \
    X(virtualAddr, setVirtualAddr, "virtualAddr") \
    X(countryCode, setCountryCode, "countryCode")

#define TRV_WAYBILL_BOOK_DELIVER_HK_INPUT_FIELDS(X)                   \
    X(bookDeliveryDate, setBookDeliveryDate, "bookDeliveryDate")      \
    X(bookDeliveryTimeKey, setBookDeliveryTimeKey, "bookDeliveryTimeKey") \
    X(bookDeliveryTimeValue, setBookDeliveryTimeValue, "bookDeliveryTimeValue") \
    X(countryCode, setCountryCode, "countryCode")

#define TRV_RESERVE_PICKUP_HK_INPUT_FIELDS(X)               \
    X(reserveDate, setReserveDate, "reserveDate")           \
    X(reserveTimeRange, setReserveTimeRange, "reserveTimeRange")

#define TRV_WAYBILL_HK_INPUT_PARAM(field, setter, key) {QStringLiteral(key), m_##field},

// "hk.waybillChange", change type "1": the waybill goes to a service point.
class TRVWaybillForwardInputNetData_HK : public TRVMemberWaybillInputNetData<TRVWaybillForwardInputNetData_HK>
{
public:
    TRV_WAYBILL_FORWARD_HK_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_ACCESSORS)

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVMemberWaybillInputNetData::paramsDictionary(),
                                    {TRV_WAYBILL_FORWARD_HK_INPUT_FIELDS(TRV_WAYBILL_HK_INPUT_PARAM)});
    }

private:
    TRV_WAYBILL_FORWARD_HK_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_MEMBER)
};

// "hk.waybillChange", change type "2": a delivery day and slot.
class TRVWaybillBookDeliverInputNetData_HK : public TRVMemberWaybillInputNetData<TRVWaybillBookDeliverInputNetData_HK>
{
public:
    TRV_WAYBILL_BOOK_DELIVER_HK_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_ACCESSORS)

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVMemberWaybillInputNetData::paramsDictionary(),
                                    {TRV_WAYBILL_BOOK_DELIVER_HK_INPUT_FIELDS(TRV_WAYBILL_HK_INPUT_PARAM)});
    }

private:
    TRV_WAYBILL_BOOK_DELIVER_HK_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_MEMBER)
};

// "reserve.userSeek": a day and time range to collect the parcel.
class TRVReservePickUpInputNetData_HK : public TRVMemberWaybillInputNetData<TRVReservePickUpInputNetData_HK>
{
public:
    TRV_RESERVE_PICKUP_HK_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_ACCESSORS)

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVMemberWaybillInputNetData::paramsDictionary(),
                                    {TRV_RESERVE_PICKUP_HK_INPUT_FIELDS(TRV_WAYBILL_HK_INPUT_PARAM)});
    }

private:
    TRV_RESERVE_PICKUP_HK_INPUT_FIELDS(TRV_WAYBILL_INPUT_TEXT_MEMBER)
};

// "waybill.queryHKwaybill": the member's view of the waybill.
class TRVWaybillPrivateDetailInputNetData_HK
    : public TRVMemberWaybillInputNetData<TRVWaybillPrivateDetailInputNetData_HK>
{
};

// "reserve.userSeekInfo": the reservation made for the waybill.
class TRVReservePickUpInfoInputNetData_HK
    : public TRVMemberWaybillInputNetData<TRVReservePickUpInfoInputNetData_HK>
{
};

// "hk.book.deliverTime": the delivery days of a waybill; the waybill alone.
class TRVBookDeliverTimeListInputNetData_HK : public TRVInputNetData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(), {{QStringLiteral("waybillNo"), m_waybillID}});
    }
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        return std::make_unique<TRVBookDeliverTimeListInputNetData_HK>(*this);
    }

private:
    QString m_waybillID;
};
