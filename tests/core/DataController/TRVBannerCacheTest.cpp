#include "DataControllerTestSupport.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVBannerPersistentData.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"

#include "Error.h"
#include "Scheduler.h"
#include "UserDefaults.h"
#include "server/FaultPlan.h"

#include <gtest/gtest.h>

namespace {

using Row = TRVBannerPersistentData;

// Builds a row without saving it. The page address is made from the picture, "old1" giving
// "old1.html", so the tests need to compare only pictures.
Row row(const QString& country, const QString& language, const QString& picture)
{
    Row r;
    r.setPicUrl(picture);
    r.setPageUrl(QString(picture + QStringLiteral(".html")));
    r.setCountryCode(country);
    r.setLanguageType(language);
    return r;
}

// The cache as "country/language/picture", in stored order.
QStringList cached()
{
    // Ordering by id shows new rows after those that were kept, so the expected lists also tell
    // replaced rows from untouched ones. A row without a language shows as "CN//new1".
    QStringList rows;
    for (const Row& r : Row::findBySQL(TRVSqlClause("order by id")))
        rows << QString(r.countryCode() + u'/' + r.languageType() + u'/' + r.picUrl());
    return rows;
}

// An absent code leaves its key out of the item altogether, which is how the tests make a banner
// without a region or language. The answer's regionCode and languageCode end up as the row's
// countryCode and languageType.
QVariantMap banner(const QString& picture, const std::optional<QString>& region, const std::optional<QString>& language)
{
    QVariantMap item{{QStringLiteral("imageUrl"), QVariant(picture)},
                     {QStringLiteral("pageUrl"), QVariant(QString(picture + QStringLiteral(".html")))}};
    if (region)
        item.insert(QStringLiteral("regionCode"), *region);
    if (language)
        item.insert(QStringLiteral("languageCode"), *language);
    return item;
}

// The list is passed as a plain QVariant so that a test can also put null or text in its place.
QVariantMap reply(const QVariant& adPicUrls, const QString& status = QStringLiteral("1"))
{
    return {{QStringLiteral("status"), status},
            {QStringLiteral("errCode"), QStringLiteral("")},
            {QStringLiteral("message"), QStringLiteral("")},
            {QStringLiteral("result"), QVariantMap{{QStringLiteral("adPicUrls"), adPicUrls}}},
            {QStringLiteral("method"), QStringLiteral("getAdPicUrls")}};
}

// Banner lists as the listeners received them: the pictures of each broadcast.
struct BannerListener : RecordingListener
{
    BannerListener()
    {
        // The handler keeps a pointer to this very object, so a copy of the listener would go on
        // filling the lists of the original.
        onHeard = [this](const QString&, const TRVOutputUIData* data) {
            QStringList pictures;
            // A broadcast without a banner record still adds an empty list, so the size of lists
            // counts broadcasts and not just those with pictures.
            if (const auto* images = recordAs<TRVAdvertisementImagesOutputUIData>(data)) {
                for (const TRVAdvertisementImageItemOutputUIData& item : images->adPicUrls())
                    pictures << item.picUrl();
            }
            lists.push_back(pictures);
        };
    }
    std::vector<QStringList> lists;
};

class BannerAnswer : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void answer(const QVariantMap& result, const platform::Error& error = platform::Error::success())
    {
        // Enters where the HTTP layer would report its result, so no server is needed. The tests
        // check broadcasts and rows right after answer() returns, so work put off by the callback
        // has to be finished by settle().
        fixture.service.manager.TRVHttpService_OnGetAdvertisementImage({error, result});
        testing_support::clock().settle();
    }

    FacadeFixture fixture;
    BannerListener listener;
};

} // namespace

