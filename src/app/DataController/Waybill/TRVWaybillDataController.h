#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVSelfTerminalsPrintDetailOutputUIData;
class TRVWaybillBarcodeOutputUIData;
class TRVWaybillEStubsOutputUIData;
class TRVWaybillImageOutputUIData;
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
};
