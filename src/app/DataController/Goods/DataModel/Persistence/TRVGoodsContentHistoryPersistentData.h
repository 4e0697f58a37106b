#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A goods description a member finished for an order, offered again in the
// goods-detail editor: one row per member and order id, with the local time
// of its last store
// ("yyyy-MM-dd HH:mm:ss"). Rows survive logout.
class TRVGoodsContentHistoryPersistentData : public TRVPersistentRecord<TRVGoodsContentHistoryPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString userID READ userID WRITE setUserID)
    Q_PROPERTY(QString orderID READ orderID WRITE setOrderID)
    Q_PROPERTY(QString content READ content WRITE setContent)
    Q_PROPERTY(QString datetime READ datetime WRITE setDatetime)

public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& value) { m_userID = value; }
    const QString& orderID() const { return m_orderID; }
    void setOrderID(const QString& value) { m_orderID = value; }
    const QString& content() const { return m_content; }
    void setContent(const QString& value) { m_content = value; }
    const QString& datetime() const { return m_datetime; }
    void setDatetime(const QString& value) { m_datetime = value; }

    // The logged-in member's three newest descriptions, newest first; older
    // rows of that member are deleted. None while nobody is logged in.
    static std::optional<QList<TRVGoodsContentHistoryPersistentData>> getAllContent();

    // Stores this row's text for its order now: the logged-in member's row of
    // the order takes the text and time, else this becomes a new row of that member. An empty text is not stored and answers true; false
    // while nobody is logged in or when the statement failed.
    bool update();

    // The clock's current time in the row format.
    static QString formatStringFromDate();
    // `datetime` read back; an invalid time when it does not match the format.
    QDateTime dateFromFormatString() const;

private:
    QString m_userID;
    QString m_orderID;
    QString m_content;
    QString m_datetime;
};
