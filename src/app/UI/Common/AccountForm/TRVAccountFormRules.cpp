/*
 * Works out the texts and numbers the account forms show from the arguments, the looked-up texts
 * and the region's writing style. Nothing here keeps state or touches a widget, so a form may ask
 * again at any time. An edit goes through textAfterEdit() first, and the other rules then judge
 * the resulting text. secondsLeft() gives the number that CodeButtonPolicy::title() turns into a
 * button title.
 */
#include "UI/Common/AccountForm/TRVAccountFormRules.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "Persistence/TRVRegionWritingStyle.h"

namespace TRVAccountFormRules {

QString textAfterEdit(const QString& text, int location, int length, const QString& replacement)
{
    // The start is clamped first, then the length to what remains behind it, so an edit cannot
    // reach past the text: for "abc", location 2 and length 5 replace one character.
    const int from = qBound(0, location, int(text.size()));
    const int count = qBound(0, length, int(text.size()) - from);
    QString after = text;
    after.replace(from, count, replacement);
    return after;
}

QString missingFieldsMessage(const QList<RequiredField>& fields, const QString& suffix, TRVWritingStyle style)
{
    QStringList missing;
    for (const RequiredField& field : fields)
        if (field.text.isEmpty())
            missing << field.name;
    // Leaves before the suffix is added; otherwise a completely filled form would get the bare
    // suffix as its message.
    if (missing.isEmpty())
        return QString();
    return missing.join(style == TRVWritingStyle::English ? QStringLiteral(", ") : QStringLiteral(",")) + suffix;
}

QString missingFieldsMessage(const QList<RequiredField>& fields, const QString& suffix)
{
    return missingFieldsMessage(fields, suffix, TRVRegionWritingStyle());
}

QString countdownTitle(int secondsLeft)
{
    // Replaces "%d" as plain text, not as a printf format, so a looked-up text without it simply
    // shows no number.
    return TRVLocalizedString("%d秒后重发").replace(QLatin1String("%d"), QString::number(secondsLeft));
}

int secondsLeft(qint64 elapsedMs)
{
    // A negative time counts as zero, and the division drops the fraction: 999 ms still leaves 60,
    // 1000 ms leaves 59, and from 60000 ms on the result is 0.
    const qint64 elapsed = elapsedMs < 0 ? 0 : elapsedMs / 1000;
    return elapsed >= CaptchaCountdownSeconds ? 0 : int(CaptchaCountdownSeconds - elapsed);
}

QString phoneRowText(bool bound, const QString& phone)
{
    if (!bound)
        return TRVLocalizedString("未绑定手机号");
    return TRVLocalizedString("已绑定手机号") + TRVStringUtils::stringLeaveOut(phone);
}

QString mailSentText(const QString& address)
{
    QString sentTo = TRVLocalizedString("邮件已发送至：");
    if (!sentTo.endsWith(QLatin1Char(':')))
        sentTo += QLatin1Char(':');
    // English puts a blank after the colon and after the comma; Chinese none.
    const bool english = TRVRegionWritingStyle() == TRVWritingStyle::English;
    const QString blank = english ? QStringLiteral(" ") : QString();
    return sentTo + blank + address + QLatin1Char(',') + blank +
           TRVLocalizedString("请你按照邮件中的相关说明进行操作。");
}

std::optional<QString> mobileRegionOfCountry(int countryCode)
{
    // A country without a region gives an empty optional, not an empty text, so callers must test
    // it before use.
    switch (countryCode) {
    case 1: return QStringLiteral("TW");
    case 2: return QStringLiteral("HK");
    case 3: return QStringLiteral("MC");
    default: return std::nullopt;
    }
}

QString noMobileRegionMessage() { return TRVLocalizedString("当前国家或地区不能使用手机号"); }

QString CodeButtonPolicy::title(int secondsLeft) const
{
    // None falls through to the resting title and ignores the seconds. The other two would show a
    // 0 at zero, so they suit only a running countdown.
    switch (countdown) {
    case Countdown::Seconds: return countdownTitle(secondsLeft);
    case Countdown::BareNumber: return QString::number(secondsLeft);
    case Countdown::None: break;
    }
    return TRVLocalizedString("发送验证码");
}

QList<MobileRegion> mobileRegions()
{
    return {
        {TRVLocalizedString("中国大陆"), QStringLiteral("+86"), QStringLiteral("CN")},
        {TRVLocalizedString("香港"), QStringLiteral("+852"), QStringLiteral("HK")},
        {TRVLocalizedString("澳门"), QStringLiteral("+853"), QStringLiteral("MC")},
        {TRVLocalizedString("台湾"), QStringLiteral("+886"), QStringLiteral("TW")},
    };
}

} // namespace TRVAccountFormRules
