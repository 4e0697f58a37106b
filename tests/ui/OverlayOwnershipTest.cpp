// What a screen raises over the window (a popover, a sheet, a plain panel)
// belongs to it: it goes when the screen leaves, however it leaves, and stays
// while the screen stays; an alert the application raises on its own stays.
#include "UiTestSupport.h"

#include "controllers/NavigationController.h"
#include "controllers/PopupPresentation.h"
#include "controllers/TabBarController.h"
#include "core/View.h"
#include "overlays/ActionSheet.h"
#include "overlays/AlertController.h"
#include "overlays/AlertView.h"
#include "overlays/Overlay.h"

#include <QPointer>

#include <functional>

using namespace ui;

namespace {

// The kinds of overlay a screen raises, each raised from a widget deep in the
// screen's view (a row's button), as the screens raise them.
struct OverlayRaise
{
    const char* kind;
    std::function<QWidget*(ViewController* screen, QWidget* row)> raise;
};

QWidget* overlayPanel()
{
    auto* content = new View;
    content->resize(200, 100);
    content->setBackgroundColor(Qt::white);
    return content;
}

const OverlayRaise kRaises[] = {
    {"popover",
     [](ViewController*, QWidget* row) {
         auto* popover = new Overlay(overlayPanel());
         EXPECT_TRUE(ViewController::raiseOverlayFrom(row, popover));
         return popover;
     }},
    {"action sheet",
     [](ViewController*, QWidget* row) {
         auto* sheet = new ActionSheet(QStringLiteral("请选择宝贝照片"), nullptr, QStringLiteral("取消"), {},
                                       {QStringLiteral("相册"), QStringLiteral("相机")});
         sheet->showInView(row);
         return sheet;
     }},
    {"alert controller",
     [](ViewController*, QWidget* row) {
         AlertController controller(QStringLiteral("是否删除草稿？"), QString(), AlertController::Style::Alert);
         controller.addAction(QStringLiteral("取消"), AlertController::ActionStyle::Cancel);
         return static_cast<QWidget*>(controller.show(row));
     }},
    {"plain panel",
     [](ViewController* screen, QWidget*) {
         QWidget* note = overlayPanel();
         screen->raiseOverlay(note);
         return note;
     }},
};

class OverlayOwnershipTest : public WindowTest
{
public:
    using WindowTest::screen;
    using WindowTest::window;

    // Tabs whose first stack holds `under` and `owner` above it; `owner` has a row.
    void build()
    {
        under = screen(QStringLiteral("under"));
        stack = new NavigationController(under);
        tabs = new TabBarController;
        tabs->setViewControllers({stack, screen(QStringLiteral("otherTab"))});
        window->setRootViewController(tabs);
        owner = screen(QStringLiteral("owner"));
        stack->pushViewController(owner, false);
        row = new View(QRect(10, 100, 300, 44), owner->view());
        button = new View(QRect(250, 5, 40, 30), row);
        row->show();
        button->show();
        ui::user::settle();
        takeLog();
    }
    void tearDownWindow()
    {
        window->setRootViewController(nullptr);
        ui::user::settle();
        takeLog();
    }

    QPointer<RecordingScreen> under;
    QPointer<RecordingScreen> owner;
    QPointer<NavigationController> stack;
    QPointer<TabBarController> tabs;
    QPointer<View> row;
    QPointer<View> button;
};

} // namespace

// Raised from a widget of the screen, the overlay covers the window above
// every screen, and the window names the screen as its owner.
TEST_F(OverlayOwnershipTest, AnOverlayIsTheScreensThatHoldsTheWidgetThatRaisedIt)
{
    for (const OverlayRaise& r : kRaises) {
        SCOPED_TRACE(r.kind);
        ASSERT_NO_FATAL_FAILURE(build());
        QPointer<QWidget> overlay = r.raise(owner, button);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->parentWidget(), window.get());
        EXPECT_EQ(overlay->geometry(), window->rect());
        EXPECT_TRUE(window->overlays().contains(overlay.data()));
        EXPECT_EQ(window->overlayOwner(overlay), owner.data());
        EXPECT_TRUE(window->ownerWasGiven(overlay));
        EXPECT_EQ(ViewController::holding(button), owner.data()) << "the nearest screen, not its stack";
        EXPECT_EQ(ViewController::holding(stack->view()), stack.data());
        EXPECT_EQ(ViewController::holding(window.get()), nullptr);
        tearDownWindow();
        EXPECT_FALSE(overlay) << "it went with its screen";
    }
}

