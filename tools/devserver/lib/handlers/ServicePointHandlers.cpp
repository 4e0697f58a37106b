// The service-point family: points near a position, the member's followed
// points, one point's detail, likes and follows, and the county search. The
// points are sample data; each member's likes and follows are kept (every
// member follows the first sample point until they stop).
// "Near" means within kNearbyMetres of the asked position, nearest first, with
// the true distance, so that the count and the list agree wherever one asks.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {

struct Point
{
    const char* id;
    const char* name;
    const char* address;
    const char* phone;
    const char* services; // "1" sending, "2" self pick-up, "3" both
    const char* kind;     // "1" own store ... "5" station
    const char* county;
    const char* longitude;
    const char* latitude;
};

const Point kPoints[] = {
    {"S1001", "浦东张江服务点", "上海市浦东新区张江路88号", "021-50800001;021-50800002", "3", "1", "310115",
     "121.5903", "31.2035"},
    {"S1002", "浦东世纪公园便利店", "上海市浦东新区锦绣路1001号", "021-50800011", "2", "4", "310115",
     "121.5513", "31.2165"},
    {"S1003", "徐汇漕河泾网点", "上海市徐汇区宜山路700号", "021-64850001", "1", "3", "310104", "121.4137",
     "31.1741"},
    {"S2001", "旺角服務點", "香港九龍旺角彌敦道600號", "852-23900001", "3", "5", "810008", "114.1694",
     "22.3193"},
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QJsonObject summary(const Point& point, int distance)
{
    return QJsonObject{
        {QStringLiteral("store_id"), text(point.id)},
        {QStringLiteral("deptCode"), QString(QStringLiteral("D") + text(point.id))},
        {QStringLiteral("virtualAddr"), QString(QStringLiteral("V") + text(point.id))},
        {QStringLiteral("store_name"), text(point.name)},
        {QStringLiteral("address"), text(point.address)},
        {QStringLiteral("store_picUrl"),
         QStringLiteral("http://127.0.0.1/img/store/%1.png").arg(text(point.id))},
        {QStringLiteral("phone"), text(point.phone)},
        {QStringLiteral("service_content_type"), text(point.services)},
        {QStringLiteral("store_type"), text(point.kind)},
        {QStringLiteral("longitude"), text(point.longitude)},
        {QStringLiteral("latitude"), text(point.latitude)},
        {QStringLiteral("distance"), QString::number(distance)},
    };
}

// A page of `points` in the list shape of the family.
QJsonObject pageOfPoints(const Call& call, const QList<const Point*>& points)
{
    const Paging paging = pagingOf(call);
    if (!paging.isValid())
        return badParameter();
    QJsonArray all;
    for (qsizetype i = 0; i < points.size(); ++i)
        all.append(summary(*points[i], 300 * static_cast<int>(i + 1))); // nearest first
    QJsonObject result = pagingFields(paging, all.size());
    result.insert(QStringLiteral("results"), pageOf(all, paging));
    return Envelope::success(result);
}

bool hasPosition(const Call& call)
{
    return !call.param(QStringLiteral("longitude")).isEmpty() &&
           !call.param(QStringLiteral("latitude")).isEmpty();
}

constexpr double kNearbyMetres = 10000;

// Great-circle distance in metres between two positions in decimal degrees.
double metresBetween(double longitude1, double latitude1, double longitude2, double latitude2)
{
    constexpr double kEarthRadius = 6371000;
    constexpr double kRadians = 3.14159265358979323846 / 180;
    const double dLat = (latitude2 - latitude1) * kRadians;
    const double dLon = (longitude2 - longitude1) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude1 * kRadians) *
                                                                   std::cos(latitude2 * kRadians) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

struct NearPoint
{
    const Point* point = nullptr;
    int metres = 0;
};

// The points near the call's position, nearest first; none for a position that is no number.
QList<NearPoint> pointsNear(const Call& call)
{
    bool lonOk = false;
    bool latOk = false;
    const double longitude = call.param(QStringLiteral("longitude")).toDouble(&lonOk);
    const double latitude = call.param(QStringLiteral("latitude")).toDouble(&latOk);
    QList<NearPoint> near;
    if (!lonOk || !latOk)
        return near;
    for (const Point& point : kPoints) {
        const double metres = metresBetween(longitude, latitude, text(point.longitude).toDouble(),
                                            text(point.latitude).toDouble());
        if (metres <= kNearbyMetres)
            near.append({&point, static_cast<int>(std::lround(metres))});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const NearPoint& a, const NearPoint& b) { return a.metres < b.metres; });
    return near;
}

