#include "UI/Mainland/Search/TRVWaybillDetailRules.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"

QString TRVWaybillDetailRules::statusImageName(const std::optional<QString>& status)
{
    const QString value = status.value_or(QString());
    if (value.isEmpty())
        return QStringLiteral("waybill_status_exception");
    if (value == QLatin1String("4"))
        return QStringLiteral("delivered");
    return QStringLiteral("delivering");
}

TRVWaybillDetailRules::Header TRVWaybillDetailRules::header(const std::optional<QString>& sourceCity,
                                                            const std::optional<QString>& destCity,
                                                            const std::optional<QString>& productType)
{
    Header header;
    const bool cities = !sourceCity.value_or(QString()).isEmpty() && !destCity.value_or(QString()).isEmpty();
    header.waybillViewHeight = cities ? 164 : 128;
    header.destinationHeight = cities ? 36 : 0;
    if (!productType.value_or(QString()).isEmpty()) {
        header.productHeight = 36;
    } else {
        header.productHeight = 0;
        header.waybillViewHeight -= 36;
    }
    return header;
}

bool TRVWaybillDetailRules::needsSms(const std::optional<QString>& isSms)
{
    return isSms.value_or(QString()) != QLatin1String("N");
}

QList<int> TRVWaybillDetailRules::tabTags(const TRVWaybillRouteDetailOutputUIData* answer, int waybillType)
{
    QList<int> tags{RouteTabTag};
    if (answer && waybillType == 1 && answer->stubTag().value_or(QString()) == QLatin1String("1"))
        tags << StubsTabTag;
    if (answer && answer->wqsImageTag().value_or(QString()) == QLatin1String("Y"))
        tags << SignImageTabTag;
    return tags;
}
