#pragma once

#include <QList>
#include <QString>

#include <optional>

class TRVWaybillRouteDetailOutputUIData;

// How a route answer shapes the public waybill page: the status picture, the
// header's rows, the signature picture's lock and the tabs offered.
class TRVWaybillDetailRules
{
public:
    TRVWaybillDetailRules() = delete;

    static constexpr int RouteTabTag = 1000;
    static constexpr int SignImageTabTag = 1001;
    static constexpr int StubsTabTag = 1002;

    struct Header
    {
        int waybillViewHeight = 0;
        int destinationHeight = 0;
        int productHeight = 0;
        bool operator==(const Header&) const = default;
    };

    // "4" delivered, an empty (or missing) status an exception, anything else on the way.
    static QString statusImageName(const std::optional<QString>& status);
    // The city row needs both cities; the product row a product type.
    static Header header(const std::optional<QString>& sourceCity, const std::optional<QString>& destCity,
                         const std::optional<QString>& productType);
    // The picture needs an SMS code unless the answer says "N".
    static bool needsSms(const std::optional<QString>& isSms);
    // The tab tags, left to right: the route always, the electronic stub for a
    // sent waybill (type 1) that offers one, the signature picture when offered.
    static QList<int> tabTags(const TRVWaybillRouteDetailOutputUIData* answer, int waybillType);
};
