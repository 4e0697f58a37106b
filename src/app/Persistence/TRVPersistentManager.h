#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace platform {
class UserDefaults;
}
class TRVWaybillQueryHistoryPersistentData;
class TRVRegionPersistentData;
class TRVThreeInOnePersistentData;

// The application's settings and the logged-in member, kept in the user
// defaults, plus the server URLs of the URL table.
//
// The store keeps no state of its own: every getter reads the user defaults
// again (writing its default back when the key is absent, except where noted)
// and every accepted setter writes through and flushes at once, so a value
// survives an abrupt end of the process. Refused values (out of range,
// empty texts) are dropped silently.
class TRVPersistentManager
{
public:
    // Drops search-history entries of an older, incompatible form.
    TRVPersistentManager();
    ~TRVPersistentManager() = default;
    TRVPersistentManager(const TRVPersistentManager&) = delete;
    TRVPersistentManager& operator=(const TRVPersistentManager&) = delete;

    // The process-wide store, made on first use; a test may put another in place.
    static TRVPersistentManager& getInstance();
    static void setShared(TRVPersistentManager* manager); // nullptr restores the process-wide one

    // Puts a store in place for the lifetime of the guard.
    class ScopedShared
    {
    public:
        explicit ScopedShared(TRVPersistentManager& manager) { setShared(&manager); }
        ~ScopedShared() { setShared(nullptr); }
        ScopedShared(const ScopedShared&) = delete;
        ScopedShared& operator=(const ScopedShared&) = delete;
    };

    // Member. Logged in means a non-empty member number. The number, the name
    // and the bound mobile can only be forgotten through logout().
    std::optional<QString> m_userID() const;
    void setM_userID(const QString& userID) const;
    std::optional<QString> m_userName() const;
    void setM_userName(const QString& userName) const;
    std::optional<QString> m_nickName() const;
    void setM_nickName(const QString& nickName) const; // a null text is stored as ""
    std::optional<QString> bindMobile() const;
    void setBindMobile(const QString& mobile) const;
    // Empties the member's first-page caches, then forgets the member; every
    // other setting stays. Storing another member number empties the caches
    // too, so that one member never sees what was kept for another.
    void logout() const;
    // The member number that logged out last, kept with the logout and
    // forgotten at the next login: whom what comes while nobody is logged in
    // is meant for, in this run or after a restart. None where nobody has
    // logged out since the last login, or ever on this device.
    std::optional<QString> lastLeftUserID() const;

    // Flags; absent: true, except m_isReLoginRemindPoped (false).
    bool m_isFirstStartUp() const;
    void setM_isFirstStartUp(bool value) const;
    bool m_isFirstLoad() const;
    void setM_isFirstLoad(bool value) const;
    bool m_reLoginRemind() const;
    void setM_reLoginRemind(bool value) const;
    bool m_isReLoginRemindPoped() const;
    void setM_isReLoginRemindPoped(bool value) const;

    // Region type 0 mainland, 1 Hong Kong/Macau/Taiwan, 2 overseas. A real
    // change posts "TRVRegionTypeDidChangedNotification" with the new type.
    int m_regionType() const;
    void setM_regionType(int regionType) const;
    // Country code 0 to 11; setting it also sets the region type of the country.
    int m_countryCode() const;
    void setM_countryCode(int countryCode) const;
    static int regionTypeForCountryCode(int countryCode);

    // Switches: 0 or 1; the notification type 0 to 2.
    int m_eOrderStatus() const;
    void setM_eOrderStatus(int value) const;
    int m_notificationStatus() const;
    void setM_notificationStatus(int value) const;
    int m_soundStatus() const;
    void setM_soundStatus(int value) const;
    int m_shakeStatus() const;
    void setM_shakeStatus(int value) const;
    int m_notificationType() const;
    void setM_notificationType(int value) const;

    // Versions of the local region data, in the server's millisecond text form.
    QString m_AddressUpdateTime() const; // absent: local midnight of 2012-10-01
    void setM_AddressUpdateTime(const QString& time) const;
    QString m_ThreeInOneUpdateTime() const; // absent: ""
    void setM_ThreeInOneUpdateTime(const QString& time) const;
    // Base of courier pictures; absent, or sent by another server than the
    // one given now: " ", not written back.
    QString m_courierImageUrlPrefix() const;
    void setM_courierImageUrlPrefix(const QString& prefix) const;

    // Service-point search terms ("region$#$address"), newest first, at most 5.
    std::optional<QStringList> m_shopSearchHistory() const;
    void addShopSearchHistory(const QString& term) const;
    void removeObjectsInsearchHistory(const QStringList& terms) const;
    void removeAllShopSearchHistory() const;
    void removeIncompatibleSearchHistory() const;
    // A search made with an entry of the stored member's address book: kept in
    // the history like any other, and also noted as the member's, so that
    // forgetMembersSearches() takes it out when that member leaves.
    void addMembersShopSearchHistory(const QString& term) const;
    // The member stored has left: the searches made with their book leave the history.
    void forgetMembersSearches() const;
    // Whether a search of the history was made with an entry of the member's book.
    bool isMembersShopSearch(const QString& term) const;

