#include "DataController/Waybill/TRVWaybillDataController.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteDetailOutputNetData.h"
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
