/*
 * Answers questions about the device, its screen and the user's region from Qt, the operating
 * system and the user defaults. The forms without arguments fetch the current value and pass it to
 * an overload or helper that only maps its input, so the mapping can be exercised with any machine
 * name, stored number or locale. Unrecognised input ends in a fallback or an empty optional, not
 * in an error. Reading the country can also write to the defaults.
 */
#include "TRVDeviceInfo.h"

#include "DeviceIdentifier.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QScreen>

#include <sys/utsname.h>
#include <unistd.h>

#include <thread>

namespace {

const QString kCountryCodeKey = QStringLiteral("CountryCode");
const QString kLanguagesKey = QStringLiteral("AppleLanguages");

QScreen* primaryScreen()
{
    // QGuiApplication::primaryScreen() needs a GUI application; a plain core
    // application (the stand-in server, some tools) has no screen at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::primaryScreen();
}

// A simulator reports the processor of its host instead of a device model, so the Intel names
// stand for it here.
bool isSimulator(const QString& machine)
{
    return machine.startsWith(QLatin1String("x86_64")) || machine.startsWith(QLatin1String("i386"));
}

} // namespace

QRectF TRVDeviceInfo::screenBounds()
{
    // Without a screen the rectangle is QRectF(), whose width and height are 0; screenWidth and
    // screenHeight rely on that instead of checking for a screen themselves.
    QScreen* screen = primaryScreen();
    return screen ? QRectF(screen->geometry()) : QRectF();
}

double TRVDeviceInfo::screenWidth()
{
    return screenBounds().width();
}

double TRVDeviceInfo::screenHeight()
{
    return screenBounds().height();
}

double TRVDeviceInfo::statusBarHeight()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? 20.0 : 0.0;
}

bool TRVDeviceInfo::isiPhone5()
{
    QScreen* screen = primaryScreen();
    // QScreen::size() is in device-independent pixels, so the ratio brings it to physical ones:
    // 320 x 568 at ratio 2 gives 640 x 1136. Without a screen QSize() is -1 x -1, which cannot
    // match.
    const QSize pixels = screen ? (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize() : QSize();
    return isiPhone5(machineIdentifier(), pixels);
}

bool TRVDeviceInfo::isiPhone5(const QString& machine, QSize screenPixels)
{
    // A prefix match on the hardware name decides without looking at the screen, so "iPhone5,1" to
    // "iPhone5,4" are all taken, the 5c models among them.
    if (machine.startsWith(QLatin1String("iPhone5")) || machine.startsWith(QLatin1String("iPod5")))
        return true;
    // The host's name says nothing about the simulated model, so the pixel size decides. Only the
    // upright size matches; 1136 x 640 does not.
    return isSimulator(machine) && screenPixels == QSize(640, 1136);
}

std::optional<QString> TRVDeviceInfo::getCountryCode()
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    std::optional<qint64> stored = defaults.integer(kCountryCodeKey);
    // Only a missing value is replaced. A stored number outside the table is left as it is and
    // comes back as no code.
    if (!stored) {
        defaults.setInteger(kCountryCodeKey, 0);
        defaults.synchronize();
        stored = 0;
    }
    return countryCodeOf(*stored);
}

std::optional<QString> TRVDeviceInfo::countryCodeOf(qint64 storedCountry)
{
    // The position in this table is the number kept in the user defaults. Reordering or removing
    // an entry would change the country of users who have already chosen; a new one belongs at the
    // end.
    static const char* const codes[] = {"CN", "TW", "HK", "MC", "US", "JP", "KR", "MY", "SG", "AU"};
    // Checked before the array is indexed: 0 to 9 are valid, so 1 gives "TW" while -1 and 10 give
    // none. The cast keeps the comparison signed.
    if (storedCountry < 0 || storedCountry >= qint64(std::size(codes)))
        return std::nullopt;
    return QString::fromLatin1(codes[storedCountry]);
}

QString TRVDeviceInfo::getLanguageCode()
{
    const std::optional<QStringList> languages = platform::UserDefaults::standard().stringList(kLanguagesKey);
    // A missing list falls back to the system locale. A list that is stored but empty does not:
    // value(0) then gives an empty string, which languageCodeOf turns into "en_US".
    if (!languages)
        return languageCodeOf(preferredLanguageOf(QLocale()));
    return languageCodeOf(languages->value(0));
}

