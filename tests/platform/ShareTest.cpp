/*
 * Checks sharing by Weibo, WeChat and text message on three levels: the functions that build and
 * read answer URLs, the Local kits, which refuse to send, and the Fake kits, whose behaviour a
 * test sets. One receiver object takes the answers of the three channels and keeps them in lists,
 * so a test sees what arrived, how often and in what order. Weibo and WeChat answers come back as
 * URLs through handleOpenURL, after registerApp has given the kit its key, while a composer tells
 * the receiver passed to present().
 */
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakeMessageComposer.h"
#include "fakes/FakeWeChatShare.h"
#include "fakes/FakeWeiboShare.h"
#include "share/LocalMessageComposer.h"
#include "share/LocalWeChatShare.h"
#include "share/LocalWeiboShare.h"
#include "share/ShareCallbackURL.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The schemes of the answer URLs come from these two: "wb" is put before the Weibo key, while the
// WeChat id is the scheme just as it stands.
const QString weiboKey = QStringLiteral("7051924317");
const QString weChatId = QStringLiteral("wx3b7f09c2d5e18a6f");

// Each call adds one entry to its channel's list, so an answer told twice shows as an extra
// element instead of overwriting the first.
class ShareAnswers : public QObject, public WeiboReceiver, public WeChatReceiver, public MessageComposeReceiver
{
public:
    void didReceiveWeiboResponse(const WeiboResponse& response) override
    {
        weibo.append(response.statusCode);
    }
    void onResp(const WeChatResponse& response) override { weChat.append(response.errCode); }
    void messageComposeFinished(MessageComposeResult result) override { sms.append(result); }

    QList<int> weibo;
    QList<int> weChat;
    QList<MessageComposeResult> sms;
};

} // namespace

TEST(ShareCallbackURL, ReadsOnlyTheAnswerURLsOfItsOwnKey)
{
    const struct
    {
        const char* url;
        // nullopt means the URL is no answer for that reader, which must stay distinct from 0, a
        // code an answer can carry.
        std::optional<int> weibo;
        std::optional<int> weChat;
    } cases[] = {
        {"wb7051924317://response?statusCode=0", 0, std::nullopt},
        {"wb7051924317://response?statusCode=-1", -1, std::nullopt},
        {"WB7051924317://response?statusCode=0", 0, std::nullopt},            // schemes are case-blind
        {"wb7051924318://response?statusCode=0", std::nullopt, std::nullopt}, // another application's key
        {"wb7051924317://other?statusCode=0", std::nullopt, std::nullopt},
        {"wb7051924317://response", std::nullopt, std::nullopt},
        {"wb7051924317://response?statusCode=yes", std::nullopt, std::nullopt},
        {"wx3b7f09c2d5e18a6f://share?errCode=-2", std::nullopt, -2},
        {"wx3b7f09c2d5e18a6f://share?errCode=0&errStr=", std::nullopt, 0},
        {"wx3b7f09c2d5e18a6f://response?statusCode=0", std::nullopt, std::nullopt},
        {"https://example.com/share?errCode=0", std::nullopt, std::nullopt},
    };
    // Both readers get each URL, so a row that holds a code for one also proves that the other
    // leaves the URL alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(ShareCallbackURL::weiboStatusCode(url, weiboKey), c.weibo);
        EXPECT_EQ(ShareCallbackURL::weChatErrCode(url, weChatId), c.weChat);
    }
    // Before registration there is no key, and no URL is taken.
    EXPECT_EQ(
        ShareCallbackURL::weiboStatusCode(QUrl(QStringLiteral("wb://response?statusCode=0")), QString()),
        std::nullopt);
    EXPECT_EQ(ShareCallbackURL::weChatErrCode(QUrl(QStringLiteral("://share?errCode=0")), QString()),
              std::nullopt);
    // Builder and reader must agree: a code written into a URL, negative ones included, comes back
    // unchanged when read with the same key.
    EXPECT_EQ(ShareCallbackURL::weiboStatusCode(ShareCallbackURL::weiboResponse(weiboKey, -2), weiboKey), -2);
    EXPECT_EQ(ShareCallbackURL::weChatErrCode(ShareCallbackURL::weChatResponse(weChatId, -3), weChatId), -3);
}

