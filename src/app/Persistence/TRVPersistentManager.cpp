#include "Persistence/TRVPersistentManager.h"

#include "Common/TRVNotificationNames.h"

#include "DataController/Common/DataModel/Persistence/TRVServerUpdateTimePersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVMemberCaches.h"
#include "Persistence/TRVMemberChange.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"

#include <QDateTime>

#include <array>
#include <atomic>

namespace {

const QString kUserID = QStringLiteral("UserID");
const QString kUserName = QStringLiteral("UserName");
const QString kNickName = QStringLiteral("NickName");
const QString kBindMobile = QStringLiteral("BindMobile");
const QString kLastLeftUserID = QStringLiteral("TRVLastLeftUserID");
const QString kIsFirstStartUp = QStringLiteral("IsFirstStartUp");
const QString kIsFirstLoad = QStringLiteral("IsFirstLoad");
const QString kReLoginRemind = QStringLiteral("ReLoginRemind");
const QString kIsReLoginRemindPoped = QStringLiteral("IsReLoginRemindPoped");
const QString kRegionType = QStringLiteral("RegionType");
const QString kCountryCode = QStringLiteral("CountryCode");
const QString kEOrderStatus = QStringLiteral("EOrderStatus");
const QString kNotificationStatus = QStringLiteral("NotificationStatus");
const QString kSoundStatus = QStringLiteral("SoundStatus");
const QString kShakeStatus = QStringLiteral("ShakeStatus");
const QString kNotificationType = QStringLiteral("NotificationType");
const QString kShopSearchHistory = QStringLiteral("LanxShopSearchHistory");
// The history's entries made with the stored member's address book.
const QString kMembersShopSearches = QStringLiteral("TRVMembersShopSearches");
const QString kCourierImageUrlPrefix = QStringLiteral("CourierImageUrlPrefix");
const QString kCourierImageUrlPrefixServer = QStringLiteral("CourierImageUrlPrefixServer");

const QString kSearchSeparator = QStringLiteral("$#$");
constexpr int kSearchHistoryLimit = 5;

std::atomic<TRVPersistentManager*> sharedOverride{nullptr};

} // namespace

TRVPersistentManager::TRVPersistentManager()
{
    removeIncompatibleSearchHistory();
    // A logout whose process ended between emptying the member's tables and
    // forgetting the member is finished here: the member is logged out, as
    // the tables already say.
    if (text(kUserID) && TRVMemberCaches::emptiedByLogout())
        forgetMember();
}

TRVPersistentManager& TRVPersistentManager::getInstance()
{
    if (TRVPersistentManager* manager = sharedOverride.load())
        return *manager;
    static TRVPersistentManager instance;
    return instance;
}

void TRVPersistentManager::setShared(TRVPersistentManager* manager)
{
    sharedOverride.store(manager);
}

platform::UserDefaults& TRVPersistentManager::defaults()
{
    return platform::UserDefaults::standard();
}

// --- Value kinds -------------------------------------------------------------

std::optional<QString> TRVPersistentManager::text(const QString& key) const
{
    if (!defaults().contains(key))
        return std::nullopt;
    return defaults().object(key).toString();
}

void TRVPersistentManager::setText(const QString& key, const QString& value) const
{
    if (value.isEmpty())
        return;
    defaults().setString(key, value);
    defaults().synchronize();
}

bool TRVPersistentManager::flag(const QString& key, bool absent) const
{
    if (const auto value = defaults().boolean(key))
        return *value;
    defaults().setInteger(key, absent ? 1 : 0);
    defaults().synchronize();
    return absent;
}

void TRVPersistentManager::setFlag(const QString& key, bool value) const
{
    defaults().setInteger(key, value ? 1 : 0);
    defaults().synchronize();
}

int TRVPersistentManager::integer(const QString& key) const
{
    if (const auto value = defaults().integer(key))
        return static_cast<int>(*value);
    defaults().setInteger(key, 0);
    defaults().synchronize();
    return 0;
}

