// How long the heaviest screens take from the push to their first painted frame,
// each against a plain Qt page built with as many widgets, in the same run.
//
//   OrderForm      the mainland order form (sender filled in)   vs 24 QLineEdit rows in a QScrollArea
//   RegionPicker   the region picker on the bundled region table vs a QListView in icon mode of its
//                  first level's places
//   ReceivedList   the received list, its signed tab of 200 rows from the cache
//                                                                vs a QListView of 200 two-line rows
//   AddressBook    the sender book, 500 entries from the cache    vs a QListView of 500 two-line rows
//   SentList       the sent list, its not-signed tab of 200 rows at their longest (the
//                  page answered before the first frame)    vs a QListView of 200 two-line rows
//   ServicePointList  the nearby service points as a list, 200 at their longest
//                                                                vs a QListView of 200 two-line rows
//   QueryHistory   the tracking screen's history of 200 numbers vs a QListView of 200 two-line rows
//   ReceivedListOf, AddressBookOf, SentListOf, ServicePointListOf, QueryHistoryOf
//                  the same lists on 50 and on 5,000 rows: the growth of the opening
//                  with the rows it holds (5,000 / 50)
//   ServicePoints  the service-point map with 50 points pinned     vs a QWidget with 50 QLabel pins
//                  (the points' answer is made before the clock starts, as the
//                  service layer decodes it off the main thread; the map's
//                  handling of it is timed)
//   WebPage        the web page screen on a local HTML page       vs a bare QWebEngineView on that page
//
// Other lists' cases are in files of their own beside this one, each registering
// its cases with what ScreenOpening.h shares.
//
// The maps' ground (the gazetteer whose names it shows) is read on a thread from
// the first paint on, as the application reads it (ui::prepareMapGroundInBackground).
//
// The web page counts until the page has loaded and the window has painted the
// frame after it; the web engine's first start is paid before both sides' runs,
// as is loading the machine's fonts, which the first text drawn in a process does.
//
// Each screen is made and pushed without animation onto a navigation stack in a
// phone-sized window; the clock stops when the event loop has painted the window's
// next frame. The plain page is made and put on a QStackedWidget of the same size.
// Each case opens its page once before the timed openings: what a process pays
// once for a page (the fonts of its sizes, pictures, string tables) is printed
// apart as the first opening's time, on both sides, and left out of the ratio.
// The program prints each screen / plain page ratio of the means and the
// process's resident memory after the screen's runs (the screens stay closed in
// between, so growth is what a screen leaves behind).
//
//   cmake --preset bench && cmake --build --preset bench --target screen_open_bench
//   build/bench/bench/screen_open_bench   (offscreen unless QT_QPA_PLATFORM says otherwise)
//
// Under callgrind with --collect-atstart=no only the timed part of each opening
// is counted, which on a busy machine compares better than the seconds:
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/tmp/open.out
//       build/bench/bench/screen_open_bench --benchmark_filter='^OrderForm/'
// With TRELVO_BENCH_COUNT=first it counts each case's first opening instead.
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "StartupEnvironment.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVAnswerTicket.h"
#include "Service/TRVServiceManager.h"
#include "Shell/TRVFirstOpenings.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderListOutputUIData.h"

#include "Folders.h"
#include "controllers/Window.h"
#include "controls/SegmentedControl.h"
#include "fakes/FakeKits.h"
#include "core/AfterNextFrame.h"
#include "core/Font.h"
#include "map/MapGroundPreparation.h"
#include "map/MapView.h"
#include "web/WebView.h"

#include "RatioReporter.h"
#include "ScreenListRows.h"
#include "ScreenOpening.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListView>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace screen_open;

constexpr int kOrderFormRows = 24;
constexpr int kReceivedRows = 200;
constexpr int kAddressBookEntries = 500;
constexpr int kServicePoints = 50;
// Far above the tickets the facade numbers from 1, so that it names no real request.
constexpr quint64 kServicePointsTicket = 1'000'000'000;

// The local page both web sides open, written into the home folder at start.
QUrl webPageUrl;

