// A screen that places its views by hand lays them out again whenever its view
// changes size, and only then.
#include "UiTestSupport.h"

#include "core/LayoutOnResize.h"

#include <QWidget>

#include <memory>

TEST(LayoutOnResizeTest, TheLayoutRunsOnEachResizeAndGoesWithTheView)
{
    auto view = std::make_unique<QWidget>();
    view->resize(320, 480);
    auto* child = new QWidget(view.get());
    int runs = 0;
    ui::layoutOnResize(view.get(), [&] {
        ++runs;
        child->setGeometry(0, 0, view->width(), view->height() / 2);
    });
    EXPECT_EQ(runs, 0) << "nothing until the size changes";

    view->resize(320, 568);
    view->show();
    ui::user::settle();
    EXPECT_GE(runs, 1);
    EXPECT_EQ(child->geometry(), QRect(0, 0, 320, 284)) << "placed for the new size";

    const int before = runs;
    view->move(10, 10);
    view->setWindowTitle(QStringLiteral("moved"));
    ui::user::settle();
    EXPECT_EQ(runs, before) << "a move or another change is no resize";

    view.reset(); // the watch goes with the view; nothing runs later
    ui::user::settle();
    EXPECT_EQ(runs, before);
}
