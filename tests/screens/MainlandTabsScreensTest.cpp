// Screens of the mainland tabs driven as a user drives them, with the faults
// they must not have: a feedback text is never thrown away by a re-focus and
// an untouched prompt is never sent; a waybill's route goes only to the
// screen that shows that waybill; the settings switches store what they show.
#include "ScreenTestSupport.h"

#include <QApplication>

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "web/UrlOpener.h"
#include "controllers/NavigationController.h"
#include "controllers/Window.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Notification/TRVMessageRules.h"
#include "UI/Mainland/Notification/TRVNotificationCell.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"
#include "UI/Mainland/Setup/TRVSuggestRules.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "core/View.h"
#include "text/TextField.h"
#include "controllers/NavigationController.h"
#include "overlays/ChoiceView.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"
#include "text/TextView.h"

namespace {

class MainlandTabsScreensTest : public ScreenTest
{
protected:
    template <class S> S* show(S* screen)
    {
        window->setRootViewController(TRVNavigationController::withStandardBar(screen));
        ui::user::settle();
        return screen;
    }
    // The ticket the next facade operation is given: tickets are numbered in turn.
    static TRVAnswerTicket ticketOfNextOperation()
    {
        const TRVAnswerTicket::Issuing probe;
        return TRVAnswerTicket(probe.ticket().value() + 1);
    }
};

TRVWaybillRouteDetailOutputUIData routeOf(const QString& waybill, const QString& latest)
{
    TRVWaybillRouteDetailOutputUIData answer;
    answer.setStatus(QStringLiteral("1"));
    answer.setWaybillID(waybill);
    TRVWaybillRouteItemOutputUIData step;
    step.setRouteMsg(latest);
    step.setScanDateTime(QStringLiteral("2026-12-11 09:05:00"));
    answer.setRouter({step});
    return answer;
}

// A message as the device keeps it: its id, type code and read mark (none, or
// "" as a cached row reads a missing one).
struct KeptMessage
{
    QString id;
    const char* type;
    std::optional<QString> isRead;
};

// `messages` kept on the device as the first page of the list of `messageType`
// (1 the shipment messages .. 4 the other messages), each as the server's list
// of that kind gave it.
void keepFirstPage(int messageType, const QList<KeptMessage>& messages)
{
    QList<TRVMessageItemOutputUIData> items;
    for (const KeptMessage& message : messages) {
        TRVMessageItemOutputUIData item;
        item.setMessageID(message.id);
        item.setNotificationType(QString::number(messageType - 1));
        item.setMessageType(QString::fromLatin1(message.type));
        item.setTitle(QStringLiteral("通知"));
        item.setContent(QStringLiteral("内容"));
        item.setIsRead(message.isRead);
        items << item;
    }
    TRVMessageListOutputUIData kept;
    kept.setResults(items);
    kept.cacheResultsWithRange(0, int(items.size()), messageType);
}

} // namespace

TEST_F(MainlandTabsScreensTest, WhatWasWrittenSurvivesARefocusAndTheUntouchedPromptIsNotSent)
{
    auto* form = show(new TRVSuggestViewController);
    ui::TextView* text = form->suggestTV();
    EXPECT_EQ(text->text(), TRVSuggestRules::prompt());
    EXPECT_TRUE(form->isPromptShown());

    ASSERT_TRUE(ui::user::tap(text));
    EXPECT_EQ(text->text(), QString()) << "the prompt gives way";
    ui::user::type(text, QStringLiteral("快递员很准时"));
    ASSERT_TRUE(ui::user::tap(form->nameTF()));
    ui::user::type(form->nameTF(), QStringLiteral("王"));
    ASSERT_TRUE(ui::user::tap(text));
    EXPECT_EQ(text->text(), QStringLiteral("快递员很准时")) << "a second tap keeps what was written";
    EXPECT_EQ(form->descriptLbl()->text(), TRVSuggestRules::remainingText(300 - 6));

    ASSERT_TRUE(ui::user::tap(form->submitButton()));
    EXPECT_EQ(form->inputUIData().context(), QStringLiteral("快递员很准时"));
    EXPECT_EQ(form->inputUIData().name(), QStringLiteral("王"));
    EXPECT_EQ(form->inputUIData().type(), QStringLiteral("10")) << "untouched, the type is 其他";
    // No server here: the answer's alert comes and is closed before the next form.
    ASSERT_TRUE(testing_support::waitUntil([] {
        ui::user::settle();
        return !ui::user::choicesOnScreen().isEmpty();
    }));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    auto* untouched = show(new TRVSuggestViewController);
    ASSERT_TRUE(ui::user::tap(untouched->submitButton()));
    EXPECT_EQ(untouched->inputUIData().context(), QString()) << "the prompt is no feedback";
    EXPECT_EQ(choicesShown(), QStringList{QStringLiteral("|请填写反馈内容|确定")});
}

