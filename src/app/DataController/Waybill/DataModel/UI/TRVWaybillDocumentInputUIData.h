#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// The documents a detail screen asks for.

// The electronic stub of a waybill.
class TRVWaybillEStubsInputUIData : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

private:
    QString m_waybillID;
};

// The barcode picture of a waybill.
class TRVWaybillBarcodeInputUIData : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

private:
    QString m_waybillID;
};

// The picture a self-service terminal prints for an order.
class TRVSelfTerminalsPrintDetailInputUIData : public TRVInputUIData
{
public:
    const QString& orderID() const { return m_orderID; }
    void setOrderID(const QString& orderID) { m_orderID = orderID; }

private:
    QString m_orderID;
};
