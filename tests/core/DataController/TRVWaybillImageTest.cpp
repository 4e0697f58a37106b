#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "store/StoreRows.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Image = TRVWaybillImageOutputUIData;
using Text = std::optional<QString>;

// An invalid QVariant leaves its key out of the result, while jsonNull() is put in as a value, so
// a missing and a null picture can be tested separately.
QVariantMap imageResult(const QVariant& content, const QVariant& name = QStringLiteral("612345678901.png"))
{
    QVariantMap result;
    if (name.isValid())
        result.insert(QStringLiteral("fileName"), name);
    if (content.isValid())
        result.insert(QStringLiteral("fileContent"), content);
    return result;
}

} // namespace

// Runs one table through both picture conversions. Every row gives the reply and what the record
// must then say, including how many numbers it keeps when they make no picture.
TEST(WaybillImageConversion, ASuccessAlwaysCarriesAPictureThatDecodes)
{
    const QByteArray png = pngFile();
    struct Case
    {
        const char* name;
        QVariantMap reply;
        Error error;
        // An empty optional means the record has no status at all, as after refused arguments;
        // that differs from the "0" of a failed answer.
        Text status, message;
        // Counts the numbers held by the record, not the bytes that could be used: the three
        // numbers that are no picture still count as 3.
        int contentSize;
        bool decodes;
    };
    const qsizetype size = png.size();
    // Success needs decodable content, so a reply with status "1" and a picture cut in half ends
    // as "0". The server's own message is kept if there is one, as with "暂无图片"; only an empty one
    // is replaced by the network text. A single element that is no byte spoils the whole picture,
    // although all size + 1 elements stay in the record.
    const Case cases[] = {
        {"signed bytes", waybillReply("1", imageResult(byteNumbers(png, true)), "ok"), Error::success(), "1", "ok",
         int(size), true},
        {"unsigned bytes", waybillReply("1", imageResult(byteNumbers(png, false))), Error::success(), "1", "",
         int(size), true},
        {"no picture, no message", waybillReply("1", imageResult(QVariant())), Error::success(), "0", "网络异常", 0,
         false},
        {"no picture, the server's message", waybillReply("1", imageResult(QVariant()), "暂无图片"), Error::success(),
         "0", "暂无图片", 0, false},
        {"picture null", waybillReply("1", imageResult(jsonNull())), Error::success(), "0", "网络异常", 0, false},
        {"picture as text", waybillReply("1", imageResult("iVBORw0KGgo=")), Error::success(), "0", "网络异常", 0,
         false},
        {"picture empty", waybillReply("1", imageResult(QVariantList())), Error::success(), "0", "网络异常", 0, false},
        {"bytes that are no picture", waybillReply("1", imageResult(QVariantList{1, 2, 3})), Error::success(), "0",
         "网络异常", 3, false},
        {"a picture cut short", waybillReply("1", imageResult(byteNumbers(png.left(size / 2)))), Error::success(),
         "0", "网络异常", int(size / 2), false},
        {"an element that is no byte", waybillReply("1", imageResult(QVariant(byteNumbers(png) + QVariantList{"x"}))),
         Error::success(), "0", "网络异常", int(size + 1), false},
        {"no result at all", waybillReply("1", QVariant()), Error::success(), "0", "网络异常", 0, false},
        {"the server's failure stays", waybillReply("0", jsonNull(), "验证码错误", "003"), Error::success(), "0",
         "验证码错误", 0, false},
        {"refused arguments", refusedReply(), refusedArguments(), std::nullopt, "网络异常", 0, false},
    };
    using Convert = Image (TRVWaybillDataController::*)(const QVariantMap&, const Error&) const;
    // The member's picture and the one unlocked by code have conversions of the same signature, so
    // a pointer to member lets every case run on both and keeps their rules alike.
    for (const Convert convert :
         {&TRVWaybillDataController::waybillImageDataWithDictionary, &TRVWaybillDataController::waybillImageByCaptchaWithDictionary}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Image image = (TRVWaybillDataController().*convert)(c.reply, c.error);
            EXPECT_EQ(image.status(), c.status);
            EXPECT_EQ(image.message(), c.message);
            EXPECT_EQ(image.fileContent().size(), c.contentSize);
            // picture() decodes the bytes and is null when they form no image, which makes it the
            // test of whether there is something to show.
            EXPECT_EQ(!image.picture().isNull(), c.decodes);
            if (c.decodes) {
                // Checked for the signed and the unsigned form alike: both must lead back to the
                // very bytes of the file.
                EXPECT_EQ(image.fileBytes(), png);
                EXPECT_EQ(image.fileName(), QStringLiteral("612345678901.png"));
                EXPECT_EQ(image.picture().size(), QSize(6, 4));
            }
        }
    }
}

