#pragma once

#include "DataController/Common/TRVCachedRows.h"
#include "Persistence/TRVPersistentRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

// A waybill number whose route or detail was answered successfully, with the
// local time of its latest such answer ("yyyy-MM-dd HH:mm:ss"). The table keeps
// at most one row per number and has no size limit.
class TRVWaybillQueryHistoryPersistentData : public TRVPersistentRecord<TRVWaybillQueryHistoryPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString waybillID READ waybillID WRITE setWaybillID)
    Q_PROPERTY(QString datetime READ datetime WRITE setDatetime)

public:
    static QString dateTimeFormat() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }

    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    const QString& datetime() const { return m_datetime; }
    void setDatetime(const QString& datetime) { m_datetime = datetime; }

    // Stores the number with this record's time: the number's row takes the
    // time when there is one, else a new row is added. A time Qt reads in
    // another writing is stored, and kept here, as dateTimeFormat() writes it. False without a number
    // (nothing stored) or when the statement failed.
    bool update();
    // What a screen does with a successful answer: records its number at `when`.
    static bool recordAnswer(const QString& waybillID, const QDateTime& when);

    // Deletes the rows of these numbers in one statement; empty texts are
    // skipped, and a list with no number left deletes nothing. False only
    // when the statement failed.
    static bool deleteWaybillQueryHistoryWithIDs(const QStringList& waybillIDs);

    // Every row, newest first by its time; rows whose time cannot be read come
    // last, in the order they were stored.
    static QList<TRVWaybillQueryHistoryPersistentData> newestFirst();
    // The same rows in the same order, read a window at a time as a list shows
    // them: a history of thousands of numbers opens at the cost of a screenful.
    using Rows = TRVCachedRows<TRVWaybillQueryHistoryPersistentData>;
    static std::shared_ptr<Rows> newestFirstRows();

private:
    QString m_waybillID;
    QString m_datetime;
};