TEST(LocalShare, AnswersAsWhenTheApplicationsAreNotInstalled)
{
    ShareAnswers answers;
    LocalWeiboShare weibo;
    LocalWeChatShare weChat;
    LocalMessageComposer sms;
    weibo.enableDebugMode(true);
    EXPECT_TRUE(weibo.registerApp(weiboKey));
    EXPECT_TRUE(weChat.registerApp(weChatId));
    EXPECT_FALSE(weibo.isWeiboAppInstalled());
    EXPECT_FALSE(weChat.isWXAppInstalled());
    EXPECT_FALSE(weibo.sendRequest({QStringLiteral("运单 612345678901"), WeiboImageObject{}}));
    EXPECT_FALSE(weChat.sendReq({true, QStringLiteral("运单"), {}, WeChatSendRequest::Timeline}));
    EXPECT_FALSE(sms.canSendText());
    EXPECT_FALSE(sms.present(QStringLiteral("运单"), &answers));
    // The refusals above were told by return value alone. A minute on the test clock gives any
    // answer scheduled for later the time to arrive, so the empty lists below mean that none was.
    testing_support::clock().advance(60'000);
    EXPECT_TRUE(answers.weibo.isEmpty());
    EXPECT_TRUE(answers.weChat.isEmpty());
    EXPECT_TRUE(answers.sms.isEmpty());

    // A person opens the application with an answer URL: each kit takes only its own.
    const QUrl weiboAnswer = ShareCallbackURL::weiboResponse(weiboKey, 0);
    const QUrl weChatAnswer = ShareCallbackURL::weChatResponse(weChatId, -2);
    // The wrong kit is asked first with the same receiver, so if it told an answer before
    // refusing, the lists compared below would hold more than one entry.
    EXPECT_FALSE(weChat.handleOpenURL(weiboAnswer, &answers));
    EXPECT_TRUE(weibo.handleOpenURL(weiboAnswer, &answers));
    EXPECT_FALSE(weibo.handleOpenURL(weChatAnswer, &answers));
    EXPECT_TRUE(weChat.handleOpenURL(weChatAnswer, &answers));
    EXPECT_EQ(answers.weibo, QList<int>{0});
    EXPECT_EQ(answers.weChat, QList<int>{-2});
}

TEST(FakeShare, RecordsWhatIsSentAndAnswersAsTheTestSays)
{
    ShareAnswers answers;
    fakes::FakeWeiboShare weibo;
    fakes::FakeWeChatShare weChat;
    weibo.registerApp(weiboKey);
    weChat.registerApp(weChatId);

    EXPECT_TRUE(weibo.sendRequest({QStringLiteral("text"), WeiboImageObject{QByteArrayLiteral("png")}}));
    // bText is not set here, and the check further down relies on its default being false, which
    // marks the request as a picture rather than text.
    WeChatSendRequest picture;
    picture.message = {QByteArrayLiteral("thumb"), QByteArrayLiteral("full")};
    picture.scene = WeChatSendRequest::Timeline;
    EXPECT_TRUE(weChat.sendReq(picture));
    // The two fakes are made to fail in different ways: Weibo as not installed, WeChat as
    // installed but failing to send.
    weibo.setInstalled(false);
    weChat.setSendSucceeds(false);
    EXPECT_FALSE(weibo.sendRequest({QStringLiteral("again"), std::nullopt}));
    EXPECT_FALSE(weChat.sendReq(picture));

    // The refused second send is recorded too, hence two messages. The size is asserted because
    // the lines after it index into the list.
    ASSERT_EQ(weibo.sentMessages().size(), 2);
    EXPECT_EQ(weibo.sentMessages()[0].imageObject->imageData, QByteArrayLiteral("png"));
    EXPECT_FALSE(weibo.sentMessages()[1].imageObject.has_value());
    ASSERT_EQ(weChat.sentRequests().size(), 2);
    EXPECT_FALSE(weChat.sentRequests()[0].bText);
    EXPECT_EQ(weChat.sentRequests()[0].scene, WeChatSendRequest::Timeline);

    EXPECT_TRUE(weChat.handleOpenURL(ShareCallbackURL::weChatResponse(weChatId, 0), &answers));
    EXPECT_FALSE(weibo.handleOpenURL(QUrl(QStringLiteral("trelvo://open")), &answers));
    EXPECT_EQ(answers.weChat, QList<int>{0});
    // The fake notes a URL it was handed even when it refuses it, so the foreign one counts here.
    EXPECT_EQ(weibo.openedURLs().size(), 1);
}

TEST(FakeMessageComposer, TellsTheOutcomeOnceAndNeverToAReceiverThatIsGone)
{
    fakes::FakeMessageComposer sms;
    ShareAnswers answers;
    ASSERT_TRUE(sms.present(QStringLiteral("body"), &answers));
    sms.finish(MessageComposeResult::Sent);
    sms.finish(MessageComposeResult::Failed); // closed already
    EXPECT_EQ(answers.sms, QList<MessageComposeResult>{MessageComposeResult::Sent});

    // Held by pointer so that the receiver can be destroyed between present() and finish(), while
    // the message is still open.
    auto gone = std::make_unique<ShareAnswers>();
    ASSERT_TRUE(sms.present(QStringLiteral("second"), gone.get()));
    gone.reset();
    sms.finish(MessageComposeResult::Cancelled); // must not call the destroyed receiver
    EXPECT_EQ(sms.presentedBodies(), (QStringList{QStringLiteral("body"), QStringLiteral("second")}));

    sms.setCanSendText(false);
    EXPECT_FALSE(sms.present(QStringLiteral("third"), &answers));
    EXPECT_FALSE(sms.isPresented());
    // A text refused by present() is not recorded, unlike a refused send in the two share fakes,
    // so the count stays at two.
    EXPECT_EQ(sms.presentedBodies().size(), 2);
}
