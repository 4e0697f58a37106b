// The account family: members log in, register, get SMS codes, change their
// password, mobile number and nickname, from the member table of the store.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "store/Store.h"
#include "store/StoreRows.h"

namespace devserver {

namespace {

// registerCode sends codes under this type and registerWithPassword asks for them under the same
// one. If the two differed, a code that was sent would not be found again.
const QString kRegisterCodeType = QStringLiteral("reg"); // codes of "user.getRegisterCaptcha"

// Answers with the bad-parameter code. The code and reset handlers answer kNotFound for a number
// or mail without a member, and store errors go through storeFailure.
QJsonObject refused(const QString& message)
{
    return Envelope::failure(message, Envelope::kBadParameter);
}
QJsonObject wrongCode()
{
    return refused(QStringLiteral("验证码错误或已过期"));
}

// A Hong Kong or Macau number has 8 digits, a Taiwan number 9 or 10 (with its
// leading 0); numbers of other regions are not checked here.
bool fitsRegion(const QString& mobile, const QString& region)
{
    // Compares the length first, then each character, so a separator or a leading plus sign fails
    // even when the length is right.
    const auto digits = [&mobile](int count) {
        if (mobile.size() != count)
            return false;
        for (const QChar c : mobile)
            if (!c.isDigit())
                return false;
        return true;
    };
    // With "HK", 91234567 passes, while 9123456 and 9123-567 do not.
    if (region == QLatin1String("HK") || region == QLatin1String("MC"))
        return digits(8);
    if (region == QLatin1String("TW"))
        return digits(9) || digits(10);
    // A missing or unknown region also ends here, and then even an empty number passes. Callers
    // that need a number must test for that themselves, as registerCode does.
    return true;
}
QJsonObject notOfRegion()
{
    return Envelope::failure(QStringLiteral("手机号码与所在地区不符"), Envelope::kBadParameter);
}

// A column that is absent or null reads as an empty string. A misspelled column name therefore
// raises no error; it just looks like an empty field.
QString text(const QVariantMap& member, const char* column)
{
    return member.value(QLatin1String(column)).toString();
}
// A member who registered by SMS code is stored without a hash and counts as having no password
// until one is set.
bool hasPassword(const QVariantMap& member)
{
    return !text(member, "passwordHash").isEmpty();
}

// What the login answers tell about a member.
QJsonObject loginResult(const QVariantMap& member, const Call& call, const QString& message = {})
{
    // The message decides isStrongPass: an empty one gives "1", a warning gives "0" and is passed
    // along. The deviceId is echoed from the request's header and does not come from the member
    // row.
    return QJsonObject{
        {QStringLiteral("memNo"), text(member, "memNo")},
        {QStringLiteral("userName"), text(member, "userName")},
        {QStringLiteral("deviceId"), call.header(QStringLiteral("deviceId"))},
        {QStringLiteral("status"), QStringLiteral("1")},
        {QStringLiteral("name"), text(member, "name")},
        {QStringLiteral("mobile"), text(member, "mobile")},
        {QStringLiteral("company"), text(member, "company")},
        {QStringLiteral("phone"), text(member, "phone")},
        {QStringLiteral("mail"), text(member, "mail")},
        {QStringLiteral("mobileIsValidation"), text(member, "mobileIsValidation")},
        {QStringLiteral("isMonthlyCard"), monthlyCardFlag(member)},
        {QStringLiteral("isStrongPass"), message.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("message"), message},
        {QStringLiteral("isHavePassword"), hasPassword(member) ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

// A shorter answer than the login one. isHavePassword tells the two SMS registrations apart: "1"
// after registerWithPassword, "0" after registerWithoutPassword.
QJsonObject registrationResult(const QVariantMap& member, const Call& call)
{
    return QJsonObject{
        {QStringLiteral("memNo"), text(member, "memNo")},
        {QStringLiteral("userName"), text(member, "userName")},
        {QStringLiteral("deviceId"), call.header(QStringLiteral("deviceId"))},
        {QStringLiteral("mobile"), text(member, "mobile")},
        {QStringLiteral("mobileIsValidation"), text(member, "mobileIsValidation")},
        {QStringLiteral("isHavePassword"), hasPassword(member) ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

// Adds a member and answers the new row; none when the store failed.
std::optional<QVariantMap> createMember(Store& store, const QVariantMap& fields)
{
    const QString memberNo = nextMemberNo(store);
    QVariantMap binds = fields;
    // The number and the creation time are set here, after the caller's fields are copied, and
    // would replace entries of the same name.
    binds.insert(QStringLiteral("memNo"), memberNo);
    binds.insert(QStringLiteral("createTm"), serverNow());
    if (!insertRow(store, QStringLiteral("member"), binds))
        return std::nullopt;
    // The row is read back instead of being built from the binds, so the answer also holds columns
    // the caller did not set, as the store has them.
    const auto rows = store.select(memberRowsWhere(QStringLiteral("WHERE memNo = :no")),
                                   {{QStringLiteral("no"), memberNo}});
    // A failed query and a missing row both count as failure. Callers then report
    // store.errorString(), so no other store call should come in between.
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

// Writes the flag to the store alone. The member map keeps its old value, which does no harm
// because the login answers do not include the flag.
bool setLoggedIn(Store& store, const QVariantMap& member, bool loggedIn)
{
    return store.exec(
        QStringLiteral("UPDATE member SET loggedIn = :in WHERE memNo = :no"),
        {{QStringLiteral("in"), loggedIn ? 1 : 0}, {QStringLiteral("no"), text(member, "memNo")}});
}

QJsonObject login(const Call& call, Store& store)
{
    const std::optional<QVariantMap> member = findMemberByName(store, call.param(QStringLiteral("username")));
    const QString password = call.param(QStringLiteral("password"));
    // An unknown name, a member without a password and a wrong password all get the same answer.
    // The order matters: the member must be known to exist before it is dereferenced.
    if (!member || !hasPassword(*member) || text(*member, "passwordHash") != passwordHash(password))
        return refused(QStringLiteral("用户名或密码错误"));
    if (!setLoggedIn(store, *member, true))
        return storeFailure(call.method, store.errorString());
    // A short password still logs in and adds a warning: 5 characters are warned about, 6 are not.
    // The length is taken from what was typed, since the store holds a hash.
    const QString weak = password.size() < 6 ? QStringLiteral("您的密码过于简单，建议修改密码") : QString();
    return Envelope::success(loginResult(*member, call, weak));
}

// Logs in with a code of type "05", which publicCode sends. The code is checked before the member
// is looked up, so a caller without a valid code does not learn whether the number is registered.
QJsonObject loginWithoutPassword(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("username"));
    if (!isSmsCode(store, mobile, QStringLiteral("05"), call.param(QStringLiteral("captcha"))))
        return wrongCode();
    const std::optional<QVariantMap> member = findMemberByName(store, mobile);
    if (!member)
        return Envelope::failure(QStringLiteral("该手机号未注册"), Envelope::kNotFound);
    if (!setLoggedIn(store, *member, true))
        return storeFailure(call.method, store.errorString());
    // No message is passed, so isStrongPass is "1" here, even for a member without a password.
    return Envelope::success(loginResult(*member, call));
}

// The member comes from forMember, as for the other handlers with a third parameter; they need not
// look it up themselves.
QJsonObject logout(const Call& call, Store& store, const QVariantMap& member)
{
    if (!setLoggedIn(store, member, false))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

// Second step after registerCode, with the same number. The region is checked first, then the
// code, then whether the number is still free.
QJsonObject registerWithPassword(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("username"));
    if (!fitsRegion(mobile, call.param(QStringLiteral("mobileRegion"))))
        return notOfRegion();
    if (!isSmsCode(store, mobile, kRegisterCodeType, call.param(QStringLiteral("captcha"))))
        return wrongCode();
    // registerCode has made this check already, but somebody else may have taken the number since
    // the code was sent.
    if (findMemberByName(store, mobile))
        return refused(QStringLiteral("该手机号已注册"));
    // The mobile number serves as user name and as first display name. It is stored as validated
    // because the code has just proved it.
    const auto member = createMember(
        store, {{QStringLiteral("userName"), mobile},
                {QStringLiteral("name"), mobile},
                {QStringLiteral("mobile"), mobile},
                {QStringLiteral("mobileRegion"), given(call, QStringLiteral("mobileRegion"))},
                {QStringLiteral("mobileIsValidation"), QStringLiteral("1")},
                {QStringLiteral("passwordHash"), passwordHash(call.param(QStringLiteral("password")))}});
    if (!member)
        return storeFailure(call.method, store.errorString());
    return Envelope::success(registrationResult(*member, call));
}

// Second step after publicCode with type "06". Unlike registerWithPassword it checks no region and
// stores no name or password; resetPasswordByCode can set the password later.
QJsonObject registerWithoutPassword(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("username"));
    if (!isSmsCode(store, mobile, QStringLiteral("06"), call.param(QStringLiteral("captcha"))))
        return wrongCode();
    if (findMemberByName(store, mobile))
        return refused(QStringLiteral("该手机号已注册"));
    const auto member = createMember(store, {{QStringLiteral("userName"), mobile},
                                             {QStringLiteral("mobile"), mobile},
                                             {QStringLiteral("mobileIsValidation"), QStringLiteral("1")}});
    if (!member)
        return storeFailure(call.method, store.errorString());
    return Envelope::success(registrationResult(*member, call));
}

// No code is involved: the member exists as soon as this call succeeds. The test of the address
// asks for nothing more than an @ in it.
QJsonObject registerWithMail(const Call& call, Store& store)
{
    const QString mail = call.param(QStringLiteral("mail"));
    const QString password = call.param(QStringLiteral("password"));
    if (!mail.contains(u'@') || password.isEmpty())
        return refused(QStringLiteral("请输入正确的邮箱和密码"));
    if (findMemberByName(store, mail))
        return refused(QStringLiteral("该邮箱已注册"));
    // The new member is called by the name part of the address until a nickname is set.
    const auto member = createMember(store, {{QStringLiteral("userName"), mail},
                                             {QStringLiteral("name"), mail.section(u'@', 0, 0)},
                                             {QStringLiteral("mail"), mail},
                                             {QStringLiteral("passwordHash"), passwordHash(password)}});
    if (!member)
        return storeFailure(call.method, store.errorString());
    // The answer holds just the new member's number, without the fields registrationResult gives.
    return Envelope::success(QJsonObject{{QStringLiteral("memNo"), text(*member, "memNo")}});
}

// A number may get a registration code only while it belongs to nobody.
QJsonObject registerCode(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("mobile"));
    // Tested before the region, because fitsRegion lets an empty number pass when the region is
    // not one it checks.
    if (mobile.isEmpty())
        return refused(QStringLiteral("请输入手机号码"));
    if (!fitsRegion(mobile, call.param(QStringLiteral("mobileRegion"))))
        return notOfRegion();
    if (findMemberByName(store, mobile))
        return refused(QStringLiteral("该手机号已注册"));
    if (!sendSmsCode(store, mobile, kRegisterCodeType))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

// "05" logging in needs a member of that number, "06" registering needs none, "09" (ordering) either.
QJsonObject publicCode(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("mobile"));
    const QString type = call.param(QStringLiteral("codeType"));
    if (mobile.isEmpty() ||
        (type != QLatin1String("05") && type != QLatin1String("06") && type != QLatin1String("09")))
        return refused(QStringLiteral("参数错误"));
    // Looked up once for all types. For "09" the result is not used, so members and strangers both
    // get a code.
    const bool known = findMemberByName(store, mobile).has_value();
    if (type == QLatin1String("05") && !known)
        return Envelope::failure(QStringLiteral("该手机号未注册"), Envelope::kNotFound);
    if (type == QLatin1String("06") && known)
        return refused(QStringLiteral("该手机号已注册"));
    if (!sendSmsCode(store, mobile, type))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

// "1" a first number for the member, "2" the new number of a move (the current
// one must be the member's), "3" a forgotten password (the number must be a member's).
QJsonObject memberCode(const Call& call, Store& store)
{
    const QString type = call.param(QStringLiteral("codeType"));
    const QString mobile = call.param(QStringLiteral("mobile"));
    if (mobile.isEmpty())
        return refused(QStringLiteral("请输入手机号码"));
    // Someone who forgot the password cannot be logged in, so this type works without a member of
    // the call. That is why the handler is not wrapped in forMember.
    if (type == QLatin1String("3")) {
        if (!findMemberByName(store, mobile))
            return Envelope::failure(QStringLiteral("该手机号未注册"), Envelope::kNotFound);
    } else if (type == QLatin1String("1") || type == QLatin1String("2")) {
        if (!fitsRegion(mobile, call.param(QStringLiteral("mobileRegion"))))
            return notOfRegion();
        // Types "1" and "2" change a member's own number and need one. When there is none, failure
        // already holds the complete answer.
        const MemberLookup found = requireMember(call, store);
        if (!found.member)
            return found.failure;
        // In a move the code goes to the new number, so the old one has to be named correctly as
        // well.
        if (type == QLatin1String("2") &&
            text(*found.member, "mobile") != call.param(QStringLiteral("oldMobile")))
            return refused(QStringLiteral("原手机号码不正确"));
    } else {
        return refused(QStringLiteral("参数错误"));
    }
    if (!sendSmsCode(store, mobile, type))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

// The number to bind travels in "oldMobile" for a first binding ("1") and in
// "mobile" for a move ("2"), as the codes were sent.
QJsonObject bindMobile(const Call& call, Store& store, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("codeType"));
    const QString oldMobile = call.param(QStringLiteral("oldMobile"));
    // The number to be bound, whichever parameter it came in. From here on both types share the
    // same checks and the same update.
    QString target;
    if (type == QLatin1String("1")) {
        target = oldMobile;
    } else if (type == QLatin1String("2")) {
        // Checked again although memberCode did so, because this call can arrive without that one
        // or after the number has changed.
        if (text(member, "mobile") != oldMobile)
            return refused(QStringLiteral("原手机号码不正确"));
        target = given(call, QStringLiteral("mobile"));
    } else {
        return refused(QStringLiteral("参数错误"));
    }
    if (!fitsRegion(target, call.param(QStringLiteral("mobileRegion"))))
        return notOfRegion();
    // For both types this is the number being bound, so the code proves that the caller can
    // receive messages there.
    if (!isSmsCode(store, type == QLatin1String("1") ? oldMobile : target, type,
                   call.param(QStringLiteral("captcha"))))
        return wrongCode();
    const auto other = findMemberByName(store, target);
    // Finding the member itself is no conflict: binding one's own number again passes and marks it
    // as validated.
    if (other && text(*other, "memNo") != text(member, "memNo"))
        return refused(QStringLiteral("该手机号已被其他会员绑定"));
    // Number, region and validation flag change in one statement, so a new number is not left with
    // the old region.
    if (!store.exec(QStringLiteral(
                        "UPDATE member SET mobile = :mobile, mobileRegion = :region, mobileIsValidation = '1'"
                        " WHERE memNo = :no"),
                    {{QStringLiteral("mobile"), target},
                     {QStringLiteral("region"), given(call, QStringLiteral("mobileRegion"))},
                     {QStringLiteral("no"), text(member, "memNo")}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

QJsonObject resetPasswordByCode(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("mobile"));
    // A member who registered by SMS code sets a first password with that code ("06").
    const QString codeType = call.param(QStringLiteral("codeType")) == QLatin1String("06")
                                 ? QStringLiteral("06")
                                 : QStringLiteral("3");
    // The code stands in for the old password, so it is checked before anything about the member
    // or the new password is answered.
    if (!isSmsCode(store, mobile, codeType, call.param(QStringLiteral("captcha"))))
        return wrongCode();
    const std::optional<QVariantMap> member = findMemberByName(store, mobile);
    const QString password = call.param(QStringLiteral("newPassword"));
    if (!member)
        return Envelope::failure(QStringLiteral("该手机号未注册"), Envelope::kNotFound);
    if (password.isEmpty())
        return refused(QStringLiteral("请输入新密码"));
    if (!store.exec(QStringLiteral("UPDATE member SET passwordHash = :hash WHERE memNo = :no"),
                    {{QStringLiteral("hash"), passwordHash(password)},
                     {QStringLiteral("no"), text(*member, "memNo")}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{{QStringLiteral("isHavePassword"), QStringLiteral("1")}});
}

QJsonObject resetPasswordByMail(const Call& call, Store& store)
{
    const QString mail = call.param(QStringLiteral("mail"));
    // The first condition matters for an empty parameter: without it, an empty mail would match
    // members stored with an empty address.
    const auto rows =
        store.select(QStringLiteral("SELECT memNo FROM member WHERE mail <> '' AND mail = :mail"),
                     {{QStringLiteral("mail"), mail}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("该邮箱未注册"), Envelope::kNotFound);
    return Envelope::success(QJsonObject{}, QStringLiteral("重置密码的邮件已发送，请查收"));
}

QJsonObject changePassword(const Call& call, Store& store, const QVariantMap& member)
{
    // A member without a password sets a first one here without giving an old one. For the others
    // the hashes are compared, as the password itself is not stored.
    if (hasPassword(member) &&
        text(member, "passwordHash") != passwordHash(call.param(QStringLiteral("rawPassword"))))
        return refused(QStringLiteral("原密码错误"));
    const QString password = call.param(QStringLiteral("newPassword"));
    if (password.isEmpty())
        return refused(QStringLiteral("请输入新密码"));
    // Just the hash changes: the login flag stays as it is, so the member remains logged in.
    if (!store.exec(QStringLiteral("UPDATE member SET passwordHash = :hash WHERE memNo = :no"),
                    {{QStringLiteral("hash"), passwordHash(password)},
                     {QStringLiteral("no"), text(member, "memNo")}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

QJsonObject changeNickName(const Call& call, Store& store, const QVariantMap& member)
{
    const QString name = call.param(QStringLiteral("nickName"));
    // size() counts UTF-16 units, so an emoji outside the basic plane counts as two. The text
    // below spells out the limit and has to be changed together with kNickNameMaxLength.
    if (name.isEmpty() || name.size() > kNickNameMaxLength)
        return refused(QStringLiteral("昵称为1到20个字"));
    if (!store.exec(QStringLiteral("UPDATE member SET name = :name WHERE memNo = :no"),
                    {{QStringLiteral("name"), name}, {QStringLiteral("no"), text(member, "memNo")}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject{});
}

// The member's summary. Unlike the login answers it marks a validated mobile with "Y".
QJsonObject accountInfo(const Call&, Store&, const QVariantMap& member)
{
    // A missing or non-numeric value becomes 0, so the answer carries a number in any case.
    const qint64 points = member.value(QStringLiteral("pointVal")).toLongLong();
    return Envelope::success(QJsonObject{
        {QStringLiteral("name"), text(member, "name")},
        {QStringLiteral("mobile"), text(member, "mobile")},
        {QStringLiteral("totalPointVal"), member.value(QStringLiteral("totalPointVal")).toLongLong()},
        {QStringLiteral("pointVal"), points},
        {QStringLiteral("gradeCode"), text(member, "gradeCode")},
        {QStringLiteral("gradeName"), text(member, "gradeName")},
        {QStringLiteral("sumAmt"), 3},
        {QStringLiteral("effeAmt"), 2},
        {QStringLiteral("mobileIsValidation"), text(member, "mobileIsValidation") == QLatin1String("1")
                                                   ? QStringLiteral("Y")
                                                   : QStringLiteral("N")},
        {QStringLiteral("isMonthlyCard"), monthlyCardFlag(member)},
        {QStringLiteral("isHavePassword"), hasPassword(member) ? QStringLiteral("1") : QStringLiteral("0")},
    });
}

// Checks that an id was sent and keeps nothing: the store parameter is unnamed and the id is not
// logged either.
QJsonObject pushRegistration(const Call& call, Store&)
{
    if (call.param(QStringLiteral("registrationId")).isEmpty())
        return refused(QStringLiteral("参数错误"));
    return Envelope::success(QJsonObject{});
}

} // namespace

// Ties the method names clients call to the handlers above. Those that take a member as third
// argument must be wrapped in forMember to fit the table; the others are added as they are and
// work without a logged-in member, apart from memberCode, which asks for one itself when its type
// needs it.
void addAccountMethods(MethodTable& table)
{
    table.add(QStringLiteral("user.userLogin"), login);
    table.add(QStringLiteral("user.noPasswordLogin"), loginWithoutPassword);
    table.add(QStringLiteral("user.userLogout"), forMember(logout));
    table.add(QStringLiteral("user.userRegister"), registerWithPassword);
    table.add(QStringLiteral("user.noPasswordRegister"), registerWithoutPassword);
    table.add(QStringLiteral("user.mailRegister"), registerWithMail);
    table.add(QStringLiteral("user.getRegisterCaptcha"), registerCode);
    table.add(QStringLiteral("user.sendPublicCaptcha"), publicCode);
    table.add(QStringLiteral("user.sendMobileCaptcha"), memberCode);
    table.add(QStringLiteral("user.qubixValidModifyMobile"), forMember(bindMobile));
    table.add(QStringLiteral("user.resetRetrievePassword"), resetPasswordByCode);
    table.add(QStringLiteral("user.resetMailPassword"), resetPasswordByMail);
    table.add(QStringLiteral("user.updatePassword"), forMember(changePassword));
    table.add(QStringLiteral("user.modifyNickName"), forMember(changeNickName));
    table.add(QStringLiteral("user.getMyInfo"), forMember(accountInfo));
    table.add(QStringLiteral("user.registrationId"), pushRegistration);
}

} // namespace devserver
