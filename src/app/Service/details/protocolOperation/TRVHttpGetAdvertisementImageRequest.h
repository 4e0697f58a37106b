#pragma once

#include "Service/details/TRVHttpRequest.h"

// "getAdPicUrls": the home banners, asked of the advertisement service rather
// than the endpoint, with neither body nor reply enciphered.
class TRVHttpGetAdvertisementImageRequest : public TRVHttpRequest
{
public:
    explicit TRVHttpGetAdvertisementImageRequest(TRVHttpRequestDelegate* target);
};
