// The screens of the Hong Kong, Macau and Taiwan and the overseas regions in a
// phone-wide window, opened as a person opens them in the application against
// the seeded stand-in server: every label and button shows its text whole, in
// English as in traditional Chinese (textsCutOff).
#include "EndToEndTestSupport.h"
#include "TextClearanceTestSupport.h"
#include "TextFitTestSupport.h"
#include "ToolScreensTestSupport.h"

#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/MyLanx/TRVMemberTabViewController.h"
#include "UI/Common/OrderDetail/TRVOrderDetailViewController.h"
#include "UI/Common/OrderDetail/TRVOrderDetailCells.h"
#include "UI/Common/OrderList/TRVOrderListViewController.h"
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/Common/OrderList/TRVMySendCells_HMT.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Label.h"
#include "core/TextMeasure.h"
#include "controls/SegmentedControl.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <functional>

// Named apart: the folder compiles in unity batches beside other regional tests.
namespace regional_text_fit {

enum Country
{
    HongKong = 2,
    UnitedStates = 4,
    Japan = 5
};

// The application of a region with its sample member logged in, and the
// taps that open its screens.
class RegionalScreens : public EndToEndTest
{
public:
    // The table's steps drive the screens through these.
    using EndToEndTest::logInAsRegionalMember;
    using EndToEndTest::selectedStack;
    using EndToEndTest::settleDown;
    using EndToEndTest::tap;
    template <class Screen> Screen* top() const
    {
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<Screen*>(stack->topViewController()) : nullptr;
    }
    void tapTab(int index)
    {
        ASSERT_GT(tabs()->tabBarButtons().size(), index);
        tap(tabs()->tabBarButtons().at(index));
    }
    void tapTile(const char* name)
    {
        TRVHomeTiles* tiles = nullptr;
        if (auto* home = top<TRVHomeViewController_HMT>())
            tiles = home->tiles();
        else if (auto* home = top<TRVHomeViewController_OS>())
            tiles = home->tiles();
        ASSERT_NE(tiles, nullptr) << "the home is not on top";
        tap(tiles->tile(QString::fromLatin1(name)));
    }
    // The row of `table` that shows `title` in one of its labels.
    void tapRowTitled(ui::TableView* table, const QString& title)
    {
        ASSERT_NE(table, nullptr);
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRows(section); ++row) {
                ui::TableViewCell* cell = table->cellForRow({section, row});
                if (!cell)
                    continue;
                for (const ui::Label* label : cell->findChildren<ui::Label*>()) {
                    if (label->text() == title) {
                        tap(cell);
                        return;
                    }
                }
            }
        }
        FAIL() << "no row shows " << title.toStdString();
    }
    // Taps what shows `text` on screen (a row, a tile, a button) where its label lies.
    void tapText(const QString& text)
    {
        for (ui::Label* label : delegate->window()->findChildren<ui::Label*>()) {
            if (label->isVisible() && label->text() == text && label->parentWidget()) {
                ASSERT_TRUE(ui::user::tap(label->parentWidget(), label->geometry().center()));
                settleDown();
                return;
            }
        }
        FAIL() << "nothing on screen shows " << text.toStdString();
    }
    // The member tab's orders, as a person finds them.
    void openOrders(const QString& rowTitle)
    {
        ASSERT_NO_FATAL_FAILURE(tapTab(2));
        auto* tab = top<TRVMemberTabViewController>();
        ASSERT_NE(tab, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRowTitled(tab->tableview(), rowTitle));
        ASSERT_NE(top<TRVOrderListViewController>(), nullptr);
    }
    void openHistory()
    {
        auto* orders = top<TRVOrderListViewController>();
        ASSERT_NE(orders, nullptr);
        ASSERT_TRUE(ui::user::tap(orders->sendTypeControl(), orders->sendTypeControl()->segmentRect(1).center()));
        settleDown();
    }
    void openFirstOrder()
    {
        auto* orders = top<TRVOrderListViewController>();
        ASSERT_NE(orders, nullptr);
        ASSERT_GT(orders->tableview()->numberOfRows(0), 0) << "the sample member has orders";
        tap(orders->tableview()->cellForRow({0, 0}));
        ASSERT_NE(top<TRVOrderDetailViewController>(), nullptr);
    }
    // The goods-message editor as the order form opens it: a new message.
    void openNewGoodsMessage()
    {
        ASSERT_NE(selectedStack(), nullptr);
        TRVPageUtility::pushViewController(TRVGoodsDetailViewController::createDetail(),
                                           selectedStack()->topViewController(), true);
        settleDown();
    }
    // The sheets and pickers over these screens, opened by their own controls.
    void openShareSheet()
    {
        auto* waybill = top<TRVWaybillRouteViewController>();
        ASSERT_NE(waybill, nullptr) << "a waybill's page is not on top";
        ASSERT_NE(waybill->shareButton(), nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(waybill->shareButton()));
        ASSERT_NE(waybill->shareSheet(), nullptr);
        ASSERT_TRUE(waybill->shareSheet()->isShown());
    }
    void openFirstRow()
    {
        ASSERT_NE(selectedStack(), nullptr);
        ui::TableView* list = nullptr;
        for (ui::TableView* table : selectedStack()->topViewController()->view()->findChildren<ui::TableView*>()) {
            if (table->isVisible() && table->numberOfSections() > 0 && table->numberOfRows(0) > 0) {
                list = table;
                break;
            }
        }
        ASSERT_NE(list, nullptr) << "no list with rows on top";
        tap(list->cellForRow({0, 0}));
    }
    void openDestinationPicker()
    {
        auto* form = top<TRVRegionalOrderFormViewController>();
        ASSERT_NE(form, nullptr);
        using Field = TRVRegionalOrderFormViewController::Field;
        ASSERT_NE(form->cell(Field::Destination), nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(form->cell(Field::Destination)));
        ASSERT_NE(form->destinationSheet(), nullptr);
        ASSERT_TRUE(form->destinationSheet()->isShown());
    }
    // The bar's right button of the screen on top ("Add" on the address book).
    void tapRightBarButton()
    {
        ASSERT_NE(selectedStack(), nullptr);
        ui::BarButtonItem* item = selectedStack()->topViewController()->navigationItem()->rightItem();
        ASSERT_NE(item, nullptr) << "the screen on top has no right bar button";
        tap(item->view());
    }
    void launchWithMember(int country)
    {
        ASSERT_NO_FATAL_FAILURE(launch(country));
        ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(country >= UnitedStates));
        settleDown();
    }
};

