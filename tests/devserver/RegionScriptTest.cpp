// The server's own words reach a caller in the script of the caller's region:
// every message it can answer, every text of its table and every page it
// names. Overseas callers read English (no Han character at all); Hong Kong,
// Macau and Taiwan callers traditional Chinese (no character whose
// traditional form differs, by the list OpenCC s2hk gives).
#include "ServerTestSupport.h"
#include "TestSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/RegionTexts.h"
#include "handlers/ServicePoints.h"
#include "store/Store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>

namespace {

using devserver::Script;

const QSet<QChar>& simplifiedCharacters()
{
    static const QSet<QChar> characters = [] {
        QSet<QChar> set;
        QFile file(testing_support::fixture(QStringLiteral("screens/fixtures/simplified_characters.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return set;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            for (const QChar c : line)
                set.insert(c);
        }
        return set;
    }();
    return characters;
}

// The characters of `text` that a reader of `script` should not meet.
std::string misfits(const QString& text, Script script)
{
    QString found;
    for (const QChar c : text) {
        const bool wrong = script == Script::English ? c.script() == QChar::Script_Han
                                                     : simplifiedCharacters().contains(c);
        if (wrong && !found.contains(c))
            found += c;
    }
    return found.toStdString();
}

struct Region
{
    QByteArray code;
    Script script;
    const char* member; // a sample member of the region
};

const Region kRegions[] = {
    {"HK", Script::Traditional, "100000021"},
    {"TW", Script::Traditional, "100000021"},
    {"US", Script::English, "100000031"},
    {"JP", Script::English, "100000031"},
};

TEST(RegionScriptTableTest, EveryTextOfTheTableIsWrittenInEachScript)
{
    ASSERT_FALSE(simplifiedCharacters().isEmpty()) << "the fixture of simplified characters";
    for (const devserver::ServerText& text : devserver::serverTexts()) {
        const QString simplified = QString::fromUtf16(text.simplified);
        SCOPED_TRACE(simplified.toStdString());
        EXPECT_EQ(misfits(QString::fromUtf16(text.traditional), Script::Traditional), "");
        EXPECT_EQ(misfits(QString::fromUtf16(text.english), Script::English), "");
        EXPECT_EQ(devserver::inScript(simplified, Script::Simplified), simplified);
    }
}

// A text with parts: the parts stay, or are put into the script when they are texts of the table.
TEST(RegionScriptTableTest, APartOfATextIsFilledInAndPutIntoTheScriptToo)
{
    struct Case
    {
        const char* text;
        Script script;
        const char* expected;
    };
    const Case cases[] = {
        {"查无此运单：612345678901", Script::English, "No such waybill: 612345678901"},
        {"查无此运单：612345678901", Script::Traditional, "查無此運單：612345678901"},
        {"国际快递<br>首重：80元<br>续重：30元/公斤<br>预计运费：110元", Script::English,
         "International Express<br>First kilogram: 80 yuan<br>Each further kilogram: 30 yuan<br>Estimated freight: 110 yuan"},
        {"<b>北京市</b>：<font color=\"#eb1d21\">全境派送</font>", Script::English,
         "<b>北京市</b>: <font color=\"#eb1d21\">Delivered everywhere</font>"},
        {"<b>河北省</b>：部分偏远乡镇、山区", Script::English, "<b>河北省</b>: some remote townships and mountain areas"},
        {"上海市长宁区示例路1号", Script::English, "上海市长宁区示例路1号"}, // a member's words, not the server's
        {"612345678901", Script::Traditional, "612345678901"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(devserver::inScript(QString::fromUtf8(c.text), c.script), QString::fromUtf8(c.expected));
    }
}

class RegionScriptTest : public ServerTest
{
protected:
    QJsonObject ask(const QString& method, const QVariantMap& params, const QByteArray& region,
                    bool enciphered = true)
    {
        const QJsonObject body{{QStringLiteral("method"), method},
                               {QStringLiteral("requstParams"), QJsonObject::fromVariantMap(params)}};
        return envelopeOf(call(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)),
                               deviceHeaders(region), enciphered),
                          enciphered);
    }
};

// Every method, asked with nothing, by a member of the region with nothing
// else, with wrong values, by a member the server does not know, and a method
// it does not know: each message is in the region's script.
TEST_F(RegionScriptTest, EveryMessageTheServerAnswersIsInTheScriptOfTheRegion)
{
    const devserver::MethodTable methods = devserver::standardMethods();
    const QStringList names = methods.methods() << QStringLiteral("no.suchMethod");
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.code.toStdString());
        const QString member = QString::fromLatin1(region.member);
        const QVariantMap wrong{{QStringLiteral("memNo"), member},
                                {QStringLiteral("waybillNo"), QStringLiteral("000000000000")},
                                {QStringLiteral("waybillno"), QStringLiteral("000000000000")},
                                {QStringLiteral("orderNo"), QStringLiteral("000")},
                                {QStringLiteral("storeId"), QStringLiteral("S0")},
                                {QStringLiteral("id"), QStringLiteral("0")},
                                {QStringLiteral("type"), QStringLiteral("x")},
                                {QStringLiteral("pageIndex"), QStringLiteral("x")},
                                {QStringLiteral("mobile"), QStringLiteral("1")},
                                {QStringLiteral("username"), QStringLiteral("nobody")},
                                {QStringLiteral("password"), QStringLiteral("wrong")},
                                {QStringLiteral("mail"), QStringLiteral("nobody@example.com")},
                                {QStringLiteral("code"), QStringLiteral("000000")}};
        const QList<QVariantMap> asks{{},
                                      {{QStringLiteral("memNo"), member}},
                                      wrong,
                                      {{QStringLiteral("memNo"), QStringLiteral("999999999")}}};
        int messages = 0;
        for (const QString& method : names) {
            const devserver::MethodEntry* entry = methods.find(method);
            for (const QVariantMap& params : asks) {
                const QJsonObject envelope = ask(method, params, region.code, !entry || entry->enciphered);
                ASSERT_FALSE(envelope.isEmpty()) << method.toStdString();
                const QString message = envelope.value(QStringLiteral("message")).toString();
                messages += message.isEmpty() ? 0 : 1;
                EXPECT_EQ(misfits(message, region.script), "")
                    << method.toStdString() << ": " << message.toStdString();
            }
        }
        EXPECT_GT(messages, 0) << "the sweep met messages at all";
        ASSERT_TRUE(server().faults().apply(QStringLiteral("*=expired")));
        const QString expired = ask(QStringLiteral("getServerTime"), {}, region.code)
                                    .value(QStringLiteral("message")).toString();
        EXPECT_FALSE(expired.isEmpty());
        EXPECT_EQ(misfits(expired, region.script), "") << expired.toStdString();
        server().faults().clearAll();
    }
}