// With nothing written the form says so in the region's language, sends
// nothing and stays: no "网络异常" while the network is up.
TEST_F(MainlandTabsScreensTest, AFeedbackWithNothingWrittenIsToldSoAndNotSent)
{
    const struct
    {
        int country;
        const char* said;
    } cases[] = {{0, "请填写反馈内容"}, {2, "請填寫反饋內容"}, {4, "Please write your feedback"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        auto* settings = show(new TRVBaseViewController);
        auto* form = new TRVSuggestViewController;
        TRVPageUtility::pushViewController(form, settings, false);
        ui::user::settle();
        ASSERT_TRUE(ui::user::tap(form->suggestTV()));
        ui::user::type(form->suggestTV(), QStringLiteral("  "));
        ASSERT_TRUE(ui::user::tap(form->submitButton()));
        EXPECT_EQ(facade.service.httpQueue().activeOperationCount(), 0) << "nothing sent";
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QString::fromUtf8(c.said));
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(settings->navigationController()->topViewController(), form) << "the form stays";
    }
}

TEST_F(MainlandTabsScreensTest, AFailedFeedbackKeepsTheFormWithWhatWasTyped)
{
    auto* settings = show(new TRVBaseViewController);
    auto* form = new TRVSuggestViewController;
    TRVPageUtility::pushViewController(form, settings, false);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(form->nameTF()));
    ui::user::type(form->nameTF(), QStringLiteral("王小澜"));
    ASSERT_TRUE(ui::user::tap(form->contactTF()));
    ui::user::type(form->contactTF(), QStringLiteral("13800138000"));
    ASSERT_TRUE(ui::user::tap(form->suggestTV()));
    ui::user::type(form->suggestTV(), QStringLiteral("快递员很准时"));
    ASSERT_TRUE(ui::user::tap(form->submitButton())) << "no server here: the exchange fails";
    ASSERT_TRUE(testing_support::waitUntil([] {
        ui::user::settle();
        return !ui::user::choicesOnScreen().isEmpty();
    }));
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("网络异常"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(settings->navigationController()->topViewController(), form) << "the form stays";
    EXPECT_EQ(form->nameTF()->text(), QStringLiteral("王小澜"));
    EXPECT_EQ(form->contactTF()->text(), QStringLiteral("13800138000"));
    EXPECT_EQ(form->suggestTV()->text(), QStringLiteral("快递员很准时"));
}

