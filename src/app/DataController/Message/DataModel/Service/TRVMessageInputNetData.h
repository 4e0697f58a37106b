/*
 * Each record holds the fields of one request and writes them under the server's key names when
 * its parameters are asked for. All the overrides work alike: they take the base class's
 * dictionary, add their own pairs through extendInputNetParams and return the result by reference.
 * The fields have to be set before that call, since their values are read at that moment.
 */
#pragma once

#include "DataController/Common/TRVInputNetDataCopy.h"
#include "DataController/Common/TRVInputNetParams.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>
#include <QStringList>

// Descriptions of the "message." request parameters. The requests of the
// service layer build their own parameters; these records name the keys
// ("" for a text not set, an empty list for no ids). A copy carries the
// fields, not the parameters already gathered.
class TRVMessageListInputNetData : public TRVFieldCopyInputNetData<TRVMessageListInputNetData>
{
    // Type and page figures are texts here, although the screen's record holds the type as an int;
    // whoever fills this record converts it.
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, messageType, setMessageType)
    TRV_RECORD_FIELD(QString, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(QString, pageSize, setPageSize)

public:
    QVariantMap& paramsDictionary() override
    {
        // The qualified call reaches the base version directly. An unqualified paramsDictionary()
        // would dispatch back to this override and recurse without end.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("type"), m_messageType},
                                     {QStringLiteral("pageNo"), m_pageNumber},
                                     {QStringLiteral("pageSize"), m_pageSize}});
    }
};

// Names one message, under "id"; the delete request below sends a list under "ids" instead.
class TRVMessageMarkInputNetData : public TRVFieldCopyInputNetData<TRVMessageMarkInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, messageID, setMessageID)

public:
    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("id"), m_messageID}});
    }
};

// Identifies the notification by its business number and type, not by a message id.
class TRVNotificationMarkInputNetData : public TRVFieldCopyInputNetData<TRVNotificationMarkInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, bizID, setBizID)
    TRV_RECORD_FIELD(QString, notificationType, setNotificationType)

public:
    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("bizNo"), m_bizID},
                                     {QStringLiteral("type"), m_notificationType}});
    }
};

class TRVMessageDeleteInputNetData : public TRVFieldCopyInputNetData<TRVMessageDeleteInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QStringList, messageIDs, setMessageIDs)
    TRV_RECORD_FIELD(QString, type, setType)

public:
    QVariantMap& paramsDictionary() override
    {
        // The ids travel as one list value. The key "ids" is also the one
        // deleteMessageDataWithDictionary looks up to learn which messages a delete was about.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("ids"), m_messageIDs},
                                     {QStringLiteral("type"), m_type}});
    }
};

// The member number is the only parameter added to those of the base class.
class TRVMessageUnsignedCountInputNetData : public TRVFieldCopyInputNetData<TRVMessageUnsignedCountInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)

public:
    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(), {{QStringLiteral("memNo"), m_userID}});
    }
};