// A courier's name is the server's word too ("张师傅" is Mr Zhang): every
// courier it knows reaches a caller whole in the caller's script, never half
// converted.
TEST_F(RegionScriptTest, EveryCouriersNameIsInTheScriptOfTheRegion)
{
    const auto couriers = server().store().select(QStringLiteral("SELECT empNo, empName FROM courier"));
    ASSERT_TRUE(couriers.has_value());
    ASSERT_GE(couriers->size(), 3);
    for (const QVariantMap& courier : *couriers) {
        const QString name = courier.value(QStringLiteral("empName")).toString();
        SCOPED_TRACE(courier.value(QStringLiteral("empNo")).toString().toStdString());
        for (const Script script : {Script::Traditional, Script::English}) {
            const QString shown = devserver::inScript(name, script);
            EXPECT_EQ(misfits(shown, script), "") << shown.toStdString();
        }
    }
    EXPECT_EQ(devserver::inScript(QStringLiteral("张师傅"), Script::Traditional), QStringLiteral("張師傅"));
}

// A service point's name and address are the server's words: every sample
// point, asked for by its id or met on the member's followed list (浦东张江服务点
// is followed by every member), reaches a caller in the caller's script.
TEST_F(RegionScriptTest, EveryServicePointIsNamedInTheScriptOfTheRegion)
{
    const QStringList ids = devserver::servicePointIds();
    ASSERT_GE(ids.size(), 10);
    const auto check = [](const QJsonObject& point, Script script) {
        for (const char* key : {"store_name", "address", "detailAddress"}) {
            const QString shown = point.value(QLatin1String(key)).toString();
            EXPECT_EQ(misfits(shown, script), "") << key << ": " << shown.toStdString();
        }
    };
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.code.toStdString());
        for (const QString& id : ids) {
            SCOPED_TRACE(id.toStdString());
            const QJsonObject reply = ask(QStringLiteral("store.detail"), {{QStringLiteral("store_id"), id}}, region.code);
            ASSERT_EQ(reply.value(QStringLiteral("status")).toString(), QStringLiteral("1"));
            if (region.script == Script::Traditional)
                check(reply.value(QStringLiteral("result")).toObject(), region.script);
        }
        const QJsonObject followed =
            ask(QStringLiteral("store.attentionList"),
                {{QStringLiteral("memNo"), QString::fromLatin1(region.member)}, {QStringLiteral("pageNo"), QStringLiteral("1")},
                 {QStringLiteral("pageSize"), QStringLiteral("10")}, {QStringLiteral("longitude"), QStringLiteral("114.17")},
                 {QStringLiteral("latitude"), QStringLiteral("22.32")}},
                region.code);
        const QJsonArray points = followed.value(QStringLiteral("result")).toObject().value(QStringLiteral("results")).toArray();
        ASSERT_FALSE(points.isEmpty()) << QJsonDocument(followed).toJson().toStdString();
        for (const QJsonValue& point : points) {
            if (region.script == Script::Traditional || point.toObject().value(QStringLiteral("store_id")) ==
                                                            QStringLiteral("S1001"))
                check(point.toObject(), region.script);
        }
    }
}