// The record keeps the numbers as they were sent; only fileBytes() turns them into bytes. Both
// signed and unsigned numbers are accepted there.
TEST(WaybillImageConversion, NumbersTravelAsSentAndGiveTheSameBytesWhateverTheirSign)
{
    // The same four bytes in two spellings: -1 and 255 are both FF, -40 + 256 is 216 or D8, and
    // -32 + 256 is 224 or E0. Four bytes make no whole picture, but the replies already have
    // status "0" and only the numbers matter here.
    const Image a = TRVWaybillDataController().waybillImageDataWithDictionary(
        waybillReply("0", imageResult(QVariantList{-1, -40, -1, -32})), Error::success());
    const Image b = TRVWaybillDataController().waybillImageDataWithDictionary(
        waybillReply("0", imageResult(QVariantList{255, 216, 255, 224})), Error::success());
    EXPECT_NE(a.fileContent(), b.fileContent()) << "the record keeps the numbers unconverted";
    EXPECT_EQ(a.fileBytes(), QByteArray("\xFF\xD8\xFF\xE0", 4));
    EXPECT_EQ(a.fileBytes(), b.fileBytes());

    // 255.0 is a whole number, but 1.5 is not. The result must be empty and not the one good byte,
    // since a shortened file would be worse than none.
    const Image fractions = TRVWaybillDataController().waybillImageDataWithDictionary(
        waybillReply("0", imageResult(QVariantList{255.0, 1.5})), Error::success());
    EXPECT_TRUE(fractions.fileBytes().isEmpty()) << "1.5 is no byte";
}

TEST(WaybillImageConversion, ACopyCarriesTheFileButNotTheStatus)
{
    const Image image = TRVWaybillDataController().waybillImageDataWithDictionary(
        waybillReply("1", imageResult(byteNumbers(pngFile())), "ok"), Error::success());
    // Copies the fields that belong to the picture. Status and message describe one answer and
    // stay behind, so a kept copy cannot be asked whether its request succeeded.
    const Image copy = ownFieldsCopy(image);
    EXPECT_EQ(copy.fileName(), image.fileName());
    EXPECT_EQ(copy.fileContent(), image.fileContent());
    EXPECT_EQ(copy.status(), std::nullopt);
    EXPECT_EQ(copy.message(), std::nullopt);
}

TEST(WaybillImageConversion, TheSmsCodeAnswerCarriesItsStatusOnly)
{
    // This answer has no picture to check, so its "1" stands as sent, unlike the picture
    // conversions, which turn a "1" without content into a "0".
    const TRVOutputUIData sent = TRVWaybillDataController().captchaOfWaybillImageWithDictionary(
        waybillReply("1", QVariantMap(), "验证码已发送"), Error::success());
    EXPECT_EQ(sent.status(), QStringLiteral("1"));
    EXPECT_EQ(sent.message(), QStringLiteral("验证码已发送"));
    const TRVOutputUIData refused =
        TRVWaybillDataController().captchaOfWaybillImageWithDictionary(refusedReply(), refusedArguments());
    // Refused arguments leave the status without a value, so code that compares it with "0" would
    // not notice this failure.
    EXPECT_EQ(refused.status(), std::nullopt);
    EXPECT_EQ(refused.message(), QStringLiteral("网络异常"));
}

// --- Against the stand-in server --------------------------------------------

