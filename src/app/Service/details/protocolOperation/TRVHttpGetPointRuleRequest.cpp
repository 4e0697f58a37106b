/*
 * Builds the point-rule request, whose parameters carry a time stamp together with a digest
 * computed from it.
 */
#include "Service/details/protocolOperation/TRVHttpGetPointRuleRequest.h"

#include "Persistence/TRVPersistentManager.h"

#include <QCryptographicHash>

TRVHttpGetPointRuleRequest::TRVHttpGetPointRuleRequest(TRVHttpRequestDelegate* target,
                                                       const QString& timestamp)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetPointRule,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("pointRule")),
      m_timestamp(timestamp)
{
}

QString TRVHttpGetPointRuleRequest::signature(const QString& timestamp)
{
    // The salt goes after the time stamp: "100" is hashed as the bytes of "100qvj".
    const QByteArray salted = (timestamp + QStringLiteral("qvj")).toUtf8();
    // The 16-byte digest becomes 32 hexadecimal digits, plain ASCII, so the Latin-1 conversion
    // loses nothing.
    return QString::fromLatin1(QCryptographicHash::hash(salted, QCryptographicHash::Md5).toHex());
}

void TRVHttpGetPointRuleRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Both entries come from the same m_timestamp, which keeps the digest matched to the stamp
    // sent.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("timestamp"), m_timestamp},
                                                    {QStringLiteral("encrypt"), signature(m_timestamp)},
                                                });
}
