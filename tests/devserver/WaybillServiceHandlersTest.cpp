// Services on one waybill at the stand-in server: store deliveries, signature
// pictures, stubs, barcodes and terminal prints.
#include "ShipmentServerTest.h"

#include <QImage>

namespace {

// S002 keeps shipments for pick-up; S003 only takes shipments to send.
QJsonObject change(const QString& type, const QString& waybill = "612345678902",
                   const QString& store = "S002")
{
    // Only type, waybill and store id vary. The name, department code and address stay the same
    // even when another store is passed, so the steps below tell stores apart by store_id alone.
    // Type "1" is a first choice and "2" a change of an existing one.
    return {{"store_id", store},    {"store_name", "海淀便利店2号"},
            {"deptCode", "010A2"},  {"virtualAddr", "V-010-002"},
            {"waybillNo", waybill}, {"memNo", "M1"},
            {"type", type}};
}

// The member is fixed to M1, so a case with nobody logged in has to write its parameters out.
QJsonObject memberAndWaybill(const QString& waybill)
{
    return {{"memNo", "M1"}, {"waybillNo", waybill}};
}

} // namespace

TEST_F(ShipmentServerTest, AStoreDeliveryIsMadeChangedAndCancelledInTurn)
{
    // The steps share one server state and run in order, each starting from what the one before
    // left. The first "change" must fail because nothing has been chosen yet, while the later one
    // succeeds because S001 was chosen just before. A step inserted or moved therefore alters what
    // the following rows have to expect.
    struct Step
    {
        // The label is what names the failing step, since all of them run through the same checks.
        const char* label;
        QString method;
        QJsonObject params;
        const char* status;
        const char* store; // where the waybill on the received list goes afterwards ("": nowhere)
    };
    // The choice offers the member's followed service points (S1001, S1002,
    // S1003 of the service-point family) beside the stores proposed for the waybill.
    const Step steps[] = {
        {"change before any delivery", "waybill.change", change("2"), "0", ""},
        {"cancel before any delivery", "waybill.cancelChange", memberAndWaybill("612345678902"), "0", ""},
        {"deliver to an unknown store", "waybill.change", change("1", "612345678902", "S999"), "0", ""},
        {"deliver to a store that only takes sending", "waybill.change", change("1", "612345678902", "S003"), "0",
         ""},
        {"deliver to a service point that only takes sending", "waybill.change",
         change("1", "612345678902", "S1003"), "0", ""},
        {"deliver to a store", "waybill.change", change("1"), "1", "S002"},
        // The application sends a change of point as a first choice: the new point replaces the old.
        {"deliver again, elsewhere", "waybill.change", change("1", "612345678902", "S001"), "1", "S001"},
        {"change the store", "waybill.change", change("2", "612345678902", "S002"), "1", "S002"},
        {"change to a service point", "waybill.change", change("2", "612345678902", "S1001"), "1", "S1001"},
        {"cancel", "waybill.cancelChange", memberAndWaybill("612345678902"), "1", ""},
        {"deliver to a pick-up service point", "waybill.change", change("1", "612345678902", "S1002"), "1",
         "S1002"},
        {"deliver a signed-for waybill", "waybill.change", change("1", "612345678901"), "0", "S1002"},
        {"type 3", "waybill.change", change("3"), "0", "S1002"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        // A refused step does not end the round: the list is still read below, to show that the
        // refusal left the earlier choice in place.
        EXPECT_EQ(ask(s.method, s.params).value("status").toString(), QLatin1String(s.status));
        // The list is fetched anew after each step, so the effect is seen the way a client would
        // see it and not through the answer to the change. A page of 9 has room for the whole list
        // of 6 waybills on the way.
        const QJsonArray list =
            resultOf("waybill.recwaybill",
                     {{"memNo", "M1"}, {"pageNo", "1"}, {"pageSize", "9"}, {"isSign", "0"}})
                .value("results")
                .toArray();
        const QJsonObject row = list.first().toObject();
        // The checks rely on this waybill heading the list, and this line guards that. It is the
        // row looked at even in the step that names 612345678901, where it must keep S1002.
        EXPECT_EQ(row.value("waybillNo").toString(), "612345678902");
        // An empty expected store stands for no delivery, so the flag must then be "0". After
        // "cancel", for instance, flag and store are both back to where they began.
        EXPECT_EQ(row.value("changeFlag").toString(), *s.store ? "1" : "0");
        EXPECT_EQ(row.value("store_id").toString(), QLatin1String(s.store));
    }
}

TEST_F(ShipmentServerTest, OffersStoresPageByPageNearestFirst)
{
    // Twelve stores at 5 a page make pages of 5, 5 and 2, so page 3 is the last one and is short.
    const QJsonObject first =
        resultOf("store.changes",
                 {{"memNo", "M1"}, {"waybillNo", "612345678902"}, {"pageNo", "1"}, {"pageSize", "5"}});
    // The total covers all pages and arrives as text, like the page number.
    EXPECT_EQ(first.value("totalCount"), "12");
    EXPECT_EQ(first.value("curPage"), "1");
    const QJsonArray stores = first.value("results").toArray();
    // The size is asserted because the checks that follow read the first store.
    ASSERT_EQ(stores.size(), 5);
    EXPECT_EQ(stores.first().toObject().value("store_id"), "S001");
    // This is stricter than a type check: an empty text fails as well, so the first store has to
    // have a value in each of these fields.
    for (const char* key :
         {"store_id", "deptCode", "virtualAddr", "store_name", "address", "store_picUrl", "phone",
          "service_content_type", "store_type", "longitude", "latitude", "distance"})
        EXPECT_FALSE(stores.first().toObject().value(QLatin1String(key)).toString().isEmpty()) << key;
    // Only the start and the end of the picture's address are fixed. What stands between them is
    // left open, so the test does not depend on where the server listens.
    const QString picture = stores.first().toObject().value("store_picUrl").toString();
    EXPECT_TRUE(picture.startsWith("http://") && picture.endsWith("/img/store/1.png"))
        << picture.toStdString();
    const QJsonObject last =
        resultOf("store.changes",
                 {{"memNo", "M1"}, {"waybillNo", "612345678902"}, {"pageNo", "3"}, {"pageSize", "5"}});
    // The two ids left after ten stores, in this order, show that the pages neither overlap nor
    // skip a store at the end.
    EXPECT_EQ(numbersOf(last, "store_id"), (QStringList{"S011", "S012"}));
}

TEST_F(ShipmentServerTest, SignaturePicturesComeToTheMemberOrWithTheSmsCode)
{
    // Picture requests and code requests share one table because the code rows build on each
    // other.
    struct Case
    {
        const char* label;
        QString method;
        QJsonObject params;
        const char* errCode; // "" when the picture comes
    };
    // The order of the code rows matters. The same mobile, waybill and code are refused before the
    // code is sent and accepted afterwards, so the sending alone makes the difference. The wrong
    // code and the other mobile come in between, which also shows that a failed try does not use
    // up the code. For pictures, "002" means there is none to give for that waybill and side, and
    // "003" that the request itself is not accepted.
    const Case cases[] = {
        {"received waybill",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "612345678901"}, {"type", "R"}},
         ""},
        {"sent waybill",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "612345678901"}, {"type", "S"}},
         ""},
        {"Hong Kong waybill as received",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "812345678902"}, {"type", "R"}},
         ""},
        // The Hong Kong detail asks for its picture as a sent waybill's, whichever side it is on.
        {"Hong Kong waybill as sent",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "812345678902"}, {"type", "S"}},
         ""},
        {"not on that side's list",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "612345678906"}, {"type", "S"}},
         "002"},
        {"no picture",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "612345678902"}, {"type", "R"}},
         "002"},
        {"side X",
         "waybill.querywaybillImage",
         {{"memNo", "M1"}, {"waybillNo", "612345678901"}, {"type", "X"}},
         "003"},
        {"from the route screen", "waybill.querywaybillImageHome", memberAndWaybill("612345678906"), ""},
        {"from the route screen, nobody logged in",
         "waybill.querywaybillImageHome",
         {{"memNo", ""}, {"waybillNo", "612345678906"}},
         "003"},
        {"code before it was sent",
         "waybill.validatebillImage",
         {{"mobile", "13800000000"}, {"waybillNo", "612345678901"}, {"imageCode", "123456"}},
         "003"},
        {"send the code",
         "waybill.getwaybillImageCode",
         {{"mobile", "13800000000"}, {"waybillNo", "612345678901"}},
         ""},
        {"wrong code",
         "waybill.validatebillImage",
         {{"mobile", "13800000000"}, {"waybillNo", "612345678901"}, {"imageCode", "654321"}},
         "003"},
        {"code for another mobile",
         "waybill.validatebillImage",
         {{"mobile", "13900000000"}, {"waybillNo", "612345678901"}, {"imageCode", "123456"}},
         "003"},
        {"right code",
         "waybill.validatebillImage",
         {{"mobile", "13800000000"}, {"waybillNo", "612345678901"}, {"imageCode", "123456"}},
         ""},
        {"code for a waybill without picture",
         "waybill.getwaybillImageCode",
         {{"mobile", "13800000000"}, {"waybillNo", "612345678902"}},
         "002"},
        {"code to a malformed mobile",
         "waybill.getwaybillImageCode",
         {{"mobile", "138-0000"}, {"waybillNo", "612345678901"}},
         "003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QJsonObject envelope = ask(c.method, c.params);
        EXPECT_EQ(envelope.value("errCode").toString(), QLatin1String(c.errCode));
        // Sending the code succeeds without delivering a picture, so it leaves the loop here
        // together with the refused rows.
        if (*c.errCode || c.method == "waybill.getwaybillImageCode")
            continue;
        const QJsonObject result = envelope.value("result").toObject();
        EXPECT_TRUE(result.value("fileName").toString().endsWith(".png"));
        // The picture comes as a JSON array with one number for each byte, not as text.
        const QJsonArray numbers = result.value("fileContent").toArray();
        // Bytes from 128 up have to arrive as negative numbers. The first byte of a PNG is 137,
        // for example, and so comes as 137 - 256 = -119; an unsigned 137 would fail here.
        for (const QJsonValue& n : numbers)
            ASSERT_TRUE(n.toInt() >= -128 && n.toInt() <= 127) << "signed byte values";
        // The numbers are turned back into bytes and decoded. fromData gives a null image for data
        // it can't read, so an empty or damaged array fails here.
        EXPECT_FALSE(QImage::fromData(bytesOf(numbers)).isNull()) << "a picture the screens can decode";
    }
}

