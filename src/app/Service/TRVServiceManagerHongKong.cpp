/*
 * Guards the calls for Hong Kong shipments and for scheduled deliveries and pickups, and enqueues
 * a request for each accepted one. A failed test goes to handleFailedToValid with the observer
 * method of that operation and returns before anything is enqueued. Transferring a delivery to a
 * store and scheduling its date are separate calls with separate answers, yet both are built by
 * factories of one request class. The pickup calls carry no HK mark in their names but follow the
 * same pattern.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpGetScheduleDeliveryTimeRequest_HK.h"
#include "Service/details/protocolOperation/TRVHttpGetSchedulePickupTimeRequest.h"
#include "Service/details/protocolOperation/TRVHttpSchedulePickupDetailRequest.h"
#include "Service/details/protocolOperation/TRVHttpSchedulePickupRequest.h"
#include "Service/details/protocolOperation/TRVHttpTrackIncommingShipmentRequest_HK.h"
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest_HK.h"
#include "Service/details/protocolOperation/TRVHttpTransferDeliveryRequest_HK.h"

// Lists incoming shipments page by page, for either the delivered or the undelivered ones. Both
// the refusal and the request carry the code made from isDelivered.
void TRVServiceManager::HK_getIncommingShipmentesWithUserID(const QString& memberNo, int pageNo, int pageSize,
                                                            bool isDelivered)
{
    // Computed ahead of the check because the refusal is sent with this code as well, which lets
    // an observer see which of the two lists was refused.
    const QString code = TRVServerCodes::deliveredCode(isDelivered);
    // Page numbers start at 1, so page 0 is refused, as is a page size of 0 or less.
    if (pageNo < 1 || pageSize < 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackIncommingShipment_HK, code);
        return;
    }
    // The page numbers travel as decimal text: page 2 with size 10 becomes "2" and "10".
    enqueue(std::make_unique<TRVHttpTrackIncommingShipmentRequest_HK>(this, memberNo, QString::number(pageNo),
                                                                      QString::number(pageSize), code));
}

// Unlike the mainland route query, the Hong Kong one is the member's own view
// and needs the member number.
void TRVServiceManager::HK_trackShipmentWithWaybillID(const QString& waybillID, const QString& memberNo)
{
    if (!allValidate({waybillID, memberNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackShipment_HK);
        return;
    }
    // This request takes the waybill first and the member second, the other way round from the
    // delivery-time request below. Both are QString, so the compiler does not catch a swap.
    enqueue(std::make_unique<TRVHttpTrackShipmentRequest_HK>(this, waybillID, memberNo));
}

void TRVServiceManager::HK_getScheduleDeliveryTimeWithMemberNo(const QString& memberNo,
                                                               const QString& waybillNo)
{
    if (!allValidate({memberNo, waybillNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetScheduleDeliveryTime_HK);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetScheduleDeliveryTimeRequest_HK>(this, memberNo, waybillNo));
}

void TRVServiceManager::HK_transferDeliveryWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                        const QString& storeId, const QString& storeName,
                                                        const QString& deptCode,
                                                        const QString& virtualAddress,
                                                        const QString& countryCode)
{
    // Every argument is required here, the store's name and virtual address included; one that
    // fails refuses the whole transfer.
    if (!allValidate({memberNo, waybillNo, storeId, storeName, deptCode, virtualAddress, countryCode})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTransferDelivery_HK);
        return;
    }
    // initTransferDelivery is the store variant of the request. Its sibling initScheduleDelivery
    // serves the date variant, so a change to the class touches both calls.
    enqueue(TRVHttpTransferDeliveryRequest_HK::initTransferDelivery(
        this, memberNo, waybillNo, storeId, storeName, deptCode, virtualAddress, countryCode));
}

void TRVServiceManager::HK_scheduleDeliveryWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                        const QString& countryCode,
                                                        const QString& deliveryDate,
                                                        const QString& deliveryTimeKey,
                                                        const QString& deliveryTimeValue)
{
    // The time slot needs both its key and its value; a slot given by only one of them is refused.
    if (!allValidate({memberNo, waybillNo, countryCode, deliveryDate, deliveryTimeKey, deliveryTimeValue})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnScheduleDelivery_HK);
        return;
    }
    // Here countryCode comes directly after the waybill, while the transfer variant takes it last.
    // Check the position when arguments are copied from one call to the other.
    enqueue(TRVHttpTransferDeliveryRequest_HK::initScheduleDelivery(
        this, memberNo, waybillNo, countryCode, deliveryDate, deliveryTimeKey, deliveryTimeValue));
}

void TRVServiceManager::getSchedulePickupTimeWithWaybillNo(const QString& waybillNo, const QString& memberNo)
{
    if (!allValidate({waybillNo, memberNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetSchedulePickupTime);
        return;
    }
    // The two numbers change places: this method takes the waybill first, the request takes the
    // member first.
    enqueue(std::make_unique<TRVHttpGetSchedulePickupTimeRequest>(this, memberNo, waybillNo));
}

void TRVServiceManager::schedulePickupWithWaybillNo(const QString& waybillNo, const QString& memberNo,
                                                    const QString& reserveDate,
                                                    const QString& reserveTimeRange)
{
    // The date and the time range are tested as two separate texts, and both are needed.
    if (!allValidate({waybillNo, memberNo, reserveDate, reserveTimeRange})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnSchedulePickUp);
        return;
    }
    // Unlike the pickup-time request, this one takes the waybill before the member, as the method
    // itself does.
    enqueue(std::make_unique<TRVHttpSchedulePickupRequest>(this, waybillNo, memberNo, reserveDate,
                                                           reserveTimeRange));
}

void TRVServiceManager::getSchedulePickupDetailWithWaybillNo(const QString& waybillNo,
                                                             const QString& memberNo)
{
    if (!allValidate({waybillNo, memberNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnSchedulePickUpDetail);
        return;
    }
    // Waybill first again, matching the booking request and not the pickup-time one.
    enqueue(std::make_unique<TRVHttpSchedulePickupDetailRequest>(this, waybillNo, memberNo));
}
