/*
 * Checks that simulated taps and keys reach a control only where a person could reach it. One
 * parameterised test puts a field and a button into a row of containers and expects the same
 * answer from the reach scan, the tap, the keyboard and the typing. The other tests follow the
 * keyboard between two fields and a tap on a button that is covered, hidden, moved or disabled.
 * Typing without the keyboard is reported as a failure, so tests that provoke it hold a
 * `RefusedInput` for that time and read its messages.
 */
#include "UiTestSupport.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Toolbar.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

#include <QPointer>

#include <functional>

using namespace ui;

namespace {

// Collects what the kit refuses to type, instead of failing the test.
class RefusedInput
{
public:
    RefusedInput()
    {
        // The call returns the reporter it replaces, which the destructor puts back, so nested
        // objects must end in reverse order. The lambda holds `this`, so the object has to stay
        // where it was made.
        m_previous = user::setFailureReporter([this](const user::Failure& failure) {
            messages << failure.message;
            places << QStringLiteral("%1:%2").arg(QString::fromUtf8(failure.where.file)).arg(failure.where.line);
        });
    }
    ~RefusedInput() { user::setFailureReporter(std::move(m_previous)); }
    QStringList messages;
    // Where each refused call was made: the test's own line, not the kit's.
    QStringList places;

private:
    user::FailureReporter m_previous;
};

// A field and a button that some container holds.
struct Placed
{
    TextField* field = nullptr;
    Button* button = nullptr;
};

// One row whose cell carries the field and the button, in the cell itself or in its content view.
class OneRowSource : public TableViewDataSource
{
public:
    // Must be set before the table asks for its row, as calling an empty function throws.
    std::function<void(TableViewCell*)> fill;
    int numberOfRows(TableView*, int) override { return 1; }
    TableViewCell* cellForRow(TableView*, const IndexPath&) override
    {
        auto* cell = new TableViewCell(TableViewCell::Style::Default, {});
        fill(cell);
        return cell;
    }
};

// The helpers are public because the `place` functions of the container cases work on the fixture
// from outside.
class UserInputTest : public WindowTest
{
public:
    void SetUp() override
    {
        WindowTest::SetUp();
        nav = new NavigationController(root = new ViewController);
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        // The shared keyboard outlives the window, so it has to let go of a field in there while
        // that field still exists.
        Keyboard::shared().resignWithin(window.get());
        WindowTest::TearDown();
    }