void TRVPersistentManager::setInteger(const QString& key, int value, int lowest, int highest) const
{
    if (value < lowest || value > highest)
        return;
    defaults().setInteger(key, value);
    defaults().synchronize();
}

// --- Member --------------------------------------------------------------------

std::optional<QString> TRVPersistentManager::m_userID() const
{
    return text(kUserID);
}
void TRVPersistentManager::setM_userID(const QString& userID) const
{
    const TRVMemberChange::Scope change;
    // What the device keeps of another member's answers leaves before this
    // member is stored: a logout cut short or failed may have left it behind.
    // When it cannot leave, the member is stored all the same and those rows
    // stay closed to them (TRVMemberCaches::available), and the member is told.
    const bool claimed = userID.isEmpty() || TRVMemberCaches::claimFor(userID);
    // Nothing of the member who left before stays beside the one logged in now.
    if (!userID.isEmpty() && defaults().contains(kLastLeftUserID))
        defaults().remove(kLastLeftUserID);
    setText(kUserID, userID);
    if (!claimed)
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::MemberCachesUnclaimed);
}
std::optional<QString> TRVPersistentManager::m_userName() const
{
    return text(kUserName);
}
void TRVPersistentManager::setM_userName(const QString& userName) const
{
    setText(kUserName, userName);
}
std::optional<QString> TRVPersistentManager::m_nickName() const
{
    return text(kNickName);
}

void TRVPersistentManager::setM_nickName(const QString& nickName) const
{
    defaults().setString(kNickName, nickName.isNull() ? QString(QLatin1String("")) : nickName);
    defaults().synchronize();
}

std::optional<QString> TRVPersistentManager::bindMobile() const
{
    return text(kBindMobile);
}
void TRVPersistentManager::setBindMobile(const QString& mobile) const
{
    setText(kBindMobile, mobile);
}

void TRVPersistentManager::logout() const
{
    // The member's tables are emptied and marked as nobody's in one
    // transaction before the member is forgotten: a process ended in between
    // leaves either all of them (the member still logged in) or none, and a
    // start after the transaction finishes the logout. A transaction that
    // fails leaves them named for this member: the member is logged out all
    // the same, and the next member's login empties them before reading any.
    // Keeping the member instead would keep a member who asked to leave.
    clearAllCaches();
    forgetMember();
}

std::optional<QString> TRVPersistentManager::lastLeftUserID() const
{
    return text(kLastLeftUserID);
}

void TRVPersistentManager::forgetMember() const
{
    const TRVMemberChange::Scope change;
    // Written in the same flush as the member is forgotten: a restart never
    // finds nobody logged in without knowing who left.
    if (const std::optional<QString> leaving = text(kUserID); leaving && !leaving->isEmpty())
        defaults().setString(kLastLeftUserID, *leaving);
    for (const QString& key : {kUserID, kUserName, kNickName, kBindMobile}) {
        if (defaults().contains(key))
            defaults().remove(key);
    }
    // Flushed at once: a logout that a crash undid would leave the member logged in.
    defaults().synchronize();
}

// --- Flags ---------------------------------------------------------------------

bool TRVPersistentManager::m_isFirstStartUp() const
{
    return flag(kIsFirstStartUp, true);
}
void TRVPersistentManager::setM_isFirstStartUp(bool value) const
{
    setFlag(kIsFirstStartUp, value);
}
bool TRVPersistentManager::m_isFirstLoad() const
{
    return flag(kIsFirstLoad, true);
}
void TRVPersistentManager::setM_isFirstLoad(bool value) const
{
    setFlag(kIsFirstLoad, value);
}
bool TRVPersistentManager::m_reLoginRemind() const
{
    return flag(kReLoginRemind, true);
}
void TRVPersistentManager::setM_reLoginRemind(bool value) const
{
    setFlag(kReLoginRemind, value);
}
bool TRVPersistentManager::m_isReLoginRemindPoped() const
{
    return flag(kIsReLoginRemindPoped, false);
}
void TRVPersistentManager::setM_isReLoginRemindPoped(bool value) const
{
    setFlag(kIsReLoginRemindPoped, value);
}