QJsonObject nearby(const Call& call, Store&)
{
    if (!hasPosition(call))
        return badParameter();
    const Paging paging = pagingOf(call);
    if (!paging.isValid())
        return badParameter();
    QJsonArray all;
    for (const NearPoint& near : pointsNear(call))
        all.append(summary(*near.point, near.metres));
    QJsonObject result = pagingFields(paging, all.size());
    result.insert(QStringLiteral("results"), pageOf(all, paging));
    return Envelope::success(result);
}

QJsonObject nearbyCount(const Call& call, Store&)
{
    if (!hasPosition(call))
        return badParameter();
    return Envelope::success(
        QJsonObject{{QStringLiteral("totalCount"), QString::number(pointsNear(call).size())}});
}

bool follows(const Store& store, const QString& memberNo, const Point& point)
{
    const auto rows = store.select(
        QStringLiteral("SELECT following FROM store_follow WHERE memNo = :no AND storeId = :store"),
        {{QStringLiteral("no"), memberNo}, {QStringLiteral("store"), text(point.id)}});
    if (rows && !rows->isEmpty())
        return rows->first().value(QStringLiteral("following")).toInt() != 0;
    return &point == &kPoints[0];
}

bool likes(const Store& store, const QString& memberNo, const Point& point)
{
    const auto rows =
        store.select(QStringLiteral("SELECT storeId FROM store_like WHERE memNo = :no AND storeId = :store"),
                     {{QStringLiteral("no"), memberNo}, {QStringLiteral("store"), text(point.id)}});
    return rows && !rows->isEmpty();
}

QString memberNoOf(const QVariantMap& member)
{
    return member.value(QStringLiteral("memNo")).toString();
}

QJsonObject followed(const Call& call, Store& store, const QVariantMap& member)
{
    if (!hasPosition(call))
        return badParameter();
    QList<const Point*> points;
    for (const Point& point : kPoints) {
        if (follows(store, memberNoOf(member), point))
            points.append(&point);
    }
    return pageOfPoints(call, points);
}

const Point* findPoint(const QString& id)
{
    for (const Point& point : kPoints) {
        if (id == QLatin1String(point.id))
            return &point;
    }
    return nullptr;
}

