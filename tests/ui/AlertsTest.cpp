/*
 * Drives alerts, action sheets, alert controllers, overlays and the loading cover through taps and
 * presses on a test window, and checks who hears of it, in which order, and what stays on screen.
 * An AlertRecorder turns delegate calls into short strings to compare. Alerts and sheets are made
 * with `new` and not deleted here: they go by being pressed or dismissed, so a test that shows one
 * also ends it. Where a fade matters, advance() moves the time to just before and onto its end.
 */
#include "UiTestSupport.h"

#include "controls/Button.h"
#include "core/View.h"
#include "overlays/ActionSheet.h"
#include "overlays/AlertController.h"
#include "overlays/AlertView.h"
#include "overlays/LoadingView.h"
#include "overlays/Overlay.h"

#include <QPainter>
#include <QPointer>

using namespace ui;

namespace {

// Writes down the calls it gets as "what:tag:index", so that a test can compare their order as
// well as their number. One recorder can serve several alerts, told apart by their tags.
class AlertRecorder : public QObject, public AlertViewDelegate, public ActionSheetDelegate
{
public:
    void clickedButtonAtIndex(AlertView* alert, int index) override { record("clicked", alert->tag(), index); }
    void willDismissWithButtonIndex(AlertView* alert, int index) override { record("will", alert->tag(), index); }
    void didDismissWithButtonIndex(AlertView* alert, int index) override { record("did", alert->tag(), index); }
    // For a sheet the click alone is recorded, so a press leaves one event where an alert's leaves
    // three. The alert overloads above hide the sheet's methods of the same names; the using lines
    // bring them back.
    void clickedButtonAtIndex(ActionSheet* sheet, int index) override { record("sheet", sheet->tag(), index); }
    using ActionSheetDelegate::didDismissWithButtonIndex;
    using ActionSheetDelegate::willDismissWithButtonIndex;
    void record(const char* what, int tag, int index)
    {
        events << QStringLiteral("%1:%2:%3").arg(QLatin1String(what)).arg(tag).arg(index);
    }
    QStringList events;
};

class AlertsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setRootViewController(screen("root"));
    }
};

