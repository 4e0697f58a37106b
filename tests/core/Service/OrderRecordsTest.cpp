// The order and goods records and the order body, without a server.
#include "RecordingServiceObserver.h"

#include "Service/TRVGoodsItem.h"
#include "Service/TRVOrderItem.h"
#include "Service/details/protocolOperation/TRVHttpOrderByCaptchaRequest.h"
#include "Service/details/protocolOperation/TRVHttpOrderReuqest.h"
#include "Service/details/protocolOperation/TRVHttpOrderWithoutLoginRequest.h"

#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The 13 fields each contact sends. isDefault is missing on purpose: only the guest order adds it,
// as a fourteenth.
const QStringList kContactFields = {
    "address",     "cityCode",     "cityName",     "company",    "contactName",  "contactTel",  "countryCode",
    "countryName", "districtCode", "districtName", "postalCode", "provinceCode", "provinceName"};

// Optional arguments let a case tell a field that was never set from one set to an empty text.
TRVOrderContact sender(std::optional<QString> tel, std::optional<QString> district)
{
    TRVOrderContact contact;
    contact.setContactTel(std::move(tel));
    contact.setDistrictCode(std::move(district));
    return contact;
}

// The smallest order the device accepts anywhere: the sender's telephone and district.
TRVOrderItem minimalOrder()
{
    TRVOrderItem order;
    order.setSender(sender("13800138000", "310115"));
    return order;
}

// Comparing text makes a failure print both bodies. The JSON object keeps its keys sorted, so the
// order of insertion does not matter.
QString json(const QVariantMap& map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

// The body as the request builds it on a worker thread, with this "region_code" header.
template <class Request> QVariantMap bodyOf(const TRVOrderItem& order, const QString& regionCode = "HK")
{
    // The target is declared first so that it outlives the request, which is given a pointer to
    // it. The header has to be set before the body is built, because the region code decides
    // whether the receiver is included.
    RecordingRequestTarget target;
    Request request(&target, order);
    request.setHeadField({{"region_code", regionCode}});
    return request.createOrderItemJson();
}

// The country lives in the process-wide defaults, not in the order, and stays set after the test.
// A test that depends on it must set it first.
void setCountry(qint64 country)
{
    platform::UserDefaults::standard().setInteger("CountryCode", country);
}

} // namespace

