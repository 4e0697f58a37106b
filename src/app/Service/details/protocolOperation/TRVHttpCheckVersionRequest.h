#pragma once

#include "Service/details/TRVHttpRequest.h"

// "mobile.checkVersion": the newest version of the application.
class TRVHttpCheckVersionRequest : public TRVHttpRequest
{
public:
    explicit TRVHttpCheckVersionRequest(TRVHttpRequestDelegate* target);
};
