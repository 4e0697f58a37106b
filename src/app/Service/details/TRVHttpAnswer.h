#pragma once

#include "Error.h"
#include "Service/TRVAnswerTicket.h"

#include <QVariantMap>

// What a request hands to its target: the error of the exchange (code 0
// "successed" when the exchange itself worked), the result dictionary and the
// ticket of the operation that made the request.
struct TRVHttpAnswer
{
    platform::Error error;
    QVariantMap dictionary;
    TRVAnswerTicket ticket = TRVAnswerTicket::issuing();
};
