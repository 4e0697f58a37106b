/*
 * Checks the facade as a front for stored settings and for a few values held in memory. Setters go
 * through the facade, and the results are read back both from it and from the persistent store,
 * while a listener records the broadcasts. Where a test needs a state that the setters might not
 * produce, it writes the user defaults directly and asks the facade what it makes of them. The
 * setting broadcasts carry no record, so a listener has to read the new value from the facade.
 */
#include "DataControllerTestSupport.h"

#include "Persistence/TRVPersistentManager.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QSet>

namespace {

class FacadeSettings : public testing::Test
{
protected:
    void SetUp() override { facade().addObserver(&listener); }
    TRVDataControllerManager& facade() { return fixture.facade; }
    // Reads around the facade, so that a getter returning a value that was never stored would be
    // caught.
    const TRVPersistentManager& store() { return TRVPersistentManager::getInstance(); }

    FacadeFixture fixture;
    RecordingListener listener;
};

} // namespace

TEST_F(FacadeSettings, SwitchSettersBroadcastTheirChangeAlsoForARefusedValue)
{
    using Manager = TRVDataControllerManager;
    struct Case
    {
        const char* broadcast;
        void (Manager::*set)(int);
        int (Manager::*get)() const;
        int (TRVPersistentManager::*stored)() const;
        int accepted;
        int refused;
    };
    // Each row goes through the setter twice. For the notification type, 2 is stored; the
    // following 3 is refused, the store still holds 2, and the broadcast is sent both times.
    const Case cases[] = {
        {"EOrderStatusChanged", &Manager::setEOrderStatus, &Manager::eOrderStatus, &TRVPersistentManager::m_eOrderStatus, 1, 5},
        {"NotificationStatusChanged", &Manager::setNotificationStatus, &Manager::notificationStatus,
         &TRVPersistentManager::m_notificationStatus, 1, -1},
        {"SoundStatusChanged", &Manager::setSoundStatus, &Manager::soundStatus, &TRVPersistentManager::m_soundStatus, 1, 2},
        {"ShakeStatusChanged", &Manager::setShakeStatus, &Manager::shakeStatus, &TRVPersistentManager::m_shakeStatus, 1, 7},
        {"NotificationTypeChanged", &Manager::setNotificationType, &Manager::notificationType,
         &TRVPersistentManager::m_notificationType, 2, 3},
        {"CountryChanged", &Manager::setCountryCode, &Manager::countryCode, &TRVPersistentManager::m_countryCode, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broadcast);
        listener.heard.clear();
        (facade().*c.set)(c.accepted);
        EXPECT_EQ((facade().*c.get)(), c.accepted);
        EXPECT_EQ((store().*c.stored)(), c.accepted);
        (facade().*c.set)(c.refused);
        EXPECT_EQ((store().*c.stored)(), c.accepted) << "a refused value leaves the stored one";

        // One broadcast for the accepted call and one for the refused call.
        ASSERT_EQ(listener.heard.size(), 2u);
        for (const HeardBroadcast& heard : listener.heard) {
            EXPECT_EQ(heard.name, QString::fromLatin1(c.broadcast));
            EXPECT_FALSE(heard.hasRecord) << "settings changes carry no record";
        }
    }
}