TEST_F(BannerAnswer, TheServersBannersReplaceTheCachedRowsOfItsFirstBannersCodes)
{
    const QString cn = QStringLiteral("CN"), hk = QStringLiteral("HK"), zh = QStringLiteral("zh_CN"),
                  tw = QStringLiteral("zh_TW");
    struct Case
    {
        const char* name;
        QList<Row> before;
        QVariantList banners;
        QStringList broadcast;
        QStringList after;
    };
    // The first banner alone decides which rows are deleted, even if it has no picture and is
    // itself neither broadcast nor stored. A missing language deletes nothing, while a missing
    // country matches every country: {new, no country, zh_CN} removes CN/zh_CN/a and HK/zh_CN/b
    // but leaves HK/zh_TW/c. The new rows are then added behind the remaining ones.
    const Case cases[] = {
        {"same codes: replaced",
         {row(cn, zh, "old1"), row(cn, zh, "old2"), row(hk, tw, "hk1")},
         {banner("new1", cn, zh), banner("new2", cn, zh)},
         {"new1", "new2"},
         {"HK/zh_TW/hk1", "CN/zh_CN/new1", "CN/zh_CN/new2"}},
        {"first banner without a picture still replaces, and is left out",
         {row(cn, zh, "old1")},
         {banner("", cn, zh), banner("new2", cn, zh)},
         {"new2"},
         {"CN/zh_CN/new2"}},
        {"first banner without a language deletes nothing",
         {row(cn, zh, "old1")},
         {banner("new1", cn, std::nullopt), banner("new2", cn, zh)},
         {"new1", "new2"},
         {"CN/zh_CN/old1", "CN//new1", "CN/zh_CN/new2"}},
        {"first banner without a country replaces its language in every country",
         {row(cn, zh, "a"), row(hk, zh, "b"), row(hk, tw, "c")},
         {banner("new", std::nullopt, zh)},
         {"new"},
         {"HK/zh_TW/c", "/zh_CN/new"}},
        {"codes with a quote are values, not statement text",
         {row(cn, zh, "a"), row(QStringLiteral("X'Y"), zh, "b")},
         {banner("new", QStringLiteral("X'Y"), zh)},
         {"new"},
         {"CN/zh_CN/a", "X'Y/zh_CN/new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Row::deleteAllObject());
        // Saves a copy of each row, so the table of cases stays as written.
        for (Row r : c.before)
            ASSERT_TRUE(r.save());
        // Broadcasts of the case before would otherwise be counted, and front() would return the
        // wrong one.
        listener.lists.clear();
        listener.heard.clear();

        answer(reply(c.banners));
        ASSERT_EQ(listener.lists.size(), 1u);
        EXPECT_EQ(listener.lists.front(), c.broadcast);
        EXPECT_EQ(listener.heard.front().name, QStringLiteral("GetAdvertisementImagesDidFinished"));
        EXPECT_EQ(listener.heard.front().status, QStringLiteral("1"));
        // Cache and broadcast may differ: in the case without a language two pictures are
        // broadcast, but three rows are stored, because old1 was not deleted.
        EXPECT_EQ(cached(), c.after);
    }
}

TEST_F(BannerAnswer, AnAnswerWithoutBannersLeavesTheCacheAlone)
{
    const platform::Error timeout(QStringLiteral("HttpEngine"), -10001, QStringLiteral("http engine is timeout"));
    struct Case
    {
        const char* name;
        QVariantMap result;
        platform::Error error;
        std::optional<QString> status;
        std::optional<QString> message;
    };
    // The first three count as successes with status "1" although they bring no usable list. A
    // refusal passes on the server's own status and message. A transport failure has no status at
    // all, and its message is 网络异常 whatever the error's own text says.
    const Case cases[] = {
        {"empty list", reply(QVariantList()), platform::Error::success(), QStringLiteral("1"), QStringLiteral("")},
        {"null list", reply(QVariant::fromValue(nullptr)), platform::Error::success(), QStringLiteral("1"), QStringLiteral("")},
        {"text instead of a list", reply(QStringLiteral("none")), platform::Error::success(), QStringLiteral("1"), QStringLiteral("")},
        {"refused", {{"status", "0"}, {"errCode", "500"}, {"message", "系统繁忙"}}, platform::Error::success(), QStringLiteral("0"),
         QStringLiteral("系统繁忙")},
        {"transport failure", {{"method", "getAdPicUrls"}, {"region_code", "CN"}}, timeout, std::nullopt, QStringLiteral("网络异常")},
    };
    // Saved once, before the loop, so the same row has to survive all the cases one after another.
    Row kept = row(QStringLiteral("CN"), QStringLiteral("zh_CN"), QStringLiteral("kept"));
    ASSERT_TRUE(kept.save());
    platform::UserDefaults::standard().setInteger(QStringLiteral("RegionType"), 7); // no string table: the key itself
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.lists.clear();
        listener.heard.clear();
        answer(c.result, c.error);
        ASSERT_EQ(listener.heard.size(), 1u);
        // A broadcast is made even when there is nothing to show, so a screen that waits learns
        // that the request is over.
        EXPECT_EQ(listener.lists.front(), QStringList());
        EXPECT_EQ(listener.heard.front().status, c.status);
        EXPECT_EQ(listener.heard.front().message, c.message);
        EXPECT_EQ(cached(), QStringList{"CN/zh_CN/kept"});
    }
}

TEST(BannerCache, ReadsOneCountryAndLanguageWithDefaultsAndWithoutEmptyPictures)
{
    EXPECT_FALSE(TRVAdvertisementImagesOutputUIData::getCacheDataWithWithCountryCode(QStringLiteral("CN"), QStringLiteral("zh_CN")))
        << "nothing cached: no record at all";

    // The row with an empty picture is stored like the others. It must be left out when reading,
    // yet still be counted and deleted with its language.
    for (Row r : {row("CN", "zh-s", "default1"), row("CN", "zh-s", ""), row("CN", "zh-s", "default2"),
                  row("HK", "zh_TW", "hk"), row("CN", "zh_CN", "cn")})
        ASSERT_TRUE(r.save());
    struct Case
    {
        QString country;
        QString language;
        std::optional<QStringList> pictures;
    };
    // A missing country is read as CN and a missing language as zh-s, each on its own: no country
    // with zh_CN finds "cn". Codes that are given are not replaced, so HK with zh_CN finds
    // nothing, though both codes occur in other rows.
    const Case cases[] = {
        {QString(), QString(), QStringList{"default1", "default2"}},
        {QStringLiteral("CN"), QString(), QStringList{"default1", "default2"}},
        {QString(), QStringLiteral("zh_CN"), QStringList{"cn"}},
        {QStringLiteral("HK"), QStringLiteral("zh_TW"), QStringList{"hk"}},
        {QStringLiteral("HK"), QStringLiteral("zh_CN"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.country + u'/' + c.language).toStdString());
        const auto record = TRVAdvertisementImagesOutputUIData::getCacheDataWithWithCountryCode(c.country, c.language);
        // Stops here if only one side has a value, since the comparison further down reads through
        // both.
        ASSERT_EQ(record.has_value(), c.pictures.has_value());
        if (!record)
            continue;
        // A record from the cache poses as a successful answer with status "1", but has no error
        // code or message, not even empty ones.
        EXPECT_EQ(record->status(), QStringLiteral("1"));
        EXPECT_EQ(record->errorCode(), std::nullopt);
        EXPECT_EQ(record->message(), std::nullopt);
        QStringList pictures;
        for (const auto& item : record->adPicUrls())
            pictures << item.picUrl();
        EXPECT_EQ(pictures, *c.pictures);
    }

    // Without a language nothing is deleted; without a country the language goes everywhere.
    EXPECT_FALSE(TRVAdvertisementImagesOutputUIData::deleteCacheBannerWithCountryCode(QStringLiteral("CN"), QString()));
    // All five rows are still there, among them the one with the empty picture, which cached()
    // does not filter out.
    EXPECT_EQ(cached().size(), 5);
    EXPECT_TRUE(TRVAdvertisementImagesOutputUIData::deleteCacheBannerWithCountryCode(QString(), QStringLiteral("zh-s")));
    // The three zh-s rows are gone, including the one without a picture. The other two keep their
    // order.
    EXPECT_EQ(cached(), (QStringList{"HK/zh_TW/hk", "CN/zh_CN/cn"}));
}

// --- Over loopback, with the stand-in server's sample banners ---------------

class BannersFromTheServer : public StandInServerTest
{
};

TEST_F(BannersFromTheServer, TheCachedListComesAtOnceAndTheServersAfterIt)
{
    // A country the device does not know reads and is answered as the mainland.
    for (const int country : {0, 10}) {
        SCOPED_TRACE(country);
        ASSERT_TRUE(Row::deleteAllObject());
        // The country and language have to be set before the call. The rows of the pass before are
        // deleted above, so each country starts like a first launch.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), country);
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
        BannerListener listener;
        facade().addObserver(&listener);

        facade().getAdvertisementImage(); // first launch: nothing cached
        // With an empty cache nothing is broadcast inside the call, not even an empty list, so the
        // first list heard is the server's.
        EXPECT_TRUE(listener.lists.empty());
        ASSERT_TRUE(testing_support::waitUntil([&] { return listener.lists.size() == 1; }));
        const QString root = server().rootUrl();
        // The expected addresses are built from the running server's root, and the broadcast must
        // carry them in full, not as relative paths.
        const QStringList served{root + "img/banner/cn-1.png", root + "img/banner/cn-2.png", root + "img/banner/cn-3.png"};
        EXPECT_EQ(listener.lists.front(), served);
        EXPECT_EQ(listener.heard.front().status, QStringLiteral("1"));
        // The server's own log shows how the request arrived: in plain form and without
        // parameters.
        const auto request = server().requestLog().last(QStringLiteral("getAdPicUrls"));
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->enciphered);
        EXPECT_FALSE(request->hasParams);

        facade().getAdvertisementImage();
        // Checked without waiting. The answer to the first call has filled the cache, so the
        // second call broadcasts twice: the cached list before it returns, and the server's list
        // later.
        ASSERT_EQ(listener.lists.size(), 2u) << "the cached list is broadcast inside the call";
        EXPECT_EQ(listener.lists.back(), served);
        EXPECT_EQ(listener.heard.back().errorCode, std::nullopt);
        ASSERT_TRUE(testing_support::waitUntil([&] { return listener.lists.size() == 3; }));
        EXPECT_EQ(listener.lists.back(), served);
        // Three rows and not six: the second answer replaced those of the first instead of adding
        // to them.
        EXPECT_EQ(cached().size(), 3);
        // The listener lives for one pass only and must be removed before it is destroyed, or the
        // facade would go on calling it.
        facade().removeObserver(&listener);
    }
}

