#include "LongestStore.h"

#include "UI/Common/FillOrder/TRVFillOrderRules.h"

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
    QString remark;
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
    values.remark = longestRemark(script, TRVFillOrderRules::kRemarkLimit);
    return values;
}

} // namespace

QStringList storedValues(Region region, Script script)
{
    const StoreValues v = valuesFor(region, script);
    QStringList values{v.name, kLongestMobile, v.place.province, v.place.city, v.place.district, v.detail,
                       v.fullAddress, v.from, v.to, v.step, v.point, v.remark};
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
        {"UPDATE member SET name = :name", {{QStringLiteral("name"), name}}},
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
        {"UPDATE courier SET empName = :name", {{QStringLiteral("name"), name}}},
        {"UPDATE transfer_store SET store_name = :point, address = :address, distance = :distance",
         {{QStringLiteral("point"), point},
          {QStringLiteral("address"), fullAddress},
          {QStringLiteral("distance"), farthestDistance()}}},
        {"UPDATE waybill_change SET store_name = :point WHERE store_name <> ''", {{QStringLiteral("point"), point}}},
        {"UPDATE pickup_reservation SET storeName = :point, storeAddress = :address",
         {{QStringLiteral("point"), point}, {QStringLiteral("address"), fullAddress}}},
        {"UPDATE member_order SET orderMemo = :remark",
         {{QStringLiteral("remark"), values.remark}}},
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
