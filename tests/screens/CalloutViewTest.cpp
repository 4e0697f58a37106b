// The anchored callout: where its box goes (a table of placements), how its
// items stack, then the box on screen: taps on items, on the title, outside,
// the content states, and pictures of it.
#include "ScreenTestSupport.h"

#include "UI/Common/CalloutView/TRVCalloutLayout.h"
#include "UI/Common/CalloutView/TRVCalloutView.h"

#include "controllers/ViewController.h"
#include "controls/ActivityIndicator.h"
#include "controls/Label.h"
#include "core/LayerEffect.h"
#include "core/View.h"
#include "testing/Snapshot.h"

namespace {

// The expected numbers follow from the box being the content plus 2 on each side and centred on
// the point. Content 100 by 40 gives a box of 104 by 44, so a point at x 160 puts its left edge at
// 160 - 52 = 108.
TEST(CalloutLayoutTest, PlacementOfTheBox)
{
    // With this host, the cases keep the anchor's x between 19 and 301 and the box's sides between
    // 10 and 310. The box can therefore move while the anchor stays: at x 250 a box 204 wide would
    // reach 352, so it starts at 310 - 204 = 106 and the anchor remains at 250.
    const QRectF host(0, 0, 320, 548);
    struct Case
    {
        const char* name;
        QPointF point;
        QSizeF content;
        QPointF anchor;
        QRectF box;
        // The two cases at y 90 and 89 pin where this flips: a 44 high box would have its top at
        // 46 in the first, which still fits, and at 45 in the second, which sends it below.
        bool above;
    } cases[] = {
        {"room above: the box's bottom passes through the point", {160, 300}, {100, 40}, {160, 300},
         {108, 256, 104, 44}, true},
        {"near the top: the box hangs below with its top through the point", {160, 60}, {100, 40}, {160, 60},
         {108, 60, 104, 44}, false},
        {"just enough room above", {160, 90}, {100, 40}, {160, 90}, {108, 46, 104, 44}, true},
        {"one point short of room above", {160, 89}, {100, 40}, {160, 89}, {108, 89, 104, 44}, false},
        {"5 points from the right edge: anchor clamped, box pushed inside", {315, 300}, {100, 40}, {301, 300},
         {206, 256, 104, 44}, true},
        {"near the left edge", {3, 300}, {100, 40}, {19, 300}, {10, 256, 104, 44}, true},
        {"a box wider than the room on the right", {250, 300}, {200, 20}, {250, 300}, {106, 276, 204, 24}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placement = TRVCalloutLayout::place(c.point, host, c.content);
        EXPECT_EQ(placement.anchor, c.anchor);
        EXPECT_EQ(placement.box, c.box);
        EXPECT_EQ(placement.above, c.above);
        EXPECT_EQ(placement.contentFrame, c.box.adjusted(2, 2, -2, -2));
    }
}

// Each expected width is the widest item or title plus 12: 80 + 12 = 92 for the three strings, 100
// + 12 = 112 when the title is the widest.
TEST(CalloutLayoutTest, StackingItems)
{
    using Item = TRVCalloutLayout::Item;
    // Three strings: stacked 2 apart, two dividers 1 under the label above; the container has 6
    // points of room on either side of the widest, and every label of one line takes its whole
    // width, so that a text measured to its letters stands clear of the box and of its own
    // background when chosen.
    auto three = TRVCalloutLayout::stack(std::nullopt, {Item{{40, 24}, true}, Item{{80, 24}, true}, Item{{60, 24}, true}});
    // Tops advance by the height plus 2, giving 0, 26 and 52. No gap follows the last item, so the
    // total height is 52 + 24 = 76.
    EXPECT_EQ(three.itemFrames, (QList<QRectF>{{0, 0, 92, 24}, {0, 26, 92, 24}, {0, 52, 92, 24}}));
    EXPECT_EQ(three.dividers, (QList<QRectF>{{0, 25, 92, 0.5}, {0, 51, 92, 0.5}}));
    EXPECT_EQ(three.size, QSizeF(92, 76));
    EXPECT_FALSE(three.titleFrame.has_value());

    // With a title: items under title height + 4, every item centred, a view keeps its width;
    // a wrapped text is widened only to the widest, 6 in from the sides, as its lines would
    // flow into any wider frame up to its edges.
    auto titled = TRVCalloutLayout::stack(QSizeF(100, 26), {Item{{40, 30}, false}, Item{{60, 24}, true},
                                                            Item{{50, 40}, true, true}});
    EXPECT_EQ(titled.itemFrames, (QList<QRectF>{{36, 30, 40, 30}, {0, 62, 112, 24}, {6, 88, 100, 40}}));
    // A divider takes the x and width of the item above it, so the one under the 40 wide view is
    // short while the one under the label spans all 112.
    EXPECT_EQ(titled.dividers, (QList<QRectF>{{36, 61, 40, 0.5}, {0, 87, 112, 0.5}}));
    EXPECT_EQ(titled.titleFrame, QRectF(0, 0, 112, 26));
    EXPECT_EQ(titled.size, QSizeF(112, 128));

    // An empty title: items start 2 from the top.
    auto empty = TRVCalloutLayout::stack(QSizeF(0, 0), {Item{{50, 20}, true}});
    // A title of zero size is not the same as no title: with std::nullopt above, the first item
    // started at 0.
    EXPECT_EQ(empty.itemFrames, (QList<QRectF>{{0, 2, 62, 20}}));
    EXPECT_TRUE(empty.dividers.isEmpty());
    EXPECT_EQ(empty.size, QSizeF(62, 22));
}

// Both callbacks append to one list, so comparing the whole list checks the order of the calls and
// that no other call came.
class RecordingCalloutDelegate : public TRVCalloutViewDelegate
{
public:
    void calloutView(TRVCalloutView*, int selectedIndex) override { events << QStringLiteral("select:%1").arg(selectedIndex); }
    void calloutViewDidDismiss(TRVCalloutView*) override { events << QStringLiteral("dismissed"); }
    QStringList events;
};

class CalloutViewTest : public ScreenTest
{
protected:
    // The button gives the callouts a view to point at. It sits well down the host's view, which
    // leaves room for a box above it.
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new ui::ViewController;
        window->setRootViewController(host);
        static_cast<ui::View*>(host->view())->setBackgroundColor(QColor(235, 238, 242));
        button = new ui::View(QRect(200, 300, 60, 30), host->view());
        button->setBackgroundColor(QColor(235, 29, 33));
        button->show();
        ui::user::settle();
    }
    // A failed ASSERT returns from this helper only, so the calling test is marked failed but runs
    // on. The picture is written, not compared with another.
    void render(const QString& name)
    {
        ui::user::settle();
        const QString path = testing_support::outputFolder() + QStringLiteral("/screens/") + name + QStringLiteral(".png");
        ASSERT_TRUE(ui::saveViewPng(window.get(), path));
    }
    // Labels take no touches of their own: a finger on one lands on the callout there.
    static bool tapOn(TRVCalloutView* callout, QWidget* part)
    {
        // The tap goes to the callout at the part's centre, in the callout's coordinates, so the
        // part must be a descendant of the callout for mapTo to work.
        return ui::user::tap(callout, part->mapTo(callout, part->rect().center()));
    }
    QList<ui::Label*> labels(TRVCalloutView* callout)
    {
        QList<ui::Label*> result;
        // An item that is not a label gives a null entry rather than being skipped, so positions
        // here stay equal to the callout's item indexes.
        for (QWidget* item : callout->subviewsArray())
            result.append(qobject_cast<ui::Label*>(item));
        return result;
    }

    ui::ViewController* host = nullptr;
    ui::View* button = nullptr;
    RecordingCalloutDelegate delegate;
};

TEST_F(CalloutViewTest, AMenuOfStringsReportsTheTappedItemAndStaysOpen)
{
    // The QPointer turns null when the callout is deleted, which lets the end of the test tell a
    // deleted callout from a hidden one. The point is in the button's coordinates: the middle of
    // its top edge, as the button is 60 wide.
    QPointer<TRVCalloutView> callout = TRVCalloutView::showPopoverAtPoint(
        QPointF(30, 0), button, QStringList{QStringLiteral("复制"), QStringLiteral("拨打电话"), QStringLiteral("取消")},
        &delegate);
    ASSERT_TRUE(callout);
    advance(TRVCalloutView::AppearMs + TRVCalloutView::SettleMs);
    EXPECT_EQ(callout->parentWidget(), window.get()) << "over the whole window";
    EXPECT_EQ(window->overlayOwner(callout), host) << "the screen that holds the view it points at";
    EXPECT_EQ(callout->geometry(), window->rect());
    EXPECT_TRUE(callout->isAbove());
    EXPECT_EQ(callout->arrowPoint(), QPointF(button->mapTo(window.get(), QPoint(30, 0))));
    ASSERT_EQ(callout->subviewsArray().size(), 3);
    EXPECT_EQ(callout->dividerRects().size(), 2);
    const QList<ui::Label*> items = labels(callout);
    EXPECT_EQ(items.at(0)->width(), items.at(1)->width()) << "all as wide as the widest";
    render(QStringLiteral("callout-menu"));

    ASSERT_TRUE(tapOn(callout, items.at(1)));
    EXPECT_EQ(delegate.events, QStringList{"select:1"});
    EXPECT_EQ(items.at(1)->textColor(), QColor(Qt::white));
    EXPECT_EQ(items.at(1)->layer().backgroundColor, QColor::fromRgbF(0.329f, 0.341f, 0.353f, 1));
    // Waiting out a whole dismissal matters, since a callout that had begun to close would still
    // exist right after the tap.
    advance(TRVCalloutView::DismissMs);
    EXPECT_TRUE(callout && callout->isVisible()) << "the callout stays open after a choice";
    render(QStringLiteral("callout-menu-selected"));

    // A tap outside the box closes it, and the delegate hears it after the fade.
    delegate.events.clear();
    ASSERT_TRUE(ui::user::tap(callout, QPoint(20, 500)));
    EXPECT_TRUE(delegate.events.isEmpty());
    advance(TRVCalloutView::DismissMs);
    EXPECT_EQ(delegate.events, QStringList{"dismissed"});
    EXPECT_FALSE(callout);
}

TEST_F(CalloutViewTest, TheTitleAndTheGapsBetweenItemsTakeTapsWithoutEffect)
{
    QPointer<TRVCalloutView> callout = TRVCalloutView::showPopoverAtPoint(
        QPointF(30, 30), button, QStringLiteral("联系方式"), QStringList{QStringLiteral("手机"), QStringLiteral("座机")},
        &delegate);
    advance(TRVCalloutView::AppearMs + TRVCalloutView::SettleMs);
    ASSERT_NE(callout->titleView(), nullptr);
    ASSERT_TRUE(tapOn(callout, callout->titleView()));
    const QList<ui::Label*> items = labels(callout);
    // QRect::bottom() is the last row inside the item, so adding 2 reaches the second row of the 2
    // high gap. For an item at 0 with height 24, bottom() is 23, the tap lands at 25 and the next
    // item starts at 26.
    const QPoint gap((items.at(0)->x() + items.at(0)->width() / 2), items.at(0)->geometry().bottom() + 2);
    ASSERT_TRUE(ui::user::tap(callout->contentView(), gap));
    // Time for a full dismissal passes first, so a closing started by either tap would show up as
    // an event and a null pointer.
    advance(TRVCalloutView::DismissMs);
    EXPECT_TRUE(delegate.events.isEmpty());
    EXPECT_TRUE(callout);
    render(QStringLiteral("callout-titled"));
}

TEST_F(CalloutViewTest, ALongTextWrapsWithinTheScreen)
{
    const QString text = QStringLiteral("澜迅快运提醒您：包裹已到达服务点，请携带有效证件于三日内前来领取，逾期将退回寄件人。");
    QPointer<TRVCalloutView> callout = TRVCalloutView::showPopoverAtPoint(QPointF(10, 40), button, text, &delegate);
    advance(TRVCalloutView::AppearMs + TRVCalloutView::SettleMs);
    // value(0) gives null for an empty list and the cast passes null on, so a missing item fails
    // the assertion below instead of crashing.
    auto* label = qobject_cast<ui::Label*>(callout->subviewsArray().value(0));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->width(), 320 - 40);
    EXPECT_GT(label->height(), 50) << "more than one line";
    // The bounds 10 and 310 are the side margins that the placement cases keep in a host 320 wide.
    EXPECT_GE(callout->boxFrame().left(), 10);
    EXPECT_LE(callout->boxFrame().right(), 310);
    render(QStringLiteral("callout-text"));
}

