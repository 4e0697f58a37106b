// A mouse's double click on the UI kit's controls. In a desktop window Qt hands
// the second press of a double click to widgets as a double-click event, never
// as a press: each control must take it as the second tap it is.
#include "UiTestSupport.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controls/Button.h"
#include "core/View.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/EmoticonKeyboardView.h"
#include "text/TextView.h"

#include <functional>

using namespace ui;

namespace {

class CountedRows : public TableViewDataSource, public TableViewDelegate
{
public:
    int numberOfRows(TableView*, int) override { return 3; }
    TableViewCell* cellForRow(TableView* table, const IndexPath&) override
    {
        TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("row"));
        return cell ? cell : new TableViewCell(TableViewCell::Style::Default, QStringLiteral("row"));
    }
    void didSelectRow(TableView*, const IndexPath&) override { ++selected; }
    int selected = 0;
};

class CountedItems : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    int numberOfItems(CollectionView*, int) override { return 4; }
    CollectionViewCell* cellForItem(CollectionView* view, const IndexPath&) override
    {
        CollectionViewCell* cell = view->dequeueReusableCell(QStringLiteral("item"));
        return cell ? cell : new CollectionViewCell(QStringLiteral("item"));
    }
    void didSelectItem(CollectionView*, const IndexPath&) override { ++selected; }
    int selected = 0;
};

// A screen that counts the touches that begin on its own view.
class TouchedScreen : public ViewController
{
public:
    void touchesBegan(QPoint) override { ++touches; }
    int touches = 0;
};

class MouseDoubleClickTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setRootViewController(screen = new TouchedScreen);
    }
    TouchedScreen* screen = nullptr;
};

// A control as a case puts it on the screen: where a double click lands and
// how many taps it has taken; `made` goes after the case.
struct Control
{
    QWidget* made;
    QWidget* target;
    QPoint at;
    std::function<int()> taps;
};

} // namespace

TEST_F(MouseDoubleClickTest, BothClicksOfADoubleClickAreTaps)
{
    QWidget* host = screen->view();
    CountedRows rows;
    CountedItems items;
    int clicks = 0;
    const QString smile = QStringLiteral("[微笑]");
    struct Case
    {
        const char* name;
        std::function<Control()> make;
    };
    const Case cases[] = {
        {"a button",
         [&] {
             auto* button = new Button(host);
             button->setGeometry(40, 100, 120, 44);
             button->setTitle(QStringLiteral("寄件"));
             button->show();
             QObject::connect(button, &Button::clicked, [&clicks] { ++clicks; });
             return Control{button, button, button->rect().center(), [&clicks] { return clicks; }};
         }},
        {"a table row",
         [&] {
             auto* table = new TableView(TableView::Style::Plain, host);
             table->setGeometry(0, 64, 320, 300);
             table->setDataSource(&rows);
             table->setDelegate(&rows);
             table->show();
             table->reloadData();
             QWidget* row = table->cellForRow({0, 1});
             return Control{table, row, row->rect().center(), [&rows] { return rows.selected; }};
         }},
        {"a collection item",
         [&] {
             auto* grid = new CollectionView(host);
             grid->setGeometry(0, 64, 320, 300);
             grid->setItemSize(QSize(70, 70));
             grid->setDataSource(&items);
             grid->setDelegate(&items);
             grid->show();
             grid->reloadData();
             QWidget* item = grid->cellForItem({0, 2});
             return Control{grid, item, item->rect().center(), [&items] { return items.selected; }};
         }},
        {"an emoticon key",
         [&] {
             auto* field = new TextView(host);
             field->setGeometry(10, 80, 300, 80);
             auto* keyboard = new EmoticonKeyboardView;
             keyboard->setKeyItemGroups(
                 {EmoticonKeyItemGroup{{EmoticonKeyItem{{}, QStringLiteral("笑"), smile}}}});
             field->setInputView(keyboard);
             field->show();
             EXPECT_TRUE(ui::user::tap(field));
             ui::user::settle();
             // The field goes first, the keyboard it docked with it.
             QObject::connect(field, &QObject::destroyed, keyboard, &QObject::deleteLater);
             QWidget* key = keyboard->keyCells().value(0);
             const QPoint at = key ? key->geometry().center() : QPoint();
             return Control{field, keyboard->keyArea(), at,
                            [field, smile] { return int(field->text().count(smile)); }};
         }},
        {"a screen's own view",
         [&] {
             return Control{nullptr, host, QPoint(160, 300), [this] { return screen->touches; }};
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Control control = each.make();
        ASSERT_TRUE(control.target);
        const int before = control.taps();
        ASSERT_TRUE(ui::user::doubleClick(control.target, control.at));
        ui::user::settle();
        EXPECT_EQ(control.taps() - before, 2);
        delete control.made;
        ui::user::settle();
    }
}

// The second press of a double click that moves drags the scroll view under
// it, as a quick second touch that slides does.
TEST_F(MouseDoubleClickTest, TheSecondPressDragsTheScrollViewUnderIt)
{
    auto* scroll = new ScrollView(screen->view());
    scroll->setGeometry(0, 64, 320, 400);
    scroll->setContentSize(QSize(320, 1200));
    scroll->show();
    ASSERT_TRUE(ui::user::doubleClick(scroll, QPoint(160, 300), {.secondDrag = QPoint(0, -120)}));
    advance(1000);
    EXPECT_GT(scroll->contentOffset().y(), 60);
    delete scroll;
}
