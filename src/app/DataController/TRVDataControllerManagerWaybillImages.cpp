// The waybill family: signature pictures, for the member, from the route
// screen, or unlocked by an SMS code.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillImageInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

void TRVDataControllerManager::getWaybillImageWithData(const TRVWaybillImageInputUIData* data)
{
    if (!data || data->waybillID().isEmpty())
        return;
    service().getWaybillImageWithMemberNo(memberNo(), data->waybillID(), data->isSendOut() ? 1 : 0);
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillImage(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillImageDidFinished,
                    TRVWaybillDataController().waybillImageDataWithDictionary(result, error));
}

void TRVDataControllerManager::getWaybillImageByHomeWithData(const TRVWaybillImageInputUIData* data)
{
    if (!data)
        return;
    service().getWaybillImageByHomeWithMemberNo(memberNo(), data->waybillID());
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillImageByHome(const platform::Error& error,
                                                                      const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillImageByHomeDidFinished,
                    TRVWaybillDataController().waybillImageDataWithDictionary(result, error));
}

void TRVDataControllerManager::getCaptchaOfWaybillImageWithData(const TRVWaybillImageCaptchaInputUIData* data)
{
    if (!data)
        return;
    service().getCaptchaOfWaybillImageWithWaybill(data->waybillID(), data->mobile());
}

void TRVDataControllerManager::TRVHttpService_OnGetCaptchaOfWaybillImage(const platform::Error& error,
                                                                         const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetCaptchaOfWaybillImageDidFinished,
                    TRVWaybillDataController().captchaOfWaybillImageWithDictionary(result, error));
}

void TRVDataControllerManager::getWaybillImageByCaptchaWithData(const TRVCaptchaWaybillImageInputUIData* data)
{
    if (!data)
        return;
    service().getWaybillImageByCaptchaWithWaybill(data->waybillID(), data->mobile(), data->captcha());
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillImageByCaptcha(const platform::Error& error,
                                                                         const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillImageByCaptchaDidFinished,
                    TRVWaybillDataController().waybillImageByCaptchaWithDictionary(result, error));
}
