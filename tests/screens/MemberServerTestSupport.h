#pragma once

#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Shell/AppDelegate.h"
#include "UI/Common/Base/TRVNavigationController.h"

#include "UserDefaults.h"
#include "controllers/Window.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "server/DevServer.h"
#include "server/RequestLog.h"
#include "testing/Snapshot.h"

#include <QStringList>

// A screen of the seeded member (13800138000, member number 100000001) at the
// root of a navigation stack, against the stand-in server in this thread.
class MemberServerTest : public testing::Test
{
protected:
    static inline const QString kMemberNo = QStringLiteral("100000001");

    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        window = AppDelegate::makeWindow();
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // A reply a failed test still holds back goes out, so that every request ends.
        server->faults().clearAll();
        server->releaseHeld();
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    // Shows `screen` at the root of a new stack, with the bar every stack of
    // the application has (the kit's pale default bar is never shown).
    template <class Screen> Screen* show(Screen* screen)
    {
        navigation = TRVNavigationController::withStandardBar(screen);
        window->setRootViewController(navigation);
        ui::user::settle();
        return screen;
    }
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // Runs the event loop until `done`, the server answering meanwhile.
    template <class Done> static bool until(Done done, int timeoutMs = 5000)
    {
        return testing_support::waitUntil(
            [&done] {
                ui::user::settle();
                return done();
            },
            timeoutMs);
    }
    bool idle(int timeoutMs = 5000) { return waitForAnswers(facade.service.httpQueue(), timeoutMs); }
    static QStringList alertsOnScreen() { return choicesShown(); }
    // The server answers `method` in pages of `pageSize`, whatever size a list
    // asks for: a list of thousands comes on its first page.
    void pageBy(const QString& method, int pageSize)
    {
        const devserver::MethodEntry* entry = server->methods().find(method);
        ASSERT_TRUE(entry) << method.toStdString();
        const devserver::Handler real = entry->handler;
        server->methods().add(
            method,
            [real, pageSize](const devserver::Call& call, devserver::Store& store) {
                devserver::Call paged = call;
                paged.params.insert(QStringLiteral("pageSize"), QString::number(pageSize));
                return real(paged, store);
            },
            entry->enciphered);
    }
    // The parameters of every request of `method` the server received, oldest first.
    QList<QVariantMap> requestsOf(const QString& method) const
    {
        QList<QVariantMap> found;
        for (const devserver::ReceivedRequest& request : server->requestLog().requests()) {
            if (request.method == method)
                found << request.params;
        }
        return found;
    }
    void snapshot(const QString& name) const
    {
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
    template <class Screen> Screen* top() const
    {
        return qobject_cast<Screen*>(navigation->topViewController());
    }

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    std::unique_ptr<ui::Window> window;
    TRVNavigationController* navigation = nullptr;
};

