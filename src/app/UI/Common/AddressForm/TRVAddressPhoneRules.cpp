/*
 * Works out what a landline field shows after an edit, and splits numbers into area code and
 * phone. editLandline() applies the replacement, takes out the first dash, asks areaCodeLength()
 * where the area code ends and lets placeDash() set the dash and the caret. parseAreaCode() and
 * parsePhone() later cut the text at that dash, while parseContactNumber() has to find the code
 * from the known ones. Nothing is stored between calls.
 */
#include "UI/Common/AddressForm/TRVAddressPhoneRules.h"

#include <algorithm>

namespace TRVAddressPhoneRules {

namespace {

const QChar kDash(u'-');

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString withoutFirstDash(QString text)
{
    const qsizetype dash = text.indexOf(kDash);
    if (dash >= 0)
        text.remove(dash, 1);
    return text;
}

// The dash after the area code while fewer than nine digits follow it; with
// nine or more the number stands without a dash, as typed.
Edit placeDash(const QString& typed, const QString& digits, int areaLength, int dash, int caret)
{
    if (digits.size() - areaLength < 9) {
        // With nothing after the code yet no dash is added: "0755" stays as typed, and the next
        // digit turns "07551" into "0755-1".
        if (digits.size() == areaLength)
            return {false, typed, caret};
        QString text = digits;
        text.insert(areaLength, kDash);
        // The caret moves on by one when a new dash lands before it: in "07551" caret 5 becomes 6.
        // It stays put inside the area code, or when the typed text already had a dash.
        int cursor = (caret >= 1 && caret - 1 < areaLength) || dash >= 0 ? caret : caret + 1;
        if (text.size() < cursor)
            cursor = caret;
        return {false, text, cursor};
    }
    if (dash < 0)
        return {false, typed, caret};
    return {false, digits, caret - 1 < dash ? caret : caret - 1};
}

} // namespace

bool acceptsReplacement(const QString& replacement)
{
    return std::all_of(replacement.begin(), replacement.end(), isDigit);
}

std::optional<int> areaCodeLength(QString text, const QStringList& areaCodes)
{
    if (text.size() < 4)
        return std::nullopt;
    text = withoutFirstDash(text);
    int longest = 0;
    for (const QString& code : areaCodes) {
        const qsizetype at = code.isEmpty() ? -1 : text.indexOf(code);
        // A match at 1 is a code behind the leading 0: "10" in "0108" makes longest 2, and 3 is
        // returned with the 0 counted. With no match a number starting with 0 is cut after four
        // digits.
        if (at == 0 || at == 1)
            longest = std::max(longest, int(code.size()));
    }
    if (text.startsWith(u'0')) {
        if (longest == 0 && text.size() < 4)
            return std::nullopt;
        return longest >= 1 && longest <= 3 ? longest + 1 : 4;
    }
    if (longest == 0)
        return text.size() < 3 ? std::nullopt : std::optional<int>(3);
    return longest;
}

Edit editLandline(const QString& text, int location, int length, const QString& replacement,
                  const QStringList& areaCodes)
{
    if (!acceptsReplacement(replacement))
        return {true, text, location};
    location = std::clamp(location, 0, int(text.size()));
    length = std::clamp(length, 0, int(text.size()) - location);
    const QString typed = QString(text).replace(location, length, replacement);
    if (typed.isEmpty())
        return {false, QString(), 0};
    const int dash = int(typed.indexOf(kDash));
    const QString digits = withoutFirstDash(typed);
    const int caret = location + int(replacement.size());
    if (digits.startsWith(u'0')) {
        const auto area = areaCodeLength(digits, areaCodes);
        if (!area)
            return {false, typed, caret};
        // Deleting the dash of "0755-1" leaves "07551"; placeDash() puts it back, with the caret
        // at 4, before the dash.
        return placeDash(typed, digits, *area, dash, caret);
    }
    // Without a leading 0, up to eight digits are a local number and lose the dash. From nine on
    // an area code is looked for: "755123456" becomes "755-123456" when 755 is known.
    if (digits.size() < 9) {
        const int cursor = dash < 0 || caret - 1 < dash ? caret : std::max(0, caret - 1);
        return {false, digits, cursor};
    }
    const auto area = areaCodeLength(digits, areaCodes);
    if (!area)
        return {false, typed, caret};
    return placeDash(typed, digits, *area, dash, caret);
}

namespace {

QString numberCharacters(const QString& landline)
{
    QString kept;
    for (QChar c : landline)
        if (isDigit(c) || c == kDash)
            kept.append(c);
    return kept;
}

} // namespace

QString parseAreaCode(const QString& landline)
{
    const QString text = numberCharacters(landline);
    if (text.isEmpty() || text.startsWith(kDash) || !text.contains(kDash))
        return {};
    return text.left(text.indexOf(kDash));
}

QString parsePhone(const QString& landline)
{
    const QString text = numberCharacters(landline);
    if (text.isEmpty() || text.endsWith(kDash))
        return {};
    if (!text.contains(kDash))
        return text;
    return text.mid(text.indexOf(kDash) + 1);
}

std::optional<ContactNumber> parseContactNumber(const QString& text, const QStringList& areaCodes)
{
    QString digits;
    for (QChar c : text)
        if (isDigit(c))
            digits.append(c);
    // A prefix is taken off at most once, in this order: "+86 755 1234 5678" loses its 86, "010
    // 8888 6666" its 0.
    for (const QString& prefix : {QStringLiteral("86"), QStringLiteral("086"), QStringLiteral("0")})
        if (digits.startsWith(prefix))
            digits.remove(0, prefix.size());
    if (digits.size() <= 3)
        return std::nullopt;
    ContactNumber number;
    if (digits.size() > 10 && digits.at(0) == u'1' && digits.at(1) > u'2') {
        number.isMobile = true;
        number.mobile = digits;
        return number;
    }
    int area = 0;
    if (areaCodes.contains(digits.left(3)))
        area = 3;
    else if (areaCodes.contains(digits.left(2)))
        area = 2;
    number.areaCode = area > 0 ? QStringLiteral("0") + digits.left(area) : QString();
    number.phone = digits.mid(area);
    // A code that leaves fewer than seven digits is given up: "755123" would leave "123", so the
    // phone is all six digits and the area code empty.
    if (number.phone.size() < 7) {
        number.areaCode.clear();
        number.phone = digits;
    }
    return number;
}

QString contactName(const QString& firstName, const QString& middleName, const QString& lastName)
{
    return lastName + middleName + firstName;
}

} // namespace TRVAddressPhoneRules