// The environment the screens expect: fake kits, a facade of its own, a home folder.
struct Environment
{
    Environment()
    {
        platform::Folders::setHome(home.path());
        // Nothing listens there: requests fail at once instead of reaching a server.
        TRVSystemURLPersistentData::setBuiltInServerRoot(QStringLiteral("http://127.0.0.1:9/"));
        TRVServiceManager::setInstance(&service);
        facade = std::make_unique<TRVDataControllerManager>();
        shared = std::make_unique<TRVDataControllerManager::ScopedShared>(*facade);
        TRVPersistentManager& store = TRVPersistentManager::getInstance();
        store.setM_countryCode(0);
        store.setM_isFirstLoad(false);
        store.setM_userID(QStringLiteral("100000001"));
    }
    ~Environment()
    {
        shared.reset();
        facade.reset();
        TRVServiceManager::setInstance(nullptr);
    }
    QTemporaryDir home;
    platform::fakes::FakeKits kits;
    TRVServiceManager service;
    std::unique_ptr<TRVDataControllerManager> facade;
    std::unique_ptr<TRVDataControllerManager::ScopedShared> shared;
};

// Fills the signed received list's cache with `rows` rows, in place of what it held.
void seedReceivedRows(int rows)
{
    seedDeliveredRows(rows, [](TRVWaybillPersistentData& row, int) {
        row.setSourceCityName(QStringLiteral("上海市"));
        row.setDestCityName(QStringLiteral("深圳市"));
        row.setRouteMsg(QStringLiteral("已签收 深圳南山营业部"));
    });
}