// --- Region --------------------------------------------------------------------

int TRVPersistentManager::m_regionType() const
{
    return integer(kRegionType);
}

void TRVPersistentManager::setM_regionType(int regionType) const
{
    if (regionType < 0 || regionType > 2)
        return;
    const int previous = static_cast<int>(defaults().integer(kRegionType).value_or(0));
    setInteger(kRegionType, regionType, 0, 2);
    if (regionType != previous)
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::RegionTypeDidChanged, QVariant(regionType));
}

int TRVPersistentManager::m_countryCode() const
{
    return integer(kCountryCode);
}

void TRVPersistentManager::setM_countryCode(int countryCode) const
{
    if (countryCode < 0 || countryCode > 11)
        return;
    setInteger(kCountryCode, countryCode, 0, 11);
    setM_regionType(regionTypeForCountryCode(countryCode));
}

int TRVPersistentManager::regionTypeForCountryCode(int countryCode)
{
    // CN; TW, HK, MC; US, JP, KR, MY, SG. Codes beyond the table count as the mainland.
    static constexpr std::array<int, 9> regionTypes{0, 1, 1, 1, 2, 2, 2, 2, 2};
    if (countryCode < 0 || countryCode >= static_cast<int>(regionTypes.size()))
        return 0;
    return regionTypes[static_cast<size_t>(countryCode)];
}

// --- Switches ------------------------------------------------------------------

int TRVPersistentManager::m_eOrderStatus() const
{
    return integer(kEOrderStatus);
}
void TRVPersistentManager::setM_eOrderStatus(int value) const
{
    setInteger(kEOrderStatus, value, 0, 1);
}
int TRVPersistentManager::m_notificationStatus() const
{
    return integer(kNotificationStatus);
}
void TRVPersistentManager::setM_notificationStatus(int value) const
{
    setInteger(kNotificationStatus, value, 0, 1);
}
int TRVPersistentManager::m_soundStatus() const
{
    return integer(kSoundStatus);
}
void TRVPersistentManager::setM_soundStatus(int value) const
{
    setInteger(kSoundStatus, value, 0, 1);
}
int TRVPersistentManager::m_shakeStatus() const
{
    return integer(kShakeStatus);
}
void TRVPersistentManager::setM_shakeStatus(int value) const
{
    setInteger(kShakeStatus, value, 0, 1);
}
int TRVPersistentManager::m_notificationType() const
{
    return integer(kNotificationType);
}
void TRVPersistentManager::setM_notificationType(int value) const
{
    setInteger(kNotificationType, value, 0, 2);
}

// --- Versions and prefix -------------------------------------------------------

// The versions belong to the server that sent them (TRVServerUpdateTimePersistentData):
// one another server sent reads as none.

QString TRVPersistentManager::m_AddressUpdateTime() const
{
    using Times = TRVServerUpdateTimePersistentData;
    if (std::optional<QString> stored = Times::timeOf(Times::regionChanges))
        return *std::move(stored);
    // Local midnight, as the region data shipped with the application was dated on the device
    // (kept, so that a later change of time zone does not move it).
    const QDateTime shipped(QDate(2012, 10, 1), QTime(0, 0), Qt::LocalTime);
    const QString value = QString::number(shipped.toMSecsSinceEpoch());
    Times::store(Times::regionChanges, value);
    return value;
}

void TRVPersistentManager::setM_AddressUpdateTime(const QString& time) const
{
    using Times = TRVServerUpdateTimePersistentData;
    Times::store(Times::regionChanges, time);
}

QString TRVPersistentManager::m_ThreeInOneUpdateTime() const
{
    using Times = TRVServerUpdateTimePersistentData;
    return Times::timeOf(Times::threeInOneCities).value_or(QString(QLatin1String("")));
}

void TRVPersistentManager::setM_ThreeInOneUpdateTime(const QString& time) const
{
    using Times = TRVServerUpdateTimePersistentData;
    Times::store(Times::threeInOneCities, time);
}

