/*
 * Checks how server replies about a waybill become its electronic stub, its barcode picture and
 * its terminal print, and what a caller sees when a reply is empty, refused or undecodable. The
 * first half hands ready-made replies straight to TRVWaybillDataController, so neither login nor
 * network takes part. The second half sends requests through the facade to a test server: the
 * answer comes back as a notification, and typed listeners keep the record it carried. Those tests
 * start with a member logged in, and each one has to wait for an answer before it reads a record.
 */
#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVSelfTerminalsPrintDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillBarcodeOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillDocumentInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include "Resources.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Stub = TRVWaybillEStubsOutputUIData;
using Barcode = TRVWaybillBarcodeOutputUIData;
using Print = TRVSelfTerminalsPrintDetailOutputUIData;
using Text = std::optional<QString>;
using StubField = const Text& (Stub::*)() const;

// Every field of the stub and the reply key the server fills it from.
const std::pair<StubField, const char*> kStubKeys[] = {
    {&Stub::sourceZoneCode, "sourceZoneCode"},
    {&Stub::destinationZoneCode, "destZoneCode"},
    {&Stub::shipperCompany, "consignorCompName"},
    {&Stub::shipperName, "consignorContName"},
    {&Stub::shipperMobile, "consignorPhone"},
    {&Stub::shipperAddress, "consignorAddr"},
    {&Stub::consignorCompany, "addresseeCompName"},
    {&Stub::consignorName, "addresseeContName"},
    {&Stub::consignorMobile, "addresseePhone"},
    {&Stub::consignorAddress, "addresseeAddr"},
    {&Stub::waybillID, "waybillNo"},
    {&Stub::parentWaybillID, "parentWabillNo"},
    {&Stub::orderID, "originid"},
    {&Stub::consigneeDeptCode, "consigneeDeptCode"},
    {&Stub::consigneeEmployID, "consigneeEmpCode"},
    {&Stub::recordEmployID, "empCode"},
    {&Stub::orderTime, "sendTm"},
    {&Stub::sendTime, "consignedTm"},
    {&Stub::waybillType, "waybillType"},
    {&Stub::productType, "limitTypeCode"},
    {&Stub::businessType, "expressTypeCode"},
    {&Stub::contentType, "cargoTypeCode"},
    {&Stub::content, "innerWaybillConsigns"},
    {&Stub::contentCount, "totalShipment"},
    {&Stub::waybillCount, "waybillTotal"},
    {&Stub::realWeight, "realWeightQty"},
    {&Stub::meterageWeight, "meterageWeightQty"},
    {&Stub::paymentZoneCode, "gatherZoneCode"},
    {&Stub::paymentType, "paymentTypeCode"},
    {&Stub::clearingType, "settlementTypeCode"},
    {&Stub::monthCardID, "customerAcctCode"},
    {&Stub::declaredValuesCurrency, "consValueCurrencyCode"},
    {&Stub::valueInsured, "totalConsValue"},
    {&Stub::valueInsuredFee, "insuranceValueFee"},
    {&Stub::discountAmount, "discountAmount"},
    {&Stub::freightCurrency, "currencyCode"},
    {&Stub::freight, "expressPrice"},
    {&Stub::msg, "msg"},
    {&Stub::memo, "waybillRemark"},
};

// Wraps the result in a reply of status "1" without an error, so the given keys are all that
// varies between cases. A reply with another status or a null result has to be built by hand.
Stub stubOf(const QVariantMap& result)
{
    return TRVWaybillDataController().waybillEStubsDataWithDictionary(waybillReply("1", result), Error::success());
}

// A stub of the three charges and what else a case needs; an absent value leaves its key out.
Stub charges(const Text& freight, const Text& fee, const Text& discount, const QVariantMap& more = {})
{
    // The charges go in last, so an amount passed by name replaces one under the same key in more.
    // An empty text still inserts its key: "" and nullopt are different inputs, and the tests
    // below rely on that.
    QVariantMap result = more;
    if (freight)
        result.insert(QStringLiteral("expressPrice"), *freight);
    if (fee)
        result.insert(QStringLiteral("insuranceValueFee"), *fee);
    if (discount)
        result.insert(QStringLiteral("discountAmount"), *discount);
    return stubOf(result);
}

} // namespace

