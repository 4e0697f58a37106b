// Sample data of the members' shipments: their waybill lists, sent orders,
// stores a shipment can go to, signature pictures, stubs and couriers. The
// list rows belong to no member in particular (memNo ''), so that whoever
// logs in finds something to look at.
#include "seed/SamplePictures.h"
#include "seed/Seed.h"

#include "store/Store.h"
#include "store/StoreRows.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace devserver {

namespace {

// Turns the tables' UTF-8 literals into strings for the rows; an empty literal gives an empty
// string.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One entry becomes one "waybill" row and as many "waybill_route" rows as its route has steps. The
// pointers refer to string literals, so nothing has to be freed.
struct ExtraWaybill
{
    const char* number;
    const char* status;
    const char* statusText;
    const char* from;
    const char* to;
    const char* stubTag;
    const char* imageTag;
    // Steps are listed oldest first and inserted in that order. Both halves have the same type, so
    // a swapped pair would compile and put the time into the message column.
    std::vector<std::pair<const char*, const char*>> route; // message, time
};

// Waybills the route query does not know yet, for the lists.
const ExtraWaybill kExtraWaybills[] = {
    {"612345678908",
     "4",
     "已签收",
     "南京市",
     "上海市",
     "0",
     "N",
     {{"快件已揽收", "2026-12-03 10:00:00"}, {"快件已签收，签收人：本人", "2026-12-04 15:20:00"}}},
    {"612345678909",
     "1",
     "已揽收",
     "杭州市",
     "北京市",
     "0",
     "N",
     {{"快件已揽收", "2026-12-11 18:00:00"}}},
    {"812345678902",
     "4",
     "已簽收",
     "香港",
     "香港",
     "0",
     "Y",
     {{"快件已收寄", "2026-12-08 09:30:00"}, {"快件已簽收，簽收人：本人", "2026-12-09 16:05:00"}}},
    {"812345678903",
     "3",
     "派送中",
     "深圳市",
     "香港",
     "0",
     "N",
     {{"快件已收寄", "2026-12-10 08:00:00"}, {"快件正在派送中", "2026-12-12 08:40:00"}}},
    {"812345678904", "2", "運送中", "深圳市", "香港", "0", "N",
     {{"快件已收寄", "2026-12-11 09:00:00"}, {"快件已到達香港轉運中心", "2026-12-12 07:15:00"}}},
    {"812345678905", "2", "運送中", "廣州市", "香港", "0", "N",
     {{"快件已收寄", "2026-12-11 10:20:00"}, {"快件已到達香港轉運中心", "2026-12-12 06:50:00"}}},
    {"812345678906", "3", "待自取", "東莞市", "香港", "0", "N",
     {{"快件已收寄", "2026-12-10 15:00:00"}, {"快件已到達旺角服務點，待自取", "2026-12-12 10:30:00"}}},
    {"812345678907", "2", "運送中", "佛山市", "香港", "0", "N",
     {{"快件已收寄", "2026-12-09 11:00:00"}, {"快件已到達香港轉運中心", "2026-12-11 18:40:00"}}},
    {"812345678908", "1", "已收寄", "珠海市", "香港", "0", "N",
     {{"快件已收寄", "2026-12-12 09:10:00"}}},
    {"812345678909", "4", "已簽收", "香港", "香港", "0", "N",
     {{"快件已收寄", "2026-12-05 09:00:00"}, {"快件已簽收，簽收人：本人", "2026-12-06 14:00:00"}}},
    {"912345678901", "2", "運送中", "上海市", "澳門", "0", "N",
     {{"快件已收寄", "2026-12-10 10:00:00"}, {"快件已到達澳門轉運中心", "2026-12-12 09:00:00"}}},
    {"912345678902", "4", "已簽收", "台北市", "澳門", "0", "N",
     {{"快件已收寄", "2026-12-06 10:00:00"}, {"快件已簽收，簽收人：本人", "2026-12-08 11:30:00"}}},
    {"912345678903", "4", "已簽收", "澳門", "台北市", "0", "N",
     {{"快件已收寄", "2026-12-04 10:00:00"}, {"快件已簽收，簽收人：本人", "2026-12-07 16:10:00"}}},
    {"912345678904", "2", "運送中", "澳門", "香港", "0", "N",
     {{"快件已收寄", "2026-12-11 13:00:00"}}},
    {"712345678901", "2", "In transit", "Shanghai", "New York", "0", "N",
     {{"Picked up", "2026-12-09 08:00:00"}, {"Arrived at the New York hub", "2026-12-12 05:30:00"}}},
    {"712345678902", "4", "Delivered", "Los Angeles", "New York", "0", "N",
     {{"Picked up", "2026-12-03 09:00:00"}, {"Delivered, signed by the receiver", "2026-12-05 15:45:00"}}},
    {"712345678903", "4", "Delivered", "New York", "Tokyo", "0", "N",
     {{"Picked up", "2026-12-02 09:00:00"}, {"Delivered, signed by the receiver", "2026-12-06 10:20:00"}}},
    {"712345678904", "2", "In transit", "New York", "Sydney", "0", "N",
     {{"Picked up", "2026-12-11 17:00:00"}}},
    // Macau and Taiwan.
    {"812345678914",
     "4",
     "已簽收",
     "香港",
     "澳門",
     "0",
     "N",
     {{"快件已收寄", "2026-12-07 10:15:00"},
      {"快件已到達 澳門轉運中心", "2026-12-08 09:20:00"},
      {"快件已簽收，簽收人：本人", "2026-12-08 16:45:00"}}},
    {"812345678915",
     "2",
     "運送中",
     "香港",
     "台北市",
     "0",
     "N",
     {{"快件已收寄", "2026-12-11 11:00:00"}, {"快件已離開 香港轉運中心", "2026-12-12 06:30:00"}}},
};

// The seeded member's pickup reservation of a Hong Kong waybill waiting at a service point.
const char* const kReservedWaybill = "812345678903";

// Adds the reservation and the couriers of two waybills that kExtraWaybills holds but kListRows
// does not. seedCouriers walks kListRows only and would leave these two without a courier. It runs
// last, after seedCouriers has inserted E1003.
bool seedRegionalShipments(Store& store)
{
    if (!insertRow(store, QStringLiteral("pickup_reservation"),
                   {{"memNo", QStringLiteral("100000001")},
                    {"waybillNo", text(kReservedWaybill)},
                    {"reserveDate", text("2026-12-14")},
                    {"reserveTimeRange", text("14:00-16:00")},
                    {"selfNo", text("B-12")},
                    {"storeName", text("旺角服務點")},
                    {"storeAddress", text("九龍旺角示例街18號")}},
                   true))
        return false;
    // E1003 is also what the rule in seedCouriers gives for numbers that start with 8.
    for (const char* number : {"812345678914", "812345678915"}) {
        if (!insertRow(store, QStringLiteral("waybill_courier"), {{"waybillNo", text(number)}, {"empNo", text("E1003")}},
                       true))
            return false;
    }
    return true;
}

// One line of a waybill list. The rows drive three steps: seedLists writes them out,
// seedUploadedGoods adds the photographed goods and seedCouriers assigns a courier. One waybill
// may stand in several lists, such as 812345678902 under "HK" and "RMT".
struct ListRow
{
    const char* list;
    const char* number;
    const char* remainingTime;
    // Read as a number when uploadStatus is "1", and that many pictures are then made; text that
    // is not a number would count as 0.
    const char* imageCount;
    // Exactly "1" makes seedUploadedGoods create an order and pictures for the row; with any other
    // value the row is only listed.
    const char* uploadStatus;
    const char* mediaType;
    // This field and the three after it default to empty strings, so that rows outside the "HK"
    // list can stop after mediaType.
    const char* employeeType = "";
    const char* sendTm = "";
    const char* msgType = "";
    const char* msgContent = "";
};

// A waybill should have uploadStatus "1" in one row only, because the order made for it is named
// after the waybill and would otherwise be inserted twice. At present these are 612345678902,
// 612345678905 and 612345678909, with 2, 1 and 3 pictures.
const ListRow kListRows[] = {
    {"R", "612345678901", "0", "0", "0", ""},
    {"R", "612345678902", "172800", "2", "1", "2"},
    {"R", "612345678904", "86400", "0", "0", ""},
    {"R", "612345678905", "0", "1", "1", "1"},
    {"R", "612345678906", "0", "0", "0", ""},
    {"R", "612345678908", "0", "0", "0", ""},
    {"R", "612345678903", "7200", "0", "0", ""},
    {"R", "612345678909", "3600", "3", "1", "1"},
    {"R", "612345678907", "0", "0", "0", ""},
    {"S", "612345678903", "86400", "0", "0", ""},
    {"S", "612345678907", "86400", "0", "0", ""},
    {"S", "612345678901", "0", "0", "0", ""},
    {"HK", "812345678901", "172800", "0", "0", "", "1", "2026-12-10 12:00:00", "1", "快件已離開香港轉運中心"},
    {"HK", "812345678902", "0", "0", "0", "", "1", "2026-12-08 09:30:00", "2", "快件已簽收"},
    {"HK", "812345678903", "86400", "0", "0", "", "2", "2026-12-10 08:00:00", "1", "快件正在派送中"},
    {"HK", "812345678904", "7200", "0", "0", "", "1", "2026-12-12 07:15:00", "2",
     "快件已到達香港，可選擇預約派送時間或到服務點自取。"},
    {"HK", "812345678905", "3600", "0", "0", "", "2", "2026-12-12 06:50:00", "2",
     "快件已到達香港，可選擇到服務點自取。"},
    {"HK", "812345678906", "86400", "0", "0", "", "1", "2026-12-12 10:30:00", "2",
     "快件已轉寄至旺角服務點，請預約取件時間。"},
    {"HK", "812345678907", "0", "0", "0", "", "1", "2026-12-11 18:40:00", "2", "選擇期限已過，快件將按原地址派送。"},
    {"HK", "812345678908", "86400", "0", "0", "", "1", "2026-12-12 09:10:00", "1", "快件已收寄，可選擇到服務點自取。"},
    {"HK", "812345678909", "0", "0", "0", "", "1", "2026-12-06 14:00:00", "1", "快件已簽收"},
    {"RMT", "912345678901", "0", "0", "0", ""},
    {"RMT", "912345678904", "0", "0", "0", ""},
    {"RMT", "912345678902", "0", "0", "0", ""},
    {"RMT", "812345678902", "0", "0", "0", ""},
    {"SHMT", "912345678903", "0", "0", "0", ""},
    {"SHMT", "912345678904", "0", "0", "0", ""},
    {"SHMT", "812345678909", "0", "0", "0", ""},
    {"SHMT", "812345678901", "0", "0", "0", ""},
    {"ROS", "712345678901", "0", "0", "0", ""},
    {"ROS", "712345678902", "0", "0", "0", ""},
    {"ROS", "712345678903", "0", "0", "0", ""},
    {"SOS", "712345678904", "0", "0", "0", ""},
    {"SOS", "712345678903", "0", "0", "0", ""},
    {"SOS", "712345678902", "0", "0", "0", ""},
};

// The sample member's shipment already held at a service point: its
// pick-up time can be reserved.
bool seedForwardedShipment(Store& store)
{
    // Uses the member of the reservation in seedRegionalShipments and the same service point name.
    // The waybill's last route step in kExtraWaybills names that point as well, so the three
    // should change together. The id "HK001" is not one of those seedStores makes, which run from
    // S001 to S012.
    return insertRow(store, QStringLiteral("waybill_change"),
                     {{"memNo", QStringLiteral("100000001")},
                      {"waybillNo", QStringLiteral("812345678906")},
                      {"changeType", QStringLiteral("1")},
                      {"countryCode", QStringLiteral("852")},
                      {"store_id", QStringLiteral("HK001")},
                      {"store_name", text("旺角服務點")},
                      {"deptCode", QStringLiteral("852A1")},
                      {"virtualAddr", QStringLiteral("V-852-001")}},
                     true);
}

// A sent order as seedLists writes it. An order without a waybill has an empty one, and cancelTime
// is empty unless the order was cancelled.
struct Order
{
    const char* number;
    const char* waybill;
    const char* time;
    // 0 or 1, stored as a number while the other columns get text.
    int cancelled;
    const char* cancelTime;
    const char* sender;
};

// The three waybills named here are exactly those of the "S" rows in kListRows. O61000003 shows
// the other case, cancelled and with no waybill. O61000002 is named again in the stubs of
// seedDocuments, which repeat its time as the sending time.
const Order kOrders[] = {
    {"O61000001", "612345678903", "2026-12-11 15:02:11", 0, "", "王先生"},
    {"O61000002", "612345678901", "2026-12-08 08:40:00", 0, "", "王先生"},
    {"O61000003", "", "2026-12-09 19:15:42", 1, "2026-12-09 20:01:03", "王先生"},
    {"O61000004", "612345678907", "2026-12-12 08:30:00", 0, "", "王先生"},
};

// Adds the waybills of kExtraWaybills that the table does not hold yet, each with its route. The
// table may already have rows when this runs, since seedStore seeds the "waybill" family first.
bool seedExtraWaybills(Store& store)
{
    for (const ExtraWaybill& w : kExtraWaybills) {
        // A waybill already there is skipped together with its route, so its steps are not mixed
        // with these. A failed query looks the same as an empty result; the insert that follows
        // then decides whether the seeding goes on.
        if (!store
                 .select(QStringLiteral("SELECT 1 FROM waybill WHERE waybillNo = :no"),
                         {{"no", text(w.number)}})
                 .value_or(QList<QVariantMap>())
                 .isEmpty())
            continue;
        if (!insertRow(store, QStringLiteral("waybill"),
                       {{"waybillNo", text(w.number)},
                        {"waybillStatus", text(w.status)},
                        {"waybillMessage", text(w.statusText)},
                        {"sourceCityName", text(w.from)},
                        {"destCityName", text(w.to)},
                        {"productType", text("标准快递")},
                        {"stubTag", text(w.stubTag)},
                        {"wqsImageTag", text(w.imageTag)},
                        {"isSms", text("Y")}}))
            return false;
        // The route entries hold only a message and a time, so every step gets the destination
        // city as its address.
        for (const auto& [message, time] : w.route) {
            if (!insertRow(store, QStringLiteral("waybill_route"),
                           {{"waybillNo", text(w.number)},
                            {"address", text(w.to)},
                            {"routeMsg", text(message)},
                            {"scanDateTime", text(time)}}))
                return false;
        }
    }
    return true;
}

// Writes the waybill lists and then the sent orders. The rows leave memNo out, which is how they
// come to belong to no member. Once "member_waybill" has rows, seedStore no longer runs this whole
// family.
bool seedLists(Store& store)
{
    for (const ListRow& r : kListRows) {
        if (!insertRow(store, QStringLiteral("member_waybill"),
                       {{"list", text(r.list)},
                        {"waybillNo", text(r.number)},
                        {"remainingTime", text(r.remainingTime)},
                        {"imageCount", text(r.imageCount)},
                        {"uploadStatus", text(r.uploadStatus)},
                        {"mediaType", text(r.mediaType)},
                        {"employeeType", text(r.employeeType)},
                        {"sendTm", text(r.sendTm)},
                        {"msgType", text(r.msgType)},
                        {"msgContent", text(r.msgContent)}}))
            return false;
    }
    for (const Order& o : kOrders) {
        // The column names, "cannelOrderTm" among them, must be spelled as the table has them.
        if (!insertRow(store, QStringLiteral("sent_order"),
                       {{"orderNo", text(o.number)},
                        {"waybillNo", text(o.waybill)},
                        {"orderTm", text(o.time)},
                        {"cancelled", o.cancelled},
                        {"cannelOrderTm", text(o.cancelTime)},
                        {"sendUser", text(o.sender)}}))
            return false;
    }
    return true;
}

// Who sent the received sample shipments whose goods were photographed: a
// member of no sample login, so that the orders stay off every member's lists.
constexpr const char* kReceivedGoodsSender = "100000999";

// Every received row that says its goods were photographed ("1", with its
// count of pictures) has that description on the server: the order behind
// its waybill, the text and as many pictures as the row counts.
bool seedUploadedGoods(Store& store)
{
    // Traced for 612345678902: its status is "1" and its count "2", so it gets the order
    // G612345678902, one goods_media row with count 2 and two files with idx 0 and 1.
    for (const ListRow& r : kListRows) {
        if (QLatin1String(r.uploadStatus) != QLatin1String("1"))
            continue;
        const QString waybill = text(r.number);
        // The "G" keeps these numbers apart from the "O" numbers in kOrders, and the waybill makes
        // each one unique.
        const QString order = QStringLiteral("G") + waybill;
        const int count = QString::fromLatin1(r.imageCount).toInt();
        if (!insertRow(store, QStringLiteral("sent_order"),
                       {{"orderNo", order},
                        {"memNo", text(kReceivedGoodsSender)},
                        {"waybillNo", waybill},
                        // No name of the sender's own: the server names them "会员<last four digits>",
                        // in the caller's words.
                        {"orderTm", text("2026-12-09 10:00:00")}}) ||
            !insertRow(store, QStringLiteral("goods_media"),
                       {{"orderNo", order},
                        {"memNo", text(kReceivedGoodsSender)},
                        {"mediaType", text(r.mediaType)},
                        {"content", text("衣物两件，已包好")},
                        {"count", count}}))
            return false;
        // The number of files has to equal the count stored in goods_media above; both come from
        // the same variable.
        for (int index = 0; index < count; ++index) {
            // The index is part of the name, so each picture has its own hash for colour and tilt.
            // Neither name nor drawing changes between runs, so the bytes can be made again at any
            // time by the same call.
            const QByteArray picture = bannerPicture(QStringLiteral("goods-%1-%2").arg(waybill).arg(index));
            // The checksum is taken over the very bytes stored beside it, as 32 upper-case hex
            // digits. Whoever replaces the picture must compute it anew.
            if (!insertRow(store, QStringLiteral("goods_media_file"),
                           {{"orderNo", order},
                            {"idx", index},
                            {"md5", QString::fromLatin1(
                                        QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex().toUpper())},
                            {"bytes", picture}}))
                return false;
        }
    }
    return true;
}

// Makes twelve stores by counting, so that names, places and distances differ while the rows stay
// the same at every seeding. The distance grows with the number, from 350 to 4200.
bool seedStores(Store& store)
{
    const char* districts[] = {"朝阳", "海淀", "东城", "西城", "丰台", "石景山"};
    for (int i = 1; i <= 12; ++i) {
        // The count starts at 1 and the array at 0. Store 7 gives (7 - 1) % 6 = 0 and so returns
        // to the first district; each district has two stores.
        const QString district = text(districts[(i - 1) % 6]);
        // For i = 3 this gives store_id "S003", deptCode "010A3", house number 21,
        // service_content_type "1", store_type "1", position 116.430000 / 39.915000 and distance
        // "1050". Every third store has two phone numbers separated by a semicolon, the others
        // one. "{server}" is stored as it stands; nothing here fills it in.
        if (!insertRow(
                store, QStringLiteral("transfer_store"),
                {{"store_id", QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'))},
                 {"deptCode", QStringLiteral("010A%1").arg(i)},
                 {"virtualAddr", QStringLiteral("V-010-%1").arg(i, 3, 10, QLatin1Char('0'))},
                 {"store_name", QString(district + text("便利店") + QString::number(i) + text("号"))},
                 {"address",
                  QString(text("北京市") + district + text("区示例路") + QString::number(i * 7) + text("号"))},
                 {"store_picUrl", QStringLiteral("{server}img/store/%1.png").arg(i)},
                 {"phone",
                  i % 3 == 0 ? QStringLiteral("010-6000%1;13900000%2").arg(i).arg(i, 3, 10, QLatin1Char('0'))
                             : QStringLiteral("010-6000%1").arg(i)},
                 {"service_content_type", QString::number(1 + i % 3)},
                 {"store_type", i % 2 ? QStringLiteral("1") : QStringLiteral("0")},
                 {"longitude", QString::number(116.40 + i * 0.01, 'f', 6)},
                 {"latitude", QString::number(39.90 + i * 0.005, 'f', 6)},
                 {"distance", QString::number(i * 350)}}))
            return false;
    }
    return true;
}

// Stores signature pictures for three waybills and stubs for two. Only 612345678901 has both, so
// the cases with just one of them can be looked at too.
bool seedDocuments(Store& store)
{
    for (const char* number : {"612345678901", "612345678906", "812345678902"}) {
        // Of these numbers, 812345678902 is the one in kExtraWaybills whose imageTag is "Y"; that
        // tag and the picture here belong together. The file name is the waybill number with
        // ".png", matching the PNG bytes signaturePicture returns.
        if (!insertRow(store, QStringLiteral("waybill_image"),
                       {{"waybillNo", text(number)},
                        {"fileName", QString(text(number) + QStringLiteral(".png"))},
                        {"content", signaturePicture(text(number))}}))
            return false;
    }
    for (const char* number : {"612345678901", "612345678904"}) {
        // The fields of both stubs, in which only waybillNo follows the loop. Amounts and weights
        // are strings and not JSON numbers, and the keys are kept exactly as spelled,
        // "parentWabillNo" included.
        const QJsonObject stub{
            {"sourceZoneCode", "021"},
            {"destZoneCode", "010"},
            {"consignorCompName", "示例贸易公司"},
            {"consignorContName", "王先生"},
            {"consignorPhone", "13800000000"},
            {"consignorAddr", "上海市浦东新区示例路1号"},
            {"addresseeCompName", ""},
            {"addresseeContName", "李女士"},
            {"addresseePhone", "13900000000"},
            {"addresseeAddr", "北京市朝阳区示例路8号"},
            {"waybillNo", number},
            {"parentWabillNo", ""},
            {"originid", "O61000002"},
            {"consigneeDeptCode", "010A1"},
            {"consigneeEmpCode", "E1002"},
            {"empCode", "E1001"},
            {"sendTm", "2026-12-08 08:40:00"},
            {"consignedTm", "2026-12-08 09:12:40"},
            {"waybillType", "1"},
            {"limitTypeCode", "T4"},
            {"expressTypeCode", "B1"},
            {"cargoTypeCode", "C1"},
            {"innerWaybillConsigns", "文件"},
            {"totalShipment", "1"},
            {"waybillTotal", "1"},
            {"realWeightQty", "0.5"},
            {"meterageWeightQty", "1.0"},
            {"gatherZoneCode", "021"},
            {"paymentTypeCode", "1"},
            {"settlementTypeCode", "1"},
            {"customerAcctCode", ""},
            {"consValueCurrencyCode", "CNY"},
            {"totalConsValue", "0"},
            {"insuranceValueFee", "0"},
            {"discountAmount", "0"},
            {"currencyCode", "CNY"},
            {"expressPrice", "23.00"},
            {"msg", ""},
            {"waybillRemark", "请工作日派送"},
        };
        QJsonObject fields = stub;
        // The second stub is an insured parcel with a discount, so that its
        // charges add up to something other than the freight alone.
        if (QLatin1String(number) == QLatin1String("612345678904")) {
            // insert replaces the value of a key that exists already, so a misspelled key would
            // add a field and leave the old value standing.
            fields.insert("innerWaybillConsigns", "电子产品");
            fields.insert("totalShipment", "2");
            fields.insert("realWeightQty", "3.2");
            fields.insert("meterageWeightQty", "4.0");
            // With these values the freight of 18.5 plus 5 for insurance less 2 discount makes
            // 21.5, while the first stub has its 23.00 alone.
            fields.insert("totalConsValue", "500");
            fields.insert("insuranceValueFee", "5");
            fields.insert("discountAmount", "2");
            fields.insert("expressPrice", "18.5");
            fields.insert("waybillRemark", "");
        }
        // The whole stub goes into one column as compact JSON text, so a new field needs no new
        // column.
        if (!insertRow(store, QStringLiteral("waybill_stub"),
                       {{"waybillNo", text(number)},
                        {"fields", QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact))}}))
            return false;
    }
    return true;
}

