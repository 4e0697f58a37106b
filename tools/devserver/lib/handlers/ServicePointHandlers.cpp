// The service-point family: points near a position, the member's followed
// points, one point's detail, likes and follows, and the county search. The
// points are sample data, their names, addresses, telephones and opening
// hours kept in the store; each member's likes and follows are kept (every member follows the
// first Shanghai and the Yau Ma Tei point until they stop).
// "Near" means within kNearbyMetres of the asked position, nearest first, with
// the true distance, so that the count and the list agree wherever one asks.
#include "handlers/Envelope.h"
#include "handlers/Geocoding.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ServicePoints.h"
#include "handlers/ShipmentSupport.h"
#include "location/Gazetteer.h"
#include "location/GeoCoordinate.h"
#include "location/ServerDatum.h"
#include "store/Store.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <optional>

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

// Positions are kept and compared as the company's server keeps them: a mainland point in the
// mainland map's datum (GCJ-02, as its map shows it), the others in WGS-84 (platform::
// serverFromWgs84). A point's county is the district the map-search kit's gazetteer places its
// WGS-84 position in, by the region database's id (mainland division codes; Hong Kong, Macau and
// Taiwan the database's own).
const Point kPoints[] = {
    {"S1001", "浦东张江服务点", "上海市浦东新区张江路88号", "021-50800001;021-50800002", "3", "1", "310115",
     "121.5903", "31.2035"},
    {"S1002", "浦东世纪公园便利店", "上海市浦东新区锦绣路1001号", "021-50800011", "2", "4", "310115",
     "121.5513", "31.2165"},
    {"S1003", "徐汇漕河泾网点", "上海市徐汇区宜山路700号", "021-64850001", "1", "3", "310104", "121.4137",
     "31.1741"},
    {"S2001", "旺角服務點", "香港九龍旺角彌敦道600號", "852-23900001", "3", "5", "8520201", "114.1694",
     "22.3193"},
    // More of Kowloon and the north of Hong Kong Island, for pages of ten:
    // S2002 is followed by the sample member, S2003 only takes shipments to send.
    {"S2002", "油麻地服務點", "香港九龍油麻地上海街320號", "852-23900002", "3", "1", "8520201", "114.1707",
     "22.3128"},
    {"S2003", "太子寄件站", "香港九龍太子太子道西180號", "852-23900003", "1", "5", "8520201", "114.1681",
     "22.3247"},
    {"S2004", "尖沙咀服務點", "香港九龍尖沙咀加連威老道18號", "852-23900004", "3", "4", "8520201", "114.1747",
     "22.2988"},
    {"S2005", "深水埗服務點", "香港九龍深水埗北河街88號", "852-23900005", "2", "2", "8520202", "114.1628",
     "22.3307"},
    {"S2006", "何文田服務點", "香港九龍何文田忠孝街60號", "852-23900006", "3", "3", "8520203", "114.1805",
     "22.3214"},
    {"S2007", "紅磡服務點", "香港九龍紅磡蕪湖街75號", "852-23900007", "3", "1", "8520203", "114.1887",
     "22.3064"},
    {"S2008", "九龍城服務點", "香港九龍九龍城衙前圍道50號", "852-23900008", "2", "4", "8520203", "114.1913",
     "22.3282"},
    {"S2009", "長沙灣服務點", "香港九龍長沙灣道800號", "852-23900009", "3", "3", "8520202", "114.1526",
     "22.3358"},
    {"S2010", "黃大仙服務點", "香港九龍黃大仙正德街105號", "852-23900010", "3", "5", "8520204", "114.1935",
     "22.3424"},
    {"S2011", "中環服務點", "香港中環皇后大道中100號", "852-23900011", "3", "1", "8520101", "114.1577",
     "22.2829"},
    {"S2012", "灣仔服務點", "香港灣仔軒尼詩道300號", "852-23900012", "2", "2", "8520102", "114.1760",
     "22.2776"},
    // Ma On Shan, in Sha Tin district: beyond reach of Kowloon's points, so that a
    // search there lists these two alone.
    {"S2013", "馬鞍山服務點", "香港新界馬鞍山西沙路608號", "852-23900013", "3", "1", "8520307", "114.2316",
     "22.4245"},
    {"S2014", "烏溪沙服務點", "香港新界馬鞍山烏溪沙路8號", "852-23900014", "2", "4", "8520307", "114.2435",
     "22.4290"},
    // Either side of the Shenzhen River: the Luohu port building's point, whose position in the
    // mainland map's datum lies over the river in Hong Kong, and Lok Ma Chau's, within the Hong
    // Kong strip where that datum puts Shenzhen's southern edge.
    {"S1004", "罗湖口岸服务点", "深圳市罗湖区人民南路口岸大楼", "0755-82300001", "3", "5", "440303", "114.122002",
     "22.530111"},
    {"S2015", "落馬洲服務點", "香港新界元朗落馬洲", "852-23900015", "3", "5", "8520304", "114.0650", "22.5140"},
    {"M3001", "新馬路服務點", "澳門新馬路200號", "853-28300001", "3", "1", "8530101", "113.5410", "22.1935"},
    {"M3002", "氹仔服務點", "澳門氹仔官也街30號", "853-28300002", "2", "4", "8530201", "113.5567", "22.1553"},
    {"T4001", "信義服務點", "臺北市信義區松仁路100號", "886-227200001", "3", "1", "8860107", "121.5680",
     "25.0360"},
    {"T4002", "中山服務點", "臺北市中山區南京東路二段50號", "886-227200002", "2", "5", "8860106", "121.5299",
     "25.0521"},
};