// However the screen leaves, what it raised goes at once; the screen under it
// shows again with nothing left over it, and a screen that stays keeps its own.
TEST_F(OverlayOwnershipTest, WhatAScreenRaisedGoesWhenItLeavesAndOnlyThen)
{
    struct Leave
    {
        const char* how;
        std::function<void(OverlayOwnershipTest&)> leave;
    };
    const Leave leaves[] = {
        {"popped", [](OverlayOwnershipTest& t) { t.stack->popViewController(false); }},
        {"popped to the root", [](OverlayOwnershipTest& t) { t.stack->popToRootViewController(false); }},
        {"replaced", [](OverlayOwnershipTest& t) { t.stack->setViewControllers({t.under}, false); }},
        {"its tab taken away",
         [](OverlayOwnershipTest& t) { t.tabs->setViewControllers({t.screen(QStringLiteral("new"))}); }},
        {"its root replaced", [](OverlayOwnershipTest& t) { t.window->setRootViewController(t.screen("next")); }},
        {"destroyed", [](OverlayOwnershipTest& t) { delete t.owner.data(); }},
        {"withdrawn by the screen", [](OverlayOwnershipTest& t) { t.owner->withdrawOverlays(); }},
    };
    for (const OverlayRaise& r : kRaises) {
        for (const Leave& l : leaves) {
            SCOPED_TRACE(std::string(r.kind) + ", " + l.how);
            ASSERT_NO_FATAL_FAILURE(build());
            QPointer<QWidget> kept = r.raise(under, under->view());
            QPointer<QWidget> overlay = r.raise(owner, button);
            ASSERT_TRUE(overlay && kept);
            l.leave(*this);
            EXPECT_TRUE(!overlay || !overlay->isVisible()) << "gone at once";
            EXPECT_FALSE(window->overlays().contains(overlay.data()));
            ui::user::settle();
            EXPECT_FALSE(overlay);
            const bool underLeft = QByteArray(l.how).contains("tab") || QByteArray(l.how).contains("root replaced");
            EXPECT_EQ(kept.isNull(), underLeft) << "the screen under it keeps its own unless it left too";
            tearDownWindow();
        }
    }
}

// A screen presented over the owner's tabs takes nothing: the overlay stays
// above it; dismissing a presented stack takes what its screens raised.
TEST_F(OverlayOwnershipTest, APresentationTakesWhatItsScreensRaisedWithIt)
{
    for (const OverlayRaise& r : kRaises) {
        SCOPED_TRACE(r.kind);
        ASSERT_NO_FATAL_FAILURE(build());
        QPointer<QWidget> staying = r.raise(owner, button);
        auto* presentedScreen = screen(QStringLiteral("presented"));
        QPointer<NavigationController> presented = new NavigationController(presentedScreen);
        owner->presentViewController(presented, false);
        QPointer<QWidget> raisedAbove = r.raise(presentedScreen, presentedScreen->view());
        EXPECT_EQ(window->overlayOwner(raisedAbove), presentedScreen);
        presented->dismissViewController(false);
        ui::user::settle();
        EXPECT_FALSE(presented);
        EXPECT_FALSE(raisedAbove) << "it went with the presented screen";
        EXPECT_TRUE(staying) << "the presenter's own stays";
        tearDownWindow();
    }
}

