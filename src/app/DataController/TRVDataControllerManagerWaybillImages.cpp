// The waybill family: signature pictures, for the member, from the route
// screen, or unlocked by an SMS code.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillImageInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Fetches signature pictures by three routes: for the member, for the member from the route
// screen, and by a code sent to a mobile number. The first two identify the caller by member
// number. The third takes two requests, one to have the code sent and one to trade it for the
// picture, and passes no member number at all. Each answer is converted and broadcast through a
// callback of its own, so listeners can tell the routes apart.
TRVAnswerTicket TRVDataControllerManager::getWaybillImageWithData(const TRVWaybillImageInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // An empty waybill ID ends here with a ticket and no request, just as null data does.
    if (!data || data->waybillID().isEmpty())
        return issuing.ticket();
    // The service takes the direction as a number: 1 for a waybill the member sent, 0 for one he
    // receives.
    service().getWaybillImageWithMemberNo(memberNo(), data->waybillID(), data->isSendOut() ? 1 : 0);
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillImage(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillImageDidFinished,
                    TRVWaybillDataController().waybillImageDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::getWaybillImageByHomeWithData(const TRVWaybillImageInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getWaybillImageByHomeWithMemberNo(memberNo(), data->waybillID());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillImageByHome(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    // The same converter serves the member's picture; only the listener callback differs.
    broadcastAnswer(&Listener::TRVDataController_GetWaybillImageByHomeDidFinished,
                    TRVWaybillDataController().waybillImageDataWithDictionary(result, error));
}

// First step of the code route. Neither the waybill nor the mobile number is remembered here for
// the second step.
TRVAnswerTicket TRVDataControllerManager::getCaptchaOfWaybillImageWithData(const TRVWaybillImageCaptchaInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getCaptchaOfWaybillImageWithWaybill(data->waybillID(), data->mobile());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetCaptchaOfWaybillImage(const platform::Error& error,
                                                                         const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetCaptchaOfWaybillImageDidFinished,
                    TRVWaybillDataController().captchaOfWaybillImageWithDictionary(result, error));
}

// Second step of the code route. The caller passes the waybill and the mobile number again, along
// with the code, because the first step stored nothing.
TRVAnswerTicket TRVDataControllerManager::getWaybillImageByCaptchaWithData(const TRVCaptchaWaybillImageInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getWaybillImageByCaptchaWithWaybill(data->waybillID(), data->mobile(), data->captcha());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillImageByCaptcha(const platform::Error& error,
                                                                         const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillImageByCaptchaDidFinished,
                    TRVWaybillDataController().waybillImageByCaptchaWithDictionary(result, error));
}
