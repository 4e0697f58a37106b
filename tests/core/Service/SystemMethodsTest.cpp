// The system family and the tools through the service manager, against the stand-in server().
#include "ServerMethodTable.h"

#include "Service/TRVGoodsItem.h"

#include "server/RequestLog.h"

namespace {

using M = TRVServiceManager;

// Builds a region with the four codes set, from the widest area to the narrowest. The parameters
// share one type, so codes passed in the wrong order would compile and show up only as a mismatch
// in the freight row's sendRegion map.
TRVRegion region(const QString& country, const QString& province, const QString& city,
                 const QString& district)
{
    // The local hides the function of the same name, so from here to the end of the body region
    // means the object.
    TRVRegion region;
    region.setCountryCode(country);
    region.setProvinceCode(province);
    region.setCityCode(city);
    region.setDistrictCode(district);
    return region;
}

// The goods behind the "freight" row, with a fully filled source region and a destination that has
// only its city. Changing a value here means changing the same value in that row's expected
// fields.
TRVGoodsItem goods()
{
    TRVGoodsItem goods;
    goods.setUnit("0");
    goods.setWeight("2.5");
    goods.setGoodsType("1");
    goods.setSrcRegion(region("1", "310000", "310100", "310115"));
    TRVRegion to;
    to.setCityCode("110100"); // the rest never chosen
    // Once a region is set, its four codes are sent, with "" for those left out, so this one
    // arrives as cityCode "110100" beside three empty strings. A goods record whose regions were
    // not set sends empty maps instead, as the row for the empty record expects.
    goods.setDestRegion(to);
    return goods;
}

} // namespace

using SystemMethodsTest = ServerMethodTest;

