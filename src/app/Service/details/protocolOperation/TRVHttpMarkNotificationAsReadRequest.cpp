/*
 * Sends waybill.modifyPushMessage for one notification, named by member, business number and type.
 * The constructor stores the three strings, and onCreateJsonData later nests them under the
 * parameter key.
 */
#include "Service/details/protocolOperation/TRVHttpMarkNotificationAsReadRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpMarkNotificationAsReadRequest::TRVHttpMarkNotificationAsReadRequest(TRVHttpRequestDelegate* target,
                                                                           const QString& memberNo,
                                                                           const QString& notificationNo,
                                                                           const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnMarkNotificationAsRead,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.modifyPushMessage")),
      m_memberNo(memberNo), m_noficationNo(notificationNo), m_type(type)
{
}

void TRVHttpMarkNotificationAsReadRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The notification number is sent as bizNo, not under its member name, so a search for the key
    // won't lead to the field. Number "88" with type "R", for example, gives bizNo "88" and type
    // "R".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("bizNo"), m_noficationNo},
                                                    {QStringLiteral("type"), m_type},
                                                });
}
