#pragma once

#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "server/DevServer.h"
#include "server/RequestLog.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <functional>

// One request of a facade family against the stand-in server: who is logged
// in, what the facade is asked, what the server should receive (nothing when
// `method` is nullptr: the service manager refuses it) and which broadcast
// answers it. `check` sees the answer's record while it lives.
struct FamilyRequestCase
{
    const char* name;
    bool loggedIn;
    std::function<void(TRVDataControllerManager&)> ask;
    const char* method;
    QVariantMap params; // the keys the case pins
    const char* broadcast;
    std::function<void(const TRVOutputUIData&)> check;
};

// The stand-in server's sample member.
inline const QString kFamilyTestMember = QStringLiteral("100000001");

// Runs one case: exactly the one broadcast is heard; a request that went out
// carries the pinned values and its answer has the server's status; a refused
// one reaches the server not at all and is heard as a failure without status
// and with the network-error text.
inline void runFamilyRequestCase(const FamilyRequestCase& c, TRVDataControllerManager& facade,
                                 devserver::DevServer& server)
{
    SCOPED_TRACE(c.name);
    TRVPersistentManager::getInstance().logout();
    if (c.loggedIn)
        TRVPersistentManager::getInstance().setM_userID(kFamilyTestMember);
    server.requestLog().clear();
    RecordingListener listener;
    bool checked = false;
    listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
        if (name == QLatin1String(c.broadcast) && data && c.check) {
            c.check(*data);
            checked = true;
        }
    };
    facade.addObserver(&listener);

    c.ask(facade);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
    EXPECT_EQ(listener.names(), QStringList{QString::fromUtf8(c.broadcast)});
    EXPECT_EQ(checked, c.check != nullptr);
    if (!c.method) {
        EXPECT_TRUE(server.requestLog().requests().isEmpty());
        EXPECT_EQ(listener.heard.back().status, std::nullopt);
        EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
    } else {
        const auto request = server.requestLog().last(QString::fromUtf8(c.method));
        ASSERT_TRUE(request);
        for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
            EXPECT_EQ(request->params.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_NE(listener.heard.back().status, std::nullopt) << "the server answered";
    }
    facade.removeObserver(&listener);
}
