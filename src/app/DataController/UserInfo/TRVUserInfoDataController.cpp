/*
 * Converts the reply to each user operation into the record that goes to the screens. The larger
 * converters share one path: wrap the dictionary in a typed reply, let fillCommonFields set the
 * status, error code and message, copy the reply's own fields, and, where the answer has to name a
 * member, check that it does. The status must be in place before that check, because the check can
 * turn a success into a failure. Answers with nothing beyond the common fields get their
 * converters from one macro at the end.
 */
#include "DataController/UserInfo/TRVUserInfoDataController.h"

#include "DataController/UserInfo/DataModel/Service/TRVUserInfoOutputNetData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"

namespace {

// A missing userID and an empty one both count as no member; other text passes, even "0" or a
// single blank.
bool namesNoMember(const std::optional<QString>& userID)
{
    return !userID || userID->isEmpty();
}

// A template, because the two login replies are different types whose getters are matched by name
// at compile time. hasPwd stays out, since the plain login record has no setter for it; the SMS
// code converter adds it afterwards. Texts the reply lacks are copied as none, not as empty.
template <class Record, class Reply> void fillLogin(Record& record, const Reply& reply)
{
    record.setUserID(reply.userID());
    record.setUsername(reply.username());
    record.setNickName(reply.nickName());
    record.setMobilePhone(reply.mobilePhone());
    record.setTelePhone(reply.telePhone());
    record.setMail(reply.mail());
    record.setIsStrongPass(reply.isStrongPass());
    record.setLoginMessage(reply.loginMessage());
    record.setMobileIsValidation(reply.mobileIsValidation());
    record.setIsMonthlyCard(reply.isMonthlyCard());
}

} // namespace

// Moves one index over the text and decides on the first character left, so what follows is not
// read: "true" and "10" are true, "no" is false. " +01" passes the blank, the sign and the zero
// and stops at 1, which is true; "0.5" stops at the point and is false.
bool TRVUserInfoDataController::truthValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    // Empty text, or text used up by the skipping such as "-00", is false. The return also keeps
    // at(i) below inside the text.
    if (i == text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

TRVLoginOutputUIData TRVUserInfoDataController::loginDataWithWithDictionary(const QVariantMap& dictionary,
                                                                            const platform::Error& error) const
{
    const TRVLoginOutputNetData reply(dictionary);
    TRVLoginOutputUIData record;
    fillCommonFields(record, reply, error);
    fillLogin(record, reply);
    // The test looks at the userID alone and not at the status, so the reply to a refused login
    // that names no member takes this branch too.
    if (namesNoMember(record.userID()))
        failUnreadableSuccess(record);
    return record;
}

TRVLoginByCaptchaOutputUIData TRVUserInfoDataController::loginByCaptchaWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error) const
{
    const TRVLoginByCaptchaOutputNetData reply(dictionary);
    TRVLoginByCaptchaOutputUIData record;
    fillCommonFields(record, reply, error);
    fillLogin(record, reply);
    record.setHasPwd(reply.hasPwd());
    // hasPwd plays no part here: a reply with hasPwd "1" but no userID still names no member.
    if (namesNoMember(record.userID()))
        failUnreadableSuccess(record);
    return record;
}

TRVUserInfoOutputUIData TRVUserInfoDataController::userInfoWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error) const
{
    const TRVUserInfoOutputNetData reply(dictionary);
    TRVUserInfoOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setNickName(reply.nickName());
    record.setMobile(reply.mobile());
    // An absent number becomes 0, here and in the three numbers below, so a screen cannot tell it
    // from a real 0. The texts stay none.
    record.setTotalRecord(reply.totalRecord().value_or(0));
    record.setAvailableRecord(reply.availableRecord().value_or(0));
    record.setGradeCode(reply.gradeCode());
    record.setGradeName(reply.gradeName());
    record.setTotalAmount(reply.totalAmount().value_or(0));
    record.setEffectAmount(reply.effectAmount().value_or(0));
    record.setMobileIsValidation(reply.mobileIsValidation());
    record.setIsMonthlyCard(reply.isMonthlyCard());
    record.setHasPwd(reply.hasPwd());
    // The record has no userID to test, so this check is given the reply itself. It runs last,
    // once the status is set.
    failMisshapenSuccess(record, reply);
    return record;
}

