/*
 * Checks how address parts become a query, how a query becomes a request URL, how a JSON body
 * becomes a location, and how geocodeAddress() reports back. The table tests call the conversions
 * directly; the others start a call against a loopback HTTP server, then pump events or move the
 * testing clock until an Outcome has been filled. Completions write through the Outcome's address,
 * so it has to stay in place while its call is open. The last tests cover a fake that holds its
 * calls until told to answer, and the loading of the network library.
 */
#include "LoopbackHttpServer.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakeWebGeocoder.h"
#include "location/HttpWebGeocoder.h"
#include "network/HttpTransport.h"

#include <gtest/gtest.h>

#include <QTcpServer>

using namespace platform;

namespace {

// Collects what a completion delivers. The count tells apart an answer still to come (0), a single
// answer (1) and a repeated one (2 or more), which the stored response alone could not.
struct Outcome
{
    int calls = 0;
    std::optional<WebGeocodeResponse> response;
    Error error;

    WebGeocoder::Completion completion()
    {
        // The lambda captures this, so it writes into the very object it was made from: a copy of
        // the Outcome would stay at zero calls, and the original must outlive the request.
        return [this](const std::optional<WebGeocodeResponse>& r, const Error& e) {
            ++calls;
            response = r;
            error = e;
        };
    }
};

QStringList words(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* w : list)
        out << QString::fromUtf8(w);
    return out;
}

} // namespace

TEST(WebGeocoder, BuildsTheQueryFromTheGivenParts)
{
    // Parts go in the order country, city, address, each followed by "+", and each key is preceded
    // by one. So address "Mong Kok" gives "Mong+Kok+", key "MTR" adds "+MTR", and the two meet as
    // "++". Each blank or line break inside a part turns into one "+".
    const struct
    {
        const char* address;
        const char* city;
        const char* country;
        QStringList keys;
        const char* query;
    } cases[] = {
        {"Nathan Road", "", "Hong Kong", {}, "Hong+Kong+Nathan+Road+"},
        {"彌敦道 100號", "九龍", "香港", {}, "香港+九龍+彌敦道+100號+"},
        {"a  b", "", "", {}, "a++b+"}, // blanks in a row stay as many "+"
        {"line\nbreak", "", "", {}, "line+break+"},
        {"", "", "", words({"Tsim", "Sha Tsui"}), "+Tsim+Sha+Tsui"},
        {"Mong Kok", "", "", words({"MTR"}), "Mong+Kok++MTR"},
        {"", "", "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(WebGeocoder::queryText(QString::fromUtf8(c.address), QString::fromUtf8(c.city),
                                         QString::fromUtf8(c.country), c.keys),
                  QString::fromUtf8(c.query));
    }
}

