// The share sheet and the destination sheet: what each target is sent, the
// SMS confirmation, the slide in and out, and the destination picker.
#include "ScreenTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/ShareComponentActionSheet.h"

#include "controls/Button.h"
#include "overlays/ChoiceView.h"
#include "testing/Snapshot.h"
#include "web/UrlOpener.h"

#include <QBuffer>
#include <QImage>

namespace {

// Plays the opener of the sheet: it answers with whatever text and media the test has set, and
// records what it was asked and told.
class RecordingShareOpener : public QObject, public ShareComponentActionSheetDelegate
{
public:
    QString shareComponentActionSheet(ShareComponentActionSheet*, int type) override
    {
        askedTypes << type;
        return text;
    }
    // An empty array makes the sheet share text; a filled one makes it share a picture.
    QByteArray mediaDataForShare() override { return media; }
    void shareComponentActionSheetCancel(ShareComponentActionSheet*) override { ++cancels; }
    void selectedDestinationCountry(const QString& name, const QString& code) override
    {
        // Name and code become one string, such as 台湾|TW, so a single comparison checks that they
        // belong together.
        chosen << name + QLatin1Char('|') + code;
    }

    QString text;
    QByteArray media;
    QList<int> askedTypes;
    int cancels = 0;
    QStringList chosen;
};

// Builds a PNG in memory whose pixels vary, so it does not shrink to almost nothing as a flat
// colour would. Each channel wraps at 256: the pixel at x 40, y 20 gets red 280 % 256 = 24, green
// 260 % 256 = 4 and blue 800 % 256 = 32.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class ShareSheetTest : public ScreenTest
{
protected:
    // Country code 0 is the starting point for these tests; the destination picker test sets its
    // own code before it builds a sheet.
    void SetUp() override
    {
        ScreenTest::SetUp();
        TRVPersistentManager::getInstance().setM_countryCode(0);
        root = new TRVBaseViewController;
        window->setRootViewController(new TRVNavigationController(root));
        ui::user::settle();
    }

    // show() leaves the sheet below the view; animationOfSelf() starts the slide, and advancing by
    // SlideMs completes it. The sheet is therefore fully up on return, and its buttons can be
    // tapped.
    ShareComponentActionSheet* openShareSheet()
    {
        auto* sheet = (new ShareComponentActionSheet(root->view()))->buildShareActionSheet();
        sheet->setShareDelegate(&opener);
        sheet->show();
        sheet->animationOfSelf();
        advance(ShareComponentActionSheet::SlideMs);
        return sheet;
    }
    ShareComponentActionSheet* openDestinationSheet()
    {
        auto* sheet = (new ShareComponentActionSheet(root->view()))->buildDestinationActionSheet();
        sheet->setShareDelegate(&opener);
        sheet->show();
        sheet->animationOfSelf();
        advance(ShareComponentActionSheet::SlideMs);
        return sheet;
    }
    static ui::Button* button(QWidget* sheet, const char* name)
    {
        return sheet->findChild<ui::Button*>(QString::fromLatin1(name));
    }
    // QRect::bottom() is y + height - 1, hence the added one. A sheet at y 300 with height 200 has
    // bottom() 499 and is up in a view of height 500.
    bool isUp(ShareComponentActionSheet* sheet) const
    {
        return sheet->geometry().bottom() + 1 == root->view()->height();
    }
    // The sheet's top edge lies on the view's lower edge. Halfway through a slide neither isUp()
    // nor isDown() holds, so the two are not opposites.
    bool isDown(ShareComponentActionSheet* sheet) const { return sheet->y() == root->view()->height(); }

    ui::RecordingUrlOpener urls;
    // Declared after urls because it takes its address. Members are destroyed in reverse order, so
    // this scope ends while urls still exists.
    ui::ScopedUrlOpener urlsInPlace{&urls};
    RecordingShareOpener opener;
    TRVBaseViewController* root = nullptr;
};

TEST_F(ShareSheetTest, EachTargetGetsTheOpenersTextOrPictureAndTheSheetSlidesAway)
{
    const QByteArray picture = pngOf(QSize(640, 480));
    const struct
    {
        const char* button;
        int type;
        bool withPicture;
    } cases[] = {
        {"shareToWeixin", ShareComponentActionSheet::WeixinSession, false},
        {"shareToWeixinP", ShareComponentActionSheet::WeixinTimeline, false},
        {"shareToWeixin", ShareComponentActionSheet::WeixinSession, true},
        {"shareToWeixinP", ShareComponentActionSheet::WeixinTimeline, true},
        {"shareToWeibo", ShareComponentActionSheet::Weibo, false},
        {"shareToWeibo", ShareComponentActionSheet::Weibo, true},
    };
    ShareComponentActionSheet* sheet = openShareSheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.withPicture ? " with a picture" : " as text"));
        // One sheet serves all the cases, and a share sends it down. animationOfSelf() toggles, so
        // calling it without this check would hide the sheet in the first case, where it is
        // already up.
        if (!isUp(sheet)) {
            sheet->animationOfSelf();
            advance(ShareComponentActionSheet::SlideMs);
        }
        ASSERT_TRUE(isUp(sheet));
        opener.text = QStringLiteral("运单 612345678901 已签收");
        opener.media = c.withPicture ? picture : QByteArray();
        // The kits keep their records from case to case, so the test compares the growth: exactly
        // one new entry for each tap.
        const qsizetype weChatBefore = kits.weChat.sentRequests().size();
        const qsizetype weiboBefore = kits.weibo.sentMessages().size();

        ASSERT_TRUE(ui::user::tap(button(sheet, c.button)));
        EXPECT_EQ(opener.askedTypes.last(), c.type);
        advance(ShareComponentActionSheet::SlideMs);
        EXPECT_TRUE(isDown(sheet)) << "a share slides the sheet away";

        // Weibo gets text and image object together, while WeChat gets either text or picture, so
        // the checks part here.
        if (c.type == ShareComponentActionSheet::Weibo) {
            ASSERT_EQ(kits.weibo.sentMessages().size(), weiboBefore + 1);
            const platform::WeiboMessage& sent = kits.weibo.sentMessages().last();
            EXPECT_EQ(sent.text, opener.text);
            ASSERT_TRUE(sent.imageObject) << "an image object always goes, empty without a picture";
            EXPECT_EQ(sent.imageObject->imageData, opener.media);
            continue;
        }
        ASSERT_EQ(kits.weChat.sentRequests().size(), weChatBefore + 1);
        const platform::WeChatSendRequest& sent = kits.weChat.sentRequests().last();
        // The sheet's type constant doubles as the WeChat scene, so one expected value serves both
        // the question to the opener and the request.
        EXPECT_EQ(sent.scene, c.type);
        EXPECT_EQ(sent.bText, !c.withPicture);
        if (!c.withPicture) {
            EXPECT_EQ(sent.text, opener.text);
            continue;
        }
        EXPECT_TRUE(sent.text.isEmpty()) << "no text goes with a picture";
        EXPECT_EQ(sent.message.imageData, picture);
        // Decoding as JPEG yields a null image if the thumbnail is in another format. The 640 by
        // 480 picture must come down to at most 100 pixels on its longer side and 100 * 1024 =
        // 102400 bytes.
        const QImage thumb = QImage::fromData(sent.message.thumbData, "JPEG");
        ASSERT_FALSE(thumb.isNull());
        EXPECT_LE(std::max(thumb.width(), thumb.height()), 100);
        EXPECT_LE(sent.message.thumbData.size(), 102400);
    }
}

