/*
 * Checks a settings store that sits on top of a shared preferences file: what it returns before
 * anything is saved, what its setters refuse, and what outlives a logout or a reopening. Tests go
 * through the store, then compare its answer with the process-wide preferences, a second reading
 * of the same file, or the notifications posted meanwhile. The fixture tests begin with a store
 * already constructed; the SettingsStoreStart tests construct their own, because what happens
 * before or during construction matters there. Several tests need preferences with nothing saved
 * in them, and many steps depend on the values left by the step before.
 */
#include "Persistence/TRVPersistentManager.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QObject>

#include <ctime>
#include <vector>

namespace {

const QString kRegionChanged = QStringLiteral("TRVRegionTypeDidChangedNotification");

platform::UserDefaults& defaults()
{
    return platform::UserDefaults::standard();
}

// What another process would read from the preferences file now.
QVariant onDisk(const QString& key)
{
    // A separate object opened on the same path has to load the file itself, so a value the
    // standard object holds but has not flushed does not count as saved. A missing key comes back
    // as an invalid QVariant.
    platform::UserDefaults file(defaults().filePath());
    return file.object(key);
}

// Region notifications posted while it lives, with their objects.
class RegionNotifications
{
public:
    RegionNotifications()
    {
        // The callback captures this, so the object must stay where it was built; the QObject
        // member makes the class non-copyable, which ensures that.
        platform::NotificationCenter::defaultCenter().addObserver(
            &m_receiver, kRegionChanged,
            [this](const platform::Notification& n) { objects.push_back(n.object.toInt()); });
    }
    // New region types in the order they were posted, so a test can check both the number of posts
    // and their sequence.
    std::vector<int> objects;

private:
    // Ties the observation to this object's lifetime. Being declared after objects, it is
    // destroyed first, while the vector still exists.
    QObject m_receiver;
};

// The store is constructed before the test body runs, so preferences seeded in a body come too
// late to affect its constructor.
class SettingsStore : public testing::Test
{
protected:
    TRVPersistentManager store;
};

} // namespace

TEST_F(SettingsStore, FreshInstallReadsDefaultsAndWritesThemBack)
{
    struct IntegerCase
    {
        const char* key;
        int (TRVPersistentManager::*getter)() const;
    };
    const IntegerCase integers[] = {
        {"RegionType", &TRVPersistentManager::m_regionType},
        {"CountryCode", &TRVPersistentManager::m_countryCode},
        {"EOrderStatus", &TRVPersistentManager::m_eOrderStatus},
        {"NotificationStatus", &TRVPersistentManager::m_notificationStatus},
        {"SoundStatus", &TRVPersistentManager::m_soundStatus},
        {"ShakeStatus", &TRVPersistentManager::m_shakeStatus},
        {"NotificationType", &TRVPersistentManager::m_notificationType},
    };
    for (const IntegerCase& c : integers) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        // Has to come before the getter, which writes the default back. It also requires that
        // reading the earlier rows did not create this key.
        ASSERT_FALSE(defaults().contains(key));
        EXPECT_EQ((store.*c.getter)(), 0);
        EXPECT_EQ(onDisk(key).toInt(), 0);
        // toInt() gives 0 for a missing key too, so this check is what proves the default was
        // really written.
        EXPECT_TRUE(onDisk(key).isValid());
    }

    struct FlagCase
    {
        const char* key;
        bool (TRVPersistentManager::*getter)() const;
        // What the getter returns when the key is missing, and so also what it writes back.
        bool absent;
    };
    const FlagCase flags[] = {
        {"IsFirstStartUp", &TRVPersistentManager::m_isFirstStartUp, true},
        {"IsFirstLoad", &TRVPersistentManager::m_isFirstLoad, true},
        {"ReLoginRemind", &TRVPersistentManager::m_reLoginRemind, true},
        {"IsReLoginRemindPoped", &TRVPersistentManager::m_isReLoginRemindPoped, false},
    };
    for (const FlagCase& c : flags) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((store.*c.getter)(), c.absent);
        // Flags are stored as the text 1 or 0. A QVariant holding a bool would read here as true
        // or false and fail the comparison.
        EXPECT_EQ(onDisk(QString::fromLatin1(c.key)).toString(),
                  c.absent ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ((store.*c.getter)(), c.absent); // and reads back the same
    }

    // Member keys, the courier prefix and the server's versions are not written back.
    EXPECT_EQ(store.m_ThreeInOneUpdateTime(), QString());
    // An absent member field is nullopt, which callers can tell apart from a stored empty string.
    EXPECT_EQ(store.m_userID(), std::nullopt);
    EXPECT_EQ(store.m_userName(), std::nullopt);
    EXPECT_EQ(store.m_nickName(), std::nullopt);
    EXPECT_EQ(store.bindMobile(), std::nullopt);
    EXPECT_EQ(store.m_courierImageUrlPrefix(), QStringLiteral(" "));
    for (const char* key :
         {"UserID", "UserName", "NickName", "BindMobile", "CourierImageUrlPrefix", "ThreeInOneUpdateTime", "AddressUpdateTime"})
        EXPECT_FALSE(defaults().contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(store.welcomeImagesMaxCode(), QStringLiteral("2"));
}