TEST(HttpWebGeocoder, EscapesTheQuerySoThatItStaysOneValue)
{
    // The "+" signs separate words and must survive, while characters with a meaning in a URL are
    // percent-encoded: in "A&B+#5+x=1+" a bare "&" would end the address value and a bare "#"
    // would start the fragment, so they become %26 and %23. A root with a trailing slash gives the
    // same path as one without.
    const struct
    {
        const char* root;
        const char* query;
        const char* url;
    } cases[] = {
        {"http://127.0.0.1:8077", "Hong+Kong+Nathan+Road+",
         "http://127.0.0.1:8077/maps/api/geocode/json?address=Hong+Kong+Nathan+Road+&sensor=true"},
        {"http://127.0.0.1:8077/", "a+b+",
         "http://127.0.0.1:8077/maps/api/geocode/json?address=a+b+&sensor=true"},
        {"https://maps.example.com", "香港+",
         "https://maps.example.com/maps/api/geocode/json?address=%E9%A6%99%E6%B8%AF+&sensor=true"},
        {"http://h", "A&B+#5+x=1+", "http://h/maps/api/geocode/json?address=A%26B+%235+x%3D1+&sensor=true"},
        {"http://h", "50%+off?+", "http://h/maps/api/geocode/json?address=50%25+off%3F+&sensor=true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        HttpWebGeocoder geocoder{QUrl(QString::fromUtf8(c.root))};
        EXPECT_EQ(geocoder.requestUrl(QString::fromUtf8(c.query)).toEncoded(), QByteArray(c.url));
    }
}

TEST(HttpWebGeocoder, ReadsTheFirstResultsLocation)
{
    // The status text does not decide: a body marked ZERO_RESULTS still yields its first result. A
    // missing coordinate reads as 0 and numbers given as strings are accepted, but a body, results
    // or location of the wrong JSON kind yields nothing.
    const struct
    {
        const char* body;
        std::optional<GeoCoordinate> location;
    } cases[] = {
        {R"({"status":"OK","results":[{"geometry":{"location":{"lat":22.3193,"lng":114.1694}}},
                                      {"geometry":{"location":{"lat":1,"lng":2}}}]})",
         GeoCoordinate{22.3193, 114.1694}},
        {R"({"status":"ZERO_RESULTS","results":[{"geometry":{"location":{"lng":114.5}}}]})",
         GeoCoordinate{0, 114.5}},
        {R"({"results":[{"geometry":{"location":{"lat":"22.5","lng":"114"}}}]})", GeoCoordinate{22.5, 114}},
        {R"({"status":"ZERO_RESULTS","results":[]})", std::nullopt},
        {R"({"results":[{"geometry":{}}]})", std::nullopt},
        {R"({"results":[{"geometry":{"location":[22,114]}}]})", std::nullopt},
        {R"({"results":{"geometry":{"location":{"lat":1,"lng":2}}}})", std::nullopt},
        {R"([{"geometry":{"location":{"lat":1,"lng":2}}}])", std::nullopt},
        {"<html>quota exceeded</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::optional<WebGeocodeResponse> response = HttpWebGeocoder::parse(QByteArray(c.body));
        // Has to be fatal: past this line a response implies an expected location, so *c.location
        // is not read from an empty optional.
        ASSERT_EQ(response.has_value(), c.location.has_value());
        if (response) {
            EXPECT_EQ(response->location, *c.location);
        }
    }
}

TEST(HttpWebGeocoder, FetchesFromTheServiceAndAnswersOnce)
{
    LoopbackHttpServer server;
    server.answer(200, R"({"results":[{"geometry":{"location":{"lat":22.2988,"lng":114.1722}}}]})");
    HttpWebGeocoder geocoder{QUrl(server.root())};
    Outcome outcome;
    geocoder.geocodeAddress(QStringLiteral("Nathan Road"), QString(), QStringLiteral("香港"), {},
                            outcome.completion());
    ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
    testing_support::processEvents();
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.response.has_value());
    EXPECT_EQ(outcome.response->location, (GeoCoordinate{22.2988, 114.1722}));
    EXPECT_FALSE(outcome.error.isError());
    ASSERT_EQ(server.targets().size(), 1);
    EXPECT_EQ(server.targets()[0],
              QByteArray("/maps/api/geocode/json?address=%E9%A6%99%E6%B8%AF+Nathan+Road+&sensor=true"));

    // An HTTP failure status is an exchange that worked: its body decides.
    server.answer(500, "Internal error");
    Outcome failed;
    geocoder.geocodeAddress(QStringLiteral("x"), {}, {}, {}, failed.completion());
    ASSERT_TRUE(testing_support::waitUntil([&] { return failed.calls > 0; }));
    EXPECT_FALSE(failed.response.has_value());
    EXPECT_EQ(failed.error.code(), -1);
    EXPECT_EQ(failed.error.description(), WebGeocoder::parseFailedDescription());
}

TEST(HttpWebGeocoder, ABlankQueryFailsWithoutARequest)
{
    LoopbackHttpServer server;
    HttpWebGeocoder geocoder{QUrl(server.root())};
    Outcome outcome;
    geocoder.geocodeAddress(QString(), QString(), QString(), {}, outcome.completion());
    EXPECT_EQ(outcome.calls, 0); // never inside the call
    // The failure is delivered through the testing clock, not through the network: settling it
    // takes the count from 0 to 1.
    testing_support::clock().settle();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.response.has_value());
    EXPECT_TRUE(outcome.error.isError()); // a failure, whatever its code, is never read as success
    EXPECT_EQ(outcome.error.description(), WebGeocoder::blankKeywordDescription());
    testing_support::processEvents();
    EXPECT_TRUE(server.targets().isEmpty());
}