// The points a waybill can be redirected to have a detail too (no likes or follows kept).
QJsonObject redirectPointDetail(const Call& call, Store& store)
{
    const auto rows = store.select(QStringLiteral("SELECT * FROM transfer_store WHERE store_id = :id"),
                                   {{QStringLiteral("id"), call.param(QStringLiteral("store_id"))}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("服务点不存在"), Envelope::kNotFound);
    QJsonObject result = textFields(rows->first(), {QStringLiteral("store_id"), QStringLiteral("deptCode"),
                                                    QStringLiteral("virtualAddr"), QStringLiteral("store_name"),
                                                    QStringLiteral("address"), QStringLiteral("phone"),
                                                    QStringLiteral("service_content_type"), QStringLiteral("store_type"),
                                                    QStringLiteral("longitude"), QStringLiteral("latitude")});
    result.insert(QStringLiteral("detailAddress"), result.value(QStringLiteral("address")));
    result.insert(QStringLiteral("service_time"), QStringLiteral("08:00-22:00"));
    result.insert(QStringLiteral("comment_total"), QStringLiteral("12"));
    result.insert(QStringLiteral("attention_total"), QStringLiteral("3"));
    result.insert(QStringLiteral("isAttention"), QStringLiteral("0"));
    result.insert(QStringLiteral("commentStatus"), QStringLiteral("0"));
    return Envelope::success(result);
}

QJsonObject detail(const Call& call, Store& store)
{
    const Point* point = findPoint(call.param(QStringLiteral("store_id")));
    if (!point)
        return redirectPointDetail(call, store);
    QJsonObject result = summary(*point, 0);
    result.remove(QStringLiteral("distance"));
    result.insert(QStringLiteral("detailAddress"), text(point->address));
    result.insert(QStringLiteral("store_imageUrl"),
                  QStringLiteral("http://127.0.0.1/img/store/%1-large.png").arg(text(point->id)));
    result.insert(QStringLiteral("service_time"), QStringLiteral("09:00-21:00"));
    result.insert(QStringLiteral("serviceTimeFes"), QStringLiteral("10:00-18:00"));
    result.insert(QStringLiteral("serviceTimeSat"), QStringLiteral("09:00-21:00"));
    result.insert(QStringLiteral("serviceTimeSun"), QStringLiteral("10:00-20:00"));
    const QString memberNo = call.param(QStringLiteral("memNo"));
    const bool following = !memberNo.isEmpty() && follows(store, memberNo, *point);
    const bool liked = !memberNo.isEmpty() && likes(store, memberNo, *point);
    result.insert(QStringLiteral("comment_total"), QString::number(128 + (liked ? 1 : 0)));
    result.insert(QStringLiteral("attention_total"), QString::number(55 + (following ? 1 : 0)));
    result.insert(QStringLiteral("isAttention"), following ? QStringLiteral("1") : QStringLiteral("0"));
    result.insert(QStringLiteral("commentStatus"), liked ? QStringLiteral("1") : QStringLiteral("0"));
    return Envelope::success(result);
}

QJsonObject like(const Call& call, Store& store, const QVariantMap& member)
{
    const QString id = call.param(QStringLiteral("store_id"));
    if (!findPoint(id))
        return Envelope::failure(QStringLiteral("服务点不存在"), Envelope::kNotFound);
    if (!store.exec(QStringLiteral("INSERT OR IGNORE INTO store_like (memNo, storeId) VALUES (:no, :store)"),
                    {{QStringLiteral("no"), memberNoOf(member)}, {QStringLiteral("store"), id}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{{QStringLiteral("comment_total"), QStringLiteral("129")}});
}

// "type" "0" follows, "1" stops following.
QJsonObject follow(const Call& call, Store& store, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("type"));
    const QString id = call.param(QStringLiteral("store_id"));
    if (!findPoint(id))
        return Envelope::failure(QStringLiteral("服务点不存在"), Envelope::kNotFound);
    if (type != QLatin1String("0") && type != QLatin1String("1"))
        return badParameter();
    if (!store.exec(QStringLiteral("INSERT OR REPLACE INTO store_follow (memNo, storeId, following)"
                                   " VALUES (:no, :store, :following)"),
                    {{QStringLiteral("no"), memberNoOf(member)},
                     {QStringLiteral("store"), id},
                     {QStringLiteral("following"), type == QLatin1String("0") ? 1 : 0}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(
        QJsonObject{{QStringLiteral("attention_total"),
                     type == QLatin1String("0") ? QStringLiteral("57") : QStringLiteral("55")}});
}

// The points of a county, of one kind and service when given (the empty text: any).
QJsonObject search(const Call& call, Store&)
{
    const QString county = call.param(QStringLiteral("countyId"));
    const QString kind = call.param(QStringLiteral("storeType"));
    const QString service = call.param(QStringLiteral("serviceContentType"));
    if (county.isEmpty())
        return badParameter();
    QList<const Point*> points;
    for (const Point& point : kPoints) {
        const QString offered = text(point.services);
        if (county == QLatin1String(point.county) && (kind.isEmpty() || kind == QLatin1String(point.kind)) &&
            (service.isEmpty() || offered == service || offered == QLatin1String("3")))
            points.append(&point);
    }
    return pageOfPoints(call, points);
}

} // namespace

void addServicePointMethods(MethodTable& table)
{
    table.add(QStringLiteral("store.nearList"), nearby);
    table.add(QStringLiteral("store.nearTotalCount"), nearbyCount);
    table.add(QStringLiteral("store.attentionList"), forMember(followed));
    table.add(QStringLiteral("store.detail"), detail);
    table.add(QStringLiteral("store.comment"), forMember(like));
    table.add(QStringLiteral("store.attention"), forMember(follow));
    table.add(QStringLiteral("store.search"), search);
}

} // namespace devserver
