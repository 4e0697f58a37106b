#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QLocale;

// What the device and the user's choices look like, read afresh on every call.
// Fills the header fields of every server request and some screen layouts.
class TRVDeviceInfo
{
public:
    TRVDeviceInfo() = delete;

    // The primary screen in points; the zero rectangle and 0 without one.
    static QRectF screenBounds();
    static double screenWidth();
    static double screenHeight();
    // The window draws a 20-point status strip; 0 without a GUI application.
    static double statusBarHeight();
    // Whether the guide pages take their 640 x 1136 pictures.
    static bool isiPhone5();
    static bool isiPhone5(const QString& machineIdentifier, QSize screenPixels);

    // Two-letter code of the chosen country ("CN", "TW", ...); none for an unknown
    // value. Stores 0 ("CN") when no country has been chosen yet.
    static std::optional<QString> getCountryCode();
    static std::optional<QString> countryCodeOf(qint64 storedCountry);

    // The server's language code ("zh_CN", "zh_TW", "ja_JP", "ko_KR", "en_US")
    // from the first preferred language.
    static QString getLanguageCode();
    static QString languageCodeOf(const QString& preferredLanguage);
    // The preferred language in the phone's form ("zh-Hans", "ja") for a locale,
    // used when no preferred-language list has been stored.
    static QString preferredLanguageOf(const QLocale& locale);

    // Model name from the machine identifier ("iPhone 5s", "simulator").
    static QString getDeviceType();
    static QString getDeviceType(const QString& machineIdentifier);
    // The machine field of the operating system's name ("x86_64").
    static QString machineIdentifier();

    // Name of the mobile carrier; none without a cellular service (always, here).
    static std::optional<QString> getCarrier();
    // One identifier for the device, kept across restarts.
    static QString getDeviceID();
    // The version shown to users ("1.0.0").
    static QString clientVersion();
};

// Number of processors (at least 1); the request queue runs twice as many requests at once.
int getCountOfCores();
