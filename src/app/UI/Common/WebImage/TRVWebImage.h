#pragma once

#include "Error.h"
#include "core/Image.h"

#include <QString>

#include <functional>

namespace ui {
class ImageView;
}

// Puts the picture of a web address into an image view, through the image
// cache: a cached picture at once, otherwise the placeholder while the picture
// is downloaded in the background. Each view keeps one pending completion; a
// newer request on the view replaces it, and only the view's latest request is
// applied, so a late download never overwrites what a reused view shows now.
// A view destroyed before its download ends is simply not touched.
class TRVWebImage
{
public:
    // Hears no error (code 0) on success, the load failure otherwise.
    using Completion = std::function<void(const platform::Error& error)>;

    static const QString kErrorDomain; // "UIImageView+WebCache"
    static constexpr int kLoadFailedCode = -70000;
    // -70000 "It's failed to load image" in `domain`.
    static platform::Error loadFailedError(const QString& domain);

    TRVWebImage() = delete;

    // `placeholder` may be null (none). Call on the main thread.
    static void setImageWithURL(ui::ImageView* view, const QString& url, const ui::Image& placeholder,
                                Completion completion = {});
    // The view shows the picture of the file (none when it cannot be read).
    static void setImage(ui::ImageView* view, const QString& path);
    // Calls the pending completion, if any, once, and clears it.
    static void handleCallback(ui::ImageView* view, const platform::Error& error = {});
    static void handleErrorCallback(ui::ImageView* view);
    static Completion webCacheBlk(const ui::ImageView* view);
    static void setWebCacheBlk(ui::ImageView* view, Completion completion);
};
