// The harness's watcher judges a screen again only when something changed it
// since its last look: the paints of its own rendering and the stand-in
// server's socket events are no change. Each case here lets the watcher look
// at a label that reads whole (and look again with nothing changed), then
// changes it in one way a screen changes, so that its one line is cut, and
// settles once: the watcher must report the cut at that settle.
#include "ScreenTestSupport.h"

#include "controllers/NavigationController.h"
#include "controls/Label.h"
#include "core/Font.h"

#include <gtest/gtest-spi.h>

#include <QMetaObject>

#include <functional>

namespace {

const QString kShort = QStringLiteral("Shenzhen");
const QString kLong = QStringLiteral("Shenzhen Bao'an International Airport Terminal 3 Departures");

struct LaterChange
{
    const char* name;
    // Changes the label, which reads whole, so that its text is cut.
    std::function<void(ui::Label&)> make;
};

void PrintTo(const LaterChange& change, std::ostream* out)
{
    *out << change.name;
}

const LaterChange kChanges[] = {
    {"its text set by the test", [](ui::Label& label) { label.setText(kLong); }},
    {"its text set by a queued call, as an answer from a worker comes",
     [](ui::Label& label) {
         QMetaObject::invokeMethod(&label, [&label] { label.setText(kLong); }, Qt::QueuedConnection);
     }},
    {"its text set by a task of the clock",
     [](ui::Label& label) {
         platform::after(300, [&label] { label.setText(kLong); });
         testing_support::clock().advance(300);
     }},
    {"its text set while hidden, then shown",
     [](ui::Label& label) {
         label.hide();
         label.setText(kLong);
         label.show();
     }},
    {"narrowed", [](ui::Label& label) { label.resize(60, label.height()); }},
    {"its font made bigger", [](ui::Label& label) { label.setFont(ui::Font::system(40)); }},
};

class ShownScreenWatcherTest : public ScreenTest, public testing::WithParamInterface<LaterChange>
{
};

TEST_P(ShownScreenWatcherTest, JudgesAChangeMadeAfterItsLastLook)
{
    auto* screen = new ui::ViewController;
    window->setRootViewController(new ui::NavigationController(screen));
    auto* label = new ui::Label(kShort, screen->view());
    label->setObjectName(QStringLiteral("placeLabel"));
    label->setFont(ui::Font::system(15));
    label->setGeometry(10, 100, 300, 20);
    label->show();
    // Looked at whole, then again with nothing changed.
    ui::user::settle();
    ui::user::settle();

    testing::TestPartResultArray reported;
    {
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        GetParam().make(*label);
        ui::user::settle();
    }
    QStringList cut;
    for (int i = 0; i < reported.size(); ++i) {
        const QString message = QString::fromStdString(reported.GetTestPartResult(i).message());
        if (message.contains(QStringLiteral("on screen: ")) && message.contains(QStringLiteral("'placeLabel'")))
            cut << message;
    }
    EXPECT_EQ(cut.size(), 1) << "the watcher said, at the settle after the change: "
                             << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut.join(QString()).contains(QLatin1Char('"') + label->text() + QLatin1Char('"')))
        << "of the text shown now";
}

INSTANTIATE_TEST_SUITE_P(Changes, ShownScreenWatcherTest, testing::ValuesIn(kChanges), CaseName());

} // namespace
