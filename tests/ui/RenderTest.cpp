// Sample screens built from every kind of view, rendered to PNG for a person
// to look at (in the test output folder) and checked not to be blank.
#include "UiTestSupport.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controllers/TabBarController.h"
#include "controllers/TabBarItem.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/DatePicker.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "controls/PickerView.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "controls/Toolbar.h"
#include "core/Font.h"
#include "core/Shadow.h"
#include "core/View.h"
#include "overlays/ActionSheet.h"
#include "overlays/AlertView.h"
#include "overlays/LoadingView.h"
#include "overlays/Overlay.h"
#include "scroll/PagingView.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"
#include "text/SearchBar.h"
#include "text/TextField.h"
#include "text/TextView.h"
#include "web/WebView.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QScopeGuard>

#include <optional>

using namespace ui;

namespace {

const QColor Brand(235, 29, 33);
const QColor Chrome(41, 47, 60);

// The list of a sent-shipments screen.
class Shipments : public TableViewDataSource, public TableViewDelegate
{
public:
    int numberOfSections(TableView*) override { return 2; }
    // Section 1 needs at least two rows, because ListScreen swipes the row at {1, 1}.
    int numberOfRows(TableView*, int section) override { return section == 0 ? 3 : 4; }
    QString titleForHeader(TableView*, int section) override { return section == 0 ? "未签收" : "已签收"; }
    TableViewCell* cellForRow(TableView* table, const IndexPath& path) override
    {
        // A cell from the queue may still show an earlier row. Text, image and accessory are
        // therefore all set again below on each call, whether the cell is new or reused. A new
        // cell is given the same identifier that is asked for here, so it can be found again
        // later.
        TableViewCell* cell = table->dequeueReusableCell("row");
        if (!cell)
            cell = new TableViewCell(TableViewCell::Style::Subtitle, "row");
        // Section and row fill the last two digits: section 1, row 2 gives 880012. The date below
        // works the same way, so row 3 ends in 2026-12-13; a row above 9 would no longer give a
        // valid day.
        cell->textLabel()->setText(QStringLiteral("运单号 8800%1%2").arg(path.section).arg(path.row));
        cell->detailTextLabel()->setText(QStringLiteral("深圳市 → 北京市  2026-12-1%1").arg(path.row));
        cell->imageView()->setImage(Image::filled(path.section == 0 ? Brand : QColor(76, 217, 100), QSize(28, 28)));
        cell->setAccessoryType(path.row == 0 ? TableViewCell::Accessory::Checkmark
                                             : TableViewCell::Accessory::DisclosureIndicator);
        return cell;
    }
    int heightForRow(TableView*, const IndexPath&) override { return 60; }
    bool canEditRow(TableView*, const IndexPath&) override { return true; }
};

class PhotoGrid : public CollectionViewDataSource
{
public:
    int numberOfItems(CollectionView*, int) override { return 11; }
    // Builds a fresh cell on each call, without a reuse queue, so unlike in Shipments there is no
    // earlier content to overwrite.
    CollectionViewCell* cellForItem(CollectionView*, const IndexPath& path) override
    {
        auto* cell = new CollectionViewCell;
        // The hue moves 30 degrees per item and the remainder keeps it in the 0 to 359 range that
        // fromHsv accepts. Eleven items run from 0 to 300, so no two share a colour; a thirteenth
        // item would start again at 0.
        cell->setBackgroundColor(QColor::fromHsv(path.row * 30 % 360, 120, 230));
        auto* label = new Label(QString::number(path.row + 1), cell->contentView());
        // The label covers the whole cell only while this matches the 70 by 70 item size that
        // PickersGridAndPages sets.
        label->setGeometry(0, 0, 70, 70);
        label->setTextAlignment(Qt::AlignCenter);
        return cell;
    }
};

class RenderSlots : public PickerViewDataSource, public PickerViewDelegate
{
public:
    int numberOfComponents(PickerView*) override { return 2; }
    // The second component's count must equal the number of time ranges listed in titleForRow,
    // which indexes that list by row without a range check.
    int numberOfRows(PickerView*, int component) override { return component == 0 ? 5 : 3; }
    QString titleForRow(PickerView*, int row, int component) override
    {
        // Component 0 counts up from the 12th, so row 2, which PickersGridAndPages selects, reads
        // 12月14日. Any other component takes its title from the three fixed ranges.
        return component == 0 ? QStringLiteral("12月%1日").arg(12 + row) : QStringList{"09:00-12:00", "14:00-18:00", "19:00-21:00"}[row];
    }
};

// Fixture for the picture tests and for the window tests after them. A picture test calls
// screenInTabs first, puts its content on or over that screen, and calls render last. The later
// tests set their own root controller, or open their own windows, and inspect the result directly.
class RenderTest : public WindowTest
{
protected:
    // A screen in a navigation stack inside a three-tab set, as the application shows them.
    ViewController* screenInTabs(const QString& title)
    {
        auto* screen = new ViewController;
        screen->setTitle(title);
        auto* nav = new NavigationController(screen);
        nav->navigationBar()->setBackgroundImage(Image::filled(Chrome));
        nav->navigationBar()->setTitleColor(Qt::white);
        nav->navigationBar()->setTintColor(Qt::white);
        auto* tabs = new TabBarController;
        auto* messages = new ViewController;
        messages->setTitle("消息");
        messages->tabBarItem()->setBadgeValue("5");
        auto* member = new ViewController;
        member->setTitle("我的");
        // The first tab carries the same title in all pictures; the title passed in names the
        // screen, not the tab.
        screen->tabBarItem()->setTitle("首页");
        screen->tabBarItem()->setImage(Image::filled(Brand, QSize(24, 24)));
        messages->tabBarItem()->setImage(Image::filled(Qt::gray, QSize(24, 24)));
        member->tabBarItem()->setImage(Image::filled(Qt::gray, QSize(24, 24)));
        // The tab set receives the navigation controller rather than the screen itself, which sits
        // inside it as the root of the stack. The other two tabs are plain controllers without a
        // navigation bar of their own.
        tabs->setViewControllers({nav, messages, member});
        window->setRootViewController(tabs);
        screen->view()->setObjectName(QStringLiteral("screen"));
        // The cast is unchecked, so it relies on a plain ViewController's view being a View.
        static_cast<View*>(screen->view())->setBackgroundColor(QColor(242, 242, 242));
        return screen;
    }

