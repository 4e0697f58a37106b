#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillNumberInputUIData.h"

#include <QString>

// The documents a detail screen asks for.

// The electronic stub of a waybill.
class TRVWaybillEStubsInputUIData : public TRVWaybillNumberInputUIData
{
};

// The barcode picture of a waybill.
class TRVWaybillBarcodeInputUIData : public TRVWaybillNumberInputUIData
{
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