struct FitCase
{
    const char* name;
    int country;
    std::function<void(RegionalScreens&)> open;
    // Labels that show one line of a longer text of the server's by design
    // (the latest route above the whole route): cut, not lost.
    QStringList summaries = {};
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

class RegionalTextFitTest : public RegionalScreens, public testing::WithParamInterface<FitCase>
{
};

const QString kMyOrdersOS = QStringLiteral("My orders");
const QString kMyOrdersHMT = QStringLiteral("我的訂單");

// A tool of the home's tool tile, then the row of it that opens a picker.
std::function<void(RegionalScreens&)> openToolRow(const char* tool, const char* row)
{
    return [tool, row](RegionalScreens& t) {
        t.tapTile("toolTile");
        ASSERT_NO_FATAL_FAILURE(t.tapText(QString::fromUtf8(tool)));
        t.tapText(QString::fromUtf8(row));
    };
}

const FitCase kScreens[] = {
    {"OverseasOrders", UnitedStates, [](RegionalScreens& t) { t.openOrders(kMyOrdersOS); }},
    {"OverseasOrderHistory", UnitedStates,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersOS));
         t.openHistory();
     }},
    {"OverseasOrder", UnitedStates,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersOS));
         t.openFirstOrder();
     }},
    {"OverseasFinishedOrder", UnitedStates,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersOS));
         ASSERT_NO_FATAL_FAILURE(t.openHistory());
         t.openFirstOrder();
     }},
    {"OverseasGoodsMessage", UnitedStates, [](RegionalScreens& t) { t.openNewGoodsMessage(); }},
    {"HongKongOrders", HongKong, [](RegionalScreens& t) { t.openOrders(kMyOrdersHMT); }},
    {"HongKongOrderHistory", HongKong,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersHMT));
         t.openHistory();
     }},
    {"HongKongOrder", HongKong,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersHMT));
         t.openFirstOrder();
     }},
    {"HongKongGoodsMessage", HongKong, [](RegionalScreens& t) { t.openNewGoodsMessage(); }},
    // The tabs and the home's tiles themselves, opened by the same taps on the
    // same seeded server with the same member, are the layout tests' table's
    // (ScreenOpenings: the home, the messages, member and settings tabs, the
    // order form, received, sent, query, services and tools tiles of Hong Kong
    // and abroad), where the checks of every settle judge them as they would
    // here (RegionalTextsTest): what they open one step further is judged here.
    // One step further: what the tabs' rows and the tiles open.
    {"OverseasAccount", UnitedStates, [](RegionalScreens& t) { t.tapTab(2); t.tapText(QStringLiteral("John Smith")); }},
    {"OverseasAddressBook", UnitedStates,
     [](RegionalScreens& t) { t.tapTab(2); t.tapText(QStringLiteral("My address book")); }},
    {"OverseasRegionSetting", UnitedStates, [](RegionalScreens& t) { t.tapTab(3); t.tapText(QStringLiteral("Region")); }},
    {"OverseasMessageSetting", UnitedStates,
     [](RegionalScreens& t) { t.tapTab(3); t.tapText(QStringLiteral("Messages")); }},
    {"OverseasFeedback", UnitedStates, [](RegionalScreens& t) { t.tapTab(3); t.tapText(QStringLiteral("Feedback")); }},
    {"OverseasAbout", UnitedStates, [](RegionalScreens& t) { t.tapTab(3); t.tapText(QStringLiteral("About Trelvo")); }},
    {"OverseasFreight", UnitedStates,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("Freight")); }},
    {"OverseasServiceArea", UnitedStates,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("Service Area")); }},
    {"OverseasExchangeRate", UnitedStates,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("Exchange Rate")); }},
    {"OverseasProhibitedItems", UnitedStates,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("Prohibited Items")); }},
    {"OverseasTransitTime", UnitedStates,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("Transit Time")); }},
    {"OverseasWaybill", UnitedStates,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersOS));
         ASSERT_NO_FATAL_FAILURE(t.openHistory());
         t.tapText(QStringLiteral("612345678902"));
     },
     {QStringLiteral("latestRouteLabel")}},
    {"OverseasAddressEntry", UnitedStates,
     [](RegionalScreens& t) {
         t.tapTab(2);
         t.tapText(QStringLiteral("My address book"));
         t.tapText(QStringLiteral("John Smith"));
     }},
    {"HongKongAddressEntry", HongKong,
     [](RegionalScreens& t) {
         t.tapTab(2);
         t.tapText(QStringLiteral("我的地址簿"));
         t.tapText(QStringLiteral("陳大文"));
     }},
    {"HongKongAccount", HongKong, [](RegionalScreens& t) { t.tapTab(2); t.tapText(QStringLiteral("陳**")); }},
    {"HongKongAddressBook", HongKong,
     [](RegionalScreens& t) { t.tapTab(2); t.tapText(QStringLiteral("我的地址簿")); }},
    {"HongKongRegionSetting", HongKong, [](RegionalScreens& t) { t.tapTab(3); t.tapText(QStringLiteral("設置區域")); }},
    {"HongKongFeedback", HongKong, [](RegionalScreens& t) { t.tapTab(3); t.tapText(QStringLiteral("意見反饋")); }},
    {"HongKongFreight", HongKong,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("運費查詢")); }},
    {"HongKongServiceArea", HongKong,
     [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("服務範圍")); }},
    {"HongKongWaybill", HongKong,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersHMT));
         ASSERT_NO_FATAL_FAILURE(t.openHistory());
         t.tapText(QStringLiteral("612345678901"));
     },
     {QStringLiteral("latestRouteLabel")}},
    // The sheets and pickers, in each region that has them.
    {"OverseasWaybillShare", UnitedStates,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersOS));
         ASSERT_NO_FATAL_FAILURE(t.openHistory());
         ASSERT_NO_FATAL_FAILURE(t.tapText(QStringLiteral("612345678902")));
         t.openShareSheet();
     },
     {QStringLiteral("latestRouteLabel")}},
    {"OverseasReceivedShare", UnitedStates,
     [](RegionalScreens& t) {
         t.tapTile("receiveTile");
         ASSERT_NO_FATAL_FAILURE(t.openFirstRow());
         t.openShareSheet();
     },
     {QStringLiteral("latestRouteLabel")}},
    {"HongKongWaybillShare", HongKong,
     [](RegionalScreens& t) {
         ASSERT_NO_FATAL_FAILURE(t.openOrders(kMyOrdersHMT));
         ASSERT_NO_FATAL_FAILURE(t.openHistory());
         ASSERT_NO_FATAL_FAILURE(t.tapText(QStringLiteral("612345678901")));
         t.openShareSheet();
     },
     {QStringLiteral("latestRouteLabel")}},
    {"HongKongReceivedShare", HongKong,
     [](RegionalScreens& t) {
         t.tapTile("receiveTile");
         ASSERT_NO_FATAL_FAILURE(t.openFirstRow());
         t.openShareSheet();
     },
     {QStringLiteral("latestRouteLabel")}},
    // The overseas tools' region pickers, Freight in Japan, and the address
    // form, new and of an entry, in English.
    {"OverseasFreightOrigin", UnitedStates, openToolRow("Freight", "From")},
    {"OverseasFreightDestination", UnitedStates, openToolRow("Freight", "Destination")},
    {"OverseasServiceAreaPicker", UnitedStates, openToolRow("Service Area", "Area")},
    // From Hong Kong to Japan: the goods-type row too.
    {"OverseasFreightGoodsType", UnitedStates,
     [](RegionalScreens& t) {
         t.tapTile("toolTile");
         ASSERT_NO_FATAL_FAILURE(t.tapText(QStringLiteral("Freight")));
         ASSERT_NO_FATAL_FAILURE(t.tapText(QStringLiteral("From")));
         ASSERT_TRUE(choosePlaces(t.selectedStack(), {QStringLiteral("Hong Kong")}, 1));
         ASSERT_NO_FATAL_FAILURE(t.tapText(QStringLiteral("Destination")));
         ASSERT_TRUE(choosePlaces(t.selectedStack(), {QStringLiteral("Japan")}, 2));
         t.settleDown();
         t.tapText(QStringLiteral("Goods type"));
     }},
    {"JapanFreight", Japan, [](RegionalScreens& t) { t.tapTile("toolTile"); t.tapText(QStringLiteral("Freight")); }},
    {"JapanFreightOrigin", Japan, openToolRow("Freight", "From")},
    {"JapanServiceAreaPicker", Japan, openToolRow("Service Area", "Area")},
    {"OverseasNewAddress", UnitedStates,
     [](RegionalScreens& t) {
         t.tapTab(2);
         ASSERT_NO_FATAL_FAILURE(t.tapText(QStringLiteral("My address book")));
         t.tapRightBarButton();
     }},
    {"HongKongDestinationPicker", HongKong,
     [](RegionalScreens& t) {
         t.tapTile("fillOrderTile");
         t.openDestinationPicker();
     }},
};