// The prefix is an address of the server that sent it: started with another
// server, the application uses none of it until that server sends its own.
QString TRVPersistentManager::m_courierImageUrlPrefix() const
{
    if (text(kCourierImageUrlPrefixServer) != TRVSystemURLPersistentData::builtInServerRoot())
        return QStringLiteral(" ");
    return text(kCourierImageUrlPrefix).value_or(QStringLiteral(" "));
}

void TRVPersistentManager::setM_courierImageUrlPrefix(const QString& prefix) const
{
    if (prefix.isEmpty())
        return;
    setText(kCourierImageUrlPrefix, prefix);
    setText(kCourierImageUrlPrefixServer, TRVSystemURLPersistentData::builtInServerRoot());
}

// --- Search history ------------------------------------------------------------

std::optional<QStringList> TRVPersistentManager::m_shopSearchHistory() const
{
    return defaults().stringList(kShopSearchHistory);
}

void TRVPersistentManager::storeSearchHistory(const QStringList& history) const
{
    defaults().setStringList(kShopSearchHistory, history);
    defaults().synchronize();
}

void TRVPersistentManager::addShopSearchHistory(const QString& term) const
{
    if (term.isEmpty())
        return;
    QStringList history = m_shopSearchHistory().value_or(QStringList());
    if (history.contains(term))
        return;
    history.prepend(term);
    while (history.size() > kSearchHistoryLimit)
        history.removeLast();
    storeSearchHistory(history);
}

void TRVPersistentManager::removeObjectsInsearchHistory(const QStringList& terms) const
{
    if (terms.isEmpty())
        return;
    QStringList history = m_shopSearchHistory().value_or(QStringList());
    for (const QString& term : terms)
        history.removeAll(term);
    storeSearchHistory(history);
}

void TRVPersistentManager::removeAllShopSearchHistory() const
{
    storeSearchHistory({});
}

void TRVPersistentManager::addMembersShopSearchHistory(const QString& term) const
{
    if (term.isEmpty())
        return;
    QStringList members = defaults().stringList(kMembersShopSearches).value_or(QStringList());
    if (!members.contains(term))
        members.append(term);
    // Noted first: a search stored but not noted would outlive the member.
    defaults().setStringList(kMembersShopSearches, members);
    addShopSearchHistory(term);
}

bool TRVPersistentManager::isMembersShopSearch(const QString& term) const
{
    return !term.isEmpty() && defaults().stringList(kMembersShopSearches).value_or(QStringList()).contains(term);
}

void TRVPersistentManager::forgetMembersSearches() const
{
    const QStringList members = defaults().stringList(kMembersShopSearches).value_or(QStringList());
    if (members.isEmpty())
        return;
    defaults().remove(kMembersShopSearches);
    removeObjectsInsearchHistory(members);
}

void TRVPersistentManager::removeIncompatibleSearchHistory() const
{
    QStringList history = m_shopSearchHistory().value_or(QStringList());
    history.removeIf([](const QString& entry) { return !entry.contains(kSearchSeparator); });
    storeSearchHistory(history);
}

// --- Server URLs ---------------------------------------------------------------

QString TRVPersistentManager::effectiveTimeUrl() const
{
    return TRVSystemURLPersistentData::getEffectiveTimeUrl();
}
QString TRVPersistentManager::LanxServiceUrl() const
{
    return TRVSystemURLPersistentData::getLanxServiceUrl();
}
QString TRVPersistentManager::empUrl() const
{
    return TRVSystemURLPersistentData::getEmpUrl();
}
QString TRVPersistentManager::homeADUrl() const
{
    return TRVSystemURLPersistentData::getHomeADUrl();
}
QString TRVPersistentManager::QUBIXUrl() const
{
    return TRVSystemURLPersistentData::getQUBIXUrl();
}

// --- Local tables --------------------------------------------------------------

void TRVPersistentManager::clearAllCaches() const
{
    TRVMemberCaches::emptyForLogout();
}