TEST_F(ShareSheetTest, TheSheetTogglesByWhereItStandsAndCancelTellsTheOpener)
{
    auto* sheet = (new ShareComponentActionSheet(root->view()))->buildShareActionSheet();
    sheet->setShareDelegate(&opener);
    sheet->show();
    EXPECT_TRUE(isDown(sheet)) << "built below the view";
    EXPECT_EQ(sheet->height(), ShareComponentActionSheet::ShareHeight);

    sheet->animationOfSelf();
    // Half a slide shows a position between the two ends. The full SlideMs that follows is more
    // than the remaining half, so the sheet must have arrived.
    advance(ShareComponentActionSheet::SlideMs / 2);
    EXPECT_FALSE(isDown(sheet));
    EXPECT_FALSE(isUp(sheet)) << "it slides";
    advance(ShareComponentActionSheet::SlideMs);
    EXPECT_TRUE(isUp(sheet));
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/share-sheet.png"));

    sheet->animationOfSelf();
    advance(ShareComponentActionSheet::SlideMs);
    EXPECT_TRUE(isDown(sheet)) << "a second tap hides it again";

    sheet->animationOfSelf();
    advance(ShareComponentActionSheet::SlideMs);
    ASSERT_TRUE(ui::user::tap(button(sheet, "shareCancelButton")));
    advance(ShareComponentActionSheet::SlideMs);
    EXPECT_EQ(opener.cancels, 1);
    EXPECT_TRUE(isDown(sheet));
    EXPECT_TRUE(kits.weChat.sentRequests().isEmpty());
}

