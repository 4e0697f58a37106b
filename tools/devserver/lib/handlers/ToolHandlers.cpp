// The tools: freight quotes, exchange rates, delivery ranges, the tool links
// and the feedback box, answered from fixed tables.
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"

#include <QJsonArray>
#include <QMap>

#include <cmath>

namespace devserver {

namespace {

// First kilogram 12 yuan, every further one begun 2 yuan; pounds ("1") are converted first.
QJsonObject freight(const Call& call, Store&)
{
    bool ok = false;
    double weight = call.param(QStringLiteral("weight")).toDouble(&ok);
    const QVariantMap from = call.params.value(QStringLiteral("sendRegion")).toMap();
    const QVariantMap to = call.params.value(QStringLiteral("destRegion")).toMap();
    if (!ok || weight <= 0 || from.value(QStringLiteral("cityCode")).toString().isEmpty() ||
        to.value(QStringLiteral("cityCode")).toString().isEmpty())
        return badParameter(QStringLiteral("请填写寄件地、收件地和重量"));
    if (call.param(QStringLiteral("unit")) == QLatin1String("1"))
        weight *= 0.4536;
    const int price = 12 + 2 * static_cast<int>(std::ceil(std::max(0.0, weight - 1.0)));
    return Envelope::success(QJsonObject{
        {QStringLiteral("limit_type"), QStringLiteral("1")},
        {QStringLiteral("title"),
         QStringLiteral("标准快递<br>首重：12元<br>续重：2元/公斤<br>预计运费：%1元").arg(price)},
    });
}

// Yuan per unit of each currency the order forms offer.
const QMap<QString, double>& yuanPerUnit()
{
    static const QMap<QString, double> rates{{QStringLiteral("CNY"), 1.0},
                                             {QStringLiteral("USD"), 7.1},
                                             {QStringLiteral("HKD"), 0.91},
                                             {QStringLiteral("MOP"), 0.88},
                                             {QStringLiteral("NTD"), 0.22}};
    return rates;
}

QJsonObject exchangeRate(const Call& call, Store&)
{
    const QString source = call.param(QStringLiteral("sourceCurrency"));
    const QString destination = call.param(QStringLiteral("destCurrency"));
    bool ok = false;
    const double money = call.param(QStringLiteral("money")).toDouble(&ok);
    if (!ok || !yuanPerUnit().contains(source) || !yuanPerUnit().contains(destination))
        return badParameter(QStringLiteral("不支持的币种或金额"));
    const double total = money * yuanPerUnit().value(source) / yuanPerUnit().value(destination);
    return Envelope::success(QJsonObject{{QStringLiteral("total"), QString::number(total, 'f', 2)}});
}

QJsonObject deliveryRange(const Call& call, Store&)
{
    const QString province = call.param(QStringLiteral("provinceName"));
    if (province.isEmpty() || call.param(QStringLiteral("countryCode")).isEmpty())
        return badParameter();
    const QString place = province + call.param(QStringLiteral("cityName"));
    return Envelope::success(QJsonObject{
        {QStringLiteral("serviceArea"), QStringLiteral("%1：市区全境").arg(place)},
        {QStringLiteral("noServiceArea"), QStringLiteral("%1：部分偏远乡镇").arg(place)},
    });
}

// The server's tool kinds: "0", "1", "4", "8", "9" and "2".
QJsonObject toolList(const Call& call, Store&)
{
    static const QMap<QString, QString> kTitles{
        {QStringLiteral("0"), QStringLiteral("时效查询")}, {QStringLiteral("1"), QStringLiteral("产品服务")},
        {QStringLiteral("4"), QStringLiteral("禁寄物品")}, {QStringLiteral("8"), QStringLiteral("包装服务")},
        {QStringLiteral("9"), QStringLiteral("收费标准")}, {QStringLiteral("2"), QStringLiteral("常见问题")}};
    const QString type = call.param(QStringLiteral("type"));
    if (!kTitles.contains(type))
        return badParameter();
    const QJsonObject tool{
        {QStringLiteral("itemName"), kTitles.value(type)},
        {QStringLiteral("url"), QStringLiteral("http://127.0.0.1/tools/%1.html").arg(type)}};
    return Envelope::success(QJsonObject{{QStringLiteral("results"), QJsonArray{tool}}});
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
