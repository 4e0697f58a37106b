// The small shared views: the bubble button, the loading view in both forms,
// the numbered map pin on a map, the view that shrinks when touched, the
// phone-verification panel with its countdown, and the image helpers.
#include "ScreenTestSupport.h"

#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"
#include "UI/Common/BubbleButton/TRVBubbleButton.h"
#include "UI/Common/TRVLoadView.h"
#include "UI/Common/TouchScaleView/TRVTouchScaleView.h"
#include "UI/Common/VerificationCodeView/TRVVerificationCodeView.h"

#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/LayerEffect.h"
#include "fakes/FakeLocationService.h"
#include "map/MapView.h"
#include "testing/AnnotationTap.h"
#include "testing/Snapshot.h"
#include "text/TextField.h"

namespace {

// Drives shared widgets with simulated touches and a clock the tests move themselves, then reads
// back geometry, colours, scale and rendered pixels. The fixture puts a fresh host screen in the
// window before each test, the tests hang their widgets on the host's view, and an animation or
// countdown moves on when the test advances the clock. The panel tests add one more layer of
// set-up on top of that. The last two tests need no window and run without the fixture.
const QColor kGrey = QColor::fromRgbF(190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1);
// QColor compares stored 16-bit components. 235 / 255 of 65535 rounds to 60395, the same as 235 *
// 257, so this float form equals QColor(235, 29, 33) and can be compared exactly.
const QColor kBrandRed = QColor::fromRgbF(235 / 255.0f, 29 / 255.0f, 33 / 255.0f, 1);

class SharedViewsTest : public ScreenTest
{
protected:
    // The base set-up has to run first, since the window used here comes from it. The pale grey
    // ground (242) matters beyond looks: the touch test looks for that very colour where a shrunk
    // tile uncovers its host.
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new ui::ViewController;
        window->setRootViewController(host);
        static_cast<ui::View*>(host->view())->setBackgroundColor(QColor(242, 242, 242));
        ui::user::settle();
    }
    // Settles first, so that the saved picture shows a screen at rest. The ASSERT returns from
    // this helper alone: a picture that can't be saved fails the test, but the caller's next lines
    // still run.
    void render(const QString& name)
    {
        ui::user::settle();
        const QString path = testing_support::outputFolder() + QStringLiteral("/screens/") + name + QStringLiteral(".png");
        ASSERT_TRUE(ui::saveViewPng(window.get(), path));
    }
    // Shown explicitly, because a child widget added to a parent that is already visible stays
    // hidden until show() is called. The default vertical space of 6 is what the size-to-fit test
    // counts twice, as 12, in the height it expects.
    TRVBubbleButton* bubble(const QString& text, int tail, double maxWidth = 200, double verticalSpace = 6)
    {
        auto* button = new TRVBubbleButton(text, QColor(255, 214, 214), QColor(235, 29, 33), tail, maxWidth,
                                           ui::Font::system(14), verticalSpace, host->view());
        button->show();
        return button;
    }

    ui::ViewController* host = nullptr;
};