// The points a member follows before choosing any: the first mainland and
// the first-but-one Hong Kong point.
bool followedAtFirst(const Point& point)
{
    return &point == &kPoints[0] || QLatin1String(point.id) == QLatin1String("S2002");
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Where a point stands in WGS-84: the server knows its points' districts, so its side of the
// mainland's border too, however near the line it stands.
platform::GeoCoordinate wgs84Of(const Point& point)
{
    // The mainland's districts by id, gathered once: the first district of an id decides.
    static const QHash<QString, bool> mainlandById = [] {
        const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
        QHash<QString, bool> byId;
        for (int i = 0; i < gazetteer.places().size(); ++i) {
            const QString& adcode = gazetteer.places()[i].adcode;
            if (!adcode.isEmpty() && !byId.contains(adcode)) {
                const platform::GazetteerChain chain = gazetteer.chainOf(i);
                byId.insert(adcode, chain.country && chain.country->id == QLatin1String("CN"));
            }
        }
        return byId;
    }();
    const platform::ServerSide side = mainlandById.value(QLatin1String(point.county))
                                          ? platform::ServerSide::Mainland
                                          : platform::ServerSide::Beyond;
    return platform::wgs84FromServer({text(point.latitude).toDouble(), text(point.longitude).toDouble()}, side);
}

// A point's texts as the store keeps them: name, address, telephone and opening hours.
struct PointTexts
{
    QString name;
    QString address;
    QString phone;
    QString hours;
};

using TextsById = QHash<QString, PointTexts>;

// The working days' hours of a point the store keeps no texts of (the store's own default too).
const QString kSampleHours = QStringLiteral("09:00-21:00");

// The store's texts of every point; a point the store has none of keeps its sample texts.
TextsById pointTexts(const Store& store)
{
    TextsById texts;
    const auto rows = store.select(QStringLiteral("SELECT * FROM service_point"));
    for (const QVariantMap& row : rows.value_or(QList<QVariantMap>()))
        texts.insert(row.value(QStringLiteral("store_id")).toString(),
                     {row.value(QStringLiteral("store_name")).toString(), row.value(QStringLiteral("address")).toString(),
                      row.value(QStringLiteral("phone")).toString(), row.value(QStringLiteral("service_time")).toString()});
    return texts;
}

PointTexts textsOf(const Point& point, const TextsById& texts)
{
    return texts.value(text(point.id), {text(point.name), text(point.address), text(point.phone), kSampleHours});
}

QJsonObject summary(const Point& point, int distance, const TextsById& texts)
{
    const PointTexts shown = textsOf(point, texts);
    return QJsonObject{
        {QStringLiteral("store_id"), text(point.id)},
        {QStringLiteral("deptCode"), QString(QStringLiteral("D") + text(point.id))},
        {QStringLiteral("virtualAddr"), QString(QStringLiteral("V") + text(point.id))},
        {QStringLiteral("store_name"), shown.name},
        {QStringLiteral("address"), shown.address},
        {QStringLiteral("store_picUrl"),
         QStringLiteral("http://127.0.0.1/img/store/%1.png").arg(text(point.id))},
        {QStringLiteral("phone"), shown.phone},
        {QStringLiteral("service_content_type"), text(point.services)},
        {QStringLiteral("store_type"), text(point.kind)},
        {QStringLiteral("longitude"), text(point.longitude)},
        {QStringLiteral("latitude"), text(point.latitude)},
        {QStringLiteral("distance"), QString::number(distance)},
    };
}

bool hasPosition(const Call& call)
{
    return !call.param(QStringLiteral("longitude")).isEmpty() &&
           !call.param(QStringLiteral("latitude")).isEmpty();
}

constexpr double kNearbyMetres = 10000;

// The one distance every list gives a point: whole metres from the position
// the caller asked from (the member's own), both where they stand on the ground:
// the caller's text read on the side of the region that asks (the mainland's
// screens send the mainland map's datum), the point's by its district. None when
// the call names no position that is a number.
std::optional<int> metresFromCaller(const Call& call, const Point& point)
{
    bool lonOk = false;
    bool latOk = false;
    const double longitude = call.param(QStringLiteral("longitude")).toDouble(&lonOk);
    const double latitude = call.param(QStringLiteral("latitude")).toDouble(&latOk);
    if (!lonOk || !latOk)
        return std::nullopt;
    const platform::GeoCoordinate caller = platform::wgs84FromServer(
        {latitude, longitude}, platform::serverSideOfRegion(call.header(QStringLiteral("region_code"))));
    return static_cast<int>(std::lround(platform::distanceInMeters(caller, wgs84Of(point))));
}

// A page of `points` in the list shape of the family. A call from a position
// gives each point its distance from there, as the nearby list does, so that
// a point followed and nearby reads the same; a call without one (a county's
// search) numbers them 300 m apart in the list's order.
QJsonObject pageOfPoints(const Call& call, const Store& store, const QList<const Point*>& points)
{
    const Paging paging = pagingOf(call);
    if (!paging.isValid())
        return badParameter();
    const TextsById texts = pointTexts(store);
    QJsonArray all;
    for (qsizetype i = 0; i < points.size(); ++i)
        all.append(summary(*points[i], metresFromCaller(call, *points[i]).value_or(300 * static_cast<int>(i + 1)),
                           texts));
    QJsonObject result = pagingFields(paging, all.size());
    result.insert(QStringLiteral("results"), pageOf(all, paging));
    return Envelope::success(result);
}

struct NearPoint
{
    const Point* point = nullptr;
    int metres = 0;
};

// The points near the call's position, nearest first; none for a position that is no number.
QList<NearPoint> pointsNear(const Call& call)
{
    QList<NearPoint> near;
    for (const Point& point : kPoints) {
        const std::optional<int> metres = metresFromCaller(call, point);
        if (!metres)
            return near;
        if (*metres <= kNearbyMetres)
            near.append({&point, *metres});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const NearPoint& a, const NearPoint& b) { return a.metres < b.metres; });
    return near;
}

