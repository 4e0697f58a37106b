// The system family: the URL table and the advertisement banners, the
// server's clock, welcome pictures, the version check, share links and the
// base of courier photos.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "store/Store.h"

#include <QDateTime>
#include <QJsonArray>

namespace devserver {

namespace {

// Serves the stored URL table in id order. Each address goes through expandServerRoot() with the
// call, as do the addresses the other handlers send.
QJsonObject systemUrls(const Call& call, Store& store)
{
    const auto rows = store.select(QStringLiteral(
        "SELECT urlName, urlKey, urlValue, effectTm, presentTm FROM system_url ORDER BY id"));
    // Only a failed query is an error; an empty table still succeeds, with an empty "results"
    // list.
    if (!rows)
        return storeFailure(call.method, store.errorString());
    // A row without its own time stamp is stamped with the time of the answer, as the server does.
    const QString now = QString::number(QDateTime::currentMSecsSinceEpoch());
    QJsonArray results;
    for (const QVariantMap& row : *rows) {
        // Only NULL takes the time of the answer, and an empty text is sent as it stands. The time
        // is read once before the loop, so all unstamped rows of one answer carry the same value.
        // A NULL effectTm gets no such default and goes out as an empty text.
        const QVariant present = row.value(QStringLiteral("presentTm"));
        results.append(QJsonObject{
            {QStringLiteral("urlName"), row.value(QStringLiteral("urlName")).toString()},
            {QStringLiteral("urlKey"), row.value(QStringLiteral("urlKey")).toString()},
            {QStringLiteral("urlValue"), expandServerRoot(row.value(QStringLiteral("urlValue")).toString(), call)},
            {QStringLiteral("effectTm"), row.value(QStringLiteral("effectTm")).toString()},
            {QStringLiteral("presentTm"), present.isNull() ? now : present.toString()},
        });
    }
    return Envelope::success(QJsonObject{{QStringLiteral("results"), results}});
}

// Banners of the device's country and language from the header fields; of
// its country in any language when none match; none at all is a valid answer.
QJsonObject advertisementPictures(const Call& call, Store& store)
{
    // A request that names no region is treated as the mainland's, in both queries below.
    const QString region = call.header(QStringLiteral("region_code")).isEmpty()
                               ? QStringLiteral("CN")
                               : call.header(QStringLiteral("region_code"));
    const QString language = call.header(QStringLiteral("language_code"));
    const QString columns = QStringLiteral("SELECT imageUrl, pageUrl, regionCode, languageCode FROM banner ");
    auto rows = store.select(columns + QStringLiteral("WHERE regionCode = :region AND languageCode = :language ORDER BY id"),
                             {{QStringLiteral("region"), region}, {QStringLiteral("language"), language}});
    // The second query runs only when the first succeeded without a row. If HK has banners but
    // none in the language asked for, all of HK's banners are returned, whatever their language. A
    // failed first query skips this step and is reported by the check below, which covers both
    // queries.
    if (rows && rows->isEmpty())
        rows = store.select(columns + QStringLiteral("WHERE regionCode = :region ORDER BY id"),
                            {{QStringLiteral("region"), region}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    QJsonArray pictures;
    for (const QVariantMap& row : *rows) {
        // Region and language come from the row and not from the request, so after the fallback
        // the client can see which language each banner really has.
        pictures.append(QJsonObject{
            {QStringLiteral("imageUrl"), expandServerRoot(row.value(QStringLiteral("imageUrl")).toString(), call)},
            {QStringLiteral("pageUrl"), expandServerRoot(row.value(QStringLiteral("pageUrl")).toString(), call)},
            {QStringLiteral("regionCode"), row.value(QStringLiteral("regionCode")).toString()},
            {QStringLiteral("languageCode"), row.value(QStringLiteral("languageCode")).toString()},
        });
    }
    return Envelope::success(QJsonObject{{QStringLiteral("adPicUrls"), pictures}});
}

// Gives milliseconds since the epoch as text, the same form systemUrls() uses for its default
// stamp. The shipment lists' serverTime() differs: it gives a formatted local time.
QJsonObject serverTimeMethod(const Call&, Store&)
{
    return Envelope::success(
        QJsonObject{{QStringLiteral("serverTime"), QString::number(QDateTime::currentMSecsSinceEpoch())}});
}

// Answers with the same two pictures for any code that is not empty, and sends the code back with
// each. The store is not consulted.
QJsonObject welcomeImages(const Call& call, Store&)
{
    const QString code = call.param(QStringLiteral("code"));
    if (code.isEmpty())
        return Envelope::failure(QStringLiteral("参数错误"), Envelope::kBadParameter);
    QJsonArray images;
    for (const char* picture : {"welcome1", "welcome2"}) {
        // The period is fixed, so the answer does not depend on the clock. The region is the
        // header's own value, without the mainland default that the banners use.
        images.append(QJsonObject{
            {QStringLiteral("code"), code},
            {QStringLiteral("startTM"), QStringLiteral("1704067200000")},
            {QStringLiteral("endTM"), QStringLiteral("4102444800000")},
            {QStringLiteral("regionCode"), call.header(QStringLiteral("region_code"))},
            {QStringLiteral("imageUrl"), expandServerRoot(QStringLiteral("{server}img/%1.png").arg(QLatin1String(picture)), call)},
        });
    }
    return Envelope::success(QJsonObject{{QStringLiteral("images"), images}});
}

// The installed version is the newest: no update is offered.
QJsonObject checkVersion(const Call& call, Store&)
{
    // The answer is fixed apart from the echoed header fields and the expanded address: no version
    // sent by the client is compared. The flags are texts, not numbers or booleans, and the
    // download address is filled in even though no update is offered.
    return Envelope::success(QJsonObject{
        {QStringLiteral("platform"), call.header(QStringLiteral("platform"))},
        {QStringLiteral("currentVersion"), QStringLiteral("1.0.0")},
        {QStringLiteral("isNeedUpdate"), QStringLiteral("0")},
        {QStringLiteral("updateType"), QStringLiteral("0")},
        {QStringLiteral("languageCode"), call.header(QStringLiteral("language_code"))},
        {QStringLiteral("regionCode"), call.header(QStringLiteral("region_code"))},
        {QStringLiteral("updateMessage"), QString()},
        {QStringLiteral("updateUrl"), expandServerRoot(QStringLiteral("{server}app/download"), call)},
    });
}

// Takes the member's row as a third argument, which forMember() supplies at registration.
QJsonObject shareUrl(const Call& call, Store&, const QVariantMap& member)
{
    // The number is taken from the member's row and not from a request parameter. Member 123 gives
    // "{server}share/?memNo=123" before the root is expanded.
    const QString link = QStringLiteral("{server}share/?memNo=%1").arg(member.value(QStringLiteral("memNo")).toString());
    return Envelope::success(QJsonObject{{QStringLiteral("LanxShareUrl"), expandServerRoot(link, call)}});
}

// Sends only the common base address, the same for every courier. It ends in a slash, so a
// picture's name can follow directly.
QJsonObject courierPictures(const Call& call, Store&)
{
    return Envelope::success(
        QJsonObject{{QStringLiteral("empPicUrl"), expandServerRoot(QStringLiteral("{server}emp/pic/"), call)}});
}

} // namespace

// Binds each method name to its handler. The names are part of the protocol and must stay exactly
// as clients send them, with or without a prefix.
void addSystemMethods(MethodTable& table)
{
    table.add(QStringLiteral("qubix.getSystemUrl"), systemUrls);
    // The one method here registered with enciphering turned off; the others leave that argument
    // at its default.
    table.add(QStringLiteral("getAdPicUrls"), advertisementPictures, /*enciphered=*/false);
    table.add(QStringLiteral("getServerTime"), serverTimeMethod);
    table.add(QStringLiteral("welcome.getWelcomeImage"), welcomeImages);
    table.add(QStringLiteral("mobile.checkVersion"), checkVersion);
    // shareUrl() has one parameter more than the other handlers, so it is wrapped by forMember()
    // and not added directly.
    table.add(QStringLiteral("qubix.getLanxShareUrl"), forMember(shareUrl));
    table.add(QStringLiteral("empPicUrl"), courierPictures);
}

} // namespace devserver
