#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.electronicStubs": the electronic stub of a waybill: what its paper waybill says.
class TRVHttpGetElectronicStubRequest : public TRVHttpRequest
{
public:
    TRVHttpGetElectronicStubRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& waybillNo);

    const QString& memberNo() const { return m_memberNo; }
    const QString& waybillNo() const { return m_waybillNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_waybillNo;
};
