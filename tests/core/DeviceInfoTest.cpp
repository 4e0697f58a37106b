/*
 * Checks what TRVDeviceInfo reports about country, language, device model, screen, identity and
 * version, and the core count of getCountOfCores. Most tests walk a table of inputs and expected
 * answers, with SCOPED_TRACE naming the failing row. They work on process-wide state: the standard
 * UserDefaults, the default locale and the application version. Tests that need a key to be absent
 * therefore depend on a store that does not carry over what another test wrote.
 */
#include "Common/TRVDeviceInfo.h"
#include "DeviceIdentifier.h"
#include "TestSupport.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <thread>

using platform::UserDefaults;

namespace {

// Restores the process's default locale however the test ends.
class DefaultLocaleGuard
{
public:
    // m_saved is default-constructed, which copies the current default locale, and members are
    // initialised before the constructor body runs. The old locale is thus captured before
    // setDefault replaces it.
    explicit DefaultLocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

// Stored values 0 to 9 map to a code; 10, 11 and -1 give no code. An unknown value is left in the
// store as it is, unlike an absent one, which the next test expects to be stored as 0.
TEST(DeviceInfo, CountryCodeFollowsTheStoredCountry)
{
    const struct
    {
        qint64 stored;
        std::optional<QString> code;
    } cases[] = {
        {0, QStringLiteral("CN")}, {1, QStringLiteral("TW")}, {2, QStringLiteral("HK")},
        {3, QStringLiteral("MC")}, {4, QStringLiteral("US")}, {5, QStringLiteral("JP")},
        {6, QStringLiteral("KR")}, {7, QStringLiteral("MY")}, {8, QStringLiteral("SG")},
        {9, QStringLiteral("AU")}, {10, std::nullopt},        {11, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), c.stored);
        EXPECT_EQ(TRVDeviceInfo::getCountryCode(), c.code);
        EXPECT_EQ(UserDefaults::standard().integer(QStringLiteral("CountryCode")),
                  c.stored); // never rewritten
    }
}

TEST(DeviceInfo, AbsentCountryIsStoredAsChinaOnDisk)
{
    // The test means something only if nothing is stored yet, so it stops here otherwise.
    ASSERT_FALSE(UserDefaults::standard().contains(QStringLiteral("CountryCode")));
    // This call is what writes the default, so it must come before the file is read. The value has
    // to be on disk by the time it returns, as nothing here asks for a flush.
    EXPECT_EQ(TRVDeviceInfo::getCountryCode(), QStringLiteral("CN"));
    // Read the file itself: another store in this process would share the unsaved values.
    QFile file(UserDefaults::standard().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("CountryCode=0"));
    EXPECT_EQ(UserDefaults::standard().integer(QStringLiteral("CountryCode")), 0);
}

// The whole text must match: zh-Hans gives zh_CN, but zh-Hans-CN falls through to en_US although
// it begins the same way. An empty stored list and an empty first entry also give en_US.
TEST(DeviceInfo, LanguageCodeComparesTheFirstPreferredLanguageWhole)
{
    const struct
    {
        QStringList languages;
        const char* code;
    } cases[] = {
        {{QStringLiteral("zh-Hans"), QStringLiteral("ja")}, "zh_CN"},
        {{QStringLiteral("zh-HK")}, "zh_TW"},
        {{QStringLiteral("zh-Hant")}, "zh_TW"},
        {{QStringLiteral("ja")}, "ja_JP"},
        {{QStringLiteral("ko"), QStringLiteral("zh-Hans")}, "ko_KR"},
        {{QStringLiteral("zh-Hans-CN")}, "en_US"}, // a region suffix is no match
        {{QStringLiteral("ja-JP")}, "en_US"},
        {{QStringLiteral("en"), QStringLiteral("zh-Hans")}, "en_US"}, // only the first counts
        {{QStringLiteral("")}, "en_US"},
        {{}, "en_US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString());
        UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), c.languages);
        EXPECT_EQ(TRVDeviceInfo::getLanguageCode(), QLatin1String(c.code));
    }
}

