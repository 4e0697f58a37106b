#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVBookPickupTimeListOutputUIData;
class TRVBookDeliverTimeListOutputUIData_HK;
class TRVReservePickUpOutputUIData_HK;
class TRVReceiveWaybillListOutputUIData;
class TRVReceiveWaybillListOutputUIData_HK;
class TRVSendWaybillListOutputUIData;
class TRVSendWaybillOrderListOutputUIData;
class TRVSelfTerminalsPrintDetailOutputUIData;
class TRVWaybillBarcodeOutputUIData;
class TRVWaybillEStubsOutputUIData;
class TRVWaybillImageOutputUIData;
class TRVWaybillPrivateDetailOutputUIData;
class TRVWaybillPrivateDetailOutputUIData_HK;
class TRVReservePickUpOutputUIData_HK;
class TRVReservePickUpInfoOutputUIData_HK;
class TRVWaybillRouteDetailOutputUIData;

// Converters of the waybill family's answers; one is made per answer. Every
// record carries the reply's status and error code and the message to show
// ("网络异常" when the exchange failed), and the reply's fields as sent.
class TRVWaybillDataController : public TRVDataController
{
public:
    // The route query: the waybill's texts and its steps in the server's
    // order, each step's message without mark-up, blanks and tabs.
    TRVWaybillRouteDetailOutputUIData waybillDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                      const platform::Error& error) const;

    // The member's view of a waybill: its texts as sent and its steps cleaned
    // as the route query cleans them.
    TRVWaybillPrivateDetailOutputUIData waybillPrivateDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                               const platform::Error& error) const;
    // The pickup days in the server's order, each with its time ranges unchanged.
    TRVBookPickupTimeListOutputUIData bookPickupTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const;

    // Forwarding to a service point and taking it back: the answer's status only.
    TRVOutputUIData forwardWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                     const platform::Error& error) const;
    TRVOutputUIData cancelForwardWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
    // A deletion's status. Whatever the status, the numbers the request
    // carried ("ids") leave both filter lists of the facade, every occurrence,
    // and their cached list rows go: the numbers were sent and the member asked
    // for them to go.
    TRVOutputUIData deleteWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                    const platform::Error& error) const;

    // A page of the received or sent list of a kind (1 delivered, 0 not):
    // the entries in the server's order, those whose deletion is pending on
    // that side left out, each marked signed on a delivered list. A reply
    // that says it is page "1" replaces the kind's cached rows with its first
    // five entries, whatever its status.
    TRVReceiveWaybillListOutputUIData receiveWaybillListDataWithDictionary(const QVariantMap& dictionary, int kind,
                                                                           const platform::Error& error) const;
    TRVSendWaybillListOutputUIData sendWaybillListDataWithDictionary(const QVariantMap& dictionary, int kind,
                                                                     const platform::Error& error) const;
    // The Hong Kong received list of a kind, cached as the mainland's is; no
    // entry is left out for a pending deletion.
    TRVReceiveWaybillListOutputUIData_HK HK_receiveWaybillListDataWithDictionary(const QVariantMap& dictionary, int kind,
                                                                                 const platform::Error& error) const;
    // The Hong Kong member detail: its texts, and its route with each step's
    // message cleaned as the route query's are.
    TRVWaybillPrivateDetailOutputUIData_HK HK_waybillPrivateDetailDataWithDictionary(const QVariantMap& dictionary,
                                                                                  const platform::Error& error) const;
    // A pickup reservation made, or asked about afterwards.
    TRVReservePickUpOutputUIData_HK HK_reservePickUpDataWithDictionary(const QVariantMap& dictionary,
                                                                      const platform::Error& error) const;
    TRVReservePickUpInfoOutputUIData_HK HK_reservePickUpInfoDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error) const;

    // A page of one of the sent orders' lists: the entries in the server's
    // order, those whose waybill deletion is pending on the sent side left
    // out. Nothing is cached. `type` has no effect.
    TRVSendWaybillOrderListOutputUIData sendWaybillOrderListDataWithDictionary(const QVariantMap& dictionary, int type,
                                                                               const platform::Error& error) const;
    // The deletion of sent orders: the answer's status only. `type` has no effect.
    TRVOutputUIData deleteWaybillOrderDataWithDictionary(const QVariantMap& dictionary, int type,
                                                         const platform::Error& error) const;

    // A signature picture, for the member or from the route screen: the file
    // name and byte numbers as sent. A success without a picture that can be
    // decoded becomes a failure (status "0").
    TRVWaybillImageOutputUIData waybillImageDataWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const;
    // The same for the picture unlocked by an SMS code.
    TRVWaybillImageOutputUIData waybillImageByCaptchaWithDictionary(const QVariantMap& dictionary,
                                                                    const platform::Error& error) const;
    // The SMS code was sent, or not: the answer's status only.
    TRVOutputUIData captchaOfWaybillImageWithDictionary(const QVariantMap& dictionary,
                                                        const platform::Error& error) const;

    // The electronic stub's fields, as sent.
    TRVWaybillEStubsOutputUIData waybillEStubsDataWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const;
    // The barcode's byte numbers, as sent. A success without a picture that
    // can be decoded becomes a failure (status "0").
    TRVWaybillBarcodeOutputUIData waybillBarcodeWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const;
    // The terminal print's waybill number and Base64 picture, as sent. A
    // success without a picture that can be decoded becomes a failure.
    TRVSelfTerminalsPrintDetailOutputUIData selfTerminalsPrintDetailWithDictionary(const QVariantMap& dictionary,
                                                                                   const platform::Error& error) const;

    // Hong Kong changes of an undelivered waybill (TRVWaybillDataControllerHKChanges.cpp):
    // the delivery days in the server's order, each with its slots unchanged;
    // the pick-up reservation's six texts; a booking's or a forwarding's status.
    TRVBookDeliverTimeListOutputUIData_HK HK_bookDeliverTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                                                   const platform::Error& error) const;
    TRVOutputUIData HK_bookDeliverDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData HK_forwardWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                        const platform::Error& error) const;
};