namespace {

// Two listeners hear the facade: one keeps picture records, the other the name, status and message
// of broadcasts, including the SMS code answer, which has no picture. Nobody is logged in by the
// set-up.
class WaybillImages : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&listener);
        facade().addObserver(&statusListener);
    }
    // Called by the tests that need a member; the SMS code test leaves it out on purpose of
    // checking a request without login.
    void logIn() { TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M20001")); }
    // Waits for the next broadcast of any kind; false when none comes.
    bool answered(const std::function<void()>& ask)
    {
        // Counted before the request goes out, so that an answer given during the call is not
        // missed.
        const size_t before = statusListener.heard.size();
        ask();
        return testing_support::waitUntil([&] { return statusListener.heard.size() > before; });
    }
    // Gives the latest picture record only if it came under the expected name, so a record left by
    // an earlier request of another kind is not taken for the answer.
    std::optional<Image> lastImage(const QString& broadcast)
    {
        if (listener.records.empty() || listener.records.back().name != broadcast)
            return std::nullopt;
        return listener.records.back().record;
    }
    // Asks for the received side unless told otherwise; the flag ends up as the request type, "S"
    // for sent and "R" for received.
    TRVWaybillImageInputUIData imageOf(const QString& number, bool sent = false)
    {
        TRVWaybillImageInputUIData input;
        input.setWaybillID(number);
        input.setIsSendOut(sent);
        return input;
    }
    // Puts bytes that are no picture in place of a waybill's signature.
    void damageSignature(const QString& number)
    {
        // A failed ASSERT leaves only this helper and not the test that called it, which would
        // then go on with the undamaged picture but be marked as failed.
        ASSERT_TRUE(devserver::insertRow(server().store(), QStringLiteral("waybill_image"),
                                         {{"waybillNo", number}, {"fileName", "x.png"}, {"content", QByteArray("not a picture")}},
                                         true));
    }

    CapturingListener<Image> listener;
    RecordingListener statusListener;
};

} // namespace