// Asks for the insets both from a built button and from the static function, so the two can't
// drift apart. Tails 0 and 2 share one set; tail 1 has a narrower right side, 6 against 21, and 2
// more above and below.
TEST_F(SharedViewsTest, BubbleInsetsFollowTheTail)
{
    struct Case
    {
        int tail;
        QMargins insets; // left, top, right, bottom
    } cases[] = {{1, {13, 10, 6, 10}}, {0, {13, 8, 21, 8}}, {2, {13, 8, 21, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        TRVBubbleButton* button = bubble(QStringLiteral("准时"), c.tail);
        EXPECT_EQ(button->contentInsets(), c.insets);
        EXPECT_EQ(TRVBubbleButton::insetsForTail(c.tail), c.insets);
    }
    // The mirrored bubble is the plain one turned over.
    TRVBubbleButton* plain = bubble(QStringLiteral("A"), 0);
    // Same text and same colours as the plain bubble, so the tail is the one thing that can make
    // the two background pictures differ.
    TRVBubbleButton* mirrored = bubble(QStringLiteral("A"), 1);
    const QImage plainImage = plain->backgroundImage().image();
    EXPECT_EQ(mirrored->backgroundImage().image(), plainImage.mirrored(true, false));
    // Guards the check above it: if the picture were symmetrical, a bubble that was never turned
    // over would pass as a mirrored one.
    EXPECT_NE(mirrored->backgroundImage().image(), plainImage);
    EXPECT_EQ(plain->backgroundImage().leftCap(), 18);
}

TEST_F(SharedViewsTest, BubbleSizeToFitWrapsWithinItsWidest)
{
    TRVBubbleButton* shortText = bubble(QStringLiteral("态度好"), 0);
    shortText->move(100, 100);
    // Measured before the button is resized, because the expected geometry is worked out from it.
    // A text of 42 x 20 at (100, 100) would give a button at (87, 94) of 76 x 32.
    const QSize text = shortText->textSize();
    shortText->sizeToFit();
    // Grown by the side insets and twice the vertical space, moved out by the same.
    EXPECT_EQ(shortText->geometry(), QRect(100 - 13, 100 - 6, text.width() + 13 + 21, text.height() + 12));
    // An offered size of 1 x 1, far too small for the text, must not squeeze the answer: it is
    // still the text's own size.
    EXPECT_EQ(shortText->sizeThatFits(QSize(1, 1)), text);

    TRVBubbleButton* longText = bubble(QStringLiteral("快递员非常准时，服务态度也很好，包装仔细，还提醒我检查物品，下次还找他"), 0, 160, 0);
    longText->sizeToFit();
    // The widest size bounds the whole button, side insets included, and not just the text in it.
    EXPECT_LE(longText->width(), 160);
    // More than two font heights can't come from a single line, so the text was wrapped and not
    // merely cut at the widest size.
    EXPECT_GT(longText->textSize().height(), QFontMetrics(ui::Font::system(14)).height() * 2) << "wrapped";

    // With no text the size must be exactly 0 x 0, not one empty line's height.
    TRVBubbleButton* empty = bubble(QString(), 1);
    EXPECT_EQ(empty->textSize(), QSize(0, 0));
}

TEST_F(SharedViewsTest, BubblesShrinkWhenTouchedAndChangeColour)
{
    TRVBubbleButton* button = bubble(QStringLiteral("服务热情"), 0);
    button->move(40, 60);
    button->sizeToFit();
    int clicks = 0;
    QObject::connect(button, &ui::Button::clicked, [&clicks] { ++clicks; });
    // The finger stays down while the clock moves, so the scale is read at the held end of the
    // shrink. Release then lets it grow back to exactly 1 and gives the one click.
    ASSERT_TRUE(ui::user::touchDown(button));
    advance(300);
    EXPECT_NEAR(ui::scale(button), 0.95, 0.005);
    ui::user::release();
    advance(300);
    EXPECT_EQ(ui::scale(button), 1.0);
    EXPECT_EQ(clicks, 1);

    // Kept as a separate image, since the next call replaces the button's picture for this state
    // and the two are compared afterwards.
    const ui::Image before = button->backgroundImage(ui::Button::State::Normal);
    button->setBackgroundImageColor(QColor(200, 230, 255), ui::Button::State::Normal);
    EXPECT_NE(button->backgroundImage(ui::Button::State::Normal).image(), before.image());

    TRVBubbleButton* mirrored = bubble(QStringLiteral("送货上门，态度很好，值得表扬"), 1, 180);
    mirrored->move(40, 140);
    mirrored->sizeToFit();
    TRVBubbleButton* wide = bubble(QStringLiteral("包装仔细"), 0);
    wide->move(180, 60);
    wide->sizeToFit();
    render(QStringLiteral("bubble-buttons"));
}

TEST_F(SharedViewsTest, LoadingViewForms)
{
    std::unique_ptr<TRVLoadView> load(TRVLoadView::loadView());
    EXPECT_EQ(load->geometry(), QRect(0, 0, 320, 568));
    // Across, the picture is centred in the full width: (320 - 120) / 2 = 100.
    auto* picture = load->findChild<ui::ImageView*>();
    ASSERT_NE(picture, nullptr);
    // Centred in the area a 64-point bar leaves: (568 - 64 - 120) / 2.
    EXPECT_EQ(picture->geometry(), QRect(100, 192, 120, 120));
    EXPECT_EQ(picture->animationImages().size(), 2);

    // It plays while it has a host, and stops when taken out.
    load->showIn(window.get());
    load->setGeometry(0, 0, 320, 568);
    EXPECT_TRUE(load->isAnimating());
    render(QStringLiteral("loading-view"));
    load->removeFromHost();
    EXPECT_FALSE(load->isAnimating());
    // Shown a second time to prove that being taken out stops the animation without using the view
    // up.
    load->showIn(window.get());
    EXPECT_TRUE(load->isAnimating());
    load->removeFromHost();

    // The still form: one picture at a given place, nothing playing.
    TRVLoadView still(ui::Image::named(QStringLiteral("success")), QRect(140, 300, 40, 40));
    EXPECT_EQ(still.geometry(), QRect(0, 0, 320, 568));
    auto* stillPicture = still.findChild<ui::ImageView*>();
    ASSERT_NE(stillPicture, nullptr);
    EXPECT_EQ(stillPicture->geometry(), QRect(140, 300, 40, 40));
    EXPECT_FALSE(stillPicture->image().isNull());
    still.showIn(host->view());
    // The view takes on the host's size here, and the picture inside must not be centred anew or
    // moved by it, unlike a layout that follows its view.
    still.setGeometry(host->view()->rect());
    EXPECT_FALSE(still.isAnimating());
    EXPECT_EQ(stillPicture->geometry(), QRect(140, 300, 40, 40)) << "the still picture stays where it was put";
    render(QStringLiteral("loading-view-still"));
    still.removeFromHost();
}

// Supplies the map's pins and notes which were selected. The map holds a plain pointer to it, so
// it has to be detached from the map before it goes out of scope.
class NumberedPins : public ui::MapViewDelegate
{
public:
    // Takes a used pin if the map has one, else makes one. The static_cast holds because this
    // delegate makes a single type under the name "point"; another type under that name would
    // break it. Picture, number and callout are set on both paths, since a reused pin still
    // carries those of its last annotation.
    ui::MapAnnotationView* viewForAnnotation(ui::MapView* map, const ui::MapAnnotationPtr& annotation) override
    {
        auto* view = static_cast<TRVPinAnnotationView*>(map->dequeueReusableAnnotationView(QStringLiteral("point")));
        if (!view)
            view = new TRVPinAnnotationView(annotation, QStringLiteral("point"));
        view->setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_normal")));
        view->setIndex(annotation->userData.toInt());
        view->setCanShowCallout(true);
        return view;
    }
    // The change of look happens here and is undone in didDeselectAnnotationView; both must swap
    // pictures of the same size, or the number's place would move with the selection.
    void didSelectAnnotationView(ui::MapView*, ui::MapAnnotationView* view) override
    {
        view->setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
        selected << view->annotation()->title;
    }
    void didDeselectAnnotationView(ui::MapView*, ui::MapAnnotationView* view) override
    {
        view->setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_normal")));
    }
    // Titles in the order of selection; a pin selected twice would stand here twice.
    QStringList selected;
};

// Goes from a pin alone, to pins the map asks its delegate for, to the pixels the map really
// draws.
TEST_F(SharedViewsTest, NumberedPinsOnAMap)
{
    // The number on its own: "12", and on a 30 x 39 picture it covers the top two thirds.
    TRVPinAnnotationView single(ui::makeAnnotation({31.23, 121.47}), QStringLiteral("point"));
    single.setIndex(12);
    EXPECT_EQ(single.numberText(), QStringLiteral("12"));
    single.setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_normal")));
    EXPECT_EQ(single.size(), QSize(30, 39));
    // Two thirds of the picture's height: 39 * 2 / 3 = 26.
    EXPECT_EQ(single.numberRect(), QRect(0, 0, 30, 26));
    EXPECT_EQ(single.numberColor(), QColor(Qt::white));
    // The picture a pin keeps between paints follows its number, look and pixel ratio.
    const QImage twelve = single.picture(1);
    ASSERT_FALSE(twelve.isNull());
    single.setIndex(7);
    const QImage seven = single.picture(1);
    EXPECT_NE(seven, twelve) << "another number is drawn anew";
    single.setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
    EXPECT_NE(single.picture(1), seven) << "another look is drawn anew";
    // The size is in device pixels: 30 x 39 at ratio 2 gives 60 x 78.
    EXPECT_EQ(single.picture(2).size(), QSize(60, 78)) << "another pixel ratio is drawn anew";
    // Back to the first number and look, at ratio 1: the picture must equal the first one again,
    // which a kept picture left over from the steps between would not.
    single.setIndex(12);
    single.setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_normal")));
    EXPECT_EQ(single.picture(1), twelve);

    NumberedPins pins;
    auto* map = new ui::MapView(host->view());
    map->setGeometry(host->view()->rect());
    map->setDelegate(&pins);
    map->setCenter({31.2350, 121.4875}, 13.5);
    map->show();
    const struct
    {
        const char* name;
        platform::GeoCoordinate at;
    } points[] = {{"人民广场店", {31.2304, 121.4737}}, {"外滩店", {31.2400, 121.4900}}, {"豫园店", {31.2272, 121.4921}}};
    QList<ui::MapAnnotationPtr> annotations;
    for (int i = 0; i < 3; ++i) {
        auto annotation = ui::makeAnnotation(points[i].at, QString::fromUtf8(points[i].name));
        // Numbers start at 1 while the list starts at 0, so annotations.at(1) is the pin that
        // shows "2". Set before the annotations are added, because the delegate reads it when it
        // dresses the pin.
        annotation->userData = i + 1;
        annotations << annotation;
    }
    map->addAnnotations(annotations);
    auto* second = qobject_cast<TRVPinAnnotationView*>(map->viewForAnnotation(annotations.at(1)));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->numberText(), QStringLiteral("2"));

    // A tap on the number itself reaches the pin through the window.
    ASSERT_TRUE(ui::user::tapAnnotation(second, second->numberRect().center()));
    EXPECT_EQ(pins.selected, QStringList{"外滩店"});
    EXPECT_EQ(second->image().image(), ui::Image::named(QStringLiteral("lanxshop_annotation_selected")).image());
    // The number keeps its place after the picture has changed to the selected one.
    EXPECT_EQ(second->numberRect(), QRect(0, 0, 30, 26));

    // A pin is its kept picture, number and all, copied where the pin lies.
    ui::MapAnnotationView* third = map->viewForAnnotation(annotations.at(2));
    const QImage picture = third->picture(1);
    ASSERT_FALSE(picture.isNull());
    const QImage shown = map->grab().toImage();
    int opaque = 0;
    int same = 0;
    int written = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Pixels that are partly clear mix with the map beneath them, so just the fully opaque
            // ones can be compared for equality.
            if (colour.alpha() < 255)
                continue;
            ++opaque;
            same += shown.pixelColor(third->frame().topLeft() + QPoint(x, y)) == colour;
            // Counts near-white pixels, red and green both above 230, inside the number's area.
            // The second pin's rectangle serves for the third, as both pictures are 30 x 39.
            written += second->numberRect().contains(x, y) && qMin(colour.red(), colour.green()) > 230;
        }
    }
    // Without this, a picture with no opaque pixel would pass the next check as 0 == 0.
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(same, opaque) << "the map shows the pin's picture at its frame";
    EXPECT_GT(written, 3) << "the number is on the pin's head";
    map->setShowsUserLocation(true);
    kits.location.deliver({31.2330, 121.4800});
    render(QStringLiteral("numbered-pins-map"));
    // The delegate lives on this test's stack while the map stays on the host's view, so the map
    // must let go of it before the test returns.
    map->setDelegate(nullptr);
}

