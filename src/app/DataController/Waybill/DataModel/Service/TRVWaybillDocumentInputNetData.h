#pragma once

#include "DataController/Waybill/DataModel/Service/TRVMemberWaybillInputNetData.h"

#include <QString>

// The parameters of the document requests, "" for a value not set.

// The electronic stub: "memNo" and "waybillNo".
class TRVWaybillEStubsInputNetData : public TRVMemberWaybillInputNetData<TRVWaybillEStubsInputNetData>
{
};

// The barcode picture: "memNo" and "waybillNo".
class TRVWaybillBarcodeInputNetData : public TRVMemberWaybillInputNetData<TRVWaybillBarcodeInputNetData>
{
};

// The self-service terminal's print of an order: "memNo" and "orderNo".
class TRVSelfTerminalsPrintDetailInputNetData : public TRVInputNetData
{
public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }
    const QString& orderID() const { return m_orderID; }
    void setOrderID(const QString& orderID) { m_orderID = orderID; }

    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("orderNo"), m_orderID}});
    }
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        return std::make_unique<TRVSelfTerminalsPrintDetailInputNetData>(*this);
    }

private:
    QString m_userID;
    QString m_orderID;
};
