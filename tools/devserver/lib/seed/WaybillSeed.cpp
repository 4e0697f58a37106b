// Sample waybills of every status the screens tell apart, with their routes.
#include "seed/Seed.h"

#include "store/Store.h"

#include <QString>

#include <vector>

namespace devserver {

namespace {

// One stop on a waybill's route. It holds no waybill number; the step belongs to the waybill whose
// route vector contains it.
struct Step
{
    const char* address;
    const char* message; // may carry markup and spaces, as the server's route texts do
    const char* time;
};

// The text fields point at string literals and own nothing, while the route vector owns its steps.
// The initialisers in the table are positional, so a field added or moved here must be added or
// moved in every entry as well.
struct Waybill
{
    const char* number;
    const char* status; // "4" delivered, "" exception, anything else on the way
    const char* statusText;
    const char* from;
    const char* to;
    const char* product;
    const char* stubTag;
    const char* imageTag;
    const char* sms;
    std::vector<Step> route; // oldest first: the screens take the last as the latest
};

// Eight waybills with 21 route steps between them. The two delivered ones differ in stubTag and
// sms, 612345678907 has no route at all, and 612345678905 carries markup, a tab and spaces in its
// route texts. Within each route the times rise from step to step, which a new entry has to keep,
// since the last step counts as the latest.
const Waybill kWaybills[] = {
    {"612345678901", "4", "已签收", "上海市", "北京市", "标准快递", "1", "Y", "N",
     {{"上海市浦东新区", "快件已被 <b>张师傅</b> 揽收", "2026-12-08 09:12:40"},
      {"上海市", "快件已到达 上海转运中心", "2026-12-08 18:30:02"},
      {"上海市", "快件已从 上海转运中心 发出", "2026-12-08 22:05:17"},
      {"北京市", "快件已到达 北京转运中心", "2026-12-09 14:41:55"},
      {"北京市朝阳区", "快件正在派送中，派件员：李师傅 13800000000", "2026-12-10 08:02:31"},
      {"北京市朝阳区", "快件已签收，签收人：本人", "2026-12-10 11:26:09"}}},
    {"612345678902", "2", "运输中", "广州市", "成都市", "经济快递", "0", "N", "Y",
     {{"广州市天河区", "快件已揽收", "2026-12-10 10:00:00"},
      {"广州市", "快件已到达 广州转运中心", "2026-12-10 19:45:12"},
      {"广州市", "快件已从 广州转运中心 发出，下一站 成都转运中心", "2026-12-11 02:13:48"}}},
    {"612345678903", "1", "已揽收", "深圳市", "杭州市", "标准快递", "0", "N", "Y",
     {{"深圳市南山区", "快件已被 王师傅 揽收", "2026-12-11 16:20:00"}}},
    {"612345678904", "3", "派送中", "武汉市", "南京市", "次日达", "1", "N", "Y",
     {{"武汉市江汉区", "快件已揽收", "2026-12-10 09:00:00"},
      {"武汉市", "快件已从 武汉转运中心 发出", "2026-12-10 21:10:00"},
      {"南京市", "快件已到达 南京转运中心", "2026-12-11 07:35:00"},
      {"南京市鼓楼区", "快件正在派送中", "2026-12-11 09:05:00"}}},
    {"612345678905", "", "异常件", "天津市", "西安市", "标准快递", "0", "N", "Y",
     {{"天津市和平区", "快件已揽收", "2026-12-07 15:00:00"},
      {"西安市", "<font color=\"red\">快件 异常</font>：收件地址 不详，\t请联系客服", "2026-12-09 10:20:00"},
      {"西安市", "<b>快件</b> 滞留 待处理", "2026-12-10 10:20:00"}}},
    {"612345678906", "4", "已签收", "重庆市", "长沙市", "标准快递", "0", "Y", "Y",
     {{"重庆市渝中区", "快件已揽收", "2026-12-05 11:00:00"},
      {"长沙市岳麓区", "快件已签收，签收人：前台", "2026-12-07 17:48:00"}}},
    {"612345678907", "0", "已下单", "苏州市", "厦门市", "标准快递", "0", "N", "Y", {}},
    {"812345678901", "2", "運送中", "香港", "台北市", "國際快遞", "0", "N", "Y",
     {{"香港九龍", "快件已收寄", "2026-12-10 12:00:00"},
      {"香港", "快件已離開 香港轉運中心", "2026-12-10 23:40:00"}}},
};

} // namespace

// Writes each waybill row and then its route rows before going on to the next waybill. The first
// failed insert ends the run with false, and nothing here takes back the rows already written, so
// a waybill may be left with only part of its route.
bool seedWaybills(Store& store)
{
    for (const Waybill& waybill : kWaybills) {
        // The number is plain digits, so Latin-1 loses nothing. The same string is bound in the
        // waybill insert and in every route insert below, and it is what ties the steps to their
        // waybill.
        const QString number = QString::fromLatin1(waybill.number);
        // The texts hold Chinese characters and must go through fromUtf8; read as Latin-1 they
        // would be stored garbled.
        if (!store.exec(QStringLiteral("INSERT INTO waybill (waybillNo, waybillStatus, waybillMessage, sourceCityName,"
                                       " destCityName, productType, stubTag, wqsImageTag, isSms)"
                                       " VALUES (:no, :status, :text, :from, :to, :product, :stub, :image, :sms)"),
                        {{QStringLiteral("no"), number},
                         {QStringLiteral("status"), QString::fromUtf8(waybill.status)},
                         {QStringLiteral("text"), QString::fromUtf8(waybill.statusText)},
                         {QStringLiteral("from"), QString::fromUtf8(waybill.from)},
                         {QStringLiteral("to"), QString::fromUtf8(waybill.to)},
                         {QStringLiteral("product"), QString::fromUtf8(waybill.product)},
                         {QStringLiteral("stub"), QString::fromUtf8(waybill.stubTag)},
                         {QStringLiteral("image"), QString::fromUtf8(waybill.imageTag)},
                         {QStringLiteral("sms"), QString::fromUtf8(waybill.sms)}}))
            return false;
        // Steps go in oldest first, as the vector holds them. The insert writes no sequence
        // number, so a reader has only scanDateTime or the order of insertion to sort by. An empty
        // route simply adds no rows.
        for (const Step& step : waybill.route) {
            if (!store.exec(QStringLiteral("INSERT INTO waybill_route (waybillNo, address, routeMsg, scanDateTime)"
                                           " VALUES (:no, :address, :message, :time)"),
                            {{QStringLiteral("no"), number},
                             {QStringLiteral("address"), QString::fromUtf8(step.address)},
                             {QStringLiteral("message"), QString::fromUtf8(step.message)},
                             {QStringLiteral("time"), QString::fromUtf8(step.time)}}))
                return false;
        }
    }
    return true;
}

} // namespace devserver