TEST_F(MainlandTabsScreensTest, TheMemberTabPromptsAfterALoginLeadToTheirForms)
{
    struct Case
    {
        const char* name;
        const char* mobileIsValidation;
        const char* isStrongPass;
        QStringList prompts;    // message of each prompt, the last on top
        const char* pressed;    // button pressed on the top prompt
        const char* opened;     // class of the screen then on top, the member tab's own when none
    };
    const QString bind = QStringLiteral("您还未绑定手机号，现在就去绑定手机号，可以收到更多推送消息！");
    const QString weak = QStringLiteral("您的密码过于简单，请尽快修改");
    const Case cases[] = {
        {"an unbound phone, bound now", "0", "1", {bind}, "确定", "TRVUserCreatePhoneViewController"},
        {"an unbound phone, later", "0", "1", {bind}, "取消", "TRVMyLanxViewController"},
        {"a weak password, changed now", "1", "0", {weak}, "确定", "TRVUserChangePWViewController"},
        {"both: the password prompt on top", "0", "0", {bind, weak}, "确定", "TRVUserChangePWViewController"},
        {"neither", "1", "1", {}, nullptr, "TRVMyLanxViewController"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* member = show(new TRVMyLanxViewController);
        TRVLoginOutputUIData login;
        login.setStatus(QStringLiteral("1"));
        login.setUserID(QStringLiteral("100000001"));
        login.setUsername(QStringLiteral("13800138000"));
        login.setMobileIsValidation(QString::fromLatin1(c.mobileIsValidation));
        login.setIsStrongPass(QString::fromLatin1(c.isStrongPass));
        login.setLoginMessage(weak);
        facade.facade.handleCallback(&TRVDataControllerInterface::TRVDataController_LoginDidFinished, &login);
        ui::user::settle();
        QStringList shown;
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen()) {
            EXPECT_EQ(choice->buttonTitles(), (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
            shown << choice->message();
        }
        EXPECT_EQ(shown, c.prompts);
        if (c.pressed) {
            ASSERT_TRUE(ui::user::pressChoiceButton(QString::fromUtf8(c.pressed)));
        }
        advance(TRVPageUtility::DelayMs);
        EXPECT_STREQ(member->navigationController()->topViewController()->metaObject()->className(), c.opened);
        while (!ui::user::choicesOnScreen().isEmpty())
            ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    }
}

TEST_F(MainlandTabsScreensTest, TheHotLineRowOffersACallToTheRegionsNumber)
{
    ui::RecordingUrlOpener phone;
    ui::ScopedUrlOpener inPlace(&phone);
    qsizetype opened = 0;
    for (const auto& [country, number] : {std::pair{0, "400-886-6808"}, {4, "1-888-668-6808"}}) {
        SCOPED_TRACE(country);
        TRVPersistentManager::getInstance().setM_countryCode(country);
        auto* member = show(new TRVMyLanxViewController);
        ui::TableViewCell* row = member->tableview()->cellForRow({2, 0});
        ASSERT_TRUE(row);
        ASSERT_TRUE(ui::user::tap(row)) << "a guest may call too";
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        ui::ChoiceView* sheet = ui::user::choicesOnScreen().first();
        EXPECT_EQ(sheet->title(), TRVLocalizedString("澜迅客服竭诚为您服务"));
        const QString call = TRVLocalizedString("拨打电话%@").replace(QStringLiteral("%@"), QString::fromLatin1(number));
        EXPECT_TRUE(sheet->buttonTitles().contains(call));
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("取消")));
        EXPECT_EQ(phone.openedUrls().size(), opened) << "cancelled: no call";
        ASSERT_TRUE(ui::user::tap(member->tableview()->cellForRow({2, 0})));
        ASSERT_TRUE(ui::user::pressChoiceButton(call));
        EXPECT_EQ(phone.openedUrls().value(opened), ui::UrlOpener::urlFromString(QStringLiteral("tel://") + QString::fromLatin1(number)));
        ++opened;
    }
}

