// The answers of each server method, seen through the wire as the client sees them.
#include "ServerTestSupport.h"
#include "store/Store.h"

#include <QDateTime>
#include <QImage>
#include <QSet>
#include <QUrl>
#include <QJsonArray>

namespace {

// These two bodies go out as they stand, without parameters. The URL table is asked for with the
// defaults of call and envelopeOf, while the banner tests pass false for enciphering to both.
const QString kUrls = QStringLiteral(R"({"method":"qubix.getSystemUrl"})");
const QString kBanners = QStringLiteral(R"({"method":"getAdPicUrls"})");

// Indexes the rows under result.results by their urlKey. QMap keeps its keys sorted, so callers
// can compare keys() with a fixed list whatever order the server sends the rows in. A missing
// level or a wrong type gives an empty map rather than an error, and of two rows with the same key
// the later one wins.
QMap<QString, QJsonObject> urlsByKey(const QJsonObject& envelope)
{
    QMap<QString, QJsonObject> byKey;
    for (const QJsonValue& row : envelope.value(QStringLiteral("result")).toObject().value(QStringLiteral("results")).toArray())
        byKey.insert(row.toObject().value(QStringLiteral("urlKey")).toString(), row.toObject());
    return byKey;
}

} // namespace

// The server builds its URLs from the Host header of the request, so a client gets back addresses
// it can reach. A header that is not a plain host and port, such as one that carries a path, must
// not end up in the table; the listening address stands in for it.
TEST_F(ServerTest, UrlTableNamesThisServerAsTheClientReachedIt)
{
    struct Case
    {
        QByteArray host;
        QString root; // empty: the listening address
    };
    const Case cases[] = {
        {"127.0.0.1:8077", QStringLiteral("http://127.0.0.1:8077/")},
        {"localhost:1234", QStringLiteral("http://localhost:1234/")},
        {"[::1]:99", QStringLiteral("http://[::1]:99/")},
        {"evil.example/x?", QString()},
        {"", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        HeaderList headers = deviceHeaders();
        headers.append({"Host", c.host});
        const QJsonObject envelope = envelopeOf(call(kUrls, headers));
        const QString root = c.root.isEmpty() ? server().rootUrl() : c.root;
        const auto byKey = urlsByKey(envelope);
        // The expected keys stand in the order of the sorted map, in which capitals come before
        // small letters: "LanxFWurl" precedes "Lanxempurl". A new row in the server's table has to
        // be added here in its sorted place.
        ASSERT_EQ(byKey.keys(), (QStringList{QStringLiteral("LanxADurl"), QStringLiteral("LanxFWurl"),
                                             QStringLiteral("Lanxempurl"), QStringLiteral("Lanxtime"),
                                             QStringLiteral("QUBIXurl")}));
        EXPECT_EQ(byKey[QStringLiteral("QUBIXurl")].value(QStringLiteral("urlValue")), root);
        // The explicit QString is needed where the build lets + on strings yield a builder
        // expression, which the comparison macro could not compare or print as a string.
        EXPECT_EQ(byKey[QStringLiteral("LanxADurl")].value(QStringLiteral("urlValue")), QString(root + QStringLiteral("app/")));
        EXPECT_EQ(byKey[QStringLiteral("Lanxempurl")].value(QStringLiteral("urlValue")), QString(root + QStringLiteral("emp/pic")));
    }
}

TEST_F(ServerTest, UrlRowsCarryTextTimesAndAreInEffectWhenAnswered)
{
    // The clock is read on both sides of the call, so the server's present time has to fall
    // between the two readings, and no tolerance is needed.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto byKey = urlsByKey(envelopeOf(call(kUrls)));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // Without this check an empty table would pass, as the loop would have nothing to look at.
    ASSERT_FALSE(byKey.isEmpty());
    for (const QJsonObject& row : byKey) {
        SCOPED_TRACE(row.value(QStringLiteral("urlKey")).toString().toStdString());
        // The times are text too, not JSON numbers. A missing field fails as well, since an
        // undefined value is not a string.
        for (const char* key : {"urlName", "urlKey", "urlValue", "effectTm", "presentTm"})
            EXPECT_TRUE(row.value(QLatin1String(key)).isString()) << key;
        // Text that is not a number converts to 0 and so fails the lower bound.
        const qint64 present = row.value(QStringLiteral("presentTm")).toString().toLongLong();
        EXPECT_GE(present, before);
        EXPECT_LE(present, after);
        EXPECT_LE(row.value(QStringLiteral("effectTm")).toString().toLongLong(), present);
    }
}

TEST_F(ServerTest, BannersFollowTheDeviceRegionAndLanguage)
{
    struct Case
    {
        QByteArray region;
        QByteArray language;
        int count;
        // The labels are those the pictures carry, which can differ from what was asked: a Hong
        // Kong device set to English gets pictures labelled "zh_TW".
        const char* labelRegion;
        const char* labelLanguage;
    };
    const Case cases[] = {
        {"CN", "zh_CN", 3, "CN", "zh_CN"},
        {"HK", "zh_TW", 2, "HK", "zh_TW"},
        {"HK", "en_US", 2, "HK", "zh_TW"}, // no English banners for Hong Kong: its own instead
        {"", "zh_CN", 3, "CN", "zh_CN"},   // no region: the mainland's
        {"ZZ", "en_US", 0, "", ""},        // none at all is still a success
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QByteArray(c.region + "/" + c.language).toStdString());
        // The request is sent unenciphered, and envelopeOf is told the same about the reply; the
        // two flags have to agree.
        const rawhttp::Reply reply = call(kBanners, deviceHeaders(c.region, c.language), /*enciphered=*/false);
        const QJsonObject envelope = envelopeOf(reply, false);
        // The status is checked before the count, because a region without banners must answer
        // success with an empty list and not a refusal.
        ASSERT_EQ(envelope.value(QStringLiteral("status")), QStringLiteral("1"));
        const QJsonArray pictures = envelope.value(QStringLiteral("result")).toObject().value(QStringLiteral("adPicUrls")).toArray();
        ASSERT_EQ(pictures.size(), c.count);
        // For the region with no banners the loop does not run, so its labels are not compared
        // with anything.
        for (const QJsonValue& picture : pictures) {
            const QJsonObject p = picture.toObject();
            EXPECT_EQ(p.value(QStringLiteral("regionCode")), QLatin1String(c.labelRegion));
            EXPECT_EQ(p.value(QStringLiteral("languageCode")), QLatin1String(c.labelLanguage));
            EXPECT_TRUE(p.value(QStringLiteral("imageUrl")).toString().startsWith(QStringLiteral("http://127.0.0.1/img/")));
            EXPECT_FALSE(p.value(QStringLiteral("pageUrl")).toString().isEmpty());
        }
    }
}