TEST_F(SharedViewsTest, ATouchAnywhereInsideShrinksTheView)
{
    auto* tile = new TRVTouchScaleView(QRect(20, 100, 140, 100), host->view());
    tile->setBackgroundColor(Qt::white);
    auto* button = new ui::Button(tile);
    button->setGeometry(20, 30, 100, 40);
    button->setTitle(QStringLiteral("寄件"));
    button->setTitleColor(Qt::black);
    tile->show();
    int clicks = 0;
    QObject::connect(button, &ui::Button::clicked, [&clicks] { ++clicks; });

    struct Case
    {
        const char* name;
        QWidget* target;
    } cases[] = {{"the view itself", tile}, {"a button inside it", button}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tap presses and releases at once, yet the shrink plays out in full: under way at 150
        // ms, at 0.95 by 300 ms, back to 1 by 600 ms. Point (5, 5) of the tile lies outside the
        // button, which starts at (20, 30), so the first case really touches the tile itself.
        ASSERT_TRUE(ui::user::tap(c.target, QPoint(5, 5)));
        advance(150);
        EXPECT_LT(ui::scale(tile), 1.0);
        EXPECT_GT(ui::scale(tile), 0.95);
        advance(150);
        EXPECT_NEAR(ui::scale(tile), 0.95, 0.001);
        advance(300);
        EXPECT_EQ(ui::scale(tile), 1.0);
    }
    EXPECT_EQ(clicks, 1) << "the touch itself goes on unchanged";

    // Shrunk, the tile's corner shows what lies under it; its middle stays.
    ASSERT_TRUE(ui::user::tap(tile, QPoint(5, 5)));
    advance(300);
    render(QStringLiteral("touch-scale-view-shrunk"));
    const QImage shrunk = ui::renderView(window.get());
    // At 0.95 about its middle, a 140 x 100 tile draws in by 3.5 px at each side and 2.5 px at top
    // and bottom. Its point (1, 1) is then uncovered and shows the host's grey, while (70, 10) is
    // still on the tile and above the button.
    EXPECT_EQ(shrunk.pixelColor(tile->mapTo(window.get(), QPoint(1, 1))), QColor(242, 242, 242));
    EXPECT_EQ(shrunk.pixelColor(tile->mapTo(window.get(), QPoint(70, 10))), QColor(Qt::white));
    advance(300);
    const QImage back = ui::renderView(window.get());
    EXPECT_EQ(back.pixelColor(tile->mapTo(window.get(), QPoint(1, 1))), QColor(Qt::white));
    // A mouse's double click is two touches: its second press, which comes as a
    // double-click event, shrinks the view once more.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 300 ms between the clicks let the first shrink reach its end, so reaching 0.95 again
        // 300 ms after the second press means that press began a shrink of its own.
        ASSERT_TRUE(ui::user::doubleClick(c.target, QPoint(5, 5), {.between = [] { advance(300); }}));
        advance(300);
        EXPECT_NEAR(ui::scale(tile), 0.95, 0.001) << "down again 0.3 s after the second press";
        advance(300);
        EXPECT_EQ(ui::scale(tile), 1.0);
    }
    // One click from the single tap earlier and two from the double click; those on the tile
    // itself add none.
    EXPECT_EQ(clicks, 3) << "both clicks of the double click reach the button";
    // A touch elsewhere leaves it alone.
    ASSERT_TRUE(ui::user::tap(host->view(), QPoint(300, 400)));
    // 150 ms is the moment at which the taps above were seen part of the way down, so a shrink
    // begun by mistake would show here.
    advance(150);
    EXPECT_EQ(ui::scale(tile), 1.0);
}

