// Every screen of the Hong Kong, Macau and Taiwan and the overseas regions, in
// the application against the seeded stand-in server, with the region's member
// (or nobody, for the screens of logging in) and the alerts and sheets they
// raise: every label, button, field, title and alert text the app draws of its
// own is in the region's script. An overseas screen shows no Han character; a
// Hong Kong, Macau or Taiwan screen no character whose traditional form always
// differs (a list made once with OpenCC, fixtures/simplified_characters.txt) and
// no simplified text of the string tables whose traditional text differs. What
// the stand-in server sent (names, addresses, routes, messages) is not the
// app's own: it is told apart by asking the server again for what it answered.
#include "EndToEndTestSupport.h"
#include "ShopTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/MyLanx/TRVMemberTabViewController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Common/WaybillQuery/TRVWaybillQueryViewController.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/HKMCTW/LanxService/TRVServiceItemViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Mainland/Setup/TRVAboutViewController.h"
#include "UI/Mainland/Setup/TRVNotificationSettingViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"
#include "UI/Overseas/Authorization/ChangeUserInfo/TRVUserChangePWViewController_OS.h"
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"
#include "UI/Overseas/Authorization/Register/TRVRegisterViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "NotificationCenter.h"
#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationController.h"
#include "controllers/TabBar.h"
#include "controllers/TabBarItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/PickerView.h"
#include "controls/SegmentedControl.h"
#include "handlers/MethodTable.h"
#include "overlays/ChoiceView.h"
#include "scroll/ScrollView.h"
#include "server/RequestLog.h"
#include "share/ShareCallbackURL.h"
#include "table/TableView.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace {

enum Country
{
    Taiwan = 1,
    HongKong = 2,
    Macau = 3,
    UnitedStates = 4,
    Japan = 5
};

bool isOverseas(int country)
{
    return country >= UnitedStates;
}

// A text the screen draws and where: "Label 'shopNumLabel'".
struct DrawnText
{
    QString text;
    QString where;
};

QString placeOf(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" '") +
           object->objectName() + QLatin1Char('\'');
}

// Every text drawn in the window now: labels, button titles, fields' texts and
// placeholders, text views, segments, navigation and tab titles, the rows of
// pickers, and the alerts' and sheets' titles, messages and buttons.
QList<DrawnText> textsDrawn(QWidget* window)
{
    QList<DrawnText> texts;
    const auto add = [&texts](const QString& text, const QObject* from) {
        if (!text.trimmed().isEmpty())
            texts.append({text, placeOf(from)});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<ui::Label*>(widget))
            add(label->text(), label);
        else if (auto* button = qobject_cast<ui::Button*>(widget))
            add(button->currentTitle(), button);
        else if (auto* field = qobject_cast<ui::TextField*>(widget)) {
            add(field->text(), field);
            add(field->placeholderText(), field);
        } else if (auto* textView = qobject_cast<ui::TextView*>(widget))
            add(textView->text(), textView);
        else if (auto* segments = qobject_cast<ui::SegmentedControl*>(widget))
            add(segments->titles().join(QLatin1Char('|')), segments);
        else if (auto* bar = qobject_cast<ui::NavigationBar*>(widget))
            add(bar->title(), bar);
        else if (auto* tabBar = qobject_cast<ui::TabBar*>(widget)) {
            for (const ui::TabBarItem* item : tabBar->items())
                add(item->title(), tabBar);
        } else if (auto* picker = qobject_cast<ui::PickerView*>(widget)) {
            for (int component = 0; component < picker->numberOfComponents(); ++component)
                for (int row = 0; row < picker->numberOfRows(component); ++row)
                    add(picker->titleForRow(row, component), picker);
        }
    }
    for (const ui::ChoiceView* choice : ui::user::choicesOnScreen()) {
        add(choice->title(), choice);
        add(choice->message(), choice);
        for (const QString& title : choice->buttonTitles())
            add(title, choice);
    }
    return texts;
}