QJsonObject nearby(const Call& call, Store& store)
{
    if (!hasPosition(call))
        return badParameter();
    const Paging paging = pagingOf(call);
    if (!paging.isValid())
        return badParameter();
    const TextsById texts = pointTexts(store);
    QJsonArray all;
    for (const NearPoint& near : pointsNear(call))
        all.append(summary(*near.point, near.metres, texts));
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
    return followedAtFirst(point);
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
    return pageOfPoints(call, store, points);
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
    const TextsById texts = pointTexts(store);
    QJsonObject result = summary(*point, 0, texts);
    result.remove(QStringLiteral("distance"));
    result.insert(QStringLiteral("detailAddress"), result.value(QStringLiteral("address")));
    result.insert(QStringLiteral("store_imageUrl"),
                  QStringLiteral("http://127.0.0.1/img/store/%1-large.png").arg(text(point->id)));
    result.insert(QStringLiteral("service_time"), textsOf(*point, texts).hours);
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
QJsonObject search(const Call& call, Store& store)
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
    return pageOfPoints(call, store, points);
}

} // namespace

QByteArray geocodeAnswer(const QByteArray& query)
{
    // A "+" of a query is a blank, as Google reads it: the web geocoder sends "Tianzhong+Town".
    QByteArray blanked = query;
    blanked.replace('+', "%20");
    const QString address = QUrlQuery(QString::fromUtf8(blanked)).queryItemValue(QStringLiteral("address"),
                                                                                QUrl::FullyDecoded);
    // A point's name first (the keyword), of a point in the city the text names,
    // if it names one ("信義" in Keelung is not Taipei's point); else the place
    // named as the application's own map search finds it: the most particular
    // province, city or district it knows, in either script. A place it knows of but that no source
    // places is found nowhere, and holds no point.
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const platform::GazetteerChain namedChain = gazetteer.placeNamedIn(address);
    const platform::GazetteerPlace* named = namedChain.deepest();
    const platform::GazetteerPlace* namedArea = namedChain.city ? namedChain.city : named;
    const bool namesNoPlace = gazetteer.notPlacedNamedIn(address) != nullptr;
    const auto within = [&gazetteer, namedArea, namesNoPlace](const platform::GeoCoordinate& at) {
        if (!namedArea)
            return !namesNoPlace;
        const platform::GazetteerChain chain = gazetteer.placeAt(at.latitude, at.longitude);
        return chain.country == namedArea || chain.province == namedArea || chain.city == namedArea;
    };
    std::optional<platform::GeoCoordinate> found;
    for (const Point& point : kPoints) {
        const QString name = text(point.name);
        // The web geocoder is Google's, which speaks WGS-84 everywhere.
        const platform::GeoCoordinate at = wgs84Of(point);
        if (!address.isEmpty() && (address.contains(name) || address.contains(name.chopped(3))) && within(at)) {
            found = at;
            break;
        }
    }
    if (!found && named)
        found = platform::GeoCoordinate{named->latitude, named->longitude};
    QJsonObject answer;
    if (!found) {
        answer = {{QStringLiteral("status"), QStringLiteral("ZERO_RESULTS")}, {QStringLiteral("results"), QJsonArray()}};
    } else {
        const QJsonObject location{{QStringLiteral("lat"), found->latitude},
                                   {QStringLiteral("lng"), found->longitude}};
        answer = {{QStringLiteral("status"), QStringLiteral("OK")},
                  {QStringLiteral("results"),
                   QJsonArray{QJsonObject{{QStringLiteral("formatted_address"), address},
                                          {QStringLiteral("geometry"),
                                           QJsonObject{{QStringLiteral("location"), location}}}}}}};
    }
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

std::optional<QString> servicePointServices(const QString& id)
{
    const Point* point = findPoint(id);
    if (!point)
        return std::nullopt;
    return text(point->services);
}

bool seedServicePoints(Store& store)
{
    for (const Point& point : kPoints) {
        if (!store.exec(QStringLiteral("INSERT INTO service_point (store_id, store_name, address, phone)"
                                       " VALUES (:id, :name, :address, :phone)"),
                        {{QStringLiteral("id"), text(point.id)},
                         {QStringLiteral("name"), text(point.name)},
                         {QStringLiteral("address"), text(point.address)},
                         {QStringLiteral("phone"), text(point.phone)}}))
            return false;
    }
    return true;
}

QStringList servicePointIds()
{
    QStringList ids;
    for (const Point& point : kPoints)
        ids << text(point.id);
    return ids;
}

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