TEST_F(SettingsStore, IntegerSettersDropOutOfRangeValuesAndFlushAccepted)
{
    struct Case
    {
        const char* key;
        // The setters are const because they change the preferences and not the object, so a const
        // store can still be written to.
        void (TRVPersistentManager::*setter)(int) const;
        int (TRVPersistentManager::*getter)() const;
        // Upper end of the accepted range, which starts at 0. For NotificationType it is 2: 3, -1
        // and 1000 are dropped and the getter still returns 2.
        int highest;
    };
    const Case cases[] = {
        {"EOrderStatus", &TRVPersistentManager::setM_eOrderStatus, &TRVPersistentManager::m_eOrderStatus, 1},
        {"NotificationStatus", &TRVPersistentManager::setM_notificationStatus,
         &TRVPersistentManager::m_notificationStatus, 1},
        {"SoundStatus", &TRVPersistentManager::setM_soundStatus, &TRVPersistentManager::m_soundStatus, 1},
        {"ShakeStatus", &TRVPersistentManager::setM_shakeStatus, &TRVPersistentManager::m_shakeStatus, 1},
        {"NotificationType", &TRVPersistentManager::setM_notificationType,
         &TRVPersistentManager::m_notificationType, 2},
        {"RegionType", &TRVPersistentManager::setM_regionType, &TRVPersistentManager::m_regionType, 2},
        {"CountryCode", &TRVPersistentManager::setM_countryCode, &TRVPersistentManager::m_countryCode, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        (store.*c.setter)(c.highest);
        EXPECT_EQ((store.*c.getter)(), c.highest);
        EXPECT_EQ(onDisk(QString::fromLatin1(c.key)).toInt(), c.highest);
        for (int refused : {c.highest + 1, -1, 1000}) {
            (store.*c.setter)(refused);
            // A refused value must leave the previous one alone. Since highest is above 0 in these
            // rows, a reset to 0 would show up here.
            EXPECT_EQ((store.*c.getter)(), c.highest) << refused;
        }
        (store.*c.setter)(0);
        EXPECT_EQ(onDisk(QString::fromLatin1(c.key)).toInt(), 0);
    }
    // Getters apply no range check to what another writer stored.
    defaults().setInteger(QStringLiteral("NotificationType"), 7);
    // 7 is above the setter's limit of 2 and still comes back unchanged, so callers cannot assume
    // the value is in range.
    EXPECT_EQ(store.m_notificationType(), 7);
}

TEST_F(SettingsStore, CountryCodeSetsTheRegionTypeAndNotifiesOnlyRealChanges)
{
    struct Case
    {
        int code;
        int countryAfter;
        int regionAfter;
        // Region types expected from this one call; empty when the region stays the same or the
        // code is refused.
        std::vector<int> posted;
    };
    // Run in order: each case starts from where the previous one left the store.
    const Case cases[] = {
        {0, 0, 0, {}},                   // a fresh store is already mainland
        {2, 2, 1, {1}},                  // Hong Kong
        {1, 1, 1, {}},                   // Taiwan: same region, nothing posted
        {3, 3, 1, {}},                   // Macau
        {12, 3, 1, {}},                  // refused
        {-1, 3, 1, {}},                  // refused
        {5, 5, 2, {2}},                  // Japan
        {8, 8, 2, {}},                   // Singapore
        {9, 9, 0, {0}},                  // beyond the table: mainland
        {11, 11, 0, {}}, {4, 4, 2, {2}}, // United States
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new observer for each case, so posts from earlier cases are not counted again.
        RegionNotifications notifications;
        store.setM_countryCode(c.code);
        EXPECT_EQ(store.m_countryCode(), c.countryAfter);
        EXPECT_EQ(store.m_regionType(), c.regionAfter);
        EXPECT_EQ(notifications.objects, c.posted);
    }
}

TEST_F(SettingsStore, RegionTypeSetterOnAStoreWithoutARegion)
{
    RegionNotifications notifications;
    store.setM_regionType(0); // absent counts as 0: no change
    store.setM_regionType(3);
    store.setM_regionType(2);
    store.setM_regionType(2);
    store.setM_regionType(1);
    // Of the five calls, 0 changes nothing, 3 is out of range, the first 2 is posted, the second 2
    // is a repeat, and 1 is posted.
    EXPECT_EQ(notifications.objects, (std::vector<int>{2, 1}));
    EXPECT_EQ(store.m_regionType(), 1);
}

TEST_F(SettingsStore, MemberFieldsAreForgottenOnlyByLogout)
{
    store.setM_userID(QStringLiteral("M100"));
    store.setM_userName(QStringLiteral("li.lei"));
    store.setM_nickName(QStringLiteral("Lei"));
    store.setBindMobile(QStringLiteral("13800000000"));
    // Country and search history belong to the installation and not to the member, so they are set
    // here to show that logout leaves them in place.
    store.setM_countryCode(2);
    store.addShopSearchHistory(QStringLiteral("HK$#$Central"));

    // Null and empty strings are both ignored for these three fields, so a setter cannot clear
    // them; logout does that.
    store.setM_userID(QString());
    store.setM_userName(QStringLiteral(""));
    store.setBindMobile(QString());
    EXPECT_EQ(store.m_userID(), QStringLiteral("M100"));
    EXPECT_EQ(store.m_userName(), QStringLiteral("li.lei"));
    EXPECT_EQ(store.bindMobile(), QStringLiteral("13800000000"));
    // The nickname differs: an empty one is accepted and replaces the old value, reading back as
    // an empty string and not as nullopt.
    store.setM_nickName(QString());
    EXPECT_EQ(store.m_nickName(), QStringLiteral(""));

    store.logout();
    EXPECT_EQ(store.m_userID(), std::nullopt);
    EXPECT_EQ(store.m_userName(), std::nullopt);
    EXPECT_EQ(store.m_nickName(), std::nullopt);
    EXPECT_EQ(store.bindMobile(), std::nullopt);
    EXPECT_FALSE(onDisk(QStringLiteral("UserID")).isValid());
    EXPECT_EQ(store.m_countryCode(), 2);
    EXPECT_EQ(store.m_regionType(), 1);
    EXPECT_EQ(store.m_shopSearchHistory(), QStringList{QStringLiteral("HK$#$Central")});
}

// Whom what comes while nobody is logged in is meant for: the member who
// logged out last, written down with the logout (another process reads it at
// once) and forgotten at the next login, whoever logs in.
TEST_F(SettingsStore, TheMemberWhoLoggedOutIsKeptUntilTheNextLogin)
{
    EXPECT_EQ(store.lastLeftUserID(), std::nullopt) << "nobody ever logged out here";
    store.setM_userID(QStringLiteral("M100"));
    EXPECT_EQ(store.lastLeftUserID(), std::nullopt) << "a login is no one leaving";

    store.logout();
    EXPECT_EQ(store.lastLeftUserID(), QStringLiteral("M100"));
    EXPECT_EQ(onDisk(QStringLiteral("TRVLastLeftUserID")).toString(), QStringLiteral("M100"));
    // With no user ID left to copy, a second logout must not overwrite the remembered one.
    store.logout();
    EXPECT_EQ(store.lastLeftUserID(), QStringLiteral("M100")) << "a logout of nobody changes nobody";

    // Storing a user ID is what counts as a login. It removes the remembered key from the file
    // instead of blanking it.
    store.setM_userID(QStringLiteral("M200"));
    EXPECT_EQ(store.lastLeftUserID(), std::nullopt);
    EXPECT_FALSE(onDisk(QStringLiteral("TRVLastLeftUserID")).isValid());
    store.logout();
    EXPECT_EQ(store.lastLeftUserID(), QStringLiteral("M200"));
}

TEST_F(SettingsStore, AddressUpdateTimeDefaultsToLocalMidnightOfTheShippedData)
{
    const QByteArray previousZone = qgetenv("TZ");
    // The default is worked out in local time, so the zone is pinned to get a fixed figure.
    // tzset() makes the C library pick up the change, both here and after the restore.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    const QString value = store.m_AddressUpdateTime();
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing, so the original state is restored exactly.
    if (previousZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previousZone);
    tzset();

    // Milliseconds. 1349020800 seconds plus the 28800 of UTC+8 makes exactly 15614 days, hence
    // midnight in that zone.
    EXPECT_EQ(value, QStringLiteral("1349020800000"));

    store.setM_AddressUpdateTime(QString());
    EXPECT_EQ(store.m_AddressUpdateTime(), QStringLiteral("1349020800000"));
    store.setM_AddressUpdateTime(QStringLiteral("1400000000000"));
    EXPECT_EQ(store.m_AddressUpdateTime(), QStringLiteral("1400000000000"));
    store.setM_AddressUpdateTime(QString());
    EXPECT_EQ(store.m_AddressUpdateTime(), QStringLiteral("1400000000000")) << "an empty version stores nothing";
    // A version in the settings of a home from before versions were kept by
    // server names no server: it is not read.
    defaults().setInteger(QStringLiteral("AddressUpdateTime"), 1500000000000);
    // The value written under the bare key has no effect, so the store must keep its own version
    // under a different key.
    EXPECT_EQ(store.m_AddressUpdateTime(), QStringLiteral("1400000000000"));

    store.setM_ThreeInOneUpdateTime(QStringLiteral("1600000000000"));
    EXPECT_EQ(store.m_ThreeInOneUpdateTime(), QStringLiteral("1600000000000"));
    store.setM_courierImageUrlPrefix(QStringLiteral("http://pics/"));
    store.setM_courierImageUrlPrefix(QString());
    EXPECT_EQ(store.m_courierImageUrlPrefix(), QStringLiteral("http://pics/"));
}

TEST_F(SettingsStore, SearchHistoryKeepsFiveDistinctTermsNewestFirst)
{
    // Six terms go in and five stay: adding the sixth pushes out R$#$1, the oldest.
    for (int i = 1; i <= 6; ++i)
        store.addShopSearchHistory(QStringLiteral("R$#$%1").arg(i));
    const QStringList five{QStringLiteral("R$#$6"), QStringLiteral("R$#$5"), QStringLiteral("R$#$4"),
                           QStringLiteral("R$#$3"), QStringLiteral("R$#$2")};
    EXPECT_EQ(store.m_shopSearchHistory(), five);

    store.addShopSearchHistory(QStringLiteral("R$#$4")); // already listed: keeps its place
    store.addShopSearchHistory(QString());
    EXPECT_EQ(store.m_shopSearchHistory(), five);
    EXPECT_EQ(
        platform::UserDefaults(defaults().filePath()).stringList(QStringLiteral("LanxShopSearchHistory")),
        five);

    // Terms that are not listed and an empty list are harmless. Removing 5 from 6, 5, 4, 3, 2
    // leaves 6, 4, 3, 2 in the same order.
    store.removeObjectsInsearchHistory({QStringLiteral("R$#$5"), QStringLiteral("not listed")});
    store.removeObjectsInsearchHistory({});
    EXPECT_EQ(store.m_shopSearchHistory(), (QStringList{QStringLiteral("R$#$6"), QStringLiteral("R$#$4"),
                                                        QStringLiteral("R$#$3"), QStringLiteral("R$#$2")}));
    store.removeAllShopSearchHistory();
    EXPECT_EQ(store.m_shopSearchHistory(), QStringList());
}

TEST(SettingsStoreStart, DropsIncompatibleSearchHistoryKeepingTheOrder)
{
    defaults().setStringList(QStringLiteral("LanxShopSearchHistory"),
                             {QStringLiteral("a$#$1"), QStringLiteral("old form"), QStringLiteral("b$#$2"),
                              QStringLiteral("$#"), QStringLiteral("c$#$3")});
    // Construction does the filtering, so the list had to be seeded first. Entries without the
    // full $#$ separator go: "old form" has none of it and "$#" only part.
    const TRVPersistentManager store;
    EXPECT_EQ(store.m_shopSearchHistory(),
              (QStringList{QStringLiteral("a$#$1"), QStringLiteral("b$#$2"), QStringLiteral("c$#$3")}));

    defaults().remove(QStringLiteral("LanxShopSearchHistory"));
    // The same store now reports nothing, so the getter reads the preferences each time and keeps
    // no copy of the list.
    EXPECT_EQ(store.m_shopSearchHistory(), std::nullopt);
    const TRVPersistentManager another;
    EXPECT_EQ(another.m_shopSearchHistory(), QStringList()); // nothing stored: an empty list is
}

TEST(SettingsStoreStart, SettingsSurviveReopeningTheStore)
{
    {
        const TRVPersistentManager store;
        store.setM_userID(QStringLiteral("M7"));
        store.setM_countryCode(6);
        store.setM_isFirstStartUp(false);
        store.setM_soundStatus(1);
    }
    // Discards the process-wide preferences object, so the values below have to come from the
    // file. The first store has already gone out of scope by then.
    platform::UserDefaults::resetStandard();
    const TRVPersistentManager reopened;
    EXPECT_EQ(reopened.m_userID(), QStringLiteral("M7"));
    EXPECT_EQ(reopened.m_countryCode(), 6);
    // Never set directly: it was derived from country code 6 and saved along with it.
    EXPECT_EQ(reopened.m_regionType(), 2);
    // A missing flag would read as true, so false shows that the saved value was found.
    EXPECT_FALSE(reopened.m_isFirstStartUp());
    EXPECT_EQ(reopened.m_soundStatus(), 1);
}

TEST(SettingsStoreStart, TestsCanPutAnotherStoreInPlace)
{
    TRVPersistentManager& processWide = TRVPersistentManager::getInstance();
    EXPECT_EQ(&TRVPersistentManager::getInstance(), &processWide);
    {
        TRVPersistentManager replacement;
        // Declared after the replacement and therefore destroyed before it, so getInstance() never
        // refers to a store that is already gone.
        TRVPersistentManager::ScopedShared scope(replacement);
        EXPECT_EQ(&TRVPersistentManager::getInstance(), &replacement);
    }
    EXPECT_EQ(&TRVPersistentManager::getInstance(), &processWide);
}
