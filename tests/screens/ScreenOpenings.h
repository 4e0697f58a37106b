#pragma once

// The screens the screen tests reach in every region, each opened as a person
// opens it in the application against the seeded stand-in server (by taps
// from a tab, a tile or a row, or pushed where a flow leads deep), with the
// member it needs logged in. The regional text sweep reads every text of each;
// the member sweep changes the member under each and reads what is left.
#include "EndToEndTestSupport.h"
#include "LongestValues.h"
#include "ShopTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"
#include "UI/Common/BookTime/BookTimeActionSheet.h"
#include "UI/Common/CourierReview/TRVCourierDetailItem.h"
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/Common/MyLanx/TRVMemberTabViewController.h"
#include "UI/Common/WaybillQuery/TRVWaybillQueryViewController.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"

#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controllers/TabBar.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "scroll/ScrollView.h"
#include "server/FaultPlan.h"
#include "server/RequestLog.h"
#include "handlers/MethodTable.h"
#include "share/ShareCallbackURL.h"
#include "table/TableView.h"
#include "text/TextField.h"
#include "testing/UserInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <ostream>
#include <vector>

namespace screen_openings {

// The region the application is set to, as the country code the choice stores.
enum Country
{
    Mainland = 0,
    Taiwan = 1,
    HongKong = 2,
    Macau = 3,
    UnitedStates = 4,
    Japan = 5
};

inline bool isOverseas(int country)
{
    return country >= UnitedStates;
}

// The region of the gazetteer and the script its screens write a country's places in.
inline longest_values::Region regionOf(int country)
{
    if (country == Mainland)
        return longest_values::Region::Mainland;
    return isOverseas(country) ? longest_values::Region::Overseas : longest_values::Region::HMT;
}

inline longest_values::Script scriptOf(int country)
{
    if (country == Mainland)
        return longest_values::Script::Simplified;
    return isOverseas(country) ? longest_values::Script::English : longest_values::Script::Traditional;
}

// Who is logged in when the screen opens: nobody, the region's sample member
// (13800138000 on the mainland, 91234567 in Hong Kong, Macau and Taiwan,
// abroad@example.com overseas), or the mainland sample member in Hong Kong,
// whose Hong Kong shipments are held at a service point or wait for a pick-up time.
enum Member
{
    Nobody,
    Regional,
    Holding
};

// A text as the screens show a server's text: without its markup and spaces.
inline QString plain(QString text)
{
    static const QRegularExpression markupAndSpace(QStringLiteral("<[^>]*>|\\s"));
    return text.remove(markupAndSpace);
}

// Every text the stand-in server sent in this test (from its `fromRequest`th request on): the requests it logged,
// answered again, every string of the replies (and of the JSON texts inside
// them), plain. A drawn text that is one of them is the server's, not the app's.
inline QSet<QString> serverTexts(devserver::DevServer& server, qsizetype fromRequest = 0)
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
    const QList<devserver::ReceivedRequest> requests = server.requestLog().requests();
    for (const devserver::ReceivedRequest& request : requests.mid(fromRequest)) {
        const devserver::MethodEntry* entry = server.methods().find(request.method);
        if (!entry)
            continue;
        const devserver::Call call{request.method, request.params, request.headers, request.path,
                                   server.rootUrl(), server.config().today};
        collect(entry->handler(call, server.store()));
    }
    return texts;
}

class ScreenOpenings;
using Opening = std::function<void(ScreenOpenings&)>;

struct ScreenCase
{
    const char* name;
    int country;
    Member member;
    Opening open;
    // A web page under an empty title draws no text of the app's own.
    bool drawsTexts = true;
    // It ends with an overlay the screen raised over the window (a popover, a
    // chooser, a note, a sheet), which the member sweep leaves up, unanswered.
    bool raisesOverlay = false;
};

inline void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every screen of the Hong Kong, Macau and Taiwan and the overseas regions.
const std::vector<ScreenCase>& regionalScreens();
// The mainland's screens of a member.
const std::vector<ScreenCase>& mainlandScreens();