    // Saves the window as a PNG for people to look at, then renders it again in memory and checks
    // that second image. A failed ASSERT_TRUE returns only from this function, not from the test
    // that called it, so the call belongs at the end of a test.
    void render(const QString& name)
    {
        ui::user::settle();
        const QString path = testing_support::outputFolder() + QStringLiteral("/ui/") + name + QStringLiteral(".png");
        ASSERT_TRUE(saveViewPng(window.get(), path)) << path.toStdString();
        // Checked as drawn, not as read back: runs side by side share the file.
        const QImage image = renderView(window.get());
        // The tests lay out their views for a width of 320 in fixed coordinates, so a window of
        // another size would make the pictures meaningless. QImage counts device pixels, which
        // means a scale factor other than 1 would fail here too.
        EXPECT_EQ(image.size(), QSize(320, 568));
        // A low bar that shows something was drawn, not that it was drawn correctly; judging that
        // is left to whoever looks at the PNG.
        EXPECT_GE(distinctColours(image), 24) << name.toStdString() << " looks blank";
        // The top strip shows the bar's colour with the time in it, not the window's black.
        EXPECT_NE(image.pixelColor(2, 40), QColor(Qt::black)) << name.toStdString();
    }
};

TEST_F(RenderTest, ListScreen)
{
    ViewController* screen = screenInTabs("寄出快件");
    screen->navigationItem()->setRightItem(BarButtonItem::withTitle("编辑"));
    QWidget* view = screen->view();
    auto* segments = new SegmentedControl({"未签收", "已签收", "已取消"}, view);
    segments->setGeometry(10, 8, 300, 29);
    segments->setTintColor(Brand);
    segments->setBackgroundColor(Qt::white);
    segments->setSelectedIndex(0);
    // Static because the table is handed its address twice, as data source and as delegate, and
    // lives in the fixture's window, which outlasts this test body. A plain local would be gone
    // before the table.
    static Shipments shipments;
    auto* table = new TableView(TableView::Style::Plain, view);
    // The top edge follows from the segments: 8 above them, 29 for their height and 8 below make
    // 45. The height is read from the screen's view, which screenInTabs has already put into the
    // window.
    table->setGeometry(0, 45, 320, view->height() - 45);
    table->setDataSource(&shipments);
    table->setDelegate(&shipments);
    table->setRefreshHeader(new RefreshHeader);
    // Qt keeps a child hidden when it is added to a parent that is already visible, so views added
    // to the screen need an explicit show.
    table->show();
    segments->show();
    table->reloadData();
    table->refreshHeader()->beginRefreshing();
    // The swipe needs an existing cell, so it comes after reloadData; the assertion ends the test
    // if the swipe cannot be made. The picture is then taken with the refresh begun and this row
    // swiped.
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({1, 1}), -120));
    render("list-screen");
}