// Fills the sender book's cache with `entries` entries, in place of what it held.
void seedAddressBook(int entries)
{
    seedSenderBook(entries, [](TRVAddressBookCachePersistentData& entry, int i) {
        entry.setCountryCode(QStringLiteral("0"));
        // At its longest: a long name, and an address that wraps over lines.
        entry.setName(QStringLiteral("欧阳慕容司马联系人%1").arg(i));
        entry.setMobile(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
        entry.setAddress(QStringLiteral("克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇科苑路%1号"
                                        "科技园南区创新大厦东座二十八层二八零一室")
                             .arg(i));
        entry.setProvinceName(QStringLiteral("新疆维吾尔自治区"));
    });
}

void seedCaches()
{
    seedReceivedRows(kReceivedRows);
    seedAddressBook(kAddressBookEntries);
    TRVThreeInOnePersistentData county;
    county.setCity_id(QStringLiteral("440300"));
    county.setCode(QStringLiteral("440305"));
    county.setCodeType(QStringLiteral("A"));
    county.setE_Order(QStringLiteral("1"));
    county.setSelf_Order(QStringLiteral("1"));
    county.setLinshe_Order(QStringLiteral("1"));
    county.update();
}

QWidget* lineEditRows(int rows)
{
    auto* area = new QScrollArea;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    for (int i = 0; i < rows; ++i)
        layout->addWidget(new QLineEdit(QStringLiteral("第%1行").arg(i)));
    area->setWidget(content);
    area->setWidgetResizable(true);
    return area;
}


void OrderForm(benchmark::State& state)
{
    timeScreen(state, "OrderForm", [] { return new TRVFillOrderViewController; });
}
void OrderFormPlain(benchmark::State& state)
{
    timePlainPage(state, "OrderFormPlain", [] { return lineEditRows(kOrderFormRows); });
}

void RegionPicker(benchmark::State& state)
{
    timeScreen(state, "RegionPicker", [] {
        auto* picker = new TRVAddressPickerViewController;
        picker->setModuleType(0);
        picker->setAddressOwner(1);
        return picker;
    });
}
// The picker's first level: the mainland's provinces and regions.
void RegionPickerPlain(benchmark::State& state)
{
    timePlainPage(state, "RegionPickerPlain", [] { return listOfRows(34, QListView::IconMode); });
}

void openReceivedList(benchmark::State& state, const std::string& name)
{
    // Only the signed list has a cached first page: the screen opens on its tab.
    timeScreen(
        state, name, [] { return new TRVReciveViewController; },
        [](ui::ViewController* screen) { return static_cast<TRVReciveViewController*>(screen)->rowCount(); },
        [](ui::ViewController* screen) {
            auto* list = static_cast<TRVReciveViewController*>(screen);
            list->signTypeControl()->setSelectedIndex(1);
            list->signTypeControlValueChanged(1);
        });
}
void ReceivedList(benchmark::State& state)
{
    seedReceivedRows(kReceivedRows);
    openReceivedList(state, "ReceivedList");
}
// The same list with the number of cached rows as the argument.
void ReceivedListOf(benchmark::State& state)
{
    seedReceivedRows(int(state.range(0)));
    openReceivedList(state, "ReceivedListOf/" + std::to_string(state.range(0)));
    seedReceivedRows(kReceivedRows);
}
void ReceivedListPlain(benchmark::State& state)
{
    timePlainPage(state, "ReceivedListPlain", [] { return listOfRows(kReceivedRows); });
}

void openAddressBook(benchmark::State& state, const std::string& name)
{
    timeScreen(
        state, name, [] { return new TRVAddressBookViewController(0); },
        [](ui::ViewController* screen) {
            return static_cast<TRVAddressBookViewController*>(screen)->tableview()->numberOfSections();
        });
}
void AddressBook(benchmark::State& state)
{
    seedAddressBook(kAddressBookEntries);
    openAddressBook(state, "AddressBook");
}
// The same book with the number of cached entries as the argument.
void AddressBookOf(benchmark::State& state)
{
    seedAddressBook(int(state.range(0)));
    openAddressBook(state, "AddressBookOf/" + std::to_string(state.range(0)));
    seedAddressBook(kAddressBookEntries);
}
void AddressBookPlain(benchmark::State& state)
{
    timePlainPage(state, "AddressBookPlain", [] { return listOfRows(kAddressBookEntries); });
}

// Shipments on their way at their longest: the longest cities' names, and a
// latest step that wraps over lines; each row its own texts.
const QList<TRVSendWaybillOrderSummaryItemOutputUIData>& sentRows(int rows)
{
    return rowsMadeOnce<TRVSendWaybillOrderSummaryItemOutputUIData>("Sent", rows, [](int i) {
        TRVSendWaybillOrderSummaryItemOutputUIData row;
        row.setWaybillID(QString::number(712300000000LL + i));
        row.setWaybillStatus(QStringLiteral("4"));
        row.setSourceCityName(QStringLiteral("克孜勒苏柯尔克孜自治州"));
        row.setDestCityName(QStringLiteral("博尔塔拉蒙古自治州"));
        row.setRouteMsg(QStringLiteral("快件已到达 克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇第%1营业部，"
                                       "正由派件员送往博尔塔拉蒙古自治州")
                            .arg(i));
        row.setScanDateTime(QStringLiteral("2026-12-16 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        return row;
    });
}

void openSentList(benchmark::State& state, const std::string& name, int rows)
{
    sentRows(rows);
    timeScreen(
        state, name, [] { return new TRVSendViewController; },
        [](ui::ViewController* screen) {
            return static_cast<TRVSendViewController*>(screen)->tableview()->numberOfRows(0);
        },
        // The first page comes as the server's answer to the list's own request
        // would bring it, before the first frame.
        [rows](ui::ViewController* screen) {
            auto* list = static_cast<TRVSendViewController*>(screen);
            const auto waiting = list->paging(TRVSendViewController::NotSigned).waiting();
            TRVSendWaybillOrderListOutputUIData page;
            page.setStatus(QStringLiteral("1"));
            page.setPageNumber(QStringLiteral("1"));
            page.setTotalRecord(QString::number(rows));
            page.setResults(sentRows(rows));
            if (waiting)
                page.setTicket(waiting->ticket);
            list->TRVDataController_GetSendWaybillOrderListUnDeliveredDidFinished(&page);
        });
}
void SentList(benchmark::State& state) { openSentList(state, "SentList", kListRows); }
void SentListOf(benchmark::State& state)
{
    openSentList(state, "SentListOf/" + std::to_string(state.range(0)), int(state.range(0)));
}
void SentListPlain(benchmark::State& state)
{
    timePlainPage(state, "SentListPlain", [] { return listOfRows(kListRows); });
}

// Service points at their longest: a long name and an address over lines.
const QList<TRVShopSummaryItemOutputUIData>& listedPoints(int count)
{
    return rowsMadeOnce<TRVShopSummaryItemOutputUIData>("ListedPoints", count, [](int i) {
        TRVShopSummaryItemOutputUIData shop;
        shop.setStoreID(QString::number(8000 + i));
        shop.setStoreName(QStringLiteral("克孜勒苏柯尔克孜自治州阿克陶县第%1服务点").arg(i + 1));
        shop.setAddress(QStringLiteral("克孜勒苏柯尔克孜自治州阿克陶县奥依塔克镇科苑路%1号创新大厦东座一层").arg(i));
        shop.setLatitude(QStringLiteral("31.200000"));
        shop.setLongitude(QStringLiteral("121.440000"));
        return shop;
    });
}

void openServicePointList(benchmark::State& state, const std::string& name, int count)
{
    listedPoints(count);
    timeScreen(
        state, name,
        [count] {
            auto* list = new TRVShopNearViewController;
            list->setAryShops(listedPoints(count));
            return list;
        },
        [](ui::ViewController* screen) {
            return static_cast<TRVShopNearViewController*>(screen)->tableview()->numberOfRows(0);
        });
}
void ServicePointList(benchmark::State& state) { openServicePointList(state, "ServicePointList", kListRows); }
void ServicePointListOf(benchmark::State& state)
{
    openServicePointList(state, "ServicePointListOf/" + std::to_string(state.range(0)), int(state.range(0)));
}
void ServicePointListPlain(benchmark::State& state)
{
    timePlainPage(state, "ServicePointListPlain", [] { return listOfRows(kListRows); });
}

// The tracking screen's history holds `numbers` waybill numbers, in place of what it held.
void seedQueryHistory(int numbers)
{
    TRVWaybillQueryHistoryPersistentData::inTransaction([numbers] {
        TRVWaybillQueryHistoryPersistentData::deleteAllObject();
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < numbers; ++i) {
            TRVWaybillQueryHistoryPersistentData row;
            row.setWaybillID(QString::number(812300000000LL + i));
            row.setDatetime(start.addSecs(60LL * i).toString(TRVWaybillQueryHistoryPersistentData::dateTimeFormat()));
            // As the tracking screen records an answered number.
            row.update();
        }
        return true;
    });
}

void openQueryHistory(benchmark::State& state, const std::string& name)
{
    timeScreen(
        state, name, [] { return new TRVSearchWaybillViewController; },
        [](ui::ViewController* screen) {
            return static_cast<TRVSearchWaybillViewController*>(screen)->tableview()->numberOfRows(0);
        });
}
void QueryHistory(benchmark::State& state)
{
    seedQueryHistory(kListRows);
    openQueryHistory(state, "QueryHistory");
}
void QueryHistoryOf(benchmark::State& state)
{
    seedQueryHistory(int(state.range(0)));
    openQueryHistory(state, "QueryHistoryOf/" + std::to_string(state.range(0)));
    seedQueryHistory(kListRows);
}
void QueryHistoryPlain(benchmark::State& state)
{
    timePlainPage(state, "QueryHistoryPlain", [] { return listOfRows(kListRows); });
}

// Where the n-th of the points lies: spread over central Shanghai.
std::pair<double, double> pointPlace(int n)
{
    return {31.20 + 0.006 * (n % 10), 121.44 + 0.008 * (n / 10)};
}

// The nearest points as the server's answer brings them, decoded before the
// clock starts: what the map does with them is timed, not the making of them,
// which the service layer does off the main thread.
const QList<TRVShopSummaryItemOutputUIData>& nearestPoints()
{
    static const QList<TRVShopSummaryItemOutputUIData> shops = [] {
        QList<TRVShopSummaryItemOutputUIData> made;
        for (int i = 0; i < kServicePoints; ++i) {
            TRVShopSummaryItemOutputUIData shop;
            const auto [latitude, longitude] = pointPlace(i);
            shop.setStoreID(QString::number(7000 + i));
            shop.setStoreName(QStringLiteral("服务点%1").arg(i + 1));
            shop.setLatitude(QString::number(latitude, 'f', 6));
            shop.setLongitude(QString::number(longitude, 'f', 6));
            made.append(shop);
        }
        return made;
    }();
    return shops;
}

void ServicePoints(benchmark::State& state)
{
    nearestPoints();
    timeScreen(
        state, "ServicePoints", [] { return new TRVShopMapViewController; },
        [](ui::ViewController* screen) {
            return int(static_cast<TRVShopMapViewController*>(screen)->mapView()->annotations().size());
        },
        // The nearest points arrive as the server's answer to the map's own request
        // would bring them: under a ticket the map holds, since it takes no other list.
        [](ui::ViewController* screen) {
            auto* map = static_cast<TRVShopMapViewController*>(screen);
            TRVShopListOutputUIData answer;
            answer.setStatus(QStringLiteral("1"));
            answer.setResults(nearestPoints());
            answer.setTicket(map->answerTickets().hold(TRVAnswerTicket(kServicePointsTicket)));
            map->TRVDataController_GetShopListDidFinished(&answer);
        });
}
// A light ground with as many pin pictures on it.
void ServicePointsPlain(benchmark::State& state)
{
    timePlainPage(state, "ServicePointsPlain", [] {
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        page->setPalette(QPalette(QColor(242, 239, 233)));
        QPixmap pin(22, 30);
        pin.fill(Qt::transparent);
        {
            QPainter painter(&pin);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(230, 60, 40));
            painter.drawEllipse(1, 1, 20, 20);
        }
        for (int i = 0; i < kServicePoints; ++i) {
            auto* label = new QLabel(page);
            label->setPixmap(pin);
            label->setGeometry(10 + 30 * (i / 10), 20 + 50 * (i % 10), 22, 30);
        }
        return page;
    });
}

// The first text a process draws loads the machine's font list; whichever case
// ran first would pay for it alone. Both sides' fonts are loaded before any run.
void loadFonts()
{
    QImage canvas(64, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (const QFont& font : {QApplication::font(), ui::Font::system(14)}) {
        painter.setFont(font);
        painter.drawText(QPointF(0, 20), QStringLiteral("深圳 Shenzhen 12"));
    }
}

// Chromium starts once per process; neither side's runs should pay for it.
void startWebEngine()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    ui::WebView view;
    view.resize(kWindow);
    view.show();
    view.loadUrl(webPageUrl);
    while (view.isLoading())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void WebPage(benchmark::State& state)
{
    startWebEngine();
    timeScreen(
        state, "WebPage", [] { return new TRVWebViewController(QStringLiteral("网页"), webPageUrl.toString()); },
        [](ui::ViewController* screen) {
            return int(!static_cast<TRVWebViewController*>(screen)->webView()->title().isEmpty());
        },
        {},
        [](ui::ViewController* screen) {
            const ui::WebView* view = static_cast<TRVWebViewController*>(screen)->webView();
            return view && !view->isLoading();
        });
}
void WebPagePlain(benchmark::State& state)
{
    startWebEngine();
    timePlainPage(
        state, "WebPagePlain",
        [] {
            auto* view = new QWebEngineView;
            QObject::connect(view, &QWebEngineView::loadFinished, view,
                             [view] { view->setProperty("loaded", true); });
            view->setUrl(webPageUrl);
            return view;
        },
        [](QWidget* page) { return page->property("loaded").toBool(); });
}

void writeWebPage(const QString& folder)
{
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>时效查询</title>"
                                  "<style>body{font-family:sans-serif;margin:12px}li{margin:4px 0}</style>"
                                  "</head><body><h1>时效查询</h1><ul>");
    for (int i = 0; i < 30; ++i)
        html += QStringLiteral("<li>上海市 → 深圳市　次日%1点前送达</li>").arg(10 + i % 8);
    html += QStringLiteral("</ul></body></html>");
    QFile file(folder + QStringLiteral("/page.html"));
    if (file.open(QIODevice::WriteOnly))
        file.write(html.toUtf8());
    webPageUrl = QUrl::fromLocalFile(file.fileName());
}

} // namespace

