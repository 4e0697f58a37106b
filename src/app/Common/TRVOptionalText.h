#pragma once

#include <QString>

#include <optional>

// A record's text field as a screen shows it: a field the answer did not carry shows as the empty text.
namespace TRVOptionalText {

inline QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

} // namespace TRVOptionalText
