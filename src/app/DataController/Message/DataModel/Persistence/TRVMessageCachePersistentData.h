#pragma once

#include "DataController/Common/TRVRecordField.h"
#include "DataController/Message/DataModel/UI/TRVMessageItemFields.h"
#include "Persistence/TRVPersistentRecord.h"

#include <QString>
#include <QVariant>

// The first-page cache of the message lists: at most five rows per message
// type (rows of the last page-1 answer of that type), at most one row per
// message id, kept across restarts until logout. `notificationType` holds the
// server type "0" to "3" whose first page the row came from.
class TRVMessageCachePersistentData : public TRVPersistentRecord<TRVMessageCachePersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString notificationType READ notificationType WRITE setNotificationType)
    Q_PROPERTY(QString messageID READ messageID WRITE setMessageID)
    Q_PROPERTY(QString userID READ userID WRITE setUserID)
    Q_PROPERTY(QString waybillID READ waybillID WRITE setWaybillID)
    Q_PROPERTY(QString createTime READ createTime WRITE setCreateTime)
    Q_PROPERTY(QString updateTime READ updateTime WRITE setUpdateTime)
    Q_PROPERTY(QString employeeID READ employeeID WRITE setEmployeeID)
    Q_PROPERTY(QString employeeName READ employeeName WRITE setEmployeeName)
    Q_PROPERTY(QString messageType READ messageType WRITE setMessageType)
    Q_PROPERTY(QString regionCode READ regionCode WRITE setRegionCode)
    Q_PROPERTY(QString employeeMobile READ employeeMobile WRITE setEmployeeMobile)
    Q_PROPERTY(QString bno READ bno WRITE setBno)
    Q_PROPERTY(QString content READ content WRITE setContent)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString sendStatus READ sendStatus WRITE setSendStatus)
    Q_PROPERTY(QString isRead READ isRead WRITE setIsRead)
    Q_PROPERTY(QString isDelete READ isDelete WRITE setIsDelete)
    Q_PROPERTY(QString mediaType READ mediaType WRITE setMediaType)

#define TRV_MESSAGE_ROW_FIELD(name, setter, key, nested) TRV_RECORD_FIELD(QString, name, setter)
    TRV_MESSAGE_ITEM_FIELDS(TRV_MESSAGE_ROW_FIELD)
#undef TRV_MESSAGE_ROW_FIELD

public:
    // A member's rows, closed while they belong to another (TRVMemberCaches).
    static bool rowsAvailable();
    // The server's text "0" to "3" of a facade type 1 to 4; none otherwise.
    static std::optional<QString> serverType(int type);

    // The rows of a facade type, in stored order; empty for another type.
    static QList<TRVMessageCachePersistentData> getCacheWithType(int type);
    // The rows of a facade type, which its first page replaces; none for another type.
    static std::optional<TRVSqlClause> cacheClauseWithType(int type);
    // Deletes the rows of a facade type; true for another type (nothing to do).
    static bool removeCacheWithType(int type);
    // Deletes the rows of the non-empty id texts of a list, in one statement;
    // anything that is not a list, an empty list and a list without such a
    // text delete nothing and answer true.
    static bool removeCacheWithIDs(const QVariant& ids);

    // Stores the row as its message's one row: the first row of the id takes
    // every field (keeping its place and row id, possibly changing type), or
    // the row is added. False without a message id (nothing stored) or when
    // the statement failed.
    bool update();
};