TRV_SCREEN_BENCH(OrderForm);
TRV_SCREEN_BENCH(RegionPicker);
TRV_SCREEN_BENCH(ReceivedList);
TRV_SCREEN_BENCH(AddressBook);
TRV_SCREEN_BENCH(ServicePoints);
TRV_SCREEN_BENCH(SentList);
TRV_SCREEN_BENCH(ServicePointList);
TRV_SCREEN_BENCH(QueryHistory);
TRV_SCREEN_BENCH(WebPage);
// Lists of 50 and of 5,000 cached rows: how an opening grows with the rows cached.
TRV_GROWTH_BENCH(ReceivedListOf);
TRV_GROWTH_BENCH(AddressBookOf);
TRV_GROWTH_BENCH(SentListOf);
TRV_GROWTH_BENCH(ServicePointListOf);
TRV_GROWTH_BENCH(QueryHistoryOf);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine draws through a context shared with the application's.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The screens run in the application's environment (its event loop, its
    // media backend); the plain pages share it.
    platform::StartupEnvironment::apply();
    QApplication app(argc, argv);
    // As the application does at its start: the maps' ground is read on a thread from the first paint.
    const std::unique_ptr<ui::MapGroundPreparation> mapGround = ui::prepareMapGroundInBackground();
    Environment environment;
    // And what the screens' first openings would pay, the region file's copy among it.
    const std::unique_ptr<ui::BackgroundPreparation> firstOpenings = ui::prepareAfterFirstPaint(TRVPrepareFirstOpenings);
    seedCaches();
    writeWebPage(environment.home.path());
    loadFonts();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printReport(reporter);
    return 0;
}
