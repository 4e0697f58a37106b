#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The stored columns of a cached waybill list row, listed once as
// X(field, setter) in column order.
#define TRV_WAYBILL_CACHE_COLUMNS(X) \
    X(waybillID, setWaybillID) \
    X(sourceCityName, setSourceCityName) \
    X(destCityName, setDestCityName) \
    X(waybillStatus, setWaybillStatus) \
    X(routeMsg, setRouteMsg) \
    X(scanDateTime, setScanDateTime) \
    X(storeID, setStoreID) \
    X(storeName, setStoreName) \
    X(isSigned, setIsSigned) \
    X(isSendOut, setIsSendOut) \
    X(countryCode, setCountryCode) \
    X(forwardFlag, setForwardFlag) \
    X(remainingTime, setRemainingTime) \
    X(bookDeliveryDateTime, setBookDeliveryDateTime) \
    X(operationType, setOperationType) \
    X(courierType, setCourierType) \
    X(notifacationTime, setNotifacationTime) \
    X(notifacationType, setNotifacationType) \
    X(notifacationContent, setNotifacationContent) \
    X(reverveStatus, setReverveStatus) \
    X(reserveDateRange, setReserveDateRange) \
    X(reserveEndTime, setReserveEndTime)

// One row of the first pages the member's waybill lists keep on the device,
// so that a delivered list shows rows at once while the server is asked.
// Rows are partitioned by list kind (isSigned "1" delivered, "0" not), side
// (isSendOut "0" received, "1" sent) and the country chosen when the row was
// written (two-letter code); a list reads and replaces only its own
// partition. A waybill has one row in each list it belongs to: its number,
// side and country are the row's key (a waybill the member both sent and
// received is in both lists), and every write goes through update(). Columns
// a list does not fill hold "".
class TRVWaybillPersistentData : public TRVPersistentRecord<TRVWaybillPersistentData>
{
    Q_GADGET
    // A list's row ids without reading the other lists' rows (in row order, as a scan yields them).
    Q_CLASSINFO("index", "isSigned,isSendOut,countryCode")
    Q_CLASSINFO("key", "waybillID,isSendOut,countryCode")
    Q_PROPERTY(QString waybillID READ waybillID WRITE setWaybillID)
    Q_PROPERTY(QString sourceCityName READ sourceCityName WRITE setSourceCityName)
    Q_PROPERTY(QString destCityName READ destCityName WRITE setDestCityName)
    Q_PROPERTY(QString waybillStatus READ waybillStatus WRITE setWaybillStatus)
    Q_PROPERTY(QString routeMsg READ routeMsg WRITE setRouteMsg)
    Q_PROPERTY(QString scanDateTime READ scanDateTime WRITE setScanDateTime)
    Q_PROPERTY(QString storeID READ storeID WRITE setStoreID)
    Q_PROPERTY(QString storeName READ storeName WRITE setStoreName)
    Q_PROPERTY(QString isSigned READ isSigned WRITE setIsSigned)
    Q_PROPERTY(QString isSendOut READ isSendOut WRITE setIsSendOut)
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode)
    Q_PROPERTY(QString forwardFlag READ forwardFlag WRITE setForwardFlag)
    Q_PROPERTY(QString remainingTime READ remainingTime WRITE setRemainingTime)
    Q_PROPERTY(QString bookDeliveryDateTime READ bookDeliveryDateTime WRITE setBookDeliveryDateTime)
    Q_PROPERTY(QString operationType READ operationType WRITE setOperationType)
    Q_PROPERTY(QString courierType READ courierType WRITE setCourierType)
    Q_PROPERTY(QString notifacationTime READ notifacationTime WRITE setNotifacationTime)
    Q_PROPERTY(QString notifacationType READ notifacationType WRITE setNotifacationType)
    Q_PROPERTY(QString notifacationContent READ notifacationContent WRITE setNotifacationContent)
    Q_PROPERTY(QString reverveStatus READ reverveStatus WRITE setReverveStatus)
    Q_PROPERTY(QString reserveDateRange READ reserveDateRange WRITE setReserveDateRange)
    Q_PROPERTY(QString reserveEndTime READ reserveEndTime WRITE setReserveEndTime)

public:
    // A member's rows, closed while they belong to another (TRVMemberCaches).
    static bool rowsAvailable();
#define TRV_WAYBILL_CACHE_ACCESSORS(field, setter)                  \
    const QString& field() const { return m_##field; }              \
    void setter(const QString& value) { m_##field = value; }
    TRV_WAYBILL_CACHE_COLUMNS(TRV_WAYBILL_CACHE_ACCESSORS)
#undef TRV_WAYBILL_CACHE_ACCESSORS

    // The rows of one partition in table order. Kind 1 is the delivered list,
    // any other value the undelivered one; side 1 is sent, any other received.
    static QList<TRVWaybillPersistentData> findCacheWaybillWithType(int kind, int side);
    // The row ids of that partition's rows in the same order, those of the
    // numbers `leftOut` left out, counted now and read as they are wanted,
    // without reading the rows (findByIDs reads
    // them); none when the table cannot be read.
    static std::optional<TRVPagedIDs> findCacheRowIDsWithType(int kind, int side, const QStringList& leftOut = {});
    // The rows of one partition of the current country, which a first page
    // replaces; none for a kind or side other than 0 or 1.
    static std::optional<TRVSqlClause> cacheClauseWithType(int kind, int side);
    // Empties one partition of the current country. A kind or side other than
    // 0 or 1 deletes nothing and answers false; otherwise false only when the
    // statement failed.
    static bool deleteCacheWaybillWithType(int kind, int side);
    // Deletes the rows of these numbers wherever they are, in one statement;
    // empty numbers are skipped, and a list with no number left deletes
    // nothing and answers true.
    static bool deleteCacheWaybillWithIDs(const QStringList& waybillIDs);
    // The same on one side only (0 received, 1 sent), in every country: a
    // waybill deleted from one list keeps its row in the other. A side other
    // than 0 or 1 deletes nothing and answers false.
    static bool deleteCacheWaybillWithIDs(const QStringList& waybillIDs, int side);

    // Writes this row as the one row of its number on its side in the
    // current country. An existing row of that key, delivered or not, takes
    // over every column of this one and keeps its place, except that its list
    // kind follows the status written ("1" for exactly "4"); without one, this
    // row is added as it stands. The rows of the other side are
    // left alone. False without a number (nothing written) or when the
    // statement failed.
    bool update();

    // The two-letter code of the country chosen now ("" when unknown).
    static QString currentCountryCode();

private:
#define TRV_WAYBILL_CACHE_MEMBER(field, setter) QString m_##field;
    TRV_WAYBILL_CACHE_COLUMNS(TRV_WAYBILL_CACHE_MEMBER)
#undef TRV_WAYBILL_CACHE_MEMBER
};