TEST(HttpWebGeocoder, ATransportFailureIsNotAParseFailure)
{
    QTcpServer closed; // a port where nobody listens
    closed.listen(QHostAddress::LocalHost);
    const quint16 freePort = closed.serverPort();
    closed.close();

    LoopbackHttpServer hangsUp;
    hangsUp.setMode(LoopbackHttpServer::Close);
    // Two ways to fail below HTTP: a connection nobody accepts, and one the server drops without
    // an answer.
    for (const QString& root : {QStringLiteral("http://127.0.0.1:%1").arg(freePort), hangsUp.root()}) {
        SCOPED_TRACE(root.toStdString());
        HttpWebGeocoder geocoder{QUrl(root)};
        Outcome outcome;
        geocoder.geocodeAddress(QStringLiteral("Central"), {}, {}, {}, outcome.completion());
        ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
        EXPECT_FALSE(outcome.response.has_value());
        EXPECT_EQ(outcome.error.code(), -1);
        // Both this failure and a parse failure carry code -1, so only the description tells them
        // apart.
        EXPECT_NE(outcome.error.description(), WebGeocoder::parseFailedDescription());
        EXPECT_FALSE(outcome.error.description().isEmpty());
    }
}

TEST(HttpWebGeocoder, GivesUpAfterItsTimeOutOnTheClock)
{
    LoopbackHttpServer server;
    server.setMode(LoopbackHttpServer::Silent);
    HttpWebGeocoder geocoder{QUrl(server.root())};
    geocoder.setTimeoutMs(5000);
    Outcome outcome;
    geocoder.geocodeAddress(QStringLiteral("Central"), {}, {}, {}, outcome.completion());
    // The request must have reached the server before the clock moves, so that the time-out ends
    // an exchange under way.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !server.targets().isEmpty(); }));
    // 4999 ms is one short of the limit of 5000; the single millisecond added below reaches it.
    testing_support::clock().advance(4999);
    testing_support::processEvents();
    EXPECT_EQ(outcome.calls, 0);
    testing_support::clock().advance(1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.error.code(), -1);
    EXPECT_EQ(outcome.error.description(), QStringLiteral("geocode request timed out"));
    testing_support::clock().advance(60'000);
    testing_support::processEvents();
    EXPECT_EQ(outcome.calls, 1);
}

TEST(HttpWebGeocoder, DropsTheAnswerForAContextThatIsGone)
{
    LoopbackHttpServer server;
    server.answer(200, R"({"results":[{"geometry":{"location":{"lat":1,"lng":2}}}]})");
    HttpWebGeocoder geocoder{QUrl(server.root())};
    Outcome dropped;
    Outcome kept;
    auto screen = std::make_unique<QObject>();
    QObject other;
    geocoder.geocodeAddress(QStringLiteral("a"), {}, {}, {}, dropped.completion(), screen.get());
    geocoder.geocodeAddress(QStringLiteral("b"), {}, {}, {}, kept.completion(), &other);
    // The context dies with both calls still open, before the test waits for an answer.
    screen.reset();
    // The second call is the yardstick: once both requests have arrived and its answer is in, the
    // first has had its chance to be delivered too.
    ASSERT_TRUE(testing_support::waitUntil([&] { return kept.calls > 0 && server.targets().size() == 2; }));
    testing_support::processEvents();
    EXPECT_EQ(dropped.calls, 0);
}

TEST(HttpWebGeocoder, TakesItsServiceRootFromTheEnvironment)
{
    // An http root is taken as written, trailing slash included; a scheme such as ftp falls back
    // to the public service.
    const struct
    {
        const char* value;
        QUrl root;
    } cases[] = {
        {"http://127.0.0.1:8077/", QUrl(QStringLiteral("http://127.0.0.1:8077/"))},
        {"ftp://example.com", HttpWebGeocoder::publicServiceRoot()},
        {"", HttpWebGeocoder::publicServiceRoot()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        qputenv("TRELVO_GEOCODER_URL", c.value);
        EXPECT_EQ(HttpWebGeocoder::fromEnvironment()->serviceRoot(), c.root);
    }
    // The environment belongs to the whole process, so the variable must not stay set for the
    // tests that run after this one.
    qunsetenv("TRELVO_GEOCODER_URL");
}

TEST(FakeWebGeocoder, KeepsCallsWaitingUntilTheTestAnswers)
{
    fakes::FakeWebGeocoder geocoder;
    Outcome first;
    Outcome second;
    Outcome blank;
    Outcome gone;
    auto screen = std::make_unique<QObject>();
    geocoder.geocodeAddress(QStringLiteral("Nathan Road"), {}, {}, {}, first.completion());
    geocoder.geocodeAddress(QStringLiteral("gone"), {}, {}, {}, gone.completion(), screen.get());
    geocoder.geocodeAddress(QStringLiteral("Central"), {}, {}, {}, second.completion());
    geocoder.geocodeAddress({}, {}, {}, {}, blank.completion());
    EXPECT_EQ(geocoder.queries(), (QStringList{QStringLiteral("Nathan+Road+"), QStringLiteral("gone+"),
                                               QStringLiteral("Central+"), QString()}));
    // Four queries are recorded but three calls wait: the blank one fails by itself through the
    // clock.
    EXPECT_EQ(geocoder.pendingCount(), 3);
    testing_support::clock().settle();
    EXPECT_EQ(blank.error.description(), WebGeocoder::blankKeywordDescription());

    // The call whose context dies keeps its place in the line. Answers go out oldest first:
    // respond() reaches "Nathan Road", the first respondFailure() uses up "gone" without calling
    // anyone, the second reaches "Central", and the last respond() finds nothing waiting and
    // returns false.
    screen.reset();
    EXPECT_TRUE(geocoder.respond({22.3, 114.17}));
    EXPECT_TRUE(geocoder.respondFailure());
    EXPECT_TRUE(geocoder.respondFailure());
    EXPECT_FALSE(geocoder.respond({0, 0}));
    EXPECT_EQ(first.response->location, (GeoCoordinate{22.3, 114.17}));
    EXPECT_EQ(gone.calls, 0);
    EXPECT_EQ(second.error.description(), WebGeocoder::parseFailedDescription());
    EXPECT_FALSE(second.response.has_value());
}

// Run alone, in a process of its own, by the test below.
TEST(NetworkLibrary, DISABLED_LoadProbe)
{
    // GoogleTest skips tests named DISABLED_ unless told to run them. A fresh process is needed
    // because an earlier request would already have loaded the library.
    LoopbackHttpServer server;
    server.answer(200, R"({"results":[{"geometry":{"location":{"lat":22.28,"lng":114.16}}}]})");
    HttpWebGeocoder geocoder{QUrl(server.root())};
    Outcome blank;
    geocoder.geocodeAddress(QString(), {}, {}, {}, blank.completion());
    ASSERT_TRUE(testing_support::waitUntil([&] { return blank.calls > 0; }));
    EXPECT_FALSE(httpTransportLoaded()) << "a query that sends nothing";
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("trv_network")));

    Outcome sent;
    geocoder.geocodeAddress(QStringLiteral("Central"), {}, {}, {}, sent.completion());
    // Checked before the wait: the transport is loaded while the request is being made, not when
    // its answer arrives.
    EXPECT_TRUE(httpTransportLoaded());
    EXPECT_TRUE(testing_support::libraryMapped(QStringLiteral("trv_network")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return sent.calls > 0; }));
    EXPECT_TRUE(sent.response.has_value());
}

// Qt Network and the libraries it brings are loaded by the first exchange, not
// before: a program that sends nothing never loads them.
TEST(NetworkLibrary, IsLoadedByTheFirstExchangeOnly)
{
    QString output;
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("NetworkLibrary.DISABLED_LoadProbe"), &output))
        << output.toStdString();
}
