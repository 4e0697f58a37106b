#pragma once

#include "AccountTestSupport.h"
#include "StandInServerFixture.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/TRVHttpQueue.h"

#include "Scheduler.h"

#include <QList>
#include <QStringList>

#include <optional>

// The account tests share a seeded stand-in server and a listener that hears everything.

inline const TRVPersistentManager& settings()
{
    return TRVPersistentManager::getInstance();
}

// The member the device holds before an answer arrives.
inline void storeMember(const char* memberNo)
{
    settings().logout();
    if (!*memberNo)
        return;
    settings().setM_userID(QString::fromUtf8(memberNo));
    settings().setM_userName(QStringLiteral("旧用户名"));
    settings().setM_nickName(QStringLiteral("旧昵称"));
    settings().setBindMobile(QStringLiteral("13700000000"));
}

struct DeviceState
{
    std::optional<QString> userID, userName, nickName, bindMobile;
    bool reLoginRemind = false;
    bool hasPwd = false;
};

class AccountTest : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        settings().setM_reLoginRemind(false);
        facade().addObserver(&listener);
    }
    void TearDown() override
    {
        facade().removeObserver(&listener);
        StandInServerTest::TearDown();
    }

    DeviceState device()
    {
        return {settings().m_userID(), settings().m_userName(), settings().m_nickName(), settings().bindMobile(),
                settings().m_reLoginRemind(), facade().hasPwd()};
    }
    bool heard(const char* name)
    {
        return testing_support::waitUntil([&] { return listener.names().contains(QString::fromUtf8(name)); });
    }
    // What the listener heard of this family: the address books' own answers left out.
    QStringList accountNames() const
    {
        // The address books' own answers, each with the expired-login notice
        // the server may send first (for a member it does not know), are theirs.
        const QStringList all = listener.names();
        QStringList names;
        for (int i = 0; i < all.size(); ++i) {
            const bool book = all[i].contains(QLatin1String("AddressBook"));
            const bool noticeOfBook = all[i] == QLatin1String("AuthorizeFaildDidFinished") && i + 1 < all.size() &&
                                      all[i + 1].contains(QLatin1String("AddressBook"));
            if (!book && !noticeOfBook)
                names << all[i];
        }
        return names;
    }
    QList<devserver::ReceivedRequest> requestsOf(const char* method)
    {
        QList<devserver::ReceivedRequest> found;
        for (const auto& request : server().requestLog().requests())
            if (request.method == QLatin1String(method))
                found << request;
        return found;
    }
    // Nothing more is on its way: the queue is empty and posted answers are in.
    void settle()
    {
        TRVHttpQueue& queue = service().httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        testing_support::clock().settle();
        testing_support::processEvents();
    }

    RecordingListener listener;
};