TEST_F(ServerTest, ServesThePictureOfEveryBannerItNames)
{
    const rawhttp::Reply reply = call(kBanners, deviceHeaders("CN", "zh_CN"), /*enciphered=*/false);
    const QJsonArray pictures =
        envelopeOf(reply, false).value(QStringLiteral("result")).toObject().value(QStringLiteral("adPicUrls")).toArray();
    ASSERT_FALSE(pictures.isEmpty());
    QSet<QByteArray> distinct;
    for (const QJsonValue& picture : pictures) {
        const QByteArray path = QUrl(picture.toObject().value(QStringLiteral("imageUrl")).toString()).path().toLatin1();
        SCOPED_TRACE(path.toStdString());
        const rawhttp::Reply served = rawhttp::exchange(port(), rawhttp::request("GET", path));
        ASSERT_EQ(served.status, 200);
        EXPECT_EQ(served.header("Content-Type"), "image/png");
        // Bytes that do not decode as PNG give a null image of size 0 by 0, so the size check also
        // proves that the picture is readable.
        const QImage image = QImage::fromData(served.body, "PNG");
        EXPECT_EQ(image.size(), QSize(640, 300));
        distinct.insert(served.body);
    }
    // The set holds whole picture bodies: if two of three banners had the same bytes, it would
    // count 2 and the check would fail.
    EXPECT_EQ(distinct.size(), pictures.size()) << "each banner looks different";

    // The three paths stand for a name that is not there, a path that climbs out of the banner
    // folder and a folder other than the banners'. Each has to end in 404, not in another file's
    // content.
    for (const char* path : {"/img/banner/none.jpg", "/img/banner/../../etc/passwd.png", "/img/other/cn-1.png"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(rawhttp::exchange(port(), rawhttp::request("GET", path)).status, 404);
    }
}

TEST_F(ServerTest, AnswersWaybillQueriesFromTheStore)
{
    struct Case
    {
        QString number;
        const char* status;
        const char* errCode;
        // A null pointer marks a number that must be refused and selects the short branch below;
        // an empty string is a waybill that is found but has an empty status.
        const char* waybillStatus; // of a found waybill
        int steps;
    };
    // A number the store does not hold answers "002", a missing one "003". The number with quotes
    // has to be looked up as plain text: it finds nothing and gets the same "002" as an unknown
    // number.
    const Case cases[] = {
        {QStringLiteral("612345678901"), "1", "", "4", 6},
        {QStringLiteral("612345678902"), "1", "", "2", 3},
        {QStringLiteral("612345678905"), "1", "", "", 3},
        {QStringLiteral("612345678907"), "1", "", "0", 0},
        {QStringLiteral("000000000000"), "0", "002", nullptr, 0},
        {QStringLiteral(" 612345678901"), "0", "002", nullptr, 0}, // numbers are not cleaned up for the client
        {QString(), "0", "003", nullptr, 0},
        {QStringLiteral("6' OR '1'='1"), "0", "002", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        const QJsonObject envelope = envelopeOf(call(waybillQueryJson(c.number)));
        EXPECT_EQ(envelope.value(QStringLiteral("status")), QLatin1String(c.status));
        EXPECT_EQ(envelope.value(QStringLiteral("errCode")), QLatin1String(c.errCode));
        // A refusal carries an explicit JSON null as its result, since a missing member would not
        // count as null, and a message. The checks of a found waybill do not apply, hence the
        // continue.
        if (!c.waybillStatus) {
            EXPECT_TRUE(envelope.value(QStringLiteral("result")).isNull());
            EXPECT_FALSE(envelope.value(QStringLiteral("message")).toString().isEmpty());
            continue;
        }
        const QJsonObject result = envelope.value(QStringLiteral("result")).toObject();
        EXPECT_EQ(result.value(QStringLiteral("waybillNo")), c.number);
        EXPECT_EQ(result.value(QStringLiteral("waybillStatus")), QLatin1String(c.waybillStatus));
        for (const char* key : {"waybillMessage", "exceptTime", "sourceCityName", "destCityName", "productType",
                                "stubTag", "wqsImageTag", "isSms"})
            EXPECT_TRUE(result.value(QLatin1String(key)).isString()) << key;
        // The type is checked first, because toArray() turns anything else into an empty array,
        // which would pass for the waybill with 0 steps.
        ASSERT_TRUE(result.value(QStringLiteral("router")).isArray());
        EXPECT_EQ(result.value(QStringLiteral("router")).toArray().size(), c.steps);
    }
}

TEST_F(ServerTest, GivesRouteStepsOldestFirstWithTheirOwnFields)
{
    const QJsonObject result = envelopeOf(call(waybillQueryJson(QStringLiteral("612345678901"))))
                                   .value(QStringLiteral("result")).toObject();
    const QJsonArray router = result.value(QStringLiteral("router")).toArray();
    ASSERT_EQ(router.size(), 6);
    // A null string sorts before any text, so the first step passes the comparison in the loop.
    QString previous;
    for (const QJsonValue& step : router) {
        const QJsonObject s = step.toObject();
        // The keys come sorted, and the whole list is compared, so an extra field in a step fails
        // as much as a missing one.
        EXPECT_EQ(s.keys(), (QStringList{QStringLiteral("address"), QStringLiteral("routeMsg"), QStringLiteral("scanDateTime")}));
        const QString time = s.value(QStringLiteral("scanDateTime")).toString();
        EXPECT_TRUE(QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid()) << time.toStdString();
        // Comparing text is enough here, because the zero-padded format runs from year to second
        // and so sorts like the times themselves. Two steps with equal times would fail.
        EXPECT_GT(time, previous);
        previous = time;
    }
    // The signature is the newest event, so it confirms from the content that the list ends with
    // the latest step.
    EXPECT_TRUE(router.last().toObject().value(QStringLiteral("routeMsg")).toString().contains(QStringLiteral("签收")));
}

TEST_F(ServerTest, AnswersStoreFailuresWithAFailureEnvelope)
{
    // With the table gone, the query for a number that is normally found fails inside the store.
    // The client must still get a well-formed envelope, and "500" keeps this failure apart from
    // "002", the answer for an unknown waybill.
    ASSERT_TRUE(server().store().exec(QStringLiteral("DROP TABLE waybill_route")));
    const QJsonObject envelope = envelopeOf(call(waybillQueryJson(QStringLiteral("612345678901"))));
    EXPECT_EQ(envelope.value(QStringLiteral("status")), QStringLiteral("0"));
    EXPECT_EQ(envelope.value(QStringLiteral("errCode")), QStringLiteral("500"));
}
