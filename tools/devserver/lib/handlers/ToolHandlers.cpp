// The tools: freight quotes, exchange rates, delivery ranges, the tool links
// and the feedback box, answered from fixed tables.
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "handlers/HandlerSupport.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"

#include <QDate>
#include <QJsonArray>
#include <QMap>
#include <QStringList>

#include <map>
#include <vector>

#include <cmath>

namespace devserver {

namespace {

// The price zones of a route, by where its two ends lie.
struct Zone
{
    const char* name;
    int firstKg;   // yuan for the first kilogram begun
    int furtherKg; // yuan for every further kilogram begun
};

bool isGreaterChina(const QString& country)
{
    static const QStringList codes{QStringLiteral("HK"), QStringLiteral("MO"), QStringLiteral("MC"),
                                   QStringLiteral("TW"), QStringLiteral("852"), QStringLiteral("853"),
                                   QStringLiteral("886")};
    return codes.contains(country);
}

Zone zoneOf(const QVariantMap& from, const QVariantMap& to)
{
    const auto field = [](const QVariantMap& end, const char* key) { return end.value(QLatin1String(key)).toString(); };
    const QString fromCountry = field(from, "countryCode");
    const QString toCountry = field(to, "countryCode");
    const auto mainland = [](const QString& country) { return country.isEmpty() || country == QLatin1String("CN"); };
    if (!mainland(fromCountry) || !mainland(toCountry)) {
        if ((mainland(fromCountry) || isGreaterChina(fromCountry)) && (mainland(toCountry) || isGreaterChina(toCountry)))
            return {"港澳台快递", 30, 10};
        return {"国际快递", 80, 30};
    }
    if (field(from, "cityCode") == field(to, "cityCode"))
        return {"同城快递", 8, 1};
    if (field(from, "provinceCode") == field(to, "provinceCode"))
        return {"省内快递", 10, 1};
    return {"标准快递", 12, 2};
}

// The price of a route and weight: the zone's first kilogram, then each
// further kilogram begun; pounds ("1") are converted first.
QJsonObject freight(const Call& call, Store&)
{
    bool ok = false;
    double weight = call.param(QStringLiteral("weight")).toDouble(&ok);
    const QVariantMap from = call.params.value(QStringLiteral("sendRegion")).toMap();
    const QVariantMap to = call.params.value(QStringLiteral("destRegion")).toMap();
    // An end abroad may be given by its country alone; a mainland end needs its city.
    const auto placed = [](const QVariantMap& end) {
        const QString country = end.value(QStringLiteral("countryCode")).toString();
        const bool abroad = !country.isEmpty() && country != QLatin1String("CN");
        return abroad || !end.value(QStringLiteral("cityCode")).toString().isEmpty();
    };
    if (!ok || weight <= 0 || !placed(from) || !placed(to))
        return badParameter(QStringLiteral("请填写寄件地、收件地和重量"));
    if (call.param(QStringLiteral("unit")) == QLatin1String("1"))
        weight *= 0.4536;
    const Zone zone = zoneOf(from, to);
    const int price = zone.firstKg + zone.furtherKg * static_cast<int>(std::ceil(std::max(0.0, weight - 1.0) - 1e-9));
    return Envelope::success(QJsonObject{
        {QStringLiteral("limit_type"), QStringLiteral("1")},
        {QStringLiteral("title"), QStringLiteral("%1<br>首重：%2元<br>续重：%3元/公斤<br>预计运费：%4元")
                                      .arg(QString::fromUtf8(zone.name))
                                      .arg(zone.firstKg)
                                      .arg(zone.furtherKg)
                                      .arg(price)},
    });
}

// Yuan per unit of each currency the rate tool offers, as of the reference day.
const QMap<QString, double>& yuanPerUnit()
{
    static const QMap<QString, double> rates{
        {QStringLiteral("CNY"), 1.0},   {QStringLiteral("USD"), 7.1},    {QStringLiteral("HKD"), 0.91},
        {QStringLiteral("MOP"), 0.88},  {QStringLiteral("NTD"), 0.22},   {QStringLiteral("EUR"), 7.7},
        {QStringLiteral("SGD"), 5.3},   {QStringLiteral("JPY"), 0.048},  {QStringLiteral("KRW"), 0.0053},
        {QStringLiteral("MYR"), 1.52},  {QStringLiteral("THB"), 0.2}};
    return rates;
}

// Rates move a little from day to day: each currency but the yuan by a step
// of 0.2 % that follows the date, so that two dates give two answers.
double yuanPerUnitOn(const QString& currency, const QDate& day)
{
    const double base = yuanPerUnit().value(currency);
    if (currency == QLatin1String("CNY"))
        return base;
    return base * (1.0 + 0.002 * double(day.toJulianDay() % 5 - 2));
}

// The total reads "<amount><source>= <converted>": the converted amount is
// its second blank-separated piece.
QJsonObject exchangeRate(const Call& call, Store&)
{
    const QString source = call.param(QStringLiteral("sourceCurrency"));
    const QString destination = call.param(QStringLiteral("destCurrency"));
    bool ok = false;
    const double money = call.param(QStringLiteral("money")).toDouble(&ok);
    if (!ok || money < 0 || !yuanPerUnit().contains(source) || !yuanPerUnit().contains(destination))
        return badParameter(QStringLiteral("不支持的币种或金额"));
    const QDate day = QDate::fromString(call.param(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return badParameter(QStringLiteral("兑换时间有误"));
    const double total = money * yuanPerUnitOn(source, day) / yuanPerUnitOn(destination, day);
    return Envelope::success(QJsonObject{
        {QStringLiteral("total"),
         QStringLiteral("%1%2= %3").arg(QString::number(money, 'f', 2), source, QString::number(total, 'f', 2))}});
}

// The areas served, as a small HTML text: the whole of a municipality, the
// towns of a province but its remote ones; abroad by postal code only.
QJsonObject deliveryRange(const Call& call, Store&)
{
    const QString province = call.param(QStringLiteral("provinceName"));
    const QString country = call.param(QStringLiteral("countryCode"));
    if (province.isEmpty() || country.isEmpty())
        return badParameter();
    const QString postalCode = call.param(QStringLiteral("postalCode"));
    const bool greaterChina = country == QLatin1String("CN") || isGreaterChina(country);
    if (!greaterChina && postalCode.isEmpty())
        return badParameter(QStringLiteral("请输入邮政编码"));
    const QString city = call.param(QStringLiteral("cityName"));
    const QString place = city.isEmpty() || city == province ? province : province + QLatin1Char(' ') + city;
    if (!greaterChina)
        return Envelope::success(QJsonObject{
            {QStringLiteral("serviceArea"),
             QStringLiteral("<b>%1</b> 邮编 <b>%2</b>：<font color=\"#eb1d21\">可派送</font>，5-7个工作日")
                 .arg(place.toHtmlEscaped(), postalCode.toHtmlEscaped())},
            {QStringLiteral("noServiceArea"), QString()},
        });
    // Hong Kong, Macau and Taiwan answer in lines parted by "<br>".
    if (isGreaterChina(country))
        return Envelope::success(QJsonObject{
            {QStringLiteral("serviceArea"),
             QStringLiteral("<b>%1</b><br>全境派送<br>离岛及偏远地区另加1个工作日").arg(place.toHtmlEscaped())},
            {QStringLiteral("noServiceArea"), QString()},
        });
    static const QStringList municipalities{QStringLiteral("北京市"), QStringLiteral("上海市"),
                                            QStringLiteral("天津市"), QStringLiteral("重庆市")};
    const bool whole = municipalities.contains(province);
    return Envelope::success(QJsonObject{
        {QStringLiteral("serviceArea"),
         QStringLiteral("<b>%1</b>：%2").arg(place.toHtmlEscaped(),
                                            whole ? QStringLiteral("<font color=\"#eb1d21\">全境派送</font>")
                                                  : QStringLiteral("市区及各区县城区"))},
        {QStringLiteral("noServiceArea"),
         whole ? QString() : QStringLiteral("<b>%1</b>：部分偏远乡镇、山区").arg(place.toHtmlEscaped())},
    });
}

// The server's tool kinds "0", "1", "4", "8", "9" and "2": "0" the service
// introduction pages (one given relative to the endpoint, as the server
// sometimes does), "2" ends with a secure link to a page of another site
// (not served here), "4" the forbidden-item pages for air, land and import and
// export shipments, the others one page each.
QJsonObject toolList(const Call& call, Store&)
{
    struct Link
    {
        const char* title;
        const char* url;
    };
    static const std::map<QString, std::vector<Link>> kLists{
        {QStringLiteral("0"),
         {{"次日达", "{server}pages/service/1.html"}, {"隔日达", "{server}pages/service/2.html"},
          {"代收货款", "/pages/service/3.html"}}},
        {QStringLiteral("1"), {{"产品服务", "{server}mobile/cn/sc/product_service/"}}},
        {QStringLiteral("4"),
         {{"航空件", "{server}pages/forbidden/air.html"}, {"陆运件", "{server}pages/forbidden/land.html"},
          {"进出口件", "{server}pages/forbidden/customs.html"}}},
        {QStringLiteral("8"), {{"包装服务", "{server}pages/service/2.html"}}},
        {QStringLiteral("9"), {{"收费标准", "{server}pages/service/1.html"}}},
        {QStringLiteral("2"),
         {{"常见问题", "{server}pages/service/3.html"}, {"自取点一览", "https://www.trelvo.example/tw/pickup.html"}}},
    };
    const auto list = kLists.find(call.param(QStringLiteral("type")));
    if (list == kLists.end())
        return badParameter();
    QJsonArray results;
    for (const Link& link : list->second)
        results.append(QJsonObject{{QStringLiteral("itemName"), QString::fromUtf8(link.title)},
                                   {QStringLiteral("url"), expandServerRoot(QString::fromUtf8(link.url), call)}});
    return Envelope::success(QJsonObject{{QStringLiteral("results"), results}});
}

// Feedback is kept, so that what was sent can be read back.
QJsonObject advice(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("context")).isEmpty())
        return badParameter(QStringLiteral("请输入反馈内容"));
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS advice (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " type TEXT NOT NULL, context TEXT NOT NULL, name TEXT NOT NULL, mobile TEXT NOT NULL)"));
    store.exec(QStringLiteral("INSERT INTO advice (type, context, name, mobile) VALUES (:type, :context, :name, :mobile)"),
               {{QStringLiteral("type"), call.param(QStringLiteral("type"))},
                {QStringLiteral("context"), call.param(QStringLiteral("context"))},
                {QStringLiteral("name"), call.param(QStringLiteral("name"))},
                {QStringLiteral("mobile"), call.param(QStringLiteral("contactDetail"))}});
    return Envelope::success(QJsonObject{}, QStringLiteral("感谢您的反馈"));
}

} // namespace

void addToolMethods(MethodTable& table)
{
    table.add(QStringLiteral("findProdPrice"), freight);
    table.add(QStringLiteral("exchangeRate"), exchangeRate);
    table.add(QStringLiteral("deliveryService"), deliveryRange);
    table.add(QStringLiteral("qubix.toolServerList"), toolList);
    table.add(QStringLiteral("advice"), advice);
}

} // namespace devserver
