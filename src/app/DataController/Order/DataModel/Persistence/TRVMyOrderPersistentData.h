#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One order of a cached first page of the member's order lists (orderType "1"
// historical, "2" unfinished), stored with the region type current when it
// was written ("0", "1" or "2"); rows of another region type are invisible.
// An order has at most one row in the whole table.
class TRVMyOrderPersistentData : public TRVPersistentRecord<TRVMyOrderPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString orderID READ orderID WRITE setOrderID)
    Q_PROPERTY(QString waybillID READ waybillID WRITE setWaybillID)
    Q_PROPERTY(QString orderType READ orderType WRITE setOrderType)
    Q_PROPERTY(QString bookTag READ bookTag WRITE setBookTag)
    Q_PROPERTY(QString orderStatus READ orderStatus WRITE setOrderStatus)
    Q_PROPERTY(QString orderTime READ orderTime WRITE setOrderTime)
    Q_PROPERTY(QString cancelTime READ cancelTime WRITE setCancelTime)
    Q_PROPERTY(QString isRemind READ isRemind WRITE setIsRemind)
    Q_PROPERTY(QString updatetime READ updatetime WRITE setUpdatetime)
    Q_PROPERTY(QString regionCode READ regionCode WRITE setRegionCode)

public:
    // A member's rows, closed while they belong to another (TRVMemberCaches).
    static bool rowsAvailable();
    const QString& orderID() const { return m_orderID; }
    void setOrderID(const QString& value) { m_orderID = value; }
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& value) { m_waybillID = value; }
    const QString& orderType() const { return m_orderType; }
    void setOrderType(const QString& value) { m_orderType = value; }
    const QString& bookTag() const { return m_bookTag; }
    void setBookTag(const QString& value) { m_bookTag = value; }
    const QString& orderStatus() const { return m_orderStatus; }
    void setOrderStatus(const QString& value) { m_orderStatus = value; }
    const QString& orderTime() const { return m_orderTime; }
    void setOrderTime(const QString& value) { m_orderTime = value; }
    const QString& cancelTime() const { return m_cancelTime; }
    void setCancelTime(const QString& value) { m_cancelTime = value; }
    const QString& isRemind() const { return m_isRemind; }
    void setIsRemind(const QString& value) { m_isRemind = value; }
    const QString& updatetime() const { return m_updatetime; }
    void setUpdatetime(const QString& value) { m_updatetime = value; }
    const QString& regionCode() const { return m_regionCode; }
    void setRegionCode(const QString& value) { m_regionCode = value; }

    // The region code rows are read and written under now: the settings' region type.
    static QString currentRegionCode();

    // The rows of list kind 1 or 2 under the current region code, in table
    // order; none for another kind.
    static std::optional<QList<TRVMyOrderPersistentData>> findCacheOrderWithType(int orderType);
    // Those rows, which a first page of the kind replaces; none for another kind.
    static std::optional<TRVSqlClause> cacheClauseWithType(int orderType);
    // Deletes those rows; false without touching the table for another kind.
    static bool deleteCacheOrderWithType(int orderType);
    // Deletes the rows of these orders, of every kind and region, in one
    // statement; empty numbers are skipped and true is answered when none is left.
    static bool deleteCacheOrderWithIDs(const QStringList& orderIDs);

    // Stores the row as the one row of its order: an existing row takes the
    // fields (and the current region code) and keeps its place. False without
    // an order number or when the statement failed.
    bool update();

private:
    QString m_orderID;
    QString m_waybillID;
    QString m_orderType;
    QString m_bookTag;
    QString m_orderStatus;
    QString m_orderTime;
    QString m_cancelTime;
    QString m_isRemind;
    QString m_updatetime;
    QString m_regionCode;
};
