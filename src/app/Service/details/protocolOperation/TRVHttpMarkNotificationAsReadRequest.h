/*
 * Holds the three strings that name a push notification until the request body is built from them.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.modifyPushMessage": marks a push notification read, named by its business number.
class TRVHttpMarkNotificationAsReadRequest : public TRVHttpRequest
{
public:
    TRVHttpMarkNotificationAsReadRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                         const QString& notificationNo, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    // Returns the notificationNo given to the constructor, which the body carries as bizNo. The
    // reference is valid only as long as the request lives.
    const QString& noficationNo() const { return m_noficationNo; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_noficationNo;
    QString m_type;
};
