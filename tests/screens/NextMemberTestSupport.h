#pragma once

// The steps of a change of member as a person meets it in the mainland
// application against the stand-in server: the first sample member
// (13800138000) opens a tab whose request the server answers as an ended
// login, "重新登录" opens the login, and the second sample member
// (15800158000) logs in there. Mixed into an end-to-end fixture.
#include "EndToEndTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "server/FaultPlan.h"
#include "server/RequestLog.h"
#include "text/TextField.h"

#include <functional>

template <class Fixture> class NextMemberLogsIn : public Fixture
{
public:
    enum Tab { HomeTab = 0, DiscoverTab = 2, MemberTab = 3 };

protected:
    static inline const QString kFirstMember = QStringLiteral("100000001");
    static inline const QString kNextMember = QStringLiteral("100000002");
    // The member tab's summary and Discover's check-in status, asked as each tab appears.
    static inline const QString kSummary = QStringLiteral("user.getMyInfo");
    static inline const QString kCheckIn = QStringLiteral("user.getsignInStatus");

    void TearDown() override
    {
        this->server->faults().clearAll();
        this->server->releaseHeld();
        Fixture::TearDown();
    }
    template <class Done> static bool until(Done done)
    {
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    }
    // Taps the tab's button unless the tab shows already.
    void selectTab(int index)
    {
        if (this->tabs()->selectedIndex() == index)
            return;
        ASSERT_TRUE(ui::user::tap(this->tabs()->tabBarButtons().value(index)))
            << "tab " << index << " " << choicesShown().join(QLatin1Char('\n')).toStdString();
        this->settleDown();
    }
    ui::NavigationController* stackOf(int tab) const
    {
        return qobject_cast<ui::NavigationController*>(this->tabs()->viewControllers().value(tab));
    }
    template <class Screen> Screen* topOf() const
    {
        return qobject_cast<Screen*>(this->selectedStack()->topViewController());
    }
    QWidget* presentedTop() const
    {
        auto* presented = qobject_cast<ui::NavigationController*>(
            this->delegate->window()->rootViewController()->presentedViewController());
        return presented && presented->topViewController() ? presented->topViewController()->view() : nullptr;
    }
    // The class names of every screen on every tab's stack.
    QStringList screensOnTheStacks() const
    {
        QStringList names;
        for (ui::ViewController* tab : this->tabs()->viewControllers())
            if (auto* stack = qobject_cast<ui::NavigationController*>(tab))
                for (ui::ViewController* screen : stack->viewControllers())
                    names << QString::fromLatin1(screen->metaObject()->className());
        return names;
    }
    // The member numbers the requests of `method` logged from `from` on were asked for.
    QStringList membersAsking(const QString& method, qsizetype from) const
    {
        QStringList members;
        const QList<devserver::ReceivedRequest> requests = this->server->requestLog().requests();
        for (qsizetype at = from; at < requests.size(); ++at)
            if (requests.at(at).method == method)
                members << requests.at(at).params.value(QStringLiteral("memNo")).toString();
        return members;
    }
    void typeIntoNamed(QWidget* screen, const char* name, const QString& text)
    {
        auto* field = screen->findChild<ui::TextField*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        ASSERT_TRUE(ui::user::tap(field)) << name;
        ui::user::type(field, text);
    }
    void tapNamed(QWidget* screen, const char* name)
    {
        auto* button = screen->findChild<ui::Button*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(ui::user::tap(button)) << name;
        ui::user::settle();
    }
    // The first member's login has ended: the server answers `method` so
    // ("*": any), and `meet` is what the member does that asks it.
    void loginEndsOn(const QString& method, const std::function<void()>& meet)
    {
        this->server->faults().set(method, devserver::Fault{devserver::Fault::Kind::Expired});
        meet();
        ASSERT_TRUE(until([] { return choicesShown().size() == 1; })) << "the ended login is told";
        EXPECT_EQ(choicesShown(), QStringList{"提示|您的账号在其他设备上登录，请重新登录|不再提醒,重新登录"});
        EXPECT_FALSE(this->facade.facade.isLogin());
        this->server->faults().clear(method);
    }
    // On the login "重新登录" opens, the second member logs in with the
    // password or with an SMS code. What is held stays held.
    void nextMemberLogsIn(bool bySmsCode = false)
    {
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("重新登录")));
        this->advance(ui::Window::TransitionMs);
        QWidget* login = presentedTop();
        ASSERT_NE(login, nullptr);
        if (bySmsCode) {
            auto* segments = login->findChild<ui::SegmentedControl*>();
            ASSERT_NE(segments, nullptr);
            ASSERT_TRUE(ui::user::tap(segments, segments->segmentRect(1).center()));
            ui::user::settle();
            ASSERT_NO_FATAL_FAILURE(typeIntoNamed(login, "captchaAccountTextField", QStringLiteral("15800158000")));
            ASSERT_NO_FATAL_FAILURE(tapNamed(login, "captchaButton"));
            ASSERT_TRUE(until([] { return !choicesShown().isEmpty(); })) << "the code is sent";
            ASSERT_TRUE(ui::user::pressChoiceButton(choicesShown().value(0).section(QLatin1Char('|'), 2)));
            ASSERT_NO_FATAL_FAILURE(typeIntoNamed(login, "captchaPasswordTextField", QStringLiteral("123456")));
            ASSERT_NO_FATAL_FAILURE(tapNamed(login, "captchaLoginButton"));
        } else {
            ASSERT_NO_FATAL_FAILURE(typeIntoNamed(login, "pwdAccountTextField", QStringLiteral("15800158000")));
            ASSERT_NO_FATAL_FAILURE(typeIntoNamed(login, "pwdPasswordTextField", QStringLiteral("trelvo5")));
            ASSERT_NO_FATAL_FAILURE(tapNamed(login, "pwdLoginButton"));
        }
        ASSERT_TRUE(until([this] {
            this->advance(TRVPageUtility::DelayMs);
            return this->facade.facade.isLogin() && !presentedTop();
        }));
        ASSERT_EQ(TRVPersistentManager::getInstance().m_userID(), kNextMember);
    }
    // The login ends as the first member selects `tab` (its tab bar shown),
    // whose request `method` meets it, and the second member logs in.
    void loginEndsAndTheNextMemberLogsIn(int tab, const QString& method, bool bySmsCode = false)
    {
        ASSERT_NO_FATAL_FAILURE(loginEndsOn(method, [this, tab] { selectTab(tab); }));
        ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn(bySmsCode));
    }
};
