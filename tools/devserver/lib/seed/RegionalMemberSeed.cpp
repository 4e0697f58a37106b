// Members of the regions outside the mainland, each with a sender address of
// their region and orders in every list state: a Hong Kong member ("91234567",
// password "trelvo3") and an overseas member ("abroad@example.com", "trelvo4");
// and a second overseas member ("overseas2@example.com", "trelvo6") with a
// sender of its own and no orders, so that a change of member overseas can be
// told apart on every screen.
#include "seed/Seed.h"

#include "handlers/MemberSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace devserver {

namespace {

// These numbers tie the rows together: the member row, its address and its orders all carry the
// same memNo. They must differ from the numbers that the other member seeds use.
const QString kHongKongMember = QStringLiteral("100000021");
const QString kOverseasMember = QStringLiteral("100000031");
const QString kSecondOverseasMember = QStringLiteral("100000032");

// Filled by position, code or id first and then the name, from country down to county. All fields
// are plain strings, so a swapped pair compiles without complaint and shows up only in the stored
// rows.
struct RegionalPlace
{
    const char* countryCode;
    const char* countryName;
    const char* provinceId;
    const char* province;
    const char* cityId;
    const char* city;
    const char* countyId;
    const char* county;
};

// Builds one address_book row but does not store it; the caller hands it to insertRow(). The row
// is always of type "S". A contact is given either as a mobile, as for Hong Kong, or as an area
// code with a phone, as for New York, and the other fields are passed empty.
QVariantMap regionalEntry(const QString& memberNo, const char* name, const char* mobile, const char* areaCode,
                          const char* phone, const RegionalPlace& place, const char* street, const char* isDefault)
{
    // The names hold Chinese characters in UTF-8; reading them as Latin-1 would turn each byte
    // into a character of its own.
    const auto text = [](const char* value) { return QString::fromUtf8(value); };
    // The country code goes into the row twice, as countryCode and as regionCode, so the two agree
    // for each place.
    return {{QStringLiteral("memNo"), memberNo},
            {QStringLiteral("addressType"), QStringLiteral("S")},
            {QStringLiteral("fullname"), text(name)},
            {QStringLiteral("mobile"), text(mobile)},
            {QStringLiteral("qh"), text(areaCode)},
            {QStringLiteral("phone"), text(phone)},
            {QStringLiteral("countryCode"), text(place.countryCode)},
            {QStringLiteral("countryName"), text(place.countryName)},
            {QStringLiteral("provinceId"), text(place.provinceId)},
            {QStringLiteral("provinceName"), text(place.province)},
            {QStringLiteral("cityId"), text(place.cityId)},
            {QStringLiteral("cityName"), text(place.city)},
            {QStringLiteral("countyId"), text(place.countyId)},
            {QStringLiteral("countyName"), text(place.county)},
            {QStringLiteral("address"), text(street)},
            {QStringLiteral("isDefault"), text(isDefault)},
            {QStringLiteral("regionCode"), text(place.countryCode)},
            {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")},
            {QStringLiteral("modifiedTm"), QStringLiteral("2026-12-01 10:00:00")},
            {QStringLiteral("lastUseTime"), QStringLiteral("2026-12-01 10:00:00")}};
}

// An order of a member; `hoursAgo` below zero is a day long past.
bool regionalOrder(Store& store, const QString& memberNo, const char* number, const char* status, int hoursAgo,
                   const char* waybill, const QString& sendInfo, const QString& destInfo)
{
    // Both "7" and "8" count as finished, but only "7" also gets a cancel time below; any other
    // status is stored as unfinished.
    const bool finished = QLatin1String(status) == QLatin1String("7") || QLatin1String(status) == QLatin1String("8");
    // Three hours ago is addSecs(-10800) from the local time of seeding, so a store seeded at
    // 01:00 dates the order 22:00 the day before. Zero would give the present moment; a negative
    // value gives the same fixed day whenever the store is seeded.
    const QString time = hoursAgo < 0 ? QStringLiteral("2026-12-10 15:20:00")
                                      : QDateTime::currentDateTime().addSecs(-3600 * hoursAgo).toString(
                                            QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Goods, weight, value and payment are the same for each order; number, status, time, waybill
    // and the two parties vary. The parties are stored as JSON text, so the callers must pass
    // well-formed objects.
    return insertRow(store, QStringLiteral("member_order"),
                     {{QStringLiteral("orderNo"), QString::fromLatin1(number)},
                      {QStringLiteral("memNo"), memberNo},
                      {QStringLiteral("orderTm"), time},
                      {QStringLiteral("orderType"), QStringLiteral("0")},
                      {QStringLiteral("orderStatus"), QString::fromLatin1(status)},
                      {QStringLiteral("finished"), finished ? QStringLiteral("1") : QStringLiteral("0")},
                      {QStringLiteral("cancleOrderTm"),
                       QLatin1String(status) == QLatin1String("7") ? QStringLiteral("2026-12-10 16:05:00") : QString()},
                      {QStringLiteral("waybillNo"), QString::fromLatin1(waybill)},
                      {QStringLiteral("goodsName"), QStringLiteral("Documents")},
                      {QStringLiteral("weight"), QStringLiteral("1.5")},
                      {QStringLiteral("currencyValue"), QStringLiteral("200")},
                      {QStringLiteral("currencyCode"), QStringLiteral("USD")},
                      {QStringLiteral("orderMemo"), QStringLiteral("Fragile")},
                      {QStringLiteral("payMethod"), QStringLiteral("1")},
                      {QStringLiteral("productType"), QStringLiteral("T4")},
                      {QStringLiteral("sendInfo"), sendInfo},
                      {QStringLiteral("destInfo"), destInfo}});
}

} // namespace

// Returns true only if each row went in. The && chain stops at the first insert that fails and
// takes back none of the earlier rows itself; seedMembers() passes the failure on and then skips
// the member it would seed next.
bool seedRegionalMembers(Store& store)
{
    // Each id extends the one above it: 852 for the province, 85201 for the city, 8520101 for the
    // county.
    const RegionalPlace centralHongKong{"HK", "香港", "852", "香港", "85201", "香港島", "8520101", "中西區"};
    // As the address form stores a place in the United States: the state, which
    // the region table gives as the country's "province", and no city of its own.
    const RegionalPlace newYork{"US", "United States", "US-NY", "New York", "", "", "", ""};
    // Repeats by hand the place, street, name and mobile of this member's address entry below, so
    // a change to one needs the same change in the other. The county of the entry is called
    // districtName here.
    const QString hongKongSender = QStringLiteral(
        R"({"provinceName":"香港","cityName":"香港島","districtName":"中西區",)"
        R"("address":"皇后大道中99號","contactName":"陳大文","contactTel":"91234567"})");
    // Leaves out city and district, which newYork leaves empty as well. contactTel joins the area
    // code and phone of the address entry: 212 and 5550100 give 2125550100.
    const QString abroadSender = QStringLiteral(
        R"({"provinceName":"New York","address":"350 Fifth Avenue","contactName":"John Smith",)"
        R"("contactTel":"2125550100"})");
    // Members come first, then their addresses, then the orders. The overseas members log in by
    // e-mail and their rows carry no mobile fields, while the Hong Kong row has a mobile with its
    // region and is marked as validated. Each member has a single address, which is therefore the
    // default. The first two members get the same pair of orders: one in status "2" from three
    // hours ago without a waybill, and one in status "8" from the fixed day with a waybill. An
    // overseas order's destination is an empty JSON object, not empty text.
    return insertRow(store, QStringLiteral("member"),
                     {{QStringLiteral("memNo"), kHongKongMember},
                      {QStringLiteral("userName"), QStringLiteral("91234567")},
                      {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("trelvo3"))},
                      {QStringLiteral("name"), QStringLiteral("陳大文")},
                      {QStringLiteral("mobile"), QStringLiteral("91234567")},
                      {QStringLiteral("mobileRegion"), QStringLiteral("852")},
                      {QStringLiteral("mobileIsValidation"), QStringLiteral("1")},
                      {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")}}) &&
           insertRow(store, QStringLiteral("member"),
                     {{QStringLiteral("memNo"), kOverseasMember},
                      {QStringLiteral("userName"), QStringLiteral("abroad@example.com")},
                      {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("trelvo4"))},
                      {QStringLiteral("name"), QStringLiteral("John Smith")},
                      {QStringLiteral("mail"), QStringLiteral("abroad@example.com")},
                      {QStringLiteral("createTm"), QStringLiteral("2026-12-01 10:00:00")}}) &&
           insertRow(store, QStringLiteral("member"),
                     {{QStringLiteral("memNo"), kSecondOverseasMember},
                      {QStringLiteral("userName"), QStringLiteral("overseas2@example.com")},
                      {QStringLiteral("passwordHash"), passwordHash(QStringLiteral("trelvo6"))},
                      {QStringLiteral("name"), QStringLiteral("Mary Major")},
                      {QStringLiteral("mail"), QStringLiteral("overseas2@example.com")},
                      {QStringLiteral("createTm"), QStringLiteral("2026-12-02 10:00:00")}}) &&
           insertRow(store, QStringLiteral("address_book"),
                     regionalEntry(kSecondOverseasMember, "Mary Major", "", "212", "5550199", newYork, "10 Park Row",
                                   "1")) &&
           insertRow(store, QStringLiteral("address_book"),
                     regionalEntry(kHongKongMember, "陳大文", "91234567", "", "", centralHongKong, "皇后大道中99號", "1")) &&
           insertRow(store, QStringLiteral("address_book"),
                     regionalEntry(kOverseasMember, "John Smith", "", "212", "5550100", newYork, "350 Fifth Avenue",
                                   "1")) &&
           regionalOrder(store, kHongKongMember, "910000000001", "2", 3, "", hongKongSender,
                         QStringLiteral(R"({"countryName":"日本","countryCode":"JP"})")) &&
           regionalOrder(store, kHongKongMember, "910000000002", "8", -1, "612345678901", hongKongSender,
                         QStringLiteral(R"({"countryName":"台灣","countryCode":"TW"})")) &&
           regionalOrder(store, kOverseasMember, "920000000001", "2", 3, "", abroadSender, QStringLiteral("{}")) &&
           regionalOrder(store, kOverseasMember, "920000000002", "8", -1, "612345678902", abroadSender,
                         QStringLiteral("{}"));
}

} // namespace devserver
