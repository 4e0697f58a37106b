/*
 * Checks the table of server addresses that the application keeps in its database, together with
 * the defaults used when no row is stored. A row has a key, a URL, an effect time and a server
 * time; update() compares the two times to decide whether the row replaces the rows of its key or
 * waits beside them, whereas save() writes it as it stands. Lookups take the row with the earliest
 * server time or build an address from the built-in server root. Later tests feed whole refresh
 * replies through TRVCommonDataController and change the root, the home folder or the database's
 * behaviour between lookups. Root, home, user defaults and statement faults are shared by the
 * process, so the order of steps matters, and the tests count on an empty table at their start.
 */
#include "DataController/Common/DataModel/Persistence/TRVBannerPersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"
#include "DataController/Common/TRVCommonDataController.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentHelper.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Folders.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

namespace {

using Row = TRVSystemURLPersistentData;

// In the day this is 04:00 UTC, which is noon at UTC+8.
constexpr qint64 kNoon = 1765512000000; // a server time, in milliseconds
// Being a qint64, it makes products such as 7 * 1440 * kMinute 64-bit.
constexpr qint64 kMinute = 60 * 1000;

// Builds a row in memory; nothing reaches the table before update() or save(). The times are
// passed on as decimal text, the form the setters take.
Row row(const QString& key, const QString& url, qint64 effect, qint64 server)
{
    Row r;
    r.setKey(key);
    r.setUrl(url);
    r.setEffectTime(QString::number(effect));
    r.setServerTime(QString::number(server));
    return r;
}

// The flag true asks for the earliest server time first, so the lists expected below are in order
// of server time and not of insertion.
QStringList urlsOf(const QString& key)
{
    QStringList urls;
    for (const Row& r : Row::getUrlsWithKey(key, true))
        urls << r.url();
    return urls;
}

class URLTable : public testing::Test
{
protected:
    // The root is static, so one left over from a test would change the defaults that the next
    // test expects.
    void TearDown() override { Row::setBuiltInServerRoot({}); }
    // The key that getQUBIXUrl() looks up, so rows stored under it decide the endpoint.
    const QString key = QStringLiteral("QUBIXurl");
};

} // namespace

TEST_F(URLTable, EmptyTableGivesTheDefaultsOfTheServerRoot)
{
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    EXPECT_EQ(store.QUBIXUrl(), QStringLiteral("http://127.0.0.1:8077/appTrv"));
    EXPECT_EQ(store.empUrl(), QStringLiteral("http://127.0.0.1:8077/emp/pic"));
    EXPECT_EQ(
        store.effectiveTimeUrl(),
        QStringLiteral(
            "http://127.0.0.1:8077/mobile/cn/sc/dynamic_functions/time/time.html?mediaSource=appIphone"));
    EXPECT_EQ(store.LanxServiceUrl(),
              QStringLiteral("http://127.0.0.1:8077/mobile/cn/sc/product_service/?mediaSource=cssAPP"));
    // Only the beginning is compared, because the rest depends on the country and language set on
    // the device.
    EXPECT_TRUE(store.homeADUrl().startsWith(QStringLiteral("http://127.0.0.1:8077/app/")));

    // The root the application was started with replaces the built-in one.
    Row::setBuiltInServerRoot(QStringLiteral("http://10.0.0.5:9000"));
    // The same store object answers with the new root, so the defaults are built when asked for
    // and not once at the start.
    EXPECT_EQ(store.QUBIXUrl(), QStringLiteral("http://10.0.0.5:9000/appTrv"));
    EXPECT_EQ(store.empUrl(), QStringLiteral("http://10.0.0.5:9000/emp/pic"));
}

