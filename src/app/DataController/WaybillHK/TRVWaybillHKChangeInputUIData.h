#pragma once

#include "DataController/WaybillHK/TRVWaybillPrivateDetailInputUIData_HK.h" // the pick-up reservation

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// What a Hong Kong member asks about or changes on one undelivered waybill:
// the delivery days open to it, a delivery day and slot booked, a pick-up
// time reserved at the service point, or the service point it goes to. The
// screens fill the country code ("852"); the facade sends every field as it is.
class TRVBookDeliverTimeListInputUIData_HK : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& value) { m_waybillID = value; }

private:
    QString m_waybillID;
};

class TRVWaybillBookDeliverInputUIData_HK : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& value) { m_waybillID = value; }
    const QString& bookDeliveryDate() const { return m_bookDeliveryDate; }
    void setBookDeliveryDate(const QString& value) { m_bookDeliveryDate = value; }
    const QString& bookDeliveryTimeKey() const { return m_bookDeliveryTimeKey; }
    void setBookDeliveryTimeKey(const QString& value) { m_bookDeliveryTimeKey = value; }
    const QString& bookDeliveryTimeValue() const { return m_bookDeliveryTimeValue; }
    void setBookDeliveryTimeValue(const QString& value) { m_bookDeliveryTimeValue = value; }
    const QString& countryCode() const { return m_countryCode; }
    void setCountryCode(const QString& value) { m_countryCode = value; }

private:
    QString m_waybillID;
    QString m_bookDeliveryDate;
    QString m_bookDeliveryTimeKey;
    QString m_bookDeliveryTimeValue;
    QString m_countryCode;
};

class TRVWaybillForwardInputUIData_HK : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& value) { m_waybillID = value; }
    const QString& storeID() const { return m_storeID; }
    void setStoreID(const QString& value) { m_storeID = value; }
    const QString& storeName() const { return m_storeName; }
    void setStoreName(const QString& value) { m_storeName = value; }
    const QString& deptCode() const { return m_deptCode; }
    void setDeptCode(const QString& value) { m_deptCode = value; }
    const QString& virtualAddr() const { return m_virtualAddr; }
    void setVirtualAddr(const QString& value) { m_virtualAddr = value; }
    const QString& countryCode() const { return m_countryCode; }
    void setCountryCode(const QString& value) { m_countryCode = value; }

private:
    QString m_waybillID;
    QString m_storeID;
    QString m_storeName;
    QString m_deptCode;
    QString m_virtualAddr;
    QString m_countryCode;
};
