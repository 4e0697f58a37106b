#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.changes": one page of the stores a received shipment can be
// delivered to instead of its address.
class TRVHttpGetTransferDeliveryStoreRequest : public TRVHttpRequest
{
public:
    TRVHttpGetTransferDeliveryStoreRequest(TRVHttpRequestDelegate* target, const QString& waybillNo,
                                           const QString& memberNo, const QString& currentPage,
                                           const QString& pageSize);

    const QString& memberNo() const { return m_memberNo; }
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& currentPage() const { return m_currentPage; }
    const QString& pageSize() const { return m_pageSize; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_waybillNo;
    QString m_currentPage;
    QString m_pageSize;
};
