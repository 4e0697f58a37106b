#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>
#include <QStringList>

// The records a screen fills to ask for messages. Message types are 1 to 4
// (shipment, outgoing, incoming, other); the facade sends the stored member
// number, never a record's `userID`.

// A page of one type; page "1" also brings the cached first page at once.
class TRVMessageListInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(QString, pageSize, setPageSize)
    TRV_RECORD_FIELD(int, messageType, setMessageType)
};

class TRVMessageMarkInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, messageID, setMessageID)
};

// A push notification seen: the business (waybill) number is required, the
// push's type code goes as it came.
class TRVNotificationMarkInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, bizID, setBizID)
    TRV_RECORD_FIELD(QString, notificationType, setNotificationType)
};

// The single id "-1" asks the server to delete every message of the type.
class TRVMessageDeleteInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QStringList, messageIDs, setMessageIDs)
    TRV_RECORD_FIELD(int, type, setType)
};

class TRVMessageUnsignedCountInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
};
