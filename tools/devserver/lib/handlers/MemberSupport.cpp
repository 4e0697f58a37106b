/*
 * Settles which member a call acts for and holds the member and SMS code queries that handlers
 * share. forMember wraps a handler so that requireMember runs first; if that finds no member, its
 * failure reply goes out and the handler does not run. Member rows are read through
 * memberRowsWhere, which adds the column monthlyCardFlag depends on. sendSmsCode and isSmsCode
 * work together only through the sms_code table.
 */
#include "handlers/MemberSupport.h"

#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "store/Store.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace devserver {

QString given(const Call& call, const QString& key)
{
    const QString value = call.param(key);
    return value.isNull() ? QStringLiteral("") : value;
}

// A member holds a card while a card of theirs is stored: the first card added
// makes them a card holder, the last one deleted ends it. The member table's
// own "isMonthlyCard" column is not read.
QString memberRowsWhere(const QString& condition)
{
    // The condition becomes part of the statement as it stands, so values belong in bound names
    // such as ":no", not in the text.
    return QStringLiteral("SELECT member.*, EXISTS (SELECT 1 FROM monthly_card WHERE monthly_card.memNo = member.memNo)"
                          " AS holdsMonthlyCard FROM member ") +
           condition;
}

QString monthlyCardFlag(const QVariantMap& member)
{
    return member.value(QStringLiteral("holdsMonthlyCard")).toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

MemberLookup requireMember(const Call& call, Store& store)
{
    const QString memberNo = call.param(QStringLiteral("memNo"));
    if (memberNo.isEmpty())
        return {std::nullopt, Envelope::failure(QStringLiteral("请先登录"), Envelope::kBadParameter)};
    const auto rows = store.select(memberRowsWhere(QStringLiteral("WHERE memNo = :no")),
                                   {{QStringLiteral("no"), memberNo}});
    // A failing store is answered apart from an unknown number, so that a store fault does not
    // tell the client its login has expired.
    if (!rows)
        return {std::nullopt, storeFailure(call.method, store.errorString())};
    if (rows->isEmpty())
        return {std::nullopt,
                Envelope::failure(QStringLiteral("登录已失效，请重新登录"), Envelope::kLoginExpired)};
    return {rows->first(), {}};
}

Handler forMember(MemberHandler answer)
{
    // The handler is moved into the lambda because the lambda outlives this call. The member row
    // lives only as long as one request.
    return [answer = std::move(answer)](const Call& call, Store& store) {
        const MemberLookup found = requireMember(call, store);
        return found.member ? answer(call, store, *found.member) : found.failure;
    };
}

std::optional<QVariantMap> findMemberByName(Store& store, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // One member's user name may equal another's mobile number; the order with LIMIT 1 makes the
    // choice the same each time.
    const auto rows =
        store.select(memberRowsWhere(QStringLiteral("WHERE userName = :name OR mobile = :name"
                                                    " OR (mail <> '' AND mail = :name) ORDER BY memNo LIMIT 1")),
                     {{QStringLiteral("name"), name}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

QString nextMemberNo(Store& store)
{
    const auto rows =
        store.select(QStringLiteral("SELECT MAX(CAST(memNo AS INTEGER)) AS highest FROM member"));
    // Member numbers are compared as integers, since as text "99" would come after "100". An empty
    // table gives 0, which the lower bound turns into 100000001 as the first number; a highest of
    // 100000007 gives 100000008.
    const qint64 highest =
        rows && !rows->isEmpty() ? rows->first().value(QStringLiteral("highest")).toLongLong() : 0;
    return QString::number(qMax<qint64>(highest, 100000000) + 1);
}

QString passwordHash(const QString& password)
{
    if (password.isEmpty())
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool sendSmsCode(Store& store, const QString& mobile, const QString& codeType)
{
    return store.exec(QStringLiteral("INSERT OR REPLACE INTO sms_code (mobile, codeType, code, sentTm)"
                                     " VALUES (:mobile, :type, :code, :now)"),
                      {{QStringLiteral("mobile"), mobile},
                       {QStringLiteral("type"), codeType},
                       {QStringLiteral("code"), kSmsCode},
                       {QStringLiteral("now"), serverNow()}});
}

bool isSmsCode(Store& store, const QString& mobile, const QString& codeType, const QString& code)
{
    const auto rows =
        store.select(QStringLiteral("SELECT code FROM sms_code WHERE mobile = :mobile AND codeType = :type"),
                     {{QStringLiteral("mobile"), mobile}, {QStringLiteral("type"), codeType}});
    return rows && !rows->isEmpty() && !code.isEmpty() &&
           rows->first().value(QStringLiteral("code")).toString() == code;
}

QString serverNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace devserver
