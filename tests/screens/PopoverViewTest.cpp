// The dimmed popover container: its alignments as a table, closing by a touch
// outside (faded) or by the content leaving (at once), and a picture of it.
#include "ScreenTestSupport.h"

#include "UI/Common/Popup/TRVPopoverAlignment.h"
#include "UI/Common/Popup/TRVPopoverView.h"

#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/View.h"
#include "testing/Snapshot.h"

namespace {

// The offset is 0 for alignment 0, half of the free space for 1 and all of it for 2. Halving drops
// the fraction: 568 - 179 leaves 389, so alignment 1 gives 194, not 194.5. Content as large as its
// container ends at 0.
TEST(PopoverAlignmentTest, PositionsAlongOneAxis)
{
    struct Case
    {
        int alignment;
        int container;
        int content;
        // Holds no value for an alignment outside 0 to 2, so the caller can tell "unknown" from a
        // real position of 0.
        std::optional<int> expected;
    } cases[] = {
        {0, 320, 200, 0}, {1, 320, 200, 60}, {2, 320, 200, 120}, {1, 568, 179, 194}, {2, 568, 179, 389},
        {3, 320, 200, std::nullopt}, {-1, 320, 200, std::nullopt}, {1, 320, 320, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 of %2 in %3").arg(c.alignment).arg(c.content).arg(c.container).toStdString());
        EXPECT_EQ(TRVPopoverAlignment::alignedPosition(c.alignment, c.container, c.content), c.expected);
    }
}

class PopoverViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new ui::ViewController;
        window->setRootViewController(host);
        static_cast<ui::View*>(host->view())->setBackgroundColor(QColor(242, 242, 242));
        auto* title = new ui::Label(QStringLiteral("选择联系方式"), host->view());
        title->setGeometry(0, 40, 320, 40);
        title->setTextAlignment(Qt::AlignCenter);
        // Made without a parent, because the popover built around it below becomes its parent.
        content = new ui::View(QRect(0, 0, 240, 120), nullptr);
        content->setBackgroundColor(Qt::white);
        choice = new ui::Button(content);
        choice->setGeometry(20, 40, 200, 40);
        choice->setTitle(QStringLiteral("手机"));
        choice->setTitleColor(Qt::black);
        choice->setBorder(1, QColor(220, 220, 220));
        // With content as the context object, the connection ends together with it. Unparenting is
        // what the popover notices; the deletion is deferred because the button that is still
        // emitting clicked is a child of content.
        QObject::connect(choice, &ui::Button::clicked, content, [this] {
            // A picker removes itself once the user has chosen.
            content->setParent(nullptr);
            content->deleteLater();
        });
        popover = new TRVPopoverView(content);
    }

    ui::ViewController* host = nullptr;
    ui::View* content = nullptr;
    ui::Button* choice = nullptr;
    // Turns null once the popover is destroyed, which is how the tests see that it closed and
    // deleted itself.
    QPointer<TRVPopoverView> popover;
};

TEST_F(PopoverViewTest, MadeAroundItsContent)
{
    EXPECT_EQ(popover->geometry(), QRect(0, 0, 320, 568));
    EXPECT_EQ(popover->contentView(), content);
    EXPECT_EQ(content->parentWidget(), popover.data());
    // Black at 51 of 255, a fifth opaque.
    EXPECT_EQ(popover->dimColor(), QColor(0, 0, 0, 51));
    EXPECT_EQ(popover->contentViewOrigin(), QPoint(0, 0));
    EXPECT_EQ(popover->shadowRect(), QRect(0, 0, 240, 120));
    // This popover was never raised into the host, so the test has to delete it; the content goes
    // along as its child.
    delete popover;
}

TEST_F(PopoverViewTest, AlignmentsAndOriginMoveTheContent)
{
    popover->setHorizontalAlignment(1);
    popover->setVorizontalAlignment(1);
    // Half the free space on both axes: (320 - 240) / 2 = 40 and (568 - 120) / 2 = 224.
    EXPECT_EQ(content->pos(), QPoint(40, 224));
    popover->setHorizontalAlignment(2);
    popover->setVorizontalAlignment(0);
    EXPECT_EQ(content->pos(), QPoint(80, 0));
    popover->setHorizontalAlignment(3);
    EXPECT_EQ(content->pos(), QPoint(80, 0)) << "an unknown alignment leaves it";
    popover->setContentViewOrigin(QPoint(12, 96));
    EXPECT_EQ(popover->contentViewOrigin(), QPoint(12, 96));
    EXPECT_EQ(content->size(), QSize(240, 120));
    // The radius rounds the content; the shadow keeps the size it had when the layer was made.
    popover->setCornerRadius(5);
    EXPECT_EQ(content->layer().cornerRadius, 5);
    content->resize(260, 140);
    EXPECT_EQ(popover->shadowRect(), QRect(0, 0, 240, 120));

    // Without content there is nothing to place, so aligning must be harmless and the origin reads
    // as (0, 0).
    TRVPopoverView empty(nullptr);
    empty.setHorizontalAlignment(1);
    EXPECT_EQ(empty.contentViewOrigin(), QPoint(0, 0));
    delete popover;
}

TEST_F(PopoverViewTest, ATouchOnTheDimAreaFadesBothAway)
{
    popover->setHorizontalAlignment(1);
    popover->setVorizontalAlignment(1);
    popover->setCornerRadius(5);
    host->raiseOverlay(popover);
    ui::user::settle();
    const QString path = testing_support::outputFolder() + QStringLiteral("/screens/popover-view.png");
    ASSERT_TRUE(ui::saveViewPng(window.get(), path));

    // A touch inside the content changes nothing.
    ASSERT_TRUE(ui::user::tap(content, QPoint(5, 5)));
    // The touch at (5, 5) lies inside the content but misses the button, which starts at (20, 40).
    // Waiting a whole fade shows that none was started.
    advance(TRVPopoverView::FadeMs);
    ASSERT_TRUE(popover);

    // The centred content begins at (40, 224), so this point is on the dim area.
    ASSERT_TRUE(ui::user::tap(popover, QPoint(10, 10)));
    advance(TRVPopoverView::FadeMs / 2);
    ASSERT_TRUE(popover) << "still fading";
    EXPECT_LT(ui::alpha(popover), 1.0);
    // A second touch during the fade does no harm.
    EXPECT_TRUE(ui::user::tap(popover, QPoint(10, 10)));
    // One and a half fades after the first touch and a full one after the second, so the popover
    // must be gone by now.
    advance(TRVPopoverView::FadeMs);
    EXPECT_FALSE(popover);
    // The picker's button lived inside the content, so finding no button shows that the content
    // went with the popover.
    EXPECT_TRUE(host->view()->findChildren<ui::Button*>().isEmpty());
}

TEST_F(PopoverViewTest, ContentThatRemovesItselfTakesTheLayerAtOnce)
{
    popover->setHorizontalAlignment(1);
    popover->setVorizontalAlignment(2);
    host->raiseOverlay(popover);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(choice));
    // Straight after the tap the popover may still await its deferred deletion, but it must no
    // longer be visible. No time is advanced, so a fade would fail here.
    EXPECT_FALSE(popover && popover->isVisible());
    ui::user::settle();
    EXPECT_FALSE(popover);
    EXPECT_TRUE(host->view()->findChildren<TRVPopoverView*>().isEmpty());
}

} // namespace