QString TRVDeviceInfo::languageCodeOf(const QString& preferredLanguage)
{
    // Whole matches only: "zh-Hans-CN" is not "zh-Hans".
    if (preferredLanguage == QLatin1String("zh-Hans"))
        return QStringLiteral("zh_CN");
    if (preferredLanguage == QLatin1String("zh-HK") || preferredLanguage == QLatin1String("zh-Hant"))
        return QStringLiteral("zh_TW");
    if (preferredLanguage == QLatin1String("ja"))
        return QStringLiteral("ja_JP");
    if (preferredLanguage == QLatin1String("ko"))
        return QStringLiteral("ko_KR");
    return QStringLiteral("en_US");
}

// Produces the exact spellings languageCodeOf compares with, so the two must change together. A
// locale without a case of its own keeps its Qt name, such as "fr_FR", which matches nothing there
// and ends as "en_US".
QString TRVDeviceInfo::preferredLanguageOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        switch (locale.territory()) {
        case QLocale::China:
        case QLocale::Singapore:
            return QStringLiteral("zh-Hans");
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macau:
            return QStringLiteral("zh-Hant");
        default:
            return locale.name();
        }
    case QLocale::Japanese:
        return QStringLiteral("ja");
    case QLocale::Korean:
        return QStringLiteral("ko");
    default:
        return locale.name();
    }
}

QString TRVDeviceInfo::getDeviceType()
{
    return getDeviceType(machineIdentifier());
}

QString TRVDeviceInfo::getDeviceType(const QString& machine)
{
    // Built once, on the first call, by turning the rows from model with identifiers into
    // identifier to model; later calls cost one hash lookup.
    static const QHash<QString, QString> models = [] {
        const struct
        {
            const char* model;
            QStringList identifiers;
        } rows[] = {
            {"iPod Touch", {"iPod1,1", "iPod2,1", "iPod3,1", "iPod4,1"}},
            {"iPhone", {"iPhone1,1", "iPhone1,2", "iPhone2,1"}},
            {"iPad", {"iPad1,1", "iPad3,1", "iPad3,4"}},
            {"iPad 2", {"iPad2,1"}},
            {"iPhone 4", {"iPhone3,1"}},
            {"iPhone 4S", {"iPhone4,1"}},
            {"iPhone 5", {"iPhone5,1", "iPhone5,2"}},
            {"iPad Mini", {"iPad2,5", "iPad4,4", "iPad4,5"}},
            {"iPhone 5c", {"iPhone5,3", "iPhone5,4"}},
            {"iPhone 5s", {"iPhone6,1", "iPhone6,2"}},
            {"iPad Air", {"iPad4,1", "iPad4,2"}},
        };
        QHash<QString, QString> table;
        for (const auto& row : rows) {
            for (const QString& identifier : row.identifiers)
                table.insert(identifier, QString::fromLatin1(row.model));
        }
        return table;
    }();
    // The exact identifier goes first because the family checks below are coarser: "iPad2,5" is an
    // "iPad Mini" here but would be a plain "iPad" there. An unlisted "iPhone7,2" falls through to
    // "iPhone", and a name with no family in it, even an empty one, becomes "simulator".
    if (const auto found = models.constFind(machine); found != models.constEnd())
        return *found;
    if (machine.contains(QLatin1String("iPod")))
        return QStringLiteral("iPod Touch");
    if (machine.contains(QLatin1String("iPad")))
        return QStringLiteral("iPad");
    if (machine.contains(QLatin1String("iPhone")))
        return QStringLiteral("iPhone");
    return QStringLiteral("simulator");
}

QString TRVDeviceInfo::machineIdentifier()
{
    // The machine does not change while the program runs; every request's
    // header names it.
    static const QString machine = [] {
        utsname name{};
        // A failed uname gives an empty name, and that result is kept for the rest of the process
        // like a good one.
        return uname(&name) == 0 ? QString::fromLatin1(name.machine) : QString();
    }();
    return machine;
}

std::optional<QString> TRVDeviceInfo::getCarrier()
{
    return std::nullopt;
}

QString TRVDeviceInfo::getDeviceID()
{
    return platform::DeviceIdentifier::current();
}

QString TRVDeviceInfo::clientVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    // TRV_CLIENT_VERSION has to be defined as a quoted string, since QStringLiteral accepts only a
    // literal.
    return version.isEmpty() ? QStringLiteral(TRV_CLIENT_VERSION) : version;
}

int getCountOfCores()
{
    // The standard lets hardware_concurrency return 0 when the count is unknown, and sysconf
    // returns -1 on failure, hence the two fallbacks before settling for 1.
    const unsigned int reported = std::thread::hardware_concurrency();
    if (reported > 0)
        return static_cast<int>(reported);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}