TEST_F(ShareSheetTest, TheSmsTargetAsksFirstAndOnlyYesOpensTheComposer)
{
    ShareComponentActionSheet* sheet = openShareSheet();
    opener.text = QStringLiteral("查件 612345678901");

    ASSERT_TRUE(ui::user::tap(button(sheet, "shareToMsg")));
    // The text is already fetched from the opener and held by the sheet while the question is
    // still open.
    EXPECT_EQ(sheet->msm(), opener.text);
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("否")));
    ui::user::settle();
    EXPECT_TRUE(kits.messageComposer.presentedBodies().isEmpty()) << "no sends nothing";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());

    // Relies on the sheet having gone down after the first tap, since the same call would hide a
    // sheet that is up.
    sheet->animationOfSelf();
    advance(ShareComponentActionSheet::SlideMs);
    ASSERT_TRUE(ui::user::tap(button(sheet, "shareToMsg")));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
    ui::user::settle();
    EXPECT_EQ(kits.messageComposer.presentedBodies(), QStringList{opener.text});
    kits.messageComposer.finish(platform::MessageComposeResult::Sent);
}

TEST_F(ShareSheetTest, ADeviceThatCannotSendSmsSaysSo)
{
    // The two abilities are checked at different moments: without SMS links the notice comes at
    // once, while a composer that cannot send is noticed after the user has said yes. The first
    // case leaves the composer able to send, so the missing links alone cause the refusal.
    const struct
    {
        const char* name;
        bool smsLinks;
        bool composerSends;
        bool asksFirst;
    } cases[] = {
        {"no SMS links at all", false, true, false},
        {"SMS links but a composer that cannot send", true, false, true},
    };
    ShareComponentActionSheet* sheet = openShareSheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        urls.setOpenableSchemes(c.smsLinks ? QStringList{QStringLiteral("sms")} : QStringList{});
        kits.messageComposer.setCanSendText(c.composerSends);
        if (!isUp(sheet)) {
            sheet->animationOfSelf();
            advance(ShareComponentActionSheet::SlideMs);
        }
        ASSERT_TRUE(ui::user::tap(button(sheet, "shareToMsg")));
        if (c.asksFirst) {
            ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
        }
        ui::user::settle();
        const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
        // Exactly one choice view means that the question has gone and the notice has not been
        // shown twice.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->message(), QStringLiteral("该设备不能发送短信息！"));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        ui::user::settle();
        EXPECT_TRUE(kits.messageComposer.presentedBodies().isEmpty());
    }
}

TEST_F(ShareSheetTest, WithoutAnOpenerTheShareButtonsDoNothing)
{
    ShareComponentActionSheet* sheet = openShareSheet();
    {
        // The opener is destroyed at the closing brace while it is still set as the sheet's
        // delegate. The tap that follows must neither reach it nor send anything.
        RecordingShareOpener gone;
        sheet->setShareDelegate(&gone);
    }
    ASSERT_TRUE(ui::user::tap(button(sheet, "shareToWeixin")));
    advance(ShareComponentActionSheet::SlideMs);
    EXPECT_TRUE(isUp(sheet)) << "the sheet stays up";
    EXPECT_TRUE(kits.weChat.sentRequests().isEmpty());
}

TEST_F(ShareSheetTest, TheDestinationPickerListsTheCountriesOfTheRegionAndReportsTheChosenCode)
{
    // The list depends on the stored country: code 0 gives 12 rows with 台湾 second, code 1 gives 11
    // rows with 香港 second.
    const struct
    {
        int countryCode;
        int rows;
        QString secondRow;
    } cases[] = {
        {0, 12, QStringLiteral("台湾|TW")},
        {1, 11, QStringLiteral("香港|HK")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countryCode);
        // Has to come before the sheet is built, because the rows follow the country in force.
        // Clearing the record as well leaves one expected entry for each round.
        TRVPersistentManager::getInstance().setM_countryCode(c.countryCode);
        opener.chosen.clear();
        ShareComponentActionSheet* sheet = openDestinationSheet();
        EXPECT_EQ(sheet->height(), ShareComponentActionSheet::DestinationHeight);
        ASSERT_EQ(sheet->destinationPV()->numberOfRows(0), c.rows);
        EXPECT_EQ(sheet->destCountryCodeArray().size(), c.rows);
        // A touch on the row below the band turns the wheel to it.
        QWidget* wheel = sheet->destinationPV()->componentView(0);
        // The selected row sits at the middle of the wheel, so a point one RowHeight lower hits
        // row 1 while row 0 is selected.
        ASSERT_TRUE(ui::user::tap(wheel, QPoint(wheel->width() / 2, wheel->height() / 2 + ui::PickerView::RowHeight)));
        advance(1000);
        ASSERT_EQ(sheet->destinationPV()->selectedRow(0), 1);
        if (c.countryCode == 0)
            ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/destination-sheet.png"));
        ASSERT_TRUE(ui::user::tap(button(sheet, "destinationDoneButton")));
        advance(ShareComponentActionSheet::SlideMs);
        EXPECT_EQ(opener.chosen, QStringList{c.secondRow});
        EXPECT_TRUE(isDown(sheet));
        // Each round builds its own sheet under the same root view, so the old one is removed
        // first.
        delete sheet;
    }
}

} // namespace