TEST_F(ShipmentServerTest, StubsBarcodesAndTerminalPrints)
{
    // This waybill has a stub, while 612345678902 below has none, so the two requests cover both
    // outcomes.
    const QJsonObject stub = resultOf("waybill.electronicStubs", memberAndWaybill("612345678901"));
    // Weights, amounts and counts must be texts too, and a value may be empty as long as its key
    // is there. The keys are matched as spelled, parentWabillNo included.
    for (const char* key : {"sourceZoneCode",
                            "destZoneCode",
                            "consignorCompName",
                            "consignorContName",
                            "consignorPhone",
                            "consignorAddr",
                            "addresseeCompName",
                            "addresseeContName",
                            "addresseePhone",
                            "addresseeAddr",
                            "waybillNo",
                            "parentWabillNo",
                            "originid",
                            "consigneeDeptCode",
                            "consigneeEmpCode",
                            "empCode",
                            "sendTm",
                            "consignedTm",
                            "waybillType",
                            "limitTypeCode",
                            "expressTypeCode",
                            "cargoTypeCode",
                            "innerWaybillConsigns",
                            "totalShipment",
                            "waybillTotal",
                            "realWeightQty",
                            "meterageWeightQty",
                            "gatherZoneCode",
                            "paymentTypeCode",
                            "settlementTypeCode",
                            "customerAcctCode",
                            "consValueCurrencyCode",
                            "totalConsValue",
                            "insuranceValueFee",
                            "discountAmount",
                            "currencyCode",
                            "expressPrice",
                            "msg",
                            "waybillRemark"})
        EXPECT_TRUE(stub.value(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(stub.value("waybillNo"), "612345678901");
    EXPECT_EQ(ask("waybill.electronicStubs", memberAndWaybill("612345678902")).value("errCode"), "002")
        << "a waybill whose stub tag is 0";

    // The barcode needs no signature or stub: it is made for a waybill that is still on the way
    // and was just refused a stub.
    const QJsonObject barcode = resultOf("waybill.barCode", memberAndWaybill("612345678902"));
    // The content has the same form as the signature pictures, an array of numbers, so bytesOf
    // serves here as well.
    const QImage bars = QImage::fromData(bytesOf(barcode.value("fileContent").toArray()));
    EXPECT_FALSE(bars.isNull());
    // The exact size is left open; the picture only has to be wider than it is high.
    EXPECT_GT(bars.width(), bars.height());

    // The request names an order and the answer names the waybill that belongs to it, so this also
    // checks how the server links the two.
    const QJsonObject print =
        resultOf("order.selfTerminalsPrint", {{"memNo", "M1"}, {"orderNo", "O61000001"}});
    EXPECT_EQ(print.value("waybillNo"), "612345678903");
    // Here fileContent is Base64 text and not an array of numbers, so bytesOf does not fit. Base64
    // uses only ASCII characters, which is why toLatin1 loses nothing.
    EXPECT_FALSE(
        QImage::fromData(QByteArray::fromBase64(print.value("fileContent").toString().toLatin1())).isNull());
    EXPECT_EQ(ask("order.selfTerminalsPrint", {{"memNo", "M1"}, {"orderNo", "O61000003"}}).value("errCode"),
              "002")
        << "a cancelled order";
    // A waybill number the server does not know gives "002", the same code as a missing stub or
    // picture.
    EXPECT_EQ(ask("waybill.barCode", memberAndWaybill("000000000000")).value("errCode"), "002");
}
