#pragma once

#include <QString>

#include <optional>

// Text operations the screens share: masking numbers, cleaning waybill route
// messages and checking mainland mobile numbers.
class TRVStringUtils
{
public:
    TRVStringUtils() = delete;

    // `text` with `length` characters (code points, so that a character
    // outside the basic plane is hidden or kept whole) from `index` replaced
    // by as many "*"; the
    // empty text when index or length is not positive or the masked run would
    // reach the end of the text (the last character always shows).
    static QString stringLeaveOut(const QString& text, int index, int length);
    // Masks the middle: index length / 3, length length / 3 + 1, in characters.
    static QString stringLeaveOut(const QString& text);
    // A name masked as stringLeaveOut does; a name too short for it (one to
    // three characters) keeps its first character and hides the rest, so that
    // a name is never masked away.
    static QString nameLeaveOut(const QString& text);
    // A mainland mobile number keeps its first three and last four digits.
    static QString stringLeaveOutTelephoneForCN(const QString& text);

    // Whether the text holds a "<" before its first ">".
    static bool findHtmlMark(const QString& text);
    // A route message without its mark-up, and without the blanks and tabs
    // beside Chinese characters or at its ends; words of other scripts keep
    // one blank between them, and so does a Latin word beside a Han character.
    static QString resetRouterMessage(const QString& text);

    // Whether the whole text is a 1 followed by ten digits (0-9 only).
    static bool checkPhoneNumInput(const QString& text);
    // The number a text begins with, as a C library reads one: blanks, a sign,
    // then digits up to the first other character; 0 when it begins with none.
    static qint64 integerValue(const QString& text)
    {
        // A plain number of up to eighteen digits, the common case, is read at
        // once and in place: lists read a count from every entry of a long answer.
        const qsizetype size = text.size();
        if (size > 0 && size <= 18) {
            const QChar* const chars = text.constData();
            qint64 value = 0;
            for (qsizetype i = 0; i < size; ++i) {
                const unsigned digit = unsigned(chars[i].unicode()) - u'0';
                if (digit > 9)
                    return integerValueOfOther(text);
                value = value * 10 + digit;
            }
            return value;
        }
        return integerValueOfOther(text);
    }
    // The same number; none when its digits go past the 64-bit range, where
    // integerValue stops at the range's end.
    static std::optional<qint64> integerValueWithinRange(const QString& text);

    // The local time of a text of milliseconds since 1970 in `format` (whole
    // seconds); empty for a text that is no positive whole number, which is
    // no time the server can mean (never a day of 1970).
    static QString millisecondsText(const QString& milliseconds, const QString& format);

private:
    // integerValue of a text that is not a plain number of up to eighteen digits.
    static qint64 integerValueOfOther(const QString& text);
};