TEST_F(URLTable, StoredRowsWinOverTheDefaults)
{
    struct Case
    {
        const char* key;
        // Pairs each key with the static lookup that should find it, which proves that the two
        // belong together.
        QString (*lookup)();
        const char* stored;
        const char* expected;
    };
    // The endpoint gets "appTrv" appended to the stored base, which is why its row ends in a
    // slash. The other three addresses come back exactly as stored.
    const Case cases[] = {
        {"QUBIXurl", &Row::getQUBIXUrl, "https://rpc.example/", "https://rpc.example/appTrv"},
        {"Lanxempurl", &Row::getEmpUrl, "https://pics.example/emp", "https://pics.example/emp"},
        {"Lanxtime", &Row::getEffectiveTimeUrl, "https://web.example/t", "https://web.example/t"},
        {"LanxFWurl", &Row::getLanxServiceUrl, "https://web.example/s", "https://web.example/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Effect and server time are equal, so the row is in effect at once.
        ASSERT_TRUE(row(QString::fromLatin1(c.key), QString::fromLatin1(c.stored), kNoon, kNoon).update());
        EXPECT_EQ(c.lookup(), QString::fromLatin1(c.expected));
    }
    ASSERT_TRUE(
        row(QStringLiteral("LanxADurl"), QStringLiteral("https://ads.example/"), kNoon, kNoon).update());
    // The stored base is extended by country and language parts, hence the comparison of the
    // beginning alone.
    EXPECT_TRUE(Row::getHomeADUrl().startsWith(QStringLiteral("https://ads.example/")));
}

TEST_F(URLTable, BannerURLNamesCountryAndLanguage)
{
    const QString base = QStringLiteral("https://ads.example/app/");
    struct Case
    {
        std::optional<QString> country;
        const char* language;
        const char* expected;
    };
    // The country is written in lower case and falls back to "cn" when it is missing or empty.
    // zh_TW gives "tc", zh_CN gives "sc", and the other languages here, an empty one included,
    // give "en".
    const Case cases[] = {
        {QStringLiteral("HK"), "zh_TW", "hk/tc/"}, {QStringLiteral("CN"), "zh_CN", "cn/sc/"},
        {QStringLiteral("JP"), "ja_JP", "jp/en/"}, {QStringLiteral("TW"), "en_US", "tw/en/"},
        {std::nullopt, "zh_CN", "cn/sc/"},         {QStringLiteral(""), "", "cn/en/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // This overload takes everything as arguments, so these cases do not depend on the
        // device's settings.
        EXPECT_EQ(Row::homeADUrl(base, c.country, QString::fromLatin1(c.language)),
                  base + QString::fromLatin1(c.expected));
    }

    // The device's own choices: Hong Kong in traditional Chinese; then a country code the device does not
    // know.
    TRVPersistentManager::getInstance().setM_countryCode(2);
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"),
                                                     {QStringLiteral("zh-Hant")});
    EXPECT_EQ(Row::getHomeADUrl(), QStringLiteral("http://127.0.0.1:8077/app/hk/tc/"));
    TRVPersistentManager::getInstance().setM_countryCode(11);
    // Only the country falls back; the language part stays "tc", as set above.
    EXPECT_EQ(Row::getHomeADUrl(), QStringLiteral("http://127.0.0.1:8077/app/cn/tc/"));
}

// A row is in effect once its effect time is not after its server time. Storing such a row clears
// its key completely, including rows still waiting for a later time.
TEST_F(URLTable, RowInEffectReplacesEveryRowOfItsKey)
{
    ASSERT_TRUE(row(key, QStringLiteral("old"), kNoon, kNoon).update());
    ASSERT_TRUE(row(key, QStringLiteral("later"), kNoon + 60 * kMinute, kNoon).update());
    ASSERT_TRUE(row(QStringLiteral("Lanxempurl"), QStringLiteral("other key"), kNoon, kNoon).update());
    // The second row takes effect 60 minutes after its server time, so it joined the first instead
    // of replacing it.
    ASSERT_EQ(urlsOf(key).size(), 2);

    ASSERT_TRUE(
        row(key, QStringLiteral("new"), kNoon + kMinute, kNoon + kMinute).update()); // effect == server
    EXPECT_EQ(urlsOf(key), QStringList{QStringLiteral("new")});
    // Replacement is limited to the row's own key.
    EXPECT_EQ(urlsOf(QStringLiteral("Lanxempurl")), QStringList{QStringLiteral("other key")});
}

TEST_F(URLTable, RowThatAppliesLaterJoinsTheRowInEffect)
{
    ASSERT_TRUE(row(key, QStringLiteral("https://now/"), kNoon, kNoon).update());
    // Sent at minute 1 for minute 60, so it is still 59 minutes ahead and must not push out the
    // address in use.
    ASSERT_TRUE(row(key, QStringLiteral("https://soon/"), kNoon + 60 * kMinute, kNoon + kMinute).update());
    EXPECT_EQ(urlsOf(key), (QStringList{QStringLiteral("https://now/"), QStringLiteral("https://soon/")}));
    EXPECT_EQ(Row::getQUBIXUrl(), QStringLiteral("https://now/appTrv")); // earliest server time wins
}

TEST_F(URLTable, LaterRowsStayAndOnlyTheLatestRowInEffectRemains)
{
    // Rows as earlier refreshes left them: two in effect (inserted directly) and one for later.
    for (const Row& stored :
         {row(key, QStringLiteral("oldest"), kNoon, kNoon),
          row(key, QStringLiteral("latest in effect"), kNoon + kMinute, kNoon + 2 * kMinute),
          row(key, QStringLiteral("tomorrow"), kNoon + 1440 * kMinute, kNoon + 3 * kMinute)}) {
        // The list hands out const rows, so each is copied before save(). Going through update()
        // would apply the replacement rules and could not leave two rows in effect.
        Row copy = stored;
        ASSERT_TRUE(copy.save());
    }
    // A new row for later still, sent at a time when only the first two are in effect.
    ASSERT_TRUE(
        row(key, QStringLiteral("next week"), kNoon + 7 * 1440 * kMinute, kNoon + 4 * kMinute).update());
    // Measured at the new row's server time, minute 4, the rows for minutes 0 and 1 are both in
    // effect, and the one for minute 1 is the later. The row for minute 1440 is still ahead and
    // stays.
    EXPECT_EQ(urlsOf(key), (QStringList{QStringLiteral("latest in effect"), QStringLiteral("tomorrow"),
                                        QStringLiteral("next week")}));
}

TEST_F(URLTable, TimesAreComparedToTheMillisecond)
{
    // 100 s apart: a single-precision reading would put both in one 128 s step and call the row in effect.
    ASSERT_TRUE(row(key, QStringLiteral("current"), kNoon, kNoon).update());
    ASSERT_TRUE(row(key, QStringLiteral("in 100 s"), kNoon + 100000, kNoon).update());
    EXPECT_EQ(urlsOf(key), (QStringList{QStringLiteral("current"), QStringLiteral("in 100 s")}));
    // One millisecond is enough to order two rows.
    ASSERT_TRUE(row(QStringLiteral("k"), QStringLiteral("b"), kNoon + 1, kNoon + 1).update());
    // Saved directly, because update() would treat it as in effect and delete "b". It is inserted
    // after "b" yet expected before it, so the order must come from the server time.
    Row earlier = row(QStringLiteral("k"), QStringLiteral("a"), kNoon, kNoon);
    ASSERT_TRUE(earlier.save());
    EXPECT_EQ(urlsOf(QStringLiteral("k")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // With false the order is turned round and the latest server time comes first.
    EXPECT_EQ(Row::getUrlsWithKey(QStringLiteral("k"), false).first().url(), QStringLiteral("b"));
}

TEST_F(URLTable, IncompleteRowsAreNotStoredAndLeaveTheKeyAlone)
{
    ASSERT_TRUE(row(key, QStringLiteral("kept"), kNoon, kNoon).update());
    struct Case
    {
        const char* name;
        QString key;
        QString url;
        QString effect;
        QString server;
    };
    // One minute after the kept row: if a row with these times were accepted for the key, it would
    // be in effect and delete "kept".
    const QString now = QString::number(kNoon + kMinute);
    // The last case uses a key without rows, to show that a refused row does not create its key
    // either.
    const Case cases[] = {
        {"empty URL", key, QString(), now, now},
        {"no key", QString(), QStringLiteral("u"), now, now},
        {"no effect time", key, QStringLiteral("u"), QString(), now},
        {"no server time", key, QStringLiteral("u"), now, QString()},
        {"no key, no rows yet", QStringLiteral("fresh"), QString(), now, now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built with the setters because row() takes numbers and cannot leave a time empty.
        Row r;
        r.setKey(c.key);
        r.setUrl(c.url);
        r.setEffectTime(c.effect);
        r.setServerTime(c.server);
        EXPECT_FALSE(r.update());
    }
    EXPECT_EQ(urlsOf(key), QStringList{QStringLiteral("kept")});
    // Counts the whole table, so a row stored under an empty key or under "fresh" would show here
    // too.
    EXPECT_TRUE(Row::findBySQL().size() == 1);
}

TEST_F(URLTable, TimeTextsReadByTheirLeadingDigits)
{
    struct Case
    {
        const char* text;
        std::optional<qint64> expected;
    };
    // Leading blanks are skipped, and reading stops at the first character that is no digit. A
    // text without digits gives 0, but an empty one gives none. A number too large is held at the
    // qint64 maximum, unlike figureWithResultDicKey(), which refuses it.
    const Case cases[] = {
        {"", std::nullopt}, {"1349020800000", 1349020800000},
        {"  42abc", 42},    {"abc", 0},
        {"-5", -5},         {"99999999999999999999", 9223372036854775807},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Row r;
        r.setServerTime(QString::fromLatin1(c.text));
        EXPECT_EQ(r.serverDate(), c.expected);
    }
}

TEST_F(URLTable, KeysFromTheServerAreBound)
{
    // The quotes in this key would end a literal if it were pasted into the statement's text.
    // Bound as a value, it matches its own row and no other.
    const QString odd = QStringLiteral("Xi'an' or key != '");
    ASSERT_TRUE(row(key, QStringLiteral("endpoint"), kNoon, kNoon).update());
    ASSERT_TRUE(row(odd, QStringLiteral("odd"), kNoon, kNoon).update());
    EXPECT_EQ(urlsOf(odd), QStringList{QStringLiteral("odd")});
    ASSERT_TRUE(Row::deleteUrlWithKey(odd));
    // Deleting the odd key must leave the rows of other keys in place.
    EXPECT_EQ(urlsOf(key), QStringList{QStringLiteral("endpoint")});
    EXPECT_TRUE(Row::getUrlsWithKey(QString(), true).isEmpty());
}

// The endpoint is asked for by every request and kept between asks: whatever
// changes the table, or which file the table lives in, shows at the next ask.
TEST_F(URLTable, TheEndpointFollowsEveryChangeOfItsTable)
{
    // What the lookup gives whenever the table has no row for the key.
    const QString fallback = QStringLiteral("http://127.0.0.1:8077/appTrv");
    QTemporaryDir otherHome;
    // Remembered before the steps change it, because a later step has to return to the same
    // database file.
    const QString home = platform::Folders::home();
    struct Step
    {
        const char* name;
        // Runs when its step is reached and not when the table of steps is built.
        std::function<void()> change;
        QString endpoint;
    };
    // The steps build on one another and cannot be reordered. The row for "d" stays in the first
    // home's file while the other home is in use, so it shows again on return without being stored
    // anew.
    const Step steps[] = {
        {"nothing stored", [] {}, fallback},
        {"a refresh stores a row", [&] { ASSERT_TRUE(row(key, QStringLiteral("https://a/"), kNoon, kNoon).update()); },
         QStringLiteral("https://a/appTrv")},
        {"a later refresh replaces it",
         [&] { ASSERT_TRUE(row(key, QStringLiteral("https://b/"), kNoon + kMinute, kNoon + kMinute).update()); },
         QStringLiteral("https://b/appTrv")},
        {"a row saved as it stands, with an earlier server time",
         [&] {
             // Its server time is a minute before that of "b", so it wins the lookup although it
             // was stored last.
             Row earlier = row(key, QStringLiteral("https://c/"), kNoon, kNoon);
             ASSERT_TRUE(earlier.save());
         },
         QStringLiteral("https://c/appTrv")},
        {"the key's rows deleted", [&] { ASSERT_TRUE(Row::deleteUrlWithKey(key)); }, fallback},
        {"a row again", [&] { ASSERT_TRUE(row(key, QStringLiteral("https://d/"), kNoon, kNoon).update()); },
         QStringLiteral("https://d/appTrv")},
        {"another home, another file", [&] { platform::Folders::setHome(otherHome.path()); }, fallback},
        {"back home", [&] { platform::Folders::setHome(home); }, QStringLiteral("https://d/appTrv")},
        {"the whole table cleared", [] { ASSERT_TRUE(Row::deleteAllObject()); }, fallback},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(Row::getQUBIXUrl(), step.endpoint);
        // The second ask may be answered from the kept value, which must agree with what the first
        // one read.
        EXPECT_EQ(Row::getQUBIXUrl(), step.endpoint) << "asked again";
    }
}

TEST_F(URLTable, AnEndpointThatCouldNotBeReadIsReadAgainNextTime)
{
    ASSERT_TRUE(row(key, QStringLiteral("https://stored/"), kNoon, kNoon).update());
    // Makes the statements that begin with "select" fail, so the stored row is there but cannot be
    // read.
    TRVDatabase::setStatementFault([](const QString& sql) { return sql.startsWith(QLatin1String("select")); });
    EXPECT_EQ(Row::getQUBIXUrl(), QStringLiteral("http://127.0.0.1:8077/appTrv"));
    TRVDatabase::setStatementFault({});
    // The default given during the failure must not have been kept as the answer; this ask has to
    // reach the table again.
    EXPECT_EQ(Row::getQUBIXUrl(), QStringLiteral("https://stored/appTrv"));
}

TEST_F(URLTable, RefreshThatFailsHalfWayKeepsTheKeysRows)
{
    ASSERT_TRUE(row(key, QStringLiteral("kept"), kNoon, kNoon).update());
    // Fails inserts alone, so the deletion that comes first in the refresh still goes through.
    TRVDatabase::setStatementFault(
        [](const QString& sql) { return sql.startsWith(QLatin1String("insert")); });
    Row replacement = row(key, QStringLiteral("replacement"), kNoon + kMinute, kNoon + kMinute);
    const bool stored = replacement.update(); // deletes the old row, then fails to insert
    // The fault is static and would otherwise stay in force for later statements.
    TRVDatabase::setStatementFault({});
    EXPECT_FALSE(stored);
    // A row that was not stored must not carry a database id.
    EXPECT_EQ(replacement.pk(), 0);
    // The old row is back, so deletion and insertion have to be undone together when either fails.
    EXPECT_EQ(urlsOf(key), QStringList{QStringLiteral("kept")});
}

TEST_F(URLTable, RefreshReplyIsConvertedAndStoredInReplyOrder)
{
    // The status "0" and the error code do not stop the rows from being stored. The times come as
    // a number, as texts and as null. The last row's server time is 60000 ms after the first one's
    // and its effect time has been reached, so it replaces the first when stored after it.
    const QVariantMap reply = QJsonDocument::fromJson(R"({"status": "0", "errCode": "001", "message": "m",
        "result": {"results": [
          {"urlName": "rpc", "urlKey": "QUBIXurl", "urlValue": "https://a/", "effectTm": 1765512000000, "presentTm": "1765512000000"},
          {"urlName": "pics", "urlKey": "Lanxempurl", "urlValue": "", "effectTm": "1", "presentTm": "1"},
          {"urlName": "new", "urlKey": "SomethingNew", "urlValue": "https://n/", "effectTm": null, "presentTm": "5"},
          {"urlName": "rpc2", "urlKey": "QUBIXurl", "urlValue": "https://b/", "effectTm": "1765512000000", "presentTm": "1765512060000"}
        ]}})")
                                  .toVariant()
                                  .toMap();
    // One call both converts the reply and stores its rows; the list returned still holds the
    // entries that are not stored.
    const TRVSystemURLListOutputUIData list =
        TRVCommonDataController().systemURLListWithDictionary(reply, platform::Error::success());

    ASSERT_EQ(list.results().size(), 4);
    EXPECT_EQ(list.results().at(0).key(), QStringLiteral("QUBIXurl"));
    EXPECT_EQ(list.results().at(0).effectTime(), QStringLiteral("1765512000000"));
    // The "urlName" of the reply is not carried into the row's description.
    EXPECT_TRUE(list.results().at(0).desc().isEmpty());
    // The null time arrives as empty text, which is why update() refuses this row.
    EXPECT_EQ(list.results().at(2).effectTime(), QStringLiteral(""));
    EXPECT_EQ(list.results().at(3).url(), QStringLiteral("https://b/"));
    // The reply has these three envelope fields, but they are not passed on to the list.
    EXPECT_FALSE(list.status().has_value());
    EXPECT_FALSE(list.errorCode().has_value());
    EXPECT_FALSE(list.message().has_value());

    // The last row, in effect, replaced the first; the empty URL and the row without an effect time were
    // skipped.
    EXPECT_EQ(urlsOf(QStringLiteral("QUBIXurl")), QStringList{QStringLiteral("https://b/")});
    EXPECT_TRUE(urlsOf(QStringLiteral("Lanxempurl")).isEmpty());
    EXPECT_TRUE(urlsOf(QStringLiteral("SomethingNew")).isEmpty());
    EXPECT_TRUE(Row::findFirstBySQL()->desc().isEmpty());
}

TEST_F(URLTable, FailedRefreshStoresNothing)
{
    ASSERT_TRUE(row(key, QStringLiteral("kept"), kNoon, kNoon).update());
    const platform::Error timeout(QStringLiteral("HttpEngine"), -10001,
                                  QStringLiteral("http engine is timeout"));
    // Two shapes of a failed reply: one without any result, and one whose "results" is an empty
    // text instead of a list.
    for (const QVariantMap& reply :
         {QVariantMap{{QStringLiteral("method"), QStringLiteral("qubix.getSystemUrl")}},
          QVariantMap{
              {QStringLiteral("result"), QVariantMap{{QStringLiteral("results"), QStringLiteral("")}}}}}) {
        const TRVSystemURLListOutputUIData list =
            TRVCommonDataController().systemURLListWithDictionary(reply, timeout);
        EXPECT_TRUE(list.results().isEmpty());
        EXPECT_FALSE(list.status().has_value());
    }
    // The row stored before the failure is still there, and nothing was added under another key.
    EXPECT_EQ(Row::findBySQL().size(), 1);
}

// The table names pages in the language of the country it was asked for: an
// answer asked before the country changed (the first start's region choice)
// may come after the one asked for the country chosen, and is not kept.
TEST_F(URLTable, ATableAskedForAnotherCountryThanTheOneChosenNowIsNotKept)
{
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 4); // the United States
    // Both replies carry the same key and the same times, already in effect. If the late one were
    // stored, it would replace the first, so the URL left in the table tells which was accepted.
    const auto reply = [this](const char* askedFor, const char* page) {
        return QVariantMap{
            {QStringLiteral("region_code"), QString::fromLatin1(askedFor)},
            {QStringLiteral("result"),
             QVariantMap{{QStringLiteral("results"),
                          QVariantList{QVariantMap{{QStringLiteral("urlKey"), key},
                                                   {QStringLiteral("urlValue"), QString::fromLatin1(page)},
                                                   {QStringLiteral("effectTm"), QString::number(kNoon)},
                                                   {QStringLiteral("presentTm"), QString::number(kNoon)}}}}}}};
    };
    // "US" matches the country chosen above, so this table is kept.
    TRVCommonDataController().systemURLListWithDictionary(reply("US", "https://a/time.html?script=en"),
                                                          platform::Error::success());
    const TRVSystemURLListOutputUIData late =
        TRVCommonDataController().systemURLListWithDictionary(reply("CN", "https://a/time.html"),
                                                              platform::Error::success());
    // The answer for the other country is still converted and handed to the caller; only storing
    // it is left out.
    EXPECT_EQ(late.results().size(), 1) << "heard as it came";
    EXPECT_EQ(urlsOf(key), QStringList{QStringLiteral("https://a/time.html?script=en")});
}

// What a server told the application about its addresses belongs to that
// server's root: started again on the same home with another server, the
// application asks the one it was given and follows no address of the other.
TEST_F(URLTable, AServerRootReadsNoAddressAnotherRootSent)
{
    const QString first = QStringLiteral("http://127.0.0.1:9001/");
    const QString second = QStringLiteral("http://127.0.0.1:9002/");
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // Both arguments are left empty, and the banner saved below for "CN" is still counted.
    const auto banners = [] { return TRVBannerPersistentData::findCacheBannerWithCountryCode({}, {}).size(); };
    struct Step
    {
        const char* name;
        std::function<void()> change;
        QString endpoint;
        QString pictures;
        qsizetype banners;
        // A single space is what the manager returns when the current root has no prefix of its
        // own.
        QString courierPrefix;
    };
    // Each step starts from what the one before left. Changing the root drops the stored addresses
    // and banners for good, so returning to the first server gives its defaults. The courier
    // prefix is kept for each root and comes back.
    const Step steps[] = {
        {"the first server's table, banner and courier prefix",
         [&] {
             // The root comes first, because what is stored afterwards belongs to the root in
             // force at that moment.
             Row::setBuiltInServerRoot(first);
             ASSERT_TRUE(row(key, first + QStringLiteral("rpc/"), kNoon, kNoon).update());
             ASSERT_TRUE(row(QStringLiteral("Lanxempurl"), first + QStringLiteral("pics"), kNoon, kNoon).update());
             TRVBannerPersistentData banner;
             banner.setPicUrl(first + QStringLiteral("img/banner/a.png"));
             banner.setCountryCode(QStringLiteral("CN"));
             banner.setLanguageType(QStringLiteral("zh-s"));
             ASSERT_TRUE(banner.save());
             store.setM_courierImageUrlPrefix(first + QStringLiteral("courier/"));
         },
         first + QStringLiteral("rpc/appTrv"), first + QStringLiteral("pics"), 1, first + QStringLiteral("courier/")},
        {"started with another server", [&] { Row::setBuiltInServerRoot(second); }, second + QStringLiteral("appTrv"),
         second + QStringLiteral("emp/pic"), 0, QStringLiteral(" ")},
        {"which sends its own table",
         [&] { ASSERT_TRUE(row(key, second + QStringLiteral("rpc/"), kNoon, kNoon).update()); },
         second + QStringLiteral("rpc/appTrv"), second + QStringLiteral("emp/pic"), 0, QStringLiteral(" ")},
        {"back on the first server: its table left with the change, its courier prefix is its own",
         [&] { Row::setBuiltInServerRoot(first); }, first + QStringLiteral("appTrv"), first + QStringLiteral("emp/pic"),
         0, first + QStringLiteral("courier/")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(store.QUBIXUrl(), step.endpoint);
        EXPECT_EQ(store.empUrl(), step.pictures);
        EXPECT_EQ(banners(), step.banners);
        EXPECT_EQ(store.m_courierImageUrlPrefix(), step.courierPrefix);
    }
}

// A home written before the table was kept by server root: its rows name no
// root, so whichever server the application is given, it asks that one.
TEST_F(URLTable, ATableThatNamesNoServerRootIsNotUsed)
{
    const QString path = TRVPersistentHelper::databaseFilePath({}, Row::defaultDatabaseName());
    // SQLite creates a missing database file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A name of its own keeps this connection from replacing another one that Qt has registered.
    const QString connection = QStringLiteral("url-table-without-root");
    {
        // The database and query objects live in this block so that they are gone before
        // removeDatabase(), which must not be called while either is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The older layout: the columns hold a row's texts, but none names a server root.
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE TRVSystemURLPersistentData(id integer primary key "
                                              "autoincrement, desc TEXT, key TEXT, url TEXT, effectTime TEXT, "
                                              "serverTime TEXT)")));
        // A complete row, in effect by its times, so nothing but the missing root can be the
        // reason for ignoring it.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO TRVSystemURLPersistentData(key, url, effectTime, serverTime) "
                                              "VALUES ('QUBIXurl', 'http://127.0.0.1:9001/', '1', '1')")));
    }
    QSqlDatabase::removeDatabase(connection);

    Row::setBuiltInServerRoot(QStringLiteral("http://127.0.0.1:9002/"));
    // The old row has exactly this key, yet the answer is the default of the root just set.
    EXPECT_EQ(Row::getQUBIXUrl(), QStringLiteral("http://127.0.0.1:9002/appTrv"));
    EXPECT_TRUE(urlsOf(key).isEmpty()) << "the rows of the unknown server are gone";
    // The table must also accept new rows after the old layout was found, and not just come up
    // empty.
    ASSERT_TRUE(row(key, QStringLiteral("http://127.0.0.1:9002/rpc/"), kNoon, kNoon).update());
    EXPECT_EQ(Row::getQUBIXUrl(), QStringLiteral("http://127.0.0.1:9002/rpc/appTrv"));
}
