/*
 * Turns the code texts of a coupon reply into the small numbers the result record stores. Each
 * converter has a fallback, so a missing or unknown text still gives a number.
 */
#include "DataController/Privilege/DataModel/Service/TRVPrivilegeOutputNetData.h"

#include "Common/TRVStringUtils.h"

#include <array>
#include <utility>

namespace {

// The position of `text` in `codes`, or `otherwise` for none, "" and any other text.
template <std::size_t N>
int codeIndex(const std::optional<QString>& text, const std::array<const char*, N>& codes, int otherwise)
{
    // Tested before the loop because the comparison below dereferences the optional.
    if (!text || text->isEmpty())
        return otherwise;
    for (std::size_t i = 0; i < N; ++i) {
        if (*text == QLatin1String(codes[i]))
            return static_cast<int>(i);
    }
    return otherwise;
}

} // namespace

int TRVPrivilegeCouponsItemOutputNetData::couponTypeWithString(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return 0;
    const qint64 type = TRVStringUtils::integerValue(*text);
    // The range is checked on the 64-bit value before narrowing: 6 stays 6, 7 gives 0, and
    // 4294967297 gives 0 rather than wrapping to 1.
    return type >= 0 && type <= 6 ? static_cast<int>(type) : 0;
}

int TRVPrivilegeCouponsItemOutputNetData::couponStatusWithString(const std::optional<QString>& text)
{
    static const std::array<const char*, 4> codes{"NEW", "USED", "EFFE", "EXPI"};
    return codeIndex(text, codes, 3);
}

int TRVPrivilegeCouponsItemOutputNetData::sourceTypeWithString(const std::optional<QString>& text)
{
    // The order is the result: sourceOriginDescription switches on these positions, so new codes
    // belong at the end.
    static const std::array<const char*, 6> codes{"REG", "SALES_SEND", "SALES_REC", "INSURE", "ADDITIONAL",
                                                  "POINT_COUPON"};
    return codeIndex(text, codes, 0);
}