TEST_P(RegionalTextFitTest, EveryTextIsShownWhole)
{
    const FitCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(launchWithMember(c.country));
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    saveWindow(QStringLiteral("fit-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
    QStringList cut = textsCutOff(delegate->window());
    for (const QString& summary : c.summaries)
        cut.removeIf([&summary](const QString& line) { return line.contains(QLatin1Char('\'') + summary + QLatin1Char('\'')); });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, RegionalTextFitTest, testing::ValuesIn(kScreens), CaseName());

// A caption and its value, two labels on one line of a card or a row, read
// as the region writes "caption: value": a space after the colon in English,
// none in Chinese (the column between them is the layout's, not the text's);
// the value never starts under its caption.
struct JoinCase
{
    const char* name;
    int country;
    QString myOrders;
    QString sender;
    QString orderNumber;
    QString waybillNumber;
};

void PrintTo(const JoinCase& c, std::ostream* out)
{
    *out << c.name;
}

class RegionalCaptionJoinTest : public RegionalScreens, public testing::WithParamInterface<JoinCase>
{
public:
    // What a person reads of a line: the caption's text, then the value's,
    // or a mark where the value's label starts before the caption's text ends.
    static QString lineRead(const ui::Label* caption, const ui::Label* value)
    {
        if (!caption || !value)
            return QStringLiteral("<no line>");
        const qreal captionEnd = caption->x() + ui::textAdvance(caption->text(), caption->font());
        const bool over = value->x() < captionEnd - 0.5;
        return caption->text() + (over ? QStringLiteral("<over>") : QString()) + value->text();
    }
};

const JoinCase kJoins[] = {
    {"Overseas", UnitedStates, kMyOrdersOS, QStringLiteral("Sender: John Smith"),
     QStringLiteral("Order number: 920000000001"), QStringLiteral("Waybill number: 612345678902")},
    {"HongKong", HongKong, kMyOrdersHMT, QStringLiteral("寄件人:陳大文"), QStringLiteral("訂單號:910000000001"),
     QStringLiteral("運單號:612345678901")},
};

TEST_P(RegionalCaptionJoinTest, CaptionsAndValuesReadAsTheRegionWritesThem)
{
    const JoinCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(launchWithMember(c.country));
    ASSERT_NO_FATAL_FAILURE(openOrders(c.myOrders));
    auto* orders = top<TRVOrderListViewController>();
    ASSERT_NE(orders, nullptr);
    auto* card = qobject_cast<TRVMySendCard_HMT*>(orders->tableview()->cellForRow({0, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(lineRead(card->orderNameLabel(), card->orderNumLabel()), c.orderNumber);
    ASSERT_NO_FATAL_FAILURE(openHistory());
    auto* finished = qobject_cast<TRVMySendHistoryCell_HMT*>(orders->tableview()->cellForRow({0, 0}));
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(lineRead(finished->waybillNameLabel(), finished->waybillNumLabel()), c.waybillNumber);
    // The card's last line keeps its room from the card's foot, a border drawn under it.
    for (const QString& fault : textsCrowded(finished->window())) {
        EXPECT_FALSE(fault.contains(QStringLiteral("waybillNameLabel")) || fault.contains(QStringLiteral("waybillNumLabel")))
            << fault.toStdString();
    }

    ASSERT_TRUE(ui::user::tap(orders->sendTypeControl(), orders->sendTypeControl()->segmentRect(0).center()));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(openFirstOrder());
    auto* detail = top<TRVOrderDetailViewController>();
    ASSERT_NE(detail, nullptr);
    auto* sender = qobject_cast<TRVOrderDetailUserCell*>(detail->tableview()->cellForRow({0, 0}));
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(lineRead(sender->nickTitleLabel(), sender->nickLabel()), c.sender);
    TRVMySendDetailCell* order = nullptr;
    for (int row = 0; row < detail->tableview()->numberOfRows(0) && !order; ++row) {
        auto* cell = qobject_cast<TRVMySendDetailCell*>(detail->tableview()->cellForRow({0, row}));
        if (cell && cell->label(QStringLiteral("orderNumLabel")))
            order = cell;
    }
    ASSERT_NE(order, nullptr) << "the detail shows the order's row";
    EXPECT_EQ(lineRead(order->label(QStringLiteral("orderNumNameLabel")), order->label(QStringLiteral("orderNumLabel"))),
              c.orderNumber);
}

INSTANTIATE_TEST_SUITE_P(Orders, RegionalCaptionJoinTest, testing::ValuesIn(kJoins), CaseName());

} // namespace regional_text_fit