TEST_F(MainlandTabsScreensTest, ARouteAnswerReachesOnlyTheScreenOfItsWaybill)
{
    // Two detail screens, as two tabs can hold them, both waiting for their route.
    auto* first = new TRVSearchWaybillDetailViewController(QStringLiteral("612345678901"));
    auto* second = new TRVSearchWaybillDetailViewController(QStringLiteral("612345678902"));
    std::unique_ptr<ui::ViewController> keepFirst(first), keepSecond(second);
    first->view();
    second->view();
    first->searchWaybill();
    second->searchWaybill();
    // Stand-ins for the tickets of the two queries.
    const TRVAnswerTicket firstAsked = first->answerTickets().hold(TRVAnswerTicket(901));
    const TRVAnswerTicket secondAsked = second->answerTickets().hold(TRVAnswerTicket(902));

    // Every listener hears every answer; a wrong number under the first's own ticket is not its route either.
    auto answer = routeOf(QStringLiteral("612345678902"), QStringLiteral("已签收"));
    answer.setTicket(firstAsked);
    first->TRVDataController_SearchWaybillDetailDidFinished(&answer);
    answer.setTicket(secondAsked);
    first->TRVDataController_SearchWaybillDetailDidFinished(&answer);
    second->TRVDataController_SearchWaybillDetailDidFinished(&answer);
    EXPECT_TRUE(first->routeArray().isEmpty()) << "another waybill's route";
    EXPECT_EQ(first->waybillNumLabel()->text(), QString());
    ASSERT_EQ(second->routeArray().size(), 1);
    EXPECT_EQ(second->waybillNumLabel()->text(), QStringLiteral("612345678902"));

    // An answer nobody asked for again changes nothing.
    auto late = routeOf(QStringLiteral("612345678902"), QStringLiteral("派送中"));
    late.setTicket(secondAsked);
    second->TRVDataController_SearchWaybillDetailDidFinished(&late);
    EXPECT_EQ(second->routeArray().first().routeMsg(), QStringLiteral("已签收"));

    // That answer was the first's own and ended its wait: its route comes with the next query.
    EXPECT_EQ(first->loadingView()->parentWidget(), nullptr) << "no longer waiting";
    auto own = routeOf(QStringLiteral("612345678901"), QStringLiteral("运输中"));
    own.setTicket(first->answerTickets().hold(TRVAnswerTicket(903)));
    first->TRVDataController_SearchWaybillDetailDidFinished(&own);
    ASSERT_EQ(first->routeArray().size(), 1);
    EXPECT_EQ(first->routeArray().first().routeMsg(), QStringLiteral("运输中"));
}

TEST_F(MainlandTabsScreensTest, TheEWaybillSwitchItsExplainerTheRatingAndTheGuideReplay)
{
    facade.facade.setEOrderStatus(0);
    auto* setup = show(new TRVSetupViewController);
    EXPECT_TRUE(setup->eOrderSwitch()->isOn());
    ASSERT_TRUE(ui::user::tap(setup->eOrderSwitch()));
    EXPECT_EQ(facade.facade.eOrderStatus(), 1) << "off is stored as 1";
    auto* again = show(new TRVSetupViewController);
    EXPECT_FALSE(again->eOrderSwitch()->isOn());

    // The switch's explainer: a popup over the tab, closed by its own button.
    ASSERT_TRUE(ui::user::tap(again->eOrderInfoBtn()));
    advance(1000);
    ASSERT_EQ(again->popupViewController(), again->popupExplainVC());
    EXPECT_TRUE(again->popupExplainVC()->okBtn()->isVisible());
    // A white card with rounded corners, as the button on it has.
    auto* card = qobject_cast<ui::View*>(again->popupExplainVC()->view());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->layer().cornerRadius, 5);
    EXPECT_EQ(card->backgroundColor(), QColor(Qt::white));
    EXPECT_FALSE(card->autoFillBackground()) << "a filled palette would paint square corners";
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/settings-explainer.png")));
    ASSERT_TRUE(ui::user::tap(again->popupExplainVC()->okBtn()));
    advance(1000);
    EXPECT_EQ(again->popupViewController(), nullptr);

    // The rating row opens the store's page.
    ui::RecordingUrlOpener store;
    ui::ScopedUrlOpener inPlace(&store);
    ASSERT_TRUE(ui::user::tap(again->settingItemTV()->cellForRow({2, 1})));
    EXPECT_EQ(store.openedUrls(), QList<QUrl>{QUrl(TRVDataControllerManager::getInstance().itunesAppStoreURL())});

    // The guide pages slide in over everything, as at the first start, and
    // slide out by their last button.
    ASSERT_TRUE(ui::user::tap(again->settingItemTV()->cellForRow({2, 2})));
    TRVGuidePagesViewController* guide = again->guidPagesVC();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(window->isTransitioning()) << "slides in";
    advance(ui::Window::TransitionMs / 2);
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/settings-guide-sliding-in.png")));
    advance(ui::Window::TransitionMs);
    EXPECT_FALSE(window->isTransitioning());
    ASSERT_TRUE(guide->view()->isVisible());
    const bool firstStart = TRVPersistentManager::getInstance().m_isFirstStartUp();
    while (guide->m_welcomePC()->currentPage() + 1 < guide->m_welcomePC()->numberOfPages()) {
        const int before = guide->m_welcomePC()->currentPage();
        ASSERT_TRUE(ui::user::swipe(guide->m_scrView(), -200));
        advance(1000);
        ASSERT_GT(guide->m_welcomePC()->currentPage(), before);
    }
    auto* last = guide->m_scrView()->contentView()->findChild<ui::Button*>(QStringLiteral("lastPageButton"));
    ASSERT_TRUE(last);
    ASSERT_TRUE(ui::user::tap(last));
    EXPECT_TRUE(window->isTransitioning()) << "slides out";
    EXPECT_FALSE(again->guidPagesVC()) << "the replayed pages are taken away";
    advance(ui::Window::TransitionMs);
    EXPECT_FALSE(window->isTransitioning());
    EXPECT_TRUE(again->settingItemTV()->isVisible());
    EXPECT_EVERY_CONTROL_IN_REACH(window.get());
    EXPECT_EQ(TRVPersistentManager::getInstance().m_isFirstStartUp(), firstStart) << "a replay is not a first start";
}

