#pragma once

#include "handlers/MethodTable.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace devserver {

class Store;

// Every SMS code this server "sends" is this one, so that a person or a test
// can use it; it is accepted only after it was asked for the same number and purpose.
inline const QString kSmsCode = QStringLiteral("123456");

// The most characters a member's name (the nickname) may have; the server
// refuses a longer one with "昵称为1到20个字".
inline constexpr int kNickNameMaxLength = 20;

// A request field as text; the empty text (never a null one, which would be
// stored as NULL) when the request did not send it.
QString given(const Call& call, const QString& key);

// The member a call names by "memNo", or the reply to send instead: "003"
// without a member number, "001" (login no longer valid) for a number this
// server does not know.
struct MemberLookup
{
    std::optional<QVariantMap> member;
    QJsonObject failure;
};
MemberLookup requireMember(const Call& call, Store& store);

// A method that acts for a member: `answer` runs with the member's row, or the
// call is answered as requireMember says.
using MemberHandler = std::function<QJsonObject(const Call&, Store&, const QVariantMap& member)>;
Handler forMember(MemberHandler answer);

// The statement that reads member rows `condition` picks ("WHERE memNo = :no"):
// each row with its columns and "holdsMonthlyCard", worked out from the
// member's monthly-settlement cards at the time of the read.
QString memberRowsWhere(const QString& condition);
// "1" when the member read by memberRowsWhere holds a monthly-settlement card,
// else "0": what the server answers as "isMonthlyCard".
QString monthlyCardFlag(const QVariantMap& member);

// The member whose user name, mobile number or e-mail address is `name`; none when no such member.
std::optional<QVariantMap> findMemberByName(Store& store, const QString& name);
// A new member number, one above the highest so far.
QString nextMemberNo(Store& store);

QString passwordHash(const QString& password);
// Records that the code of `codeType` was sent to `mobile`; false when the store failed.
bool sendSmsCode(Store& store, const QString& mobile, const QString& codeType);
// True when `code` is the code sent to `mobile` for `codeType`.
bool isSmsCode(Store& store, const QString& mobile, const QString& codeType, const QString& code);

// The local time as the company's server writes it: "2026-12-12 08:30:00".
QString serverNow();

} // namespace devserver
