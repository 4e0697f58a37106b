#pragma once

#include "Error.h"

#include <QVariantMap>

// What a request hands to its target: the error of the exchange (code 0
// "successed" when the exchange itself worked) and the result dictionary.
struct TRVHttpAnswer
{
    platform::Error error;
    QVariantMap dictionary;
};
