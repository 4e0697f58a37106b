#pragma once

#include <QString>

// What the waybill screens let into their fields. Each check is asked before
// an edit lands: the text now, the range the edit replaces and what it
// inserts; a refused edit leaves the field as it was, whole.
class TRVWaybillInputRules
{
public:
    TRVWaybillInputRules() = delete;

    static constexpr int WaybillLength = 12;
    static constexpr int MobileLength = 11;
    static constexpr int CaptchaLength = 6;
    static constexpr int MemoLength = 10;

    // The text after replacing `length` units at `location` with `replacement`.
    static QString edited(const QString& text, int location, int length, const QString& replacement);
    // Only the digits "0" to "9" may be inserted (a full-width or other
    // script's digit is refused) and the result may hold at most `maxLength`
    // characters; deleting is always accepted.
    static bool acceptsDigitEdit(const QString& text, int location, int length, const QString& replacement,
                                 int maxLength);
    // A memo holds at most ten characters; deleting is always accepted.
    static bool acceptsMemoEdit(const QString& text, int location, int length, const QString& replacement);
    // The field after a piece of recognised speech: its "0"-"9" digits appended,
    // cut to a waybill number's length; unchanged when the speech held none.
    static QString appendSpokenDigits(const QString& field, const QString& spoken);
    // Only a number of exactly twelve characters is looked up.
    static bool isSearchable(const QString& text) { return text.size() == WaybillLength; }
};
