/*
 * Builds the body of a Hong Kong waybill change. Two factories feed one constructor: each picks
 * the delegate method that takes the answer and the change type, and passes empty strings for the
 * values its kind has no use for. The constructor stores everything, and onCreateJsonData later
 * turns the stored values into the request's parameters.
 */
#include "Service/details/protocolOperation/TRVHttpTransferDeliveryRequest_HK.h"

#include "Persistence/TRVPersistentManager.h"

// The strings share one type, so swapping two arguments still compiles: memberNo comes before
// waybillNo here, while the class declares the waybill field first. The URL is read when the
// request is built.
TRVHttpTransferDeliveryRequest_HK::TRVHttpTransferDeliveryRequest_HK(
    TRVHttpRequestDelegate* target, TRVRequestAnswer sel, const QString& memberNo, const QString& waybillNo,
    const QString& storeId, const QString& storeName, const QString& deptCode, const QString& virtualAddress,
    const QString& countryCode, const QString& deliveryDate, const QString& deliveryTimeKey,
    const QString& deliveryTimeValue, const QString& type)
    : TRVHttpRequest(target, sel, TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("hk.waybillChange")),
      m_waybillNo(waybillNo), m_memberNo(memberNo), m_storeId(storeId), m_storeName(storeName),
      m_deptCode(deptCode), m_virtualAddress(virtualAddress), m_countryCode(countryCode),
      m_deliveryDate(deliveryDate), m_deliveryTimeKey(deliveryTimeKey),
      m_deliveryTimeValue(deliveryTimeValue), m_type(type)
{
}

std::unique_ptr<TRVHttpTransferDeliveryRequest_HK> TRVHttpTransferDeliveryRequest_HK::initTransferDelivery(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo, const QString& storeId,
    const QString& storeName, const QString& deptCode, const QString& virtualAdd, const QString& countryCode)
{
    // The three empty strings before "1" fill the delivery date, time key and time value, in that
    // order.
    return std::make_unique<TRVHttpTransferDeliveryRequest_HK>(
        target, &TRVHttpRequestDelegate::TRVHttpService_OnTransferDelivery_HK, memberNo, waybillNo, storeId,
        storeName, deptCode, virtualAdd, countryCode, QString(), QString(), QString(), QStringLiteral("1"));
}

std::unique_ptr<TRVHttpTransferDeliveryRequest_HK> TRVHttpTransferDeliveryRequest_HK::initScheduleDelivery(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo,
    const QString& countryCode, const QString& deliveryDate, const QString& deliveryTimeKey,
    const QString& deliveryTimeValue)
{
    // The four empty strings stand for store id, store name, department code and virtual address;
    // countryCode sits between them and the booking values, so it is passed for both kinds.
    return std::make_unique<TRVHttpTransferDeliveryRequest_HK>(
        target, &TRVHttpRequestDelegate::TRVHttpService_OnScheduleDelivery_HK, memberNo, waybillNo, QString(),
        QString(), QString(), QString(), countryCode, deliveryDate, deliveryTimeKey, deliveryTimeValue,
        QStringLiteral("2"));
}

void TRVHttpTransferDeliveryRequest_HK::onCreateJsonData(QVariantMap& json)
{
    // The base class goes first, so an entry it made under the same key would be replaced by the
    // one inserted below.
    TRVHttpRequest::onCreateJsonData(json);
    // The map sorts by key, so the order written here does not set the order of the entries.
    json.insert(QStringLiteral("requstParams"),
                QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                            {QStringLiteral("memNo"), m_memberNo},
                            {QStringLiteral("store_id"), m_storeId},
                            {QStringLiteral("store_name"), m_storeName},
                            {QStringLiteral("deptCode"), m_deptCode},
                            {QStringLiteral("virtualAddr"), m_virtualAddress},
                            {QStringLiteral("countryCode"), m_countryCode},
                            {QStringLiteral("bookDeliveryDate"), m_deliveryDate},
                            {QStringLiteral("bookDeliveryTimeKey"), m_deliveryTimeKey},
                            {QStringLiteral("bookDeliveryTimeValue"), m_deliveryTimeValue},
                            {QStringLiteral("changeType"), m_type}});
}
