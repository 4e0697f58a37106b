#pragma once

#include "Error.h"
#include "Service/TRVAnswerTicket.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What a request hands to its target: the error of the exchange (code 0
// "successed" when the exchange itself worked), the result dictionary and the
// ticket of the operation that made the request, and the member stored when
// it was made (none for an answer that belongs to no member's request).
struct TRVHttpAnswer
{
    platform::Error error;
    QVariantMap dictionary;
    TRVAnswerTicket ticket = TRVAnswerTicket::issuing();
    std::optional<QString> memberAskedFor;
};