TEST_F(BannersFromTheServer, AFailedRequestFollowsTheCachedListAndKeepsIt)
{
    // With this language, and no country set by the test, the cache is read for CN and zh_CN, the
    // codes of the row saved next. A row under other codes would not be found, and the first of
    // the two broadcasts would be missing.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
    Row kept = row(QStringLiteral("CN"), QStringLiteral("zh_CN"), QStringLiteral("kept"));
    ASSERT_TRUE(kept.save());
    // The server closes the connection instead of answering, so the request ends as a transport
    // failure and not as a refusal with a status.
    server().faults().set(QStringLiteral("getAdPicUrls"), devserver::Fault{devserver::Fault::Kind::Close, 0});
    BannerListener listener;
    facade().addObserver(&listener);

    facade().getAdvertisementImage();
    // Two broadcasts come from one call: the cached list first, then the failure with an empty
    // list. A listener must therefore not take the empty list to mean that the cache is empty.
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.lists.size() == 2; }));
    EXPECT_EQ(listener.lists.front(), QStringList{"kept"});
    EXPECT_EQ(listener.lists.back(), QStringList());
    // The missing status marks the failure; a refusal by the server would bring "0".
    EXPECT_EQ(listener.heard.back().status, std::nullopt);
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
    EXPECT_EQ(cached(), QStringList{"CN/zh_CN/kept"});
}