// Unlike the service-point table, a row here names the server method and its fields separately. An
// empty method name marks a refused call, while a method name with empty fields, as for the server
// time, is a request that goes out without parameters. The optional last map holds values expected
// back with the answer.
TEST_F(SystemMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    // The tools rows show two different values under "type": kind 2 is translated and both sent
    // and handed back as "4", but the refused kinds 6 and -1 come back as the caller's own number.
    // For freight, an empty record is still sent, and only std::nullopt is refused. Feedback needs
    // just its text, whereas the share link needs the nickname, the exchange rate its date and the
    // delivery range its province.
    runCases({
        {"server time", [](M& m) { m.requestServerTime(); }, "OnGetServerTime", "getServerTime", {}},
        {"welcome pictures",
         [](M& m) { m.getWelcomeImagesWithCode("2"); },
         "OnGetWelcomeImage",
         "welcome.getWelcomeImage",
         {{"code", "2"}}},
        {"welcome pictures without code",
         [](M& m) { m.getWelcomeImagesWithCode(""); },
         "OnGetWelcomeImage",
         {},
         {}},
        {"version check", [](M& m) { m.checkVersion(); }, "OnCheckVersion", "mobile.checkVersion", {}},
        {"URL table", [](M& m) { m.getSystemUrl(); }, "OnGetSystemUrl", "qubix.getSystemUrl", {}},
        {"share link",
         [](M& m) { m.getLanxShareUrlWithMemberNo(kSampleMember, "13800138000", "示例会员"); },
         "OnGetLanxShareUrl",
         "qubix.getLanxShareUrl",
         {{"memNo", kSampleMember}, {"username", "13800138000"}, {"name", "示例会员"}}},
        {"share link without nickname",
         [](M& m) { m.getLanxShareUrlWithMemberNo(kSampleMember, "13800138000", ""); },
         "OnGetLanxShareUrl",
         {},
         {}},
        {"feedback alone",
         [](M& m) { m.giveAdviceWithContext("很好用", QString(), QString(), QString()); },
         "OnReceiveAdvice",
         "advice",
         {{"type", ""}, {"context", "很好用"}, {"name", ""}, {"contactDetail", ""}}},
        {"feedback with contact",
         [](M& m) { m.giveAdviceWithContext("建议", "王五", "13500135000", "2"); },
         "OnReceiveAdvice",
         "advice",
         {{"type", "2"}, {"context", "建议"}, {"name", "王五"}, {"contactDetail", "13500135000"}}},
        {"feedback without text",
         [](M& m) { m.giveAdviceWithContext("", "王五", "13500135000", "2"); },
         "OnReceiveAdvice",
         {},
         {}},
        {"courier pictures", [](M& m) { m.getCourierImage(); }, "OnGetCourierImage", "empPicUrl", {}},
        {"freight",
         [](M& m) { m.queryFreight(goods()); },
         "OnQueryFreight",
         "findProdPrice",
         {{"unit", "0"},
          {"weight", "2.5"},
          {"goodsType", "1"},
          {"sendRegion", QVariantMap{{"countryCode", "1"},
                                     {"provinceCode", "310000"},
                                     {"cityCode", "310100"},
                                     {"districtCode", "310115"}}},
          {"destRegion",
           QVariantMap{
               {"countryCode", ""}, {"provinceCode", ""}, {"cityCode", "110100"}, {"districtCode", ""}}}}},
        {"freight of an empty goods record",
         [](M& m) { m.queryFreight(TRVGoodsItem()); },
         "OnQueryFreight",
         "findProdPrice",
         {{"unit", ""},
          {"weight", ""},
          {"goodsType", ""},
          {"sendRegion", QVariantMap()},
          {"destRegion", QVariantMap()}}},
        {"freight of no goods", [](M& m) { m.queryFreight(std::nullopt); }, "OnQueryFreight", {}, {}},
        {"exchange rate",
         [](M& m) { m.getExchangeRateWithAmount("100", "USD", "CNY", "2026-12-12"); },
         "OnGetExchangeRate",

         "exchangeRate",
         {{"sourceCurrency", "USD"}, {"destCurrency", "CNY"}, {"money", "100"}, {"date", "2026-12-12"}}},
        {"exchange rate without date",
         [](M& m) { m.getExchangeRateWithAmount("100", "USD", "CNY", ""); },
         "OnGetExchangeRate",
         {},
         {}},
        {"delivery range, no city or postal code",
         [](M& m) { m.getDeliveryRangeWithCountryCode("CN", "广东省", QString(), QString()); },
         "OnGetDeliveryRange",
         "deliveryService",
         {{"provinceName", "广东省"}, {"cityName", ""}, {"postalCode", ""}, {"countryCode", "CN"}}},
        {"delivery range without province",
         [](M& m) { m.getDeliveryRangeWithCountryCode("CN", "", "深圳市", "518000"); },
         "OnGetDeliveryRange",
         {},
         {}},
        {"tools of kind 2",
         [](M& m) { m.getToolListWithType(2); },
         "OnGetToolList",
         "qubix.toolServerList",
         {{"type", "4"}},
         {{"type", "4"}}},
        {"tools of kind 6", [](M& m) { m.getToolListWithType(6); }, "OnGetToolList", {}, {}, {{"type", "6"}}},
        {"tools of kind -1",
         [](M& m) { m.getToolListWithType(-1); },
         "OnGetToolList",
         {},
         {},
         {{"type", "-1"}}},
    });
}

// The advertisement request alone goes elsewhere and without the cipher.
TEST_F(SystemMethodsTest, OnlyTheBannersLeaveTheEndpointAndTheCipher)
{
    // The order of these two calls matters, since the checks below find the banner request at
    // index 0 and the version check at index 1.
    hear([](M& m) { m.getAdvertisementImage(); });
    hear([](M& m) { m.checkVersion(); });
    const QList<devserver::ReceivedRequest> received = server().requestLog().requests();
    // An assertion that stops the test, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[0].path.startsWith("/app/us/"))
        << (received[0].path).toStdString(); // then the device's language
    EXPECT_FALSE(received[0].enciphered);
    // The version check serves as the counterpart: it shows that an ordinary request still uses
    // the common endpoint and is enciphered, so the plain banner request is an exception and not a
    // setting that has leaked into other calls.
    EXPECT_EQ((received[1].path).toStdString(), "/appTrv");
    EXPECT_TRUE(received[1].enciphered);
}