// Adds the phone panel to the host screen, at the same place for each test.
class VerificationCodeViewTest : public SharedViewsTest
{
protected:
    void SetUp() override
    {
        SharedViewsTest::SetUp();
        panel = TRVVerificationCodeView::verificationCodeView(host->view());
        panel->move(10, 120);
        panel->show();
        ui::user::settle();
    }
    // A QPointer turns null when its object is deleted, which is how the confirm test can tell
    // that the panel is gone without touching freed memory.
    QPointer<TRVVerificationCodeView> panel;
};

TEST_F(VerificationCodeViewTest, SetUpWithItsTexts)
{
    EXPECT_EQ(panel->titleLabel()->text(), QStringLiteral("手机验证码"));
    EXPECT_EQ(panel->mobileNameLabel()->text(), QStringLiteral("手机号码"));
    EXPECT_EQ(panel->mobileTextfield()->placeholderText(), QStringLiteral("请输入运单上手机号码"));
    EXPECT_EQ(panel->codeNameLabel()->text(), QStringLiteral("验证码"));
    EXPECT_EQ(panel->codeTextfield()->placeholderText(), QStringLiteral("请输入验证码"));
    EXPECT_EQ(panel->codeButton()->title(), QStringLiteral("获取验证码"));
    EXPECT_EQ(panel->submitButton()->title(), QStringLiteral("确认"));
    EXPECT_EQ(panel->tipLabel()->text(), QStringLiteral("如您是澜迅会员，可登录查看签收图，无需验证手机号码。"));
    EXPECT_EQ(panel->mobileTextfield()->layer().borderColor, kGrey);
    EXPECT_EQ(panel->mobileTextfield()->layer().cornerRadius, 3);
    // The resting look of the code button. The countdown swaps it for white with a grey border and
    // title, and its end brings the red back.
    EXPECT_EQ(panel->codeButton()->layer().backgroundColor, kBrandRed);
    EXPECT_EQ(panel->codeButton()->titleColor(), QColor(Qt::white));
    EXPECT_EQ(panel->submitButton()->layer().backgroundColor, kBrandRed);
    ASSERT_TRUE(ui::user::tap(panel->mobileTextfield()));
    ui::user::type(panel->mobileTextfield(), QStringLiteral("13800138000"));
    EXPECT_EQ(panel->mobileTextfield()->text(), QStringLiteral("13800138000"));
    render(QStringLiteral("verification-code-view"));
}