// The characters whose every traditional form differs, as OpenCC made them.
const QSet<QChar>& simplifiedCharacters()
{
    static const QSet<QChar> characters = [] {
        QSet<QChar> found;
        QFile file(testing_support::fixture(QStringLiteral("screens/fixtures/simplified_characters.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            for (const QChar c : line)
                found.insert(c);
        }
        return found;
    }();
    return characters;
}

QJsonObject table(const QString& name)
{
    QFile file(QStringLiteral(":/resources/strings/") + name + QStringLiteral(".json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The pieces of the tables' simplified texts (between their placeholders) that
// their traditional texts write in other characters, one of which no
// traditional text of the table uses ("确定", not "短信", which is "短訊" in
// one text and stays "短信" in others): such a piece on a traditional screen
// is the simplified text shown unconverted, even where each of its characters
// can stand in some traditional phrase.
const QStringList& simplifiedTablePieces()
{
    static const QStringList pieces = [] {
        static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|l?d|@|s)|\\n"));
        QStringList found;
        const QJsonObject traditional = table(QStringLiteral("HMT"));
        const QJsonObject simplified = table(QStringLiteral("Mainland"));
        QSet<QChar> traditionalCharacters;
        for (auto it = traditional.begin(); it != traditional.end(); ++it)
            for (const QChar c : it.value().toString())
                traditionalCharacters.insert(c);
        for (auto it = simplified.begin(); it != simplified.end(); ++it) {
            const QStringList mine = it.value().toString().split(placeholder);
            const QStringList theirs = traditional.value(it.key()).toString().split(placeholder);
            if (mine.size() != theirs.size())
                continue;
            for (int i = 0; i < mine.size(); ++i) {
                const QString piece = mine[i].trimmed();
                if (piece.size() < 2 || mine[i].size() != theirs[i].size())
                    continue;
                for (int at = 0; at < mine[i].size(); ++at) {
                    if (mine[i][at] != theirs[i][at] && !traditionalCharacters.contains(mine[i][at])) {
                        found << piece;
                        break;
                    }
                }
            }
        }
        return found;
    }();
    return pieces;
}

// A text as the screens show a server's text: without its markup and spaces.
QString plain(QString text)
{
    static const QRegularExpression markupAndSpace(QStringLiteral("<[^>]*>|\\s"));
    return text.remove(markupAndSpace);
}

// Every text the stand-in server sent in this test: the requests it logged,
// answered again, every string of the replies (and of the JSON texts inside
// them), plain. A drawn text that is one of them is the server's, not the app's.
QSet<QString> serverTexts(devserver::DevServer& server)
{
    QSet<QString> texts;
    std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& value) {
        if (value.isString()) {
            const QString text = value.toString().trimmed();
            texts.insert(plain(text));
            if (text.startsWith(QLatin1Char('{')) || text.startsWith(QLatin1Char('['))) {
                const QJsonDocument inner = QJsonDocument::fromJson(text.toUtf8());
                collect(inner.isArray() ? QJsonValue(inner.array()) : QJsonValue(inner.object()));
            }
        } else if (value.isArray()) {
            for (const QJsonValue& item : value.toArray())
                collect(item);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                collect(it.value());
        }
    };
    for (const devserver::ReceivedRequest& request : server.requestLog().requests()) {
        const devserver::MethodEntry* entry = server.methods().find(request.method);
        if (!entry)
            continue;
        const devserver::Call call{request.method, request.params, request.headers, request.path,
                                   server.rootUrl()};
        collect(entry->handler(call, server.store()));
    }
    return texts;
}

// What is wrong with a text on a screen of `country`; empty when nothing is.
QString wrongIn(const QString& text, int country)
{
    if (isOverseas(country)) {
        static const QRegularExpression chinese(
            QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        const QRegularExpressionMatch match = chinese.match(text);
        return match.hasMatch() ? QStringLiteral("Chinese ") + match.captured() : QString();
    }
    for (const QChar c : text)
        if (simplifiedCharacters().contains(c))
            return QStringLiteral("simplified ") + c;
    for (const QString& piece : simplifiedTablePieces())
        if (text.contains(piece))
            return QStringLiteral("simplified \"") + piece + QLatin1Char('"');
    return QString();
}

class RegionalTextsTest;
using Opening = std::function<void(RegionalTextsTest&)>;

// Who is logged in when the screen opens: nobody, the region's sample member,
// or the mainland sample member, whose Hong Kong shipments are held at a
// service point or wait for a pick-up time.
enum Member
{
    Nobody,
    Regional,
    Holding
};

struct ScreenCase
{
    const char* name;
    int country;
    Member member;
    Opening open;
    // A web page under an empty title draws no text of the app's own.
    bool drawsTexts = true;
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

class RegionalTextsTest : public EndToEndTest, public testing::WithParamInterface<ScreenCase>
{
public:
    // The table's steps drive the screens through these.
    using EndToEndTest::logInAsRegionalMember;
    using EndToEndTest::settleDown;
    using EndToEndTest::tap;
    void settleAfter(qint64 ms) { waitIdle(ms); }
    // Every text of `drawn` that the server did not send is in the script of `country`.
    void expectTextsIn(const QList<DrawnText>& drawn, int country)
    {
        const QSet<QString> fromServer = serverTexts(*server);
        for (const DrawnText& text : drawn) {
            if (fromServer.contains(plain(text.text)))
                continue;
            const QString wrong = wrongIn(text.text, country);
            EXPECT_TRUE(wrong.isEmpty()) << text.where.toStdString() << ": \"" << text.text.toStdString()
                                         << "\" (" << wrong.toStdString() << ")";
        }
    }
    // The server's exchanges for `method` break off unanswered.
    void unreachable(const char* method)
    {
        server->faults().set(QString::fromLatin1(method), devserver::Fault{devserver::Fault::Kind::Close});
    }
    void tapTab(int index)
    {
        ASSERT_GT(tabs()->tabBarButtons().size(), index);
        tap(tabs()->tabBarButtons().at(index));
    }
    template <class Screen> Screen* top() const
    {
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<Screen*>(stack->topViewController()) : nullptr;
    }
    TRVHomeTiles* homeTiles() const
    {
        if (auto* home = top<TRVHomeViewController_HMT>())
            return home->tiles();
        if (auto* home = top<TRVHomeViewController_OS>())
            return home->tiles();
        return nullptr;
    }
    void tapTile(const char* name)
    {
        TRVHomeTiles* tiles = homeTiles();
        ASSERT_NE(tiles, nullptr) << "the home is not on top";
        tap(tiles->tile(QString::fromLatin1(name)));
    }
    // A button of the window that a person sees, by its name.
    ui::Button* shownButton(const char* name) const
    {
        for (ui::Button* button : delegate->window()->findChildren<ui::Button*>(QString::fromLatin1(name)))
            if (button->isVisible())
                return button;
        return nullptr;
    }
    // The row at `path`, scrolled into view, tapped.
    void tapRow(ui::TableView* table, const ui::IndexPath& path)
    {
        ASSERT_NE(table, nullptr);
        ASSERT_GT(table->numberOfRows(path.section), path.row);
        table->scrollToRow(path, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        tap(table->cellForRow(path));
    }
    // The first row of the list a home tile opens.
    void tapFirstRowOf(const char* tile)
    {
        tapTile(tile);
        tapListRow(0);
    }
    // A row of the list the top screen shows.
    void tapListRow(int row)
    {
        ui::NavigationController* stack = selectedStack();
        ASSERT_NE(stack, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(stack->topViewController()->view()->findChild<ui::TableView*>(), {0, row}));
    }
    // A message of the messages tab, on its first segment or the other one.
    void tapMessage(int segment, int row)
    {
        tapTab(1);
        auto* messages = top<TRVNotificationViewController>();
        ASSERT_NE(messages, nullptr);
        ui::SegmentedControl* segments = messages->segmentedControl();
        const int width = segments->width() / 2;
        ASSERT_TRUE(ui::user::tap(segments, QPoint(segment * width + width / 2, segments->height() / 2)));
        settleDown();
        ASSERT_NO_FATAL_FAILURE(tapRow(messages->tableView(), {0, row}));
    }
    void tapOrderForm(ui::Button* (TRVRegionalOrderFormViewController::*button)() const)
    {
        tapTile("fillOrderTile");
        auto* form = top<TRVRegionalOrderFormViewController>();
        ASSERT_NE(form, nullptr);
        tap(shownButton("rightBarButton")); // the tools panel
        tap((form->*button)());
    }
    // The service-point search from the nearby list's bar.
    void openPointSearch()
    {
        standInMongKok();
        auto* home = top<TRVHomeViewController_HMT>();
        ASSERT_NE(home, nullptr);
        tap(home->storeView());
        settleAfter(TRVShopNearViewController_HMT::BarButtonsDelayMs);
        auto* list = top<TRVShopNearViewController_HMT>();
        ASSERT_NE(list, nullptr);
        tap(list->searchButton());
        ASSERT_NE(top<TRVShopSearchViewController_HMT>(), nullptr);
    }
    void tapTool(const char* name)
    {
        tapTile("toolTile");
        if (auto* tools = top<TRVToolViewController>())
            tap(tools->tile(QString::fromLatin1(name)));
        else if (auto* regional = top<TRVToolViewController_HMT>())
            tap(regional->view()->findChild<ui::Button*>(QString::fromLatin1(name) + QStringLiteral("Btn")));
        else
            FAIL() << "the tools are not on top";
    }
    void tapBanner()
    {
        TRVBannerCarousel* carousel = nullptr;
        if (auto* home = top<TRVHomeViewController_HMT>())
            carousel = home->carousel();
        else if (auto* home = top<TRVHomeViewController_OS>())
            carousel = home->carousel();
        ASSERT_NE(carousel, nullptr) << "the home is not on top";
        tap(carousel->bannerScrollView()->contentView()->findChild<ui::Button*>(QStringLiteral("bannerButton0")));
    }
    void tapQueryScanner()
    {
        tapTile("searchTile");
        auto* query = top<TRVWaybillQueryViewController>();
        ASSERT_NE(query, nullptr);
        tap(query->scanButton());
    }
    // The nearby list from the home's strip, and its first point's detail.
    void openNearbyPoint()
    {
        standInMongKok();
        auto* home = top<TRVHomeViewController_HMT>();
        ASSERT_NE(home, nullptr);
        tap(home->storeView());
        auto* list = top<TRVShopNearViewController_HMT>();
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(list->tableview(), {0, 0}));
        auto* detail = top<TRVShopDetailsViewController>();
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(detail->storeDetail());
    }
    // A button of the Hong Kong received row of `waybill`.
    void tapReceived(const char* waybill, ui::Button* (TRVReciveUnSignedCell_HK::*button)() const)
    {
        tapTile("receiveTile");
        auto* list = top<TRVReciveViewController_HK>();
        ASSERT_NE(list, nullptr);
        ui::TableView* table = list->tableview();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
            ui::user::settle();
            auto* cell = qobject_cast<TRVReciveUnSignedCell_HK*>(table->cellForRow({0, row}));
            if (cell && cell->waybillNumLabel()->text() == QString::fromLatin1(waybill)) {
                tap((cell->*button)());
                return;
            }
        }
        FAIL() << "no received row " << waybill;
    }
    // A settings row, or a member tab row, as listed in its table.
    void tapSetting(int section, int row)
    {
        tapTab(3);
        auto* settings = top<TRVSetupViewController>();
        ASSERT_NE(settings, nullptr);
        tapRow(settings->settingItemTV(), {section, row});
    }
    // The member tab's first section: the login when nobody is, else the account.
    void tapMemberRow(int row)
    {
        tapTab(2);
        auto* tab = top<TRVMemberTabViewController>();
        ASSERT_NE(tab, nullptr);
        tapRow(tab->tableview(), {0, row});
        settleAfter(ui::Window::TransitionMs);
    }
    void tapHotline()
    {
        tapTab(2);
        auto* tab = top<TRVMemberTabViewController>();
        ASSERT_NE(tab, nullptr);
        tapRow(tab->tableview(), {tab->tableview()->numberOfSections() - 1, 0}); // the last section
    }
    // A screen deep in a flow, pushed on the selected tab's stack.
    void push(TRVBaseViewController* screen)
    {
        ASSERT_NE(selectedStack(), nullptr);
        TRVPageUtility::pushViewController(screen, selectedStack()->topViewController(), false);
        settleDown();
    }
    // A share that the sharing application says went out.
    void shareSucceeds()
    {
        EXPECT_TRUE(
            delegate->openURL(platform::ShareCallbackURL::weChatResponse(AppDelegate::weChatAppId(), 0),
                              QStringLiteral("com.tencent.xin")));
        ui::user::settle();
    }
    // Located and geocoded in Mong Kok, as the nearby list asks from.
    void standInMongKok()
    {
        facade.facade.setUserLocationInfo(shop_testing::inMongKok());
        locateInHongKong();
    }
    // The location kit's fix in Mong Kok, for a map that shows the user.
    void fixInMongKok()
    {
        kits.location.deliver({22.3190, 114.1690});
        settleDown();
    }
    // A fix in Mong Kok, among the Hong Kong sample service points.
    void locateInHongKong()
    {
        platform::NotificationCenter::defaultCenter().post(
            TRVMapHelper::userLocationNotification(),
            QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0852")},
                        {QStringLiteral("latitude"), 22.3190},
                        {QStringLiteral("longitude"), 114.1690}});
        settleDown();
    }
};

TRVCourierDetailItem courierOf(const char* waybill)
{
    TRVCourierDetailItem courier;
    courier.setWaybillID(QString::fromLatin1(waybill));
    return courier;
}

const ScreenCase kScreens[] = {
    // The tabs, as a person taps them.
    {"HongKongHome", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.locateInHongKong();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->waybillTextField()); // the box's cover and its keyboard bar
     }},
    {"HongKongHomeNothingNear", HongKong, Nobody, [](RegionalTextsTest&) {}},
    {"HongKongMessages", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTab(1); }},
    {"HongKongMemberTab", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"HongKongMemberTabLoggedOut", HongKong, Nobody, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"HongKongSettings", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTab(3); }},
    {"HongKongShareSucceeded", HongKong, Regional, [](RegionalTextsTest& t) { t.shareSucceeds(); }},
    {"OverseasHome", UnitedStates, Regional, [](RegionalTextsTest&) {}},
    {"OverseasMessages", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTab(1); }},
    {"OverseasMemberTab", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"OverseasMemberTabLoggedOut", UnitedStates, Nobody, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"OverseasSettings", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTab(3); }},
    {"OverseasShareSucceeded", UnitedStates, Regional, [](RegionalTextsTest& t) { t.shareSucceeds(); }},

    // The home's tiles and strip.
    {"HongKongOrderForm", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTile("fillOrderTile"); }},
    {"HongKongOrderFormCurrencies", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->currencyButton());
     }},
    {"HongKongOrderFormMissingFields", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->submitBtn());
     }},
    {"HongKongReceived", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"MacauReceived", Macau, Regional, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"TaiwanReceived", Taiwan, Regional, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"HongKongServices", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTile("messageTile"); }},
    {"HongKongQuery", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTile("searchTile"); }},
    {"HongKongSent", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTile("sendTile"); }},
    {"HongKongTools", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTile("toolTile"); }},
    {"HongKongNearby", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.locateInHongKong();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->storeView());
     }},
    {"OverseasOrderingNotOpenInTheUnitedStates", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.tapTile("fillOrderTile"); }},
    {"OverseasOrderForm", Japan, Regional, [](RegionalTextsTest& t) { t.tapTile("fillOrderTile"); }},
    {"OverseasOrderFormMissingFields", Japan, Regional,
     [](RegionalTextsTest& t) {
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->submitBtn());
     }},
    {"OverseasReceived", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"OverseasServices", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTile("messageTile"); }},
    {"OverseasQuery", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTile("searchTile"); }},
    {"OverseasSent", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTile("sendTile"); }},
    {"OverseasTools", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTile("toolTile"); }},

    // Logging in, registering and finding a password.
    {"HongKongLogin", HongKong, Nobody, [](RegionalTextsTest& t) { t.push(new TRVLoginViewController_HMT); }},
    {"HongKongRegistration", HongKong, Nobody,
     [](RegionalTextsTest& t) { t.push(new TRVRegisterViewController_HMT); }},
    {"HongKongPasswordByPhone", HongKong, Nobody,
     [](RegionalTextsTest& t) { t.push(new TRVFindPWByPhoneViewController_HMT); }},
    {"HongKongPasswordByMail", HongKong, Nobody,
     [](RegionalTextsTest& t) { t.push(new TRVFindPWByMailViewController_HMT); }},
    {"OverseasLogin", UnitedStates, Nobody,
     [](RegionalTextsTest& t) { t.push(new TRVLoginViewController_OS); }},
    {"OverseasRegistration", UnitedStates, Nobody,
     [](RegionalTextsTest& t) { t.push(new TRVRegisterViewController_OS); }},
    {"OverseasPasswordByMail", UnitedStates, Nobody,
     [](RegionalTextsTest& t) { t.push(new TRVFindPWByMailViewController); }},

    // The member's screens.
    {"HongKongAccount", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVMyAccountViewContrller_HMT); }},
    {"HongKongBindPhone", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVUserCreatePhoneViewController_HMT); }},
    {"HongKongChangePhone", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVUserChangePhoneViewController_HMT); }},
    {"HongKongChangePassword", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVUserChangePWViewController_HMT); }},
    {"HongKongAddressBook", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookViewController_HMT(0)); }},
    {"HongKongAddressForm", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookDetailViewController_HMT(0, 0)); }},
    {"HongKongOrders", HongKong, Regional, [](RegionalTextsTest& t) { t.push(new TRVMySendViewContrller_HMT); }},
    {"HongKongOrder", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVMySendDetailViewController_HMT(QStringLiteral("910000000002")));
     }},
    {"HongKongFollowedPoints", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVMyServicePointViewController); }},
    {"OverseasAccount", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVMyAccountViewContrller_OS); }},
    {"OverseasChangePassword", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVUserChangePWViewController_OS); }},
    {"OverseasAddressBook", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookViewController_OS(0)); }},
    {"OverseasAddressForm", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookDetailViewController_OS(0, 0)); }},
    {"OverseasOrders", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVMySendViewContrller_OS); }},
    {"OverseasOrder", UnitedStates, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVMySendDetailViewController_OS(QStringLiteral("920000000002")));
     }},

    // Waybills.
    {"HongKongTracking", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVSearchWaybillDetailViewController_HMT(QStringLiteral("812345678901")));
     }},
    {"HongKongWaybill", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVWaybillDetailViewController_HK(QStringLiteral("812345678902"), 0));
     }},
    {"MacauWaybill", Macau, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVWaybillDetailViewController_MT(QStringLiteral("812345678914"), 0));
     }},
    {"HongKongCourierRating", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVReviewCourierViewController_HMT(courierOf("812345678902"))); }},
    {"HongKongWaybillMemo", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVSearchWaybillDetailMemoEditViewController(QStringLiteral("812345678901")));
     }},
    {"HongKongGoodsMessage", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("812345678901"),
                                                                      QStringLiteral("1")));
     }},
    {"OverseasGoodsMessage", UnitedStates, Regional,
     [](RegionalTextsTest& t) {
         t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678902"),
                                                                      QStringLiteral("1")));
     }},
    {"OverseasWaybill", UnitedStates, Regional,
     [](RegionalTextsTest& t) {
         t.push(new TRVWaybillDetailViewController_OS(QStringLiteral("612345678902")));
     }},

    // Service points and self-pick-up.
    {"HongKongPointMap", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVShopMapViewController_HMT); }},
    {"HongKongPointSearch", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVShopSearchViewController_HMT); }},
    {"HongKongPoint", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVShopDetailsViewController_HMT(QStringLiteral("S2001"))); }},
    {"HongKongSelfPickUp", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVShopTransferViewController_HK); }},
    {"HongKongPlacePicker", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVAddressPickerViewController); }},

    // Tools and services.
    {"HongKongFreight", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVFreightViewController_HMT); }},
    {"HongKongRange", HongKong, Regional, [](RegionalTextsTest& t) { t.push(new TRVRangeViewController_HMT); }},
    {"HongKongServiceItem", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVServiceItemViewController_HMT); }},
    {"HongKongOrderPlaced", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new SubmitSuccessViewController_HMT); }},
    {"OverseasFreight", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVFreightViewController); }},
    {"OverseasRange", UnitedStates, Regional, [](RegionalTextsTest& t) { t.push(new TRVRangeViewController); }},
    {"OverseasRate", UnitedStates, Regional, [](RegionalTextsTest& t) { t.push(new TRVRateViewController); }},
    {"OverseasServiceList", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVServiceViewController); }},

    // The settings' screens.
    {"HongKongRegionSetting", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVSettingRegionViewController); }},
    {"HongKongNotificationSetting", HongKong, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVNotificationSettingViewController); }},
    {"HongKongFeedback", HongKong, Regional, [](RegionalTextsTest& t) { t.push(new TRVSuggestViewController); }},
    {"HongKongAbout", HongKong, Regional, [](RegionalTextsTest& t) { t.push(new TRVAboutViewController); }},
    {"OverseasRegionSetting", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVSettingRegionViewController); }},
    {"OverseasNotificationSetting", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVNotificationSettingViewController); }},
    {"OverseasFeedback", UnitedStates, Regional,
     [](RegionalTextsTest& t) { t.push(new TRVSuggestViewController); }},
    {"OverseasAbout", UnitedStates, Regional, [](RegionalTextsTest& t) { t.push(new TRVAboutViewController); }},

    // Reached from the homes, the tools, the member tab and the settings by
    // taps alone: the scanners, the banners' and tools' web pages, the nearby
    // points' detail and maps, the Hong Kong received list's time pickers, the
    // hot line, the version check and the guide pages.
    {"HongKongScanner", HongKong, Regional,
     [](RegionalTextsTest& t) {
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->scanButton());
     }},
    {"HongKongQueryScanner", HongKong, Regional, [](RegionalTextsTest& t) { t.tapQueryScanner(); }},
    {"OverseasQueryScanner", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapQueryScanner(); }},
    {"HongKongBannerPage", HongKong, Regional, [](RegionalTextsTest& t) { t.tapBanner(); }, false},
    {"OverseasBannerPage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapBanner(); }, false},
    {"OverseasForbiddenPages", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTool("forbidden"); }},
    {"OverseasForbiddenPagesUnreachable", UnitedStates, Regional,
     [](RegionalTextsTest& t) {
         t.unreachable("qubix.toolServerList");
         t.tapTool("forbidden");
     }},
    {"OverseasTransitTimePage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTool("aging"); }},
    {"OverseasCustomsAssistantPage", Japan, Regional, [](RegionalTextsTest& t) { t.tapTool("assistant"); }},
    {"OverseasToolsFreight", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapTool("freight"); }},
    {"HongKongToolsRange", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTool("range"); }},
    {"HongKongToolsRate", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTool("rate"); }},
    {"HongKongToolsServices", HongKong, Regional, [](RegionalTextsTest& t) { t.tapTool("service"); }},
    {"HongKongNearbyPoint", HongKong, Regional, [](RegionalTextsTest& t) { t.openNearbyPoint(); }},
    {"HongKongNearbyPointMap", HongKong, Regional,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.openNearbyPoint());
         t.tap(t.shownButton("rightBarButton"));
         ASSERT_NE(t.top<TRVShopDetailsMapViewController_HMT>(), nullptr);
     }},
    {"HongKongNearbyPointRoute", HongKong, Regional,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.openNearbyPoint());
         t.tap(t.shownButton("routeButton"));
     }},
    {"HongKongNearbyPointsOnTheMap", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.standInMongKok();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->storeView());
         t.settleAfter(TRVShopNearViewController_HMT::BarButtonsDelayMs);
         auto* list = t.top<TRVShopNearViewController_HMT>();
         ASSERT_NE(list, nullptr);
         t.tap(list->mapButton());
         ASSERT_NE(t.top<TRVShopMapViewController_HMT>(), nullptr);
         t.fixInMongKok(); // the map places its points at the first fix
     }},
    {"HongKongReceivedHeldShipments", HongKong, Holding, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"HongKongPickUpTimePicker", HongKong, Holding,
     [](RegionalTextsTest& t) { t.tapReceived("812345678906", &TRVReciveUnSignedCell_HK::bookSeekTimeButton); }},
    {"HongKongDeliveryTimePicker", HongKong, Holding,
     [](RegionalTextsTest& t) { t.tapReceived("812345678904", &TRVReciveUnSignedCell_HK::bookDeliveryTimeButton); }},
    {"HongKongReceivedRow", HongKong, Holding, [](RegionalTextsTest& t) { t.tapFirstRowOf("receiveTile"); }},
    {"MacauReceivedRow", Macau, Regional, [](RegionalTextsTest& t) { t.tapFirstRowOf("receiveTile"); }},
    {"HongKongSentRow", HongKong, Regional, [](RegionalTextsTest& t) { t.tapFirstRowOf("sendTile"); }},
    {"OverseasReceivedRow", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapFirstRowOf("receiveTile"); }},
    {"OverseasSentRow", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapFirstRowOf("sendTile"); }},
    {"HongKongDeliveryMessage", HongKong, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 0); }},
    {"HongKongSignedMessage", HongKong, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 1); }},
    {"HongKongPickUpMessage", HongKong, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 2); }},
    {"HongKongPhotoMessage", HongKong, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 3); }},
    {"HongKongOtherMessage", HongKong, Regional, [](RegionalTextsTest& t) { t.tapMessage(1, 0); }},
    {"OverseasDeliveryMessage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 0); }},
    {"OverseasSignedMessage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 1); }},
    {"OverseasPickUpMessage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 2); }},
    {"OverseasPhotoMessage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapMessage(0, 3); }},
    {"OverseasOtherMessage", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapMessage(1, 0); }},
    {"HongKongOrderFormFreight", HongKong, Regional, [](RegionalTextsTest& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::freightBtn); }},
    {"HongKongOrderFormRange", HongKong, Regional, [](RegionalTextsTest& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::rangeBtn); }},
    {"HongKongOrderFormForbidden", HongKong, Regional, [](RegionalTextsTest& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::forbiddenBtn); }},
    {"OverseasOrderFormForbidden", Japan, Regional, [](RegionalTextsTest& t) { t.tapOrderForm(&TRVRegionalOrderFormViewController::forbiddenBtn); }},
    {"HongKongFreightInformation", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->infoBtn());
     }},
    {"HongKongFreightWithoutWeight", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->queryButton());
     }},
    {"HongKongFreightHotline", HongKong, Regional,
     [](RegionalTextsTest& t) {
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->hotlineBtn());
     }},
    {"OverseasFreightWithoutWeight", UnitedStates, Regional,
     [](RegionalTextsTest& t) {
         t.tapTool("freight");
         auto* freight = t.top<TRVFreightViewController_HMT>();
         ASSERT_NE(freight, nullptr);
         t.tap(freight->queryButton());
     }},
    {"HongKongPointSearchFilter", HongKong, Regional,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         t.tap(t.top<TRVShopSearchViewController_HMT>()->typeButton());
     }},
    {"HongKongPointSearchDistricts", HongKong, Regional,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         t.tap(t.top<TRVShopSearchViewController_HMT>()->regionButton());
     }},
    {"HongKongPointSearchAddresses", HongKong, Regional,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.openPointSearch());
         t.tap(t.top<TRVShopSearchViewController_HMT>()->addressBookButton());
     }},
    {"HongKongSelfPickUpChoice", HongKong, Holding,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(
             t.tapReceived("812345678901", &TRVReciveUnSignedCell_HK::selectServicePointButton));
         ASSERT_NE(t.top<TRVShopTransferViewController_HK>(), nullptr);
         t.tapListRow(0);
     }},
    {"HongKongLoginFromTheMemberTab", HongKong, Nobody, [](RegionalTextsTest& t) { t.tapMemberRow(0); }},
    {"HongKongRegistrationFromTheLogin", HongKong, Nobody,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("rightBarButton"));
     }},
    {"HongKongPasswordResetFromTheLogin", HongKong, Nobody,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("m_btnForgetPW"));
     }},
    {"OverseasLoginFromTheMemberTab", UnitedStates, Nobody, [](RegionalTextsTest& t) { t.tapMemberRow(0); }},
    {"OverseasRegistrationFromTheLogin", UnitedStates, Nobody,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("rightBarButton"));
     }},
    {"OverseasPasswordResetFromTheLogin", UnitedStates, Nobody,
     [](RegionalTextsTest& t) {
         ASSERT_NO_FATAL_FAILURE(t.tapMemberRow(0));
         t.tap(t.shownButton("m_btnForgetPW"));
     }},
    {"HongKongAccountFromTheMemberTab", HongKong, Regional, [](RegionalTextsTest& t) { t.tapMemberRow(0); }},
    {"OverseasAccountFromTheMemberTab", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapMemberRow(0); }},
    {"HongKongHotline", HongKong, Regional, [](RegionalTextsTest& t) { t.tapHotline(); }},
    {"OverseasHotline", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapHotline(); }},
    {"HongKongVersionCheck", HongKong, Regional, [](RegionalTextsTest& t) { t.tapSetting(1, 1); }},
    {"OverseasVersionCheck", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapSetting(1, 1); }},
    {"HongKongGuidePages", HongKong, Regional, [](RegionalTextsTest& t) { t.tapSetting(2, 1); }},
    {"OverseasGuidePages", UnitedStates, Regional, [](RegionalTextsTest& t) { t.tapSetting(2, 2); }},
};

