#pragma once

#include "Common/TRVStringUtils.h"

#include <QString>

#include <algorithm>
#include <limits>

// A page text of a list request as the server's integer: the number it
// begins with, 0 when it begins with none (which the service manager
// refuses); numbers past the integer range stop at its ends.
inline int waybillPageInteger(const QString& text)
{
    const qint64 value = TRVStringUtils::integerValue(text);
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
