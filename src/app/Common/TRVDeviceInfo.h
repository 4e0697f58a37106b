#pragma once

#include <QRectF>
#include <QString>

#include <optional>

// What the device and the user's choices look like, read afresh on every call.
// Fills the header fields of every server request and some screen layouts.
class TRVDeviceInfo
{
public:
    TRVDeviceInfo() = delete;

    static QRectF screenBounds();
    static double screenWidth();
    static double screenHeight();
    static double statusBarHeight();
    static bool isiPhone5();

    // Two-letter code of the chosen country ("CN", "TW", ...); none for an unknown value.
    static std::optional<QString> getCountryCode();
    // The server's language code ("zh_CN", "zh_TW", "ja_JP", "ko_KR", "en_US").
    static QString getLanguageCode();
    // Model name from the machine identifier ("iPhone 5s", "simulator").
    static QString getDeviceType();
    static QString getDeviceType(const QString& machineIdentifier);
    // Name of the mobile carrier; none without a cellular service.
    static std::optional<QString> getCarrier();
    // One identifier for the device, kept across restarts and reinstallations.
    static QString getDeviceID();
    // The version shown to users ("1.0.0").
    static QString clientVersion();
};

// Number of processors (at least 1); the request queue runs twice as many requests at once.
int getCountOfCores();