TRVRegistOutputUIData TRVUserInfoDataController::registDataWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error) const
{
    const TRVRegistOutputNetData reply(dictionary);
    TRVRegistOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setMobilePhone(reply.mobilePhone());
    record.setMobileIsValidation(reply.mobileIsValidation());
    record.setUserID(reply.userID());
    if (namesNoMember(record.userID()))
        failUnreadableSuccess(record);
    return record;
}

TRVRegisterByCaptchaOutputUIData TRVUserInfoDataController::registDataWithoutPwdWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error) const
{
    const TRVRegisterByCaptchaOutputNetData reply(dictionary);
    TRVRegisterByCaptchaOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setHasPwd(reply.hasPwd());
    record.setUserID(reply.userID());
    record.setMobilePhone(reply.mobilePhone());
    record.setMobileIsValidation(reply.mobileIsValidation());
    if (namesNoMember(record.userID()))
        failUnreadableSuccess(record);
    return record;
}

TRVRegistOutputUIData_OS TRVUserInfoDataController::OS_registDataWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const
{
    const TRVRegistOutputNetData_OS reply(dictionary);
    TRVRegistOutputUIData_OS record;
    fillCommonFields(record, reply, error);
    record.setUserID(reply.userID());
    if (namesNoMember(record.userID()))
        failUnreadableSuccess(record);
    return record;
}

// The record has no userID, so no member check follows: the status stays as fillCommonFields set
// it, even when hasPassword is none.
TRVResetPasswordOutputUIData TRVUserInfoDataController::resetPasswordByPhoneDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error) const
{
    const TRVResetPasswordOutputNetData reply(dictionary);
    TRVResetPasswordOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setHasPassword(reply.hasPassword());
    return record;
}

// userID stays none whatever the dictionary holds. The member check of the other registrations
// would therefore find no member in any reply, and it is not made here.
TRVRegistOutputUIData_HMT TRVUserInfoDataController::HMT_registDataWithDictionary(const QVariantMap& dictionary,
                                                                                  const platform::Error& error) const
{
    TRVRegistOutputUIData_HMT record;
    fillCommonFields(record, TRVRegistOutputNetData_HMT(dictionary), error);
    return record;
}

// Defines one converter that passes its arguments straight to commonOutput. A new answer of this
// kind needs a line in the list below, before the #undef, and a declaration with the same
// signature in the class.
#define TRV_COMMON_ANSWER(method)                                                                     \
    TRVOutputUIData TRVUserInfoDataController::method(const QVariantMap& dictionary,                  \
                                                      const platform::Error& error) const             \
    {                                                                                                 \
        return commonOutput(dictionary, error);                                                       \
    }
TRV_COMMON_ANSWER(logoutDataWithWithDictionary)
TRV_COMMON_ANSWER(registCaptchaDataWithDictionary)
TRV_COMMON_ANSWER(registCaptchaDataWithoutPwdWithDictionary)
TRV_COMMON_ANSWER(loginCaptchaDataWithoutPwdWithDictionary)
TRV_COMMON_ANSWER(orderCaptchaWithoutLoginWithDictionary)
TRV_COMMON_ANSWER(secretCaptchaDataWithDictionary)
TRV_COMMON_ANSWER(resetPasswordByMailDataWithDictionary)
TRV_COMMON_ANSWER(updatePasswordDataWithDictionary)
TRV_COMMON_ANSWER(bindPhoneDataWithDictionary)
TRV_COMMON_ANSWER(updateNickNameDataWithDictionary)
#undef TRV_COMMON_ANSWER