// The application's own alerts are nobody's screen's: a notice (the message of
// what a closed screen did) stays whatever screen leaves, until a button
// closes it; one that holds the person's data (a push about their parcel)
// stays as well, but goes, unanswered, when the person changes.
TEST_F(OverlayOwnershipTest, TheApplicationsAlertsStayWhateverScreenLeavesAndThePersonalOnesGoWithThePerson)
{
    struct Recorder : AlertViewDelegate
    {
        int heard = 0;
        void clickedButtonAtIndex(AlertView*, int) override { ++heard; }
        void didDismissWithButtonIndex(AlertView*, int) override { ++heard; }
    } recorder;
    ASSERT_NO_FATAL_FAILURE(build());
    QPointer<AlertView> notice = new AlertView(QStringLiteral("提示"), QStringLiteral("保存成功"), QStringLiteral("确定"));
    notice->show(ApplicationAlert::Notice);
    QPointer<AlertView> push = new AlertView(QStringLiteral("澜迅"), QStringLiteral("您的快件已签收"),
                                             QStringLiteral("取消"), {QStringLiteral("查看")}, &recorder);
    push->show(ApplicationAlert::Personal);
    for (AlertView* alert : {notice.data(), push.data()}) {
        EXPECT_EQ(window->overlayOwner(alert), nullptr);
        EXPECT_FALSE(window->ownerWasGiven(alert));
    }
    EXPECT_EQ(window->applicationKind(notice), ApplicationAlert::Notice);
    EXPECT_EQ(window->applicationKind(push), ApplicationAlert::Personal);
    stack->popViewController(false);
    window->setRootViewController(screen(QStringLiteral("next")));
    ui::user::settle();
    ASSERT_TRUE(notice && push);
    EXPECT_TRUE(notice->isShown() && push->isShown()) << "no screen takes the application's alerts";

    Window::withdrawPersonalOverlays();
    EXPECT_FALSE(window->overlays().contains(push.data()));
    ui::user::settle();
    EXPECT_FALSE(push);
    EXPECT_EQ(recorder.heard, 0) << "withdrawn unanswered";
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->pressButton(0));
    ui::user::settle();
    EXPECT_FALSE(notice);
    tearDownWindow();
}

// Nothing is laid without an owner that can take it away: an alert raised
// over a view no screen holds, a screen's alert or popover raised after the
// screen left, and an overlay handed to the window without an owner are not
// shown at all; they are taken away at once, unanswered.
TEST_F(OverlayOwnershipTest, NothingIsShownWithoutAnOwnerThatCanTakeItAway)
{
    struct Raise
    {
        const char* what;
        std::function<QPointer<QWidget>(OverlayOwnershipTest&)> raise;
    };
    const Raise raises[] = {
        {"an alert over a view no screen holds",
         [](OverlayOwnershipTest& t) {
             QPointer<QWidget> loose = new View(QRect(0, 0, 100, 40), t.window.get());
             auto* alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定删除?"), QStringLiteral("取消"));
             alert->show(loose.data());
             return QPointer<QWidget>(alert);
         }},
        {"an alert of a screen that was popped",
         [](OverlayOwnershipTest& t) {
             t.stack->popViewController(false);
             auto* alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定删除?"), QStringLiteral("取消"));
             alert->show(t.owner.data());
             return QPointer<QWidget>(alert);
         }},
        {"a popover of a screen that was popped",
         [](OverlayOwnershipTest& t) {
             t.stack->popViewController(false);
             auto* popover = new Overlay(overlayPanel());
             EXPECT_FALSE(t.owner->raiseOverlay(popover));
             return QPointer<QWidget>(popover);
         }},
        {"an overlay handed to the window without an owner",
         [](OverlayOwnershipTest& t) {
             auto* popover = new Overlay(overlayPanel());
             t.window->addOverlay(popover, nullptr);
             return QPointer<QWidget>(popover);
         }},
    };
    for (const Raise& r : raises) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(build());
        QPointer<QWidget> raised = r.raise(*this);
        EXPECT_TRUE(!raised || !raised->isVisible());
        EXPECT_TRUE(window->overlays().isEmpty());
        EXPECT_TRUE(ChoiceView::visibleChoices().isEmpty());
        ui::user::settle();
        EXPECT_FALSE(raised) << "taken away, not kept until its screen is destroyed";
        tearDownWindow();
    }
}