// An answer told while no window is up (the settings asked for the check,
// then the window went) becomes the application's notice; with no window to
// lay it in it is not shown at all, and never as a window of its own that
// nobody would take away.
TEST_F(MainlandTabsScreensTest, AnAnswerWithNoWindowToShowItInOpensNoWindowOfItsOwn)
{
    window.reset();
    ui::user::settle();
    auto setup = std::make_unique<TRVSetupViewController>();
    ASSERT_NE(setup->view(), nullptr);
    const TRVAnswerTicket asked = ticketOfNextOperation();
    setup->didSelectRow(setup->settingItemTV(), {1, 2}); // the version row, as the list hands on a tap
    EXPECT_FALSE(setup->isCanCheck()) << "asked";
    TRVCheckVersionOutputUIData answer;
    answer.setStatus(QStringLiteral("1"));
    answer.setCurrentVersion(TRVDeviceInfo::clientVersion());
    answer.setTicket(asked);
    setup->TRVDataController_CheckVersionDidFinished(&answer);
    ui::user::settle();
    EXPECT_TRUE(setup->isCanCheck()) << "the answer was the screen's";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && qobject_cast<ui::ChoiceView*>(top)) << "a choice as a window of its own";
}

TEST_F(MainlandTabsScreensTest, OnlyTheVersionCheckTheSettingsStartedIsAnsweredThere)
{
    auto* setup = show(new TRVSetupViewController);
    TRVCheckVersionOutputUIData answer;
    answer.setStatus(QStringLiteral("1"));
    answer.setCurrentVersion(TRVDeviceInfo::clientVersion());
    // The shell's start-up check is heard by every listener.
    setup->TRVDataController_CheckVersionDidFinished(&answer);
    ui::user::settle();
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no alert for a check the screen did not start";
    EXPECT_EQ(setup->settingItemTV()->cellForRow({1, 2})->detailTextLabel()->text(), QString());

    const TRVAnswerTicket asked = ticketOfNextOperation();
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 2})));
    EXPECT_FALSE(setup->isCanCheck());
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 2}))) << "a second tap sends nothing more";
    answer.setTicket(asked);
    setup->TRVDataController_CheckVersionDidFinished(&answer);
    ui::user::settle();
    EXPECT_TRUE(setup->isCanCheck());
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定"))) << "目前已是最新版本";
    EXPECT_EQ(setup->settingItemTV()->cellForRow({1, 2})->detailTextLabel()->text(), QStringLiteral("目前已是最新版本"));

    // A newer version on the server: by number, 2.10 is newer than 2.9.
    const TRVAnswerTicket askedAgain = ticketOfNextOperation();
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 2})));
    const QString installed = TRVDeviceInfo::clientVersion();
    answer.setCurrentVersion(installed + QStringLiteral(".10"));
    answer.setTicket(askedAgain);
    setup->TRVDataController_CheckVersionDidFinished(&answer);
    ui::user::settle();
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no offer where the server says no update is needed";
    EXPECT_TRUE(setup->newVersionIV()->isVisible());
}

