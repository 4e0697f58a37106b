// The facade's pass-throughs to the settings store and the values derived from it.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Common/TRVDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include <array>

namespace {

// The instance is fetched at each use instead of being held in a namespace-scope reference, so
// nothing here depends on the order in which static objects are initialised.
const TRVPersistentManager& settingsStore() { return TRVPersistentManager::getInstance(); }

// Customer service by country code: CN, TW, HK, MC, US, JP, KR, MY, SG.
constexpr std::array<const char*, 9> kHotlines{
    "400-886-6808",   "0800-268-268",  "2730-6808",      "2872-6808",      "1-888-668-6808",
    "0120-68-6808",   "1588-6808",     "1-800-88-6808",  "6545-6808",
};

// Chosen by itunesAppStoreURL for country code 0 alone.
const char* const kChineseStorePage = "https://apps.apple.com/cn/app/trelvo/id1021856808";
const char* const kUSStorePage = "https://apps.apple.com/us/app/trelvo/id1021856808";

} // namespace

// The stored member number is the only criterion: no session or server is asked, and an empty
// number counts as logged out just like a missing one.
bool TRVDataControllerManager::isLogin() const
{
    const std::optional<QString> userID = settingsStore().m_userID();
    return userID && !userID->isEmpty();
}

// Reports a difference only when both numbers are known. Stored "A1" against "A2" gives false, but
// with nothing stored, or nothing passed in, the result is true. A true result is therefore no
// proof that someone is logged in; isLogin answers that.
bool TRVDataControllerManager::compareUserID(const std::optional<QString>& userID) const
{
    const std::optional<QString> stored = settingsStore().m_userID();
    if (!stored || !userID)
        return true;
    return *stored == *userID;
}

// The table follows the region type, not the country code.
std::optional<QString> TRVDataControllerManager::regionLocalTable() const
{
    return TRVDataController::regionLocalTableForRegionType(regionType());
}

int TRVDataControllerManager::regionType() const { return settingsStore().m_regionType(); }
int TRVDataControllerManager::countryCode() const { return settingsStore().m_countryCode(); }

// The store posts the region change (when there is one) before this broadcast starts.
void TRVDataControllerManager::setCountryCode(int countryCode)
{
    // Stored first, so that a listener asking countryCode() during the broadcast gets the new
    // value. The broadcast also goes out when the code is unchanged.
    settingsStore().setM_countryCode(countryCode);
    send(&TRVDataControllerInterface::TRVDataController_CountryChanged, nullptr);
}

// The two reminder flags are plain pass-throughs: unlike the other setters here, theirs send no
// broadcast.
bool TRVDataControllerManager::reLoginRemind() const { return settingsStore().m_reLoginRemind(); }
void TRVDataControllerManager::setReLoginRemind(bool remind) { settingsStore().setM_reLoginRemind(remind); }
bool TRVDataControllerManager::isReLoginRemindPoped() const { return settingsStore().m_isReLoginRemindPoped(); }
void TRVDataControllerManager::setIsReLoginRemindPoped(bool poped) { settingsStore().setM_isReLoginRemindPoped(poped); }

// The switches broadcast also after a refused value, so that a screen that
// showed the refused value goes back to the stored one.
int TRVDataControllerManager::eOrderStatus() const { return settingsStore().m_eOrderStatus(); }
void TRVDataControllerManager::setEOrderStatus(int status)
{
    settingsStore().setM_eOrderStatus(status);
    // The null record means that the event carries no value. Listeners have to read
    // eOrderStatus(), which also gives the right answer after a refusal, when the argument passed
    // in would not.
    send(&TRVDataControllerInterface::TRVDataController_EOrderStatusChanged, nullptr);
}

int TRVDataControllerManager::notificationStatus() const { return settingsStore().m_notificationStatus(); }
void TRVDataControllerManager::setNotificationStatus(int status)
{
    settingsStore().setM_notificationStatus(status);
    // Listeners read the value back through notificationStatus().
    send(&TRVDataControllerInterface::TRVDataController_NotificationStatusChanged, nullptr);
}

int TRVDataControllerManager::soundStatus() const { return settingsStore().m_soundStatus(); }
void TRVDataControllerManager::setSoundStatus(int status)
{
    settingsStore().setM_soundStatus(status);
    // Sent after the store call, so soundStatus() is already settled when listeners ask.
    send(&TRVDataControllerInterface::TRVDataController_SoundStatusChanged, nullptr);
}

int TRVDataControllerManager::shakeStatus() const { return settingsStore().m_shakeStatus(); }
void TRVDataControllerManager::setShakeStatus(int status)
{
    settingsStore().setM_shakeStatus(status);
    send(&TRVDataControllerInterface::TRVDataController_ShakeStatusChanged, nullptr);
}

int TRVDataControllerManager::notificationType() const { return settingsStore().m_notificationType(); }
void TRVDataControllerManager::setNotificationType(int type)
{
    settingsStore().setM_notificationType(type);
    // The type has its own event, apart from that of notificationStatus; a screen showing both has
    // to handle both.
    send(&TRVDataControllerInterface::TRVDataController_NotificationTypeChanged, nullptr);
}

// The country code is the index into the table: 3 gives the fourth entry, "2872-6808". For -1 or 9
// the list holds one empty text, so the result has exactly one element in either case and a caller
// may take the first without checking.
QStringList TRVDataControllerManager::hotline() const
{
    const int code = countryCode();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (code < 0 || code >= static_cast<int>(kHotlines.size()))
        return {QString(QLatin1String(""))};
    return {QString::fromLatin1(kHotlines[static_cast<size_t>(code)])};
}

QString TRVDataControllerManager::itunesAppStoreURL() const
{
    // Country code 1 and a code outside the hotline table both get the US page.
    return QString::fromLatin1(countryCode() == 0 ? kChineseStorePage : kUSStorePage);
}
