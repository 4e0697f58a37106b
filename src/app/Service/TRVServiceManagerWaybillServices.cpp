/*
 * Queues the services tied to a single waybill or order: handing a delivery over to a store,
 * looking up such stores, and fetching waybill images, stubs, barcodes and terminal pictures.
 * Every text argument is required, so one empty text turns the call into a refusal on the delegate
 * callback of that operation. Calls that pass build one request and move it into enqueue. Nothing
 * is remembered between calls, so each must bring all the values its request needs.
 */
#include "Service/TRVServiceManager.h"

#include "Service/TRVServerCodes.h"
#include "Service/TRVServiceValidation.h"
#include "Service/details/protocolOperation/TRVHttpCancelTransferDeliveryRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetCaptchaOfWaybillImageRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetElectronicStubRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetImageFromTerminalRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetTransferDeliveryStoreRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetWaybillBarcodeRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetWaybillImageByCaptchaRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetWaybillImageByHomeRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetWaybillImageRequest.h"
#include "Service/details/protocolOperation/TRVHttpTransferDeliveryRequest.h"

void TRVServiceManager::submitTransferDeliveryWithMemberNo(const QString& memberNo, const QString& storeId,
                                                           const QString& storeName, const QString& deptCode,
                                                           const QString& virtualAddress,
                                                           const QString& waybillNo)
{
    // All six texts are needed, the store's name and address included; the check stops at the
    // first empty one and does not report which it was.
    if (!allValidate({memberNo, storeId, storeName, deptCode, virtualAddress, waybillNo})) {
        // Submitting and changing share one callback, so the text "1" is what marks this refusal
        // as belonging to a submit.
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTransferDelivery, QStringLiteral("1"));
        return;
    }
    // The factory takes the store fields first and the member number last, unlike this method. All
    // are QString, so the compiler would not notice two of them swapped.
    enqueue(TRVHttpTransferDeliveryRequest::initSubmitTransferDelivery(this, storeId, storeName, deptCode,
                                                                       virtualAddress, waybillNo, memberNo));
}

void TRVServiceManager::changeTransferDeliveryWithMemberNo(const QString& memberNo, const QString& storeId,
                                                           const QString& storeName, const QString& deptCode,
                                                           const QString& virtualAddress,
                                                           const QString& waybillNo)
{
    if (!allValidate({memberNo, storeId, storeName, deptCode, virtualAddress, waybillNo})) {
        // "2" marks the refusal as that of a change; with "1" a listener would take it for a
        // failed submit.
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTransferDelivery, QStringLiteral("2"));
        return;
    }
    // The argument order is the same as for a submit; only the factory function makes this request
    // a change.
    enqueue(TRVHttpTransferDeliveryRequest::initChangeTransferDelivery(this, storeId, storeName, deptCode,
                                                                       virtualAddress, waybillNo, memberNo));
}

void TRVServiceManager::cancelTransferDeliveryWithMemberNo(const QString& memberNo, const QString& waybillNo)
{
    // A cancel names no store, just the member and the waybill, and has its own callback, so its
    // refusal needs no marker.
    if (!allValidate({memberNo, waybillNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnCancelTransferDelivery);
        return;
    }
    enqueue(std::make_unique<TRVHttpCancelTransferDeliveryRequest>(this, memberNo, waybillNo));
}

void TRVServiceManager::getTransferDeliveryStoreWithMemberNo(const QString& memberNo,
                                                             const QString& waybillNo, int currentPage,
                                                             int pageSize)
{
    // Pages count from 1: page 1 with size 10 passes, page 0 is refused.
    if (!allValidate({memberNo, waybillNo}) || currentPage < 1 || pageSize < 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetTransferDeliveryStore);
        return;
    }
    // This request takes the waybill number before the member number, the reverse of the cancel
    // request above; both are QString, so a swap would still compile.
    enqueue(std::make_unique<TRVHttpGetTransferDeliveryStoreRequest>(
        this, waybillNo, memberNo, QString::number(currentPage), QString::number(pageSize)));
}

void TRVServiceManager::getWaybillImageWithMemberNo(const QString& memberNo, const QString& waybillNo,
                                                    int type)
{
    // Type selects between two sides and may be 0 or 1. The range is tested before sideCode is
    // called, so that function sees no other value from here; the refusal does not carry the type.
    if (!allValidate({memberNo, waybillNo}) || type < 0 || type > 1) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetWaybillImage);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetWaybillImageRequest>(this, memberNo, waybillNo,
                                                            TRVServerCodes::sideCode(type)));
}

void TRVServiceManager::getCaptchaOfWaybillImageWithWaybill(const QString& waybill, const QString& mobile)
{
    // Needs no member number: the waybill and the mobile number identify the caller's request.
    if (!allValidate({waybill, mobile})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetCaptchaOfWaybillImage);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetCaptchaOfWaybillImageRequest>(this, waybill, mobile));
}

void TRVServiceManager::getWaybillImageByCaptchaWithWaybill(const QString& waybill, const QString& mobile,
                                                            const QString& captcha)
{
    // Waybill and mobile have to be passed again along with the captcha, because the captcha call
    // keeps neither of them here.
    if (!allValidate({waybill, mobile, captcha})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetWaybillImageByCaptcha);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetWaybillImageByCaptchaRequest>(this, waybill, mobile, captcha));
}

void TRVServiceManager::getWaybillImageByHomeWithMemberNo(const QString& memberNo, const QString& waybillNo)
{
    // The arguments match those of the stub and barcode calls below; the callback and the request
    // class are what set the three apart.
    if (!allValidate({memberNo, waybillNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetWaybillImageByHome);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetWaybillImageByHomeRequest>(this, memberNo, waybillNo));
}

void TRVServiceManager::getElectronicStubWithMemberNo(const QString& memberNo, const QString& waybillNo)
{
    if (!allValidate({memberNo, waybillNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetElectronicStub);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetElectronicStubRequest>(this, memberNo, waybillNo));
}

void TRVServiceManager::getWaybillBarcodeWithMemberNo(const QString& memberNo, const QString& waybillNo)
{
    if (!allValidate({memberNo, waybillNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetWaybillBarcode);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetWaybillBarcodeRequest>(this, memberNo, waybillNo));
}

void TRVServiceManager::getImageFromTerminalWithMemberNo(const QString& memberNo, const QString& orderNo)
{
    // Takes an order number where the neighbouring calls take a waybill number. Both are plain
    // text, so the check cannot tell one from the other.
    if (!allValidate({memberNo, orderNo})) {
        handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnGetImageFromTerminal);
        return;
    }
    enqueue(std::make_unique<TRVHttpGetImageFromTerminalRequest>(this, memberNo, orderNo));
}
