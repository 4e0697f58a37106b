#pragma once

#include "DataController/Common/TRVDataController.h"

class TRVLoginByCaptchaOutputUIData;
class TRVLoginOutputUIData;
class TRVRegistOutputUIData;
class TRVRegistOutputUIData_HMT;
class TRVRegistOutputUIData_OS;
class TRVRegisterByCaptchaOutputUIData;
class TRVResetPasswordOutputUIData;
class TRVUserInfoOutputUIData;

// Turns each "user." reply into the record the facade broadcasts: the reply's
// status and error code, the message to show ("网络异常" after a failed
// exchange), then the answer's own fields as the reply gives them.
//
// A login or registration that says success but names no member is turned
// into a failure (see failUnreadableSuccess): the device could not count the
// member as logged in, so a screen must not go on as if it did.
class TRVUserInfoDataController : public TRVDataController
{
public:
    TRVLoginOutputUIData loginDataWithWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVLoginByCaptchaOutputUIData loginByCaptchaWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const;
    TRVUserInfoOutputUIData userInfoWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVRegistOutputUIData registDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVRegisterByCaptchaOutputUIData registDataWithoutPwdWithDictionary(const QVariantMap& dictionary,
                                                                        const platform::Error& error) const;
    TRVRegistOutputUIData_OS OS_registDataWithDictionary(const QVariantMap& dictionary,
                                                         const platform::Error& error) const;
    TRVResetPasswordOutputUIData resetPasswordByPhoneDataWithDictionary(const QVariantMap& dictionary,
                                                                        const platform::Error& error) const;
    // Kept for the Hong Kong, Macau and Taiwan record; no answer uses it.
    TRVRegistOutputUIData_HMT HMT_registDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;

    // The answers that tell only whether the server did it.
    TRVOutputUIData logoutDataWithWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData registCaptchaDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData registCaptchaDataWithoutPwdWithDictionary(const QVariantMap& dictionary,
                                                              const platform::Error& error) const;
    TRVOutputUIData loginCaptchaDataWithoutPwdWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;
    TRVOutputUIData orderCaptchaWithoutLoginWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
    TRVOutputUIData secretCaptchaDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData resetPasswordByMailDataWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const;
    TRVOutputUIData updatePasswordDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData bindPhoneDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData updateNickNameDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;

    // A truth text as the server writes it ("1", "0", "Y", "true"): true when,
    // after blanks, one sign and leading zeros, it goes on with Y, y, T, t or a
    // digit 1 to 9.
    static bool truthValue(const QString& text);
};
