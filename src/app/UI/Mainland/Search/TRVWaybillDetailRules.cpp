/*
 * Stateless rules that turn the optional strings of a route answer into what a waybill page needs:
 * a picture name, row heights, a yes or no, and tab tags. A missing string is read as an empty one
 * throughout, so callers pass optionals on unchecked.
 */
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"

#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

// The pictures of every region's pages; here a missing status reads as an empty one.
QString TRVWaybillDetailRules::statusImageName(const std::optional<QString>& status)
{
    return TRVWaybillRouteRules::statusImageName(status.value_or(QString()));
}

TRVWaybillDetailRules::Header TRVWaybillDetailRules::header(const std::optional<QString>& sourceCity,
                                                            const std::optional<QString>& destCity,
                                                            const std::optional<QString>& productType)
{
    Header header;
    const bool cities = !sourceCity.value_or(QString()).isEmpty() && !destCity.value_or(QString()).isEmpty();
    // The height drops by 36 for each absent row: 164 with both, 128 with one, 92 with neither.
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
    // The match is exact, so a missing or empty flag still asks for the code.
    return isSms.value_or(QString()) != QLatin1String("N");
}

QList<int> TRVWaybillDetailRules::tabTags(const TRVWaybillRouteDetailOutputUIData* answer, int waybillType)
{
    QList<int> tags{RouteTabTag};
    // Without an answer only the route tab is left.
    if (answer && waybillType == 1 && answer->stubTag().value_or(QString()) == QLatin1String("1"))
        tags << StubsTabTag;
    if (answer && answer->wqsImageTag().value_or(QString()) == QLatin1String("Y"))
        tags << SignImageTabTag;
    return tags;
}