// The side changes only the "type" parameter: the same number is asked for once as "R" and once as
// "S", and each has its picture. The failures show the server's own messages, passed on unchanged.
TEST_F(WaybillImages, TheMembersPictureOfEitherSide)
{
    logIn();
    struct Case
    {
        const char* name;
        QString number;
        bool sent;
        QString typeSent;
        Text status, message;
    };
    const Case cases[] = {
        {"received side", "612345678901", false, "R", "1", ""},
        {"sent side", "612345678901", true, "S", "1", ""},
        {"a waybill without picture", "612345678906", true, "S", "0", "您的运单中没有：612345678906"},
        {"a picture the member's list lacks", "612345678902", false, "R", "0", "该运单暂无签收图片"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRVWaybillImageInputUIData input = imageOf(c.number, c.sent);
        ASSERT_TRUE(answered([&] { facade().getWaybillImageWithData(&input); }));
        const auto sent = server().requestLog().last(QStringLiteral("waybill.querywaybillImage"));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->params.value("type"), c.typeSent);
        EXPECT_EQ(sent->params.value("memNo"), QStringLiteral("M20001"));
        const std::optional<Image> image = lastImage(QStringLiteral("GetWaybillImageDidFinished"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->status(), c.status);
        EXPECT_EQ(image->message(), c.message);
        // Ties the two together: a picture is there exactly when the status is "1".
        EXPECT_EQ(!image->picture().isNull(), c.status == QStringLiteral("1"));
    }
}

// Separates two kinds of refusal. Without input or number nothing is broadcast at all; without a
// login the caller does get a broadcast, with the network message and no status.
TEST_F(WaybillImages, WithoutANumberNothingHappensAndWithoutLoginTheRequestIsRefused)
{
    const TRVWaybillImageInputUIData noNumber = imageOf(QString());
    logIn();
    facade().getWaybillImageWithData(&noNumber);
    facade().getWaybillImageWithData(nullptr);
    facade().getWaybillImageByHomeWithData(nullptr);
    facade().getCaptchaOfWaybillImageWithData(nullptr);
    facade().getWaybillImageByCaptchaWithData(nullptr);
    // Lets the clock settle and handles pending events, so that a late broadcast would have
    // arrived before the list is checked for being empty.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_TRUE(statusListener.heard.empty());

    TRVPersistentManager::getInstance().logout();
    const TRVWaybillImageInputUIData input = imageOf(QStringLiteral("612345678901"));
    for (const auto& ask : {std::function<void()>([&] { facade().getWaybillImageWithData(&input); }),
                            std::function<void()>([&] { facade().getWaybillImageByHomeWithData(&input); })}) {
        ASSERT_TRUE(answered(ask));
        EXPECT_EQ(statusListener.heard.back().status, std::nullopt);
        EXPECT_EQ(statusListener.heard.back().message, QStringLiteral("网络异常"));
    }
    // Lists all names since the start of the test, one for each request after the logout and none
    // for the calls before it.
    EXPECT_EQ(statusListener.names(),
              (QStringList{"GetWaybillImageDidFinished", "GetWaybillImageByHomeDidFinished"}));
    // The log covers the whole test, so neither the calls without a number nor those without a
    // login sent a request.
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}

// This number gets no picture from the member's query for the sent side above, yet the request for
// the route screen finds one. The second half swaps in damaged content and asks the same question
// again.
TEST_F(WaybillImages, TheRouteScreensPictureForAMemberAndADamagedOneIsAFailure)
{
    logIn();
    const TRVWaybillImageInputUIData input = imageOf(QStringLiteral("612345678906"));
    ASSERT_TRUE(answered([&] { facade().getWaybillImageByHomeWithData(&input); }));
    std::optional<Image> image = lastImage(QStringLiteral("GetWaybillImageByHomeDidFinished"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status(), QStringLiteral("1"));
    EXPECT_EQ(image->fileName(), QStringLiteral("612345678906.png"));
    EXPECT_FALSE(image->picture().isNull());

    damageSignature(QStringLiteral("612345678906"));
    // The input is unchanged, so the different outcome can only come from the stored content,
    // which no longer decodes.
    ASSERT_TRUE(answered([&] { facade().getWaybillImageByHomeWithData(&input); }));
    image = lastImage(QStringLiteral("GetWaybillImageByHomeDidFinished"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status(), QStringLiteral("0")) << "the server said 1, but there is nothing to show";
    EXPECT_EQ(image->message(), QStringLiteral("网络异常"));
}

// Goes through both steps without a login: ask for a code by waybill and phone number, then send
// the code to get the picture.
TEST_F(WaybillImages, AnSmsCodeUnlocksThePictureWithoutLogin)
{
    TRVWaybillImageCaptchaInputUIData ask;
    ask.setWaybillID(QStringLiteral("612345678906"));
    ask.setMobile(QStringLiteral("13800000000"));
    ASSERT_TRUE(answered([&] { facade().getCaptchaOfWaybillImageWithData(&ask); }));
    EXPECT_EQ(statusListener.heard.back().name, QStringLiteral("GetCaptchaOfWaybillImageDidFinished"));
    EXPECT_EQ(statusListener.heard.back().status, QStringLiteral("1"));
    const auto sent = server().requestLog().last(QStringLiteral("waybill.getwaybillImageCode"));
    ASSERT_TRUE(sent);
    // Compares the whole parameter map, so an added member number or any other extra key would
    // fail too.
    EXPECT_EQ(sent->params, (QVariantMap{{"waybillNo", "612345678906"}, {"mobile", "13800000000"}}));

    struct Case
    {
        const char* name;
        QString code;
        Text status, message;
    };
    // The wrong code comes first, and the right one must still work after it: one failed try does
    // not use up the code.
    const Case cases[] = {{"a wrong code", "000000", "0", "验证码错误"}, {"the code sent", "123456", "1", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVCaptchaWaybillImageInputUIData unlock;
        // Waybill and phone number are taken from the first input, so both steps speak of the same
        // request and only the code varies.
        unlock.setWaybillID(ask.waybillID());
        unlock.setMobile(ask.mobile());
        unlock.setCaptcha(c.code);
        ASSERT_TRUE(answered([&] { facade().getWaybillImageByCaptchaWithData(&unlock); }));
        const std::optional<Image> image = lastImage(QStringLiteral("GetWaybillImageByCaptchaDidFinished"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->status(), c.status);
        EXPECT_EQ(image->message(), c.message);
        EXPECT_EQ(server().requestLog().last(QStringLiteral("waybill.validatebillImage"))->params.value("imageCode"),
                  c.code);
    }
    // The loop ends with the correct code, so the last record is the picture. A PNG file begins
    // with the byte 89 and the letters PNG; the length is given so that exactly these four bytes
    // are compared.
    EXPECT_EQ(listener.records.back().record.fileBytes().left(4), QByteArray("\x89PNG", 4));
}
