/*
 * Works out the feedback form's texts and decides, without touching a widget, whether an edit may
 * go in. Both edit checks build the text as it would read afterwards through applied() and judge
 * its length, so neither changes the caller's string.
 */
#include "UI/Mainland/Setup/TRVSuggestRules.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVDataController.h"

namespace TRVSuggestRules {

namespace {
QString applied(const QString& text, int location, int length, const QString& replacement)
{
    // Positions outside the text are clamped instead of failing: for "abcd" with location 2 and
    // length 10, from is 2 and count is 2.
    const int from = qBound(0, location, int(text.size()));
    const int count = qBound(0, length, int(text.size()) - from);
    QString result = text;
    return result.replace(from, count, replacement);
}
} // namespace

QString prompt() { return TRVLocalizedString("欢迎您提出使用途讯宝客户端的感受和建议，我们期待您的声音。"); }

QStringList typeNames()
{
    return {TRVLocalizedString("收派服务"), TRVLocalizedString("客户服务"),   TRVLocalizedString("收费价格"),
            TRVLocalizedString("自助工具"), TRVLocalizedString("月结服务"),   TRVLocalizedString("账单服务"),
            TRVLocalizedString("物料供应"), TRVLocalizedString("自寄自取服务"), TRVLocalizedString("新服务/产品建议"),
            TRVLocalizedString("其他")};
}

QString typeCode(int position) { return QString::number(position + 1); }

QString remainingText(int remaining)
{
    return TRVLocalizedString("还可输入%d字").replace(QStringLiteral("%d"), QString::number(remaining));
}

Edit editText(const QString& text, int location, int length, const QString& replacement)
{
    const QString result = applied(text, location, length, replacement);
    // An edit that inserts nothing passes even if the text stays over the limit, so an overlong
    // text can still be cut down.
    if (result.size() > MaxLength && !replacement.isEmpty())
        return {false, 0};
    return {true, MaxLength - int(result.size())};
}

bool contactEditAccepted(int regionType, const QString& text, int location, int length, const QString& replacement)
{
    if (regionType != 1)
        return true;
    return !(applied(text, location, length, replacement).size() > ContactMaxLengthHMT && !replacement.isEmpty());
}

QString feedbackText(const QString& shown, bool promptShown) { return promptShown ? QString() : shown; }

} // namespace TRVSuggestRules