TEST_P(RegionalTextsTest, EveryTextOfTheAppIsInTheRegionsScript)
{
    const ScreenCase& c = GetParam();
    ASSERT_FALSE(simplifiedCharacters().isEmpty());
    ASSERT_FALSE(simplifiedTablePieces().isEmpty());
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    if (c.member == Regional) {
        ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(isOverseas(c.country)));
    } else if (c.member == Holding) {
        ASSERT_NO_FATAL_FAILURE(logInAsMember());
    }
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    saveWindow(QStringLiteral("texts-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
    const QList<DrawnText> drawn = textsDrawn(delegate->window());
    if (c.drawsTexts) {
        EXPECT_FALSE(drawn.isEmpty()) << "the screen shows its texts";
    } else {
        ASSERT_NE(top<TRVWebViewController>(), nullptr) << "the web page is on top";
    }
    expectTextsIn(drawn, c.country);
}

INSTANTIATE_TEST_SUITE_P(Screens, RegionalTextsTest, testing::ValuesIn(kScreens), CaseName());

class RegionChangeTextsTest : public RegionalTextsTest
{
protected:
    void chooseRegion(const char* place)
    {
        tapTab(3);
        auto* settings = top<TRVSetupViewController>();
        ASSERT_NE(settings, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(settings->settingItemTV(), {0, 0}));
        auto* regions = top<TRVSettingRegionViewController>();
        ASSERT_NE(regions, nullptr);
        ui::CollectionViewCell* chosen = nullptr;
        for (ui::CollectionViewCell* cell : regions->countryCVC()->visibleCells()) {
            auto* label = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"));
            if (label && label->text() == TRVLocalizedString(place))
                chosen = cell;
        }
        ASSERT_NO_FATAL_FAILURE(tap(chosen));
        ASSERT_NO_FATAL_FAILURE(tap(shownButton("rightBarButton")));
        settleAfter(ui::Window::TransitionMs);
        tapTab(0);
    }
};

// The scanner is one for the whole run of the application: made in one
// region, it kept that region's title, tip and buttons in every region the
// member changed to afterwards.
TEST_F(RegionChangeTextsTest, TheScannerSpeaksTheRegionItIsOpenedIn)
{
    ASSERT_NO_FATAL_FAILURE(launch(UnitedStates));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(tapQueryScanner());
    ASSERT_NE(top<TRVCodeScanViewController>(), nullptr);
    expectTextsIn(textsDrawn(delegate->window()), UnitedStates);
    ASSERT_NO_FATAL_FAILURE(tap(shownButton("backBarButton")));
    ASSERT_NO_FATAL_FAILURE(tap(shownButton("backBarButton")));

    ASSERT_NO_FATAL_FAILURE(chooseRegion("香港"));
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr) << "the Hong Kong home after the change";
    ASSERT_NO_FATAL_FAILURE(tap(home->scanButton()));
    ASSERT_NE(top<TRVCodeScanViewController>(), nullptr);
    saveWindow(QStringLiteral("texts-scanner-after-region-change.png"));
    expectTextsIn(textsDrawn(delegate->window()), HongKong);
}

} // namespace
