/*
 * Declares one request class for both kinds of transfer, with two static factories that return a
 * std::unique_ptr. The kind is a text held in m_type, not a subclass, and it has no setter, so it
 * stays as built.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

#include <memory>

// "waybill.change": a received shipment goes to a store instead of its
// address, as a new delivery (type "1") or a change of it (type "2"). Both
// answer at the same method; the answer carries the type back as "type".
class TRVHttpTransferDeliveryRequest : public TRVHttpRequest
{
public:
    // Public because std::make_unique, used by both factories, calls the constructor from outside
    // the class. A direct call must supply the answer method and the type, which the factories
    // otherwise choose.
    TRVHttpTransferDeliveryRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel,
                                   const QString& storeId, const QString& storeName, const QString& deptCode,
                                   const QString& virtualAddress, const QString& waybillNo,
                                   const QString& memberNo, const QString& type);

    // Gives a request of type "1"; the caller is its sole owner and must keep it or pass it on, or
    // it is destroyed at once.
    static std::unique_ptr<TRVHttpTransferDeliveryRequest>
    initSubmitTransferDelivery(TRVHttpRequestDelegate* target, const QString& storeId,
                               const QString& storeName, const QString& deptCode,
                               const QString& virtualAddress, const QString& waybillNo,
                               const QString& memberNo);
    // Takes the same arguments in the same order, giving type "2".
    static std::unique_ptr<TRVHttpTransferDeliveryRequest>
    initChangeTransferDelivery(TRVHttpRequestDelegate* target, const QString& storeId,
                               const QString& storeName, const QString& deptCode,
                               const QString& virtualAddress, const QString& waybillNo,
                               const QString& memberNo);

    const QString& storeId() const { return m_storeId; }
    const QString& storeName() const { return m_storeName; }
    const QString& deptCode() const { return m_deptCode; }
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }
    const QString& virtualAddress() const { return m_virtualAddress; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_storeId;
    QString m_storeName;
    QString m_deptCode;
    QString m_waybillNo;
    QString m_memberNo;
    QString m_virtualAddress;
    QString m_type;
};
