#include "DataController/Waybill/TRVWaybillDataController.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillImageOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteDetailOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"

TRVWaybillRouteDetailOutputUIData
TRVWaybillDataController::waybillDetailDataWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const
{
    const TRVWaybillRouteDetailOutputNetData reply(dictionary);
    QList<TRVWaybillRouteItemOutputUIData> steps;
    for (const TRVWaybillRouteItemOutputNetData& entry : reply.router().value_or(QList<TRVWaybillRouteItemOutputNetData>())) {
        TRVWaybillRouteItemOutputUIData step;
        step.setAddress(entry.address());
        const std::optional<QString> message = entry.routeMsg();
        step.setRouteMsg(message ? std::optional<QString>(TRVStringUtils::resetRouterMessage(*message)) : std::nullopt);
        step.setScanDateTime(entry.scanDateTime());
        steps.append(step);
    }

    TRVWaybillRouteDetailOutputUIData detail;
    fillCommonFields(detail, reply, error);
    detail.setWaybillID(reply.waybillID());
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

TRVWaybillImageOutputUIData TRVWaybillDataController::waybillImageDataWithDictionary(const QVariantMap& dictionary,
                                                                                    const platform::Error& error) const
{
    const TRVWaybillImageOutputNetData reply(dictionary);
    TRVWaybillImageOutputUIData image;
    fillCommonFields(image, reply, error);
    image.setFileName(reply.fileName());
    image.setFileContent(reply.fileContent().value_or(QVariantList()));
    if (image.picture().isNull())
        failUnreadableSuccess(image);
    return image;
}

// Built as the member's picture; the facade tells the two apart by their broadcasts.
TRVWaybillImageOutputUIData
TRVWaybillDataController::waybillImageByCaptchaWithDictionary(const QVariantMap& dictionary,
                                                              const platform::Error& error) const
{
    return waybillImageDataWithDictionary(dictionary, error);
}

TRVOutputUIData TRVWaybillDataController::captchaOfWaybillImageWithDictionary(const QVariantMap& dictionary,
                                                                             const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}
