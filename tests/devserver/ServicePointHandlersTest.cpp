// The stand-in server's points near a position: the count and the list agree,
// nearest first, with the true distance; each point is in the district it is searched by.
#include "ShipmentServerTest.h"

#include "location/Gazetteer.h"
#include "location/ServerDatum.h"

#include <QSet>

TEST_F(ShipmentServerTest, NearbyPointsAndTheirCountFollowThePosition)
{
    struct Case
    {
        const char* label;
        const char* longitude;
        const char* latitude;
        int count;
        const char* nearest;
    };
    const Case cases[] = {
        {"at the Zhangjiang point", "121.5903", "31.2035", 2, "S1001"},
        {"at the Caohejing point", "121.4137", "31.1741", 1, "S1003"},
        {"in Mong Kok", "114.1694", "22.3193", 12, "S2001"},
        {"in Macau", "113.5410", "22.1935", 2, "M3001"},
        {"in Beijing", "116.4074", "39.9042", 0, nullptr},
        {"a position that is no number", "east", "31.2", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QJsonObject position{{"cityCode", "310100"}, {"longitude", c.longitude}, {"latitude", c.latitude}};
        EXPECT_EQ(resultOf("store.nearTotalCount", position).value("totalCount"), QString::number(c.count));
        QJsonObject page = position;
        page.insert("pageNo", "1");
        page.insert("pageSize", "10");
        const QJsonObject list = resultOf("store.nearList", page);
        const QJsonArray points = list.value("results").toArray();
        ASSERT_EQ(points.size(), std::min(c.count, 10)) << "the first page holds ten";
        EXPECT_EQ(list.value("totalRecord").toVariant().toString(), QString::number(c.count));
        if (c.nearest) {
            EXPECT_EQ(points.first().toObject().value("store_id"), QLatin1String(c.nearest));
            EXPECT_EQ(points.first().toObject().value("distance"), "0");
        }
        for (qsizetype i = 1; i < points.size(); ++i)
            EXPECT_LE(points[i - 1].toObject().value("distance").toString().toInt(),
                      points[i].toObject().value("distance").toString().toInt());
    }
}

// Each sample point lies in the district the map-search kit's gazetteer places
// it in (at the WGS-84 position the application turns the server's into), and
// the county search by that district's id finds it: a user located there, or
// searching the district, is shown the points the server has there.
TEST_F(ShipmentServerTest, EveryPointIsFoundByTheDistrictItsPositionLiesIn)
{
    QSet<QString> seen;
    for (const char* where : {"121.5903,31.2035", "121.4137,31.1741", "114.1694,22.3193", "113.5410,22.1935", "121.5680,25.0360",
                             "114.122002,22.530111"}) {
        const QStringList lonLat = QString::fromLatin1(where).split(QLatin1Char(','));
        const QJsonObject page{{"cityCode", ""}, {"longitude", lonLat[0]}, {"latitude", lonLat[1]},
                               {"pageNo", "1"}, {"pageSize", "50"}};
        for (const QJsonValue value : resultOf("store.nearList", page).value("results").toArray()) {
            const QJsonObject point = value.toObject();
            const QString id = point.value("store_id").toString();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            SCOPED_TRACE(id.toStdString());
            // The point's address tells the side of the border it stands on, as the application reads it.
            const platform::GazetteerChain named =
                platform::Gazetteer::bundled().placeNamedIn(point.value("address").toString());
            ASSERT_NE(named.country, nullptr);
            const platform::GeoCoordinate at = platform::wgs84FromServer(
                {point.value("latitude").toString().toDouble(), point.value("longitude").toString().toDouble()},
                named.country->id == QLatin1String("CN") ? platform::ServerSide::Mainland
                                                         : platform::ServerSide::Beyond);
            const platform::GazetteerChain place = platform::Gazetteer::bundled().placeAt(at.latitude, at.longitude);
            ASSERT_NE(place.district, nullptr);
            EXPECT_TRUE(point.value("address").toString().contains(place.city->name().left(2)) ||
                        point.value("address").toString().contains(place.province->name().left(2)))
                << place.province->name().toStdString();
            QStringList found;
            const QJsonObject search{{"countyId", place.district->adcode}, {"storeType", ""},
                                     {"serviceContentType", ""}, {"pageNo", "1"}, {"pageSize", "50"}};
            for (const QJsonValue hit : resultOf("store.search", search).value("results").toArray())
                found << hit.toObject().value("store_id").toString();
            EXPECT_TRUE(found.contains(id)) << place.district->name().toStdString();
        }
    }
    EXPECT_EQ(seen.size(), 21) << "every sample point";
}

// A followed point is as far away as the same point in the nearby list: both
// lists measure from the position the caller asked from.
TEST_F(ShipmentServerTest, AFollowedPointIsAsFarAsTheSamePointNearby)
{
    const struct
    {
        const char* label;
        const char* longitude;
        const char* latitude;
    } cases[] = {
        {"at the Yau Ma Tei point", "114.1707", "22.3128"},
        {"in Mong Kok", "114.1694", "22.3193"},
        {"at the Zhangjiang point", "121.5903", "31.2035"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QJsonObject page{{"memNo", "100000021"}, {"cityCode", "852"}, {"longitude", c.longitude},
                               {"latitude", c.latitude}, {"pageNo", "1"}, {"pageSize", "10"}};
        QHash<QString, QString> nearby;
        for (const QJsonValue& point : resultOf("store.nearList", page, "HK").value("results").toArray())
            nearby.insert(point.toObject().value("store_id").toString(), point.toObject().value("distance").toString());
        const QJsonArray followed = resultOf("store.attentionList", page, "HK").value("results").toArray();
        ASSERT_FALSE(followed.isEmpty());
        int compared = 0;
        for (const QJsonValue& point : followed) {
            const QString id = point.toObject().value("store_id").toString();
            if (!nearby.contains(id))
                continue;
            ++compared;
            EXPECT_EQ(point.toObject().value("distance").toString(), nearby.value(id)) << id.toStdString();
        }
        EXPECT_EQ(compared, 1) << "one followed point lies near each position";
    }
}
