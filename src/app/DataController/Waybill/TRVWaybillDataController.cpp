/*
 * Turns the reply dictionaries of waybill queries into the records that screens read. Each
 * converter that has fields of its own wraps the dictionary in a reader for that reply, fills the
 * common fields and then copies the rest, by hand or through a field list. Routes pass through one
 * helper, so their messages are cleaned alike in the route query and both member details.
 * Converters of pictures end with a trial decoding, which can still change the outcome that the
 * common fields gave.
 */
#include "DataController/Waybill/TRVWaybillDataController.h"

#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputNetData_HK.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputUIData_HK.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Waybill/DataModel/Service/TRVBookPickupTimeListOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillDocumentOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillImageOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillPrivateDetailOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteDetailOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSelfTerminalsPrintDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillBarcodeOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"

namespace {

// The steps of a route, as the route query and the member detail show them:
// each message without mark-up, blanks and tabs.
QList<TRVWaybillRouteItemOutputUIData> routeSteps(const std::optional<QList<TRVWaybillRouteItemOutputNetData>>& router)
{
    // A reply without a route and one with an empty route both give an empty list. No entry is
    // skipped, so a step has the same index here as in the reply.
    QList<TRVWaybillRouteItemOutputUIData> steps;
    // value_or returns a list of its own, which the range loop keeps alive until it ends.
    for (const TRVWaybillRouteItemOutputNetData& entry : router.value_or(QList<TRVWaybillRouteItemOutputNetData>())) {
        TRVWaybillRouteItemOutputUIData step;
        step.setAddress(entry.address());
        const std::optional<QString> message = entry.routeMsg();
        // Only a message that is present is cleaned; one the server left out stays none instead of
        // turning into an empty text.
        step.setRouteMsg(message ? std::optional<QString>(TRVStringUtils::resetRouterMessage(*message)) : std::nullopt);
        step.setScanDateTime(entry.scanDateTime());
        steps.append(step);
    }
    return steps;
}

} // namespace

TRVWaybillRouteDetailOutputUIData
TRVWaybillDataController::waybillDetailDataWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const
{
    const TRVWaybillRouteDetailOutputNetData reply(dictionary);
    const QList<TRVWaybillRouteItemOutputUIData> steps = routeSteps(reply.router());

    TRVWaybillRouteDetailOutputUIData detail;
    fillCommonFields(detail, reply, error);
    detail.setWaybillID(reply.waybillID());
    // The asked number is read from the dictionary too, so it has to be put there before the
    // conversion. It is kept apart from waybillID, which is the number the reply itself names.
    detail.setAskedWaybillID(reply.askedWaybillID());
    detail.setWaybillStatus(reply.waybillStatus());
    detail.setWaybillMessage(reply.waybillMessage());
    detail.setSourceCityName(reply.sourceCityName());
    detail.setDestCityName(reply.destCityName());
    detail.setProductType(reply.productType());
    detail.setStubTag(reply.stubTag());
    detail.setWqsImageTag(reply.wqsImageTag());
    detail.setIsSms(reply.isSms());
    detail.setRouter(steps);
    return detail;
}

TRVWaybillPrivateDetailOutputUIData
TRVWaybillDataController::waybillPrivateDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const
{
    const TRVWaybillPrivateDetailOutputNetData reply(dictionary);
    TRVWaybillPrivateDetailOutputUIData detail;
    fillCommonFields(detail, reply, error);
// Each entry of the list becomes one copy, for example detail.setStubTag(reply.stubTag()). The key
// is not used here, as the reader has its own getter per field. A new entry therefore needs that
// getter in the reply class as well, or this does not compile.
#define TRV_COPY_PRIVATE_DETAIL_FIELD(field, setter, key) detail.setter(reply.field());
    TRV_WAYBILL_PRIVATE_DETAIL_FIELDS(TRV_COPY_PRIVATE_DETAIL_FIELD)
#undef TRV_COPY_PRIVATE_DETAIL_FIELD
    detail.setRouter(routeSteps(reply.router()));
    return detail;
}

TRVWaybillPrivateDetailOutputUIData_HK
TRVWaybillDataController::HK_waybillPrivateDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const
{
    const TRVWaybillPrivateDetailOutputNetData_HK reply(dictionary);
    TRVWaybillPrivateDetailOutputUIData_HK record;
    fillCommonFields(record, reply, error);
    // The copy macro is handed neither source nor target, so it depends on the local names reply
    // and record; renaming either one breaks the expansion. The route is not in the field list and
    // is set separately.
    TRV_WAYBILL_PRIVATE_DETAIL_HK_FIELDS(TRV_HK_TEXT_COPY)
    record.setRouter(routeSteps(reply.router()));
    return record;
}

TRVReservePickUpOutputUIData_HK
TRVWaybillDataController::HK_reservePickUpDataWithDictionary(const QVariantMap& dictionary,
                                                            const platform::Error& error) const
{
    // Making a reservation and asking about it later share this reply class and the field list
    // below. A text added to that list needs its accessors in the reply and in both record types.
    const TRVReservePickUpOutputNetData_HK reply(dictionary);
    TRVReservePickUpOutputUIData_HK record;
    fillCommonFields(record, reply, error);
    TRV_RESERVE_PICKUP_HK_FIELDS(TRV_HK_TEXT_COPY)
    return record;
}