TEST_F(VerificationCodeViewTest, TheCountdownShowsTenToNoughtAndEndsOnTheEleventhTick)
{
    ASSERT_TRUE(ui::user::tap(panel->codeButton()));
    EXPECT_TRUE(panel->isCountingDown());
    EXPECT_EQ(panel->codeButton()->title(), QStringLiteral("10秒后重发"));
    EXPECT_EQ(panel->codeButton()->layer().backgroundColor, QColor(Qt::white));
    EXPECT_EQ(panel->codeButton()->layer().borderColor, kGrey);
    EXPECT_EQ(panel->codeButton()->titleColor(), kGrey);
    render(QStringLiteral("verification-code-countdown"));

    QStringList titles;
    // Ten ticks lead from "09" down to "00", and the countdown is still on at nought; the eleventh
    // tick, after the loop, ends it.
    for (int tick = 0; tick < 10; ++tick) {
        advance(TRVVerificationCodeView::TickMs);
        titles << panel->codeButton()->title();
        // A second tap meanwhile changes nothing.
        if (tick == 3) {
            // After the fourth tick the title stands at 10 - 4 = 06. A restart would put it back
            // to 10, and a second timer running beside the first would make the collected titles
            // skip numbers.
            ASSERT_TRUE(ui::user::tap(panel->codeButton()));
            EXPECT_EQ(panel->codeButton()->title(), QStringLiteral("06秒后重发"));
        }
    }
    EXPECT_EQ(titles, (QStringList{"09秒后重发", "08秒后重发", "07秒后重发", "06秒后重发", "05秒后重发", "04秒后重发",
                                   "03秒后重发", "02秒后重发", "01秒后重发", "00秒后重发"}));
    EXPECT_TRUE(panel->isCountingDown());
    advance(TRVVerificationCodeView::TickMs);
    EXPECT_FALSE(panel->isCountingDown());
    // The count itself goes back to 10, not just the title, so the next tap starts from the top.
    EXPECT_EQ(panel->second(), 10);
    EXPECT_EQ(panel->codeButton()->title(), QStringLiteral("获取验证码"));
    EXPECT_EQ(panel->codeButton()->layer().backgroundColor, kBrandRed);
    // And it can be started again.
    ASSERT_TRUE(ui::user::tap(panel->codeButton()));
    EXPECT_EQ(panel->codeButton()->title(), QStringLiteral("10秒后重发"));
}

