// What the server answered one member leaves with that member: a logout
// empties every member table at once, a member logging in finds nothing kept
// for anybody else, and a logout cut short is finished at the next start.
#include "Common/TRVNotificationNames.h"
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/UserInfo/DataModel/Persistence/TRVCacheOwnerPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "Persistence/TRVDatabase.h"
#include "Common/TRVNotificationNames.h"
#include "Persistence/TRVMemberCaches.h"
#include "Persistence/TRVMemberChange.h"
#include "Persistence/TRVPersistentManager.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"

#include <QObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kMemberA = QStringLiteral("100000001");
const QString kMemberB = QStringLiteral("100000002");

void seedMemberTables()
{
    TRVAddressBookItemOutputUIData sender;
    sender.setAddressBookID(QStringLiteral("7001"));
    sender.setAddressBookType(0);
    sender.setName(QStringLiteral("张三"));
    sender.setMark(3);
    ASSERT_TRUE(sender.save());
    TRVWaybillPersistentData waybill;
    waybill.setWaybillID(QStringLiteral("612345678901"));
    waybill.setWaybillStatus(QStringLiteral("4"));
    waybill.setIsSigned(QStringLiteral("1"));
    waybill.setIsSendOut(QStringLiteral("0"));
    waybill.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
    ASSERT_TRUE(waybill.update());
    TRVMessageCachePersistentData message;
    message.setNotificationType(QStringLiteral("0"));
    message.setMessageID(QStringLiteral("M1"));
    ASSERT_TRUE(message.save());
    TRVMyOrderPersistentData order;
    order.setOrderID(QStringLiteral("O1"));
    order.setOrderType(QStringLiteral("1"));
    ASSERT_TRUE(order.save());
}

// Rows of the address books, waybill lists, messages and orders.
QList<qsizetype> memberRows()
{
    return {TRVAddressBookCachePersistentData::findBySQL().size(), TRVWaybillPersistentData::findBySQL().size(),
            TRVMessageCachePersistentData::findBySQL().size(), TRVMyOrderPersistentData::findBySQL().size()};
}

const QList<qsizetype> kSeeded{1, 1, 1, 1};
const QList<qsizetype> kEmpty{0, 0, 0, 0};

// A full disk, as the member tables and their owner row meet it: every
// statement that would change them fails.
bool changesAMemberTable(const QString& sql)
{
    static const QRegularExpression table(QStringLiteral(
        "\"TRV(AddressBookCache|Waybill|MessageCache|MyOrder|CacheOwner)PersistentData\""));
    return !sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive) && sql.contains(table);
}

class MemberCaches : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, TRVNotificationNames::MemberCachesUnclaimed,
            [this](const platform::Notification&) { ++unclaimedTold; });
    }
    void TearDown() override { TRVDatabase::setStatementFault({}); }
    // How often the member was told that the tables could not be claimed.
    int unclaimedTold = 0;
    QObject observer;
    TRVPersistentManager store;
    TRVPersistentManager::ScopedShared shared{store};
};

} // namespace

TEST_F(MemberCaches, LogoutEmptiesEveryMemberTableAndKeepsTheDevicesOwn)
{
    store.setM_userID(kMemberA);
    ASSERT_NO_FATAL_FAILURE(seedMemberTables());
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(QStringLiteral("612345678901"));
    memo.setMemo(QStringLiteral("放门卫"));
    ASSERT_TRUE(memo.update());
    ASSERT_EQ(memberRows(), kSeeded);

    store.logout();
    EXPECT_EQ(memberRows(), kEmpty);
    EXPECT_EQ(TRVCacheOwnerPersistentData::owner(), QString()) << "nobody's";
    EXPECT_FALSE(store.m_userID());
    EXPECT_EQ(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(QStringLiteral("612345678901")),
              QStringLiteral("放门卫"))
        << "a memo is the device's, written by hand, not a copy of an answer";
}