// Cancel takes index 0 when there is one, and the others follow in order; -1 stands for a kind of
// button the alert lacks. Thus "是" is 0 without a cancel button, while "相册" is 1 behind "取消".
TEST_F(AlertsTest, AlertButtonsAreNumberedCancelFirst)
{
    struct Case
    {
        const char* name;
        QString cancel;
        QStringList others;
        QStringList titles;
        int cancelIndex;
        int firstOther;
    };
    const Case cases[] = {
        {"cancel and other", "取消", {"确定"}, {"取消", "确定"}, 0, 1},
        {"only cancel", "确定", {}, {"确定"}, 0, -1},
        {"no cancel", {}, {"是", "否"}, {"是", "否"}, -1, 0},
        {"three", "取消", {"相册", "相机"}, {"取消", "相册", "相机"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int pressed = 0; pressed < c.titles.size(); ++pressed) {
            // A press ends the alert, so each button is tried on a new alert with an empty
            // recorder.
            AlertRecorder recorder;
            auto* alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定删除?"), c.cancel, c.others, &recorder);
            alert->setTag(500011);
            EXPECT_EQ(alert->buttonTitles(), c.titles);
            EXPECT_EQ(alert->cancelButtonIndex(), c.cancelIndex);
            EXPECT_EQ(alert->firstOtherButtonIndex(), c.firstOther);
            alert->show(ApplicationAlert::Notice);
            ASSERT_EQ(AlertView::visibleAlerts(), QList<AlertView*>{alert});
            EXPECT_TRUE(ui::user::pressChoiceButton(c.titles[pressed]));
            const QString n = QString::number(pressed);
            // Click, will and did have arrived, in this order, by the time the press returns.
            EXPECT_EQ(recorder.events, (QStringList{"clicked:500011:" + n, "will:500011:" + n, "did:500011:" + n}));
            EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
            ui::user::settle();
        }
    }
}

// The two buttons share a row just while both titles fit their halves; one long title stacks the
// pair, whichever button has it, so the cases put the long text in either place.
TEST_F(AlertsTest, TwoButtonsSitSideBySideUntilATitleNeedsMoreThanItsHalf)
{
    struct Case
    {
        const char* name;
        QString cancel;
        QString other;
        bool sideBySide;
    };
    const Case cases[] = {
        {"short titles", "稍后", "立即更新", true},
        {"a long title", "Later", "Don't remind me", false},
        {"a long cancel title", "Don't remind me", "Update", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* alert = new AlertView(QStringLiteral("Update"), QStringLiteral("A new version is out."), c.cancel, {c.other});
        alert->show(ApplicationAlert::Notice);
        auto* cancel = qobject_cast<Button*>(alert->buttonWidget(0));
        auto* other = qobject_cast<Button*>(alert->buttonWidget(1));
        // The casts give null for a widget that is no Button, and the lines below read through
        // both.
        ASSERT_TRUE(cancel && other);
        EXPECT_EQ(cancel->y() == other->y(), c.sideBySide);
        for (const Button* button : {cancel, other}) {
            SCOPED_TRACE(button->currentTitle().toStdString());
            EXPECT_LE(button->sizeThatFits().width(), button->width()) << "every title reads whole";
        }
        if (!c.sideBySide) {
            EXPECT_GT(cancel->y(), other->y()) << "stacked, the cancel button goes last";
        }
        // Each button still answers a tap where it is drawn.
        EXPECT_TRUE(ui::user::tap(cancel));
        EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
        ui::user::settle();
    }
}

TEST_F(AlertsTest, AnAlertTakesEveryTouchWhileItIsUp)
{
    auto* button = new Button(Button::Type::System, window->rootView());
    button->setGeometry(100, 100, 120, 44);
    button->setTitle(QStringLiteral("查询"));
    button->show();
    int clicks = 0;
    QObject::connect(button, &Button::clicked, [&] { ++clicks; });
    // Shows that the button can be reached at all, so that the failed tap below is due to the
    // alert.
    EXPECT_TRUE(ui::user::tap(button));
    EXPECT_EQ(clicks, 1);

    (new AlertView(QString(), QStringLiteral("网络异常"), QStringLiteral("确定")))->show(ApplicationAlert::Notice);
    EXPECT_FALSE(ui::user::tap(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(ui::user::tap(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(AlertsTest, ADelegateThatIsGoneIsNotCalledAndAKeptOneOutlivesItsCreator)
{
    auto* recorder = new AlertRecorder;
    auto* alert = new AlertView(QStringLiteral("提示"), QString(), QStringLiteral("取消"), {}, recorder);
    alert->show(ApplicationAlert::Notice);
    // The alert is still up when its delegate goes. It must then report none, and its button must
    // still work.
    delete recorder;
    EXPECT_EQ(alert->delegate(), nullptr);
    EXPECT_TRUE(alert->pressButton(0));

    // A delegate handed over to the alert stays alive until the alert is gone.
    auto kept = std::make_shared<AlertRecorder>();
    // A weak pointer watches without keeping alive, so once `kept` is reset it tells whether the
    // alert holds a share of its own.
    std::weak_ptr<AlertRecorder> watch = kept;
    auto* second = new AlertView(QStringLiteral("提示"), QString(), QStringLiteral("取消"), {QStringLiteral("呼叫")});
    second->setDelegate(std::shared_ptr<AlertViewDelegate>(kept));
    second->setTag(7);
    second->show(ApplicationAlert::Notice);
    kept.reset();
    ASSERT_FALSE(watch.expired());
    const auto* events = &watch.lock()->events;
    EXPECT_TRUE(second->pressButton(QStringLiteral("呼叫")));
    // Nothing settles before this check: the press itself must make the alert let go of its share.
    EXPECT_TRUE(watch.expired()) << "released once the alert is dismissed";
    Q_UNUSED(events);
}

TEST_F(AlertsTest, AlertsStackAndAProgrammaticDismissIsNoClick)
{
    AlertRecorder recorder;
    // Both alerts report to one recorder and have a button of the same title, so the tag in the
    // event tells which one answered.
    auto* first = new AlertView(QStringLiteral("一"), QString(), QStringLiteral("确定"), {}, &recorder);
    first->setTag(1);
    auto* second = new AlertView(QStringLiteral("二"), QStringLiteral("第一行\n第二行\n第三行\n第四行"),
                                 QStringLiteral("确定"), {}, &recorder);
    second->setTag(2);
    first->show(ApplicationAlert::Notice);
    second->show(ApplicationAlert::Notice);
    EXPECT_EQ(AlertView::visibleAlerts(), (QList<AlertView*>{first, second}));
    EXPECT_FALSE(ui::user::tap(first->buttonWidget(0))) << "the newer alert lies on top";
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(recorder.events.first(), QStringLiteral("clicked:2:0"));
    recorder.events.clear();
    // Dismissing from code still sends will and did with the given index, but no click.
    first->dismissWithClickedButtonIndex(0);
    EXPECT_EQ(recorder.events, (QStringList{"will:1:0", "did:1:0"}));
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
}

// Unlike an alert, a sheet puts its cancel button last: with "相册", "相机" and "取消" it is 2, and a
// touch above the sheet reports that same 2.
TEST_F(AlertsTest, ActionSheetNumbersDestructiveFirstAndCancelLast)
{
    struct Case
    {
        const char* name;
        QString cancel;
        QString destructive;
        QStringList others;
        QStringList titles;
        int cancelIndex;
        int destructiveIndex;
        int outsideTouch; // the index a touch above the sheet presses, -1 none
    };
    const Case cases[] = {
        {"hot line", "取消", "拨打电话95338", {}, {"拨打电话95338", "取消"}, 1, 0, 1},
        {"photo source", "取消", {}, {"相册", "相机"}, {"相册", "相机", "取消"}, 2, -1, 2},
        {"no cancel", {}, {}, {"删除草稿"}, {"删除草稿"}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertRecorder recorder;
        auto* sheet = new ActionSheet(QStringLiteral("澜迅客服竭诚为您服务"), &recorder, c.cancel, c.destructive, c.others);
        sheet->setTag(123456);
        EXPECT_EQ(sheet->buttonTitles(), c.titles);
        EXPECT_EQ(sheet->cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(sheet->destructiveButtonIndex(), c.destructiveIndex);
        sheet->showInView(window->rootView());
        EXPECT_EQ(ActionSheet::visibleSheets(), QList<ActionSheet*>{sheet});
        EXPECT_GT(sheet->buttonWidget(0)->mapTo(window.get(), QPoint()).y(), 300) << "at the bottom of the window";
        ASSERT_TRUE(ui::user::tap(window.get(), QPoint(160, 40)));
        if (c.outsideTouch >= 0) {
            EXPECT_EQ(recorder.events, QStringList{QStringLiteral("sheet:123456:%1").arg(c.outsideTouch)});
        } else {
            // Without a cancel button the touch outside must change nothing: no event, and the
            // sheet still takes a tap on its own button.
            EXPECT_TRUE(recorder.events.isEmpty());
            EXPECT_TRUE(ui::user::tap(sheet->buttonWidget(0)));
            EXPECT_EQ(recorder.events, QStringList{"sheet:123456:0"});
        }
        EXPECT_TRUE(ActionSheet::visibleSheets().isEmpty());
        ui::user::settle();
    }
}

TEST_F(AlertsTest, AlertControllerRunsTheHandlerOfTheChosenAction)
{
    for (auto style : {AlertController::Style::Alert, AlertController::Style::ActionSheet}) {
        SCOPED_TRACE(style == AlertController::Style::Alert ? "alert" : "sheet");
        // The handlers hold this list by reference, so the first view, which stays up during the
        // loop, is pressed away before the list goes out of scope.
        QStringList ran;
        AlertController controller(QStringLiteral("是否删除草稿？"), QString(), style);
        controller.addAction(QStringLiteral("删除"), AlertController::ActionStyle::Destructive, [&] { ran << "删除"; });
        controller.addAction(QStringLiteral("取消"), AlertController::ActionStyle::Cancel, [&] { ran << "取消"; });
        controller.addAction(QStringLiteral("相册"), AlertController::ActionStyle::Default, [&] { ran << "相册"; });
        ChoiceView* shown = controller.show(window->rootView());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->buttonTitles().size(), 3);
        // Pressed in another order than added, so that a handler picked by its turn rather than by
        // its title would be noticed.
        for (const QString& title : {QStringLiteral("相册"), QStringLiteral("取消"), QStringLiteral("删除")}) {
            ran.clear();
            ChoiceView* again = controller.show(window->rootView());
            EXPECT_TRUE(again->pressButton(title));
            EXPECT_EQ(ran, QStringList{title});
        }
        shown->pressButton(0);
        ui::user::settle();
    }
}

TEST_F(AlertsTest, OverlayClosesOnATouchOutsideAfterItsFadeOrAtOnceWhenItsContentLeaves)
{
    auto* content = new View;
    content->resize(200, 100);
    content->setBackgroundColor(Qt::white);
    QPointer<Overlay> overlay = new Overlay(content);
    int closed = 0;
    QObject::connect(overlay, &Overlay::closed, [&] { ++closed; });
    window->rootViewController()->raiseOverlay(overlay);
    overlay->alignContentHorizontally(Overlay::Align::Center);
    overlay->alignContentVertically(Overlay::Align::End);
    // In a window 320 wide, content of 200 starts at (320 - 200) / 2 = 60; End puts its lower edge
    // on the window's.
    EXPECT_EQ(content->geometry(), QRect(60, window->height() - 100, 200, 100));
    // Centred, the content covers x from 60 to 259, so the touches at x = 10 fall outside it
    // whatever its height.
    overlay->alignContentVertically(Overlay::Align::Center);

    EXPECT_TRUE(ui::user::tap(content));
    EXPECT_FALSE(overlay->isClosing());
    EXPECT_TRUE(ui::user::tap(window.get(), QPoint(10, 100)));
    EXPECT_TRUE(overlay->isClosing());
    ASSERT_TRUE(ui::user::tap(window.get(), QPoint(10, 100))); // a second touch during the fade is harmless
    // One millisecond short of the fade nothing is reported; the last one brings a single
    // `closed`, in spite of two touches, and the overlay is deleted.
    advance(Overlay::FadeMs - 1);
    EXPECT_EQ(closed, 0);
    advance(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(overlay.isNull());

    auto* picker = new View;
    picker->resize(100, 100);
    QPointer<Overlay> second = new Overlay(picker);
    window->rootViewController()->raiseOverlay(second);
    picker->setParent(nullptr); // the picker took itself away after a choice
    // Content that leaves skips the fade: the overlay is hidden or gone at once, and deleted when
    // things have settled. The null check comes first so that isVisible is not called through a
    // null pointer.
    EXPECT_TRUE(second.isNull() || !second->isVisible());
    ui::user::settle();
    EXPECT_TRUE(second.isNull());
    delete picker;
}

TEST_F(AlertsTest, LoadingViewCoversItsHostOnTopAndSpinsOnlyWhileShown)
{
    QWidget* host = window->rootView();
    auto* other = new View(host);
    other->setGeometry(0, 0, 50, 50);
    other->show();
    LoadingView loading;
    loading.showIn(host);
    EXPECT_EQ(loading.geometry(), host->rect());
    EXPECT_TRUE(loading.isAnimating());
    // Puts the other view above the cover, so that the second showIn has to raise it again; Qt
    // keeps the topmost child last in the list.
    other->raise();
    loading.showIn(host); // again on top
    EXPECT_EQ(host->children().last(), &loading);
    EXPECT_FALSE(ui::user::tap(other));
    loading.removeFromHost();
    EXPECT_FALSE(loading.isAnimating());
    EXPECT_TRUE(ui::user::tap(other));
}

// The dim is blended a band of lines at a time: every line of a tall cover,
// the last short band's included, is dimmed alike, and nothing outside it.
TEST_F(AlertsTest, LoadingViewDimsEveryLineOfItsHostAlike)
{
    // Declared before the cover so that it is destroyed after it: showIn makes the cover a child,
    // and a host destroyed first would delete an object on the stack.
    View host;
    host.resize(120, 301);
    host.setBackgroundColor(Qt::white);
    LoadingView loading;
    loading.setDimColor(QColor(0, 0, 0, 26));
    loading.showIn(&host);
    const QImage shown = host.grab().toImage();
    // The expected colour is painted rather than written down, which leaves the rounding to
    // QPainter: black at 26 of 255 over white gives about 229 in each channel.
    QImage expected(1, 1, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.fillRect(expected.rect(), QColor(0, 0, 0, 26));
    }
    const QColor dimmed = expected.pixelColor(0, 0);
    // If the expected colour were white, a cover that dims nothing would pass the loop below.
    ASSERT_NE(dimmed, QColor(Qt::white));
    for (int y = 0; y < shown.height(); ++y) {
        for (const int x : {0, 3, shown.width() - 1}) // the spinner stands in the middle
            ASSERT_EQ(shown.pixelColor(x, y), dimmed) << "at " << x << "," << y;
    }
}

} // namespace
