#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookFields.h"
#include "Persistence/TRVPersistentRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

// The device's cache of the member's address books, kept per selected country
// (`countryCode`, the settings store's country code as text): the first page
// of each book, so that a list shows entries before the server answers, and
// marked entries from which a new order's sender is preset. Book type 0 is
// stored as "S" (sender), any other as "R". Marks: "3" the member's default,
// "1" the sender of the last order, "2" looked up but never given, "" none.
// One row per entry id.
class TRVAddressBookCachePersistentData : public TRVPersistentRecord<TRVAddressBookCachePersistentData>
{
    Q_GADGET
    // A book's entry ids in their order without reading or sorting the other books' rows.
    Q_CLASSINFO("index", "addressBookType,countryCode,addressBookID")
    Q_PROPERTY(QString addressBookID READ addressBookID WRITE setAddressBookID)
    Q_PROPERTY(QString addressBookType READ addressBookType WRITE setAddressBookType)
    Q_PROPERTY(QString phoneType READ phoneType WRITE setPhoneType)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString phone READ phone WRITE setPhone)
    Q_PROPERTY(QString mobile READ mobile WRITE setMobile)
    Q_PROPERTY(QString areaCode READ areaCode WRITE setAreaCode)
    Q_PROPERTY(QString mobilCode READ mobilCode WRITE setMobilCode)
    Q_PROPERTY(QString extPhoneNumber READ extPhoneNumber WRITE setExtPhoneNumber)
    Q_PROPERTY(QString regionCode READ regionCode WRITE setRegionCode)
    Q_PROPERTY(QString address READ address WRITE setAddress)
    Q_PROPERTY(QString company READ company WRITE setCompany)
    Q_PROPERTY(QString postCode READ postCode WRITE setPostCode)
    Q_PROPERTY(QString countryID READ countryID WRITE setCountryID)
    Q_PROPERTY(QString countryName READ countryName WRITE setCountryName)
    Q_PROPERTY(QString provinceID READ provinceID WRITE setProvinceID)
    Q_PROPERTY(QString provinceName READ provinceName WRITE setProvinceName)
    Q_PROPERTY(QString cityID READ cityID WRITE setCityID)
    Q_PROPERTY(QString cityName READ cityName WRITE setCityName)
    Q_PROPERTY(QString countyID READ countyID WRITE setCountyID)
    Q_PROPERTY(QString countyName READ countyName WRITE setCountyName)
    Q_PROPERTY(QString isDeleted READ isDeleted WRITE setIsDeleted)
    Q_PROPERTY(QString isDefault READ isDefault WRITE setIsDefault)
    Q_PROPERTY(QString createTime READ createTime WRITE setCreateTime)
    Q_PROPERTY(QString updateTime READ updateTime WRITE setUpdateTime)
    Q_PROPERTY(QString lastUseTime READ lastUseTime WRITE setLastUseTime)
    Q_PROPERTY(QString userCardID READ userCardID WRITE setUserCardID)
    Q_PROPERTY(QString userTaxID READ userTaxID WRITE setUserTaxID)
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode)
    Q_PROPERTY(QString mark READ mark WRITE setMark)

public:
    // A member's rows, closed while they belong to another (TRVMemberCaches).
    static bool rowsAvailable();
#define TRV_CACHE_COLUMN(field, setter, ...)                         \
    const QString& field() const { return m_##field; }              \
    void setter(const QString& value) { m_##field = value; }
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_CACHE_COLUMN)
    TRV_CACHE_COLUMN(addressBookType, setAddressBookType)
    TRV_CACHE_COLUMN(isDeleted, setIsDeleted)
    TRV_CACHE_COLUMN(isDefault, setIsDefault)
    TRV_CACHE_COLUMN(countryCode, setCountryCode)
    TRV_CACHE_COLUMN(mark, setMark)
#undef TRV_CACHE_COLUMN

    // "S" for book type 0, "R" for any other.
    static QString bookText(int type);
    // "1", "2" or "3" for those marks, "" for any other value.
    static QString markText(int mark);

    // The row of the book and current country holding the mark; none when no row does.
    static std::optional<TRVAddressBookCachePersistentData> findFirstCacheAddressBookWithType(int type, int mark);
    // The row of the book and current country to preset an order with: mark 3,
    // else 1, else 2; none when no row is marked.
    static std::optional<TRVAddressBookCachePersistentData> getBestMatchAddressBookWithType(int type);
    // Gives the row the mark: the row that held it before (its id in every
    // book and country) leaves the cache, and the row is written. False for a
    // mark above 3 or when the row is not written (no id).
    static bool setBestMatchAddressBook(TRVAddressBookCachePersistentData row, int type, int mark);
    // One row per id of the book in the current country; none for a type other than 0 and 1.
    static std::optional<QList<TRVAddressBookCachePersistentData>> findCacheAddressBookWithType(int type);
    // The row ids of those rows in the same order, the ids `leftOut` left out,
    // counted now and read as they are wanted, without reading the rows
    // (findByIDs reads them); none for a type other
    // than 0 and 1 or a table that cannot be read.
    static std::optional<TRVPagedIDs> findCacheRowIDsWithType(int type, const QStringList& leftOut = {});
    // The unmarked rows of the book in the current country, which its first
    // page replaces; none for a type other than 0 and 1.
    static std::optional<TRVSqlClause> cacheClauseWithType(int type);
    // Deletes the unmarked rows of the book in the current country; false for a type other than 0 and 1.
    static bool deleteCacheAddressBookWithType(int type);
    // Deletes every row of these ids (empty ids skipped) in one statement; true
    // when there is nothing to delete, else whether the statement succeeded.
    static bool deleteCacheAddressBookWithIDs(const QStringList& ids);
    static std::optional<TRVAddressBookCachePersistentData> addressBookByID(const QString& id);

    // Writes the row as the one row of its id (any book and country), marked
    // with the region type it is written under; its former mark goes unless
    // this row carries one. False without an id.
    bool update();

private:
#define TRV_CACHE_MEMBER(field, ...) QString m_##field;
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_CACHE_MEMBER)
#undef TRV_CACHE_MEMBER
    QString m_addressBookType;
    QString m_isDeleted;
    QString m_isDefault;
    QString m_countryCode;
    QString m_mark;
};