// Each key gets a value built from its own name, so a field read from the wrong key shows up as a
// mismatch. The mapping is easy to get wrong: the reply's consignor fills the shipper fields and
// its addressee fills the consignor fields, so consignorMobile() must return
// "addresseePhone-value".
TEST(WaybillStubConversion, EveryFieldComesFromItsOwnKey)
{
    QVariantMap result;
    for (const auto& [field, key] : kStubKeys)
        result.insert(QString::fromLatin1(key), QString(QString::fromLatin1(key) + QStringLiteral("-value")));
    const Stub stub = stubOf(result);
    EXPECT_EQ(stub.status(), QStringLiteral("1"));
    for (const auto& [field, key] : kStubKeys) {
        SCOPED_TRACE(key);
        EXPECT_EQ((stub.*field)(), QString(QString::fromLatin1(key) + QStringLiteral("-value")));
    }

    // A waybill without a stub is answered with status "0", a message and a null result. The
    // fields must then be nullopt, not empty texts, while the composed texts stay fit for display:
    // the labels remain, a missing fee or discount reads 0, a missing declared value stays blank,
    // and the total is "0.00".
    const Stub empty = TRVWaybillDataController().waybillEStubsDataWithDictionary(
        waybillReply("0", jsonNull(), "该运单暂无电子存根"), Error::success());
    EXPECT_EQ(empty.status(), QStringLiteral("0"));
    EXPECT_EQ(empty.message(), QStringLiteral("该运单暂无电子存根"));
    for (const auto& [field, key] : kStubKeys) {
        SCOPED_TRACE(key);
        EXPECT_EQ((empty.*field)(), std::nullopt);
    }
    EXPECT_EQ(empty.goodsInfo(), QStringLiteral("托寄物:\n数量:"));
    EXPECT_EQ(empty.extraServices(), QStringLiteral("保价:\n费用:0\n优惠劵:0"));
    EXPECT_EQ(empty.totalCharge(), QStringLiteral("0.00"));
}

