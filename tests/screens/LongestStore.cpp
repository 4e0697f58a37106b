#include "LongestStore.h"

#include "UI/Common/FillOrder/TRVFillOrderRules.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailRules.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <numbers>

namespace longest_values {

namespace {

// Half the Earth's circumference in metres: the farthest a service point can
// stand from a member (see farthestFrom).
QString farthestDistance()
{
    constexpr double kEarthRadius = 6371000;
    return QString::number(qRound64(std::numbers::pi * kEarthRadius));
}

// An order's party (JSON, as the order form sends it) with the longest name,
// places and detail address.
QString partyAtLongest(const QString& json, const EntryPlace& place, const QString& name, const QString& address)
{
    QJsonObject party = QJsonDocument::fromJson(json.toUtf8()).object();
    party.insert(QStringLiteral("provinceName"), place.province);
    party.insert(QStringLiteral("cityName"), place.city);
    party.insert(QStringLiteral("districtName"), place.district);
    party.insert(QStringLiteral("address"), address);
    party.insert(QStringLiteral("contactName"), name);
    return QString::fromUtf8(QJsonDocument(party).toJson(QJsonDocument::Compact));
}

// A message of the message centre: its title and text.
struct Message
{
    QString title;
    QString text;
};

// The messages as the server words them, at their longest: a courier's on
// the way (the courier's name and mobile), a shipment waiting at a service
// point (its name and whole address) and a member offer at one.
struct Messages
{
    Message courier;
    Message atPoint;
    Message offer;
};

Messages messagesFor(Script script, const QString& name, const QString& point, const QString& address)
{
    const QString& mobile = kLongestCourierMobile;
    switch (script) {
    case Script::Simplified:
        return {{QStringLiteral("快件派送通知"), QStringLiteral("您的快件612345678904正在派送中，派件员：%1，电话%2").arg(name, mobile)},
                {QStringLiteral("自取通知"),
                 QStringLiteral("您的快件612345678904已到达%1，地址：%2，请凭取件码8861自取").arg(point, address)},
                {QStringLiteral("会员活动"), QStringLiteral("本周在%1寄件积分翻倍，活动地址：%2").arg(point, address)}};
    case Script::Traditional:
        return {{QStringLiteral("快件派送通知"), QStringLiteral("您的快件612345678904正在派送中，派件員：%1，電話%2").arg(name, mobile)},
                {QStringLiteral("自取通知"),
                 QStringLiteral("您的快件612345678904已到達%1，地址：%2，請憑取件碼8861自取").arg(point, address)},
                {QStringLiteral("會員活動"), QStringLiteral("本週在%1寄件積分翻倍，活動地址：%2").arg(point, address)}};
    case Script::English:
        return {{QStringLiteral("Out for delivery"),
                 QStringLiteral("Your parcel 612345678904 is out for delivery with %1, phone %2").arg(name, mobile)},
                {QStringLiteral("Ready for pick-up"),
                 QStringLiteral("Your parcel 612345678904 is waiting at %1, %2: collect it with the code 8861")
                     .arg(point, address)},
                {QStringLiteral("Member offer"),
                 QStringLiteral("Double points this week for parcels sent from %1, %2").arg(point, address)}};
    }
    return {};
}

// A coupon and a partner's privilege at their longest: a coupon's number of
// twenty characters and a check code of eight digits, as long as coupon codes
// run; amounts of four digits, beyond any freight a coupon pays; the
// partner's full company name with its branch, its offer as long as a detail
// address, and its validity written out in full.
struct Coupons
{
    QString number = QStringLiteral("CP202612010000000001");
    QString checkCode = QStringLiteral("88612026");
    qint64 amount = 9999;
    QString company;
    QString offer;
    QString validity;
};

Coupons couponsFor(Script script)
{
    Coupons coupons;
    switch (script) {
    case Script::Simplified:
        coupons.company = QStringLiteral("深圳市南山区星河咖啡餐饮管理有限公司科技园科苑路分店");
        coupons.offer = repeatedText({QStringLiteral("凭此券到店消费满一百元立减十五元"), QStringLiteral("每桌限用一张"),
                                      QStringLiteral("不与其他优惠同享"), QStringLiteral("节假日通用")},
                                     script, kDetailAddressLength);
        coupons.validity = QStringLiteral("2027年03月01日至2027年12月31日有效");
        break;
    case Script::Traditional:
        coupons.company = QStringLiteral("香港九龍旺角星河咖啡餐飲管理有限公司彌敦道旺角中心分店");
        coupons.offer = repeatedText({QStringLiteral("憑此券到店消費滿一百元立減十五元"), QStringLiteral("每桌限用一張"),
                                      QStringLiteral("不與其他優惠同享"), QStringLiteral("節假日通用")},
                                     script, kDetailAddressLength);
        coupons.validity = QStringLiteral("2027年03月01日至2027年12月31日有效");
        break;
    case Script::English:
        coupons.company = QStringLiteral("Starry River Coffee and Catering Management Limited, Fifth Avenue Branch");
        coupons.offer = repeatedText({QStringLiteral("Fifteen"), QStringLiteral("off"), QStringLiteral("a"),
                                      QStringLiteral("bill"), QStringLiteral("of"), QStringLiteral("one"),
                                      QStringLiteral("hundred"), QStringLiteral("in"), QStringLiteral("store,"),
                                      QStringLiteral("one"), QStringLiteral("coupon"), QStringLiteral("a"),
                                      QStringLiteral("table,"), QStringLiteral("not"), QStringLiteral("with"),
                                      QStringLiteral("other"), QStringLiteral("offers.")},
                                     script, kDetailAddressLength);
        coupons.validity = QStringLiteral("Valid from 1 March 2027 to 31 December 2027");
        break;
    }
    return coupons;
}

// A service point's telephones as the server joins them, two numbers with
// ";" between, each with its country and area codes: the lists keep the whole
// text, the detail its first number.
QString pointPhones(Region region)
{
    switch (region) {
    case Region::Mainland:
        return QStringLiteral("+86-0755-82300001;+86-0755-82300002");
    case Region::HMT:
        return QStringLiteral("+852-2390-0001;+852-2390-0002");
    case Region::Overseas:
        return QStringLiteral("+1-212-555-0100;+1-212-555-0101");
    }
    return QString();
}

// A service point's opening hours written out in full, as a point open every
// day gives them: the working days', then the weekend's and the public holidays'.
QString pointHours(Script script)
{
    switch (script) {
    case Script::Simplified:
        return QStringLiteral("周一至周五 08:00-21:00，周六、周日及法定节假日 09:00-18:00");
    case Script::Traditional:
        return QStringLiteral("星期一至五 08:00-21:00，星期六、日及公眾假期 09:00-18:00");
    case Script::English:
        return QStringLiteral("Monday to Friday 08:00-21:00, Saturdays, Sundays and public holidays 09:00-18:00");
    }
    return QString();
}

// The values the store is filled with, each from its source.
struct StoreValues
{
    EntryPlace place;
    QString name;
    QString detail;
    QString fullAddress;
    QString from;
    QString to;
    QString step;
    QString point;
    QString pointAddress;
    QString pointPhones;
    QString pointHours;
    QString remark;
    QString cardNumber;
    QString cardMemo;
    QString points;
    Messages messages;
    QString goods;
    Coupons coupons;
};

StoreValues valuesFor(Region region, Script script)
{
    StoreValues values;
    // A level the region has no places of is an empty text, not a null one (which the store refuses).
    values.place = longestEntryPlace(region, script);
    for (QString* level : {&values.place.province, &values.place.city, &values.place.district})
        *level = level->isNull() ? QStringLiteral("") : *level;
    values.name = longestPersonName(script);
    values.detail = longestDetailAddress(script);
    values.fullAddress = values.place.province + values.place.city + values.place.district + values.detail;
    values.from = longestCityName(region, script, 0);
    values.to = longestCityName(region, script, 1);
    values.step = longestRouteStep(region, script);
    values.point = longestServicePointName(region, script);
    values.pointAddress = longestServicePointAddress(region, script);
    values.pointPhones = pointPhones(region);
    values.pointHours = pointHours(script);
    values.remark = longestRemark(script, TRVFillOrderRules::kRemarkLimit);
    values.cardNumber = longestCardNumber();
    values.cardMemo = longestCardMemo(script);
    values.points = longestPoints();
    values.goods = longestRemark(script, TRVGoodsDetailRules::MaxLength);
    values.coupons = couponsFor(script);
    values.messages = messagesFor(script, values.name, values.point, values.fullAddress);
    return values;
}

} // namespace

QStringList storedValues(Region region, Script script)
{
    const StoreValues v = valuesFor(region, script);
    QStringList values{v.name, kLongestMobile, kLongestCourierMobile, v.place.province, v.place.city, v.place.district, v.detail,
                       v.fullAddress, v.from, v.to, v.step, v.point, v.pointAddress, v.pointPhones.section(QLatin1Char(';'), 0, 0),
                       v.pointHours, v.remark,
                       v.cardNumber, v.cardMemo, v.points, v.messages.courier.text, v.messages.atPoint.text,
                       v.messages.offer.text, v.goods, v.coupons.number, v.coupons.checkCode,
                       v.coupons.company, v.coupons.offer, v.coupons.validity};
    values.removeAll(QString());
    values.removeDuplicates();
    return values;
}

void fillStore(devserver::Store& store, Region region, Script script)
{
    const StoreValues values = valuesFor(region, script);
    const EntryPlace& place = values.place;
    const QString& name = values.name;
    const QString& detail = values.detail;
    const QString& fullAddress = values.fullAddress;
    const QString& from = values.from;
    const QString& to = values.to;
    const QString& step = values.step;
    const QString& point = values.point;
    ASSERT_EQ(name.size(), devserver::kNickNameMaxLength);

    const std::pair<const char*, QVariantMap> updates[] = {
        {"UPDATE member SET name = :name, pointVal = :points, totalPointVal = :points",
         {{QStringLiteral("name"), name}, {QStringLiteral("points"), values.points.toLongLong()}}},
        {"UPDATE address_book SET fullname = :name, mobile = :mobile, provinceName = :province,"
         " cityName = :city, countyName = :district, address = :address",
         {{QStringLiteral("name"), name},
          {QStringLiteral("mobile"), kLongestMobile},
          {QStringLiteral("province"), place.province},
          {QStringLiteral("city"), place.city},
          {QStringLiteral("district"), place.district},
          {QStringLiteral("address"), detail}}},
        {"UPDATE waybill SET sourceCityName = :from, destCityName = :to",
         {{QStringLiteral("from"), from}, {QStringLiteral("to"), to}}},
        {"UPDATE waybill_route SET address = :address, routeMsg = :step",
         {{QStringLiteral("address"), QString(from + place.district)}, {QStringLiteral("step"), step}}},
        {"UPDATE member_waybill SET msgContent = :step WHERE msgContent <> ''", {{QStringLiteral("step"), step}}},
        {"UPDATE sent_order SET sendUser = :name", {{QStringLiteral("name"), name}}},
        {"UPDATE courier SET empName = :name, empTel = :mobile",
         {{QStringLiteral("name"), name}, {QStringLiteral("mobile"), kLongestCourierMobile}}},
        {"UPDATE transfer_store SET store_name = :point, address = :address, distance = :distance",
         {{QStringLiteral("point"), point},
          {QStringLiteral("address"), fullAddress},
          {QStringLiteral("distance"), farthestDistance()}}},
        {"UPDATE waybill_change SET store_name = :point WHERE store_name <> ''", {{QStringLiteral("point"), point}}},
        // Every service point: the lists, the maps' cards and the detail.
        {"UPDATE service_point SET store_name = :point, address = :address, phone = :phones, service_time = :hours",
         {{QStringLiteral("point"), point},
          {QStringLiteral("address"), values.pointAddress},
          {QStringLiteral("phones"), values.pointPhones},
          {QStringLiteral("hours"), values.pointHours}}},
        {"UPDATE pickup_reservation SET storeName = :point, storeAddress = :address",
         {{QStringLiteral("point"), point}, {QStringLiteral("address"), fullAddress}}},
        {"UPDATE member_order SET orderMemo = :remark",
         {{QStringLiteral("remark"), values.remark}}},
        {"UPDATE monthly_card SET cardNumber = :number, note = :memo",
         {{QStringLiteral("number"), values.cardNumber}, {QStringLiteral("memo"), values.cardMemo}}},
        // Every coupon and partner's privilege.
        // Numbers as long, apart in their last digit as the samples' are.
        {"UPDATE coupon SET couponNo = :number || substr(couponNo, -1), checkCode = :code, amt = :amount",
         {{QStringLiteral("number"), values.coupons.number.chopped(1)},
          {QStringLiteral("code"), values.coupons.checkCode},
          {QStringLiteral("amount"), values.coupons.amount}}},
        {"UPDATE partner_coupon SET companyName = :company, activeDesc = :offer, activeResource = :company,"
         " activeTimeDesc = :validity, couponsValue = :amount",
         {{QStringLiteral("company"), values.coupons.company},
          {QStringLiteral("offer"), values.coupons.offer},
          {QStringLiteral("validity"), values.coupons.validity},
          {QStringLiteral("amount"), QString::number(values.coupons.amount)}}},
        // The goods messages' texts at the editor's limit (a photos-only one keeps none).
        {"UPDATE goods_media SET content = :goods WHERE content <> '-1'", {{QStringLiteral("goods"), values.goods}}},
        // The message centre's lists: the couriers' messages, the others'
        // of the shipment messages, then the other messages.
        {"UPDATE message SET employeeName = :name, employeeTel = :mobile",
         {{QStringLiteral("name"), name}, {QStringLiteral("mobile"), kLongestCourierMobile}}},
        {"UPDATE message SET title = :title, content = :text WHERE type IN ('44', '101')",
         {{QStringLiteral("title"), values.messages.courier.title}, {QStringLiteral("text"), values.messages.courier.text}}},
        {"UPDATE message SET title = :title, content = :text WHERE list <> '3' AND type NOT IN ('44', '101')",
         {{QStringLiteral("title"), values.messages.atPoint.title}, {QStringLiteral("text"), values.messages.atPoint.text}}},
        {"UPDATE message SET title = :title, content = :text WHERE list = '3'",
         {{QStringLiteral("title"), values.messages.offer.title}, {QStringLiteral("text"), values.messages.offer.text}}},
        // Checked in today: the check-in button then names tomorrow's points on its second line.
        {"CREATE TABLE IF NOT EXISTS member_checkin (memNo TEXT NOT NULL, day TEXT NOT NULL,"
         " PRIMARY KEY (memNo, day))",
         {}},
        {"INSERT OR IGNORE INTO member_checkin (memNo, day) SELECT memNo, :day FROM member",
         {{QStringLiteral("day"), QDate::currentDate().toString(Qt::ISODate)}}},
    };
    for (const auto& [sql, binds] : updates)
        ASSERT_TRUE(store.exec(QString::fromLatin1(sql), binds)) << sql;

    // The parties of every order, written as the order form sends them.
    const auto orders = store.select(QStringLiteral("SELECT orderNo, sendInfo, destInfo FROM member_order"));
    ASSERT_TRUE(orders.has_value());
    for (const QVariantMap& order : *orders) {
        ASSERT_TRUE(store.exec(
            QStringLiteral("UPDATE member_order SET sendInfo = :send, destInfo = :dest WHERE orderNo = :no"),
            {{QStringLiteral("no"), order.value(QStringLiteral("orderNo"))},
             {QStringLiteral("send"), partyAtLongest(order.value(QStringLiteral("sendInfo")).toString(), place, name, detail)},
             {QStringLiteral("dest"), partyAtLongest(order.value(QStringLiteral("destInfo")).toString(), place, name, detail)}}));
    }
}

} // namespace longest_values
