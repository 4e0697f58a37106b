#pragma once

#include "Common/TRVWritingStyle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules every account form shares (login, registration, password resets,
// phone binding, nickname), in every region: plain functions over texts, so
// that a form's widgets only read fields and paint what these answer.
namespace TRVAccountFormRules {

// SMS-code fields take at most this many characters; an edit beyond is refused whole.
inline constexpr int CaptchaMaxLength = 10;
// A code the phone-change form sends has exactly this many characters.
inline constexpr int CaptchaLength = 6;
// The resend countdown of the code buttons, in whole seconds.
inline constexpr int CaptchaCountdownSeconds = 60;

// The text a field will hold once the edit (replace `length` characters at
// `location` with `replacement`) is applied; the forms compute their buttons
// from it before the keystroke lands.
QString textAfterEdit(const QString& text, int location, int length, const QString& replacement);
// Blanks count as filled: only the empty text is missing.
inline bool isFilled(const QString& text) { return !text.isEmpty(); }
inline bool allFilled(std::initializer_list<QString> texts)
{
    for (const QString& text : texts)
        if (text.isEmpty())
            return false;
    return true;
}
// Whether a code field may hold `textAfter`.
inline bool fitsCaptchaField(const QString& textAfter) { return textAfter.size() <= CaptchaMaxLength; }
inline bool hasCaptchaLength(const QString& text) { return text.size() == CaptchaLength; }

// One field a form requires: its looked-up name and its current text.
struct RequiredField
{
    QString name;
    QString text;
};
// The names of the empty fields in the given order, joined as the region
// writes a list ("新手机号,验证码"; in English "E-mail, Password") and followed
// by `suffix` ("必填" on most forms, nothing on the phone reset); the empty
// text when every field is filled.
QString missingFieldsMessage(const QList<RequiredField>& fields, const QString& suffix, TRVWritingStyle style);
QString missingFieldsMessage(const QList<RequiredField>& fields, const QString& suffix);

// The code button's title while `secondsLeft` seconds remain: "59秒后重发".
QString countdownTitle(int secondsLeft);
// Whole seconds left after `elapsedMs` of the countdown (the fraction of the
// elapsed time dropped); 0 once it is over.
int secondsLeft(qint64 elapsedMs);

// The phone row of the account screen: "已绑定手机号" and the masked number
// for a bound one, "未绑定手机号" otherwise, also when no number is known.
QString phoneRowText(bool bound, const QString& phone);

// The sentence after a password-reset mail went out: the looked-up "邮件已发送至：",
// a colon, the address, a comma and the looked-up instructions. A table text
// that already ends in a plain colon (the English one) gets no second one.
QString mailSentText(const QString& address);

// The mobile region a Hong Kong, Macau or Taiwan form sends for the facade's
// country code: 1 "TW", 2 "HK", 3 "MC"; none for any other country.
std::optional<QString> mobileRegionOfCountry(int countryCode);
// What a form says when its country has no mobile region.
QString noMobileRegionMessage();

// How a form's send-code button behaves between requests.
struct CodeButtonPolicy
{
    enum class Countdown {
        None,       // the button keeps its title and stays usable: every press asks again
        Seconds,    // "59秒后重发" down to "1秒后重发"
        BareNumber, // "59" down to "1"
    };
    Countdown countdown = Countdown::Seconds;
    // At rest the button is usable only while a number is typed; otherwise always.
    bool followsNumber = true;
    // A refused or failed code request gives the button back at once; where
    // it does not, the button waits out the 60 s from the press all the same.
    bool failureEndsCountdown = true;

    // The title while `secondsLeft` seconds remain.
    QString title(int secondsLeft) const;

    // The mainland forms: "%d秒后重发", usable while a number is typed.
    static CodeButtonPolicy mainland() { return {Countdown::Seconds, true, true}; }
    // The Hong Kong, Macau and Taiwan registration: the bare number, usable at
    // rest, and no code asked again within the minute even after a failure.
    static CodeButtonPolicy bareNumber() { return {Countdown::BareNumber, false, false}; }
    // The regional password reset and phone forms: no countdown at all.
    static CodeButtonPolicy noCountdown() { return {Countdown::None, false, true}; }
};

// The regions a mainland member's mobile number may belong to.
struct MobileRegion
{
    QString name;   // looked up
    QString prefix; // the dialling prefix, "+86"
    QString code;   // the region code sent with a request, "CN"
};
QList<MobileRegion> mobileRegions();

} // namespace TRVAccountFormRules