// The total is freight plus fee minus discount with two decimals, but only if all three texts are
// present and not empty. Otherwise it is "0.00" and not a partial sum: 12.5 and 1 without a
// discount do not give 13.50.
TEST(WaybillStubConversion, TheTotalChargeNeedsAllThreeAmountsAndKeepsTheCents)
{
    struct Case
    {
        const char* name;
        Text freight, fee, discount;
        QString total;
    };
    // A text counts by its leading number, so "12.5元", " 1.25x" and "+.75" give 12.5 + 1.25 - 0.75
    // = 13.00. "abc" counts as 0 but is still present, whereas "" turns the whole total into 0.00.
    // The result may be negative: 10 + 0 - 12.345 = -2.345, shown as -2.35. 16777217.01 lies just
    // above 2^24, where a 32-bit float no longer holds every whole number, let alone cents, so the
    // sum needs more precision than that.
    const Case cases[] = {
        {"freight plus fee minus discount", "12.5", "1", "2", "11.50"},
        {"numbers as numbers", "23.00", "0", "0", "23.00"},
        {"each text's leading number", "12.5元", " 1.25x", "+.75", "13.00"},
        {"a text without a number counts 0", "abc", "1", "0", "1.00"},
        {"a discount above the rest", "10", "0", "12.345", "-2.35"},
        {"cents of a large amount are kept", "16777217.01", "0", "0", "16777217.01"},
        {"an empty discount", "12.5", "1", "", "0.00"},
        {"no discount", "12.5", "1", std::nullopt, "0.00"},
        {"no freight", std::nullopt, "1", "2", "0.00"},
        {"an empty fee", "12.5", "", "2", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(charges(c.freight, c.fee, c.discount).totalCharge(), c.total);
    }
}

// A default replaces a missing value, not an empty one: without a fee the line reads 0, but a fee
// of "" leaves it blank. A missing declared value has no such default.
TEST(WaybillStubConversion, TheServiceLinesUseDefaultsForMissingValuesOnly)
{
    struct Case
    {
        const char* name;
        QVariantMap result;
        QString goods, services;
    };
    // The currency code follows the discount only: "5" with "CNY" becomes 5CNY, while the declared
    // value stays a bare 500. A number in the reply must come out as plain digits, 1000 as "1000",
    // without decimals.
    const Case cases[] = {
        {"insured, no fee, a discount in yuan",
         {{"totalConsValue", "500"}, {"discountAmount", "5"}, {"consValueCurrencyCode", "CNY"}, {"totalShipment", "2"}},
         "托寄物:\n数量:2", "保价:500\n费用:0\n优惠劵:5CNY"},
        {"empty texts stay empty",
         {{"totalConsValue", ""}, {"insuranceValueFee", ""}, {"discountAmount", ""}, {"innerWaybillConsigns", ""}},
         "托寄物:\n数量:", "保价:\n费用:\n优惠劵:"},
        {"numbers arrive as their digits",
         {{"totalConsValue", 1000}, {"insuranceValueFee", 10}, {"innerWaybillConsigns", "文件"}, {"totalShipment", 1}},
         "托寄物:文件\n数量:1", "保价:1000\n费用:10\n优惠劵:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Stub stub = stubOf(c.result);
        EXPECT_EQ(stub.goodsInfo(), c.goods);
        EXPECT_EQ(stub.extraServices(), c.services);
    }
}

TEST(WaybillStubConversion, LabelsComeFromTheStringTableOfTheRegion)
{
    // The table must be complete on disk before the resource root moves to it. Until close(),
    // QFile may still hold the text in its buffer, and a lookup would not find the translations.
    const QString root = testing_support::homeFolder() + QStringLiteral("/resources");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/strings")));
    QFile table(root + QStringLiteral("/strings/HMT.json"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"({"托寄物": "託寄物", "数量": "數量", "保价": "保價", "费用": "費用", "优惠劵": "優惠券"})");
    table.close();
    // The resource root is shared by the whole process, so the guard puts the built-in one back
    // when the test body ends, also when an assertion leaves it early. Without that, later tests
    // would read their labels from this folder.
    struct RootGuard
    {
        explicit RootGuard(const QString& root) { platform::Resources::setRoot(root); }
        ~RootGuard() { platform::Resources::setRoot(QStringLiteral(":/resources")); }
    } guard(root);
    // With country code 2 the labels come from HMT.json. Its keys are the default labels
    // themselves, and only the labels are translated: the content 文件 from the reply passes through
    // unchanged.
    TRVPersistentManager::getInstance().setM_countryCode(2);

    const Stub stub = charges("10", "1", "1", {{"innerWaybillConsigns", "文件"}, {"totalShipment", "1"}});
    EXPECT_EQ(stub.goodsInfo(), QStringLiteral("託寄物:文件\n數量:1"));
    EXPECT_EQ(stub.extraServices(), QStringLiteral("保價:\n費用:1\n優惠券:1"));
}

// Status "1" from the server is not enough: the picture in fileContent must also decode, or the
// record's status becomes "0". The two kinds differ in form and message. A barcode arrives as a
// list of byte numbers, and its failure replaces the message with the network error; a terminal
// print arrives as Base64 text and keeps the message of the server.
TEST(WaybillPictureConversion, ABarcodeOrPrintWithoutAPictureThatDecodesIsAFailure)
{
    const QByteArray png = pngFile();
    // The numbers cover the signed byte range: i = 0 gives -128, i = 255 gives 127, and i = 256
    // starts again at -128, four rounds in all. They are proper bytes that form no picture, so
    // this case fails at decoding and not at reading the list.
    QVariantList kilobyte;
    for (int i = 0; i < 1024; ++i)
        kilobyte << (i % 256) - 128;
    struct Case
    {
        const char* name;
        QVariant content;
        Text status, message;
        QVariantList kept;
    };
    // The last column is what fileContent() returns afterwards. A list that does not decode is
    // still kept, while null, text or a missing key leaves an empty list. Content being there
    // therefore says nothing about success; the status does.
    const Case barcodes[] = {
        {"a picture", byteNumbers(png), "1", "", byteNumbers(png)},
        {"1,024 numbers that are no picture", kilobyte, "0", "网络异常", kilobyte},
        {"null", jsonNull(), "0", "网络异常", {}},
        {"text", "iVBORw0KGgo=", "0", "网络异常", {}},
        {"empty", QVariantList(), "0", "网络异常", {}},
        {"absent", QVariant(), "0", "网络异常", {}},
    };
    for (const Case& c : barcodes) {
        SCOPED_TRACE(std::string("barcode: ") + c.name);
        QVariantMap result;
        // An invalid QVariant means that the key is left out. That is a different input from
        // jsonNull(), where the key is there and its value is null.
        if (c.content.isValid())
            result.insert(QStringLiteral("fileContent"), c.content);
        const Barcode barcode =
            TRVWaybillDataController().waybillBarcodeWithDictionary(waybillReply("1", result), Error::success());
        EXPECT_EQ(barcode.status(), c.status);
        EXPECT_EQ(barcode.message(), c.message);
        EXPECT_EQ(barcode.fileContent(), c.kept);
        // Holds in both directions: status "1" comes with a picture, and any other status comes
        // without one, so a caller may rely on the status alone.
        EXPECT_EQ(barcode.picture().isNull(), c.status != QStringLiteral("1"));
    }

    const QString base64 = QString::fromLatin1(png.toBase64());
    // The cases fail at different steps. "%%%" is not Base64, "plain words" survives the decoding
    // but is no image, and the halved text starts like the real picture and ends early. The last
    // one matters because image decoders can accept a truncated file, and half a picture must not
    // pass as a success.
    const Case prints[] = {
        {"a picture", base64, "1", "", {}},
        {"not Base64", "%%%", "0", "网络异常", {}},
        {"Base64 of no picture", QString::fromLatin1(QByteArray("plain words").toBase64()), "0", "网络异常", {}},
        {"a picture cut short", base64.left(base64.size() / 2), "0", "网络异常", {}},
        {"null", jsonNull(), "0", "网络异常", {}},
        {"absent", QVariant(), "0", "网络异常", {}},
    };
    for (const Case& c : prints) {
        SCOPED_TRACE(std::string("terminal print: ") + c.name);
        QVariantMap result{{QStringLiteral("waybillNo"), QStringLiteral("612345678903")}};
        if (c.content.isValid())
            result.insert(QStringLiteral("fileContent"), c.content);
        const Print print = TRVWaybillDataController().selfTerminalsPrintDetailWithDictionary(
            waybillReply("1", result, "打印成功"), Error::success());
        EXPECT_EQ(print.status(), c.status);
        EXPECT_EQ(print.message(), QStringLiteral("打印成功")) << "the server's message stays, success or not";
        EXPECT_EQ(print.waybillID(), QStringLiteral("612345678903"));
        EXPECT_EQ(print.picture().isNull(), c.status != QStringLiteral("1"));
    }
}

// Two failures must stay distinguishable. A refused request has no status at all, only the network
// message, while a server that answers no gives status "0" with its own error code and message.
TEST(WaybillPictureConversion, FailuresStayFailuresAndCopiesDropTheStatus)
{
    const Barcode refused = TRVWaybillDataController().waybillBarcodeWithDictionary(refusedReply(), refusedArguments());
    EXPECT_EQ(refused.status(), std::nullopt);
    EXPECT_EQ(refused.message(), QStringLiteral("网络异常"));
    const Print notFound = TRVWaybillDataController().selfTerminalsPrintDetailWithDictionary(
        waybillReply("0", jsonNull(), "订单不存在或已取消", "002"), Error::success());
    EXPECT_EQ(notFound.status(), QStringLiteral("0"));
    EXPECT_EQ(notFound.errorCode(), QStringLiteral("002"));
    EXPECT_EQ(notFound.message(), QStringLiteral("订单不存在或已取消"));

    // ownFieldsCopy carries over the record's own fields, here the number and the content, but
    // leaves the status unset. Whether the request succeeded must be read from the original, since
    // the copy looks like a refused one.
    const Print print = TRVWaybillDataController().selfTerminalsPrintDetailWithDictionary(
        waybillReply("1", QVariantMap{{"waybillNo", "612345678903"}, {"fileContent", QString::fromLatin1(pngFile().toBase64())}}),
        Error::success());
    const Print printCopy = ownFieldsCopy(print);
    EXPECT_EQ(printCopy.waybillID(), print.waybillID());
    EXPECT_EQ(printCopy.fileContent(), print.fileContent());
    EXPECT_EQ(printCopy.status(), std::nullopt);
    const Barcode barcode = TRVWaybillDataController().waybillBarcodeWithDictionary(
        waybillReply("1", QVariantMap{{"fileContent", byteNumbers(pngFile())}}), Error::success());
    const Barcode barcodeCopy = ownFieldsCopy(barcode);
    EXPECT_EQ(barcodeCopy.fileContent(), barcode.fileContent());
    EXPECT_EQ(barcodeCopy.status(), std::nullopt);
}

// --- Against the stand-in server --------------------------------------------

namespace {

// Each listener keeps records of its own type only, but its heard list grows with notifications of
// the other kinds too. That is why stubs can time the wait for a barcode or a print as well.
class WaybillDocuments : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&stubs);
        facade().addObserver(&barcodes);
        facade().addObserver(&prints);
        // Requests carry this number as memNo. Without a member the service manager refuses them
        // before anything is sent.
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M20001"));
    }
    bool answered(const std::function<void()>& ask)
    {
        // The count is taken before the question, so that an answer given during the call itself
        // is noticed. Taken afterwards, it would make the wait look for a second answer that does
        // not come.
        const size_t before = stubs.heard.size();
        ask();
        return testing_support::waitUntil([&] { return stubs.heard.size() > before; });
    }
    // Returns nullopt when no answer was heard or no stub was recorded. A refusal still yields a
    // record, one without a status, so callers check the status as well as the optional.
    std::optional<Stub> stub(const QString& number)
    {
        TRVWaybillEStubsInputUIData input;
        input.setWaybillID(number);
        if (!answered([&] { facade().getWaybillEStubsWithData(&input); }) || stubs.records.empty())
            return std::nullopt;
        return stubs.records.back().record;
    }

    CapturingListener<Stub> stubs;
    CapturingListener<Barcode> barcodes;
    CapturingListener<Print> prints;
};

} // namespace