    // The default spots do not overlap: the field spans x 10 to 160 and the button 170 to 230,
    // both inside the 60-pixel height of `plainView`.
    TextField* makeField(QWidget* parent, QPoint at = {10, 10})
    {
        auto* field = new TextField(parent);
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(QRect(at, QSize(150, 30)));
        field->show();
        return field;
    }
    Button* makeButton(QWidget* parent, QPoint at = {170, 10})
    {
        auto* button = new Button(Button::Type::System, parent);
        button->setTitle(QStringLiteral("好"));
        button->setGeometry(QRect(at, QSize(60, 30)));
        button->show();
        QObject::connect(button, &Button::clicked, [this] { ++clicks; });
        return button;
    }
    Placed placeIn(QWidget* container) { return {makeField(container), makeButton(container)}; }
    // A plain view on the screen, under the navigation bar.
    View* plainView()
    {
        auto* view = new View(QRect(0, 120, 320, 60), root->view());
        view->show();
        return view;
    }
    Placed inTableRow(bool inContentView)
    {
        auto* table = new TableView(TableView::Style::Plain, root->view());
        table->setGeometry(0, 100, 320, 300);
        rows.fill = [this, inContentView](TableViewCell* cell) {
            // Runs when the table makes the cell, not here, which is why `inRow` is a member. The
            // reload and the settling come before the return so that it is filled by then.
            inRow = placeIn(inContentView ? cell->contentView() : cell);
        };
        table->setDataSource(&rows);
        table->show();
        table->reloadData();
        user::settle();
        return inRow;
    }

    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
    OneRowSource rows;
    Placed inRow;
    int clicks = 0;
};

// A container kind, how a screen puts a field and a button into it, and whether a person reaches them.
struct ContainerCase
{
    const char* container;
    std::function<Placed(UserInputTest&)> place;
    bool reachable;
};

class ContainerReach : public UserInputTest, public testing::WithParamInterface<ContainerCase>
{
};

TEST_P(ContainerReach, AFieldAndAButtonTakeATapAndTheFieldTheKeyboardUnlessTheContainerPassesTouchesOn)
{
    const ContainerCase& c = GetParam();
    const Placed placed = c.place(*this);
    user::settle();
    ASSERT_TRUE(placed.field && placed.button);
    ASSERT_TRUE(placed.field->isVisible() && placed.button->isVisible()) << "both are on screen";
    // The scan covers the whole window, so 0 also means that no other control there is out of
    // reach; 2 stands for the field and the button.
    const QStringList outOfReach = user::controlsOutOfReach(window.get());
    EXPECT_EQ(outOfReach.size(), c.reachable ? 0 : 2) << outOfReach.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(user::isReachable(placed.field), c.reachable);

    EXPECT_EQ(user::tap(placed.button), c.reachable);
    EXPECT_EQ(clicks, c.reachable ? 1 : 0);
    EXPECT_EQ(user::tap(placed.field), c.reachable);
    EXPECT_EQ(user::hasKeyboard(placed.field), c.reachable);
    EXPECT_EQ(placed.field->isFirstResponder(), c.reachable);
    // Made after the taps, so it collects only what the two key calls below have refused.
    RefusedInput refused;
    // The refusals must name the lines of the two calls, so `type` has to stay on the line right
    // after this one and `pressKey` on the next. A line put between them breaks the comparison
    // with `places`.
    const int typedAt = __LINE__ + 1;
    user::type(placed.field, QStringLiteral("6123"));
    user::pressKey(placed.field, Qt::Key_Backspace);
    EXPECT_EQ(placed.field->text(), c.reachable ? QStringLiteral("612") : QString());
    EXPECT_EQ(refused.messages.size(), c.reachable ? 0 : 2) << "once for the text, once for the key";
    if (!c.reachable) {
        const QString here = QString::fromUtf8(__FILE__);
        EXPECT_EQ(refused.places, QStringList({here + QStringLiteral(":%1").arg(typedAt),
                                               here + QStringLiteral(":%1").arg(typedAt + 1)}));
    }
}

const ContainerCase containerCases[] = {
    {"PlainView", [](UserInputTest& t) { return t.placeIn(t.plainView()); }, true},
    {"PlainViewWithInteractionOff",
     [](UserInputTest& t) {
         View* view = t.plainView();
         view->setUserInteractionEnabled(false);
         return t.placeIn(view);
     },
     false},
    {"PictureViewAsMade",
     [](UserInputTest& t) {
         // This case differs from the next one only in the interaction switch: a picture view as
         // made takes no touches, and the controls inside it get none either.
         auto* picture = new ImageView(t.root->view());
         picture->setGeometry(0, 120, 320, 60);
         picture->show();
         return t.placeIn(picture);
     },
     false},
    {"PictureViewWithInteractionOn",
     [](UserInputTest& t) {
         auto* picture = new ImageView(t.root->view());
         picture->setGeometry(0, 120, 320, 60);
         picture->setUserInteractionEnabled(true);
         picture->show();
         return t.placeIn(picture);
     },
     true},
    {"ScrollViewScrolledDown",
     [](UserInputTest& t) {
         auto* scroll = new ScrollView(t.root->view());
         scroll->setGeometry(0, 100, 320, 200);
         scroll->setContentSize(QSize(320, 900));
         scroll->show();
         // At y 600 in the content the controls lie below the 200-pixel view; the offset of 520
         // brings them to 80, inside it. Without that scroll they would be out of reach.
         Placed placed{t.makeField(scroll->contentView(), {10, 600}), t.makeButton(scroll->contentView(), {170, 600})};
         scroll->setContentOffset(QPointF(0, 520));
         return placed;
     },
     true},
    {"TableRow", [](UserInputTest& t) { return t.inTableRow(false); }, true},
    {"CellContent", [](UserInputTest& t) { return t.inTableRow(true); }, true},
    {"NavigationBar",
     [](UserInputTest& t) {
         Placed placed{t.makeField(nullptr), t.makeButton(nullptr)};
         t.root->navigationItem()->setTitleView(placed.field);
         t.root->navigationItem()->setRightItem(BarButtonItem::withView(placed.button));
         return placed;
     },
     true},
    {"Toolbar",
     [](UserInputTest& t) {
         auto* bar = new Toolbar(t.root->view());
         bar->setGeometry(0, 400, 320, 44);
         Placed placed{t.makeField(nullptr), t.makeButton(nullptr)};
         bar->setItems({BarButtonItem::withView(placed.field), BarButtonItem::flexibleSpace(),
                        BarButtonItem::withView(placed.button)});
         bar->show();
         return placed;
     },
     true},
    {"Alert",
     [](UserInputTest& t) {
         auto* alert = new AlertView(QStringLiteral("提示"), QStringLiteral("输入"), QStringLiteral("取消"));
         alert->show(ApplicationAlert::Notice);
         return Placed{t.makeField(alert, {40, 200}), t.makeButton(alert, {200, 200})};
     },
     true},
    {"ScreenUnderAnAlert",
     [](UserInputTest& t) {
         // The controls are placed first and the alert is shown after, so they stay visible but
         // the alert keeps touches from them.
         Placed placed = t.placeIn(t.plainView());
         (new AlertView(QStringLiteral("提示"), QStringLiteral("别处"), QStringLiteral("取消")))->show(ApplicationAlert::Notice);
         return placed;
     },
     false},
    {"PresentedScreen",
     [](UserInputTest& t) {
         auto* presented = new ViewController;
         t.root->presentViewController(presented, false);
         return t.placeIn(presented->view());
     },
     true},
};

// The container names become test names, which Google Test wants unique and free of spaces and
// hyphens; a new case has to keep to that.
INSTANTIATE_TEST_SUITE_P(Containers, ContainerReach, testing::ValuesIn(containerCases),
                         [](const testing::TestParamInfo<ContainerCase>& info) { return std::string(info.param.container); });

TEST_F(UserInputTest, KeysGoOnlyWhereTheKeyboardIs)
{
    View* box = plainView();
    TextField* first = makeField(box);
    // Starts at x 160, where the first field ends, so the two touch without overlapping and a tap
    // hits the one meant.
    TextField* second = makeField(box, {160, 10});
    second->setObjectName(QStringLiteral("second"));
    RefusedInput refused;

    user::type(first, QStringLiteral("1"));
    EXPECT_TRUE(first->text().isEmpty()) << "no tap yet: nothing has the keyboard";
    ASSERT_EQ(refused.messages.size(), 1);
    EXPECT_TRUE(refused.messages.last().contains(QStringLiteral("Typed into ui::TextField \"field\"")));
    EXPECT_TRUE(refused.messages.last().contains(QStringLiteral("the keyboard is in nothing")));

    ASSERT_TRUE(user::tap(first));
    // The first field has the keyboard now. Keys aimed at the second are reported and dropped;
    // passing them to the field in focus would hide a forgotten tap.
    user::type(second, QStringLiteral("2"));
    EXPECT_TRUE(second->text().isEmpty());
    EXPECT_TRUE(first->text().isEmpty()) << "keys for the second field do not spill into the first";
    EXPECT_TRUE(refused.messages.last().contains(QStringLiteral("the keyboard is in ui::TextField \"field\"")))
        << refused.messages.last().toStdString();

    user::type(first, QStringLiteral("12"));
    ASSERT_TRUE(user::tap(second));
    user::type(second, QStringLiteral("34"));
    EXPECT_EQ(first->text(), QStringLiteral("12"));
    EXPECT_EQ(second->text(), QStringLiteral("34"));
    EXPECT_EQ(user::keyboardFocus(), second);

    // Code may hand the keyboard on, as a screen does when it opens or on return.
    first->becomeFirstResponder();
    user::type(first, QStringLiteral("5"));
    EXPECT_EQ(first->text(), QStringLiteral("125"));

    // A field that refuses to begin editing keeps the keyboard where it was.
    class NoEditing : public TextFieldDelegate
    {
        bool shouldBeginEditing(TextField*) override { return false; }
    } refuse;
    second->setDelegate(&refuse);
    EXPECT_TRUE(user::tap(second)) << "the touch reaches it";
    EXPECT_FALSE(user::hasKeyboard(second));
    // Still the two refusals from the start: a tap on a field that declines to edit is not refused
    // input. Only the typing that follows makes it 3.
    EXPECT_EQ(refused.messages.size(), 2);
    user::type(second, QStringLiteral("6"));
    EXPECT_EQ(second->text(), QStringLiteral("34"));
    EXPECT_EQ(refused.messages.size(), 3);
    // `refuse` ends with this test body, but the field lives until TearDown.
    second->setDelegate(nullptr);
}

TEST_F(UserInputTest, ATapAnswersWhetherItReachedItsTarget)
{
    View* box = plainView();
    Button* button = makeButton(box);
    // Added after the button, so it is stacked above it, and at 320 by 60 it covers the whole box.
    auto* cover = new View(QRect(0, 0, 320, 60), box);
    cover->show();

    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool reached;
    };
    // The cases build on each other and must keep this order: the cover lets touches through from
    // the second on, `shown again` undoes `hidden`, and the last one moves the box back before it
    // disables the button.
    const Case cases[] = {
        {"under a plain view", [] {}, false},
        {"under a view that lets touches through", [&] { cover->setUserInteractionEnabled(false); }, true},
        {"hidden", [&] { button->hide(); }, false},
        {"shown again", [&] { button->show(); }, true},
        {"moved out of the window", [&] { box->move(0, 700); }, false},
        {"disabled, still under the finger", [&] {
             box->move(0, 120);
             button->setEnabled(false);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = clicks;
        c.arrange();
        EXPECT_EQ(user::tap(button), c.reached);
        // A disabled button still takes the touch, so the tap answers true but adds no click.
        EXPECT_EQ(clicks - before, c.reached && button->isEnabled() ? 1 : 0);
    }

    auto* loose = new Button(Button::Type::System);
    // The button has no parent to own it, so the smart pointer deletes it.
    std::unique_ptr<Button> owned(loose);
    EXPECT_FALSE(user::tap(loose)) << "a widget in no shown window cannot be touched";
}

} // namespace