TEST_F(CalloutViewTest, ClosedWhileOpeningItClosesFromWhereItIs)
{
    QPointer<TRVCalloutView> callout =
        TRVCalloutView::showPopoverAtPoint(QPointF(30, 0), button, QStringList{QStringLiteral("A")}, &delegate);
    // Stopping at half the opening leaves the scale in between, so the closing has to start from a
    // running animation.
    advance(TRVCalloutView::AppearMs / 2);
    const qreal halfway = ui::scale(callout);
    EXPECT_GT(halfway, 0.1);
    EXPECT_LT(halfway, 1.05);
    callout->dismiss();
    // The second call must change nothing: the single "dismissed" expected at the end would
    // otherwise be doubled.
    callout->dismiss();
    // This outlasts the rest of the opening, so an opening animation still running would have
    // brought the scale back to full size by now. The callout must still exist here for its scale
    // to be read.
    advance(TRVCalloutView::AppearMs);
    ASSERT_TRUE(callout);
    EXPECT_LT(ui::scale(callout), halfway) << "the opening does not pull it back up";
    advance(TRVCalloutView::DismissMs);
    EXPECT_EQ(delegate.events, QStringList{"dismissed"});
    EXPECT_FALSE(callout);
}

TEST_F(CalloutViewTest, ContentStates)
{
    QPointer<TRVCalloutView> callout = TRVCalloutView::showPopoverAtPoint(
        QPointF(30, 0), button, QStringLiteral("提交中"), QStringList{QStringLiteral("确认提交")}, &delegate);
    advance(TRVCalloutView::AppearMs + TRVCalloutView::SettleMs);
    callout->showActivityIndicatorWithMessage(QStringLiteral("请稍候"));
    // The items fade over time, so their alpha is read only after this wait. They stay in
    // subviewsArray while invisible.
    advance(200);
    ASSERT_NE(callout->activityIndicator(), nullptr);
    EXPECT_TRUE(callout->activityIndicator()->isAnimating());
    EXPECT_FALSE(callout->showDividerRects());
    EXPECT_EQ(qobject_cast<ui::Label*>(callout->titleView())->text(), QStringLiteral("请稍候"));
    EXPECT_EQ(ui::alpha(callout->subviewsArray().at(0)), 0.0);

    callout->hideActivityIndicatorWithMessage(QStringLiteral("完成"));
    // No time is advanced before this check: the indicator must be gone as soon as the call
    // returns, unlike the faded items.
    EXPECT_EQ(callout->activityIndicator(), nullptr);
    callout->showSuccess();
    advance(250);
    EXPECT_EQ(qobject_cast<ui::Label*>(callout->titleView())->text(), QStringLiteral("完成"));
    render(QStringLiteral("callout-success"));

    // Without a title the state calls only fade the items and show the spinner.
    QPointer<TRVCalloutView> plain = TRVCalloutView::showPopoverAtPoint(
        QPointF(10, 300), host->view(), QStringList{QStringLiteral("A")}, &delegate);
    advance(TRVCalloutView::AppearMs + TRVCalloutView::SettleMs);
    plain->showActivityIndicatorWithMessage(QStringLiteral("请稍候"));
    // The message has no title to replace here and must not create one.
    EXPECT_EQ(plain->titleView(), nullptr);
    EXPECT_NE(plain->activityIndicator(), nullptr);
}

} // namespace
