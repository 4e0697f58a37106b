/*
 * Declares a request that is fully described by its constructor.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "getServerTime": the server's clock.
class TRVHttpGetServerTimeRequest : public TRVHttpRequest
{
public:
    explicit TRVHttpGetServerTimeRequest(TRVHttpRequestDelegate* target);
};
