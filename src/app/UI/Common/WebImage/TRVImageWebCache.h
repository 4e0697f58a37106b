#pragma once

#include "Error.h"
#include "core/Image.h"

#include <QString>

#include <functional>

// Hands the picture of a web address to a completion, through the image
// cache: at once when it is cached, else on the main thread once downloaded.
// The placeholder is never handed out while loading; it stands only for an
// empty address.
class TRVImageWebCache
{
public:
    // Success: no error (code 0) and the picture; failure: -70000 and a null picture.
    using Completion = std::function<void(const platform::Error& error, const ui::Image& image)>;

    static const QString kErrorDomain; // "UIImage+WebCache"

    TRVImageWebCache() = delete;

    static void imageWithURL(const QString& url, const ui::Image& placeholder, Completion completion);
};