// The fee of 5, the discount of 2 and the total of 21.50 belong to a freight of 18.50: 18.50 + 5 -
// 2. The sent parameters are compared as a whole map, so an extra one fails the test just like a
// missing one.
TEST_F(WaybillDocuments, TheStubOfAnInsuredParcelAddsUpItsCharges)
{
    const std::optional<Stub> s = stub(QStringLiteral("612345678904"));
    ASSERT_TRUE(s);
    const auto sent = server().requestLog().last(QStringLiteral("waybill.electronicStubs"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params, (QVariantMap{{"memNo", "M20001"}, {"waybillNo", "612345678904"}}));
    EXPECT_EQ(s->status(), QStringLiteral("1"));
    EXPECT_EQ(s->waybillID(), QStringLiteral("612345678904"));
    EXPECT_EQ(s->shipperName(), QStringLiteral("王先生"));
    EXPECT_EQ(s->consignorName(), QStringLiteral("李女士"));
    EXPECT_EQ(s->consignorCompany(), QStringLiteral(""));
    EXPECT_EQ(s->goodsInfo(), QStringLiteral("托寄物:电子产品\n数量:2"));
    EXPECT_EQ(s->extraServices(), QStringLiteral("保价:500\n费用:5\n优惠劵:2CNY"));
    EXPECT_EQ(s->totalCharge(), QStringLiteral("21.50"));

    const std::optional<Stub> none = stub(QStringLiteral("612345678902"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status(), QStringLiteral("0"));
    EXPECT_EQ(none->message(), QStringLiteral("该运单暂无电子存根"));
    EXPECT_EQ(none->totalCharge(), QStringLiteral("0.00"));
}

TEST_F(WaybillDocuments, WithoutLoginOrNumberTheServiceManagerRefusesAndNoRecordMeansNothing)
{
    const std::optional<Stub> noNumber = stub(QString());
    ASSERT_TRUE(noNumber);
    EXPECT_EQ(noNumber->status(), std::nullopt);
    EXPECT_EQ(noNumber->message(), QStringLiteral("网络异常"));

    TRVPersistentManager::getInstance().logout();
    TRVWaybillBarcodeInputUIData barcode;
    barcode.setWaybillID(QStringLiteral("612345678901"));
    ASSERT_TRUE(answered([&] { facade().getWaybillBarcodeWithData(&barcode); }));
    EXPECT_EQ(stubs.heard.back().name, QStringLiteral("GetWaybillBarcodeDidFinished"));
    EXPECT_EQ(stubs.heard.back().message, QStringLiteral("网络异常"));
    // Covers both refusals above: neither the stub without a number nor the barcode without a
    // member reached the server.
    EXPECT_TRUE(server().requestLog().requests().isEmpty());

    // Unlike the refusals above, these calls are dropped without any notification: a print request
    // with neither order nor member, and a null pointer for each kind. Code that waits for an
    // answer must not make them.
    const size_t heard = stubs.heard.size();
    TRVSelfTerminalsPrintDetailInputUIData noOrder;
    facade().getSelfTerminalsPrintDetailWithData(&noOrder);
    facade().getSelfTerminalsPrintDetailWithData(nullptr);
    facade().getWaybillEStubsWithData(nullptr);
    facade().getWaybillBarcodeWithData(nullptr);
    // Silence can only be judged once the clock has settled and queued events have run. Compared
    // earlier, the count would miss a late notification.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(stubs.heard.size(), heard);
}

TEST_F(WaybillDocuments, TheBarcodeAndTheTerminalPrintArePicturesThatDecode)
{
    TRVWaybillBarcodeInputUIData barcode;
    barcode.setWaybillID(QStringLiteral("612345678901"));
    ASSERT_TRUE(answered([&] { facade().getWaybillBarcodeWithData(&barcode); }));
    ASSERT_EQ(barcodes.records.size(), 1u);
    EXPECT_EQ(barcodes.records.back().record.status(), QStringLiteral("1"));
    EXPECT_FALSE(barcodes.records.back().record.picture().isNull());

    struct Case
    {
        const char* name;
        QString order;
        Text status, waybill;
    };
    // The request names only the order, and the waybill number comes back in the answer. A
    // cancelled order has neither number nor picture, so the waybill must be nullopt.
    const Case cases[] = {
        {"an order with its waybill", "O61000001", "1", "612345678903"},
        {"a cancelled order", "O61000003", "0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVSelfTerminalsPrintDetailInputUIData input;
        input.setOrderID(c.order);
        ASSERT_TRUE(answered([&] { facade().getSelfTerminalsPrintDetailWithData(&input); }));
        EXPECT_EQ(server().requestLog().last(QStringLiteral("order.selfTerminalsPrint"))->params,
                  (QVariantMap{{"memNo", "M20001"}, {"orderNo", c.order}}));
        const Print& print = prints.records.back().record;
        EXPECT_EQ(print.status(), c.status);
        EXPECT_EQ(print.waybillID(), c.waybill);
        EXPECT_EQ(print.picture().isNull(), c.status != QStringLiteral("1"));
    }
}