// Whoever wrote the rows, only the member they were written for finds them.
TEST_F(MemberCaches, AMemberLoggingInFindsOnlyRowsWrittenForThatMember)
{
    struct Case
    {
        const char* name;
        std::optional<QString> owner; // none: a file from before owners were kept
        QString loggingIn;
        QList<qsizetype> left;
    };
    const Case cases[] = {
        {"the same member again", kMemberA, kMemberA, kSeeded},
        {"another member", kMemberA, kMemberB, kEmpty},
        {"rows written after a logout (a late answer)", QString(), kMemberB, kEmpty},
        {"rows of a file that names no owner", std::nullopt, kMemberA, kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.logout();
        ASSERT_TRUE(TRVCacheOwnerPersistentData::deleteAllObject());
        if (c.owner) {
            ASSERT_TRUE(TRVCacheOwnerPersistentData::setOwner(*c.owner));
        }
        ASSERT_NO_FATAL_FAILURE(seedMemberTables());
        store.setM_userID(c.loggingIn);
        EXPECT_EQ(memberRows(), c.left);
        EXPECT_EQ(TRVCacheOwnerPersistentData::owner(), c.loggingIn);
        EXPECT_EQ(store.m_userID(), c.loggingIn);
    }
}

// Every change of the member number stored is counted and announced at once,
// naming the member who left; storing the member stored already, or logging
// out nobody, changes nothing.
TEST_F(MemberCaches, EachChangeOfTheStoredMemberIsCountedAndAnnounced)
{
    QStringList left;
    QObject receiver;
    platform::NotificationCenter::defaultCenter().addObserver(
        &receiver, TRVNotificationNames::MemberDidChange, [&left](const platform::Notification& change) {
            left << change.userInfo.value(TRVMemberChange::LeftKey).toString();
        });
    struct Step
    {
        const char* name;
        QString store; // "" logs out
        std::optional<QString> left; // none: no change
    };
    const Step steps[] = {
        {"a member logs in", kMemberA, QString()},
        {"the same member again", kMemberA, std::nullopt},
        {"another member in its place", kMemberB, kMemberA},
        {"a logout", QString(), kMemberB},
        {"a logout of nobody", QString(), std::nullopt},
        {"the first member again", kMemberA, QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const TRVMemberChange::Count before = TRVMemberChange::count();
        left.clear();
        if (step.store.isEmpty())
            store.logout();
        else
            store.setM_userID(step.store);
        EXPECT_EQ(TRVMemberChange::count() - before, step.left ? 1u : 0u);
        EXPECT_EQ(TRVMemberChange::since(before), step.left.has_value());
        EXPECT_EQ(left, step.left ? QStringList{*step.left} : QStringList());
    }
}

// An address book entry goes into the cache only for the member stored when it
// was read, so that a form left open across a change of member writes nothing
// of the last member into the next one's cache. A guest's own entry is nobody's.
TEST_F(MemberCaches, AnEntryIsWrittenOnlyForTheMemberItWasReadFor)
{
    struct Case
    {
        const char* name;
        QString readFor; // "": read with nobody logged in
        QString storedWhenWritten;
        bool written;
    };
    const Case cases[] = {
        {"the same member", kMemberA, kMemberA, true},
        {"the member logged out", kMemberA, QString(), false},
        {"another member logged in", kMemberA, kMemberB, false},
        {"a guest's entry, the guest logged in", QString(), kMemberB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.logout();
        if (!c.readFor.isEmpty())
            store.setM_userID(c.readFor);
        TRVAddressBookItemOutputUIData sender;
        sender.setAddressBookID(QStringLiteral("7001"));
        sender.setAddressBookType(0);
        sender.setName(QStringLiteral("张三"));
        sender.setMark(1);
        const TRVAddressBookItemOutputUIData kept = sender; // a form keeps a copy
        store.logout();
        if (!c.storedWhenWritten.isEmpty())
            store.setM_userID(c.storedWhenWritten);
        EXPECT_EQ(kept.save(), c.written);
        EXPECT_EQ(TRVAddressBookCachePersistentData::getBestMatchAddressBookWithType(0).has_value(), c.written);
    }
}

// A statement of the logout that fails leaves every table as it was, never a
// part of them: the next member logging in still finds them emptied.
TEST_F(MemberCaches, ALogoutThatCannotEmptyATableEmptiesNoneAndTheNextMemberFindsNone)
{
    store.setM_userID(kMemberA);
    ASSERT_NO_FATAL_FAILURE(seedMemberTables());
    TRVDatabase::setStatementFault(
        [](const QString& sql) { return sql.startsWith(QLatin1String("delete from \"TRVMessageCachePersistentData\"")); });
    store.logout();
    TRVDatabase::setStatementFault({});
    EXPECT_EQ(memberRows(), kSeeded) << "all or nothing";
    EXPECT_FALSE(store.m_userID()) << "the member is logged out all the same";
    store.setM_userID(kMemberB);
    EXPECT_EQ(memberRows(), kEmpty);
}

// The process ended after the tables were emptied and before the member was
// forgotten: the next start finishes the logout.
TEST_F(MemberCaches, ALogoutCutShortAfterItsTablesIsFinishedAtTheNextStart)
{
    store.setM_userID(kMemberA);
    store.setM_userName(QStringLiteral("13800138000"));
    ASSERT_NO_FATAL_FAILURE(seedMemberTables());
    ASSERT_TRUE(TRVMemberCaches::emptyForLogout());
    EXPECT_EQ(store.m_userID(), kMemberA) << "as a kill would leave it";

    const TRVPersistentManager restarted;
    EXPECT_FALSE(restarted.m_userID());
    EXPECT_FALSE(restarted.m_userName());

    // A member still logged in with tables of their own is left as they are.
    restarted.setM_userID(kMemberB);
    ASSERT_NO_FATAL_FAILURE(seedMemberTables());
    const TRVPersistentManager again;
    EXPECT_EQ(again.m_userID(), kMemberB);
    EXPECT_EQ(memberRows(), kSeeded);
}

// Emptying that fails never shows one member's rows to another: the member
// logging in is stored all the same and told, reads none of the rows and
// writes none into them, and the rows stay as the member they were written
// for left them.
TEST_F(MemberCaches, AMemberWhoseClaimFailsReadsAndWritesNoneOfAnothersRows)
{
    struct Case
    {
        const char* name;
        bool firstMemberLoggedOut; // and that logout could not empty them either
    };
    const Case cases[] = {
        {"after a logout that could not empty them", true},
        {"over a first member still stored (a logout cut short)", false},
    };
    int& told = unclaimedTold;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVDatabase::setStatementFault({});
        store.logout();
        store.setM_userID(kMemberA);
        ASSERT_NO_FATAL_FAILURE(seedMemberTables());
        told = 0;

        TRVDatabase::setStatementFault(&changesAMemberTable);
        if (c.firstMemberLoggedOut) {
            store.logout();
            EXPECT_FALSE(store.m_userID()) << "a member who asked to leave has left";
        }
        store.setM_userID(kMemberB);
        EXPECT_EQ(store.m_userID(), kMemberB) << "logged in all the same";
        EXPECT_EQ(told, 1) << "and told why the lists start empty";
        EXPECT_EQ(memberRows(), kEmpty);
        EXPECT_FALSE(TRVAddressBookCachePersistentData::getBestMatchAddressBookWithType(0)) << "no sender preset";

        // The disk works again, but the tables are still the first member's.
        TRVDatabase::setStatementFault({});
        EXPECT_EQ(memberRows(), kEmpty);
        TRVMyOrderPersistentData order;
        order.setOrderID(QStringLiteral("O2"));
        order.setOrderType(QStringLiteral("1"));
        EXPECT_FALSE(order.save()) << "nothing of this member goes into another's tables";

        store.setM_userID(kMemberA);
        EXPECT_EQ(memberRows(), kSeeded) << "the first member finds their own rows, and only those";
        EXPECT_EQ(told, 1);
    }
}

// The claim of the next member's login empties the tables, then cannot name
// its member (the owner row's write fails): the whole claim is undone, so the
// rows are back under the owner they had, and the member logging in reads and
// writes none of them, as after any failed claim.
TEST_F(MemberCaches, AClaimThatFailsAfterEmptyingTheTablesShowsNoneOfTheirRows)
{
    struct Case
    {
        const char* name;
        bool logoutEmpties; // the first member's logout empties the tables (else it cannot)
        QString owner; // whom the tables name after the failed claim
        QList<qsizetype> firstMemberFindsOnReturn;
    };
    const Case cases[] = {
        {"rows written while nobody was stored, after a logout", true, QString(), kEmpty},
        {"the first member's rows, left by a logout that could not empty them", false, kMemberA, kSeeded},
    };
    int& told = unclaimedTold;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.logout();
        store.setM_userID(kMemberA);
        if (c.logoutEmpties) {
            store.logout();
            ASSERT_NO_FATAL_FAILURE(seedMemberTables());
        } else {
            ASSERT_NO_FATAL_FAILURE(seedMemberTables());
            TRVDatabase::setStatementFault(&changesAMemberTable);
            store.logout();
        }
        ASSERT_FALSE(store.m_userID());
        ASSERT_EQ(TRVCacheOwnerPersistentData::owner(), c.owner);
        told = 0;

        qsizetype emptied = 0;
        TRVDatabase::setStatementFault([&emptied](const QString& sql) {
            emptied += sql.startsWith(QLatin1String("delete"), Qt::CaseInsensitive);
            return !sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
                   && sql.contains(QLatin1String("\"TRVCacheOwnerPersistentData\""));
        });
        store.setM_userID(kMemberB);
        TRVDatabase::setStatementFault({});
        EXPECT_GE(emptied, 4) << "the claim emptied the tables before it failed";
        EXPECT_EQ(store.m_userID(), kMemberB) << "logged in all the same";
        EXPECT_EQ(told, 1) << "and told why the lists start empty";
        EXPECT_EQ(TRVCacheOwnerPersistentData::owner(), c.owner);
        EXPECT_EQ(memberRows(), kEmpty);
        EXPECT_FALSE(TRVAddressBookCachePersistentData::getBestMatchAddressBookWithType(0)) << "no sender preset";
        TRVMyOrderPersistentData order;
        order.setOrderID(QStringLiteral("O2"));
        order.setOrderType(QStringLiteral("1"));
        EXPECT_FALSE(order.save()) << "nothing of this member goes into tables named for another";

        store.setM_userID(kMemberA);
        EXPECT_EQ(TRVCacheOwnerPersistentData::owner(), kMemberA);
        EXPECT_EQ(memberRows(), c.firstMemberFindsOnReturn);
        EXPECT_EQ(told, 1);
    }
}