// The application of a region, started, and the steps that open its screens.
class ScreenOpenings : public EndToEndTest
{
public:
    // The table's steps drive the screens through these.
    using EndToEndTest::logInAsMember;
    using EndToEndTest::logInAsRegionalMember;
    using EndToEndTest::settleDown;
    using EndToEndTest::tap;
    void settleAfter(qint64 ms) { waitIdle(ms); }
    // The member the case opens its screen with logs in. Use with ASSERT_NO_FATAL_FAILURE.
    void logInFor(const ScreenCase& c)
    {
        if (c.member == Holding || (c.member == Regional && c.country == Mainland)) {
            ASSERT_NO_FATAL_FAILURE(logInAsMember());
        } else if (c.member == Regional) {
            ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(isOverseas(c.country)));
        }
    }
    // The courier the stand-in server knows for `waybill`, as a message or a
    // push about the waybill names him to a courier card: number, name and mobile.
    TRVCourierDetailItem storedCourierOf(const char* waybill) const;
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
        if (auto* home = top<TRVHomeViewController>()) {
            tap(home->view()->findChild<ui::Button*>(QString::fromLatin1(name)));
            return;
        }
        TRVHomeTiles* tiles = homeTiles();
        ASSERT_NE(tiles, nullptr) << "the home is not on top";
        tap(tiles->tile(QString::fromLatin1(name)));
    }
    // The mainland's five tabs have Discover before the member tab.
    int memberTab() const { return tabs()->tabBarButtons().size() == 5 ? 3 : 2; }
    int settingsTab() const { return memberTab() + 1; }
    // A button of the window that a person sees, by its name.
    ui::Button* shownButton(const char* name) const
    {
        for (ui::Button* button : delegate->window()->findChildren<ui::Button*>(QString::fromLatin1(name)))
            if (button->isVisible())
                return button;
        return nullptr;
    }
    // A shown button a person can reach whose title is `title`, if any.
    ui::Button* reachableButton(const QString& title) const
    {
        for (ui::Button* button : delegate->window()->findChildren<ui::Button*>())
            if (button->isVisible() && button->currentTitle() == title && ui::user::isReachable(button))
                return button;
        return nullptr;
    }
    // Each mode a person can switch the lists of the screen into from where
    // they stand (the region's words for picking rows to delete and for
    // managing the entries of a book or of the cards), entered by its button,
    // judged by `judge` (the checks of every settle judge it too), and left by
    // "完成" for the next. Use with ASSERT_NO_FATAL_FAILURE.
    void judgeInEveryListMode(const std::function<void()>& judge)
    {
        for (const char* key : {"删除", "管理地址簿", "管理月结卡号"}) {
            const QString title = TRVLocalizedString(key);
            QPointer<ui::Button> into = reachableButton(title);
            if (!into)
                continue;
            SCOPED_TRACE(QStringLiteral("in the mode of \"%1\"").arg(title).toStdString());
            ASSERT_TRUE(ui::user::tap(into));
            settleDown();
            judge();
            QPointer<ui::Button> back = reachableButton(TRVLocalizedString("完成"));
            ASSERT_TRUE(back) << "no way back out of the mode";
            ASSERT_TRUE(ui::user::tap(back));
            settleDown();
        }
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
    // The regional order form from its tile, with the first entry of the
    // member's book picked as the sender.
    TRVRegionalOrderFormViewController* orderFormWithASender()
    {
        tapTile("fillOrderTile");
        auto* form = top<TRVRegionalOrderFormViewController>();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        tapRow(form->fillOrderTV(), {0, 0});
        auto* book = top<TRVRegionalAddressBookViewController>();
        EXPECT_NE(book, nullptr);
        if (!book)
            return nullptr;
        tapRow(book->tableview(), {0, 0});
        EXPECT_EQ(top<TRVRegionalOrderFormViewController>(), form);
        return top<TRVRegionalOrderFormViewController>();
    }
    // The pick-up times the sender's place offers, on the order form's sheet.
    void openPickUpTimes()
    {
        TRVRegionalOrderFormViewController* form = orderFormWithASender();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->bookTimeSheet()) << "the pick-up times of the sender's place came";
        // Under a sender's row grown for a long entry the booking row is further down the form.
        ui::TableView* table = form->fillOrderTV();
        QWidget* row = form->bookTimeRow();
        ASSERT_NE(row, nullptr);
        table->scrollRectToVisible(QRect(row->mapTo(table->contentView(), QPoint(0, 0)), row->size()));
        ui::user::settle();
        tap(row);
        ASSERT_TRUE(form->bookTimeSheet()->isShown());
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
        tapTab(settingsTab());
        auto* settings = top<TRVSetupViewController>();
        ASSERT_NE(settings, nullptr);
        tapRow(settings->settingItemTV(), {section, row});
    }
    // The member tab's first section: the login when nobody is, else the account.
    void tapMemberRow(int row)
    {
        tapTab(memberTab());
        auto* tab = top<TRVMemberTabViewController>();
        ASSERT_NE(tab, nullptr);
        tapRow(tab->tableview(), {0, row});
        settleAfter(ui::Window::TransitionMs);
    }
    void tapHotline()
    {
        tapTab(memberTab());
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
    // A screen presented over `from`, as a flow deep in it presents it.
    void presentOver(ui::ViewController* from, ui::ViewController* screen)
    {
        TRVPageUtility::presentModalViewController(screen, from, false);
        settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    }
    // The overlay `screen` raised over the window that is up, if any.
    QWidget* raisedOver(const ui::ViewController* screen) const
    {
        ui::Window* window = delegate->window();
        for (QWidget* overlay : window->overlays())
            if (window->overlayOwner(overlay) == screen)
                return overlay;
        return nullptr;
    }
    // A photo of the device's library.
    platform::PhotoAsset libraryPhoto()
    {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(QColor(200, 120, 60));
        return kits.photoLibrary.addPhoto(photo, QStringLiteral("goods.jpg"));
    }
    // A push about the waybill, and "查看" on its notice: the member's
    // detail of the waybill comes over whatever is on screen.
    void viewWaybillPush(const char* waybill)
    {
        delegate->didReceiveRemoteNotification({{QStringLiteral("type"), QStringLiteral("80")},
                                                {QStringLiteral("title"), QStringLiteral("澜迅")},
                                                {QStringLiteral("bno"), QString::fromLatin1(waybill)},
                                                {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"),
                                                                                     QStringLiteral("快件动态")}}}});
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
        settleAfter(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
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
    // The mainland service-point map, its position settled at the Zhangjiang
    // point, with the points near it. Use with ASSERT_NO_FATAL_FAILURE.
    void openPointMapInZhangjiang();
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
    // The mainland order form's repeat-order check: the member's order from a
    // sender of the book whose mobile, not the member's own, sent five orders
    // today. Use with ASSERT_NO_FATAL_FAILURE.
    void openRepeatOrderCheck();
    // The mainland order form from its tile, with the member's entries named
    // `sender` and `receiver` picked from their books. Use with ASSERT_NO_FATAL_FAILURE.
    void openOrderFormWithParties(const QString& sender, const QString& receiver);
    // "重新登录", and the member of `account` logs in on the login screen it opens.
    // Use with ASSERT_NO_FATAL_FAILURE.
    void logInAgainAs(const char* account, const char* password)
    {
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("重新登录")));
        settleAfter(ui::Window::TransitionMs);
        // The login comes over whatever is on screen (the replayed guide pages too).
        QPointer<ui::NavigationController> presented = qobject_cast<ui::NavigationController*>(
            TRVPageUtility::topPresentedViewController(delegate->window()->rootViewController()));
        ASSERT_NE(presented, nullptr) << "the login is shown";
        ASSERT_TRUE(presented->isPresented()) << "the login is shown";
        QWidget* login = presented->topViewController()->view();
        const auto fieldOf = [login](const char* mainland, const char* regional) {
            auto* field = login->findChild<ui::TextField*>(QString::fromLatin1(mainland));
            return field ? field : login->findChild<ui::TextField*>(QString::fromLatin1(regional));
        };
        const std::pair<ui::TextField*, const char*> entries[] = {
            {fieldOf("pwdAccountTextField", "m_txfUserName"), account},
            {fieldOf("pwdPasswordTextField", "m_txfPassword"), password},
        };
        for (const auto& [field, text] : entries) {
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(ui::user::tap(field));
            ui::user::type(field, QString::fromLatin1(text));
        }
        auto* button = login->findChild<ui::Button*>(QStringLiteral("pwdLoginButton"));
        if (!button)
            button = login->findChild<ui::Button*>(QStringLiteral("m_btnLogin"));
        ASSERT_TRUE(ui::user::tap(button));
        ASSERT_TRUE(testing_support::waitUntil([this, &presented] {
            advance(TRVPageUtility::DelayMs);
            return facade.facade.isLogin() && (!presented || !presented->isPresented());
        })) << "the next member is logged in";
        settleDown();
    }
};

} // namespace screen_openings