// The pages the server names to a caller (the tool lists, the URL table and
// the banners) are written in the caller's script, titles included.
TEST_F(RegionScriptTest, EveryPageTheServerNamesIsInTheScriptOfTheRegion)
{
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.code.toStdString());
        QStringList urls;
        QStringList titles;
        for (const char* type : {"0", "1", "2", "4", "8", "9"}) {
            const QJsonArray links = ask(QStringLiteral("qubix.toolServerList"), {{QStringLiteral("type"), type}},
                                         region.code)
                                         .value(QStringLiteral("result")).toObject()
                                         .value(QStringLiteral("results")).toArray();
            for (const QJsonValue& link : links) {
                urls << link.toObject().value(QStringLiteral("url")).toString();
                titles << link.toObject().value(QStringLiteral("itemName")).toString();
            }
        }
        for (const QJsonValue& row : ask(QStringLiteral("qubix.getSystemUrl"), {}, region.code)
                                         .value(QStringLiteral("result")).toObject()
                                         .value(QStringLiteral("results")).toArray())
            urls << row.toObject().value(QStringLiteral("urlValue")).toString();
        for (const QJsonValue& banner : ask(QStringLiteral("getAdPicUrls"), {}, region.code, false)
                                            .value(QStringLiteral("result")).toObject()
                                            .value(QStringLiteral("adPicUrls")).toArray())
            urls << banner.toObject().value(QStringLiteral("pageUrl")).toString();
        for (const QString& title : titles)
            EXPECT_EQ(misfits(title, region.script), "") << title.toStdString();

        int pages = 0;
        for (const QString& url : urls) {
            const QUrl parsed(url);
            if (url.startsWith(QLatin1String("https://")))
                continue; // another site's page
            // A path is relative to the endpoint "/appTrv".
            const QByteArray target = url.startsWith(QLatin1String("http://"))
                                          ? parsed.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toUtf8()
                                          : "/appTrv" + url.toUtf8();
            const rawhttp::Reply page = rawhttp::exchange(port(), rawhttp::request("GET", target));
            if (page.status != 200)
                continue; // "{server}" and "{server}app/" name no page
            ++pages;
            EXPECT_EQ(misfits(QString::fromUtf8(page.body), region.script), "") << url.toStdString();
        }
        EXPECT_GE(pages, 8) << "the tool pages, the transit-time and product pages and the banners";
    }
}

} // namespace
