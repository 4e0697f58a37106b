#pragma once

#include "Service/details/TRVHttpRequest.h"

// "empPicUrl": the base URL of courier photos.
class TRVHttpGetCourierImageRequest : public TRVHttpRequest
{
public:
    explicit TRVHttpGetCourierImageRequest(TRVHttpRequestDelegate* target);
};