TEST_F(FacadeSettings, ReLoginRemindersAreStoredWithoutABroadcast)
{
    // The starting values are checked first, because each setter below writes the opposite and the
    // change would otherwise prove nothing.
    EXPECT_TRUE(facade().reLoginRemind());
    EXPECT_FALSE(facade().isReLoginRemindPoped());
    facade().setReLoginRemind(false);
    facade().setIsReLoginRemindPoped(true);
    EXPECT_FALSE(store().m_reLoginRemind());
    EXPECT_TRUE(store().m_isReLoginRemindPoped());
    EXPECT_FALSE(facade().reLoginRemind());
    EXPECT_TRUE(facade().isReLoginRemindPoped());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(FacadeSettings, TheRegionNotificationComesBeforeTheCountryBroadcast)
{
    QStringList order;
    QObject receiver;
    platform::NotificationCenter::defaultCenter().addObserver(
        &receiver, QStringLiteral("TRVRegionTypeDidChangedNotification"),
        [&](const platform::Notification& n) { order << QStringLiteral("region %1").arg(n.object.toInt()); });
    // Reads the region type at the moment of the broadcast, which shows that the new region is
    // already in place when listeners hear of the country.
    listener.onHeard = [&](const QString& name, const TRVOutputUIData*) {
        order << name + QStringLiteral(" in region %1").arg(facade().regionType());
    };

    facade().setCountryCode(2); // Hong Kong
    facade().setCountryCode(3); // Macau: the same region type, no notification
    facade().setCountryCode(5); // Japan
    // An unknown code changes neither the region nor its notification count, but is still
    // broadcast. Four calls thus give four country broadcasts and only two notifications, for the
    // moves to region 1 and to region 2.
    facade().setCountryCode(42);
    EXPECT_EQ(order, (QStringList{"region 1", "CountryChanged in region 1", "CountryChanged in region 1",
                                  "region 2", "CountryChanged in region 2", "CountryChanged in region 2"}));
}

TEST_F(FacadeSettings, LoginStateAndMemberComparison)
{
    struct Case
    {
        const char* name;
        std::optional<QString> stored;
        std::optional<QString> given;
        bool isLogin;
        bool sameMember;
    };
    // The comparison fails only when a number is stored and a different one is given. With nothing
    // stored, or none given, it reports the same member; an empty stored number counts as stored
    // for the comparison but not as a login.
    const Case cases[] = {
        {"nothing stored", std::nullopt, QStringLiteral("M2"), false, true},
        {"empty number stored", QStringLiteral(""), QStringLiteral("M2"), false, false},
        {"stored, none given", QStringLiteral("M1"), std::nullopt, true, true},
        {"stored, the same given", QStringLiteral("M1"), QStringLiteral("M1"), true, true},
        {"stored, another given", QStringLiteral("M1"), QStringLiteral("M2"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        if (c.stored)
            defaults.setString(QStringLiteral("UserID"), *c.stored); // the store itself refuses ""
        else
            defaults.remove(QStringLiteral("UserID"));
        EXPECT_EQ(facade().isLogin(), c.isLogin);
        EXPECT_EQ(facade().compareUserID(c.given), c.sameMember);
    }
}

TEST_F(FacadeSettings, RegionTableHotlineAndStorePageFollowTheStoredCodes)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // Region 7 has no table, and the answer is then nullopt rather than some default name.
    const std::pair<int, std::optional<QString>> tables[] = {
        {0, QStringLiteral("Mainland")}, {1, QStringLiteral("HMT")}, {2, QStringLiteral("Overseas")}, {7, std::nullopt}};
    for (const auto& [regionType, table] : tables) {
        defaults.setInteger(QStringLiteral("RegionType"), regionType);
        EXPECT_EQ(facade().regionLocalTable(), table) << regionType;
    }

    const QString mainlandPage = facade().itunesAppStoreURL(); // nothing stored: country 0
    // A set drops repeats, so nine entries at the end mean that codes 0 to 8 all have different
    // numbers. Codes 9 to 11 still give a list of one element, but an empty one.
    QSet<QString> hotlines;
    for (int code = 0; code <= 11; ++code) {
        SCOPED_TRACE(code);
        defaults.setInteger(QStringLiteral("CountryCode"), code);
        const QStringList hotline = facade().hotline();
        ASSERT_EQ(hotline.size(), 1);
        if (code <= 8) {
            EXPECT_FALSE(hotline.front().isEmpty());
            hotlines.insert(hotline.front());
        } else {
            EXPECT_EQ(hotline.front(), QStringLiteral(""));
        }
        if (code == 0)
            EXPECT_EQ(facade().itunesAppStoreURL(), mainlandPage);
        else
            EXPECT_NE(facade().itunesAppStoreURL(), mainlandPage);
        // There are just two store pages in this range: one for code 0 and one shared by the rest.
        // Code 1 is stored for a moment to fetch the shared page, and the loop's code is put back
        // before the comparison.
        if (code > 1) {
            defaults.setInteger(QStringLiteral("CountryCode"), 1);
            const QString otherPage = facade().itunesAppStoreURL();
            defaults.setInteger(QStringLiteral("CountryCode"), code);
            EXPECT_EQ(facade().itunesAppStoreURL(), otherPage);
        }
    }
    EXPECT_EQ(hotlines.size(), 9) << "one number per country";
}

TEST_F(FacadeSettings, InMemoryStateStartsBlankAndIsReplacedBySetters)
{
    using Manager = TRVDataControllerManager;
    const std::pair<QStringList& (Manager::*)(), void (Manager::*)(const QStringList&)> lists[] = {
        {&Manager::messageFilterArray, &Manager::setMessageFilterArray},
        {&Manager::incomingWaybillFilterArray, &Manager::setIncomingWaybillFilterArray},
        {&Manager::outgoingWaybillFilterArray, &Manager::setOutgoingWaybillFilterArray},
        {&Manager::orderFilterArray, &Manager::setOrderFilterArray},
        {&Manager::addressFilterArray, &Manager::setAddressFilterArray},
    };
    for (const auto& [get, set] : lists) {
        // The getter returns a reference, so appending through it changes the facade's own list.
        // Because the lists are visited in turn, this check also shows that filling the earlier
        // ones left this one empty.
        EXPECT_TRUE((facade().*get)().isEmpty());
        (facade().*get)() << QStringLiteral("7");
        EXPECT_EQ((facade().*get)(), QStringList{"7"});
        (facade().*set)({QStringLiteral("8"), QStringLiteral("9")});
        EXPECT_EQ((facade().*get)(), (QStringList{"8", "9"}));
    }
    // The five lists are apart: the last one set did not touch the first.
    EXPECT_EQ(facade().messageFilterArray(), (QStringList{"8", "9"}));

    EXPECT_FALSE(facade().hasPwd());
    facade().setHasPwd(true);
    EXPECT_TRUE(facade().hasPwd());

    EXPECT_EQ(facade().userLocationInfo().city(), QString());
    EXPECT_EQ(facade().userLocationInfo().latitude(), 0);
    facade().userLocationInfo().setCity(QStringLiteral("上海市"));
    EXPECT_EQ(facade().userLocationInfo().city(), QStringLiteral("上海市"));
    TRVUserLocationInfo located;
    located.setLatitude(31.2304);
    // The setter replaces the whole object instead of merging: the new one has no city, so the
    // city set above is gone.
    facade().setUserLocationInfo(located);
    EXPECT_EQ(facade().userLocationInfo().city(), QString());
    EXPECT_EQ(facade().userLocationInfo().latitude(), 31.2304);
}
