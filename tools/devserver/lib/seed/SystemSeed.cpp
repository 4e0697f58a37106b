// Sample data of the system family: the URL table and the banners.
#include "seed/Seed.h"

#include "store/Store.h"

#include <QStringList>

namespace devserver {

namespace {

// 2024-01-01 00:00 UTC: long in effect.
const QString kEffective = QStringLiteral("1704067200000");

} // namespace

// Runs one insert per table entry and returns false at the first that fails. Rows inserted before
// it are not undone here, so a caller that gets false must reckon with a part-filled table.
bool seedUrls(Store& store)
{
    struct Url
    {
        const char* name;
        const char* key;
        const char* value;
    };
    // The client appends "appTrv" to the endpoint root and "<country>/<language>/" to the banner base.
    const Url urls[] = {
        {"接口地址", "QUBIXurl", "{server}"},
        {"广告图片", "LanxADurl", "{server}app/"},
        {"快递员头像", "Lanxempurl", "{server}emp/pic"},
        {"时效查询", "Lanxtime", "{server}mobile/cn/sc/dynamic_functions/time/time.html?mediaSource=appIphone"},
        {"产品服务", "LanxFWurl", "{server}mobile/cn/sc/product_service/?mediaSource=cssAPP"},
    };
    for (const Url& url : urls) {
        // The placeholder {server} goes into the row as it stands; no root is known at this point,
        // so whatever reads the row has to fill it in. fromUtf8 is needed for the names, which are
        // not ASCII.
        if (!store.exec(QStringLiteral("INSERT INTO system_url (urlName, urlKey, urlValue, effectTm)"
                                       " VALUES (:name, :key, :value, :effect)"),
                        {{QStringLiteral("name"), QString::fromUtf8(url.name)},
                         {QStringLiteral("key"), QString::fromUtf8(url.key)},
                         {QStringLiteral("value"), QString::fromUtf8(url.value)},
                         {QStringLiteral("effect"), kEffective}}))
            return false;
    }
    return true;
}

// Expands each region into as many rows as its count says, 15 in all for the ten regions, and
// stops with false at the first failed insert.
bool seedBanners(Store& store)
{
    struct Region
    {
        const char* region;
        const char* language;
        int count;
    };
    const Region regions[] = {
        {"CN", "zh_CN", 3}, {"HK", "zh_TW", 2}, {"TW", "zh_TW", 2}, {"MC", "zh_TW", 1}, {"US", "en_US", 2},
        {"JP", "en_US", 1}, {"KR", "en_US", 1}, {"MY", "en_US", 1}, {"SG", "en_US", 1}, {"AU", "en_US", 1},
    };
    for (const Region& region : regions) {
        // Only the URLs take the lower-case code; the regionCode column keeps the upper-case one.
        const QString code = QString::fromLatin1(region.region).toLower();
        // Picture and page numbers start at 1: CN with count 3 gives cn-1.png to cn-3.png and
        // promo-1.html to promo-3.html under pages/cn/. A count of 0 would give no row.
        for (int i = 1; i <= region.count; ++i) {
            if (!store.exec(QStringLiteral("INSERT INTO banner (imageUrl, pageUrl, regionCode, languageCode)"
                                           " VALUES (:image, :page, :region, :language)"),
                            {{QStringLiteral("image"), QStringLiteral("{server}img/banner/%1-%2.png").arg(code).arg(i)},
                             {QStringLiteral("page"), QStringLiteral("{server}pages/%1/promo-%2.html").arg(code).arg(i)},
                             {QStringLiteral("region"), QString::fromLatin1(region.region)},
                             {QStringLiteral("language"), QString::fromLatin1(region.language)}}))
                return false;
        }
    }
    return true;
}

} // namespace devserver