TEST_F(VerificationCodeViewTest, ConfirmTakesThePanelAwayAndItsTimerWithIt)
{
    ASSERT_TRUE(ui::user::tap(panel->codeButton()));
    ASSERT_TRUE(ui::user::tap(panel->submitButton()));
    // Accepts a panel already deleted or one merely taken off its parent, since the deletion may
    // wait for the event loop. After the settle it has to be gone.
    EXPECT_FALSE(panel && panel->parentWidget());
    ui::user::settle();
    EXPECT_FALSE(panel);
    advance(3 * TRVVerificationCodeView::TickMs); // a stopped timer calls nothing that is gone
}

TEST(ImageHelpersTest, OneColourPicturesAndMasks)
{
    const ui::Image half = ui::Image::filled(QColor(255, 0, 0, 128));
    EXPECT_EQ(half.size(), QSize(1, 1));
    EXPECT_EQ(half.image().pixelColor(0, 0).alpha(), 128);
    // The bubble's mask in one colour keeps its shape: clear where the mask is clear.
    const ui::Image mask = ui::Image::named(QStringLiteral("imageBubbleMask"));
    ASSERT_FALSE(mask.isNull());
    const ui::Image red = mask.tinted(QColor(235, 29, 33));
    EXPECT_EQ(red.size(), mask.size());
    EXPECT_EQ(red.image().pixelColor(0, 25).alpha(), 0);
    // A point within the bubble's shape. The colour is rebuilt from red, green and blue alone, so
    // the alpha the mask has there doesn't count.
    const QColor inside = red.image().pixelColor(20, 12);
    EXPECT_EQ(QColor(inside.red(), inside.green(), inside.blue()), QColor(235, 29, 33));
}

TEST(TextFieldCursorTest, TheCaretStandsWhereItIsPut)
{
    // The field has no parent and is never shown: the caret's position has to work without a
    // window or focus.
    ui::TextField field;
    field.setText(QStringLiteral("上海市浦东新区"));
    // The text has 7 characters, so the cases are the start, a place inside, and the end after the
    // last character.
    struct Case
    {
        int put;
        int expected;
    } cases[] = {{0, 0}, {2, 2}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.put);
        field.setCursorPosition(c.put);
        EXPECT_EQ(field.cursorPosition(), c.expected);
        // Placing the caret must not select the text it passes over.
        EXPECT_FALSE(field.hasSelectedText());
    }
}

} // namespace