// Covers both steps from locale to code: zh_HK becomes zh-Hant, which becomes zh_TW. A locale
// without a mapping keeps its own name, so en_GB stays en_GB and then falls to en_US.
TEST(DeviceInfo, WithoutAStoredListTheLanguageComesFromTheLocale)
{
    const struct
    {
        const char* locale;
        const char* preferred;
        const char* code;
    } cases[] = {
        {"zh_CN", "zh-Hans", "zh_CN"}, {"zh_SG", "zh-Hans", "zh_CN"}, {"zh_TW", "zh-Hant", "zh_TW"},
        {"zh_HK", "zh-Hant", "zh_TW"}, {"zh_MO", "zh-Hant", "zh_TW"}, {"ja_JP", "ja", "ja_JP"},
        {"ko_KR", "ko", "ko_KR"},      {"en_GB", "en_GB", "en_US"},   {"de_DE", "de_DE", "en_US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QLatin1String(c.locale));
        EXPECT_EQ(TRVDeviceInfo::preferredLanguageOf(locale), QLatin1String(c.preferred));
        // getLanguageCode takes no locale and reads the process default, so it is set here. The
        // guard lives for one pass of the loop, which undoes the change before the next row.
        DefaultLocaleGuard guard(locale);
        EXPECT_EQ(TRVDeviceInfo::getLanguageCode(), QLatin1String(c.code));
    }
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AppleLanguages"))); // derived, not stored
}

// The full identifier decides, since one family number covers several models: iPad4,1 is an iPad
// Air and iPad4,4 an iPad Mini. An identifier naming no known family, the empty one included,
// gives simulator.
TEST(DeviceInfo, ModelNameFromTheMachineIdentifier)
{
    const struct
    {
        const char* identifier;
        const char* model;
    } cases[] = {
        {"iPod1,1", "iPod Touch"},
        {"iPod4,1", "iPod Touch"},
        {"iPhone1,1", "iPhone"},
        {"iPhone2,1", "iPhone"},
        {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad 2"},
        {"iPad3,1", "iPad"},
        {"iPad3,4", "iPad"},
        {"iPhone3,1", "iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,1", "iPhone 5"},
        {"iPhone5,2", "iPhone 5"},
        {"iPad2,5", "iPad Mini"},
        {"iPad4,4", "iPad Mini"},
        {"iPad4,5", "iPad Mini"},
        {"iPhone5,3", "iPhone 5c"},
        {"iPhone5,4", "iPhone 5c"},
        {"iPhone6,1", "iPhone 5s"},
        {"iPhone6,2", "iPhone 5s"},
        {"iPad4,1", "iPad Air"},
        {"iPad4,2", "iPad Air"},
        // Not in the table: classified by what the identifier contains.
        {"iPhone7,2", "iPhone"},
        {"iPad5,3", "iPad"},
        {"iPod5,1", "iPod Touch"},
        {"x86_64", "simulator"},
        {"i386", "simulator"},
        {"aarch64", "simulator"},
        {"", "simulator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(TRVDeviceInfo::getDeviceType(QLatin1String(c.identifier)), QLatin1String(c.model));
    }
    EXPECT_FALSE(TRVDeviceInfo::machineIdentifier().isEmpty());
    // The form without an argument must agree with the explicit one fed this machine's identifier,
    // so the test holds on whatever machine runs it.
    EXPECT_EQ(TRVDeviceInfo::getDeviceType(),
              TRVDeviceInfo::getDeviceType(TRVDeviceInfo::machineIdentifier()));
}

// For device identifiers the pixels do not count: iPod5,1 is true at 320 x 480 and iPhone6,1 false
// at 640 x 1136. For x86_64 and i386 the size decides, and it must be upright, so 1136 x 640 is
// false. aarch64 is named a simulator by getDeviceType, yet gets no screen test here.
TEST(DeviceInfo, IsiPhone5ByIdentifierOrBySimulatedScreen)
{
    const struct
    {
        const char* identifier;
        QSize pixels;
        bool expected;
    } cases[] = {
        {"iPhone5,2", QSize(), true},           {"iPod5,1", QSize(320, 480), true},
        {"iPhone6,1", QSize(640, 1136), false}, {"x86_64", QSize(640, 1136), true},
        {"i386", QSize(640, 1136), true},       {"x86_64", QSize(1136, 640), false},
        {"x86_64", QSize(750, 1334), false},    {"x86_64", QSize(), false},
        {"aarch64", QSize(640, 1136), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(TRVDeviceInfo::isiPhone5(QLatin1String(c.identifier), c.pixels), c.expected);
    }
}

TEST(DeviceInfo, ScreenMetricsComeFromThePrimaryScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Stops the test before the pointer is used below when there is no screen.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TRVDeviceInfo::screenBounds(), QRectF(screen->geometry()));
    EXPECT_EQ(TRVDeviceInfo::screenWidth(), screen->geometry().width());
    EXPECT_EQ(TRVDeviceInfo::screenHeight(), screen->geometry().height());
    EXPECT_EQ(TRVDeviceInfo::statusBarHeight(), 20.0);
    // Qt gives the size in device-independent units, while isiPhone5 expects real pixels. A 320 x
    // 568 screen at ratio 2 becomes 640 x 1136.
    const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    EXPECT_EQ(TRVDeviceInfo::isiPhone5(),
              TRVDeviceInfo::isiPhone5(TRVDeviceInfo::machineIdentifier(), pixels));
}

TEST(DeviceInfo, IdentityCarrierAndVersion)
{
    EXPECT_FALSE(TRVDeviceInfo::getCarrier().has_value());

    const QString id = TRVDeviceInfo::getDeviceID();
    EXPECT_EQ(id, platform::DeviceIdentifier::current());
    // Dropping the cached identifier forces the next call to obtain it again, so equality shows
    // that it outlives the cache.
    platform::DeviceIdentifier::resetCache();
    EXPECT_EQ(TRVDeviceInfo::getDeviceID(), id);

    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.10.3"));
    EXPECT_EQ(TRVDeviceInfo::clientVersion(), QStringLiteral("2.10.3"));
    // With no application version set, the compiled-in TRV_CLIENT_VERSION is expected instead.
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(TRVDeviceInfo::clientVersion(), QStringLiteral(TRV_CLIENT_VERSION));
    // The version belongs to the whole process. The checks above are EXPECTs, which do not leave
    // the test on failure, so this line is still reached.
    QCoreApplication::setApplicationVersion(saved);
}

TEST(DeviceInfo, CountOfCoresIsWhatTheSystemReportsAndAtLeastOne)
{
    EXPECT_GE(getCountOfCores(), 1);
    // The standard allows hardware_concurrency() to return 0 when the count is unknown; then the
    // lower bound of 1 is the sole check.
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_EQ(getCountOfCores(), static_cast<int>(std::thread::hardware_concurrency()));
    }
}