TEST(OrderRecordsTest, AnOrderNeedsTheSendersTelephoneAndWhereTheCountryRoutesByItTheDistrict)
{
    struct Case
    {
        qint64 country;
        std::optional<TRVOrderContact> sender;
        bool valid;
    };
    // Countries 0, 1 and 2 need a telephone and a district; 3, 4 and 9 need the telephone alone.
    // An empty text counts as missing, a district never makes up for a missing telephone, and an
    // order without a sender is refused in either group.
    const Case cases[] = {
        {0, sender("13800138000", "310115"), true},
        {0, sender("13800138000", std::nullopt), false}, // CN
        {1, sender("13800138000", ""), false},           // TW
        {2, sender("13800138000", std::nullopt), false}, // HK
        {3, sender("13800138000", std::nullopt), true},  // MC
        {4, sender("13800138000", std::nullopt), true},  // US
        {9, sender("13800138000", std::nullopt), true},  // AU
        {3, sender("", "820001"), false},
        {4, sender(std::nullopt, "x"), false},
        {0, std::nullopt, false},
        {4, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // The country must be in place before isValid(), which takes no argument and depends on
        // this setting.
        setCountry(c.country);
        TRVOrderItem order;
        order.setSender(c.sender);
        EXPECT_EQ(order.isValid(), c.valid);
    }
}

TEST(OrderRecordsTest, AMinimalOrderIsSentWithItsDefaultsAndEmptyTexts)
{
    const QVariantMap body = bodyOf<TRVHttpOrderReuqest>(minimalOrder());
    // 18 empty texts, three defaults and two contacts: 23 keys. Fields nobody set are still sent,
    // as empty texts.
    QVariantMap expected;
    for (const char* key : {"userMobile", "bookDate", "goodsName", "goodsNum", "length", "weight", "msg",
                            "orderMemo", "orderType", "payMethod", "productType", "secure", "secureValue",
                            "memNo", "userType", "currencyValue", "currencyCode", "monthAccount"})
        expected.insert(key, "");
    expected.insert("bookTag", "1");
    expected.insert("conSign", "0");
    expected.insert("orderResource", "14");
    // All 13 fields start empty, then the two known ones are overwritten, since inserting an
    // existing key replaces its value.
    QVariantMap sendInfo;
    for (const QString& key : kContactFields)
        sendInfo.insert(key, "");
    sendInfo.insert("contactTel", "13800138000");
    sendInfo.insert("districtCode", "310115");
    expected.insert("sendInfo", sendInfo);
    expected.insert("destInfo", QVariantMap()); // no receiver: an empty object
    EXPECT_EQ(json(body).toStdString(), json(expected).toStdString());
}

TEST(OrderRecordsTest, EachSubmissionSendsItsOwnFields)
{
    TRVOrderItem order = minimalOrder();
    order.setOrderValiCode("123456");
    order.setGoodsPrice("99"); // travels in no field
    // An empty contact is not the same as none: it is sent with its full set of fields, so both
    // ends can be counted below.
    order.setReceiver(TRVOrderContact());
    struct Case
    {
        const char* name;
        QVariantMap body;
        bool valiCode;
        int contactFields;
    };
    const Case cases[] = {
        {"order.callNewOrder", bodyOf<TRVHttpOrderReuqest>(order), false, 13},
        {"order.vaildateCodeOrder", bodyOf<TRVHttpOrderByCaptchaRequest>(order), true, 13},
        {"order.callOrderNoLogin", bodyOf<TRVHttpOrderWithoutLoginRequest>(order), true, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 21 plain fields, or 22 with the code, plus the two contacts: 23 for the member's order
        // and 24 for the other two.
        EXPECT_EQ(c.body.size(), (c.valiCode ? 22 : 21) + 2);
        EXPECT_EQ(c.body.contains("orderValiCode"), c.valiCode);
        if (c.valiCode) {
            EXPECT_EQ(c.body.value("orderValiCode").toString().toStdString(), "123456");
        }
        EXPECT_FALSE(c.body.contains("goodsPrice"));
        for (const char* end : {"sendInfo", "destInfo"}) {
            const QVariantMap contact = c.body.value(end).toMap();
            EXPECT_EQ(contact.size(), c.contactFields) << end;
            EXPECT_EQ(contact.contains("isDefault"), c.contactFields == 14) << end;
        }
    }
    // A missing key would also read as an empty text here. The loop above has already proved that
    // the key is present.
    const QVariantMap guest = cases[2].body;
    EXPECT_EQ(guest.value("sendInfo").toMap().value("isDefault").toString().toStdString(), "");
}

// A mainland order of kind "0" names no receiver; any other pair does.
TEST(OrderRecordsTest, TheReceiverIsLeftOutOnlyForMainlandOrdersOfKindZero)
{
    struct Case
    {
        QString regionCode;
        std::optional<QString> orderType;
        bool hasReceiver;
    };
    // The region is matched without regard to case but as a whole, so "cn" counts and "CNX" does
    // not. The kind must be exactly "0": neither "00" nor an unset kind drops the receiver.
    const Case cases[] = {
        {"CN", "0", false}, {"cn", "0", false}, {"Cn", "0", false},
        {"CN", "1", true},  {"HK", "0", true},  {"CN", std::nullopt, true},
        {"CN", "00", true}, {"", "0", true},    {"CNX", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regionCode.toStdString() + "/" + c.orderType.value_or("none").toStdString());
        TRVOrderItem order = minimalOrder();
        order.setOrderType(c.orderType);
        const QVariantMap body = bodyOf<TRVHttpOrderReuqest>(order, c.regionCode);
        EXPECT_EQ(body.contains("destInfo"), c.hasReceiver);
        if (c.hasReceiver) {
            EXPECT_TRUE(body.value("destInfo").toMap().isEmpty()) << "no receiver record: an empty object";
        }
    }
}

TEST(OrderRecordsTest, DefaultsAreWrittenIntoTheRequestsCopyAndNeverIntoTheCallersRecord)
{
    TRVOrderItem order = minimalOrder();
    order.setGoodsPrice("99");
    order.setBookTag(""); // an empty text is a value: no default replaces it
    order.setReceiver(TRVOrderContact());
    // A snapshot to compare with after the request has filled in its defaults. It works only
    // because copies are independent, which the test after this one checks.
    const TRVOrderItem before = order;

    RecordingRequestTarget target;
    TRVHttpOrderWithoutLoginRequest request(&target, order);
    request.setHeadField({{"region_code", "HK"}});
    const QVariantMap body = request.createOrderItemJson();

    EXPECT_TRUE(order == before);
    EXPECT_FALSE(order.conSign().has_value());
    // The guest request completes isDefault inside the contacts too, so the nested record needs
    // its own look besides the order's fields.
    EXPECT_FALSE(order.sender()->isDefault().has_value());
    EXPECT_EQ(body.value("bookTag").toString().toStdString(), "");
    EXPECT_EQ(body.value("currencyValue").toString().toStdString(), "");
    // The request's own copy holds the completed values.
    EXPECT_EQ(request.orderItem().conSign().value_or("none").toStdString(), "0");
    EXPECT_EQ(request.orderItem().orderPlatform().value_or("none").toStdString(), "14");
    // The price stays in the request's copy although no body field carries it.
    EXPECT_EQ(request.orderItem().goodsPrice().value_or("none").toStdString(), "99");
    EXPECT_EQ(request.orderItem().receiver()->isDefault().value_or("none").toStdString(), "");
}

TEST(OrderRecordsTest, CopiesShareNothingWithTheirSource)
{
    TRVOrderItem order = minimalOrder();
    TRVOrderItem copy = order;
    // The contact is copied out, changed and put back into the copy. If the two orders shared
    // their sender, the first would now show "999".
    TRVOrderContact changed = *copy.sender();
    changed.setContactTel("999");
    copy.setSender(changed);
    EXPECT_EQ(order.sender()->contactTel().value_or("").toStdString(), "13800138000");

    TRVGoodsItem goods;
    EXPECT_TRUE(goods.isValid()) << "a goods record with nothing set is valid";
    TRVRegion region;
    region.setCityCode("310100");
    goods.setSrcRegion(region);
    TRVGoodsItem goodsCopy = goods;
    // The region is changed after it was stored, so this also shows that the goods record keeps
    // its own copy and not a link to the caller's variable.
    region.setCityCode("110100");
    goodsCopy.setSrcRegion(region);
    EXPECT_EQ(goods.srcRegion()->cityCode().value_or("").toStdString(), "310100");
}
