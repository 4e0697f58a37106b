#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

#include <optional>

// The member's private note on a waybill, kept only on the device; at most one
// row per waybill number.
class TRVWaybillMemoPersistentData : public TRVPersistentRecord<TRVWaybillMemoPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString waybillID READ waybillID WRITE setWaybillID)
    Q_PROPERTY(QString memo READ memo WRITE setMemo)

public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    // May be "".
    const QString& memo() const { return m_memo; }
    void setMemo(const QString& memo) { m_memo = memo; }

    // Stores this record's memo for its number: the number's row takes the
    // text when there is one, else a new row is added. False without a number
    // (nothing stored) or when the statement failed.
    bool update();

    // The memo of the number's row; none when the number has no row.
    static std::optional<QString> waybillMemoByWaybillID(const QString& waybillID);

private:
    QString m_waybillID;
    QString m_memo;
};