// A screen that raises something while it disappears, as the window's root
// is replaced, or as the popup it is is dismissed, takes it with it.
TEST_F(OverlayOwnershipTest, WhatAScreenRaisesAsItLeavesGoesWithIt)
{
    class RaisingAsItGoes : public RecordingScreen
    {
    public:
        using RecordingScreen::RecordingScreen;
        QPointer<QWidget> raised;

    protected:
        void viewWillDisappear(bool animated) override
        {
            RecordingScreen::viewWillDisappear(animated);
            raised = overlayPanel();
            raiseOverlay(raised);
        }
    };
    {
        SCOPED_TRACE("the root replaced");
        auto* root = new RaisingAsItGoes(QStringLiteral("root"), &log);
        window->setRootViewController(root);
        ui::user::settle();
        window->setRootViewController(screen(QStringLiteral("next")));
        EXPECT_TRUE(!root->raised || !root->raised->isVisible());
        EXPECT_TRUE(window->overlays().isEmpty());
        ui::user::settle();
        tearDownWindow();
    }
    {
        SCOPED_TRACE("a popup dismissed");
        ASSERT_NO_FATAL_FAILURE(build());
        auto* popup = new RaisingAsItGoes(QStringLiteral("popup"), &log);
        popup->view()->resize(200, 120);
        owner->presentPopup(popup, PopupAnimation::None);
        ui::user::settle();
        QPointer<QWidget> chooser = overlayPanel();
        ASSERT_TRUE(popup->raiseOverlay(chooser)) << "a popup raises over its owner's window";
        owner->dismissPopup(PopupAnimation::Fade);
        EXPECT_FALSE(window->overlays().contains(chooser.data())) << "what it raised goes as it starts to leave";
        advance(PopupPresentation::DurationMs);
        ui::user::settle();
        EXPECT_TRUE(window->overlays().isEmpty()) << "and what it raised on its way out";
        EXPECT_FALSE(chooser);
        tearDownWindow();
    }
}

// A screen being destroyed raises nothing: a widget of its view that, going
// with it, asks the screen to raise a note (a field's end of editing telling
// what was typed wrong) would leave the note on the window with no owner
// to take it away.
TEST_F(OverlayOwnershipTest, AScreenBeingDestroyedRaisesNothing)
{
    class RaisingWhenDestroyed : public View
    {
    public:
        RaisingWhenDestroyed(ViewController* screen, QWidget* parent, QPointer<QWidget>* raised)
            : View(QRect(0, 0, 40, 30), parent), m_screen(screen), m_raised(raised)
        {
        }
        ~RaisingWhenDestroyed() override
        {
            if (m_screen) {
                *m_raised = overlayPanel();
                EXPECT_FALSE(m_screen->raiseOverlay(*m_raised));
            }
        }

    private:
        QPointer<ViewController> m_screen;
        QPointer<QWidget>* m_raised;
    };
    QPointer<QWidget> raised;
    ASSERT_NO_FATAL_FAILURE(build());
    auto* field = new RaisingWhenDestroyed(owner, owner->view(), &raised);
    field->show();
    ui::user::settle();
    delete owner.data();
    EXPECT_TRUE(window->overlays().isEmpty());
    ui::user::settle();
    EXPECT_FALSE(raised) << "the note is taken away, not kept";
    tearDownWindow();
}

// An overlay taken away with its screen answers nothing: no button counts as
// pressed and no delegate hears of it (the screen that asked is gone).
TEST_F(OverlayOwnershipTest, ASheetTakenAwayWithItsScreenAnswersNothing)
{
    struct Recorder : ActionSheetDelegate
    {
        QStringList heard;
        void clickedButtonAtIndex(ActionSheet*, int index) override { heard << QStringLiteral("clicked %1").arg(index); }
        void didDismissWithButtonIndex(ActionSheet*, int index) override
        {
            heard << QStringLiteral("dismissed %1").arg(index);
        }
    } recorder;
    ASSERT_NO_FATAL_FAILURE(build());
    QPointer<ActionSheet> sheet =
        new ActionSheet(QStringLiteral("澜迅客服竭诚为您服务"), &recorder, QStringLiteral("取消"), {}, {QStringLiteral("拨打电话")});
    sheet->showInView(button);
    ASSERT_EQ(ActionSheet::visibleSheets(), QList<ActionSheet*>{sheet.data()});
    stack->popViewController(false);
    EXPECT_TRUE(ActionSheet::visibleSheets().isEmpty());
    ui::user::settle();
    EXPECT_FALSE(sheet);
    EXPECT_TRUE(recorder.heard.isEmpty()) << recorder.heard.join(QLatin1Char(',')).toStdString();
    tearDownWindow();
}
