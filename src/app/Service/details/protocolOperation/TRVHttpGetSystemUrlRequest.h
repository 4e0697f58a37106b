#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.getSystemUrl": the server-updatable URL table.
class TRVHttpGetSystemUrlRequest : public TRVHttpRequest
{
public:
    explicit TRVHttpGetSystemUrlRequest(TRVHttpRequestDelegate* target);
};