TRVReservePickUpInfoOutputUIData_HK
TRVWaybillDataController::HK_reservePickUpInfoDataWithDictionary(const QVariantMap& dictionary,
                                                                const platform::Error& error) const
{
    const TRVReservePickUpOutputNetData_HK reply(dictionary);
    // A record type of its own, though filled like the one above, lets the receiver tell an answer
    // about a reservation from the answer to making one.
    TRVReservePickUpInfoOutputUIData_HK record;
    fillCommonFields(record, reply, error);
    TRV_RESERVE_PICKUP_HK_FIELDS(TRV_HK_TEXT_COPY)
    return record;
}

TRVBookPickupTimeListOutputUIData
TRVWaybillDataController::bookPickupTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const
{
    // The shared template does the whole conversion; its arguments name the list record to build,
    // the record of one day in it and the reader of the reply.
    return bookTimeList<TRVBookPickupTimeListOutputUIData, TRVBookPickupTimeItemOutputUIData,
                        TRVBookPickupTimeListOutputNetData>(dictionary, error);
}

TRVWaybillImageOutputUIData TRVWaybillDataController::waybillImageDataWithDictionary(const QVariantMap& dictionary,
                                                                                    const platform::Error& error) const
{
    const TRVWaybillImageOutputNetData reply(dictionary);
    TRVWaybillImageOutputUIData image;
    fillCommonFields(image, reply, error);
    image.setFileName(reply.fileName());
    // Content the reply left out is stored as an empty list, not as none.
    image.setFileContent(reply.fileContent().value_or(QVariantList()));
    // This has to come last: picture() needs the content set above, and the status to be changed
    // must already be filled in, or the common fields would overwrite the failure. The call is
    // made whatever the status, so telling a success from an earlier failure is left to the
    // helper.
    if (image.picture().isNull())
        failUnreadableSuccess(image);
    return image;
}

// Built as the member's picture; the facade tells the two apart by their broadcasts.
TRVWaybillImageOutputUIData
TRVWaybillDataController::waybillImageByCaptchaWithDictionary(const QVariantMap& dictionary,
                                                              const platform::Error& error) const
{
    // Any change to the picture conversion or its decoding check therefore applies to the SMS
    // route as well.
    return waybillImageDataWithDictionary(dictionary, error);
}

TRVOutputUIData TRVWaybillDataController::captchaOfWaybillImageWithDictionary(const QVariantMap& dictionary,
                                                                             const platform::Error& error) const
{
    // Nothing beyond the common fields is taken from this answer, so no reply reader of its own is
    // needed.
    return commonOutput(dictionary, error);
}

TRVWaybillEStubsOutputUIData TRVWaybillDataController::waybillEStubsDataWithDictionary(const QVariantMap& dictionary,
                                                                                      const platform::Error& error) const
{
    const TRVWaybillEStubsOutputNetData reply(dictionary);
    TRVWaybillEStubsOutputUIData stub;
    fillCommonFields(stub, reply, error);
// Expands as in the member detail, with stub as the target. The fields are copied as they are, so
// one that is none in the reply stays none.
#define TRV_COPY_ESTUBS_FIELD(field, setter, key) stub.setter(reply.field());
    TRV_WAYBILL_ESTUBS_FIELDS(TRV_COPY_ESTUBS_FIELD)
#undef TRV_COPY_ESTUBS_FIELD
    return stub;
}

TRVWaybillBarcodeOutputUIData TRVWaybillDataController::waybillBarcodeWithDictionary(const QVariantMap& dictionary,
                                                                                    const platform::Error& error) const
{
    const TRVWaybillBarcodeOutputNetData reply(dictionary);
    TRVWaybillBarcodeOutputUIData barcode;
    fillCommonFields(barcode, reply, error);
    barcode.setFileContent(reply.fileContent().value_or(QVariantList()));
    // The same check as for the signature picture, and bound to the same order: common fields,
    // content, then the trial decoding.
    if (barcode.picture().isNull())
        failUnreadableSuccess(barcode);
    return barcode;
}

TRVSelfTerminalsPrintDetailOutputUIData
TRVWaybillDataController::selfTerminalsPrintDetailWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const
{
    const TRVSelfTerminalsPrintDetailOutputNetData reply(dictionary);
    TRVSelfTerminalsPrintDetailOutputUIData print;
    fillCommonFields(print, reply, error);
    print.setWaybillID(reply.waybillID());
    // Unlike the two pictures above, the content is passed on without a default: it is Base64
    // text, not a list of byte numbers, and the record receives it even when it is none.
    print.setFileContent(reply.fileContent());
    // The waybill number set above stays in the record when the print cannot be decoded, so a
    // failed answer still names its waybill if the reply did.
    if (print.picture().isNull())
        failUnreadableSuccess(print);
    return print;
}
