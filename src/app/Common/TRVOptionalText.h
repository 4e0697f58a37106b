#pragma once

#include "Common/TRVStringUtils.h"

#include <QString>

#include <optional>

// A record's text field as a screen shows it: a field the answer did not carry shows as the empty text.
namespace TRVOptionalText {

inline QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

// A route message as the list rows show it, by the rule of the route steps of a detail.
inline QString routeMessage(const std::optional<QString>& value)
{
    return TRVStringUtils::resetRouterMessage(text(value));
}

} // namespace TRVOptionalText
