#pragma once

#include "Service/details/TRVHttpEngine.h"

// Shortens the network layer's two time-outs for one test and restores them after.
class HttpTimeoutsGuard
{
public:
    HttpTimeoutsGuard(qint64 requestTimeoutMs, qint64 inactivityTimeoutMs)
    {
        TRVHttpEngine::setTimeouts(requestTimeoutMs, inactivityTimeoutMs);
    }
    ~HttpTimeoutsGuard()
    {
        TRVHttpEngine::setTimeouts(TRVHttpEngine::kDefaultRequestTimeoutMs, TRVHttpEngine::kDefaultInactivityTimeoutMs);
    }
    HttpTimeoutsGuard(const HttpTimeoutsGuard&) = delete;
    HttpTimeoutsGuard& operator=(const HttpTimeoutsGuard&) = delete;
};