// Inserts the couriers and the tags first, then one courier for each listed waybill, and last the
// marks, which refer to couriers, tags and a waybill by their ids.
bool seedCouriers(Store& store)
{
    // Each entry is the courier's number followed by a pair of name and phone number.
    const std::pair<const char*, std::pair<const char*, const char*>> couriers[] = {
        {"E1001", {"张师傅", "13800000001"}},
        {"E1002", {"李师傅", "13800000002"}},
        {"E1003", {"陈师傅", "85290000003"}}};
    for (const auto& [number, who] : couriers) {
        if (!insertRow(store, QStringLiteral("courier"),
                       {{"empNo", text(number)}, {"empName", text(who.first)}, {"empTel", text(who.second)}}))
            return false;
    }
    const std::pair<const char*, const char*> tags[] = {
        {"T1", "态度好"}, {"T2", "速度快"}, {"T3", "很专业"}, {"T4", "准时"}, {"T5", "热情"},
        {"T6", "细心"},   {"T7", "有礼貌"}, {"T8", "负责"},   {"T9", "包装好"}};
    for (const auto& [id, name] : tags) {
        if (!insertRow(store, QStringLiteral("courier_tag"), {{"tagId", text(id)}, {"tagName", text(name)}}))
            return false;
    }
    for (const ListRow& r : kListRows) {
        const QString number = text(r.number);
        // The first digit is tested before the last: 812345678901 goes to E1003 although it ends
        // in 1. Of the others, numbers ending in 1 or 3 go to E1001, such as 612345678903, and the
        // rest to E1002, such as 612345678904.
        const QString courier = number.startsWith(QLatin1Char('8')) ? QStringLiteral("E1003")
                                : number.endsWith(QLatin1Char('1')) || number.endsWith(QLatin1Char('3'))
                                    ? QStringLiteral("E1001")
                                    : QStringLiteral("E1002");
        // A waybill that stands in several lists comes by more than once with the same courier,
        // such as 612345678901 under "R" and "S". The repeated insert must not count as a failure,
        // or the whole family would be given up.
        if (!insertRow(store, QStringLiteral("waybill_courier"), {{"waybillNo", number}, {"empNo", courier}},
                       true))
            return false;
    }
    // Marks other members gave, so that the counts start above zero.
    const std::pair<const char*, const char*> marks[] = {{"flower", ""}, {"flower", ""}, {"egg", ""},
                                                         {"tag", "T1"},  {"tag", "T1"},  {"tag", "T3"}};
    // Numbers the marks' givers S1 to S6, so that each mark comes from a different member and none
    // from the sample member 100000001.
    int member = 0;
    for (const auto& [kind, tag] : marks) {
        // All six go to E1001 for 612345678901, the courier the rule above assigns to that
        // waybill. The courier starts with two "flower" marks, one "egg", tag T1 twice and T3
        // once.
        if (!insertRow(store, QStringLiteral("courier_mark"),
                       {{"memNo", QStringLiteral("S%1").arg(++member)},
                        {"waybillNo", QStringLiteral("612345678901")},
                        {"empNo", QStringLiteral("E1001")},
                        {"kind", text(kind)},
                        {"tagId", text(tag)}}))
            return false;
    }
    return true;
}

} // namespace

// Runs the steps from left to right and stops at the first that fails. seedStore calls this inside
// a transaction, so a false result also takes back what the earlier steps inserted. A new step
// that relies on rows of another has to stand after it.
bool seedShipments(Store& store)
{
    return seedExtraWaybills(store) && seedLists(store) && seedUploadedGoods(store) && seedForwardedShipment(store) &&
           seedStores(store) && seedDocuments(store) && seedCouriers(store) && seedRegionalShipments(store);
}

} // namespace devserver
