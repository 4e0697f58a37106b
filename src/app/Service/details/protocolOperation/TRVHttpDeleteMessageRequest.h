#pragma once

#include "Service/details/TRVHttpRequest.h"

#include <QStringList>

// "message.delete": deletes messages; the answer repeats the ids and the type, so the caller knows which
// deletion it is.
class TRVHttpDeleteMessageRequest : public TRVHttpRequest
{
public:
    TRVHttpDeleteMessageRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                const QStringList& idsAry, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QStringList& idsAry() const { return m_idsAry; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QStringList m_idsAry;
    QString m_type;
};
