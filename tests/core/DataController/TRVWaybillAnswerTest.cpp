// What every answer of the waybill family shares: which broadcast carries it,
// the expired-login broadcast before it, and the request records.
#include "WaybillTestSupport.h"

#include "DataController/Waybill/DataModel/Service/TRVWaybillDocumentInputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillImageInputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteDetailInputNetData.h"

#include <gtest/gtest.h>

namespace {

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

// Pairs a service callback with the one broadcast that must carry its answer.
struct WaybillAnswer
{
    Forwarder forward;
    const char* broadcast;
};

// Both tests of answers and their order rest on this table: an answer added to the family is
// covered by adding its pair here.
const WaybillAnswer kWaybillAnswers[] = {
    {&TRVServiceManager::TRVHttpService_OnTrackShipment, "SearchWaybillDetailDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetWaybillImage, "GetWaybillImageDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetWaybillImageByHome, "GetWaybillImageByHomeDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetCaptchaOfWaybillImage, "GetCaptchaOfWaybillImageDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetWaybillImageByCaptcha, "GetWaybillImageByCaptchaDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetElectronicStub, "GetWaybillEStubsDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetWaybillBarcode, "GetWaybillBarcodeDidFinished"},
    {&TRVServiceManager::TRVHttpService_OnGetImageFromTerminal, "GetSelfTerminalsPrintDetailDidFinished"},
};

// Passes replies straight to the service manager's callbacks, so no request or server is involved;
// the facade turns them into the broadcasts the listener records.
class WaybillAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    // Delivers one reply and returns the names of the broadcasts it caused, in order. The heard
    // list is cleared first, so the result belongs to this reply alone, and the records stay in
    // `listener` for closer checks.
    QStringList deliver(Forwarder forward, const QVariantMap& reply, const platform::Error& error)
    {
        listener.heard.clear();
        (fixture.service.manager.*forward)({error, reply});
        // Broadcasts are not made inside the callback; the names are complete only once the clock
        // has settled.
        testing_support::clock().settle();
        return listener.names();
    }

    FacadeFixture fixture;
    RecordingListener listener;
};

} // namespace

// Runs each of the eight answers with each of the five replies, 40 combinations, because the login
// rule must hold whichever operation the reply belongs to.
TEST_F(WaybillAnswers, EachAnswerHasItsBroadcastAndAnExpiredLoginGoesFirst)
{
    struct Reply
    {
        const char* name;
        QVariantMap reply;
        platform::Error error;
        bool expired;
        // No value means the status is not compared for this reply, not that it must be missing.
        std::optional<QString> status;
    };
    // Only status "0" together with error code "001" counts as an expired login. "0" with "002" or
    // with no code is an ordinary failure, and "1" with "001" is a success whose code is ignored.
    const Reply replies[] = {
        {"0 with 001", waybillReply("0", jsonNull(), "请重新登录", "001"), platform::Error::success(), true, "0"},
        {"0 with 002", waybillReply("0", jsonNull(), "查无此运单", "002"), platform::Error::success(), false, "0"},
        {"0 without an error code", waybillReply("0", jsonNull(), "失败", QVariant()), platform::Error::success(), false, "0"},
        {"1 with 001", waybillReply("1", QVariantMap(), "", "001"), platform::Error::success(), false, std::nullopt},
        {"refused", refusedReply(), refusedArguments(), false, std::nullopt},
    };
    for (const WaybillAnswer& answer : kWaybillAnswers) {
        for (const Reply& r : replies) {
            SCOPED_TRACE(std::string(answer.broadcast) + ", " + r.name);
            const QString own = QString::fromLatin1(answer.broadcast);
            const QStringList names = deliver(answer.forward, r.reply, r.error);
            // An expired login adds a broadcast and does not replace one: whoever waits for the
            // operation still hears its own name, after the login broadcast.
            const QStringList expected = r.expired ? QStringList{"AuthorizeFaildDidFinished", own} : QStringList{own};
            EXPECT_EQ(names, expected);
            if (r.expired) {
                EXPECT_EQ(listener.heard.front().record, listener.heard.back().record) << "the same record twice";
            }
            if (r.status) {
                EXPECT_EQ(listener.heard.back().status, r.status);
            }
            // Reached only by the refused reply, whose error comes beside the reply map; listeners
            // then get the general network error text.
            if (r.error.isError()) {
                EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
            }
        }
    }
}

// Compares the parameters of seven request records first when blank and then, for three of them,
// when filled. The setter names differ from the keys: the user ID goes out as memNo, the waybill
// ID as waybillNo and the captcha as imageCode.
TEST(WaybillRequestRecords, ParametersGoOutWithTheirKeysAndDefaultsAndCopiesKeepThem)
{
    TRVWaybillRouteDetailInputNetData route;
    TRVWaybillImageInputNetData image;
    TRVWaybillImageCaptchaInputNetData captcha;
    TRVCaptchaWaybillImageInputNetData byCaptcha;
    TRVWaybillEStubsInputNetData stub;
    TRVWaybillBarcodeInputNetData barcode;
    TRVSelfTerminalsPrintDetailInputNetData print;

    struct Case
    {
        const char* name;
        // A reference, so the table reads the records declared above. The blank checks therefore
        // have to run before the setters further down change those same objects.
        TRVInputNetData& record;
        QVariantMap expected;
    };
    // Unset fields go out as empty texts and not as missing keys. The image type is the exception,
    // with "S" as its default.
    const Case blanks[] = {
        {"route", route, {{"memNo", ""}, {"waybillNo", ""}}},
        {"image", image, {{"memNo", ""}, {"waybillNo", ""}, {"type", "S"}}},
        {"SMS code", captcha, {{"waybillNo", ""}, {"mobile", ""}}},
        {"image by code", byCaptcha, {{"waybillNo", ""}, {"mobile", ""}, {"imageCode", ""}}},
        {"stub", stub, {{"memNo", ""}, {"waybillNo", ""}}},
        {"barcode", barcode, {{"memNo", ""}, {"waybillNo", ""}}},
        {"terminal print", print, {{"memNo", ""}, {"orderNo", ""}}},
    };
    for (const Case& c : blanks) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.paramsDictionary(), c.expected);
        // Even a blank record counts as valid, so isValid() does not tell whether the fields were
        // filled in.
        EXPECT_TRUE(c.record.isValid());
    }

    image.setUserID("M20001");
    image.setWaybillID("612345678901");
    // Replaces the default "S", which shows that the default gives way to a value that was set.
    image.setType("R");
    byCaptcha.setWaybillID("612345678906");
    byCaptcha.setMobile("13800000000");
    byCaptcha.setCaptcha("123456");
    print.setUserID("M20001");
    print.setOrderID("O61000001");
    const Case filled[] = {
        {"image", image, {{"memNo", "M20001"}, {"waybillNo", "612345678901"}, {"type", "R"}}},
        {"image by code", byCaptcha, {{"waybillNo", "612345678906"}, {"mobile", "13800000000"}, {"imageCode", "123456"}}},
        {"terminal print", print, {{"memNo", "M20001"}, {"orderNo", "O61000001"}}},
    };
    for (const Case& c : filled) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.paramsDictionary(), c.expected);
        const std::unique_ptr<TRVInputNetData> copy = c.record.copy();
        // Through a reference to a polymorphic type typeid gives the type of the object itself, so
        // a copy() that returned a plainer record would fail the next line.
        const TRVInputNetData& copied = *copy;
        EXPECT_EQ(typeid(copied), typeid(c.record));
        EXPECT_EQ(copy->paramsDictionary(), c.expected) << "a copy carries every field";
    }
}