// The message rows are reused between the two lists: a message without a read
// mark used to keep the icon of the message its row showed before (another
// message's type and state). Each row shows its own message's look.
TEST_F(MainlandTabsScreensTest, AReusedMessageRowShowsItsOwnMessagesIcon)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M1001"));
    struct Row
    {
        const char* type;
        std::optional<QString> isRead;
        const char* icon;
        QColor text;
    };
    const QColor grey(190, 190, 190);
    const QColor black(Qt::black);
    // The shipment messages, then the other messages, each list's first page as the device kept it.
    const QList<Row> lists[] = {
        {{"44", QStringLiteral("1"), "delivering_message_read", grey},
         {"80", QStringLiteral("0"), "delivered_message_unread", black}},
        {{"130", std::nullopt, "notification_unread", black}, {"005", QString(), "notification_unread", black}},
    };
    for (int segment = 0; segment < 2; ++segment) {
        QList<KeptMessage> kept;
        for (const Row& row : lists[segment])
            kept.append({QStringLiteral("m%1-%2").arg(segment).arg(kept.size()), row.type, row.isRead});
        keepFirstPage(TRVMessageRules::messageTypeOfSegment(segment), kept);
    }
    auto* centre = new TRVNotificationViewController;
    window->setRootViewController(TRVNavigationController::withStandardBar(centre));
    ASSERT_TRUE(testing_support::waitUntil([centre] {
        ui::user::settle();
        return !centre->paging(0).waiting();
    }));
    // Shipments, others (on the rows the shipments left), shipments again.
    for (const int segment : {0, 1, 0}) {
        SCOPED_TRACE(segment);
        if (segment != centre->segmentedControl()->selectedIndex()) {
            ASSERT_TRUE(ui::user::tap(centre->segmentedControl(),
                                      centre->segmentedControl()->segmentRect(segment).center()));
            // The list asks the server (which is not there) and shows its kept page meanwhile.
            ASSERT_TRUE(testing_support::waitUntil([centre, segment] {
                ui::user::settle();
                return !centre->paging(segment).waiting();
            }));
        }
        ASSERT_EQ(centre->tableView()->numberOfRows(0), lists[segment].size());
        for (int i = 0; i < lists[segment].size(); ++i) {
            SCOPED_TRACE(i);
            auto* cell = qobject_cast<TRVNotificationCell*>(centre->tableView()->cellForRow({0, i}));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->iconName(), QString::fromLatin1(lists[segment][i].icon));
            EXPECT_EQ(cell->titleLabel()->textColor(), lists[segment][i].text);
        }
    }
}

TEST_F(MainlandTabsScreensTest, TheCachedFirstPageShowsAtOnceAndATapMarksItReadOnTheBadge)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M1001"));
    // What the device kept of the first page of shipment messages.
    keepFirstPage(1, {{QStringLiteral("a1"), "80", QStringLiteral("0")},
                      {QStringLiteral("a2"), "44", QStringLiteral("1")},
                      {QStringLiteral("a3"), "7", std::nullopt}});

    // Looked at before the event loop turns: the failed exchange below comes
    // back through it, as soon as the machine lets it.
    auto* centre = new TRVNotificationViewController;
    window->setRootViewController(TRVNavigationController::withStandardBar(centre));
    ASSERT_EQ(centre->messages(0).size(), 3) << "the cached page before any answer";
    EXPECT_TRUE(centre->paging(0).waiting()) << "and the server is still asked";
    ui::user::settle();
    // Cached rows read "" for a missing mark: only a1 is unread.
    EXPECT_EQ(centre->unreadCount(), 1);

    // No server here: the failed exchange ends the wait and keeps the cached rows.
    ASSERT_TRUE(testing_support::waitUntil([centre] {
        ui::user::settle();
        return !centre->paging(0).waiting();
    }));
    ASSERT_EQ(centre->messages(0).size(), 3);
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "a failed exchange shows no alert";
    // The unread one lowers the badge at once and is marked read.
    ASSERT_TRUE(ui::user::tap(centre->tableView()->cellForRow({0, 0})));
    EXPECT_EQ(centre->unreadCount(), 0);
    EXPECT_EQ(centre->messages(0).value(0).isRead(), QStringLiteral("1"));
}