TEST_F(RenderTest, FormScreen)
{
    ViewController* screen = screenInTabs("我要寄件");
    QWidget* view = screen->view();
    auto* search = new SearchBar(view);
    search->setGeometry(0, 0, 320, 44);
    search->setPlaceholder("请输入运单号");
    auto* name = new Label("寄件人", view);
    name->setGeometry(15, 54, 80, 36);
    auto* field = new TextField(view);
    // The field begins where the label's frame ends, 15 + 80 = 95, and stops at 305, leaving the
    // same margin of 15 on the right. The rows of the form step down by 44: 54, 98, 142.
    field->setGeometry(95, 54, 210, 36);
    field->setBorderStyle(TextField::BorderStyle::RoundedRect);
    field->setPlaceholderText("请输入手机号码");
    field->setClearButtonMode(TextField::ViewMode::Always);
    field->setText("13800138000");
    auto* secure = new TextField(view);
    secure->setGeometry(95, 98, 210, 36);
    secure->setBorderStyle(TextField::BorderStyle::RoundedRect);
    secure->setSecureTextEntry(true);
    secure->setText("secret");
    auto* memo = new TextView(view);
    memo->setGeometry(15, 142, 290, 70);
    memo->setBorder(1, QColor(200, 200, 205));
    memo->setCornerRadius(3);
    memo->setText("易碎物品，请轻拿轻放。");
    auto* notify = new Label("消息推送", view);
    notify->setGeometry(15, 222, 120, 31);
    auto* toggle = new Switch(view);
    // Only the position is given, so the switch keeps its own size.
    toggle->move(254, 222);
    toggle->setOn(true);
    auto* agree = new CheckBox("我同意", view);
    agree->setGeometry(15, 264, 100, 20);
    agree->setChecked(true);
    auto* photo = new ImageView(Image::filled(QColor(90, 160, 220), QSize(60, 60)), view);
    photo->setGeometry(240, 258, 60, 60);
    // Half of the 60 pixel side, which turns the square picture into a circle.
    photo->setCornerRadius(30);
    auto* submit = new Button(view);
    submit->setGeometry(15, 330, 290, 40);
    submit->setTitle("提交订单");
    submit->setBackgroundColor(Brand);
    submit->setCornerRadius(3);
    auto* disabled = new Button(view);
    disabled->setGeometry(15, 380, 290, 40);
    disabled->setTitle("获取验证码");
    // This button holds two titles, one set without a state and one for the disabled state. It is
    // disabled below so that the picture covers the second.
    disabled->setTitle("60秒后重发", Button::State::Disabled);
    disabled->setBackgroundColor(QColor(200, 199, 204));
    disabled->setCornerRadius(3);
    disabled->setEnabled(false);
    // Only direct children are shown. Going deeper would also force open inner parts that a
    // control keeps hidden on purpose.
    for (QWidget* w : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->show();
    auto* bar = new Toolbar;
    bar->setItems({BarButtonItem::withTitle("试试语音输入吧！"), BarButtonItem::flexibleSpace(), BarButtonItem::withTitle("搜索")});
    // The toolbar is attached before the search bar becomes first responder, so that it is in
    // place when editing begins.
    search->textField()->setInputAccessoryView(bar);
    search->becomeFirstResponder();
    render("form-screen");
}

TEST_F(RenderTest, AlertOverAScreen)
{
    // The returned screen is not needed, since the alert is shown without naming a view, whereas
    // the action sheet in the next test is given the screen's view.
    screenInTabs("网点详情");
    (new AlertView("提示", "确定删除?", "取消", {"确定"}))->show(ApplicationAlert::Notice);
    render("alert");
}

TEST_F(RenderTest, ActionSheetOverAScreen)
{
    ViewController* screen = screenInTabs("设置");
    (new ActionSheet("澜迅客服竭诚为您服务", nullptr, "取消", "拨打电话95338"))->showInView(screen->view());
    render("action-sheet");
}

TEST_F(RenderTest, PickersGridAndPages)
{
    ViewController* screen = screenInTabs("选择时间");
    QWidget* view = screen->view();
    auto* paging = new PagingView(view);
    // The four views are stacked without overlapping: pages from 0 to 100, grid to 260, picker
    // from 262 to 392, date picker to 455.
    paging->setGeometry(0, 0, 320, 100);
    QList<QWidget*> pages;
    for (const QColor& color : {QColor(255, 149, 0), QColor(88, 86, 214), QColor(52, 170, 220)}) {
        auto* page = new View;
        page->setBackgroundColor(color);
        pages << page;
    }
    // The pages go in before one is chosen, because index 1 refers to nothing while the list is
    // empty.
    paging->setPages(pages);
    paging->setCurrentPage(1);
    static PhotoGrid grid;
    auto* photos = new CollectionView(view);
    photos->setGeometry(0, 100, 320, 160);
    // Four items fill the width exactly: 4 × 70 plus 3 gaps of 8 is 304, and the insets of 8 on
    // both sides bring it to 320. A larger item, gap or inset would leave room for only three
    // across.
    photos->setItemSize(QSize(70, 70));
    photos->setMinimumInteritemSpacing(8);
    photos->setMinimumLineSpacing(8);
    photos->setSectionInset(QMargins(8, 8, 8, 8));
    photos->setDataSource(&grid);
    // Static for the same reason as the grid: the view is given a pointer, and it outlives the
    // test body.
    static RenderSlots slots;
    auto* picker = new PickerView(view);
    picker->setGeometry(0, 262, 320, 130);
    picker->setDataSource(&slots);
    picker->setDelegate(&slots);
    // The rows are loaded before one is selected, so that row 2 of component 0 exists when
    // selectRow asks for it.
    picker->reloadAllComponents();
    picker->selectRow(2, 0);
    auto* date = new DatePicker(DatePicker::Mode::DateAndTime, view);
    date->setGeometry(0, 392, 320, 63);
    for (QWidget* w : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->show();
    // Loaded only after item size, spacing, insets and data source are set and the view is shown,
    // so the cells are made for the final layout.
    photos->reloadData();
    render("pickers-grid-pages");
}

TEST_F(RenderTest, PopupLoadingAndWebPage)
{
    ViewController* screen = screenInTabs("服务介绍");
    auto* web = new WebView(screen->view());
    web->setGeometry(screen->view()->rect());
    web->loadHtml("<h2>次日达</h2><p>当天寄件，次日送达。<a href=\"tel://95338\">95338</a></p><ul><li>寄件服务</li><li>代收快件</li></ul>");
    web->show();
    // A page that does not finish loading in time ends the test here. The second wait is gentler:
    // it looks for more than two colours in the web view, and its result is not checked, so the
    // test goes on to render either way.
    ASSERT_TRUE(testing_support::waitUntil([web] { return !web->isLoading(); }, 30000));
    // The engine paints a moment after the load.
    testing_support::waitUntil([web] { return ui::distinctColours(web->grab().toImage()) > 2; }, 30000);
    auto* panel = new View;
    // The panel gets a size but no position, because the overlay's two centre alignments place it.
    // Inside it the label is centred by its own numbers: 10 + 240 + 10 is 260 across, and 40 + 40
    // + 40 is 120 down.
    panel->resize(260, 120);
    panel->setBackgroundColor(Qt::white);
    panel->setCornerRadius(5);
    auto* text = new Label("时间设置后将不可修改!", panel);
    text->setGeometry(10, 40, 240, 40);
    text->setTextAlignment(Qt::AlignCenter);
    text->setTextColor(Brand);
    auto* overlay = new Overlay(panel);
    window->rootViewController()->raiseOverlay(overlay);
    overlay->alignContentHorizontally(Overlay::Align::Center);
    overlay->alignContentVertically(Overlay::Align::Center);
    auto* loading = new LoadingView;
    loading->showIn(web);
    render("popup-loading-web");
}

} // namespace

namespace {

// A manual clock that counts how often the wall clock is read from it.
class CountingClock final : public platform::Scheduler
{
public:
    // The time itself is kept by a wrapped ManualScheduler, which starts at the given moment and
    // moves only through advance. Everything in the scheduler interface is passed on to it.
    explicit CountingClock(const QDateTime& start) : m_clock(start) {}
    TimerId schedule(qint64 delayMs, Task task, const QObject* context, bool repeating) override
    {
        return m_clock.schedule(delayMs, std::move(task), context, repeating);
    }
    void cancel(TimerId id) override { m_clock.cancel(id); }
    bool isScheduled(TimerId id) const override { return m_clock.isScheduled(id); }
    qint64 now() const override { return m_clock.now(); }
    // The only counted call. Asking for now() or scheduling a timer leaves the count alone, so a
    // strip may set timers without appearing to read the wall clock.
    QDateTime currentDateTime() const override
    {
        ++reads;
        return m_clock.currentDateTime();
    }
    // Moves the wrapped clock first and settles afterwards, so that work set off by timers that
    // came due is dealt with before the test looks at a strip.
    void advance(qint64 ms)
    {
        m_clock.advance(ms);
        ui::user::settle();
    }

    // Mutable because currentDateTime, which raises it, is const.
    mutable int reads = 0;

private:
    platform::ManualScheduler m_clock;
};

} // namespace

// Every window has a strip and every opening paints it: the wall clock, whose
// local time is looked up on disk, is read once a minute, not at every paint.
TEST_F(RenderTest, TheStatusBarReadsTheWallClockOnlyWhenItsMinuteMayHaveTurned)
{
    // Declared before the guard because locals are destroyed in reverse order: the guard puts the
    // fixture's clock back while this one still exists, and only then is this one destroyed. Being
    // optional, it can also be replaced later in the test.
    std::optional<CountingClock> clock;
    const auto restore = qScopeGuard([] { platform::Scheduler::install(&testing_support::clock()); });
    // Thirty seconds before the minute turns and ninety before midnight, so the steps below cross
    // both.
    clock.emplace(QDateTime(QDate(2026, 12, 12), QTime(23, 58, 30)));
    platform::Scheduler::install(&*clock);
    // Opens a window and forces its strip to paint at once. The caller owns the result; where it
    // is not kept, as in the loop below, the window is destroyed at the end of that statement.
    const auto openWindow = [] {
        auto shown = std::make_unique<ui::Window>();
        shown->setRootViewController(new ViewController);
        shown->makeKeyAndVisible();
        ui::user::settle();
        shown->statusBar()->repaint();
        return shown;
    };
    auto first = openWindow();
    EXPECT_EQ(first->statusBar()->shownTime(), QStringLiteral("23:58"));
    // The first opening may read the clock more than once, so later checks compare with this count
    // rather than with a fixed number.
    const int reads = clock->reads;
    EXPECT_GE(reads, 1);
    // Five steps of five seconds move the clock from 23:58:30 to 23:58:55, still inside the same
    // minute. Each round opens a new window and repaints the old strip, and neither may cause a
    // read.
    for (int i = 0; i < 5; ++i) {
        clock->advance(5'000);
        openWindow();
        first->statusBar()->repaint();
    }
    EXPECT_EQ(first->statusBar()->shownTime(), QStringLiteral("23:58"));
    EXPECT_EQ(clock->reads, reads) << "windows opened and strips painted within the minute read no clock";

    clock->advance(5'000); // 23:59:00
    EXPECT_EQ(first->statusBar()->shownTime(), QStringLiteral("23:59")) << "the turn of the minute is read";
    EXPECT_EQ(openWindow()->statusBar()->shownTime(), QStringLiteral("23:59"));
    // One read serves the whole new minute: the first window's strip and the newly opened window's
    // strip both show 23:59 from it.
    EXPECT_EQ(clock->reads, reads + 1);
    clock->advance(60'000);
    EXPECT_EQ(first->statusBar()->shownTime(), QStringLiteral("00:00"));

    // Another clock, even one standing where the last one stood, is read anew.
    first.reset();
    // The old clock is destroyed here and the new one is built in the same storage, which is why
    // the first window has to be gone already. Until the install below, nothing may use the
    // scheduler.
    clock.emplace(QDateTime(QDate(2026, 12, 13), QTime(8, 15, 10)));
    platform::Scheduler::install(&*clock);
    EXPECT_EQ(openWindow()->statusBar()->shownTime(), QStringLiteral("08:15"));
}

TEST_F(RenderTest, TheStatusBarClockKeepsTimeWithoutAnyOtherRedraw)
{
    window->setRootViewController(new ViewController);
    ui::StatusBar* strip = window->statusBar();
    // A hidden widget gets no paint events, so without this check the test could not tell a
    // stopped clock from an unseen strip.
    ASSERT_TRUE(strip && strip->isVisible());
    // The manual clock stands at a minute and a half past its start.
    const QDateTime start = testing_support::clock().currentDateTime();
    // Moves to half past the next minute, whatever the start. From 10:20:12.500 the step is 90,000
    // − 12,500 = 77,500 ms, which lands on 10:21:30. The one-minute steps below then each pass a
    // turn of the minute midway, well away from the boundary.
    advance(90'000 - (start.time().second() * 1000 + start.time().msec()));
    strip->repaint();
    // The expected text is worked out from the start time: with 12 seconds gone, 48 are added,
    // giving 10:21. The sum lands in the next minute for any second from 0 to 59.
    const QString drawn = start.addSecs(60 - start.time().second()).toString(QStringLiteral("HH:mm"));
    ASSERT_EQ(strip->shownTime(), drawn);
    // There is no repaint call inside the loop, so a new time can only appear if the strip redraws
    // by itself.
    for (int minute = 1; minute <= 3; ++minute) {
        SCOPED_TRACE(minute);
        advance(60'000);
        EXPECT_EQ(strip->shownTime(), testing_support::clock().currentDateTime().toString(QStringLiteral("HH:mm")))
            << "the strip redraws as the minute turns, nothing else touched";
    }
}

namespace {

// Collects the region each paint of the watched widget was asked to cover.
class PaintedRegion : public QObject
{
public:
    // The filter installs itself on the widget, and Qt removes it when this object is destroyed,
    // so an instance can live on the stack for a single case.
    explicit PaintedRegion(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the event go on to the widget, which therefore paints as usual
        // while being watched.
        return false;
    }
    // The union of all paints since construction, in the watched widget's own coordinates.
    QRegion painted;
};

} // namespace

// A view its layer covers with an opaque colour is painted opaque: its parents
// and the window are not drawn under it. Any other layer lets them show, and
// the window looks the same either way.
TEST_F(RenderTest, OnlyAViewItsLayerCoversOpaquelyHidesWhatLiesUnderItFromPainting)
{
    const QColor green(40, 160, 80);
    const QColor halfGreen(40, 160, 80, 128);
    struct Case
    {
        const char* name;
        Layer layer;
        bool opaque;
        QColor centre; // what the view's middle shows
    };
    // Only the plain opaque square counts as opaque; a border alone rules it out, even an opaque
    // one. The translucent centre is green at alpha 128 over the white parent: for red, 40 ×
    // 128/255 + 255 × 127/255 is about 147, against 148 in the table. The comparison below allows
    // for such rounding with a total difference of 3 across the three channels.
    const Case cases[] = {
        {"opaque square", Layer{green, 0, 0, Qt::black}, true, green},
        {"translucent", Layer{halfGreen, 0, 0, Qt::black}, false, QColor(148, 208, 168)},
        {"rounded", Layer{green, 8, 0, Qt::black}, false, green},
        {"bordered", Layer{green, 0, 2, Qt::black}, false, green},
        {"clear", Layer{}, false, Qt::white},
    };
    auto* screen = new ViewController;
    window->setRootViewController(screen);
    auto* parent = static_cast<View*>(screen->view());
    parent->setBackgroundColor(Qt::white);
    auto* child = new View(QRect(60, 100, 120, 80), parent);
    child->show();
    // A child's geometry is in its parent's coordinates, the same as the regions PaintedRegion
    // collects from the parent, so the two can be intersected directly.
    const QRect under = child->geometry();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The same child serves all cases, so the whole layer is replaced each time. The repaint
        // this causes is settled before the watcher is created; otherwise it would be counted
        // along with the requested update.
        child->setLayer(each.layer);
        ui::user::settle();
        PaintedRegion parentPaints(parent);
        parent->update();
        ui::user::settle();
        // This attribute tells Qt that the widget fills all its pixels itself, which lets Qt leave
        // out the parent's painting beneath it.
        EXPECT_EQ(child->testAttribute(Qt::WA_OpaquePaintEvent), each.opaque);
        EXPECT_EQ(parentPaints.painted.intersects(under), !each.opaque)
            << "the parent is drawn under the view only where it may show through";
        EXPECT_FALSE(parentPaints.painted.isEmpty()) << "around the view the parent is drawn";
        const QImage shown = renderView(window.get());
        const QPoint centre = window->mapFromGlobal(child->mapToGlobal(child->rect().center()));
        const QColor seen = shown.pixelColor(centre);
        EXPECT_LE(qAbs(seen.red() - each.centre.red()) + qAbs(seen.green() - each.centre.green()) +
                      qAbs(seen.blue() - each.centre.blue()),
                  3)
            << seen.name().toStdString();
    }
}

// A view's shadow shows and hides with the view, however the view came to be
// hidden: on screen, or before its screen was first put on screen (a screen
// sets its views up as it is about to appear, its view still in no window).
TEST_F(RenderTest, AViewsShadowShowsAndHidesWithTheView)
{
    struct Case
    {
        const char* name;
        bool hiddenBeforeShown; // hidden while its screen's view was in no window yet
        bool hidden;
    };
    // The first flag decides when setVisible is called, before or after the page goes on screen,
    // and the second decides with which value. The last case therefore calls setVisible(true) on a
    // panel that is in no window yet.
    const Case cases[] = {
        {"shown", false, false},
        {"hidden on screen", false, true},
        {"hidden before the screen first showed", true, true},
        {"shown before the screen first showed", true, false},
    };
    auto* screen = new ViewController;
    window->setRootViewController(screen);
    static_cast<View*>(screen->view())->setBackgroundColor(Qt::white);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Created without a parent, so that the panel and its shadow are set up while their page
        // is still outside the window.
        auto* page = new View(screen->view()->rect(), nullptr);
        page->setBackgroundColor(Qt::white);
        auto* panel = new View(QRect(40, 100, 200, 120), page);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setBackgroundColor(Qt::white);
        QWidget* shadow = castShadow(panel, {QColor(0, 0, 0, 85), QPointF(5, 5), 4, 4});
        ASSERT_TRUE(shadow);
        if (each.hiddenBeforeShown)
            panel->setVisible(!each.hidden);
        page->setParent(screen->view());
        // Needed after setParent, because Qt hides a widget whenever its parent changes.
        page->show();
        ui::user::settle();
        if (!each.hiddenBeforeShown)
            panel->setVisible(!each.hidden);
        ui::user::settle();
        EXPECT_EQ(shadow->isVisible(), !each.hidden);
        const QImage shown = renderView(window.get());
        // Two pixels beyond the panel's bottom right corner, at (202, 122) in its coordinates.
        // That is outside the panel, yet within the reach of a shadow shifted by 5 both ways,
        // which extends to (205, 125).
        const QPoint corner =
            window->mapFromGlobal(panel->mapToGlobal(QPoint(panel->width() + 2, panel->height() + 2)));
        const QColor seen = shown.pixelColor(corner);
        if (each.hidden)
            EXPECT_EQ(seen, QColor(Qt::white)) << "nothing drawn where the shadow would fall";
        else
            EXPECT_LT(seen.lightness(), 235) << "the shadow falls below and right of the panel";
        // Takes the panel with it, so the next case begins with an empty screen and no leftover
        // shadow can darken the sampled pixel.
        delete page;
    }
}

// A picture over every screen draws the strip in its own style; what the
// screens asked for under it comes back once the picture's style is taken away.
TEST_F(RenderTest, TheStatusBarDrawsThePicturesStyleOverTheScreensOwn)
{
    window->setRootViewController(new ViewController);
    ui::StatusBar* strip = window->statusBar();
    // Returns the darkest and the lightest grey found where the time is drawn. If nothing is drawn
    // there, both stay at 128, so the checks below for dark ink under 60 and for light ink over
    // 200 fail on an empty strip.
    const auto inkOfTime = [strip] {
        // On a mid grey, white ink and black ink both show.
        QImage drawn(strip->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(QColor(128, 128, 128));
        // Drawing children without the window background flag keeps the grey fill behind the text.
        strip->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        int darkest = 255;
        int lightest = 0;
        // A box 30 wide around the middle, kept 4 away from the top and bottom edges, so anything
        // drawn towards the sides is not measured. A strip 320 wide is sampled from 145 to 174;
        // QRect's right and bottom are inclusive, hence the <= in the loops.
        const QRect middle(strip->width() / 2 - 15, 4, 30, strip->height() - 8);
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const int grey = qGray(drawn.pixel(x, y));
                darkest = qMin(darkest, grey);
                lightest = qMax(lightest, grey);
            }
        }
        return std::make_pair(darkest, lightest);
    };
    EXPECT_EQ(strip->style(), ui::StatusBar::Style::Dark) << "the platform's default, dark text";
    EXPECT_LT(inkOfTime().first, 60);
    // The override is held apart from the screens' own style: style() goes on reporting what was
    // asked for, while drawnStyle() reports what is painted.
    strip->setStyleOverScreens(ui::StatusBar::Style::Light);
    EXPECT_EQ(strip->style(), ui::StatusBar::Style::Dark) << "what the screen asked for stands";
    EXPECT_EQ(strip->drawnStyle(), ui::StatusBar::Style::Light);
    EXPECT_GT(inkOfTime().second, 200) << "the time drawn white";
    // Smoothed edges of white text blend between 128 and 255 and so never fall below the
    // background. The limit of 120 leaves 8 levels of slack, as does 136 on the other side for
    // dark text.
    EXPECT_GE(inkOfTime().first, 120) << "and nothing of it dark";
    strip->setStyle(ui::StatusBar::Style::Dark);
    EXPECT_EQ(strip->drawnStyle(), ui::StatusBar::Style::Light) << "a screen asking under the picture changes nothing drawn";
    strip->setStyleOverScreens(std::nullopt);
    EXPECT_EQ(strip->drawnStyle(), ui::StatusBar::Style::Dark);
    EXPECT_LT(inkOfTime().first, 60) << "the time drawn dark again";
    EXPECT_LE(inkOfTime().second, 136) << "and nothing of it white";
}
