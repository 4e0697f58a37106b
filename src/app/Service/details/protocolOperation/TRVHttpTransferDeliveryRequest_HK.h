/*
 * Declares a request whose values are all fixed at construction: there are no setters, and the
 * fields are private. Callers normally start from one of the two static factories, which return
 * the request as a unique_ptr and so hand its ownership to the caller. The accessors then expose
 * the same values that onCreateJsonData sends.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

#include <memory>

// "hk.waybillChange": a Hong Kong shipment goes to a store ("changeType" "1")
// or is delivered at a booked date and time ("2"). Every key goes out for
// both kinds, those of the other kind empty; the two kinds answer at
// different methods.
class TRVHttpTransferDeliveryRequest_HK : public TRVHttpRequest
{
public:
    // Public because std::make_unique, which both factories use, constructs the object from
    // outside the class. Code that calls it directly must itself keep sel and type in step, since
    // nothing here checks that they match.
    TRVHttpTransferDeliveryRequest_HK(TRVHttpRequestDelegate* target, TRVRequestAnswer sel,
                                      const QString& memberNo, const QString& waybillNo,
                                      const QString& storeId, const QString& storeName,
                                      const QString& deptCode, const QString& virtualAddress,
                                      const QString& countryCode, const QString& deliveryDate,
                                      const QString& deliveryTimeKey, const QString& deliveryTimeValue,
                                      const QString& type);

    // Takes no date or time; the answer arrives at TRVHttpService_OnTransferDelivery_HK.
    static std::unique_ptr<TRVHttpTransferDeliveryRequest_HK>
    initTransferDelivery(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo,
                         const QString& storeId, const QString& storeName, const QString& deptCode,
                         const QString& virtualAdd, const QString& countryCode);
    // Takes no store details; the answer arrives at TRVHttpService_OnScheduleDelivery_HK.
    static std::unique_ptr<TRVHttpTransferDeliveryRequest_HK>
    initScheduleDelivery(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo,
                         const QString& countryCode, const QString& deliveryDate,
                         const QString& deliveryTimeKey, const QString& deliveryTimeValue);

    // The accessors return references into the request, so a caller that outlives it must copy the
    // text.
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }
    const QString& storeId() const { return m_storeId; }
    const QString& storeName() const { return m_storeName; }
    const QString& deptCode() const { return m_deptCode; }
    const QString& virtualAddress() const { return m_virtualAddress; }
    const QString& countryCode() const { return m_countryCode; }
    const QString& deliveryDate() const { return m_deliveryDate; }
    const QString& deliveryTimeKey() const { return m_deliveryTimeKey; }
    const QString& deliveryTimeValue() const { return m_deliveryTimeValue; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    // Members are initialised in this declared order, whatever the order of the constructor's
    // parameters.
    QString m_waybillNo;
    QString m_memberNo;
    QString m_storeId;
    QString m_storeName;
    QString m_deptCode;
    QString m_virtualAddress;
    QString m_countryCode;
    QString m_deliveryDate;
    QString m_deliveryTimeKey;
    QString m_deliveryTimeValue;
    QString m_type;
};
