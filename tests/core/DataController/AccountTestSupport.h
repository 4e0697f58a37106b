/*
 * Builds account replies as plain variant maps, so that a test can hand them on without a server.
 * One function makes the envelope, the other the content of a login, meant to be passed as the
 * envelope's result. Several values are taken as QVariant, so a test can also give a number or a
 * map where a text is usual.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Replies of the "user." methods as the service layer hands them over.
inline QVariantMap accountReply(const QVariant& status, const QVariant& result,
                                const QString& message = QString(QLatin1String("")),
                                const QVariant& errCode = QString(QLatin1String("")))
{
    QVariantMap reply{{QStringLiteral("status"), status},
                      {QStringLiteral("errCode"), errCode},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("method"), QStringLiteral("user.any")},
                      {QStringLiteral("region_code"), QStringLiteral("CN")}};
    // An invalid QVariant leaves the key out altogether, which is not the same as a key with an
    // empty value.
    if (result.isValid())
        reply.insert(QStringLiteral("result"), result);
    return reply;
}

// The "result" of a login reply for the member `memNo`.
inline QVariantMap loginResult(const QVariant& memNo, const QString& mobileIsValidation = QStringLiteral("1"))
{
    // The member number goes in unchecked: given an invalid QVariant, the key is still there but
    // holds no value.
    return {{QStringLiteral("memNo"), memNo},
            {QStringLiteral("userName"), QStringLiteral("13800138000")},
            {QStringLiteral("name"), QStringLiteral("示例会员")},
            {QStringLiteral("mobile"), QStringLiteral("13800138000")},
            {QStringLiteral("phone"), QStringLiteral("021-5555")},
            {QStringLiteral("mail"), QStringLiteral("member@example.com")},
            {QStringLiteral("mobileIsValidation"), mobileIsValidation},
            {QStringLiteral("isStrongPass"), QStringLiteral("0")},
            {QStringLiteral("isMonthlyCard"), QStringLiteral("N")},
            {QStringLiteral("message"), QStringLiteral("密码过于简单")},
            {QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("company"), QStringLiteral("示例公司")}};
}
