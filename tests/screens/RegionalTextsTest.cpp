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

#include "Common/TRVMapHelper.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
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
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailItem.h"
#include "UI/Mainland/SearchWaybill/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Mainland/Setup/TRVAboutViewController.h"
#include "UI/Mainland/Setup/TRVNotificationSettingViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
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
#include "server/RequestLog.h"
#include "share/ShareCallbackURL.h"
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

struct ScreenCase
{
    const char* name;
    int country;
    bool member;
    Opening open;
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

class RegionalTextsTest : public EndToEndTest, public testing::WithParamInterface<ScreenCase>
{
public:
    // The region's sample member logs in through the facade.
    void logInAsRegionalMember(int country)
    {
        TRVLoginInputUIData login;
        login.setUsername(isOverseas(country) ? QStringLiteral("abroad@example.com")
                                              : QStringLiteral("91234567"));
        login.setPassword(isOverseas(country) ? QStringLiteral("trelvo4") : QStringLiteral("trelvo3"));
        facade.facade.loginWithData(&login);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(facade.facade.isLogin());
    }
    void settleDown()
    {
        waitIdle(TRVPageUtility::DelayMs);
        waitIdle(500);
    }
    void tap(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(ui::user::tap(widget));
        settleDown();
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
    {"HongKongHome", HongKong, true,
     [](RegionalTextsTest& t) {
         t.locateInHongKong();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->waybillTextField()); // the box's cover and its keyboard bar
     }},
    {"HongKongHomeNothingNear", HongKong, false, [](RegionalTextsTest&) {}},
    {"HongKongMessages", HongKong, true, [](RegionalTextsTest& t) { t.tapTab(1); }},
    {"HongKongMemberTab", HongKong, true, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"HongKongMemberTabLoggedOut", HongKong, false, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"HongKongSettings", HongKong, true, [](RegionalTextsTest& t) { t.tapTab(3); }},
    {"HongKongShareSucceeded", HongKong, true, [](RegionalTextsTest& t) { t.shareSucceeds(); }},
    {"OverseasHome", UnitedStates, true, [](RegionalTextsTest&) {}},
    {"OverseasMessages", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTab(1); }},
    {"OverseasMemberTab", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"OverseasMemberTabLoggedOut", UnitedStates, false, [](RegionalTextsTest& t) { t.tapTab(2); }},
    {"OverseasSettings", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTab(3); }},
    {"OverseasShareSucceeded", UnitedStates, true, [](RegionalTextsTest& t) { t.shareSucceeds(); }},

    // The home's tiles and strip.
    {"HongKongOrderForm", HongKong, true, [](RegionalTextsTest& t) { t.tapTile("fillOrderTile"); }},
    {"HongKongOrderFormCurrencies", HongKong, true,
     [](RegionalTextsTest& t) {
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->currencyButton());
     }},
    {"HongKongOrderFormMissingFields", HongKong, true,
     [](RegionalTextsTest& t) {
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->submitBtn());
     }},
    {"HongKongReceived", HongKong, true, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"MacauReceived", Macau, true, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"TaiwanReceived", Taiwan, true, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"HongKongServices", HongKong, true, [](RegionalTextsTest& t) { t.tapTile("messageTile"); }},
    {"HongKongQuery", HongKong, true, [](RegionalTextsTest& t) { t.tapTile("searchTile"); }},
    {"HongKongSent", HongKong, true, [](RegionalTextsTest& t) { t.tapTile("sendTile"); }},
    {"HongKongTools", HongKong, true, [](RegionalTextsTest& t) { t.tapTile("toolTile"); }},
    {"HongKongNearby", HongKong, true,
     [](RegionalTextsTest& t) {
         t.locateInHongKong();
         auto* home = t.top<TRVHomeViewController_HMT>();
         ASSERT_NE(home, nullptr);
         t.tap(home->storeView());
     }},
    {"OverseasOrderingNotOpenInTheUnitedStates", UnitedStates, true,
     [](RegionalTextsTest& t) { t.tapTile("fillOrderTile"); }},
    {"OverseasOrderForm", Japan, true, [](RegionalTextsTest& t) { t.tapTile("fillOrderTile"); }},
    {"OverseasOrderFormMissingFields", Japan, true,
     [](RegionalTextsTest& t) {
         t.tapTile("fillOrderTile");
         auto* form = t.top<TRVRegionalOrderFormViewController>();
         ASSERT_NE(form, nullptr);
         t.tap(form->submitBtn());
     }},
    {"OverseasReceived", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTile("receiveTile"); }},
    {"OverseasServices", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTile("messageTile"); }},
    {"OverseasQuery", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTile("searchTile"); }},
    {"OverseasSent", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTile("sendTile"); }},
    {"OverseasTools", UnitedStates, true, [](RegionalTextsTest& t) { t.tapTile("toolTile"); }},

    // Logging in, registering and finding a password.
    {"HongKongLogin", HongKong, false, [](RegionalTextsTest& t) { t.push(new TRVLoginViewController_HMT); }},
    {"HongKongRegistration", HongKong, false,
     [](RegionalTextsTest& t) { t.push(new TRVRegisterViewController_HMT); }},
    {"HongKongPasswordByPhone", HongKong, false,
     [](RegionalTextsTest& t) { t.push(new TRVFindPWByPhoneViewController_HMT); }},
    {"HongKongPasswordByMail", HongKong, false,
     [](RegionalTextsTest& t) { t.push(new TRVFindPWByMailViewController_HMT); }},
    {"OverseasLogin", UnitedStates, false,
     [](RegionalTextsTest& t) { t.push(new TRVLoginViewController_OS); }},
    {"OverseasRegistration", UnitedStates, false,
     [](RegionalTextsTest& t) { t.push(new TRVRegisterViewController_OS); }},
    {"OverseasPasswordByMail", UnitedStates, false,
     [](RegionalTextsTest& t) { t.push(new TRVFindPWByMailViewController); }},

    // The member's screens.
    {"HongKongAccount", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVMyAccountViewContrller_HMT); }},
    {"HongKongBindPhone", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVUserCreatePhoneViewController_HMT); }},
    {"HongKongChangePhone", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVUserChangePhoneViewController_HMT); }},
    {"HongKongChangePassword", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVUserChangePWViewController_HMT); }},
    {"HongKongAddressBook", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookViewController_HMT(0)); }},
    {"HongKongAddressForm", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookDetailViewController_HMT(0, 0)); }},
    {"HongKongOrders", HongKong, true, [](RegionalTextsTest& t) { t.push(new TRVMySendViewContrller_HMT); }},
    {"HongKongOrder", HongKong, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVMySendDetailViewController_HMT(QStringLiteral("910000000002")));
     }},
    {"HongKongFollowedPoints", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVMyServicePointViewController); }},
    {"OverseasAccount", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVMyAccountViewContrller_OS); }},
    {"OverseasChangePassword", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVUserChangePWViewController_OS); }},
    {"OverseasAddressBook", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookViewController_OS(0)); }},
    {"OverseasAddressForm", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVAddressBookDetailViewController_OS(0, 0)); }},
    {"OverseasOrders", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVMySendViewContrller_OS); }},
    {"OverseasOrder", UnitedStates, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVMySendDetailViewController_OS(QStringLiteral("920000000002")));
     }},

    // Waybills.
    {"HongKongTracking", HongKong, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVSearchWaybillDetailViewController_HMT(QStringLiteral("812345678901")));
     }},
    {"HongKongWaybill", HongKong, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVWaybillDetailViewController_HK(QStringLiteral("812345678902"), 0));
     }},
    {"MacauWaybill", Macau, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVWaybillDetailViewController_MT(QStringLiteral("812345678914"), 0));
     }},
    {"HongKongCourierRating", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVReviewCourierViewController_HMT(courierOf("812345678902"))); }},
    {"HongKongWaybillMemo", HongKong, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVSearchWaybillDetailMemoEditViewController(QStringLiteral("812345678901")));
     }},
    {"HongKongGoodsMessage", HongKong, true,
     [](RegionalTextsTest& t) {
         t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("812345678901"),
                                                                      QStringLiteral("1")));
     }},
    {"OverseasGoodsMessage", UnitedStates, true,
     [](RegionalTextsTest& t) {
         t.push(TRVGoodsDetailViewController::showDetailWithWaybillID(QStringLiteral("612345678902"),
                                                                      QStringLiteral("1")));
     }},
    {"OverseasWaybill", UnitedStates, true,
     [](RegionalTextsTest& t) {
         t.push(new TRVWaybillDetailViewController_OS(QStringLiteral("612345678902")));
     }},

    // Service points and self-pick-up.
    {"HongKongPointMap", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVShopMapViewController_HMT); }},
    {"HongKongPointSearch", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVShopSearchViewController_HMT); }},
    {"HongKongPoint", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVShopDetailsViewController_HMT(QStringLiteral("S2001"))); }},
    {"HongKongSelfPickUp", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVShopTransferViewController_HK); }},
    {"HongKongPlacePicker", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVAddressPickerViewController); }},

    // Tools and services.
    {"HongKongFreight", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVFreightViewController_HMT); }},
    {"HongKongRange", HongKong, true, [](RegionalTextsTest& t) { t.push(new TRVRangeViewController_HMT); }},
    {"HongKongServiceItem", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVServiceItemViewController_HMT); }},
    {"HongKongOrderPlaced", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new SubmitSuccessViewController_HMT); }},
    {"OverseasFreight", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVFreightViewController); }},
    {"OverseasRange", UnitedStates, true, [](RegionalTextsTest& t) { t.push(new TRVRangeViewController); }},
    {"OverseasRate", UnitedStates, true, [](RegionalTextsTest& t) { t.push(new TRVRateViewController); }},
    {"OverseasServiceList", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVServiceViewController); }},

    // The settings' screens.
    {"HongKongRegionSetting", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVSettingRegionViewController); }},
    {"HongKongNotificationSetting", HongKong, true,
     [](RegionalTextsTest& t) { t.push(new TRVNotificationSettingViewController); }},
    {"HongKongFeedback", HongKong, true, [](RegionalTextsTest& t) { t.push(new TRVSuggestViewController); }},
    {"HongKongAbout", HongKong, true, [](RegionalTextsTest& t) { t.push(new TRVAboutViewController); }},
    {"OverseasRegionSetting", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVSettingRegionViewController); }},
    {"OverseasNotificationSetting", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVNotificationSettingViewController); }},
    {"OverseasFeedback", UnitedStates, true,
     [](RegionalTextsTest& t) { t.push(new TRVSuggestViewController); }},
    {"OverseasAbout", UnitedStates, true, [](RegionalTextsTest& t) { t.push(new TRVAboutViewController); }},
};

TEST_P(RegionalTextsTest, EveryTextOfTheAppIsInTheRegionsScript)
{
    const ScreenCase& c = GetParam();
    ASSERT_FALSE(simplifiedCharacters().isEmpty());
    ASSERT_FALSE(simplifiedTablePieces().isEmpty());
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    if (c.member) {
        ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(c.country));
    }
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    saveWindow(QStringLiteral("texts-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
    const QList<DrawnText> drawn = textsDrawn(delegate->window());
    EXPECT_FALSE(drawn.isEmpty()) << "the screen shows its texts";
    const QSet<QString> fromServer = serverTexts(*server);
    for (const DrawnText& text : drawn) {
        if (fromServer.contains(plain(text.text)))
            continue;
        const QString wrong = wrongIn(text.text, c.country);
        EXPECT_TRUE(wrong.isEmpty()) << text.where.toStdString() << ": \"" << text.text.toStdString()
                                     << "\" (" << wrong.toStdString() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RegionalTextsTest, testing::ValuesIn(kScreens), CaseName());

} // namespace