    // Server URLs of the URL table (or their built-in defaults).
    QString effectiveTimeUrl() const;
    QString LanxServiceUrl() const;
    QString empUrl() const;
    QString homeADUrl() const;
    QString QUBIXUrl() const; // the endpoint of every server call

    QString welcomeImagesMaxCode() const { return QStringLiteral("2"); }

    // Local tables: one method per table operation.
    // Every member cache, all or nothing (TRVMemberCaches).
    void clearAllCaches() const;

    // Waybill numbers answered successfully, newest first; clearing forgets them all.
    QList<TRVWaybillQueryHistoryPersistentData> m_queryWaybillHistoryArray() const;
    void clearQueryWaybillHistoryCaches() const;
    // The member's memo on a waybill; none for a missing or empty number and
    // for a number without a memo row.
    std::optional<QString> waybillMemoByWaybillID(const std::optional<QString>& waybillID) const;

    // --- Waybill lists
    // Empties the first pages the received and sent waybill lists keep.
    void clearWaybillListCaches() const;

    // --- Region and address book (TRVPersistentManagerRegion.cpp)
    // The region finders, on the table of the language type (0 simplified
    // Chinese, 1 traditional Chinese, any other value English); the city ids
    // always come from the simplified Chinese table. The county finder takes
    // the city's name.
    QList<TRVRegionPersistentData> allCountrysWithLanguageType(int languageType) const;
    QList<TRVRegionPersistentData> provincesByCountryID(const QString& countryID, int languageType) const;
    QList<TRVRegionPersistentData> citysByProvinceID(const QString& provinceID, int languageType,
                                                     const QString& countryID) const;
    QList<TRVRegionPersistentData> countiesByCityID(const QString& cityName, int languageType,
                                                    const QString& countryID) const;
    QList<TRVRegionPersistentData> HMT_provincesByCountryID(const QString& countryID, int languageType) const;
    QList<TRVRegionPersistentData> citiesIDByCountryID(const QString& countryID) const;
    // "province_id", "city_id" and "county_id" of the first simplified Chinese
    // place with the names given (empty names are not compared); a key only
    // when its id is not empty; empty when nothing matches or no name is given.
    QVariantMap getCodesWithProvinceName(const QString& provinceName, const QString& cityName,
                                         const QString& countyName) const;
    // The three-in-one table: every row; every "D" row of a county; the first
    // "A" row of a county, "C" row of a city and "D" row of a keyword.
    QList<TRVThreeInOnePersistentData> getAllThreeInOneCityInfo() const;
    QList<TRVThreeInOnePersistentData> getRecordByCountyIdAndCodeTypeD(const QString& countyID) const;
    std::optional<TRVThreeInOnePersistentData> getRecordByCountyIdAndCodeType(const QString& countyID) const;
    std::optional<TRVThreeInOnePersistentData> getRecordByCityIdAndCodeType(const QString& cityID) const;
    std::optional<TRVThreeInOnePersistentData> getRecordByKeyWordAndCodeType(const QString& keyWord) const;
    // Empties the address books' first-page cache (part of logout).
    void clearAddressBookCaches() const;

    // --- Tool query histories (TRVPersistentManagerTool.cpp): every row of a
    // table, oldest remembered province first; each clear empties one table.
    // The record classes are declared where they are named, so that this
    // family keeps to its own lines here.
    QList<class TRVToolFreightQueryHistoryPersistentData> allFreightQueryHistoryCacheData() const;
    QList<class TRVToolRangeQueryHistoryPersistentData> allRangeQueryHistoryCacheData() const;
    QList<class TRVToolFreightQueryHistoryPersistentData_HMT> HMT_allFreightQueryHistoryCacheData() const;
    QList<class TRVToolRangeQueryHistoryPersistentData_HMT> HMT_allRangeQueryHistoryCacheData() const;
    // The mainland range table.
    void clearRangeCaches() const;
    // The Hong Kong, Macau and Taiwan freight table.
    void clearFreightCaches() const;

private:
    static platform::UserDefaults& defaults();
    std::optional<QString> text(const QString& key) const;
    void setText(const QString& key, const QString& value) const;
    bool flag(const QString& key, bool absent) const;
    void setFlag(const QString& key, bool value) const;
    int integer(const QString& key) const;
    void setInteger(const QString& key, int value, int lowest, int highest) const;
    void storeSearchHistory(const QStringList& history) const;
    void forgetMember() const;
};
